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

// The most matches that Find system lists.
const MATCHES = 20;

// The systems a text names: the system of that number, else those whose name holds the text
// (ignoring case), those whose name it is first; { exact, found: indices }.
function matchingSystems(systems, byNumber, lowered, text) {
  const wanted = text.trim();
  if (wanted === '') return { exact: -1, found: [] };
  if (byNumber.has(wanted)) return { exact: byNumber.get(wanted), found: [byNumber.get(wanted)] };
  const lower = wanted.toLowerCase();
  const names = lowered();
  const exact = [];
  const found = [];
  for (let i = 0; i < systems.count; i++) {
    if (names[i] === lower) exact.push(i);
    else if (names[i].indexOf(lower) !== -1) found.push(i);
  }
  return { exact: exact.length ? exact[0] : -1, found: exact.concat(found) };
}

// Find system (part of a name, any case, or a number) with the list of its matches to choose
// from and a status that says what matched, the control "Show", and the zoom buttons above the
// map. At Enter, a number, a whole name or a single match selects its system. `find` gives the
// matches of a text (match), a system's name and its number.
function MapTools(tools, find, select, zoom, whole, show) {
  tools.hidden = false;
  const box = tools.querySelector('.' + markup.findSystemClass);
  const status = tools.querySelector('.' + markup.findStatusClass);
  const list = document.getElementById(markup.findMatchesId);
  box.setAttribute('aria-describedby', markup.mapHintId);

  function say(text) { status.textContent = text; }

  function choose(i) {
    list.hidden = true;
    list.replaceChildren();
    say('');
    select(i);
  }

  // Lists the matches of the box's text; its result.
  function update() {
    const result = find.match(box.value);
    list.replaceChildren();
    const wanted = box.value.trim();
    if (wanted === '') {
      list.hidden = true;
      say('');
      return result;
    }
    const found = result.found;
    if (!found.length) {
      list.hidden = true;
      say('No system\'s name or number matches "' + wanted + '".');
      return result;
    }
    found.slice(0, MATCHES).forEach(function (i) {
      const item = element('li');
      const name = find.name(i);
      const number = find.number(i);
      item.appendChild(button(name && name !== number ? name + ' (' + number + ')' : number,
        function () { choose(i); }));
      list.appendChild(item);
    });
    list.hidden = false;
    say(found.length === 1 ? '1 system matches: Enter or a click shows it.'
      : found.length.toLocaleString('en') + ' systems match' +
        (found.length > MATCHES ? ', the first ' + MATCHES + ' listed: type more of the name.'
          : ': choose one.'));
    return result;
  }

  box.addEventListener('input', update);
  box.addEventListener('keydown', function (e) {
    if (e.key === 'ArrowDown' && !list.hidden && list.firstChild) {
      e.preventDefault();
      list.firstChild.firstChild.focus();
      return;
    }
    if (e.key !== 'Enter') return;
    const result = update();
    const only = result.exact >= 0 ? result.exact : result.found.length === 1 ? result.found[0] : -1;
    if (only >= 0) choose(only);
  });
  list.addEventListener('keydown', function (e) {
    const item = e.target.closest ? e.target.closest('li') : null;
    if (!item) return;
    const next = e.key === 'ArrowDown' ? item.nextSibling : e.key === 'ArrowUp'
      ? item.previousSibling || box : null;
    if (!next) return;
    e.preventDefault();
    (next === box ? box : next.firstChild).focus();
  });
  tools.querySelectorAll('input[name="' + markup.showClass + '"]').forEach(function (radio) {
    radio.addEventListener('change', function () { if (radio.checked) show(radio.value); });
  });
  tools.querySelectorAll('button[' + markup.zoomAttribute + ']').forEach(function (node) {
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
  const byNumber = systemsByNumber(systems);
  const emphasis = Emphasis(systems, section, frame, byNumber);
  const drawing = svg ? Picture(svg, systems, viewport, grid, emphasis)
    : Canvas(frame, systems, viewport, grid, emphasis);
  const details = Details(document.getElementById(markup.mapDetailsId), systems, tables);
  let selected = -1;
  let lowered = null; // the systems' names in lower case, once Find system asks

  function names() {
    if (!lowered) lowered = systems.name.map(function (name) { return name.toLowerCase(); });
    return lowered;
  }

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
  const find = {
    match: function (text) { return matchingSystems(systems, byNumber, names, text); },
    name: function (i) { return systems.name[i]; },
    number: function (i) { return systems.number[i]; }
  };
  MapTools(section.querySelector('.' + markup.mapToolsClass), find,
    function (i) { select(systems.number[i]); details.reveal(); }, map.zoom, map.whole,
    function (how) { emphasis.show(how); redraw(); });
  // The threats' section may name the threatened systems anew (its radius box).
  const threats = document.querySelector('[' + markup.threatenedAttribute + ']');
  if (threats && window.MutationObserver) {
    new MutationObserver(function () { emphasis.readThreats(); redraw(); })
      .observe(threats, { attributes: true, attributeFilter: [markup.threatenedAttribute] });
  }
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
