// The tables of a selected system's details, made from the rows of the lists' tables.

// Some rows of a list's table, by index, as a table of their own, without the columns named
// in `leave`, the columns named in `first` first, and the headings that `short` names shorter.
function figures(caption, list, rows, leave, first, short) {
  const keep = [];
  (first || []).forEach(function (name) {
    const c = list.heads.indexOf(name);
    if (c !== -1) keep.push(c);
  });
  list.heads.forEach(function (name, c) {
    if (leave.indexOf(name) === -1 && keep.indexOf(c) === -1) keep.push(c);
  });
  const table = element('table');
  table.appendChild(element('caption', caption));
  const head = table.createTHead().insertRow();
  keep.forEach(function (c) {
    const name = list.heads[c];
    const cell = element('th', short && short[name] ? short[name] : name);
    if (short && short[name]) cell.title = name;
    cell.scope = 'col';
    head.appendChild(cell);
  });
  const body = table.createTBody();
  rows.forEach(function (r) {
    const tr = body.insertRow();
    if (list.own(r)) tr.className = markup.ownClass;
    keep.forEach(function (c) { tr.appendChild(list.cell(r, c)); });
  });
  return table;
}

// A system's figures, one row per field, one column per row of the systems table.
function fieldTable(caption, list, rows) {
  const table = element('table');
  table.className = 'fields';
  table.appendChild(element('caption', caption));
  const body = table.createTBody();
  list.heads.forEach(function (name, c) {
    const tr = body.insertRow();
    const th = element('th', name);
    th.scope = 'row';
    tr.appendChild(th);
    rows.forEach(function (r) { tr.appendChild(element('td', list.text(r, c))); });
  });
  return table;
}
