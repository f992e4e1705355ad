"""Digest pages of the example series and of a report of hostile names, made in a fresh
folder by the starfold-report under test."""

import os
import subprocess
import sys
import tempfile

SERIES = ["examples/turn11.txt", "examples/turn12.txt", "examples/turn13.txt"]
# The series with two allies' reports of its latest turn.
ALLIES = SERIES + ["tests/data/ally-selmari-13.txt", "tests/data/ally-velquon-13.txt"]
HOSTILE = ["tests/data/digest-hostile.txt"]
# Two turns of hostile names: the page draws its charts and lists the changes too.
HOSTILE_SERIES = ["tests/data/digest-hostile-7.txt", "tests/data/digest-hostile.txt"]


def arguments():
    """The program and the source folder, from the command line."""
    if len(sys.argv) < 3:
        sys.exit("usage: %s STARFOLD_REPORT SOURCE_DIR [unittest options]" % sys.argv[0])
    program, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    del sys.argv[1:3]
    return program, source


def make_digest(program, source, files, folder):
    """Runs --html over the files (relative to the source folder); the page's path."""
    run = subprocess.run([program, "--html"] + files, cwd=source, capture_output=True, check=False)
    if run.returncode != 0 or run.stderr:
        raise AssertionError("--html failed (%d): %r" % (run.returncode, run.stderr))
    path = os.path.join(folder, "digest-%d.html" % len(os.listdir(folder)))
    with open(path, "wb") as page:
        page.write(run.stdout)
    return path


def galaxy_report(folder, systems, name="galaxy.txt"):
    """A turn of Quor with `systems` systems on a square grid, S0000 upwards, a few of them
    Pelt's, one named "A&B<c>" (#7) and one "<svg/onload=alert(3)>" (#8), and groups of both
    races at some; the report's path."""
    side = int(systems ** 0.5) + 1
    own = ["Home 0 0.00 0.00 900.00 500.00 300.00 5.00 Drive 1.00 0.00 2.50"]
    pelt = []
    for i in range(1, systems):
        name = {7: "A&B<c>", 8: "<svg/onload=alert(3)>"}.get(i, "S%04d" % i)
        row = "%s %d %.2f %.2f %.2f 10.00 10.00 1.00 Drive 0.00 0.00 0.00" % (
            name, i, (i % side) * 3.0, (i // side) * 3.0, (i * 37) % 500)
        (pelt if i % 10 == 3 else own).append(row)
    lines = ['                 Blind Nebrix game "Wide" Report for Quor, Turn 9', "",
             "                 Status of Players", "", "N          D      W      S      C",
             "Quor    1.50   1.00   1.25   1.00", "Pelt    2.00   1.10   1.00   1.30", "",
             "                 Your Systems", "",
             "N         #      X      Y       S       P       I     R Prod      COL   CAP   MAT"]
    lines += own + ["", "                 Pelt Systems", "",
                    "N         #      X      Y       S       P       I     R Prod      COL   CAP   MAT"]
    lines += pelt + ["", "                 Your Groups", "",
                     " G  # T  D  W  S  C T  Q  Mass Speed Fleet Status Location"]
    lines += [" %d 2 Moth 1.50 0.00 0.00 0.00 - 0.00 2.00 30.00 - Orbit %d" % (g, g * 5)
              for g in range(1, 40)]
    lines += ["", "                 Pelt Groups", "", "#  T  D  W  S  C T  Q  Mass Speed Status Location"]
    lines += ["3 Raider 4.00 2.00 1.00 0.00 - 0.00 24.00 12.00 Orbit %d" % (g * 7)
              for g in range(1, 40)]
    lines += ["", "End of report.", ""]
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as report:
        report.write("\n".join(lines))
    return path


def temporary_folder():
    return tempfile.TemporaryDirectory(prefix="starfold-digest-")
