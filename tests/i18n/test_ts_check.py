#!/usr/bin/env python3
"""The .ts check reports translations that lose what their source carries."""
import sys
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ts_check  # noqa: E402

# (context, source, translation: text, list of plural forms or None for unfinished,
#  the start of each fault the check must report)
CASES = [
    ("Ctx", "Send to %1", "An %1 senden", []),
    ("Ctx", "%1 of %2", "%2 von %1", []),
    ("Ctx", "Send to %1", "Senden", ["placeholders"]),
    ("Ctx", "%L1 of %L2", "%1 von %L2", ["placeholders"]),
    ("Ctx", "<b>Pulse</b>: on, then off", "<b>Impuls</b>: ein, dann aus", []),
    ("Ctx", "<b>Pulse</b>: on", "<b>Impuls: ein", ["tags"]),
    ("Ctx", "<i>Send</i>", "<b>Senden</b>", ["tags"]),
    ("Ctx", "A&nbsp;B", "A B", ["entities"]),
    ("Ctx", "Saved.\n%1", "Gespeichert. %1", ["1 line breaks"]),
    ("Ctx", "Passphrase: ", "Passphrase:", ["leading/trailing"]),
    ("Ctx", "Send", "", ["empty"]),
    ("Ctx", "%n day(s)", ["Jeden Tag", "Alle %n Tage"], []),
    ("Ctx", "%Ln row(s)", ["%Ln Zeile", "Zeilen"], ["placeholders"]),
    ("Ctx", "%n day(s) from %1", ["Ein Tag", "%n Tage ab %1"], ["placeholders"]),
    ("Ctx", "%n day(s)", ["%n Tag"], ["1 plural forms"]),
    ("Ctx", "Send", None, ["unfinished"]),
]


def ts_text(cases):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">']
    for context, source, translation, _ in cases:
        out.append(f"<context><name>{context}</name>")
        if isinstance(translation, list):
            forms = "".join(f"<numerusform>{escape(f)}</numerusform>" for f in translation)
            out.append(f'<message numerus="yes"><source>{escape(source)}</source>'
                       f"<translation>{forms}</translation></message>")
        elif translation is None:
            out.append(f'<message><source>{escape(source)}</source>'
                       '<translation type="unfinished"></translation></message>')
        else:
            out.append(f"<message><source>{escape(source)}</source>"
                       f"<translation>{escape(translation)}</translation></message>")
        out.append("</context>")
    out.append("</TS>\n")
    return "\n".join(out)


class Check(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as tmp:
            for case in CASES:
                with self.subTest(case=case[:3]):
                    path = Path(tmp) / "case.ts"
                    path.write_text(ts_text([case]), encoding="utf-8")
                    faults = [f for _, _, f in ts_check.check(path)]
                    self.assertEqual(len(faults), len(case[3]), faults)
                    for fault, start in zip(faults, case[3]):
                        self.assertTrue(fault.startswith(start), fault)


if __name__ == "__main__":
    unittest.main()
