// The systems of the map: their centres and radii in the picture's units, numbers as the
// page writes them, owners; from the inline picture or from the page's map data.

const LABEL = 12; // px, the names' height on the screen
const REACH = 12; // px, how far from a system's centre a click selects it
// px, the largest disc the canvas draws: close in on a dense galaxy, the systems stay apart
// rather than grow over each other.
const LARGEST = 20;
const FAINT = 0.2; // the opacity of the systems that "Show" fades

function systemsOfPicture(svg) {
  const groups = svg.querySelectorAll('g.' + markup.mapSystemClass);
  const count = groups.length;
  const systems = {
    count: count, x: new Float64Array(count), y: new Float64Array(count),
    r: new Float64Array(count), number: new Array(count), name: new Array(count),
    ownerName: new Array(count), owner: null, ownGroups: null, otherGroups: null, owners: [],
    nodes: groups
  };
  each(groups, function (g, i) {
    const circle = g.querySelector('circle');
    systems.x[i] = parseFloat(circle.getAttribute('cx'));
    systems.y[i] = parseFloat(circle.getAttribute('cy'));
    systems.r[i] = parseFloat(circle.getAttribute('r'));
    systems.number[i] = g.getAttribute(markup.mapNumberAttribute);
    systems.ownerName[i] = g.getAttribute('data-owner') || '';
    const label = g.querySelector('text');
    systems.name[i] = label ? label.textContent : '';
  });
  const box = svg.viewBox.baseVal;
  systems.home = { x: box.x, y: box.y, w: box.width, h: box.height };
  return systems;
}

// A colour "#rrggbb" as an opaque pixel of an ImageData's buffer (bytes r, g, b, a).
function pixel(colour) {
  const value = parseInt(colour.substring(1), 16);
  return (0xff000000 | (value & 0xff) << 16 | (value & 0xff00) | (value >> 16 & 0xff)) >>> 0;
}

// The fields of a line of the map data, as `names` declares them, a space apart, the last
// taking the rest of the line: an object of the fields by name.
function dataFields(line, names) {
  const fields = {};
  let at = 0;
  for (let f = 0; f < names.length - 1; f++) {
    const end = line.indexOf(' ', at);
    fields[names[f]] = line.substring(at, end);
    at = end + 1;
  }
  fields[names[names.length - 1]] = line.substring(at);
  return fields;
}

// The systems of the map data (see `markup`: its view box, its owners, its systems).
function systemsOfData(template) {
  const lines = template.content.textContent.split('\n');
  const box = lines[0].split(' ').map(parseFloat);
  const owners = [];
  const ownerCount = parseInt(lines[1], 10);
  for (let k = 0; k < ownerCount; k++) {
    const owner = dataFields(lines[2 + k], markup.mapOwnerFields);
    owner.hollow = owner.kind === markup.mapHollowOwner;
    owner.pixel = pixel(owner.colour);
    owner.faint = (owner.pixel & 0x00ffffff | Math.round(FAINT * 255) << 24) >>> 0;
    owners.push(owner);
  }
  const first = 2 + ownerCount;
  const count = Math.max(0, lines.length - first - (lines[lines.length - 1] === '' ? 1 : 0));
  const systems = {
    count: count, x: new Float64Array(count), y: new Float64Array(count),
    r: new Float64Array(count), number: new Array(count), name: new Array(count),
    ownerName: new Array(count), owner: new Int32Array(count), ownGroups: new Int32Array(count),
    otherGroups: new Int32Array(count), owners: owners, nodes: null,
    home: { x: box[0], y: box[1], w: box[2], h: box[3] }
  };
  for (let i = 0; i < count; i++) {
    const fields = dataFields(lines[first + i], markup.mapSystemFields);
    systems.x[i] = +fields.x;
    systems.y[i] = +fields.y;
    systems.r[i] = +fields.radius;
    systems.owner[i] = +fields.owner;
    systems.ownGroups[i] = +fields.ownGroups;
    systems.otherGroups[i] = +fields.otherGroups;
    systems.number[i] = fields.number;
    systems.name[i] = fields.name;
    systems.ownerName[i] = owners[systems.owner[i]] ? owners[systems.owner[i]].name : '';
  }
  return systems;
}

