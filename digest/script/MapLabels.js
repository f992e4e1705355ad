// Which systems' names the map shows: the selected system's first, then the largest systems',
// each where it overlaps no name placed; the function of a transform t, the systems in view
// (inView[i] set), the most names and the selected system.
function LabelPlacer(systems) {
  let bySize = null;
  return function (t, inView, limit, selected) {
    if (!bySize) bySize = rankOrder(rankKeys(systems.r, true), true);
    // The labels placed, each in every cell of 24 px that it touches.
    const cell = 24;
    const taken = new Map();
    const placed = [];
    const width = LABEL * 0.62;
    function free(x0, y0, x1, y1, take) {
      for (let gy = Math.floor(y0 / cell); gy <= Math.floor(y1 / cell); gy++) {
        for (let gx = Math.floor(x0 / cell); gx <= Math.floor(x1 / cell); gx++) {
          const key = gy * 100000 + gx;
          let boxes = taken.get(key);
          if (take) {
            if (!boxes) taken.set(key, boxes = []);
            boxes.push([x0, y0, x1, y1]);
          } else if (boxes) {
            for (let b = 0; b < boxes.length; b++) {
              const box = boxes[b];
              if (x0 < box[2] && box[0] < x1 && y0 < box[3] && box[1] < y1) return false;
            }
          }
        }
      }
      return true;
    }
    function place(i) {
      const x = systems.x[i] * t.s + t.ox + drawnRadius(systems, i, t) + 2;
      const y = systems.y[i] * t.s + t.oy;
      const x1 = x + systems.name[i].length * width + 2;
      // The line's height with its ascent and descent, and a pixel apart.
      const half = LABEL * 0.6 + 0.5;
      if (x1 < 0 || x > t.w || y < -LABEL || y > t.h + LABEL) return;
      if (!free(x, y - half, x1, y + half, false)) return;
      free(x, y - half, x1, y + half, true);
      placed.push(i);
    }
    if (selected >= 0 && inView[selected]) place(selected);
    for (let k = 0; k < bySize.length && placed.length < limit; k++) {
      const i = bySize[k];
      if (inView[i] && i !== selected) place(i);
    }
    return placed;
  };
}
