#!/usr/bin/env python3
"""Makes the generated languages from a .ts file of the source texts.

pseudo.py SOURCE.ts OUTDIR writes into OUTDIR:
- quorvel_pseudo.ts and quorvel_pseudo-rtl.ts: every text about 40 % longer, its letters
  accented, its placeholders (%1, %L1, %n), HTML tags and entities left as they are. The
  right-to-left one starts each text with a right-to-left mark and tells Qt to lay the
  application out right to left.
- quorvel_en.ts: the English singular and plural of every text with %n, written "%n row(s)".
"""
import math
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ACCENTS = str.maketrans(
    "abcdeghiklnoprstuwyzABCDEGHIKLNOPRSTUWYZ",
    "áƀçđéğĥíķľñöþŕšţüŵýžÁƁÇĐÉĜĤÍĶĽÑÖÞŘŠŢÜŴÝŽ")
# Kept as they are: placeholders, HTML tags and entities.
KEEP = re.compile(r"%L?\d{1,2}|%L?n|%%|</?[A-Za-z][^<>]*>|&#?\w+;")
FILLER = "ŀöñğéŕ ţéẋţ ẁíđéŕ ţĥáñ ţĥé öŕíğíñáľ".split()
RLM = "\u200f"
# English forms of the "(s)" pieces: (singular, plural).
ENGLISH = {"need(s)": ("needs", "need"), "(s)": ("", "s")}


def pseudo(text, rtl=False):
    if not text.strip():
        return text
    pieces, shown, pos = [], 0, 0
    for m in KEEP.finditer(text):
        plain = text[pos:m.start()]
        pieces.append(plain.translate(ACCENTS))
        shown += len(plain)
        pieces.append(m.group(0))
        pos = m.end()
    plain = text[pos:]
    pieces.append(plain.translate(ACCENTS))
    shown += len(plain)
    if shown == 0:
        return text
    # Two brackets and the filler make up the 40 %.
    extra = max(0, math.ceil(shown * 0.4) - 2)
    filler, i = "", 0
    while len(filler) < extra:
        filler += (" " if filler or extra > 1 else "") + FILLER[i % len(FILLER)]
        i += 1
    filler = filler[:extra].rstrip()
    return (RLM if rtl else "") + "[" + "".join(pieces) + filler + "]"


def write(tree, path, rtl):
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source, rtl)
        else:
            translation.text = pseudo(source, rtl)
    if rtl:
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = "QGuiApplication"
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = "QT_LAYOUT_DIRECTION"
        ET.SubElement(message, "translation").text = "RTL"
    tree.write(path, encoding="utf-8", xml_declaration=True)


def english(text, plural):
    for piece, forms in ENGLISH.items():
        text = text.replace(piece, forms[plural])
    return text


def write_english(tree, path):
    root = tree.getroot()
    root.set("language", "en")
    for context in list(root.iter("context")):
        for message in list(context.iter("message")):
            if message.get("numerus") != "yes":
                context.remove(message)
                continue
            source = message.findtext("source") or ""
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            for child in list(translation):
                translation.remove(child)
            for plural in (0, 1):
                ET.SubElement(translation, "numerusform").text = english(source, plural)
    tree.write(path, encoding="utf-8", xml_declaration=True)


def main():
    source, outdir = Path(sys.argv[1]), Path(sys.argv[2])
    write(ET.parse(source), outdir / "quorvel_pseudo.ts", rtl=False)
    write(ET.parse(source), outdir / "quorvel_pseudo-rtl.ts", rtl=True)
    write_english(ET.parse(source), outdir / "quorvel_en.ts")


if __name__ == "__main__":
    main()
