"""Digest pages of the example series and of a report of hostile names, made in a fresh
folder by the starfold-report under test."""

import os
import subprocess
import sys
import tempfile

SERIES = ["examples/turn11.txt", "examples/turn12.txt", "examples/turn13.txt"]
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


def temporary_folder():
    return tempfile.TemporaryDirectory(prefix="starfold-digest-")
