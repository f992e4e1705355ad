// The map of a galaxy too large for an inline picture, drawn on a canvas from the page's data.
// Each drawing is timed: a canvas whose drawing takes long shows at once its last drawing moved
// and scaled to the new view, and is drawn anew once the input pauses.

// The half widths of a disc of radius R (whole pixels), row by row from -R to R.
const discs = [];
function disc(radius) {
  if (!discs[radius]) {
    const spans = new Int32Array(2 * radius + 1);
    for (let dy = -radius; dy <= radius; dy++) {
      spans[dy + radius] = Math.floor(Math.sqrt(radius * radius - dy * dy + radius * 0.8));
    }
    discs[radius] = spans;
  }
  return discs[radius];
}

// Many systems in view: each a disc (a ring for the unknown) of whole device pixels, written
// straight into the canvas's pixels, a path of arcs being too slow for them.
function drawPixels(canvas, context, systems, t, ratio, visible, faded) {
  const width = canvas.width;
  const height = canvas.height;
  const image = context.createImageData(width, height);
  const buffer = new Uint32Array(image.data.buffer);
  for (let v = 0; v < visible.length; v++) {
    const i = visible[v];
    const owner = systems.owners[systems.owner[i]];
    const paint = faded[i] ? owner.faint : owner.pixel;
    const radius = Math.max(1, Math.round(Math.min(systems.r[i] * t.s, LARGEST) * ratio));
    const spans = disc(radius);
    const inner = owner.hollow && radius > 2 ? disc(radius - 2) : null;
    const cx = Math.round((systems.x[i] * t.s + t.ox) * ratio);
    const cy = Math.round((systems.y[i] * t.s + t.oy) * ratio);
    for (let dy = -radius; dy <= radius; dy++) {
      const y = cy + dy;
      if (y < 0 || y >= height) continue;
      const half = spans[dy + radius];
      const from = Math.max(0, cx - half);
      const to = Math.min(width, cx + half + 1);
      if (from >= to) continue;
      const base = y * width;
      const hole = inner && dy > -radius + 1 && dy < radius - 1 ? inner[dy + radius - 2] : -1;
      if (hole < 0) {
        buffer.fill(paint, base + from, base + to);
      } else {
        buffer.fill(paint, base + from, base + Math.max(from, Math.min(to, cx - hole)));
        buffer.fill(paint, base + Math.min(to, Math.max(from, cx + hole + 1)), base + to);
      }
    }
  }
  context.putImageData(image, 0, 0);
}

// Fewer systems in view: a path of arcs per owner, filled (stroked for the unknown), the faded
// owners' faint.
function drawDiscs(context, systems, t, visible, faded) {
  const byOwner = systems.owners.map(function () { return []; });
  for (let w = 0; w < visible.length; w++) byOwner[systems.owner[visible[w]]].push(visible[w]);
  byOwner.forEach(function (list, k) {
    const owner = systems.owners[k];
    context.globalAlpha = list.length && faded[list[0]] ? FAINT : 1;
    context.beginPath();
    list.forEach(function (i) {
      const x = systems.x[i] * t.s + t.ox;
      const y = systems.y[i] * t.s + t.oy;
      const r = drawnRadius(systems, i, t);
      context.moveTo(x + r, y);
      context.arc(x, y, r, 0, 2 * Math.PI);
    });
    if (owner.hollow) {
      context.strokeStyle = owner.colour;
      context.lineWidth = 1.5;
      context.stroke();
    } else {
      context.fillStyle = owner.colour;
      context.fill();
    }
  });
  context.globalAlpha = 1;
}

// Rings round the systems that `marked` names, `gap` px beyond their discs, dashed as `dash`:
// the threatened systems' in the page's warning colour, those known only through an ally's
// report dotted, farther out.
function drawRings(context, systems, t, visible, marked, gap, dash, colour) {
  context.beginPath();
  visible.forEach(function (i) {
    if (!marked(i)) return;
    const x = systems.x[i] * t.s + t.ox;
    const y = systems.y[i] * t.s + t.oy;
    const r = Math.max(5, drawnRadius(systems, i, t)) + gap;
    context.moveTo(x + r, y);
    context.arc(x, y, r, 0, 2 * Math.PI);
  });
  context.setLineDash(dash);
  context.strokeStyle = colour;
  context.lineWidth = 2;
  context.stroke();
  context.setLineDash([]);
}

