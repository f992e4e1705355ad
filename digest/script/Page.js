// The page's start: the lists' tables, the changes, the map, links to the report's lines, and
// print.

const tables = {};
[markup.empiresTable, markup.systemsTable, markup.shipTypesTable, markup.groupsTable]
  .forEach(function (id) {
    const section = document.getElementById(id);
    if (section && section.querySelector(markup.rowsElement)) tables[id] = Table(section);
  });
const changesSection = document.getElementById(markup.changesSection);
const changes = changesSection && changesSection.querySelector(markup.rowsElement)
  ? ChangesList(changesSection) : null;
const threatsSection = document.getElementById(markup.threatsSection);
if (threatsSection && threatsSection.querySelector(markup.rowsElement)) {
  tables[markup.threatsSection] = Threats(threatsSection);
}
const mapSection = document.getElementById(markup.mapSection);
if (mapSection) MapView(mapSection, tables);

// A link to a line of the report opens its text (which the browser reads after this script).
function openLine() {
  const prefix = '#' + markup.lineIdPrefix;
  const target = location.hash.startsWith(prefix) &&
    /^[0-9]+$/.test(location.hash.substring(prefix.length)) &&
    document.getElementById(location.hash.substring(1));
  if (target) {
    document.getElementById(markup.reportTextId).open = true;
    target.scrollIntoView();
  }
}
window.addEventListener('hashchange', openLine);
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', openLine);
else openLine();
window.addEventListener('beforeprint', function () {
  Object.keys(tables).forEach(function (id) { tables[id].render(true); });
  if (changes) changes.render(true);
});
window.addEventListener('afterprint', function () {
  Object.keys(tables).forEach(function (id) { tables[id].render(false); });
  if (changes) changes.render(false);
});
document.documentElement.classList.add('scripted');
