#!/usr/bin/env python3
"""Fails when lupdate warns about the sources (a text it cannot extract), or when a committed
translation file is not current: lupdate over a copy of it would add texts (new, or moved to
another file, whose translation then no longer applies) or drop obsolete ones.

lupdate_clean.py LUPDATE WORKDIR [SOURCE ...]   (default sources: the tree's src/)
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent


def main():
    lupdate, workdir = sys.argv[1], Path(sys.argv[2])
    sources = sys.argv[3:] or [str(ROOT / "src")]
    workdir.mkdir(parents=True, exist_ok=True)
    ts = workdir / "lupdate_check.ts"
    ts.unlink(missing_ok=True)
    run = subprocess.run([lupdate, "-locations", "none", *sources, "-ts", str(ts)],
                         capture_output=True, text=True)
    # Warnings name a file and a line: "path/file.cpp:18: tr() cannot be called without context".
    warnings = [l for l in (run.stdout + run.stderr).splitlines() if re.match(r"\S+:\d+: ", l)]
    for line in warnings:
        print(line)
    if run.returncode != 0:
        print(f"lupdate exited with {run.returncode}")
    stale = 0
    for committed in sorted((ROOT / "i18n").glob("*.ts")):
        copy = workdir / committed.name
        copy.write_bytes(committed.read_bytes())
        check = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", *sources, "-ts", str(copy)],
                               capture_output=True, text=True)
        out = check.stdout + check.stderr
        new = re.search(r"\((\d+) new and", out)
        removed = re.search(r"Removed (\d+) obsolete", out)
        if (new and int(new.group(1))) or (removed and int(removed.group(1))):
            stale += 1
            print(f"{committed.name} is not current with the sources "
                  f"({new.group(1) if new else 0} new, {removed.group(1) if removed else 0} obsolete): run "
                  f"lupdate -locations none -no-obsolete src -ts i18n/{committed.name} and translate")
    return 1 if warnings or run.returncode != 0 or stale else 0


if __name__ == "__main__":
    sys.exit(main())
