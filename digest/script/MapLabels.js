// Which systems' names the map shows, and where: the home world's first, then the selected
// system's, then the others in the order of emphasis.names() (the own systems, those that
// changed owner, the threatened ones, then by size), skipping the faded ones; each to the right
// of its system, else to the left, below, above, or to the right a little higher or lower,
// wherever it overlaps no name placed. The
// function of a transform t, the systems in view (inView[i] set), the most names and the
// selected system; it gives the names placed and, by system, the side of each (SIDES).
const SIDES = ['right', 'left', 'below', 'above', 'upper right', 'lower right'];

// The box of a system's name on side `side`, px: [x0, y0, x1, y1], and where its text stands
// (x, the middle of its line y, and its anchor).
function labelBox(systems, i, t, side, width) {
  const x = systems.x[i] * t.s + t.ox;
  const y = systems.y[i] * t.s + t.oy;
  const r = drawnRadius(systems, i, t);
  // The group markers stand at the system's left, above and below: the name keeps clear.
  const marked = systems.ownGroups ? systems.ownGroups[i] || systems.otherGroups[i]
    : systems.nodes && systems.nodes[i].querySelector('path') !== null;
  const half = LABEL * 0.55 + 0.5; // the line's height with its ascent and descent, and a pixel
  const gap = marked ? Math.max(r + 2, r * 0.7 + 9) : r + 2;
  if (side === 0) {
    return { box: [x + r + 2, y - half, x + r + 4 + width, y + half], x: x + r + 2, y: y,
             anchor: 'start' };
  }
  if (side === 1) {
    return { box: [x - gap - 2 - width, y - half, x - gap, y + half], x: x - gap, y: y,
             anchor: 'end' };
  }
  if (side >= 4) {
    const cy = side === 4 ? y - half : y + half;
    return { box: [x + r + 2, cy - half, x + r + 4 + width, cy + half], x: x + r + 2, y: cy,
             anchor: 'start' };
  }
  const cy = side === 2 ? y + gap + half : y - gap - half;
  return { box: [x - width / 2 - 1, cy - half, x + width / 2 + 1, cy + half], x: x, y: cy,
           anchor: 'middle' };
}

function LabelPlacer(systems, emphasis) {
  return function (t, inView, limit, selected) {
    const order = emphasis.names();
    // The labels placed, each in every cell of 24 px that it touches.
    const cell = 24;
    const taken = new Map();
    const placed = [];
    const side = new Int8Array(systems.count);
    const width = LABEL * 0.62;
    function free(box, take) {
      for (let gy = Math.floor(box[1] / cell); gy <= Math.floor(box[3] / cell); gy++) {
        for (let gx = Math.floor(box[0] / cell); gx <= Math.floor(box[2] / cell); gx++) {
          const key = gy * 100000 + gx;
          let boxes = taken.get(key);
          if (take) {
            if (!boxes) taken.set(key, boxes = []);
            boxes.push(box);
          } else if (boxes) {
            for (let b = 0; b < boxes.length; b++) {
              const other = boxes[b];
              if (box[0] < other[2] && other[0] < box[2] && box[1] < other[3] &&
                  other[1] < box[3]) return false;
            }
          }
        }
      }
      return true;
    }
    function place(i) {
      const w = (systems.name[i] || systems.number[i]).length * width;
      for (let s = 0; s < SIDES.length; s++) {
        const box = labelBox(systems, i, t, s, w).box;
        // Wholly within the frame.
        if (box[0] < 0 || box[2] > t.w || box[1] < 0 || box[3] > t.h) continue;
        if (!free(box, false)) continue;
        free(box, true);
        side[i] = s;
        placed.push(i);
        return;
      }
    }
    const first = emphasis.home.filter(function (i) { return inView[i] && !emphasis.faded[i]; });
    first.forEach(place);
    if (selected >= 0 && inView[selected] && first.indexOf(selected) === -1) place(selected);
    for (let k = 0; k < order.length && placed.length < limit; k++) {
      const i = order[k];
      if (inView[i] && i !== selected && first.indexOf(i) === -1 && !emphasis.faded[i]) place(i);
    }
    return { placed: placed, side: side };
  };
}
