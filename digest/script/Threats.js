// The threats' table: the rows of the other races' groups within the radius that its number
// box sets, and the own systems they are nearest to, for the map (threatenedAttribute, then
// the event threatsEvent on the section).
function Threats(section) {
  const box = section.querySelector('.' + markup.radiusClass);
  const empty = section.querySelector('.' + markup.threatsEmptyClass);
  let radius = parseFloat(box.value);
  let distance = -1;
  let waiting = 0;

  function within(rows, r) {
    if (distance < 0) distance = rows.heads.indexOf(markup.threatDistanceColumn);
    return rows.number(r, distance) <= radius;
  }
  const table = Table(section, within);

  // The rows within the radius tell the sentence for none and the own systems they are near.
  function apply() {
    clearTimeout(waiting);
    waiting = 0;
    const value = parseFloat(box.value);
    if (!isFinite(value) || value < 0) return;
    radius = value;
    table.refilter();
    const near = new Set();
    const keys = table.keys(distance);
    for (let r = 0; r < table.count; r++) {
      if (keys[r] <= radius) near.add(Number(table.attribute(r, markup.nearestAttribute)));
    }
    empty.textContent = 'No other race\'s group within ' + box.value.trim() + ' of your systems.';
    empty.hidden = near.size > 0;
    section.setAttribute(markup.threatenedAttribute,
      Array.from(near).sort(function (a, b) { return a - b; }).join(' '));
    section.dispatchEvent(new CustomEvent(markup.threatsEvent));
  }

  box.addEventListener('input', function () {
    if (table.count <= 2000) { apply(); return; }
    clearTimeout(waiting);
    waiting = setTimeout(apply, 150);
  });
  return table;
}