// The systems that an attribute (homeAttribute, changedAttribute) of `node` names by number: a
// set of their indices.
function namedSystems(node, attribute, byNumber) {
  const named = new Set();
  const value = node ? node.getAttribute(attribute) : null;
  if (!value) return named;
  value.split(' ').forEach(function (number) {
    const i = byNumber.get(number);
    if (i !== undefined) named.add(i);
  });
  return named;
}

// What the map stresses: the names placed first (the home world, the own systems, those that
// changed owner, the threatened ones, then by size), the threatened systems' marks, those known
// only through an ally's report, and the systems that the control "Show" fades (the legend's
// entries say which owner it keeps).
function Emphasis(systems, section, frame, byNumber) {
  const shows = new Map();
  section.querySelectorAll('li[' + markup.showAttribute + ']').forEach(function (li) {
    shows.set(li.getAttribute('data-owner'), li.getAttribute(markup.showAttribute));
  });
  const home = namedSystems(frame, markup.homeAttribute, byNumber);
  const changed = namedSystems(frame, markup.changedAttribute, byNumber);
  const allyOnly = namedSystems(frame, markup.allyOnlyAttribute, byNumber);
  let threatened = new Set();
  const faded = new Uint8Array(systems.count);
  let order = null;
  let mode = markup.showEvery;

  // The threatened systems, by their indices in the systems' list.
  function readThreats() {
    threatened = new Set();
    const node = document.querySelector('[' + markup.threatenedAttribute + ']');
    const value = node ? node.getAttribute(markup.threatenedAttribute) : '';
    if (value) {
      value.split(' ').forEach(function (index) {
        const i = Number(index);
        if (Number.isInteger(i) && i >= 0 && i < systems.count) threatened.add(i);
      });
    }
    order = null;
  }

  // The names' order: the home world, the own systems (those just gained first), those that
  // changed owner, the threatened ones, the others; each rank by size, the largest first.
  function names() {
    if (order) return order;
    const bySize = rankOrder(rankKeys(systems.r, true), true);
    const ranks = [[], [], [], [], [], []];
    for (let k = 0; k < bySize.length; k++) {
      const i = bySize[k];
      const own = shows.get(systems.ownerName[i]) === markup.showOwn;
      const rank = home.has(i) ? 0 : own && changed.has(i) ? 1 : own ? 2 : changed.has(i) ? 3
        : threatened.has(i) ? 4 : 5;
      ranks[rank].push(i);
    }
    order = Int32Array.from([].concat.apply([], ranks));
    return order;
  }

  // Fades the systems that `how` (a value of the control "Show") does not keep.
  function show(how) {
    mode = how;
    for (let i = 0; i < systems.count; i++) {
      const kind = shows.get(systems.ownerName[i]);
      faded[i] = how === markup.showOwn ? kind !== markup.showOwn
        : how === markup.showWar ? kind !== markup.showOwn && kind !== markup.showWar : 0;
    }
    section.querySelectorAll('li[' + markup.showAttribute + ']').forEach(function (li) {
      const kind = li.getAttribute(markup.showAttribute);
      li.classList.toggle('faded', how === markup.showOwn ? kind !== markup.showOwn
        : how === markup.showWar ? kind !== markup.showOwn && kind !== markup.showWar : false);
    });
  }

  readThreats();
  return {
    home: Array.from(home),
    names: names,
    faded: faded,
    show: show,
    mode: function () { return mode; },
    threatened: function (i) { return threatened.has(i); },
    allyOnly: function (i) { return allyOnly.has(i); },
    readThreats: readThreats
  };
}

// A system's radius on the screen, px, under transform t: the picture's own, or on the canvas
// at least 1.5 and at most LARGEST.
function drawnRadius(systems, i, t) {
  return systems.nodes ? systems.r[i] * t.s
    : Math.max(1.5, Math.min(systems.r[i] * t.s, LARGEST));
}
