// The changes' list as the page carries it for readers without script: the text of a
// rowsElement, headings <h3> each followed by a list of items <li>, an item of class yoursClass
// when it is the own race's. Read once into the offsets of each item and the heading it stands
// under; an item's parts (text, spans and links) only when it is shown. The markup is the
// writers' (see `markup`).
function ChangesMarkup(html) {
  const headings = [];
  const starts = [];
  const ends = [];
  const under = [];
  const yoursMark = '<li class="' + markup.yoursClass + '">';
  let heading = html.indexOf('<h3>');
  let at = html.indexOf('<li');
  while (at !== -1) {
    while (heading !== -1 && heading < at) {
      headings.push(decode(html.substring(heading + 4, html.indexOf('</h3>', heading))));
      heading = html.indexOf('<h3>', heading + 4);
    }
    const open = html.indexOf('>', at) + 1;
    const end = html.indexOf('</li>', open);
    starts.push(open);
    ends.push(end);
    under.push(headings.length - 1);
    at = html.indexOf('<li', end);
  }
  const count = starts.length;
  const yours = new Uint8Array(count);
  for (let i = 0; i < count; i++) {
    if (html.startsWith(yoursMark, starts[i] - yoursMark.length)) yours[i] = 1;
  }
  const linkOpen = '<a class="' + markup.linkClass + '" href="';
  const spanOpen = '<span class="';

  // The parts of item i: {text}, {text, className} for a span, {text, href} for a link.
  function parts(i) {
    const found = [];
    const end = ends[i];
    let at = starts[i];
    while (at < end) {
      const tag = html.indexOf('<', at);
      const stop = tag === -1 || tag > end ? end : tag;
      if (stop > at) found.push({ text: decode(html.substring(at, stop)) });
      if (stop === end) break;
      if (html.startsWith(linkOpen, stop)) {
        const hrefEnd = html.indexOf('">', stop + linkOpen.length);
        const close = html.indexOf('</a>', hrefEnd);
        found.push({ text: decode(html.substring(hrefEnd + 2, close)),
          href: html.substring(stop + linkOpen.length, hrefEnd) });
        at = close + 4;
      } else if (html.startsWith(spanOpen, stop)) {
        const classEnd = html.indexOf('">', stop + spanOpen.length);
        const close = html.indexOf('</span>', classEnd);
        found.push({ text: decode(html.substring(classEnd + 2, close)),
          className: html.substring(stop + spanOpen.length, classEnd) });
        at = close + 7;
      } else {
        throw new Error('Not a change\'s markup: ' + html.substring(stop, stop + 40));
      }
    }
    return found;
  }

  return {
    count: count,
    headings: headings,
    // The index in headings of the heading item i stands under.
    heading: function (i) { return under[i]; },
    yours: function (i) { return yours[i] === 1; },
    parts: parts,
    // Item i's text as it reads.
    text: function (i) {
      return decode(html.substring(starts[i], ends[i]).replace(/<[^>]*>/g, ''));
    }
  };
}
