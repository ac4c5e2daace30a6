#!/usr/bin/env python3
"""Checks every translation in the tree's .ts files against its source text.

ts_check.py [FILE.ts ...]   (default: every .ts under the tree's i18n/)

A translation must keep the source's placeholders (%1, %L1, %n, %Ln), HTML tags, entities,
line breaks and the spaces it starts or ends with; a plural entry needs a filled form for each
plural of the language; and no entry may be unfinished or empty. Exits 1 and prints
FILE: [CONTEXT] "SOURCE": what is wrong, for each fault.
"""
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent

# Contexts whose German is still being written: their unfinished entries pass for now.
# Empty this list once they are translated.
UNFINISHED_FOR_NOW: set = set()

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
TAG = re.compile(r"</?[A-Za-z][A-Za-z0-9]*\b[^<>]*>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")
# Plural forms of the languages that have other than two (by the TS file's language).
PLURALS = {"ja": 1, "ko": 1, "zh": 1, "cs": 3, "pl": 3, "ru": 3, "uk": 3, "ar": 6}


def edges(text):
    """The whitespace a text starts and ends with."""
    return re.match(r"\s*", text).group(), re.search(r"\s*$", text).group()


def compare(source, translation, plural_form=None):
    """What the translation lost or added against the source; empty when they agree."""
    faults = []
    want, got = Counter(PLACEHOLDER.findall(source)), Counter(PLACEHOLDER.findall(translation))
    if plural_form == 0:
        # The singular form may say the count in words ("Jeden Monat").
        for count in ("%n", "%Ln"):
            if got[count] == 0:
                want.pop(count, None)
    if want != got:
        faults.append(f"placeholders {sorted(want.elements())} became {sorted(got.elements())}")
    for name, pattern in (("tags", TAG), ("entities", ENTITY)):
        want, got = Counter(pattern.findall(source)), Counter(pattern.findall(translation))
        if want != got:
            faults.append(f"{name} {sorted(want.elements())} became {sorted(got.elements())}")
    if source.count("\n") != translation.count("\n"):
        faults.append(f"{source.count(chr(10))} line breaks became {translation.count(chr(10))}")
    if edges(source) != edges(translation):
        faults.append(f"leading/trailing spaces {edges(source)!r} became {edges(translation)!r}")
    return faults


def check(path):
    """Returns (context, source, fault) for every fault in one .ts file."""
    root = ET.parse(path).getroot()
    forms = PLURALS.get((root.get("language") or "")[:2], 2)
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if kind == "unfinished":
                if name not in UNFINISHED_FOR_NOW:
                    found.append((name, source, "unfinished"))
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.findall("numerusform")]
                if len(texts) != forms:
                    found.append((name, source, f"{len(texts)} plural forms, {forms} needed"))
            else:
                texts = [translation.text or ""]
            for index, text in enumerate(texts):
                if not text.strip():
                    found.append((name, source, "empty translation"))
                    continue
                plural_form = index if message.get("numerus") == "yes" else None
                found += [(name, source, f) for f in compare(source, text, plural_form)]
    return found


def main():
    paths = [Path(p) for p in sys.argv[1:]] or sorted((ROOT / "i18n").rglob("*.ts"))
    faults = 0
    for path in paths:
        for context, source, fault in check(path):
            print(f'{path}: [{context}] "{source[:60]}": {fault}')
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
