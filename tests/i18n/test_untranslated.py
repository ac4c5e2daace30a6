#!/usr/bin/env python3
"""The scan for untranslated texts finds what is shown and leaves what is not."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import untranslated  # noqa: E402

# (file suffix, line of source, literals the scan must report)
CASES = [
    (".cpp", 'msg = QStringLiteral("Device Modified");', ["Device Modified"]),
    (".cpp", 'labels << QStringLiteral("Pulse");', ["Pulse"]),
    (".cpp", 'msg = tr("Device Modified");', []),
    (".cpp", 'msg = QCoreApplication::translate("Ctx", "Every %1 month(s)").arg(n);', []),
    (".cpp", 'const char *t = QT_TRANSLATE_NOOP("RelayAction", "Pulse");', []),
    (".cpp", 'msg = tr("Button %1").arg(QStringLiteral("Front gate"));', ["Front gate"]),
    (".cpp", 'cmd += QStringLiteral(" delete number ") + n;', []),
    (".cpp", 'q.prepare(QStringLiteral("SELECT name FROM devices WHERE id = ?"));', []),
    (".cpp", 'setState(QStringLiteral("Preview"));', []),
    (".cpp", 'if (state() == QLatin1String("Export")) {}', []),
    (".cpp", 'map.insert(QStringLiteral("device_id"), id);', []),
    (".cpp", 'qWarning("could not open the store");', []),
    (".cpp", '// a comment with "Some words"', []),
    (".cpp", '#include "views/Some Thing.h"', []),
    (".cpp", 'QChar q = QLatin1Char(\'"\'); s = QStringLiteral("Is shown");', ["Is shown"]),
    (".qml", 'text: "Send now"', ["Send now"]),
    (".qml", 'text: "SEND"', ["SEND"]),
    (".qml", 'text: qsTr("SEND")', []),
    (".qml", 'objectName: "btnSendCommand"', []),
    (".qml", 'state: "Select List"', []),
    (".qml", 'visible: vm.state === "Add Number"', []),
    (".qml", 'property string kind: "normal"', []),
    (".qml", 'Accessible.name: "Open help"', ["Open help"]),
    (".qml", 'import QtQuick.Controls 2.15 as "Some thing"', []),
]


class Scan(unittest.TestCase):
    def test_cases(self):
        allowed = untranslated.allowed_for(untranslated.read_allow(untranslated.HERE / "allowed.txt"),
                                           Path("elsewhere.cpp"))
        with tempfile.TemporaryDirectory() as tmp:
            for suffix, line, expected in CASES:
                with self.subTest(line=line):
                    path = Path(tmp) / ("case" + suffix)
                    path.write_text("// first line\n" + line + "\n", encoding="utf-8")
                    found = untranslated.check(path, *allowed)
                    self.assertEqual([lit for _, lit in found], expected)
                    self.assertTrue(all(n == 2 for n, _ in found))

    def test_allow_list_scoped_to_a_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            allow = Path(tmp) / "allowed.txt"
            allow.write_text("Ok Everywhere\n@src/a.cpp\nOnly In A\n", encoding="utf-8")
            table = untranslated.read_allow(allow)
            in_a = untranslated.allowed_for(table, untranslated.ROOT / "src/a.cpp")
            in_b = untranslated.allowed_for(table, untranslated.ROOT / "src/b.cpp")
            self.assertIn("Only In A", in_a[0])
            self.assertNotIn("Only In A", in_b[0])
            self.assertIn("Ok Everywhere", in_b[0])


if __name__ == "__main__":
    unittest.main()
