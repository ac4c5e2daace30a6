#!/usr/bin/env python3
"""Fails when lupdate warns about the sources (a text it cannot extract).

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
    return 1 if warnings or run.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