// The groups' markers: a filled diamond for the own race's groups, a hollow triangle for the
// other races'.
function drawGroupMarkers(context, systems, t, visible, paint, faded) {
  context.beginPath();
  visible.forEach(function (i) {
    if (!systems.ownGroups[i] || faded[i]) return;
    const r = drawnRadius(systems, i, t);
    const x = systems.x[i] * t.s + t.ox - r * 0.7 - 4;
    const y = systems.y[i] * t.s + t.oy - r * 0.7 - 4;
    context.moveTo(x, y - 4);
    context.lineTo(x + 4, y);
    context.lineTo(x, y + 4);
    context.lineTo(x - 4, y);
    context.closePath();
  });
  context.fillStyle = paint.ink;
  context.fill();
  context.beginPath();
  visible.forEach(function (i) {
    if (!systems.otherGroups[i] || faded[i]) return;
    const r = drawnRadius(systems, i, t);
    const x = systems.x[i] * t.s + t.ox - r * 0.7 - 4;
    const y = systems.y[i] * t.s + t.oy + r * 0.7 + 4;
    context.moveTo(x - 4, y - 3.5);
    context.lineTo(x + 4, y - 3.5);
    context.lineTo(x, y + 3.5);
    context.closePath();
  });
  context.fillStyle = paint.paper;
  context.fill();
  context.strokeStyle = paint.ink;
  context.lineWidth = 1;
  context.stroke();
}

