// Elements built with textContent only, never from markup, and the texts of the writers' markup.

function each(list, fn) {
  Array.prototype.forEach.call(list, fn);
}

function element(name, text) {
  const node = document.createElement(name);
  if (text !== undefined) node.textContent = text;
  return node;
}

function button(text, action) {
  const node = element('button', text);
  node.type = 'button';
  node.addEventListener('click', action);
  return node;
}

// Runs fn in idle time (with its deadline), or soon where the browser has no idle callbacks.
function later(fn) {
  if (window.requestIdleCallback) window.requestIdleCallback(fn, { timeout: 2000 });
  else setTimeout(function () { fn(null); }, 1);
}

// The texts of the page's tables and map data are the writer's markup: text with &, <, >, "
// and ' as references.
const references = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': '\'' };
function decode(html) {
  return html.indexOf('&') === -1
    ? html : html.replace(/&(amp|lt|gt|quot|#39);/g, function (r) { return references[r]; });
}
