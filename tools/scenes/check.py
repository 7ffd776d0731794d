#!/usr/bin/env python3
"""Checks that the committed scenes and templates are what the scripts here write: every script
with a main runs in a scratch copy of this folder, and each file it writes must match the file
under data/ byte for byte and name its script in a "Written by tools/scenes/..." line. A file under
data/ that names a script here which no longer writes it is reported too. Exits 1 with a list of
what is wrong; standard library only.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(ROOT, "data")
WRITTEN_BY = re.compile(rb"Written by (tools/scenes/[A-Za-z0-9_]+\.py)")


def scripts():
    """The scripts that write files: those with a main block."""
    found = []
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py") and name != "check.py":
            with open(os.path.join(HERE, name), encoding="utf-8") as f:
                if '__name__ == "__main__"' in f.read():
                    found.append(name)
    return found


def files_under(root):
    out = set()
    for folder, _, files in os.walk(root):
        for f in files:
            out.add(os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/"))
    return out


def run_script(name, scratch, problems):
    """Runs one script in a scratch checkout; returns {data path: bytes} of what it wrote."""
    tools = os.path.join(scratch, name[:-3])
    shutil.copytree(HERE, os.path.join(tools, "tools", "scenes"),
                    ignore=shutil.ignore_patterns("__pycache__"))
    data = os.path.join(tools, "data")
    # The folders of a checkout, empty: the scripts write into them.
    for folder, _, _ in os.walk(DATA):
        os.makedirs(os.path.join(data, os.path.relpath(folder, DATA)), exist_ok=True)
    script = os.path.join(tools, "tools", "scenes", name)
    done = subprocess.run([sys.executable, script], cwd=tools, capture_output=True, text=True)
    if done.returncode != 0:
        problems.append("tools/scenes/%s failed:\n%s" % (name, done.stderr.strip()))
        return {}
    written = {}
    for rel in files_under(data):
        with open(os.path.join(data, rel), "rb") as f:
            written[rel] = f.read()
    if not written:
        problems.append("tools/scenes/%s wrote nothing under data/" % name)
    return written


def check(problems):
    writers = {}
    with tempfile.TemporaryDirectory() as scratch:
        for name in scripts():
            for rel, content in run_script(name, scratch, problems).items():
                where = "data/" + rel
                if rel in writers and writers[rel] != name:
                    problems.append("%s is written by both %s and %s" % (where, writers[rel], name))
                writers[rel] = name
                marks = set(m.decode() for m in WRITTEN_BY.findall(content))
                if marks != {"tools/scenes/" + name}:
                    problems.append("%s carries no \"Written by tools/scenes/%s\" line" %
                                    (where, name))
                committed = os.path.join(DATA, rel)
                if not os.path.isfile(committed):
                    problems.append("%s is not committed; run tools/scenes/%s" % (where, name))
                    continue
                with open(committed, "rb") as f:
                    if f.read() != content:
                        problems.append("%s differs from what tools/scenes/%s writes; change the "
                                        "script, not the file, and run it" % (where, name))
    for rel in sorted(files_under(DATA) - set(writers)):
        if not rel.endswith(".xml"):
            continue
        with open(os.path.join(DATA, rel), "rb") as f:
            marks = WRITTEN_BY.findall(f.read())
        for mark in marks:
            problems.append("data/%s says it is written by %s, which does not write it" %
                            (rel, mark.decode()))


def main():
    problems = []
    check(problems)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d problem(s) with the generated scenes and templates" % len(problems),
              file=sys.stderr)
        return 1
    print("generated scenes and templates: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