function Canvas(frame, systems, viewport, grid, emphasis) {
  const canvas = element('canvas');
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', 'The galaxy of ' + systems.count.toLocaleString('en') +
    ' systems; Find system above the map selects one by its name or number.');
  frame.appendChild(canvas);
  const fitting = LabelPlacer(systems, emphasis);
  let paint = null; // the page's colours, read once a scheme
  let visibleBuffer = null;
  let drawnSize = '';
  let snapshot = null; // the last drawing and its view
  let cost = 0; // ms, of the last drawing
  let quiet = 0; // the timer of the drawing anew once the input pauses
  let pending = false; // a frame is asked for
  let selected = -1;

  // The ring around the selected system.
  function drawRing(context, t) {
    if (selected < 0) return;
    context.beginPath();
    context.arc(systems.x[selected] * t.s + t.ox, systems.y[selected] * t.s + t.oy,
      Math.max(6, drawnRadius(systems, selected, t)) + 4, 0, 2 * Math.PI);
    context.strokeStyle = paint.accent;
    context.lineWidth = 3;
    context.stroke();
  }

  // What the quick frames move and scale: the drawing without the selection's ring.
  function keepSnapshot(t, ratio) {
    if (!snapshot || snapshot.canvas.width !== canvas.width ||
        snapshot.canvas.height !== canvas.height) {
      snapshot = { canvas: element('canvas') };
      snapshot.canvas.width = canvas.width;
      snapshot.canvas.height = canvas.height;
    }
    const copy = snapshot.canvas.getContext('2d');
    copy.clearRect(0, 0, canvas.width, canvas.height);
    copy.drawImage(canvas, 0, 0);
    snapshot.s = t.s;
    snapshot.ox = t.ox;
    snapshot.oy = t.oy;
    snapshot.w = t.w;
    snapshot.h = t.h;
    snapshot.ratio = ratio;
  }

  function draw() {
    const started = performance.now();
    clearTimeout(quiet);
    quiet = 0;
    const t = viewport.transform();
    drawnSize = t.w + ' ' + t.h;
    const ratio = window.devicePixelRatio || 1;
    const pixelW = Math.round(t.w * ratio);
    const pixelH = Math.round(t.h * ratio);
    if (canvas.width !== pixelW || canvas.height !== pixelH) {
      canvas.width = pixelW;
      canvas.height = pixelH;
    }
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, t.w, t.h);
    if (!paint) {
      const style = getComputedStyle(frame);
      paint = { ink: style.color, paper: style.backgroundColor,
                accent: style.getPropertyValue('--accent') || style.color,
                warn: style.getPropertyValue('--warn') || style.color,
                ally: style.getPropertyValue('--ally') || style.color };
    }
    const faded = emphasis.faded;
    // The systems in view.
    const x0 = -t.ox / t.s - grid.widest;
    const y0 = -t.oy / t.s - grid.widest;
    const x1 = (t.w - t.ox) / t.s + grid.widest;
    const y1 = (t.h - t.oy) / t.s + grid.widest;
    const inView = new Uint8Array(systems.count);
    if (!visibleBuffer) visibleBuffer = new Int32Array(systems.count);
    const visible = visibleBuffer.subarray(0, grid.collect(x0, y0, x1, y1, visibleBuffer));
    for (let v = 0; v < visible.length; v++) inView[visible[v]] = 1;
    if (visible.length > 2000) drawPixels(canvas, context, systems, t, ratio, visible, faded);
    else drawDiscs(context, systems, t, visible, faded);
    // The groups' markers, once the systems stand apart.
    if (visible.length < 5000) drawGroupMarkers(context, systems, t, visible, paint, faded);
    drawRings(context, systems, t, visible, emphasis.threatened, 3, [3, 2], paint.warn);
    drawRings(context, systems, t, visible, emphasis.allyOnly, 6, [1, 2], paint.ally);
    context.font = LABEL + 'px "DejaVu Sans", Verdana, sans-serif';
    context.textBaseline = 'middle';
    context.fillStyle = paint.ink;
    const fitted = fitting(t, inView, visible.length > 20000 ? 150 : 600, selected);
    fitted.placed.forEach(function (i) {
      const text = systems.name[i] || systems.number[i];
      const at = labelBox(systems, i, t, fitted.side[i], text.length * LABEL * 0.62);
      context.textAlign = at.anchor === 'middle' ? 'center' : at.anchor === 'end' ? 'right'
        : 'left';
      context.fillText(text, at.x, at.y);
    });
    context.textAlign = 'left';
    keepSnapshot(t, ratio);
    drawRing(context, t);
    cost = performance.now() - started;
  }

  // The last drawing moved and scaled to the view; false when it cannot stand for it.
  function drawQuick() {
    const t = viewport.transform();
    const ratio = window.devicePixelRatio || 1;
    if (!snapshot || snapshot.w !== t.w || snapshot.h !== t.h || snapshot.ratio !== ratio) {
      return false;
    }
    const context = canvas.getContext('2d');
    const k = t.s / snapshot.s;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.drawImage(snapshot.canvas, (t.ox - snapshot.ox * k) * ratio,
      (t.oy - snapshot.oy * k) * ratio, canvas.width * k, canvas.height * k);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    drawRing(context, t);
    clearTimeout(quiet);
    quiet = 0;
    if (k !== 1 || t.ox !== snapshot.ox || t.oy !== snapshot.oy) {
      quiet = setTimeout(function () { requestAnimationFrame(draw); }, 150);
    }
    return true;
  }

  return {
    // The frame's size at the last drawing.
    drawnSize: function () { return drawnSize; },
    draw: function (chosen) {
      selected = chosen;
      draw();
    },
    // Draws at the next frame, quickly where the last drawing took long.
    redraw: function (chosen) {
      selected = chosen;
      if (pending) return;
      pending = true;
      requestAnimationFrame(function () {
        pending = false;
        if (cost < 50 || !drawQuick()) draw();
      });
    },
    // Puts off the drawing anew that waits for the input to pause; true when one waited.
    hold: function () {
      if (!quiet) return false;
      clearTimeout(quiet);
      quiet = 0;
      return true;
    },
    // The colour scheme changed: the colours are read anew and the last drawing goes.
    repaint: function () {
      paint = null;
      snapshot = null;
    }
  };
}
