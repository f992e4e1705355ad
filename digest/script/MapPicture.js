// The inline picture of the map shown at the viewport's view: its view box, the size of its
// names, and only the names that overlap no other (a small screen shows the largest systems'
// names, and closer in, more).
function Picture(svg, systems, viewport, grid) {
  const labels = svg.querySelector('g.' + markup.mapSystemsClass);
  const axes = svg.querySelector('g.' + markup.mapAxesClass);
  const fitting = LabelPlacer(systems);
  let drawnSize = '';
  return {
    // The frame's size at the last drawing.
    drawnSize: function () { return drawnSize; },
    redraw: function (selected) { this.draw(selected); },
    draw: function (selected) {
      const t = viewport.transform();
      drawnSize = t.w + ' ' + t.h;
      const view = viewport.view();
      // The view as the frame shows it (the frame's shape, the view in its middle).
      const w = t.w / t.s;
      const h = t.h / t.s;
      svg.setAttribute('viewBox', (-t.ox / t.s) + ' ' + (-t.oy / t.s) + ' ' + w + ' ' + h);
      if (labels) labels.setAttribute('font-size', (LABEL / t.s).toFixed(3));
      if (axes) axes.setAttribute('font-size', (Math.max(10, 10 / t.s)).toFixed(3));
      const inView = new Uint8Array(systems.count);
      grid.within(view.x - w, view.y - h, view.x + 2 * w, view.y + 2 * h,
        function (i) { inView[i] = 1; });
      const shown = new Uint8Array(systems.count);
      fitting(t, inView, 400, selected).forEach(function (i) { shown[i] = 1; });
      each(systems.nodes, function (g, i) {
        const label = g.querySelector('text');
        if (label) label.classList.toggle('hidden-label', !shown[i]);
      });
    }
  };
}
