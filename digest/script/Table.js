// A list's table that sorts by a click on a column header (a second click reverses), filters
// by a text box and shows a page of rows at a time; only the rows of the current page become
// elements.

const PAGE = 100;
// The most rows a table prints: a browser cannot lay out a printout of 80,000 rows.
const PRINTED = 5000;

// Cell c of row r of a table's markup as an element: its text, or its link to a system.
function cellElement(rows, r, c) {
  const cell = element('td');
  const target = rows.target(r, c);
  if (target !== null) {
    const link = element('a', rows.text(r, c));
    link.href = target;
    link.className = markup.linkClass;
    cell.appendChild(link);
  } else {
    cell.textContent = rows.text(r, c);
  }
  return cell;
}

// Row r of a table's markup as an element, with the own race's mark.
function rowElement(rows, r) {
  const node = document.createElement('tr');
  if (rows.own(r)) node.className = markup.ownClass;
  for (let c = 0; c < rows.columns; c++) {
    if (rows.has(r, c)) node.appendChild(cellElement(rows, r, c));
  }
  return node;
}

// The header row: a sorting button per column, and the heading as text for print (a browser
// leaves buttons out of a header row it repeats).
function sortingHeader(table, rows, sortBy) {
  const headRow = table.createTHead().insertRow();
  rows.heads.forEach(function (name, c) {
    const th = element('th');
    th.scope = 'col';
    if (rows.numbers[c]) th.className = markup.numberClass;
    th.appendChild(button(name, function () { sortBy(c); }));
    const label = element('span', name);
    label.className = 'printed';
    th.appendChild(label);
    headRow.appendChild(th);
  });
}

// The buttons and the position of a pager above or below the table.
function fillPager(pager, n, title, go) {
  const where = element('span');
  where.className = 'where';
  pager.append(
    button('First', function () { go(function () { return 0; }); }),
    button('Previous', function () { go(function (page) { return page - 1; }); }),
    where,
    button('Next', function () { go(function (page) { return page + 1; }); }),
    button('Last', function () { go(function () { return Infinity; }); }));
  ['first', 'previous', 'next', 'last'].forEach(function (name, i) {
    pager.querySelectorAll('button')[i].dataset.page = name;
  });
  pager.setAttribute('role', 'navigation');
  pager.setAttribute('aria-label', title + (n === 0 ? ' pages' : ' pages, below the table'));
}

