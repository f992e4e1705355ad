// The part of the galaxy (`home`) that the map's frame shows, in the picture's units: its
// middle kept over the galaxy and its width between the whole and a 400th; the frame's
// data-view says where it is.
function Viewport(frame, home) {
  let view = { x: home.x, y: home.y, w: home.w, h: home.h };
  // The room, px, that the picture needs left of and above the view at scale s (its axes'
  // labels), beside the view's own.
  let margin = function () { return { left: 0, top: 0 }; };

  // The picture's units to the frame's pixels: scale, then offsets (the view centred in the
  // frame's room beside the margin, whole).
  function transform() {
    const w = frame.clientWidth || 1;
    const h = frame.clientHeight || 1;
    let room = { left: 0, top: 0 };
    let s = Math.min(w / view.w, h / view.h);
    // The margin shrinks the scale, which widens the margin: a few rounds settle it.
    for (let k = 0; k < 3; k++) {
      room = margin(s);
      s = Math.min(Math.max(1, w - room.left) / view.w, Math.max(1, h - room.top) / view.h);
    }
    return { s: s, ox: room.left + (w - room.left - view.w * s) / 2 - view.x * s,
             oy: room.top + (h - room.top - view.h * s) / 2 - view.y * s, w: w, h: h };
  }

  function bound() {
    if (view.w >= home.w || view.h >= home.h) {
      view = { x: home.x, y: home.y, w: home.w, h: home.h };
      frame.dataset.view = [view.x, view.y, view.w, view.h].join(' ');
      return;
    }
    const least = home.w / 400;
    if (view.w < least) {
      const k = least / view.w;
      view.x -= (view.w * k - view.w) / 2;
      view.y -= (view.h * k - view.h) / 2;
      view.w *= k;
      view.h *= k;
    }
    const cx = Math.min(home.x + home.w, Math.max(home.x, view.x + view.w / 2));
    const cy = Math.min(home.y + home.h, Math.max(home.y, view.y + view.h / 2));
    view.x = cx - view.w / 2;
    view.y = cy - view.h / 2;
    frame.dataset.view = [view.x, view.y, view.w, view.h].join(' ');
  }

  return {
    transform: transform,
    // Sets the room that the picture needs beside the view: fn(s) gives { left, top } px.
    margin: function (fn) { margin = fn; },
    bound: bound,
    view: function () { return view; },
    toPicture: function (clientX, clientY) {
      const rect = frame.getBoundingClientRect();
      const t = transform();
      return { x: (clientX - rect.left - t.ox) / t.s, y: (clientY - rect.top - t.oy) / t.s };
    },
    whole: function () {
      view = { x: home.x, y: home.y, w: home.w, h: home.h };
      bound();
    },
    // Scales the view by `factor` about p (the view's middle when none).
    zoom: function (factor, p) {
      if (!p) p = { x: view.x + view.w / 2, y: view.y + view.h / 2 };
      view = { x: p.x - (p.x - view.x) * factor, y: p.y - (p.y - view.y) * factor,
               w: view.w * factor, h: view.h * factor };
      bound();
    },
    // Moves the picture by dx, dy pixels of the frame.
    pan: function (dx, dy) {
      const t = transform();
      view.x -= dx / t.s;
      view.y -= dy / t.s;
      bound();
    },
    // Centres the view on x, y, first closing in to a `closer`th of the galaxy's width.
    centre: function (x, y, closer) {
      if (view.w > home.w / closer) {
        view.w = home.w / closer;
        view.h = home.h / closer;
      }
      view.x = x - view.w / 2;
      view.y = y - view.h / 2;
      bound();
    }
  };
}
