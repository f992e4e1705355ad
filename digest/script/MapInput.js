// The map's input. Mouse and pen: a drag pans, a click selects. Touch: one finger scrolls the
// page (the browser's), a tap selects, two fingers zoom and pan. The wheel zooms; the keys pan,
// zoom, show the whole map and select the system nearest the middle. `map` does what they ask:
// pan(dx, dy), zoom(factor, point), whole(), choose(i), hold() (puts off a waiting drawing;
// true when one waited) and redraw().
function MapInput(frame, systems, grid, viewport, map) {
  const pointers = new Map();
  let drag = null;
  let moved = false;
  let pinch = null;
  let postponed = false; // the drawing anew that a press put off

  function pinchState() {
    const points = Array.from(pointers.values());
    const dx = points[1].x - points[0].x;
    const dy = points[1].y - points[0].y;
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
    if (map.hold()) postponed = true;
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
        const now = pinchState();
        const p = viewport.toPicture(now.x, now.y);
        map.pan(now.x - pinch.x, now.y - pinch.y);
        map.zoom(pinch.d / now.d, p);
        pinch = now;
      }
      return;
    }
    if (!drag) return;
    const dx = e.clientX - drag.x;
    const dy = e.clientY - drag.y;
    if (!moved && Math.abs(dx) + Math.abs(dy) < 4) return;
    moved = true;
    frame.classList.add('panning');
    map.pan(dx, dy);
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
      map.redraw();
    }
  }
  frame.addEventListener('pointerup', end);
  frame.addEventListener('pointercancel', end);
  frame.addEventListener('click', function (e) {
    if (moved) { moved = false; return; }
    const picture = systems.nodes !== null;
    const g = picture && e.target.closest ? e.target.closest('g.' + markup.mapSystemClass) : null;
    let i = -1;
    if (g) {
      i = Array.prototype.indexOf.call(systems.nodes, g);
    } else {
      const p = viewport.toPicture(e.clientX, e.clientY);
      const s = viewport.transform().s;
      i = grid.nearest(p.x, p.y, REACH / s, picture ? Infinity : LARGEST / s);
    }
    if (i >= 0) map.choose(i);
  });
  frame.addEventListener('wheel', function (e) {
    e.preventDefault();
    map.zoom(e.deltaY < 0 ? 0.8 : 1.25, viewport.toPicture(e.clientX, e.clientY));
  }, { passive: false });
  frame.addEventListener('keydown', function (e) {
    const step = 80;
    let handled = true;
    if (e.key === 'ArrowLeft') map.pan(step, 0);
    else if (e.key === 'ArrowRight') map.pan(-step, 0);
    else if (e.key === 'ArrowUp') map.pan(0, step);
    else if (e.key === 'ArrowDown') map.pan(0, -step);
    else if (e.key === '+' || e.key === '=') map.zoom(0.8);
    else if (e.key === '-' || e.key === '_') map.zoom(1.25);
    else if (e.key === '0' || e.key === 'Home') map.whole();
    else if (e.key === 'Enter') {
      const view = viewport.view();
      const i = grid.nearest(view.x + view.w / 2, view.y + view.h / 2, Math.max(view.w, view.h),
        Infinity);
      if (i >= 0) map.choose(i);
    } else handled = false;
    if (handled) e.preventDefault();
  });
}
