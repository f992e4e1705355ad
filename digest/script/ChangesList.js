// The changes' list a page of items at a time, as the tables page their rows: a filter box,
// "Only yours" (the items the writer marks as the own race's) and pagers; only the items of
// the current page become elements, each page under the headings of its items.

// The item's element: its text, its spans and its links to systems.
function changeElement(items, i) {
  const node = element('li');
  if (items.yours(i)) node.className = markup.yoursClass;
  items.parts(i).forEach(function (part) {
    if (part.href !== undefined) {
      const link = element('a', part.text);
      link.href = part.href;
      link.className = markup.linkClass;
      node.appendChild(link);
    } else if (part.className !== undefined) {
      const span = element('span', part.text);
      span.className = part.className;
      node.appendChild(span);
    } else {
      node.appendChild(document.createTextNode(part.text));
    }
  });
  return node;
}

function ChangesList(section) {
  const source = section.querySelector(markup.rowsElement);
  const items = ChangesMarkup(source.textContent);
  const count = items.count;
  const filter = section.querySelector('.' + markup.filterClass);
  const onlyYours = section.querySelector('.' + markup.onlyYoursClass);
  const status = section.querySelector('.' + markup.statusClass);
  const pagers = section.querySelectorAll('.' + markup.pagerClass);
  const shownList = element('div');
  let haystack = null; // each item's text in lower case, made at the first filter
  let shown = null; // the indices of the items kept, null for all
  let page = 0;
  let waiting = 0;

  function matched() { return shown ? shown.length : count; }
  function itemAt(n) { return shown ? shown[n] : n; }

  function render(whole) {
    const total = matched();
    const pages = Math.max(1, Math.ceil(total / PAGE));
    if (page >= pages) page = pages - 1;
    const first = whole ? 0 : page * PAGE;
    const last = whole ? Math.min(total, PRINTED) : Math.min(total, first + PAGE);
    const fragment = document.createDocumentFragment();
    let list = null;
    let heading = -1;
    for (let n = first; n < last; n++) {
      const i = itemAt(n);
      if (items.heading(i) !== heading || !list) {
        heading = items.heading(i);
        fragment.appendChild(element('h3', items.headings[heading]));
        list = fragment.appendChild(element('ul'));
        list.className = markup.changesListClass;
      }
      list.appendChild(changeElement(items, i));
    }
    if (total === 0) fragment.appendChild(element('p', 'No change matches.'));
    shownList.replaceChildren(fragment);
    status.textContent = total === count
      ? count.toLocaleString('en') + (count === 1 ? ' change' : ' changes')
      : total.toLocaleString('en') + ' of ' + count.toLocaleString('en') + ' changes shown';
    const paged = count > PAGE;
    each(pagers, function (pager) {
      pager.hidden = !paged;
      if (!paged) return;
      pager.querySelector('.where').textContent = total === 0 ? 'No changes'
        : 'Changes ' + (first + 1).toLocaleString('en') + '\u2013' + last.toLocaleString('en') +
          ' of ' + total.toLocaleString('en');
      pager.querySelectorAll('button').forEach(function (node) {
        const back = node.dataset.page === 'first' || node.dataset.page === 'previous';
        node.disabled = back ? page === 0 : page >= pages - 1;
      });
    });
  }

  function apply() {
    clearTimeout(waiting);
    waiting = 0;
    const query = filter.value.toLowerCase();
    const yours = onlyYours.checked;
    if (!query && !yours) {
      shown = null;
    } else {
      if (query && !haystack) {
        haystack = new Array(count);
        for (let i = 0; i < count; i++) haystack[i] = items.text(i).toLowerCase();
      }
      const kept = [];
      for (let i = 0; i < count; i++) {
        if ((!yours || items.yours(i)) && (!query || haystack[i].indexOf(query) !== -1)) {
          kept.push(i);
        }
      }
      shown = kept;
    }
    page = 0;
    render(false);
  }

  source.parentNode.insertBefore(shownList, source.nextSibling);
  filter.setAttribute('aria-label', 'Filter changes');
  filter.addEventListener('input', function () {
    if (count <= 2000) { apply(); return; }
    clearTimeout(waiting);
    waiting = setTimeout(apply, 150);
  });
  onlyYours.addEventListener('change', apply);
  section.querySelector('.' + markup.controlsClass).hidden = false;
  each(pagers, function (pager, n) {
    fillPager(pager, n, 'Changes', function (to) { page = to(page); render(false); });
  });
  render(false);
  return { render: render };
}
