// The digest page's behaviour: tables that sort, filter and page, and a map that zooms, pans
// and shows a system's figures. The page reads as a document without it. It builds elements
// with textContent only, never from markup.
(function () {
  'use strict';
  var PAGE = 100;
  var tables = {};

  function each(list, fn) {
    Array.prototype.forEach.call(list, fn);
  }

  function element(name, text) {
    var node = document.createElement(name);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function button(text, action) {
    var node = element('button', text);
    node.type = 'button';
    node.addEventListener('click', action);
    return node;
  }

  // A list's table. Its rows are read once, when the page loads, from the body's markup into
  // the offsets of each cell's text in that markup, and then taken out of the document: only
  // the rows of the current page are elements. A table of 80,000 rows keeps no element and
  // no object per row, only arrays per column (the numbers of a number column in one typed
  // array), so sorting, filtering and paging stay quick. The cells hold text only, so their
  // markup is that text with &, <, > and no-break spaces as references.
  var references = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&nbsp;': '\u00a0' };
  function decode(html) {
    return html.indexOf('&') === -1
      ? html : html.replace(/&(amp|lt|gt|nbsp);/g, function (r) { return references[r]; });
  }

  // The text of a text column as a sort key: each run of digits as its value (its length
  // without leading zeros, then its digits), so that "5" < "19" < "70" < "183"; the other
  // characters as they are. The length stands behind a "0", which sorts among the other
  // characters as any digit does.
  function naturalKey(text) {
    return /[0-9]/.test(text) ? text.replace(/[0-9]+/g, function (run) {
      var digits = run.replace(/^0+(?=[0-9])/, '');
      return '0' + String.fromCharCode(0x100 + digits.length) + digits;
    }) : text;
  }

  function Table(section) {
    var table = section.querySelector('table');
    var body = table.tBodies[0];
    var heads = table.tHead.rows[0].cells;
    var columns = heads.length;
    var html = body.innerHTML;
    var count = body.rows.length;
    // Cell c of row r is html from starts[r * columns + c] to ends[...]; -1 for a cell the row
    // lacks. A cell that links to a system has its target in links.
    var starts = new Int32Array(count * columns).fill(-1);
    var ends = new Int32Array(count * columns);
    var links = new Map();
    var own = new Uint8Array(count);
    var groupsOf = new Map(); // row -> the indices of the groups at the system, as written
    (function () {
      var at = 0;
      for (var r = 0; r < count; r++) {
        at = html.indexOf('<tr', at);
        var open = html.indexOf('>', at);
        var attributes = html.substring(at + 3, open);
        if (attributes.indexOf('class="own"') !== -1) own[r] = 1;
        var groups = /data-groups="([^"]*)"/.exec(attributes);
        if (groups) groupsOf.set(r, groups[1].split(' ').map(Number));
        at = open + 1;
        for (var c = 0; c < columns && html.startsWith('<td>', at); c++) {
          var end = html.indexOf('</td>', at + 4);
          var k = r * columns + c;
          if (html.startsWith('<a ', at + 4)) {
            var href = html.indexOf('href="', at + 4) + 6;
            var close = html.indexOf('"', href);
            links.set(k, html.substring(href, close));
            starts[k] = html.indexOf('>', close) + 1;
            ends[k] = html.lastIndexOf('</a>', end);
          } else {
            starts[k] = at + 4;
            ends[k] = end;
          }
          at = end + 5;
        }
        at = html.indexOf('</tr>', at) + 5;
      }
    }());
    body.replaceChildren();
    var all = new Array(count);
    for (var i = 0; i < count; i++) all[i] = i;
    var order = all;
    var shown = all;
    var keys = [];
    var haystack = null;
    var rowStarts = null;
    var page = 0;
    var sortColumn = -1;
    var descending = false;
    var filter = section.querySelector('.filter');
    var status = section.querySelector('.status');
    var pagers = section.querySelectorAll('.pager');
    var title = section.querySelector('h2').textContent;

    function numeric(c) {
      return heads[c].classList.contains('num');
    }

    function has(r, c) {
      return starts[r * columns + c] !== -1;
    }

    function text(r, c) {
      var k = r * columns + c;
      return starts[k] === -1 ? '' : decode(html.substring(starts[k], ends[k]));
    }

    function columnKeys(c) {
      if (!keys[c]) {
        var list;
        var r;
        if (numeric(c)) {
          list = new Float64Array(count);
          for (r = 0; r < count; r++) list[r] = parseFloat(text(r, c));
        } else {
          list = new Array(count);
          for (r = 0; r < count; r++) list[r] = naturalKey(text(r, c));
        }
        keys[c] = list;
      }
      return keys[c];
    }

    // Every row's cell texts, a line break between cells, in lower case, one string for the
    // whole table with a NUL (which no cell holds) before each row; rowStarts holds where
    // each row's NUL is.
    function rowTexts() {
      if (!haystack) {
        var parts = new Array(count);
        for (var r = 0; r < count; r++) {
          var cells = new Array(columns);
          for (var c = 0; c < columns; c++) cells[c] = text(r, c);
          parts[r] = '\0' + cells.join('\n');
        }
        haystack = parts.join('').toLowerCase();
        rowStarts = new Int32Array(count + 1);
        var at = -1;
        for (r = 0; r < count; r++) {
          at = haystack.indexOf('\0', at + 1);
          rowStarts[r] = at;
        }
        rowStarts[count] = haystack.length;
      }
      return haystack;
    }

    // The row whose text holds the haystack's character at `at`.
    function rowAt(at) {
      var low = 0;
      var high = count - 1;
      while (low < high) {
        var middle = (low + high + 1) >> 1;
        if (rowStarts[middle] <= at) low = middle;
        else high = middle - 1;
      }
      return low;
    }

    function row(r) {
      var node = document.createElement('tr');
      if (own[r]) node.className = 'own';
      for (var c = 0; c < columns; c++) {
        if (!has(r, c)) continue;
        var cell = element('td');
        var target = links.get(r * columns + c);
        if (target) {
          var link = element('a', text(r, c));
          link.href = target;
          link.className = 'system-link';
          cell.appendChild(link);
        } else {
          cell.textContent = text(r, c);
        }
        node.appendChild(cell);
      }
      return node;
    }

    function render(whole) {
      var matched = shown.length;
      var pages = Math.max(1, Math.ceil(matched / PAGE));
      if (page >= pages) page = pages - 1;
      var first = whole ? 0 : page * PAGE;
      var last = whole ? matched : Math.min(matched, first + PAGE);
      var fragment = document.createDocumentFragment();
      for (var i = first; i < last; i++) fragment.appendChild(row(shown[i]));
      body.replaceChildren(fragment);
      status.textContent = matched === count
        ? count + (count === 1 ? ' row' : ' rows')
        : matched + ' of ' + count + ' rows match';
      if (count > PAGE) {
        var where = matched === 0 ? 'No rows'
          : 'Rows ' + (first + 1).toLocaleString('en') + '\u2013' + last.toLocaleString('en') +
            ' of ' + matched.toLocaleString('en');
        each(pagers, function (pager) {
          pager.hidden = false;
          pager.querySelector('.where').textContent = where;
          pager.querySelectorAll('button').forEach(function (node) {
            var back = node.dataset.page === 'first' || node.dataset.page === 'previous';
            node.disabled = back ? page === 0 : page >= pages - 1;
          });
        });
      }
    }

    function applyFilter() {
      var query = filter.value.toLowerCase();
      if (!query) {
        shown = order;
      } else if (query.indexOf('\0') !== -1 || count === 0) {
        shown = [];
      } else {
        var hay = rowTexts();
        var matches = new Uint8Array(count);
        var at = hay.indexOf(query);
        while (at !== -1) {
          var r = rowAt(at);
          matches[r] = 1;
          at = hay.indexOf(query, rowStarts[r + 1]);
        }
        shown = order.filter(function (i) { return matches[i] === 1; });
      }
      page = 0;
      render(false);
    }

    function sortBy(c) {
      descending = c === sortColumn ? !descending : false;
      sortColumn = c;
      var list = columnKeys(c);
      var sign = descending ? -1 : 1;
      var byNumber = numeric(c);
      order = all.slice().sort(function (a, b) {
        var x = list[a];
        var y = list[b];
        var d;
        if (byNumber && (x !== x || y !== y)) {
          // Empty cells last, whichever the order.
          return (x !== x ? 1 : 0) - (y !== y ? 1 : 0) || a - b;
        }
        d = x < y ? -1 : x > y ? 1 : 0;
        return d * sign || a - b;
      });
      each(heads, function (th, i) {
        if (i === c) th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
        else th.removeAttribute('aria-sort');
      });
      applyFilter();
    }

    each(heads, function (th, c) {
      th.querySelector('button').addEventListener('click', function () { sortBy(c); });
    });
    filter.setAttribute('aria-label', 'Filter ' + title.toLowerCase());
    filter.addEventListener('input', applyFilter);
    section.querySelector('.controls').hidden = false;
    each(pagers, function (pager, n) {
      var where = element('span');
      where.className = 'where';
      pager.append(
        button('First', function () { page = 0; render(false); }),
        button('Previous', function () { page -= 1; render(false); }),
        where,
        button('Next', function () { page += 1; render(false); }),
        button('Last', function () { page = Infinity; render(false); }));
      ['first', 'previous', 'next', 'last'].forEach(function (name, i) {
        pager.querySelectorAll('button')[i].dataset.page = name;
      });
      pager.setAttribute('role', 'navigation');
      pager.setAttribute('aria-label', title + (n === 0 ? ' pages' : ' pages, below the table'));
    });
    render(false);

    return {
      heads: heads,
      column: function (name) {
        for (var c = 0; c < heads.length; c++) if (heads[c].textContent === name) return c;
        return -1;
      },
      // The rows, by index, for which test(row) holds.
      rowsWhere: function (test) {
        var found = [];
        for (var r = 0; r < count; r++) if (test(r)) found.push(r);
        return found;
      },
      keys: columnKeys,
      text: text,
      // The groups at the system of row r: their rows in the groups table.
      groupsAt: function (r) { return groupsOf.get(r) || []; },
      row: row,
      render: render
    };
  }

  // Some rows of a list's table, by index, as a table of their own.
  function figures(caption, list, rows) {
    var table = element('table');
    table.appendChild(element('caption', caption));
    var head = table.createTHead().insertRow();
    each(list.heads, function (th) {
      var cell = element('th', th.textContent);
      cell.scope = 'col';
      head.appendChild(cell);
    });
    var body = table.createTBody();
    rows.forEach(function (r) { body.appendChild(list.row(r)); });
    return table;
  }

  function MapView(section) {
    var svg = section.querySelector('svg');
    var details = document.getElementById('map-details');
    if (!svg) return;
    var home = svg.viewBox.baseVal;
    home = { x: home.x, y: home.y, w: home.width, h: home.height };
    var drag = null;
    var moved = false;
    var selected = null;

    function set(x, y, w, h) {
      svg.setAttribute('viewBox', x + ' ' + y + ' ' + w + ' ' + h);
    }

    function zoom(factor, clientX, clientY) {
      var view = svg.viewBox.baseVal;
      var w = view.width * factor;
      var h = view.height * factor;
      if (w >= home.w) { set(home.x, home.y, home.w, home.h); return; }
      if (w < home.w / 1000) return;
      var p = { x: view.x + view.width / 2, y: view.y + view.height / 2 };
      var m = svg.getScreenCTM();
      if (clientX !== undefined && m) p = new DOMPoint(clientX, clientY).matrixTransform(m.inverse());
      set(p.x - (p.x - view.x) * factor, p.y - (p.y - view.y) * factor, w, h);
    }

    // The systems of the map by their number as the page writes it.
    var byNumber = new Map();
    each(svg.querySelectorAll('g.system'), function (g) {
      var number = g.getAttribute('data-number');
      if (!byNumber.has(number)) byNumber.set(number, g);
    });

    function show(g) {
      if (selected) selected.classList.remove('selected');
      selected = g;
      g.classList.add('selected');
      var number = g.getAttribute('data-number');
      var value = parseFloat(number);
      details.replaceChildren();
      var systems = tables.systems;
      var groups = tables.groups;
      if (!systems) return;
      var numbers = systems.keys(systems.column('Number'));
      var found = systems.rowsWhere(function (r) { return numbers[r] === value; });
      var name = found.length ? systems.text(found[0], systems.column('Name')) : '';
      details.appendChild(element('h3', (name && name !== number ? name + ' ' : '') + '#' + number));
      details.appendChild(figures('System', systems, found));
      if (!groups) return;
      var here = [];
      found.forEach(function (r) {
        systems.groupsAt(r).forEach(function (g) { if (here.indexOf(g) === -1) here.push(g); });
      });
      here.sort(function (a, b) { return a - b; });
      details.appendChild(here.length
        ? figures('Groups at this system', groups, here)
        : element('p', 'No groups at this system.'));
    }

    // Selects the system numbered `number` (as the page writes it), centres it and shows its
    // details; false when the map has no such system.
    function select(number) {
      var g = byNumber.get(number);
      if (!g) return false;
      var circle = g.querySelector('circle');
      var view = svg.viewBox.baseVal;
      var cx = parseFloat(circle.getAttribute('cx'));
      var cy = parseFloat(circle.getAttribute('cy'));
      set(cx - view.width / 2, cy - view.height / 2, view.width, view.height);
      show(g);
      return true;
    }

    // The system a text names: its number, else the first system of that name (ignoring case).
    function named(text) {
      var wanted = text.trim();
      if (wanted === '') return null;
      if (byNumber.has(wanted)) return wanted;
      var systems = tables.systems;
      if (!systems) return null;
      var names = systems.column('Name');
      var numbers = systems.column('Number');
      var lower = wanted.toLowerCase();
      var found = systems.rowsWhere(function (r) { return systems.text(r, names).toLowerCase() === lower; });
      return found.length ? systems.text(found[0], numbers).replace(/,/g, '') : null;
    }

    function followAddress() {
      var match = /^#system-(.+)$/.exec(decodeURIComponent(location.hash));
      if (match && select(match[1])) section.scrollIntoView();
    }

    svg.addEventListener('wheel', function (e) {
      e.preventDefault();
      zoom(e.deltaY < 0 ? 0.8 : 1.25, e.clientX, e.clientY);
    }, { passive: false });
    svg.addEventListener('pointerdown', function (e) {
      if (e.button !== 0) return;
      drag = { x: e.clientX, y: e.clientY };
      moved = false;
    });
    svg.addEventListener('pointermove', function (e) {
      if (!drag) return;
      var dx = e.clientX - drag.x;
      var dy = e.clientY - drag.y;
      if (!moved && Math.abs(dx) + Math.abs(dy) < 4) return;
      moved = true;
      var m = svg.getScreenCTM();
      var view = svg.viewBox.baseVal;
      if (m) set(view.x - dx / m.a, view.y - dy / m.d, view.width, view.height);
      drag = { x: e.clientX, y: e.clientY };
    });
    function end() { drag = null; }
    svg.addEventListener('pointerup', end);
    svg.addEventListener('pointerleave', end);
    svg.addEventListener('click', function (e) {
      if (moved) { moved = false; return; }
      var g = e.target.closest('g.system');
      if (g) show(g);
    });
    var tools = section.querySelector('.map-tools');
    tools.hidden = false;
    var find = tools.querySelector('.find-system');
    find.addEventListener('keydown', function (e) {
      if (e.key !== 'Enter') return;
      var number = named(find.value);
      find.setCustomValidity(number === null ? 'No such system' : '');
      if (number !== null) {
        select(number);
        details.scrollIntoView({ block: 'nearest' });
      } else {
        find.reportValidity();
      }
    });
    window.addEventListener('hashchange', followAddress);
    followAddress();
    tools.querySelectorAll('button').forEach(function (node) {
      node.addEventListener('click', function () {
        var how = node.dataset.zoom;
        if (how === 'in') zoom(0.5);
        else if (how === 'out') zoom(2);
        else set(home.x, home.y, home.w, home.h);
      });
    });
  }

  ['empires', 'systems', 'shiptypes', 'groups'].forEach(function (id) {
    var section = document.getElementById(id);
    if (section) tables[id] = Table(section);
  });
  var map = document.getElementById('map');
  if (map) MapView(map);
  // A link to a line of the report opens its text.
  function openLine() {
    var target = /^#line-[0-9]+$/.test(location.hash) && document.getElementById(location.hash.substring(1));
    if (target) {
      document.getElementById('report-text').open = true;
      target.scrollIntoView();
    }
  }
  window.addEventListener('hashchange', openLine);
  openLine();
  window.addEventListener('beforeprint', function () {
    document.documentElement.classList.add('all-rows');
    Object.keys(tables).forEach(function (id) { tables[id].render(true); });
  });
  window.addEventListener('afterprint', function () {
    document.documentElement.classList.remove('all-rows');
    Object.keys(tables).forEach(function (id) { tables[id].render(false); });
  });
  document.documentElement.classList.add('scripted');
}());
