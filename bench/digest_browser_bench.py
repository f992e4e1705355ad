"""The digest page of a large turn in headless Chromium, as a player uses it: the elements at
load, the time to interactive (the tables' and the map's controls shown, the script done), the
renderer's memory, a sort of the systems table, a filter typed key by key (the first key and the
results after the last), the map's zoom and pan, Find system, a click on a system to its
details, a scroll frame over the map, and on a page of two turns or more the changes' list: its
items and height at load, a page of changes and the check box "Only yours". Input goes through the browser's own input pipeline
(CDP Input.*); each time runs from the input event's time stamp to the frame after the page's
answer. Load figures are the best of three page loads; the others the median of their repeats.
Usage: digest_browser_bench.py PAGE"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "digest",
                                "browser"))

import digest_browser  # noqa: E402

# Marks when the script has shown the controls and when it is done, from the start of the
# navigation; and the time from each watched input event to the frame after it.
WATCH = """
window.__bench = {inputs: [], frames: []};
(function () {
  function mark() {
    var b = window.__bench;
    var root = document.documentElement;
    if (!b.scripted && root && root.classList.contains('scripted')) b.scripted = performance.now();
    var controls = document.querySelector('#systems .controls');
    var tools = document.querySelector('#map .map-tools');
    var changes = document.querySelector('#changes .controls');
    if (!b.controls && controls && !controls.hidden && tools && !tools.hidden &&
        (!changes || !changes.hidden))
      b.controls = performance.now();
  }
  new MutationObserver(mark).observe(document, {attributes: true, subtree: true,
                                                attributeFilter: ['class', 'hidden']});
  ['pointerdown', 'pointermove', 'click', 'keydown', 'wheel', 'change'].forEach(function (kind) {
    window.addEventListener(kind, function (e) {
      if (!window.__bench.watch || window.__bench.watch !== kind) return;
      var stamp = e.timeStamp;
      requestAnimationFrame(function () {
        setTimeout(function () { window.__bench.inputs.push(performance.now() - stamp); }, 0);
      });
    }, true);
  });
}());
"""

SORT = """
var button = document.querySelector('#systems th:nth-child(7) button');
var start = performance.now();
button.click();
document.body.offsetHeight;
return performance.now() - start;
"""

# The time from the first and from the last key typed into the systems' filter to the layout
# after the table's last change for it.
FILTER_WATCH = """
var section = document.getElementById('systems');
var box = section.querySelector('.filter');
window.__filter = {keys: [], changes: []};
box.addEventListener('keydown', function (e) { window.__filter.keys.push(e.timeStamp); }, true);
new MutationObserver(function () {
  document.body.offsetHeight;
  window.__filter.changes.push(performance.now());
}).observe(section, {childList: true, subtree: true, characterData: true});
"""

# The changes section at load: its list items, its elements, its height in px, the status.
CHANGES = """
var section = document.getElementById('changes');
if (!section) return null;
var status = section.querySelector('.status');
return [section.getElementsByTagName('li').length, section.getElementsByTagName('*').length,
        section.getBoundingClientRect().height, status ? status.textContent : null];
