// The systems of the map: their centres and radii in the picture's units, numbers as the
// page writes them, owners; from the inline picture or from the page's map data.

const LABEL = 12; // px, the names' height on the screen
const REACH = 12; // px, how far from a system's centre a click selects it
// px, the largest disc the canvas draws: close in on a dense galaxy, the systems stay apart
// rather than grow over each other.
const LARGEST = 20;

function systemsOfPicture(svg) {
  const groups = svg.querySelectorAll('g.' + markup.mapSystemClass);
  const count = groups.length;
  const systems = {
    count: count, x: new Float64Array(count), y: new Float64Array(count),
    r: new Float64Array(count), number: new Array(count), name: new Array(count),
    owner: null, ownGroups: null, otherGroups: null, owners: [], nodes: groups
  };
  each(groups, function (g, i) {
    const circle = g.querySelector('circle');
    systems.x[i] = parseFloat(circle.getAttribute('cx'));
    systems.y[i] = parseFloat(circle.getAttribute('cy'));
    systems.r[i] = parseFloat(circle.getAttribute('r'));
    systems.number[i] = g.getAttribute(markup.mapNumberAttribute);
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
    owners.push(owner);
  }
  const first = 2 + ownerCount;
  const count = Math.max(0, lines.length - first - (lines[lines.length - 1] === '' ? 1 : 0));
  const systems = {
    count: count, x: new Float64Array(count), y: new Float64Array(count),
    r: new Float64Array(count), number: new Array(count), name: new Array(count),
    owner: new Int32Array(count), ownGroups: new Int32Array(count),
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
  }
  return systems;
}

// A system's radius on the screen, px, under transform t: the picture's own, or on the canvas
// at least 1.5 and at most LARGEST.
function drawnRadius(systems, i, t) {
  return systems.nodes ? systems.r[i] * t.s
    : Math.max(1.5, Math.min(systems.r[i] * t.s, LARGEST));
}
