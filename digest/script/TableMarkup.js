// A list's table as the page carries it for readers without script: the text of a rowsElement,
// which a browser running this script reads as text. The text is read once into the offsets
// of each cell's text in it, a row when it is first needed: a table of 80,000 rows keeps no
// element and no object per row, only arrays per column. The markup is the writers' (see
// `markup`): header cells `<th scope="col">` or, for a number column, of class numberClass;
// each row a `<tr>` whose attributes may hold an id, groupsAttribute and the class ownClass,
// then one `<td>` per column, a link to a system as an element of class linkClass.
function TableMarkup(html) {
  const heads = [];
  const numbers = [];
  const textHead = '<th scope="col">';
  const numberHead = '<th scope="col" class="' + markup.numberClass + '">';
  const head = html.substring(html.indexOf('<thead>'), html.indexOf('</thead>'));
  for (let at = head.indexOf('<th '); at !== -1; at = head.indexOf('<th ', at + 1)) {
    const open = head.indexOf('>', at) + 1;
    const tag = head.substring(at, open);
    if (tag !== textHead && tag !== numberHead) throw new Error('Not a column heading: ' + tag);
    numbers.push(tag === numberHead);
    heads.push(decode(head.substring(open, head.indexOf('</th>', open))));
  }
  const columns = heads.length;
  const caption = decode(html.substring(html.indexOf('<caption>') + 9, html.indexOf('</caption>')));
  const bodyAt = html.indexOf('<tbody>');
  // Where each row's markup starts.
  const markupAt = [];
  for (let at = html.indexOf('<tr', bodyAt); at !== -1; at = html.indexOf('<tr', at + 3)) {
    markupAt.push(at);
  }
  const count = markupAt.length;
  // Cell c of row r is html from starts[r * columns + c] to ends[...]; -1 for a cell the row
  // lacks; linked marks a cell that links to a system.
  const starts = new Int32Array(count * columns).fill(-1);
  const ends = new Int32Array(count * columns);
  const linked = new Uint8Array(count * columns);
  const own = new Uint8Array(count);
  const read = new Uint8Array(count);
  const ownMark = ' class="' + markup.ownClass + '"';
  const linkOpen = '<a class="' + markup.linkClass + '" href="';
  let next = 0; // the first row that may be unread

  // The start tag of row r, without its closing ">".
  function startTag(r) {
    return html.substring(markupAt[r], html.indexOf('>', markupAt[r]));
  }

  function readRow(r) {
    if (read[r]) return;
    read[r] = 1;
    const open = html.indexOf('>', markupAt[r]);
    const end = html.indexOf('</tr>', open);
    if (startTag(r).indexOf(ownMark) !== -1) own[r] = 1;
    let cell = html.indexOf('<td>', open);
    for (let c = 0; c < columns && cell !== -1 && cell < end; c++) {
      const after = html.indexOf('<td>', cell + 4);
      const stop = after === -1 || after > end ? end : after;
      const k = r * columns + c;
      if (html.startsWith(linkOpen, cell + 4)) {
        linked[k] = 1;
        starts[k] = html.indexOf('">', cell + 4 + linkOpen.length) + 2;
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

  return {
    heads: heads,
    numbers: numbers,
    columns: columns,
    caption: caption,
    count: count,
    readRows: readRows,
    has: function (r, c) {
      readRow(r);
      return starts[r * columns + c] !== -1;
    },
    text: function (r, c) {
      readRow(r);
      const k = r * columns + c;
      return starts[k] === -1 ? '' : decode(html.substring(starts[k], ends[k]));
    },
    // The value of a number cell; NaN for an empty one.
    number: function (r, c) {
      readRow(r);
      const k = r * columns + c;
      return starts[k] === -1 ? NaN : parseFloat(html.substring(starts[k], ends[k]));
    },
    // The href of the link of cell (r, c); null for a cell without one.
    target: function (r, c) {
      readRow(r);
      const k = r * columns + c;
      if (!linked[k]) return null;
      const at = html.lastIndexOf(linkOpen, starts[k]) + linkOpen.length;
      return html.substring(at, starts[k] - 2);
    },
    own: function (r) {
      readRow(r);
      return own[r] === 1;
    },
    // The value of attribute `name` of row r's start tag; null when it has none.
    attribute: function (r, name) {
      const tag = startTag(r);
      let at = tag.indexOf(' ' + name + '="');
      if (at === -1) return null;
      at += name.length + 3;
      return tag.substring(at, tag.indexOf('"', at));
    }
  };
}
