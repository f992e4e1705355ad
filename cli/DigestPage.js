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

  function Table(section) {
    var table = section.querySelector('table');
    var body = table.tBodies[0];
    var heads = table.tHead.rows[0].cells;
    var rows = Array.prototype.slice.call(body.rows);
    var all = rows.map(function (row, i) { return i; });
    var order = all;
    var shown = all;
    var keys = [];
    var texts = null;
    var page = 0;
    var sortColumn = -1;
    var descending = false;
    var filter = section.querySelector('.filter');
    var status = section.querySelector('.status');
    var pager = section.querySelector('.pager');
    var title = section.querySelector('h2').textContent;
    var where = element('span');

    function numeric(c) {
      return heads[c].classList.contains('num');
    }

    function cellText(row, c) {
      var cell = row.cells[c];
      return cell ? cell.textContent : '';
    }

    // The texts of every row's cells, read once from each row's markup: one string per row
    // instead of an element per cell keeps a table of 80,000 rows quick. The cells hold text
    // only, so their markup is that text with &, <, > and no-break spaces as references.
    var cellTexts = null;
    var references = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&nbsp;': '\u00a0' };
    function decode(html) {
      return html.indexOf('&') === -1
        ? html : html.replace(/&(amp|lt|gt|nbsp);/g, function (r) { return references[r]; });
    }
    function allCells() {
      if (!cellTexts) {
        var cell = /<td>([^<]*)<\/td>/g;
        cellTexts = rows.map(function (row) {
          var cells = [];
          var html = row.innerHTML;
          var match;
          cell.lastIndex = 0;
          while ((match = cell.exec(html)) !== null) cells.push(decode(match[1]));
          return cells;
        });
      }
      return cellTexts;
    }

    function columnKeys(c) {
      if (!keys[c]) {
        var cells = allCells();
        var list = new Array(rows.length);
        for (var i = 0; i < rows.length; i++) {
          var text = cells[i][c] === undefined ? '' : cells[i][c];
          list[i] = numeric(c) ? parseFloat(text) : text;
        }
        keys[c] = list;
      }
      return keys[c];
    }

    function rowTexts() {
      if (!texts) {
        texts = allCells().map(function (cells) { return cells.join('\n').toLowerCase(); });
      }
      return texts;
    }

    function render(whole) {
      var count = shown.length;
      var pages = Math.max(1, Math.ceil(count / PAGE));
      if (page >= pages) page = pages - 1;
      var first = whole ? 0 : page * PAGE;
      var last = whole ? count : Math.min(count, first + PAGE);
      var fragment = document.createDocumentFragment();
      for (var i = first; i < last; i++) fragment.appendChild(rows[shown[i]]);
      body.replaceChildren(fragment);
      status.textContent = count === rows.length
        ? rows.length + (rows.length === 1 ? ' row' : ' rows')
        : count + ' of ' + rows.length + ' rows match';
      if (rows.length > PAGE) {
        pager.hidden = false;
        where.textContent = count === 0 ? 'No rows' : 'Rows ' + (first + 1) + '\u2013' + last + ' of ' + count;
        pager.querySelectorAll('button').forEach(function (node) {
          var back = node.dataset.page === 'first' || node.dataset.page === 'previous';
          node.disabled = back ? page === 0 : page >= pages - 1;
        });
      }
    }

    function applyFilter() {
      var query = filter.value.toLowerCase();
      if (query) {
        var haystack = rowTexts();
        shown = order.filter(function (i) { return haystack[i].indexOf(query) !== -1; });
      } else {
        shown = order;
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
        if (byNumber) {
          if (x !== x || y !== y) d = (x !== x ? 0 : 1) - (y !== y ? 0 : 1);
          else d = x < y ? -1 : x > y ? 1 : 0;
        } else {
          d = x < y ? -1 : x > y ? 1 : 0;
        }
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
    pager.append(
      button('First', function () { page = 0; render(false); }),
      button('Previous', function () { page -= 1; render(false); }),
      where,
      button('Next', function () { page += 1; render(false); }),
      button('Last', function () { page = Infinity; render(false); }));
    ['first', 'previous', 'next', 'last'].forEach(function (name, i) {
      pager.querySelectorAll('button')[i].dataset.page = name;
    });
    pager.setAttribute('aria-label', title + ' pages');
    render(false);

    return {
      rows: rows,
      heads: heads,
      column: function (name) {
        for (var c = 0; c < heads.length; c++) if (heads[c].textContent === name) return c;
        return -1;
      },
      cellText: cellText,
      render: render
    };
  }

  function figures(caption, heads, rows) {
    var table = element('table');
    table.appendChild(element('caption', caption));
    var head = table.createTHead().insertRow();
    each(heads, function (th) {
      var cell = element('th', th.textContent);
      cell.scope = 'col';
      head.appendChild(cell);
    });
    var body = table.createTBody();
    rows.forEach(function (row) {
      var copy = body.insertRow();
      each(row.cells, function (cell) { copy.insertCell().textContent = cell.textContent; });
    });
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

    function show(g) {
      if (selected) selected.classList.remove('selected');
      selected = g;
      g.classList.add('selected');
      var number = parseFloat(g.getAttribute('data-number'));
      details.replaceChildren();
      var systems = tables.systems;
      var groups = tables.groups;
      var name = '';
      if (systems) {
        var at = systems.column('Number');
        var named = systems.column('Name');
        var found = systems.rows.filter(function (row) {
          return parseFloat(systems.cellText(row, at)) === number;
        });
        if (found.length) name = systems.cellText(found[0], named);
        details.appendChild(element('h3', (name ? name + ' ' : '') + '#' + number));
        details.appendChild(figures('System', systems.heads, found));
      }
      if (groups) {
        var location = groups.column('Location');
        var here = groups.rows.filter(function (row) {
          var text = groups.cellText(row, location);
          return (name !== '' && text === name) || text.trim() === String(Math.round(number));
        });
        details.appendChild(here.length
          ? figures('Groups at this system', groups.heads, here)
          : element('p', 'No groups at this system.'));
      }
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
