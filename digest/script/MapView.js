// The map section: the inline picture or the canvas, its viewport, input, details and tools
// (Find system, the zoom buttons), and the `#system-N` address.

// The systems by their number as the page writes it: the first of each number.
function systemsByNumber(systems) {
  const byNumber = new Map();
  for (let n = 0; n < systems.count; n++) {
    if (!byNumber.has(systems.number[n])) byNumber.set(systems.number[n], n);
  }
  return byNumber;
}

// The number of the system a text names: its number, else the first system of that name
// (ignoring case); null for none.
function namedSystem(systems, byNumber, text) {
  const wanted = text.trim();
  if (wanted === '') return null;
  if (byNumber.has(wanted)) return wanted;
  const lower = wanted.toLowerCase();
  for (let i = 0; i < systems.count; i++) {
    if (systems.name[i].toLowerCase() === lower) return systems.number[i];
  }
  return null;
}

// Find system (a name or a number, at Enter) and the zoom buttons above the map.
function MapTools(tools, find, select, zoom, whole) {
  tools.hidden = false;
  const box = tools.querySelector('.' + markup.findSystemClass);
  box.setAttribute('aria-describedby', markup.mapHintId);
  box.addEventListener('input', function () { box.setCustomValidity(''); });
  box.addEventListener('keydown', function (e) {
    if (e.key !== 'Enter') return;
    const number = find(box.value);
    box.setCustomValidity(number === null ? 'No such system' : '');
    if (number !== null) select(number);
    else box.reportValidity();
  });
  tools.querySelectorAll('button').forEach(function (node) {
    node.addEventListener('click', function () {
      const how = node.getAttribute(markup.zoomAttribute);
      if (how === markup.zoomIn) zoom(0.5);
      else if (how === markup.zoomOut) zoom(2);
      else if (how === markup.zoomWhole) whole();
    });
  });
}

function MapView(section, tables) {
  const frame = section.querySelector('.' + markup.mapFrameClass);
  const svg = frame.querySelector('svg');
  const template = document.getElementById(markup.mapData);
  if (!svg && !template) return;
  const systems = svg ? systemsOfPicture(svg) : systemsOfData(template);
  const home = systems.home;
  frame.style.aspectRatio = home.w + ' / ' + home.h;
  frame.tabIndex = 0;
  frame.setAttribute('role', 'group');
  frame.setAttribute('aria-label', 'Map of ' + systems.count.toLocaleString('en') +
    (systems.count === 1 ? ' system' : ' systems') +
    '. Arrow keys pan, + and - zoom, 0 shows the whole map, Enter selects the system nearest ' +
    'the middle.');
  const viewport = Viewport(frame, home);
  const grid = Grid(systems);
  const drawing = svg ? Picture(svg, systems, viewport, grid) : Canvas(frame, systems, viewport, grid);
  const details = Details(document.getElementById(markup.mapDetailsId), systems, tables);
  const byNumber = systemsByNumber(systems);
  let selected = -1;

  function redraw() { drawing.redraw(selected); }

  function show(i) {
    if (selected >= 0 && systems.nodes) systems.nodes[selected].classList.remove('selected');
    selected = i;
    if (systems.nodes) systems.nodes[i].classList.add('selected');
    details.show(i);
  }

  // Selects the system numbered `number` (as the page writes it), centres it and shows its
  // details; false when the map has no such system. The whole galaxy cannot be centred on a
  // system: the view closes in on it first.
  function select(number) {
    const i = byNumber.get(number);
    if (i === undefined) return false;
    viewport.centre(systems.x[i], systems.y[i], systems.count > 2000 ? 16 : 2);
    show(i);
    redraw();
    return true;
  }

  function followAddress() {
    const prefix = '#' + markup.systemIdPrefix;
    const address = decodeURIComponent(location.hash);
    if (address.startsWith(prefix) && address.length > prefix.length &&
        select(address.substring(prefix.length))) {
      section.scrollIntoView();
    }
  }

  const map = {
    pan: function (dx, dy) { viewport.pan(dx, dy); redraw(); },
    zoom: function (factor, p) { viewport.zoom(factor, p); redraw(); },
    whole: function () { viewport.whole(); redraw(); },
    choose: function (i) { show(i); redraw(); details.reveal(); },
    hold: function () { return drawing.hold ? drawing.hold() : false; },
    redraw: redraw
  };
  MapInput(frame, systems, grid, viewport, map);
  MapTools(section.querySelector('.' + markup.mapToolsClass),
    function (text) { return namedSystem(systems, byNumber, text); },
    function (number) { select(number); details.reveal(); }, map.zoom, map.whole);
  if (window.ResizeObserver) {
    new ResizeObserver(function () {
      const size = frame.clientWidth + ' ' + frame.clientHeight;
      if (size !== drawing.drawnSize()) redraw();
    }).observe(frame);
  }
  if (window.matchMedia && drawing.repaint) {
    window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', function () {
      drawing.repaint();
      redraw();
    });
  }
  window.addEventListener('hashchange', followAddress);
  viewport.bound();
  drawing.draw(selected);
  followAddress();
}
