// The inline picture of the map shown at the viewport's view: its view box, the size of its
// names, and only the names that overlap no other, each on the side of its system where it
// fits (a small screen shows the names that matter most, and closer in, more); the systems that
// "Show" fades, the threatened ones' marks and the rings of those known only through an ally.
function Picture(svg, systems, viewport, grid, emphasis) {
  const labels = svg.querySelector('g.' + markup.mapSystemsClass);
  const axes = svg.querySelector('g.' + markup.mapAxesClass);
  const texts = systems.nodes ? Array.prototype.map.call(systems.nodes, function (g) {
    return g.querySelector('text');
  }) : [];
  const fitting = LabelPlacer(systems, emphasis);
  let drawnSize = '';
  // A ring round each system known only through an ally's report, beyond its disc (after the
  // disc, which stays the system's first circle).
  each(systems.nodes || [], function (g, i) {
    if (!emphasis.allyOnly(i)) return;
    const ring = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    ring.setAttribute('class', markup.allyRingClass);
    ring.setAttribute('cx', systems.x[i]);
    ring.setAttribute('cy', systems.y[i]);
    ring.setAttribute('r', systems.r[i] + 4);
    g.appendChild(ring);
  });

  // The room that the axes' tick labels need beyond the galaxy's box, px, at scale s: each
  // label 10 px high and about 6.2 px a character, with 2 px to spare.
  const ticks = axes ? Array.prototype.map.call(axes.querySelectorAll('text'), function (text) {
    return { x: parseFloat(text.getAttribute('x')), y: parseFloat(text.getAttribute('y')),
             end: text.getAttribute('text-anchor') === 'end', width: text.textContent.length * 6.2 };
  }) : [];
  viewport.margin(function (s) {
    const home = systems.home;
    let left = 0;
    let top = 0;
    ticks.forEach(function (tick) {
      const reach = tick.end ? tick.width : tick.width / 2;
      left = Math.max(left, reach + 2 - (tick.x - home.x) * s);
      top = Math.max(top, 10 - (tick.y - home.y) * s);
    });
    return { left: left, top: top };
  });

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
      const fitted = fitting(t, inView, 400, selected);
      const shown = new Uint8Array(systems.count);
      fitted.placed.forEach(function (i) {
        shown[i] = 1;
        const label = texts[i];
        if (!label) return;
        const at = labelBox(systems, i, t, fitted.side[i],
          label.textContent.length * LABEL * 0.62);
        label.setAttribute('x', ((at.x - t.ox) / t.s).toFixed(2));
        label.setAttribute('y', ((at.y + LABEL * 0.35 - t.oy) / t.s).toFixed(2));
        label.setAttribute('text-anchor', at.anchor);
      });
      each(systems.nodes, function (g, i) {
        if (texts[i]) texts[i].classList.toggle('hidden-label', !shown[i]);
        g.classList.toggle('faded', emphasis.faded[i] === 1);
        g.classList.toggle('threatened', emphasis.threatened(i));
        g.classList.toggle('ally-only', emphasis.allyOnly(i));
      });
    }
  };
}
