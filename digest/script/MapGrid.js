// A grid over the systems' centres, for the systems in a box and the one nearest to a point.
function Grid(systems) {
  const home = systems.home;
  const side = Math.max(8, Math.ceil(Math.sqrt(systems.count / 4)));
  const cellW = home.w / side || 1;
  const cellH = home.h / side || 1;
  const cells = new Int32Array(side * side + 1);
  const items = new Int32Array(systems.count);
  const cellOf = new Int32Array(systems.count);
  let widest = 0;
  function cellIndex(x, y) {
    const cx = Math.min(side - 1, Math.max(0, Math.floor((x - home.x) / cellW)));
    const cy = Math.min(side - 1, Math.max(0, Math.floor((y - home.y) / cellH)));
    return cy * side + cx;
  }
  for (let i = 0; i < systems.count; i++) {
    cellOf[i] = cellIndex(systems.x[i], systems.y[i]);
    cells[cellOf[i] + 1]++;
    widest = Math.max(widest, systems.r[i]);
  }
  for (let i = 1; i < cells.length; i++) cells[i] += cells[i - 1];
  const fill = cells.slice(0, side * side);
  for (let i = 0; i < systems.count; i++) items[fill[cellOf[i]]++] = i;

  // Calls visit(i) for each system whose centre may lie in the box.
  function within(x0, y0, x1, y1, visit) {
    const cx0 = Math.max(0, Math.floor((x0 - home.x) / cellW));
    const cx1 = Math.min(side - 1, Math.floor((x1 - home.x) / cellW));
    const cy0 = Math.max(0, Math.floor((y0 - home.y) / cellH));
    const cy1 = Math.min(side - 1, Math.floor((y1 - home.y) / cellH));
    for (let cy = cy0; cy <= cy1; cy++) {
      for (let cx = cx0; cx <= cx1; cx++) {
        const c = cy * side + cx;
        for (let k = cells[c]; k < cells[c + 1]; k++) visit(items[k]);
      }
    }
  }

  return {
    widest: widest,
    within: within,
    // Puts into `out` the systems whose centres lie in the box; their count.
    collect: function (x0, y0, x1, y1, out) {
      let n = 0;
      const cx0 = Math.max(0, Math.floor((x0 - home.x) / cellW));
      const cx1 = Math.min(side - 1, Math.floor((x1 - home.x) / cellW));
      const cy0 = Math.max(0, Math.floor((y0 - home.y) / cellH));
      const cy1 = Math.min(side - 1, Math.floor((y1 - home.y) / cellH));
      const xs = systems.x;
      const ys = systems.y;
      for (let cy = cy0; cy <= cy1; cy++) {
        for (let cx = cx0; cx <= cx1; cx++) {
          const c = cy * side + cx;
          for (let k = cells[c]; k < cells[c + 1]; k++) {
            const i = items[k];
            if (xs[i] >= x0 && xs[i] <= x1 && ys[i] >= y0 && ys[i] <= y1) out[n++] = i;
          }
        }
      }
      return n;
    },
    // The system nearest to x, y whose centre lies within `reach` of it or whose circle (of
    // at most `largest`) holds it; -1 for none.
    nearest: function (x, y, reach, largest) {
      let best = -1;
      let bestDistance = Infinity;
      const wide = Math.max(reach, widest);
      within(x - wide, y - wide, x + wide, y + wide, function (i) {
        const dx = systems.x[i] - x;
        const dy = systems.y[i] - y;
        const d = Math.sqrt(dx * dx + dy * dy);
        if (d <= Math.max(reach, Math.min(systems.r[i], largest)) && d < bestDistance) {
          best = i;
          bestDistance = d;
        }
      });
      return best;
    }
  };
}