"""

SCROLL = """
var done = arguments[arguments.length - 1];
var frame = document.querySelector('#map .map-frame');
window.scrollTo(0, frame.getBoundingClientRect().top + window.scrollY - 200);
var times = [];
var n = 0;
function step(now) {
  times.push(now);
  if (n++ === 12) {
    var gaps = [];
    for (var i = 2; i < times.length; i++) gaps.push(times[i] - times[i - 1]);
    done(gaps);
    return;
  }
  window.scrollBy(0, n % 2 ? 40 : -40);
  requestAnimationFrame(step);
}
requestAnimationFrame(function () { requestAnimationFrame(step); });
"""


def renderer_rss_kib(driver):
    """The proportional set size of the browser's renderer processes, KiB; None when
    unreadable."""
    try:
        root = driver.service.process.pid
    except AttributeError:
        return None
    children = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(name))
        except OSError:
            continue
    total, found, todo = 0, False, [root]
    while todo:
        pid = todo.pop()
        todo += children.get(pid, [])
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
                if b"--type=renderer" not in cmdline.read():
                    continue
            with open("/proc/%d/smaps_rollup" % pid) as status:
                for line in status:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
                        found = True
        except OSError:
            continue
    return total if found else None


class Page:
    """One loaded page and the input sent to it."""

    def __init__(self, browser):
        self.driver = browser.driver

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, params):
        return self.driver.execute_cdp_cmd(command, params)

    def mouse(self, kind, x, y, buttons=1, **extra):
        params = {"type": kind, "x": x, "y": y,
                  "button": "none" if kind in ("mouseMoved", "mouseWheel") and not buttons
                  else "left",
                  "buttons": buttons, "clickCount": 0 if kind in ("mouseMoved", "mouseWheel")
                  else 1}
        params.update(extra)
        self.cdp("Input.dispatchMouseEvent", params)

    def key(self, key, code=None, text=None):
        for kind in ("keyDown", "keyUp"):
            params = {"type": kind if text is None or kind == "keyUp" else "keyDown",
                      "key": key, "code": code or key,
                      "windowsVirtualKeyCode": {"Enter": 13}.get(key, ord(key.upper()[0]))}
            if text is not None and kind == "keyDown":
                params["text"] = text
            self.cdp("Input.dispatchKeyEvent", params)

    def timed(self, kind, action):
        """The time from the `kind` input event that action() sends to the frame after it."""
        self.js("window.__bench.inputs = []; window.__bench.watch = arguments[0]", kind)
        action()
        deadline = time.time() + 60
        while time.time() < deadline:
            times = self.js("return window.__bench.inputs")
            if times:
                self.js("window.__bench.watch = null")
                return times[-1]
            time.sleep(0.02)
        raise RuntimeError("no frame after " + kind)

    def centre(self, script):
        """The client coordinates of the middle of what the script returns, scrolled to the
        middle of the window."""
        return self.js("var e = (function () {" + script + "}()); e.scrollIntoView({block: "
                       "'center', inline: 'center'}); var r = e.getBoundingClientRect(); return "
                       "[r.left + r.width / 2, r.top + r.height / 2]")

    def click(self, x, y):
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y, buttons=0)

    def click_element(self, script):
        x, y = self.centre(script)
        return self.timed("click", lambda: self.click(x, y))

    def type_text(self, text, gap):
        for ch in text:
            self.key(ch, "Key" + ch.upper() if ch.isalpha() else "Digit" + ch, text=ch)
            time.sleep(gap)


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    page = sys.argv[1]
    loads = {"interactive": [], "scripted": [], "load": [], "elements": [], "rss": [],
             "heap": [], "sort1": [], "sort2": []}
    later = {}
    with digest_browser.Browser() as browser:
        driver = browser.driver
        driver.set_page_load_timeout(300)
        driver.set_script_timeout(120)
        browser.color_scheme("light")
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        driver.execute_cdp_cmd("Performance.enable", {})
        for n in range(3):
            browser.open(page)
            p = Page(browser)
            marks = p.js("return [window.__bench.controls, window.__bench.scripted, "
                         "performance.getEntriesByType('navigation')[0].loadEventEnd, "
                         "document.getElementsByTagName('*').length]")
            loads["interactive"].append(max(marks[0] or float("inf"), marks[1] or float("inf")))
            loads["scripted"].append(marks[1] or float("nan"))
            loads["load"].append(marks[2])
            loads["elements"].append(marks[3])
            time.sleep(1)
            loads["rss"].append(renderer_rss_kib(driver) or float("nan"))
            metrics = {m["name"]: m["value"]
                       for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            loads["heap"].append(metrics.get("JSHeapUsedSize", float("nan")) / 1048576)
            loads["sort1"].append(p.js(SORT))
            loads["sort2"].append(p.js(SORT))
            if n == 2:
                later = interactions(p)
    best = {k: min(v) for k, v in loads.items()}
    print("digest elements at load:      %d (target <= 50000)" % best["elements"])
    print("digest time to interactive:   %.0f ms (target <= 3000; load event %.0f ms)"
          % (best["interactive"], best["load"]))
    print("digest renderer memory:       %.0f MiB (proportional set size), JS heap %.0f MiB"
          % (best["rss"] / 1024, best["heap"]))
    print("digest first sort of 80,000 systems: %.0f ms (target <= 150)" % best["sort1"])
    print("digest later sort of 80,000 systems: %.0f ms (target <= 150)" % best["sort2"])
    for name, label in (("filter1", "filter, first key"),
                        ("filter", "filter, after the last key"),
                        ("zoom", "map zoom (button)"),
                        ("wheel", "map zoom (wheel)"),
                        ("pan", "map pan (drag step)"),
                        ("find", "Find system (Enter)"),
                        ("details", "click to details"),
                        ("scroll", "scroll frame over the map")):
        values = later.get(name, [])
        target = {"filter": 400, "filter1": 400, "scroll": 50}.get(name, 150)
        print("digest %-24s %.0f ms (target <= %d; all: %s)"
              % (label + ":", median(values), target, ", ".join("%.0f" % v for v in values)))
    changes = later.get("changes-load")
    if changes:
        print("digest changes at load:       %d items, %d elements, %.0f px tall (status: %s)"
              % tuple(changes))
        for name, label in (("changes-page", "a page of changes"),
                            ("only-yours", "\"Only yours\" ticked")):
            values = later.get(name)
            if values is None:
                print("digest %-24s none on the page" % (label + ":"))
            else:
                print("digest %-24s %.0f ms (target <= 150; all: %s)"
                      % (label + ":", median(values), ", ".join("%.0f" % v for v in values)))
    print("  (all loads: interactive %s ms; elements %s; first sorts %s ms; later sorts %s ms)"
          % tuple(", ".join("%.0f" % v for v in loads[k])
                  for k in ("interactive", "elements", "sort1", "sort2")))


def interactions(p):
    """The input figures, on a page just loaded."""
    found = {}
    driver = p.driver
    # The filter, typed as a person types, 150 ms between keys, into the systems' box.
    p.js(FILTER_WATCH)
    x, y = p.centre("return document.querySelector('#systems .filter')")
    p.click(x, y)
    p.type_text("p4711", 0.15)
    quiet_since, last = time.time(), 0
    while time.time() - quiet_since < 2 and time.time() - quiet_since < 60:
        count = len(p.js("return window.__filter.changes"))
        if count != last:
            last, quiet_since = count, time.time()
        time.sleep(0.1)
    record = p.js("return window.__filter")
    keys, changes = record["keys"], record["changes"]
    after_first = [c for c in changes if c > keys[0]]
    found["filter1"] = [after_first[0] - keys[0]] if after_first else []
    found["filter"] = [changes[-1] - keys[-1]] if changes else []
    status = p.js("return document.querySelector('#systems .status').textContent")
    print("  (filter 'p4711' status: %s)" % status)

    # The map: zoom in and out by its buttons and by the wheel, a drag, Find system, a click.
    zooms = []
    for _ in range(3):
        for how in ("in", "out"):
            zooms.append(p.click_element(
                "return document.querySelector('#map [data-zoom=\"%s\"]')" % how))
    found["zoom"] = zooms
    frame = "return document.querySelector('#map .map-frame')"
    x, y = p.centre(frame)
    wheels = []
    for delta in (-100, 100, -100, 100):
        wheels.append(p.timed("wheel", lambda: p.mouse("mouseWheel", x, y, buttons=0,
                                                       deltaX=0, deltaY=delta)))
    found["wheel"] = wheels
    pans = []
    p.mouse("mouseMoved", x, y, buttons=0)
    p.mouse("mousePressed", x, y)
    for step in range(1, 7):
        pans.append(p.timed("pointermove", lambda: p.mouse("mouseMoved", x + 15 * step, y,
                                                           buttons=1)))
    p.mouse("mouseReleased", x + 90, y, buttons=0)
    found["pan"] = pans
    finds = []
    for name in ("P4711", "P52000", "P4712"):
        x, y = p.centre("return document.querySelector('#map .find-system')")
        p.click(x, y)
        p.js("document.querySelector('#map .find-system').value = ''")
        p.type_text(name, 0)
        finds.append(p.timed("keydown", lambda: p.key("Enter", "Enter", text="\r")))
    found["find"] = finds
    shown = p.js("var h = document.querySelector('#map-details h3'); return h && h.textContent")
    print("  (Find system P4712 shows: %s)" % shown)
    # A click on the system that Find centred: its circle, or the middle of the drawn map.
    details = []
    for _ in range(3):
        details.append(p.click_element(
            "var c = document.querySelector('#map g.system[data-number=\"4712\"] circle');"
            "return c || document.querySelector('#map canvas')"
            " || document.querySelector('#map g.system circle')"))
    found["details"] = details
    shown = p.js("var h = document.querySelector('#map-details h3'); return h && h.textContent")
    print("  (the click shows: %s)" % shown)
    found["scroll"] = driver.execute_async_script(SCROLL)

    # The changes: a page forward and back by the pager above the list, "Only yours" on and off.
    found["changes-load"] = p.js(CHANGES)
    if found["changes-load"]:
        if p.js("return document.querySelector('#changes .pager button[data-page=\"next\"]')"):
            pages = []
            for how in ("next", "next", "previous", "next", "previous", "previous"):
                pages.append(p.click_element(
                    "return document.querySelector('#changes .pager button[data-page=\"%s\"]')"
                    % how))
            found["changes-page"] = pages
        if p.js("return document.querySelector('#changes .only-yours')"):
            ticks = []
            for _ in range(4):
                ticks.append(p.click_element(
                    "return document.querySelector('#changes .only-yours')"))
            found["only-yours"] = ticks
            status = p.js("return document.querySelector('#changes .status').textContent")
            print("  (changes' status after the ticks: %s)" % status)
    return found


if __name__ == "__main__":
    main()
