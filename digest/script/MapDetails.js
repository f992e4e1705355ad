// The groups' headings that the details, beside the map, write shorter.
const SHORT_HEADINGS = { ShipType: 'Type', DriveTech: 'Drive', WeaponsTech: 'Weapons',
                         ShieldsTech: 'Shields', CargoTech: 'Cargo' };

// The details of a selected system beside or under the map: its figures from the systems
// table and the groups there from the groups table.
function Details(details, systems, tables) {
  function placeholder() {
    details.replaceChildren(element('p', 'A click on a system, or Find system, shows its ' +
      'figures and the groups there.'));
    details.classList.add('empty');
  }

  function show(i) {
    const number = systems.number[i];
    const value = parseFloat(number);
    details.replaceChildren();
    details.classList.remove('empty');
    const list = tables[markup.systemsTable];
    const groups = tables[markup.groupsTable];
    const name = systems.name[i];
    details.appendChild(element('h3', (name && name !== number ? name + ' ' : '') + '#' + number));
    if (!list) return;
    const numbers = list.keys(list.column(markup.systemNumberColumn));
    const found = list.rowsWhere(function (r) { return numbers[r] === value; });
    details.appendChild(fieldTable('System', list, found));
    if (!groups) return;
    const here = [];
    found.forEach(function (r) {
      list.groupsAt(r).forEach(function (g) { if (here.indexOf(g) === -1) here.push(g); });
    });
    here.sort(function (a, b) { return a - b; });
    if (!here.length) {
      details.appendChild(element('p', 'No groups at this system.'));
      return;
    }
    // A table wider than its room scrolls on its own.
    const room = element('div');
    room.className = 'wide';
    room.tabIndex = 0;
    room.setAttribute('role', 'region');
    room.setAttribute('aria-label', 'Groups at this system');
    room.appendChild(figures('Groups at this system', groups, here,
      [markup.groupLocationColumn].concat(markup.groupDetailsOmittedFields),
      [markup.groupOwnerColumn], SHORT_HEADINGS));
    details.appendChild(room);
  }

  // Brings the details into view, when they are not.
  function reveal() {
    const rect = details.getBoundingClientRect();
    if (rect.top < 0 || rect.bottom > window.innerHeight) {
      details.scrollIntoView({ block: rect.height > window.innerHeight ? 'start' : 'nearest' });
    }
  }

  placeholder();
  return { show: show, reveal: reveal };
}
