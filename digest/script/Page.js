// The page's start: the lists' tables, the map, links to the report's lines, and print.

const tables = {};
[markup.empiresTable, markup.systemsTable, markup.shipTypesTable, markup.groupsTable]
  .forEach(function (id) {
    const section = document.getElementById(id);
    if (section && section.querySelector('noscript')) tables[id] = Table(section);
  });
const mapSection = document.getElementById('map');
if (mapSection) MapView(mapSection, tables);

// A link to a line of the report opens its text (which the browser reads after this script).
function openLine() {
  const target = /^#line-[0-9]+$/.test(location.hash) &&
    document.getElementById(location.hash.substring(1));
  if (target) {
    document.getElementById('report-text').open = true;
    target.scrollIntoView();
  }
}
window.addEventListener('hashchange', openLine);
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', openLine);
else openLine();
window.addEventListener('beforeprint', function () {
  Object.keys(tables).forEach(function (id) { tables[id].render(true); });
});
window.addEventListener('afterprint', function () {
  Object.keys(tables).forEach(function (id) { tables[id].render(false); });
});
document.documentElement.classList.add('scripted');
