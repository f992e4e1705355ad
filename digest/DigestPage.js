// The digest page's behaviour: tables that sort, filter and page, and a map that zooms, pans
// and shows a system's figures. The page reads as a document without it. It builds elements
// with textContent only, never from markup.
(function () {
  'use strict';
  var PAGE = 100;
  // The most rows a table prints: a browser cannot lay out a printout of 80,000 rows.
  var PRINTED = 5000;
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

  function later(fn) {
    if (window.requestIdleCallback) window.requestIdleCallback(fn, { timeout: 2000 });
    else setTimeout(function () { fn(null); }, 1);
  }

  // The texts of the page's tables and map data are the writer's markup: text with &, <, >, "
  // and ' as references.
  var references = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': '\'' };
  function decode(html) {
    return html.indexOf('&') === -1
      ? html : html.replace(/&(amp|lt|gt|quot|#39);/g, function (r) { return references[r]; });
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

  // The rank of each row's key among the column's distinct keys (ascending; -1 for an empty
  // number cell), and how many distinct keys there are. The keys are sorted once by the
  // engine's own sort, without a comparison function.
  function rankKeys(keys, numeric) {
    var count = keys.length;
    var rank = new Int32Array(count);
    var distinct = 0;
    var r;
    if (numeric) {
      var sorted = Float64Array.from(keys).sort();
      var values = new Float64Array(count);
      for (r = 0; r < count; r++) {
        var v = sorted[r];
        if (v !== v) break;
        if (distinct === 0 || values[distinct - 1] !== v) values[distinct++] = v;
      }
      for (r = 0; r < count; r++) {
        var x = keys[r];
        if (x !== x) { rank[r] = -1; continue; }
        var low = 0;
        var high = distinct - 1;
        while (low < high) {
          var middle = (low + high) >> 1;
          if (values[middle] < x) low = middle + 1;
          else high = middle;
        }
        rank[r] = low;
      }
    } else {
      var texts = keys.slice().sort();
      var ranks = new Map();
      for (r = 0; r < count; r++) {
        if (!ranks.has(texts[r])) ranks.set(texts[r], distinct++);
      }
      for (r = 0; r < count; r++) rank[r] = ranks.get(keys[r]);
    }
    return { rank: rank, distinct: distinct };
  }

  // The rows in the order of their ranks, ascending or descending, rows of equal rank in their
  // own order, empty cells last: a counting sort.
  function rankOrder(ranked, descending) {
    var rank = ranked.rank;
    var distinct = ranked.distinct;
    var count = rank.length;
    var starts = new Int32Array(distinct + 2);
    var slot = new Int32Array(count);
    var r;
    for (r = 0; r < count; r++) {
      var k = rank[r] < 0 ? distinct : descending ? distinct - 1 - rank[r] : rank[r];
      slot[r] = k;
      starts[k + 1]++;
    }
    for (var i = 1; i < starts.length; i++) starts[i] += starts[i - 1];
    var order = new Int32Array(count);
    for (r = 0; r < count; r++) order[starts[slot[r]]++] = r;
    return order;
  }

  // A list's table. Its markup stands in a noscript, which a browser running this script
  // reads as text: the text is read once into the offsets of each cell's text in it, and only
  // the rows of the current page become elements. A table of 80,000 rows keeps no element and
  // no object per row, only arrays per column (the numbers of a number column in one typed
  // array), so sorting, filtering and paging stay quick.
  function Table(section) {
    var source = section.querySelector('noscript');
    var html = source.textContent;
    var heads = [];
    var numbers = [];
    var headings = /<th scope="col"( class="num")?>([^<]*)<\/th>/g;
    var head = html.substring(html.indexOf('<thead>'), html.indexOf('</thead>'));
    for (var found = headings.exec(head); found; found = headings.exec(head)) {
      numbers.push(!!found[1]);
      heads.push(decode(found[2]));
    }
    var columns = heads.length;
    var caption = decode(html.substring(html.indexOf('<caption>') + 9, html.indexOf('</caption>')));
    var bodyAt = html.indexOf('<tbody>');
    // Where each row's markup starts; its cells are read when the row is first needed, and
    // all of them in idle time after the load.
    var markupAt = [];
    for (var at = html.indexOf('<tr', bodyAt); at !== -1; at = html.indexOf('<tr', at + 3)) {
      markupAt.push(at);
    }
    var count = markupAt.length;
    // Cell c of row r is html from starts[r * columns + c] to ends[...]; -1 for a cell the row
    // lacks; linked marks a cell that links to a system.
    var starts = new Int32Array(count * columns).fill(-1);
    var ends = new Int32Array(count * columns);
    var linked = new Uint8Array(count * columns);
    var own = new Uint8Array(count);
    var read = new Uint8Array(count);
    var next = 0; // the first row that may be unread

    function readRow(r) {
      if (read[r]) return;
      read[r] = 1;
      var at = markupAt[r];
      var open = html.indexOf('>', at);
      var end = html.indexOf('</tr>', open);
      // The class is the row's last attribute.
      if (html.startsWith(' class="own"', open - 12)) own[r] = 1;
      var cell = html.indexOf('<td>', open);
      for (var c = 0; c < columns && cell !== -1 && cell < end; c++) {
        var after = html.indexOf('<td>', cell + 4);
        var stop = after === -1 || after > end ? end : after;
        var k = r * columns + c;
        if (html.startsWith('<a ', cell + 4)) {
          linked[k] = 1;
          starts[k] = html.indexOf('>', cell + 6) + 1;
          ends[k] = stop - 4; // before </a>
        } else {
          starts[k] = cell + 4;
          ends[k] = stop;
        }
        cell = after;
      }
    }

    // Reads every row, or those up to a deadline of idle time; true when all are read.
    function readRows(deadline) {
      for (; next < count; next++) {
        readRow(next);
        if (deadline && (next & 255) === 0 && deadline.timeRemaining() < 2) return false;
      }
      return true;
    }

    // The value of attribute `name` of row r's markup; null when the row has none.
    function attribute(r, name) {
      var open = html.indexOf('>', markupAt[r]);
      var at = html.indexOf(' ' + name + '="', markupAt[r]);
      if (at === -1 || at > open) return null;
      at += name.length + 3;
      return html.substring(at, html.indexOf('"', at));
    }

    var table = element('table');
    var captionNode = table.appendChild(element('caption', caption));
    var headRow = table.createTHead().insertRow();
    var body = table.createTBody();
    var sorters = heads.map(function (name, c) {
      var th = element('th');
      th.scope = 'col';
      if (numbers[c]) th.className = 'num';
      var sorter = button(name, function () { sortBy(c); });
      th.appendChild(sorter);
      // Printed, the heading is text: a browser leaves buttons out of a header row it repeats.
      var label = element('span', name);
      label.className = 'printed';
      th.appendChild(label);
      headRow.appendChild(th);
      return th;
    });
    source.parentNode.insertBefore(table, source.nextSibling);

    var all = new Int32Array(count);
    for (var i = 0; i < count; i++) all[i] = i;
    var order = all;
    var shown = all;
    var keys = [];
    var ranks = [];
    var haystack = null;
    var rowStarts = null;
    var preparing = null; // the row texts made so far in idle time
    var page = 0;
    var sortColumn = -1;
    var descending = false;
    var filter = section.querySelector('.filter');
    var status = section.querySelector('.status');
    var pagers = section.querySelectorAll('.pager');
    var title = section.querySelector('h2').textContent;
    var waiting = 0;

    function has(r, c) {
      readRow(r);
      return starts[r * columns + c] !== -1;
    }

    function text(r, c) {
      readRow(r);
      var k = r * columns + c;
      return starts[k] === -1 ? '' : decode(html.substring(starts[k], ends[k]));
    }

    // The target of a linked cell: the href of its link.
    function target(k) {
      var at = html.lastIndexOf('href="', starts[k]) + 6;
      return html.substring(at, html.indexOf('"', at));
    }

    function columnKeys(c) {
      if (!keys[c]) {
        readRows(null);
        var list;
        var r;
        if (numbers[c]) {
          list = new Float64Array(count);
          for (r = 0; r < count; r++) {
            var k = r * columns + c;
            list[r] = starts[k] === -1 ? NaN : parseFloat(html.substring(starts[k], ends[k]));
          }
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
    // each row's NUL is. Made in idle time after the load, a slice at a time, or at once when
    // a filter needs it first.
    function prepare(deadline) {
      if (haystack) return;
      if (!readRows(deadline)) {
        later(prepare);
        return;
      }
      if (!preparing) preparing = { parts: new Array(count), next: 0 };
      var parts = preparing.parts;
      var cells = new Array(columns);
      while (preparing.next < count) {
        var r = preparing.next++;
        for (var c = 0; c < columns; c++) cells[c] = text(r, c);
        parts[r] = '\0' + cells.join('\n');
        if (deadline && (r & 255) === 0 && deadline.timeRemaining() < 2) {
          later(prepare);
          return;
        }
      }
      haystack = parts.join('').toLowerCase();
      preparing = null;
      rowStarts = new Int32Array(count + 1);
      var at = -1;
      for (var n = 0; n < count; n++) {
        at = haystack.indexOf('\0', at + 1);
        rowStarts[n] = at;
      }
      rowStarts[count] = haystack.length;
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

    function cellOf(r, c) {
      var cell = element('td');
      readRow(r);
      if (linked[r * columns + c]) {
        var link = element('a', text(r, c));
        link.href = target(r * columns + c);
        link.className = 'system-link';
        cell.appendChild(link);
      } else {
        cell.textContent = text(r, c);
      }
      return cell;
    }

    function row(r) {
      var node = document.createElement('tr');
      readRow(r);
      if (own[r]) node.className = 'own';
      for (var c = 0; c < columns; c++) {
        if (has(r, c)) node.appendChild(cellOf(r, c));
      }
      return node;
    }

    function render(whole) {
      var matched = shown.length;
      var pages = Math.max(1, Math.ceil(matched / PAGE));
      if (page >= pages) page = pages - 1;
      var first = whole ? 0 : page * PAGE;
      var last = whole ? Math.min(matched, PRINTED) : Math.min(matched, first + PAGE);
      var fragment = document.createDocumentFragment();
      for (var i = first; i < last; i++) fragment.appendChild(row(shown[i]));
      body.replaceChildren(fragment);
      captionNode.textContent = whole && last < matched
        ? caption + ' \u2013 rows 1\u2013' + last.toLocaleString('en') + ' of ' +
          matched.toLocaleString('en') + ' printed; a filter chooses the rows to print'
        : caption;
      status.textContent = matched === count
        ? count.toLocaleString('en') + (count === 1 ? ' row' : ' rows')
        : matched.toLocaleString('en') + ' of ' + count.toLocaleString('en') + ' rows match';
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
      clearTimeout(waiting);
      waiting = 0;
      var query = filter.value.toLowerCase();
      if (!query) {
        shown = order;
      } else if (query.indexOf('\0') !== -1 || count === 0) {
        shown = new Int32Array(0);
      } else {
        prepare(null);
        var matches = new Uint8Array(count);
        var at = haystack.indexOf(query);
        while (at !== -1) {
          var r = rowAt(at);
          matches[r] = 1;
          at = haystack.indexOf(query, rowStarts[r + 1]);
        }
        shown = order.filter(function (i) { return matches[i] === 1; });
      }
      page = 0;
      render(false);
    }

    function sortBy(c) {
      descending = c === sortColumn ? !descending : false;
      sortColumn = c;
      if (!ranks[c]) ranks[c] = rankKeys(columnKeys(c), numbers[c]);
      order = rankOrder(ranks[c], descending);
      sorters.forEach(function (th, i) {
        if (i === c) th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
        else th.removeAttribute('aria-sort');
      });
      applyFilter();
    }

    filter.setAttribute('aria-label', 'Filter ' + title.toLowerCase());
    // A large table filters once the typing pauses; a small one at each key.
    filter.addEventListener('input', function () {
      if (count <= 2000) { applyFilter(); return; }
      clearTimeout(waiting);
      waiting = setTimeout(applyFilter, 150);
    });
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
    if (count > PAGE) later(prepare);

    return {
      heads: heads,
      count: count,
      column: function (name) { return heads.indexOf(name); },
      // The rows, by index, for which test(row) holds.
      rowsWhere: function (test) {
        readRows(null);
        var found = [];
        for (var r = 0; r < count; r++) if (test(r)) found.push(r);
        return found;
      },
      keys: columnKeys,
      text: text,
      // The groups at the system of row r: their rows in the groups table, as written.
      groupsAt: function (r) {
        var groups = attribute(r, 'data-groups');
        return groups ? groups.split(' ').map(Number) : [];
      },
      own: function (r) { readRow(r); return own[r] === 1; },
      cell: cellOf,
      render: render
    };
  }

  // Some rows of a list's table, by index, as a table of their own, without the columns named
  // in `leave`.
  function figures(caption, list, rows, leave) {
    var keep = [];
    list.heads.forEach(function (name, c) { if (leave.indexOf(name) === -1) keep.push(c); });
    var table = element('table');
    table.appendChild(element('caption', caption));
    var head = table.createTHead().insertRow();
    keep.forEach(function (c) {
      var cell = element('th', list.heads[c]);
      cell.scope = 'col';
      head.appendChild(cell);
    });
    var body = table.createTBody();
    rows.forEach(function (r) {
      var tr = body.insertRow();
      if (list.own(r)) tr.className = 'own';
      keep.forEach(function (c) { tr.appendChild(list.cell(r, c)); });
    });
    return table;
  }

  // A system's figures, one row per field, one column per row of the systems table.
  function fieldTable(caption, list, rows) {
    var table = element('table');
    table.className = 'fields';
    table.appendChild(element('caption', caption));
    var body = table.createTBody();
    list.heads.forEach(function (name, c) {
      var tr = body.insertRow();
      var th = element('th', name);
      th.scope = 'row';
      tr.appendChild(th);
      rows.forEach(function (r) { tr.appendChild(element('td', list.text(r, c))); });
    });
    return table;
  }

  // The systems of the map: their centres and radii in the picture's units, numbers as the
  // page writes them, owners; from the inline picture or from the page's map data.
  function systemsOfPicture(svg) {
    var groups = svg.querySelectorAll('g.system');
    var count = groups.length;
    var systems = {
      count: count, x: new Float64Array(count), y: new Float64Array(count),
      r: new Float64Array(count), number: new Array(count), name: new Array(count),
      owner: null, ownGroups: null, otherGroups: null, owners: [], nodes: groups
    };
    each(groups, function (g, i) {
      var circle = g.querySelector('circle');
      systems.x[i] = parseFloat(circle.getAttribute('cx'));
      systems.y[i] = parseFloat(circle.getAttribute('cy'));
      systems.r[i] = parseFloat(circle.getAttribute('r'));
      systems.number[i] = g.getAttribute('data-number');
      var label = g.querySelector('text');
      systems.name[i] = label ? label.textContent : '';
    });
    var box = svg.viewBox.baseVal;
    systems.home = { x: box.x, y: box.y, w: box.width, h: box.height };
    return systems;
  }

  // A colour "#rrggbb" as an opaque pixel of an ImageData's buffer (bytes r, g, b, a).
  function pixel(colour) {
    var value = parseInt(colour.substring(1), 16);
    return (0xff000000 | (value & 0xff) << 16 | (value & 0xff00) | (value >> 16 & 0xff)) >>> 0;
  }

  // The half widths of a disc of radius R (whole pixels), row by row from -R to R.
  var discs = [];
  function disc(radius) {
    if (!discs[radius]) {
      var spans = new Int32Array(2 * radius + 1);
      for (var dy = -radius; dy <= radius; dy++) {
        spans[dy + radius] = Math.floor(Math.sqrt(radius * radius - dy * dy + radius * 0.8));
      }
      discs[radius] = spans;
    }
    return discs[radius];
  }

  function systemsOfData(template) {
    var text = template.content.textContent;
    var lines = text.split('\n');
    var box = lines[0].split(' ').map(parseFloat);
    var owners = [];
    var ownerCount = parseInt(lines[1], 10);
    for (var k = 0; k < ownerCount; k++) {
      var entry = lines[2 + k];
      var a = entry.indexOf(' ');
      var b = entry.indexOf(' ', a + 1);
      var colour = entry.substring(0, a);
      owners.push({ colour: colour, kind: entry.substring(a + 1, b), name: entry.substring(b + 1),
                    pixel: pixel(colour) });
    }
    var first = 2 + ownerCount;
    var count = Math.max(0, lines.length - first - (lines[lines.length - 1] === '' ? 1 : 0));
    var systems = {
      count: count, x: new Float64Array(count), y: new Float64Array(count),
      r: new Float64Array(count), number: new Array(count), name: new Array(count),
      owner: new Int32Array(count), ownGroups: new Int32Array(count),
      otherGroups: new Int32Array(count), owners: owners, nodes: null,
      home: { x: box[0], y: box[1], w: box[2], h: box[3] }
    };
    for (var i = 0; i < count; i++) {
      var line = lines[first + i];
      var at = 0;
      var end = 0;
      var fields = [];
      for (var f = 0; f < 7; f++) {
        end = line.indexOf(' ', at);
        fields.push(line.substring(at, end));
        at = end + 1;
      }
      systems.x[i] = +fields[0];
      systems.y[i] = +fields[1];
      systems.r[i] = +fields[2];
      systems.owner[i] = +fields[3];
      systems.ownGroups[i] = +fields[4];
      systems.otherGroups[i] = +fields[5];
      systems.number[i] = fields[6];
      systems.name[i] = line.substring(at);
    }
    return systems;
  }

  // A grid over the systems' centres, for the system nearest to a point.
  function Grid(systems) {
    var home = systems.home;
    var side = Math.max(8, Math.ceil(Math.sqrt(systems.count / 4)));
    var cellW = home.w / side || 1;
    var cellH = home.h / side || 1;
    var cells = new Int32Array(side * side + 1);
    var items = new Int32Array(systems.count);
    var cellOf = new Int32Array(systems.count);
    var widest = 0;
    var i;
    function cellIndex(x, y) {
      var cx = Math.min(side - 1, Math.max(0, Math.floor((x - home.x) / cellW)));
      var cy = Math.min(side - 1, Math.max(0, Math.floor((y - home.y) / cellH)));
      return cy * side + cx;
    }
    for (i = 0; i < systems.count; i++) {
      cellOf[i] = cellIndex(systems.x[i], systems.y[i]);
      cells[cellOf[i] + 1]++;
      widest = Math.max(widest, systems.r[i]);
    }
    for (i = 1; i < cells.length; i++) cells[i] += cells[i - 1];
    var fill = cells.slice(0, side * side);
    for (i = 0; i < systems.count; i++) items[fill[cellOf[i]]++] = i;

    // Calls visit(i) for each system whose centre may lie in the box.
    function within(x0, y0, x1, y1, visit) {
      var cx0 = Math.max(0, Math.floor((x0 - home.x) / cellW));
      var cx1 = Math.min(side - 1, Math.floor((x1 - home.x) / cellW));
      var cy0 = Math.max(0, Math.floor((y0 - home.y) / cellH));
      var cy1 = Math.min(side - 1, Math.floor((y1 - home.y) / cellH));
      for (var cy = cy0; cy <= cy1; cy++) {
        for (var cx = cx0; cx <= cx1; cx++) {
          var c = cy * side + cx;
          for (var k = cells[c]; k < cells[c + 1]; k++) visit(items[k]);
        }
      }
    }

    return {
      widest: widest,
      within: within,
      // Puts into `out` the systems whose centres lie in the box; their count.
      collect: function (x0, y0, x1, y1, out) {
        var n = 0;
        var cx0 = Math.max(0, Math.floor((x0 - home.x) / cellW));
        var cx1 = Math.min(side - 1, Math.floor((x1 - home.x) / cellW));
        var cy0 = Math.max(0, Math.floor((y0 - home.y) / cellH));
        var cy1 = Math.min(side - 1, Math.floor((y1 - home.y) / cellH));
        var xs = systems.x;
        var ys = systems.y;
        for (var cy = cy0; cy <= cy1; cy++) {
          for (var cx = cx0; cx <= cx1; cx++) {
            var c = cy * side + cx;
            for (var k = cells[c]; k < cells[c + 1]; k++) {
              var i = items[k];
              if (xs[i] >= x0 && xs[i] <= x1 && ys[i] >= y0 && ys[i] <= y1) out[n++] = i;
            }
          }
        }
        return n;
      },
      // The system nearest to x, y whose centre lies within `reach` of it or whose circle (of
      // at most `largest`) holds it; -1 for none.
      nearest: function (x, y, reach, largest) {
        var best = -1;
        var bestDistance = Infinity;
        var wide = Math.max(reach, widest);
        within(x - wide, y - wide, x + wide, y + wide, function (i) {
          var dx = systems.x[i] - x;
          var dy = systems.y[i] - y;
          var d = Math.sqrt(dx * dx + dy * dy);
          if (d <= Math.max(reach, Math.min(systems.r[i], largest)) && d < bestDistance) {
            best = i;
            bestDistance = d;
          }
        });
        return best;
      }
    };
  }

  function MapView(section) {
    var frame = section.querySelector('.map-frame');
    var svg = frame.querySelector('svg');
    var template = document.getElementById('map-data');
    var details = document.getElementById('map-details');
    if (!svg && !template) return;
    var systems = svg ? systemsOfPicture(svg) : systemsOfData(template);
    var home = systems.home;
    var view = { x: home.x, y: home.y, w: home.w, h: home.h };
    var grid = Grid(systems);
    var selected = -1;
    var canvas = null;
    var labels = svg ? svg.querySelector('g.systems') : null;
    var axes = svg ? svg.querySelector('g.axes') : null;
    var pending = false;
    var LABEL = 12; // px, the names' height on the screen
    var REACH = 12; // px, how far from a system's centre a click selects it
    // px, the largest disc the canvas draws: close in on a dense galaxy, the systems stay
    // apart rather than grow over each other.
    var LARGEST = 20;

    // A system's radius on the screen, px.
    function drawnRadius(i, t) {
      return svg ? systems.r[i] * t.s : Math.max(1.5, Math.min(systems.r[i] * t.s, LARGEST));
    }

    frame.style.aspectRatio = home.w + ' / ' + home.h;
    frame.tabIndex = 0;
    frame.setAttribute('role', 'group');
    frame.setAttribute('aria-label', 'Map of ' + systems.count.toLocaleString('en') +
      (systems.count === 1 ? ' system' : ' systems') +
      '. Arrow keys pan, + and - zoom, 0 shows the whole map, Enter selects the system nearest ' +
      'the middle.');
    if (!svg) {
      canvas = element('canvas');
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', 'The galaxy of ' + systems.count.toLocaleString('en') +
        ' systems; Find system above the map selects one by its name or number.');
      frame.appendChild(canvas);
    }

    // The picture's units to the frame's pixels: scale, then offsets (the view centred in
    // the frame, whole).
    function transform() {
      var w = frame.clientWidth || 1;
      var h = frame.clientHeight || 1;
      var s = Math.min(w / view.w, h / view.h);
      return { s: s, ox: (w - view.w * s) / 2 - view.x * s, oy: (h - view.h * s) / 2 - view.y * s,
               w: w, h: h };
    }

    function toPicture(clientX, clientY) {
      var rect = frame.getBoundingClientRect();
      var t = transform();
      return { x: (clientX - rect.left - t.ox) / t.s, y: (clientY - rect.top - t.oy) / t.s };
    }

    // Keeps the view's middle over the galaxy and its width between the whole and a 400th;
    // the frame's data-view says where it is.
    function bound() {
      if (view.w >= home.w || view.h >= home.h) {
        view = { x: home.x, y: home.y, w: home.w, h: home.h };
        frame.dataset.view = [view.x, view.y, view.w, view.h].join(' ');
        return;
      }
      var least = home.w / 400;
      if (view.w < least) {
        var k = least / view.w;
        view.x -= (view.w * k - view.w) / 2;
        view.y -= (view.h * k - view.h) / 2;
        view.w *= k;
        view.h *= k;
      }
      var cx = Math.min(home.x + home.w, Math.max(home.x, view.x + view.w / 2));
      var cy = Math.min(home.y + home.h, Math.max(home.y, view.y + view.h / 2));
      view.x = cx - view.w / 2;
      view.y = cy - view.h / 2;
      frame.dataset.view = [view.x, view.y, view.w, view.h].join(' ');
    }

    function whole() {
      view = { x: home.x, y: home.y, w: home.w, h: home.h };
      bound();
      redraw();
    }

    function zoom(factor, p) {
      if (!p) p = { x: view.x + view.w / 2, y: view.y + view.h / 2 };
      view = { x: p.x - (p.x - view.x) * factor, y: p.y - (p.y - view.y) * factor,
               w: view.w * factor, h: view.h * factor };
      bound();
      redraw();
    }

    function pan(dx, dy) {
      var t = transform();
      view.x -= dx / t.s;
      view.y -= dy / t.s;
      bound();
      redraw();
    }

    function centre(i) {
      view.x = systems.x[i] - view.w / 2;
      view.y = systems.y[i] - view.h / 2;
      bound();
    }

    // The picture at once (a few attributes); the canvas once a frame. A canvas whose drawing
    // takes long shows at once its last drawing moved and scaled to the new view, and is drawn
    // anew once the input pauses.
    var quiet = 0;
    function redraw() {
      if (svg) { drawPicture(); return; }
      if (pending) return;
      pending = true;
      requestAnimationFrame(function () {
        pending = false;
        if (cost < 50 || !drawQuick()) drawCanvas();
      });
    }

    function drawQuick() {
      var t = transform();
      var ratio = window.devicePixelRatio || 1;
      if (!snapshot || snapshot.w !== t.w || snapshot.h !== t.h || snapshot.ratio !== ratio) {
        return false;
      }
      var context = canvas.getContext('2d');
      var k = t.s / snapshot.s;
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.clearRect(0, 0, canvas.width, canvas.height);
      context.drawImage(snapshot.canvas, (t.ox - snapshot.ox * k) * ratio,
        (t.oy - snapshot.oy * k) * ratio, canvas.width * k, canvas.height * k);
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
      drawRing(context, t);
      clearTimeout(quiet);
      quiet = 0;
      if (k !== 1 || t.ox !== snapshot.ox || t.oy !== snapshot.oy) {
        quiet = setTimeout(function () { requestAnimationFrame(drawCanvas); }, 150);
      }
      return true;
    }

    function drawRing(context, t) {
      if (selected < 0) return;
      context.beginPath();
      context.arc(systems.x[selected] * t.s + t.ox, systems.y[selected] * t.s + t.oy,
        Math.max(6, drawnRadius(selected, t)) + 4, 0, 2 * Math.PI);
      context.strokeStyle = paint.accent;
      context.lineWidth = 3;
      context.stroke();
    }

    // Which labels fit: the largest systems first, each where it overlaps no label placed.
    var bySize = null;
    function fittingLabels(t, inView, limit) {
      if (!bySize) bySize = rankOrder(rankKeys(systems.r, true), true);
      // The labels placed, each in every cell of 24 px that it touches.
      var cell = 24;
      var taken = new Map();
      var placed = [];
      var width = LABEL * 0.62;
      function free(x0, y0, x1, y1, take) {
        for (var gy = Math.floor(y0 / cell); gy <= Math.floor(y1 / cell); gy++) {
          for (var gx = Math.floor(x0 / cell); gx <= Math.floor(x1 / cell); gx++) {
            var key = gy * 100000 + gx;
            var boxes = taken.get(key);
            if (take) {
              if (!boxes) taken.set(key, boxes = []);
              boxes.push([x0, y0, x1, y1]);
            } else if (boxes) {
              for (var b = 0; b < boxes.length; b++) {
                var box = boxes[b];
                if (x0 < box[2] && box[0] < x1 && y0 < box[3] && box[1] < y1) return false;
              }
            }
          }
        }
        return true;
      }
      function place(i) {
        var x = systems.x[i] * t.s + t.ox + drawnRadius(i, t) + 2;
        var y = systems.y[i] * t.s + t.oy;
        var x1 = x + systems.name[i].length * width + 2;
        // The line's height with its ascent and descent, and a pixel apart.
        var half = LABEL * 0.6 + 0.5;
        if (x1 < 0 || x > t.w || y < -LABEL || y > t.h + LABEL) return;
        if (!free(x, y - half, x1, y + half, false)) return;
        free(x, y - half, x1, y + half, true);
        placed.push(i);
      }
      // The selected system's name first, then the largest systems'.
      if (selected >= 0 && inView[selected]) place(selected);
      for (var k = 0; k < bySize.length && placed.length < limit; k++) {
        var i = bySize[k];
        if (inView[i] && i !== selected) place(i);
      }
      return placed;
    }

    function drawPicture() {
      var t = transform();
      drawnSize = t.w + ' ' + t.h;
      // The view as the frame shows it (the frame's shape, the view in its middle).
      var w = t.w / t.s;
      var h = t.h / t.s;
      svg.setAttribute('viewBox', (-t.ox / t.s) + ' ' + (-t.oy / t.s) + ' ' + w + ' ' + h);
      if (labels) labels.setAttribute('font-size', (LABEL / t.s).toFixed(3));
      if (axes) axes.setAttribute('font-size', (Math.max(10, 10 / t.s)).toFixed(3));
      // Only the names that overlap no other: a small screen shows the largest systems' names,
      // and closer in, more.
      var inView = new Uint8Array(systems.count);
      grid.within(view.x - w, view.y - h, view.x + 2 * w, view.y + 2 * h,
        function (i) { inView[i] = 1; });
      var shown = new Uint8Array(systems.count);
      fittingLabels(t, inView, 400).forEach(function (i) { shown[i] = 1; });
      each(systems.nodes, function (g, i) {
        var label = g.querySelector('text');
        if (label) label.classList.toggle('hidden-label', !shown[i]);
      });
    }

    // Many systems in view: each a disc (a ring for the unknown) of whole device pixels,
    // written straight into the canvas's pixels, a path of arcs being too slow for them.
    function drawPixels(context, t, ratio, visible) {
      var width = canvas.width;
      var height = canvas.height;
      var image = context.createImageData(width, height);
      var buffer = new Uint32Array(image.data.buffer);
      for (var v = 0; v < visible.length; v++) {
        var i = visible[v];
        var owner = systems.owners[systems.owner[i]];
        var radius = Math.max(1, Math.round(Math.min(systems.r[i] * t.s, LARGEST) * ratio));
        var spans = disc(radius);
        var inner = owner.kind === 'h' && radius > 2 ? disc(radius - 2) : null;
        var cx = Math.round((systems.x[i] * t.s + t.ox) * ratio);
        var cy = Math.round((systems.y[i] * t.s + t.oy) * ratio);
        for (var dy = -radius; dy <= radius; dy++) {
          var y = cy + dy;
          if (y < 0 || y >= height) continue;
          var half = spans[dy + radius];
          var from = Math.max(0, cx - half);
          var to = Math.min(width, cx + half + 1);
          if (from >= to) continue;
          var base = y * width;
          var hole = inner && dy > -radius + 1 && dy < radius - 1 ? inner[dy + radius - 2] : -1;
          if (hole < 0) {
            buffer.fill(owner.pixel, base + from, base + to);
          } else {
            buffer.fill(owner.pixel, base + from, base + Math.max(from, Math.min(to, cx - hole)));
            buffer.fill(owner.pixel, base + Math.min(to, Math.max(from, cx + hole + 1)), base + to);
          }
        }
      }
      context.putImageData(image, 0, 0);
    }

    var paint = null; // the page's colours, read once a scheme
    var visibleBuffer = null;
    var drawnSize = '';
    var snapshot = null; // the last drawing and its view
    var cost = 0; // ms, of the last drawing

    function drawCanvas() {
      var started = performance.now();
      clearTimeout(quiet);
      quiet = 0;
      var t = transform();
      drawnSize = t.w + ' ' + t.h;
      var ratio = window.devicePixelRatio || 1;
      var pixelW = Math.round(t.w * ratio);
      var pixelH = Math.round(t.h * ratio);
      if (canvas.width !== pixelW || canvas.height !== pixelH) {
        canvas.width = pixelW;
        canvas.height = pixelH;
      }
      var context = canvas.getContext('2d');
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
      context.clearRect(0, 0, t.w, t.h);
      if (!paint) {
        var style = getComputedStyle(frame);
        paint = { ink: style.color, paper: style.backgroundColor,
                  accent: style.getPropertyValue('--accent') || style.color };
      }
      var ink = paint.ink;
      var paper = paint.paper;
      // The systems in view.
      var x0 = -t.ox / t.s - grid.widest;
      var y0 = -t.oy / t.s - grid.widest;
      var x1 = (t.w - t.ox) / t.s + grid.widest;
      var y1 = (t.h - t.oy) / t.s + grid.widest;
      var inView = new Uint8Array(systems.count);
      if (!visibleBuffer) visibleBuffer = new Int32Array(systems.count);
      var visible = visibleBuffer.subarray(0, grid.collect(x0, y0, x1, y1, visibleBuffer));
      for (var v = 0; v < visible.length; v++) inView[visible[v]] = 1;
      if (visible.length > 2000) {
        drawPixels(context, t, ratio, visible);
      } else {
        var byOwner = systems.owners.map(function () { return []; });
        for (var w = 0; w < visible.length; w++) byOwner[systems.owner[visible[w]]].push(visible[w]);
        byOwner.forEach(function (list, k) {
          var owner = systems.owners[k];
          context.beginPath();
          list.forEach(function (i) {
            var x = systems.x[i] * t.s + t.ox;
            var y = systems.y[i] * t.s + t.oy;
            var r = Math.max(1.5, Math.min(systems.r[i] * t.s, LARGEST));
            context.moveTo(x + r, y);
            context.arc(x, y, r, 0, 2 * Math.PI);
          });
          if (owner.kind === 'h') {
            context.strokeStyle = owner.colour;
            context.lineWidth = 1.5;
            context.stroke();
          } else {
            context.fillStyle = owner.colour;
            context.fill();
          }
        });
      }
      // The groups' markers, once the systems stand apart.
      if (visible.length < 5000) {
        context.beginPath();
        visible.forEach(function (i) {
          if (!systems.ownGroups[i]) return;
          var r = drawnRadius(i, t);
          var x = systems.x[i] * t.s + t.ox - r * 0.7 - 4;
          var y = systems.y[i] * t.s + t.oy - r * 0.7 - 4;
          context.moveTo(x, y - 4);
          context.lineTo(x + 4, y);
          context.lineTo(x, y + 4);
          context.lineTo(x - 4, y);
          context.closePath();
        });
        context.fillStyle = ink;
        context.fill();
        context.beginPath();
        visible.forEach(function (i) {
          if (!systems.otherGroups[i]) return;
          var r = drawnRadius(i, t);
          var x = systems.x[i] * t.s + t.ox - r * 0.7 - 4;
          var y = systems.y[i] * t.s + t.oy + r * 0.7 + 4;
          context.moveTo(x - 4, y - 3.5);
          context.lineTo(x + 4, y - 3.5);
          context.lineTo(x, y + 3.5);
          context.closePath();
        });
        context.fillStyle = paper;
        context.fill();
        context.strokeStyle = ink;
        context.lineWidth = 1;
        context.stroke();
      }
      context.font = LABEL + 'px "DejaVu Sans", Verdana, sans-serif';
      context.textBaseline = 'middle';
      context.fillStyle = ink;
      fittingLabels(t, inView, visible.length > 20000 ? 150 : 600).forEach(function (i) {
        context.fillText(systems.name[i] || systems.number[i],
          systems.x[i] * t.s + t.ox + drawnRadius(i, t) + 2, systems.y[i] * t.s + t.oy);
      });
      // What the quick frames move and scale: the drawing without the selection's ring.
      if (!snapshot || snapshot.canvas.width !== canvas.width ||
          snapshot.canvas.height !== canvas.height) {
        snapshot = { canvas: element('canvas') };
        snapshot.canvas.width = canvas.width;
        snapshot.canvas.height = canvas.height;
      }
      var copy = snapshot.canvas.getContext('2d');
      copy.clearRect(0, 0, canvas.width, canvas.height);
      copy.drawImage(canvas, 0, 0);
      snapshot.s = t.s;
      snapshot.ox = t.ox;
      snapshot.oy = t.oy;
      snapshot.w = t.w;
      snapshot.h = t.h;
      snapshot.ratio = ratio;
      drawRing(context, t);
      cost = performance.now() - started;
    }

    // The systems by their number as the page writes it: the first of each number.
    var byNumber = new Map();
    for (var n = 0; n < systems.count; n++) {
      if (!byNumber.has(systems.number[n])) byNumber.set(systems.number[n], n);
    }

    function placeholder() {
      details.replaceChildren(element('p', 'A click on a system, or Find system, shows its ' +
        'figures and the groups there.'));
      details.classList.add('empty');
    }

    function show(i) {
      if (selected >= 0 && systems.nodes) systems.nodes[selected].classList.remove('selected');
      selected = i;
      if (systems.nodes) systems.nodes[i].classList.add('selected');
      var number = systems.number[i];
      var value = parseFloat(number);
      details.replaceChildren();
      details.classList.remove('empty');
      var list = tables.systems;
      var groups = tables.groups;
      var name = systems.name[i];
      details.appendChild(element('h3', (name && name !== number ? name + ' ' : '') + '#' + number));
      if (!list) return;
      var numbers = list.keys(list.column('Number'));
      var found = list.rowsWhere(function (r) { return numbers[r] === value; });
      details.appendChild(fieldTable('System', list, found));
      if (!groups) return;
      var here = [];
      found.forEach(function (r) {
        list.groupsAt(r).forEach(function (g) { if (here.indexOf(g) === -1) here.push(g); });
      });
      here.sort(function (a, b) { return a - b; });
      if (!here.length) {
        details.appendChild(element('p', 'No groups at this system.'));
        return;
      }
      // A table wider than its room scrolls on its own.
      var room = element('div');
      room.className = 'wide';
      room.tabIndex = 0;
      room.setAttribute('role', 'region');
      room.setAttribute('aria-label', 'Groups at this system');
      room.appendChild(figures('Groups at this system', groups, here, ['Location']));
      details.appendChild(room);
    }

    // Brings the details into view, when they are not.
    function reveal() {
      var rect = details.getBoundingClientRect();
      if (rect.top < 0 || rect.bottom > window.innerHeight) {
        details.scrollIntoView({ block: rect.height > window.innerHeight ? 'start' : 'nearest' });
      }
    }

    // Selects the system numbered `number` (as the page writes it), centres it and shows its
    // details; false when the map has no such system.
    function select(number) {
      var i = byNumber.get(number);
      if (i === undefined) return false;
      // The whole galaxy cannot be centred on a system: close in on it first.
      var closer = systems.count > 2000 ? 16 : 2;
      if (view.w > home.w / closer) {
        view.w = home.w / closer;
        view.h = home.h / closer;
      }
      centre(i);
      show(i);
      redraw();
      return true;
    }

    // The system a text names: its number, else the first system of that name (ignoring case).
    function named(text) {
      var wanted = text.trim();
      if (wanted === '') return null;
      if (byNumber.has(wanted)) return wanted;
      var lower = wanted.toLowerCase();
      for (var i = 0; i < systems.count; i++) {
        if (systems.name[i].toLowerCase() === lower) return systems.number[i];
      }
      return null;
    }

    function followAddress() {
      var match = /^#system-(.+)$/.exec(decodeURIComponent(location.hash));
      if (match && select(match[1])) section.scrollIntoView();
    }

    // Mouse and pen: a drag pans, a click selects. Touch: one finger scrolls the page (the
    // browser's), a tap selects, two fingers zoom and pan.
    var pointers = new Map();
    var drag = null;
    var moved = false;
    var pinch = null;
    var postponed = false; // the drawing anew that a press put off

    function pinchState() {
      var points = Array.from(pointers.values());
      var dx = points[1].x - points[0].x;
      var dy = points[1].y - points[0].y;
      return { x: (points[0].x + points[1].x) / 2, y: (points[0].y + points[1].y) / 2,
               d: Math.max(1, Math.sqrt(dx * dx + dy * dy)) };
    }

    frame.addEventListener('pointerdown', function (e) {
      if (e.pointerType === 'touch') {
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (pointers.size === 2) {
          pinch = pinchState();
          moved = true;
        }
        return;
      }
      if (e.button !== 0) return;
      e.preventDefault(); // no text selection
      // A drawing anew that waits for the input to pause waits for this click too, so the click
      // is answered first.
      if (quiet) {
        clearTimeout(quiet);
        quiet = 0;
        postponed = true;
      }
      frame.focus({ preventScroll: true });
      try { frame.setPointerCapture(e.pointerId); } catch (error) { /* a synthetic pointer */ }
      drag = { x: e.clientX, y: e.clientY };
      moved = false;
    });
    frame.addEventListener('pointermove', function (e) {
      if (e.pointerType === 'touch') {
        if (!pointers.has(e.pointerId)) return;
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (pointers.size === 2 && pinch) {
          var now = pinchState();
          var p = toPicture(now.x, now.y);
          pan(now.x - pinch.x, now.y - pinch.y);
          zoom(pinch.d / now.d, p);
          pinch = now;
        }
        return;
      }
      if (!drag) return;
      var dx = e.clientX - drag.x;
      var dy = e.clientY - drag.y;
      if (!moved && Math.abs(dx) + Math.abs(dy) < 4) return;
      moved = true;
      frame.classList.add('panning');
      pan(dx, dy);
      drag = { x: e.clientX, y: e.clientY };
    });
    function end(e) {
      if (e.pointerType === 'touch') {
        pointers.delete(e.pointerId);
        if (pointers.size < 2) pinch = null;
        return;
      }
      drag = null;
      frame.classList.remove('panning');
      if (postponed) {
        postponed = false;
        redraw();
      }
    }
    frame.addEventListener('pointerup', end);
    frame.addEventListener('pointercancel', end);
    frame.addEventListener('click', function (e) {
      if (moved) { moved = false; return; }
      var g = svg && e.target.closest ? e.target.closest('g.system') : null;
      var i = -1;
      if (g) {
        i = Array.prototype.indexOf.call(systems.nodes, g);
      } else {
        var p = toPicture(e.clientX, e.clientY);
        var s = transform().s;
        i = grid.nearest(p.x, p.y, REACH / s, svg ? Infinity : LARGEST / s);
      }
      if (i < 0) return;
      show(i);
      redraw();
      reveal();
    });
    frame.addEventListener('wheel', function (e) {
      e.preventDefault();
      zoom(e.deltaY < 0 ? 0.8 : 1.25, toPicture(e.clientX, e.clientY));
    }, { passive: false });
    frame.addEventListener('keydown', function (e) {
      var step = 80;
      var handled = true;
      if (e.key === 'ArrowLeft') pan(step, 0);
      else if (e.key === 'ArrowRight') pan(-step, 0);
      else if (e.key === 'ArrowUp') pan(0, step);
      else if (e.key === 'ArrowDown') pan(0, -step);
      else if (e.key === '+' || e.key === '=') zoom(0.8);
      else if (e.key === '-' || e.key === '_') zoom(1.25);
      else if (e.key === '0' || e.key === 'Home') whole();
      else if (e.key === 'Enter') {
        var i = grid.nearest(view.x + view.w / 2, view.y + view.h / 2, Math.max(view.w, view.h),
          Infinity);
        if (i >= 0) { show(i); redraw(); reveal(); }
      } else handled = false;
      if (handled) e.preventDefault();
    });

    var tools = section.querySelector('.map-tools');
    tools.hidden = false;
    var find = tools.querySelector('.find-system');
    find.setAttribute('aria-describedby', 'map-hint');
    find.addEventListener('input', function () { find.setCustomValidity(''); });
    find.addEventListener('keydown', function (e) {
      if (e.key !== 'Enter') return;
      var number = named(find.value);
      find.setCustomValidity(number === null ? 'No such system' : '');
      if (number !== null) {
        select(number);
        reveal();
      } else {
        find.reportValidity();
      }
    });
    tools.querySelectorAll('button').forEach(function (node) {
      node.addEventListener('click', function () {
        var how = node.dataset.zoom;
        if (how === 'in') zoom(0.5);
        else if (how === 'out') zoom(2);
        else whole();
      });
    });
    if (window.ResizeObserver) {
      new ResizeObserver(function () {
        var size = frame.clientWidth + ' ' + frame.clientHeight;
        if (size !== drawnSize) redraw();
      }).observe(frame);
    }
    if (window.matchMedia) {
      window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', function () {
        paint = null;
        snapshot = null;
        redraw();
      });
    }
    window.addEventListener('hashchange', followAddress);
    placeholder();
    bound();
    if (svg) drawPicture();
    else drawCanvas();
    followAddress();
  }

  ['empires', 'systems', 'shiptypes', 'groups'].forEach(function (id) {
    var section = document.getElementById(id);
    if (section && section.querySelector('noscript')) tables[id] = Table(section);
  });
  var map = document.getElementById('map');
  if (map) MapView(map);
  // A link to a line of the report opens its text (which the browser reads after this script).
  function openLine() {
    var target = /^#line-[0-9]+$/.test(location.hash) && document.getElementById(location.hash.substring(1));
    if (target) {
      document.getElementById('report-text').open = true;
      target.scrollIntoView();
    }
  }
  window.addEventListener('hashchange', openLine);
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', openLine);
  else openLine();
  window.addEventListener('beforeprint', function () {
    Object.keys(tables).forEach(function (id) { tables[id].render(true); });
  });
  window.addEventListener('afterprint', function () {
    Object.keys(tables).forEach(function (id) { tables[id].render(false); });
  });
  document.documentElement.classList.add('scripted');
}());