// keep(rows, r), where given, keeps only the rows of the table's markup `rows` for which it
// holds, besides the filter's.
function Table(section, keep) {
  const source = section.querySelector(markup.rowsElement);
  const rows = TableMarkup(source.textContent);
  const search = TableSearch(rows);
  const count = rows.count;
  const caption = rows.caption;
  const filter = section.querySelector('.' + markup.filterClass);
  const status = section.querySelector('.' + markup.statusClass);
  const pagers = section.querySelectorAll('.' + markup.pagerClass);
  const title = section.querySelector('h2').textContent;
  const all = new Int32Array(count);
  for (let i = 0; i < count; i++) all[i] = i;
  const keys = [];
  const ranks = [];
  let order = all;
  let shown = all;
  let page = 0;
  let sortColumn = -1;
  let descending = false;
  let waiting = 0;

  const table = element('table');
  const captionNode = table.appendChild(element('caption', caption));
  const body = table.createTBody();

  function columnKeys(c) {
    if (!keys[c]) {
      rows.readRows(null);
      let list;
      if (rows.numbers[c]) {
        list = new Float64Array(count);
        for (let r = 0; r < count; r++) list[r] = rows.number(r, c);
      } else {
        list = new Array(count);
        for (let r = 0; r < count; r++) list[r] = naturalKey(rows.text(r, c));
      }
      keys[c] = list;
    }
    return keys[c];
  }

  function render(whole) {
    const matched = shown.length;
    const pages = Math.max(1, Math.ceil(matched / PAGE));
    if (page >= pages) page = pages - 1;
    const first = whole ? 0 : page * PAGE;
    const last = whole ? Math.min(matched, PRINTED) : Math.min(matched, first + PAGE);
    const fragment = document.createDocumentFragment();
    for (let i = first; i < last; i++) fragment.appendChild(rowElement(rows, shown[i]));
    body.replaceChildren(fragment);
    captionNode.textContent = whole && last < matched
      ? caption + ' \u2013 rows 1\u2013' + last.toLocaleString('en') + ' of ' +
        matched.toLocaleString('en') + ' printed; a filter chooses the rows to print'
      : caption;
    status.textContent = matched === count
      ? count.toLocaleString('en') + (count === 1 ? ' row' : ' rows')
      : matched.toLocaleString('en') + ' of ' + count.toLocaleString('en') + ' rows match';
    if (count > PAGE) {
      const where = matched === 0 ? 'No rows'
        : 'Rows ' + (first + 1).toLocaleString('en') + '\u2013' + last.toLocaleString('en') +
          ' of ' + matched.toLocaleString('en');
      each(pagers, function (pager) {
        pager.hidden = false;
        pager.querySelector('.where').textContent = where;
        pager.querySelectorAll('button').forEach(function (node) {
          const back = node.dataset.page === 'first' || node.dataset.page === 'previous';
          node.disabled = back ? page === 0 : page >= pages - 1;
        });
      });
    }
  }

  function applyFilter() {
    clearTimeout(waiting);
    waiting = 0;
    const query = filter.value.toLowerCase();
    if (!query) {
      shown = order;
    } else if (query.indexOf('\0') !== -1 || count === 0) {
      shown = new Int32Array(0);
    } else {
      const matches = search.matching(query);
      shown = order.filter(function (i) { return matches[i] === 1; });
    }
    if (keep) shown = shown.filter(function (i) { return keep(rows, i); });
    page = 0;
    render(false);
  }

  function sortBy(c) {
    descending = c === sortColumn ? !descending : false;
    sortColumn = c;
    if (!ranks[c]) ranks[c] = rankKeys(columnKeys(c), rows.numbers[c]);
    order = rankOrder(ranks[c], descending);
    each(table.tHead.rows[0].cells, function (th, i) {
      if (i === c) th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
      else th.removeAttribute('aria-sort');
    });
    applyFilter();
  }

  sortingHeader(table, rows, sortBy);
  source.parentNode.insertBefore(table, source.nextSibling);
  filter.setAttribute('aria-label', 'Filter ' + title.toLowerCase());
  // A large table filters once the typing pauses; a small one at each key.
  filter.addEventListener('input', function () {
    if (count <= 2000) { applyFilter(); return; }
    clearTimeout(waiting);
    waiting = setTimeout(applyFilter, 150);
  });
  section.querySelector('.' + markup.controlsClass).hidden = false;
  each(pagers, function (pager, n) {
    fillPager(pager, n, title, function (to) { page = to(page); render(false); });
  });
  applyFilter();
  if (count > PAGE) later(search.prepare);

  return {
    heads: rows.heads,
    count: count,
    column: function (name) { return rows.heads.indexOf(name); },
    // The rows, by index, for which test(row) holds.
    rowsWhere: function (test) {
      rows.readRows(null);
      const found = [];
      for (let r = 0; r < count; r++) if (test(r)) found.push(r);
      return found;
    },
    keys: columnKeys,
    text: rows.text,
    // The groups at the system of row r: their rows in the groups table, as written.
    groupsAt: function (r) {
      const groups = rows.attribute(r, markup.groupsAttribute);
      return groups ? groups.split(' ').map(Number) : [];
    },
    own: rows.own,
    // The value of attribute `name` of row r; null where it has none.
    attribute: rows.attribute,
    // The rows that the filter and `keep` leave, in the table's order.
    shown: function () { return shown; },
    // Filters again, after what `keep` reads has changed.
    refilter: applyFilter,
    cell: function (r, c) { return cellElement(rows, r, c); },
    render: render
  };
}
