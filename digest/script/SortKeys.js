// Sort keys and orders of the tables' columns.

// The text of a text column as a sort key: each run of digits as its value (its length
// without leading zeros, then its digits), so that "5" < "19" < "70" < "183"; the other
// characters as they are. The length stands behind a "0", which sorts among the other
// characters as any digit does.
function naturalKey(text) {
  return /[0-9]/.test(text) ? text.replace(/[0-9]+/g, function (run) {
    const digits = run.replace(/^0+(?=[0-9])/, '');
    return '0' + String.fromCharCode(0x100 + digits.length) + digits;
  }) : text;
}

// The rank of each number among the distinct numbers (ascending; -1 for NaN, an empty cell).
function rankNumbers(keys, rank) {
  const count = keys.length;
  const sorted = Float64Array.from(keys).sort();
  const values = new Float64Array(count);
  let distinct = 0;
  for (let r = 0; r < count; r++) {
    const v = sorted[r];
    if (v !== v) break;
    if (distinct === 0 || values[distinct - 1] !== v) values[distinct++] = v;
  }
  for (let r = 0; r < count; r++) {
    const x = keys[r];
    if (x !== x) { rank[r] = -1; continue; }
    let low = 0;
    let high = distinct - 1;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (values[middle] < x) low = middle + 1;
      else high = middle;
    }
    rank[r] = low;
  }
  return distinct;
}

// The rank of each text among the distinct texts (ascending).
function rankTexts(keys, rank) {
  const count = keys.length;
  const texts = keys.slice().sort();
  const ranks = new Map();
  let distinct = 0;
  for (let r = 0; r < count; r++) {
    if (!ranks.has(texts[r])) ranks.set(texts[r], distinct++);
  }
  for (let r = 0; r < count; r++) rank[r] = ranks.get(keys[r]);
  return distinct;
}

// The rank of each row's key among the column's distinct keys (ascending; -1 for an empty
// number cell), and how many distinct keys there are. The keys are sorted once by the
// engine's own sort, without a comparison function.
function rankKeys(keys, numeric) {
  const rank = new Int32Array(keys.length);
  const distinct = numeric ? rankNumbers(keys, rank) : rankTexts(keys, rank);
  return { rank: rank, distinct: distinct };
}

// The rows in the order of their ranks, ascending or descending, rows of equal rank in their
// own order, empty cells last: a counting sort.
function rankOrder(ranked, descending) {
  const rank = ranked.rank;
  const distinct = ranked.distinct;
  const count = rank.length;
  const starts = new Int32Array(distinct + 2);
  const slot = new Int32Array(count);
  for (let r = 0; r < count; r++) {
    const k = rank[r] < 0 ? distinct : descending ? distinct - 1 - rank[r] : rank[r];
    slot[r] = k;
    starts[k + 1]++;
  }
  for (let i = 1; i < starts.length; i++) starts[i] += starts[i - 1];
  const order = new Int32Array(count);
  for (let r = 0; r < count; r++) order[starts[slot[r]]++] = r;
  return order;
}
