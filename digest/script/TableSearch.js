// The filter's search over a table's rows.

// Every row's cell texts, a line break between cells, in lower case, one string for the whole
// table with a NUL (which no cell holds) before each row. Made in idle time after the load, a
// slice at a time, or at once when a filter needs it first.
function TableSearch(rows) {
  const count = rows.count;
  let haystack = null;
  let rowStarts = null; // where each row's NUL is
  let preparing = null; // the row texts made so far in idle time

  function prepare(deadline) {
    if (haystack) return;
    if (!rows.readRows(deadline)) {
      later(prepare);
      return;
    }
    if (!preparing) preparing = { parts: new Array(count), next: 0 };
    const parts = preparing.parts;
    const cells = new Array(rows.columns);
    while (preparing.next < count) {
      const r = preparing.next++;
      for (let c = 0; c < rows.columns; c++) cells[c] = rows.text(r, c);
      parts[r] = '\0' + cells.join('\n');
      if (deadline && (r & 255) === 0 && deadline.timeRemaining() < 2) {
        later(prepare);
        return;
      }
    }
    haystack = parts.join('').toLowerCase();
    preparing = null;
    rowStarts = new Int32Array(count + 1);
    let at = -1;
    for (let n = 0; n < count; n++) {
      at = haystack.indexOf('\0', at + 1);
      rowStarts[n] = at;
    }
    rowStarts[count] = haystack.length;
  }

  // The row whose text holds the haystack's character at `at`.
  function rowAt(at) {
    let low = 0;
    let high = count - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (rowStarts[middle] <= at) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  return {
    prepare: prepare,
    // Marks (1) the rows whose text holds `query`, in lower case and without a NUL.
    matching: function (query) {
      prepare(null);
      const matches = new Uint8Array(count);
      let at = haystack.indexOf(query);
      while (at !== -1) {
        const r = rowAt(at);
        matches[r] = 1;
        at = haystack.indexOf(query, rowStarts[r + 1]);
      }
      return matches;
    }
  };
}
