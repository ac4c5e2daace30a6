#!/usr/bin/env python3
"""Lists user-visible text literals in C++ and QML files that no translation call wraps.

untranslated.py [--allow FILE] [FILE|DIR ...]   (default: the tree's src/)

A literal counts as wrapped when the innermost bracket around it is the call of a translation
function (tr, qsTr, QCoreApplication::translate, QT_TRANSLATE_NOOP, ...). Literals that are
not shown are left alone: in comments, includes, log calls and comparisons, property names and
keys (one word in lower case or in CamelCase), SQL, and what the allow-list names. Exits 1
and prints FILE:LINE: "TEXT" for every literal left.
"""
import argparse
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
TRANSLATE = {"tr", "qsTr", "translate", "qsTranslate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
             "QT_TRANSLATE_NOOP3", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "qtTrId", "qsTrId",
             "QT_TRID_NOOP"}
# Calls that only make a string type: the call around them counts.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QByteArrayLiteral", "QString",
            "QStringView", "QByteArray", "QLatin1Char", "QChar", "QUtf8StringView", "fromUtf8",
            "fromLatin1", "fromLocal8Bit"}
WRAPPED_BEFORE = re.compile(r"\b(" + "|".join(WRAPPERS) + r")\s*\(\s*$")
# Never shown in the app's window.
LOGGING = {"qDebug", "qInfo", "qWarning", "qCritical", "qFatal", "qCDebug", "qCInfo",
           "qCWarning", "qCCritical", "Q_LOGGING_CATEGORY", "Q_DECLARE_LOGGING_CATEGORY",
           "log", "warn", "error", "debug", "info", "qmlRegisterUncreatableType",
           "Q_ASSERT_X", "Q_CLASSINFO", "qputenv", "qgetenv", "qEnvironmentVariable",
           "qEnvironmentVariableIsSet", "qEnvironmentVariableIsEmpty", "qEnvironmentVariableIntValue",
           "findChild", "findChildren", "setProperty", "property", "setObjectName",
           "QRegularExpression", "QSqlDatabase", "resolvedUrl", "require", "static_assert",
           "setState", "setApplicationName", "setOrganizationName", "setDesktopFileName"}
# QML properties whose values are never shown.
QML_NOT_SHOWN = {"objectName", "state", "source", "color", "family", "textRole", "valueRole",
                 "inputMask", "icon", "name", "target", "property", "when", "role", "fillMode",
                 "easing", "horizontalAlignment", "verticalAlignment", "wrapMode", "elide",
                 "textFormat", "inputMethodHints", "echoMode", "renderType", "url", "iconName",
                 "iconSource", "sourceComponent", "model"}
# QML properties whose values are shown even when they are one word.
QML_SHOWN = {"text", "title", "placeholderText", "label", "caption", "description", "msgText",
             "heading", "subtitle", "hint", "message", "tooltip", "displayText", "prefix",
             "suffix", "unit", "emptyText", "subText", "detail", "buttonText", "helpText"}
SQL = re.compile(r"\s*(SELECT|INSERT|CREATE|UPDATE|DELETE|ALTER|PRAGMA|BEGIN|COMMIT|ROLLBACK|"
                 r"DROP|WITH|SAVEPOINT|RELEASE|REPLACE|VACUUM|ATTACH|DETACH)\b")
# Placeholders and escapes, which are not words.
PLACEHOLDER = re.compile(r"%L?\d+|%L?n|%[-+ #0]*\d*(\.\d+)?(ll|l|h|z)?[sdiucfgxXp]|\\x[0-9a-fA-F]+|"
                         r"\\[0-7]{1,3}|\\u[0-9a-fA-F]{4}|\\.|</?[A-Za-z][^<>]*>?|&#?\w+;")
# Regular expressions and SQL with lower-case names in it.
PATTERN = re.compile(r"\\[dswbDSWB]|\(\?[:=!<]|\[\^|\b(SELECT|FROM|WHERE|ORDER BY|LIKE|NOT NULL)\b|\bIN \(")
WORD = re.compile(r"[^\W\d_]{2,}")


def tokens(text, qml):
    """Yields (line, literal, innermost call name or None, bracket, text before it on its line)."""
    stack = []  # (bracket, identifier before it)
    i, n, line = 0, len(text), 1
    ident = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
    last_ident = None
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            last_ident = None
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        if not qml and c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            j = text.find("\n", i)          # preprocessor line (includes)
            while j > 0 and text[j - 1] == "\\":
                j = text.find("\n", j + 1)
            i = n if j < 0 else j
            continue
        if c in "\"'`" and (qml or c == '"'):
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n" and c != "`":
                    break
                j += 1
            literal = text[i + 1:j]
            start = text.rfind("\n", 0, i) + 1
            frames = [f for f in stack if not (f[0] == "(" and f[1] in WRAPPERS)]
            bracket, call = frames[-1] if frames else (None, None)
            yield line, literal, call, bracket, text[start:i], text[j + 1:text.find("\n", j + 1)]
            line += literal.count("\n")
            i = j + 1
            last_ident = None
            continue
        if not qml and c == "'":
            # A character literal, or a digit separator.
            j = i + (3 if text.startswith("\\", i + 1) else 2)
            i = j + 1 if j < n and text[j] == "'" else i + 1
            continue
        m = ident.match(text, i)
        if m:
            last_ident = m.group(0)
            i = m.end()
            continue
        if c in "([{":
            stack.append((c, last_ident if c == "(" else None))
        elif c in ")]}" and stack:
            stack.pop()
        if not c.isspace() and c not in ".:>-":
            last_ident = None if c not in "([{" else last_ident
        i += 1


def looks_shown(literal, one_word_counts, qml):
    if SQL.match(literal) or PATTERN.search(literal):
        return False
    # Upper case only in C++: SQL pieces, keywords and constants.
    if not qml and not re.search(r"[^\W\d_A-Z]", literal):
        return False
    # A placeholder is no word; an escape or a tag parts words.
    rest = PLACEHOLDER.sub(lambda m: "" if m.group(0).startswith("%") else " ", literal).strip()
    if not WORD.search(rest):
        return False
    if " " in rest:
        return True
    if not one_word_counts:
        return False
    # One word: a name in lower case, CamelCase, or with _ or digits is a key, not a text.
    return bool(re.fullmatch(r"[^\W\d_a-z][^\W\d_A-Z]+[.!?:]?|[^\W\d_a-z]{2,}[.!?:]?", rest))


def check(path, allowed, allowed_res):
    qml = path.suffix == ".qml"
    text = path.read_text(encoding="utf-8")
    found = []
    for line, literal, call, bracket, before, after in tokens(text, qml):
        if bracket == "(" and call in TRANSLATE:
            continue
        if call in LOGGING and bracket == "(":
            continue
        bare_before = WRAPPED_BEFORE.sub("", before)
        bare_after = re.sub(r"^\s*\)", "", after)
        if re.search(r"(===?|!==?|\bcase)\s*$", bare_before) or re.match(r"\s*(===?|!==?)", bare_after):
            continue
        if literal in allowed or any(r.fullmatch(literal) for r in allowed_res):
            continue
        if qml:
            if re.match(r"\s*import\b", before):
                continue
            prop = re.search(r"([A-Za-z_][\w.]*)\s*:\s*$", before)
            full = prop.group(1) if prop else ""
            # Accessible.name and .description are read out.
            prop = "description" if full.startswith("Accessible.") else full.split(".")[-1] or None
            if prop in QML_NOT_SHOWN:
                continue
            if not looks_shown(literal, prop in QML_SHOWN, True):
                continue
        elif not looks_shown(literal, True, False):
            continue
        found.append((line, literal))
    return found


def read_allow(path):
    """{file or "*": (texts, patterns)}; a line "@src/x.cpp" starts the entries for one file,
    "@*" those for every file; "re:" starts a regular expression."""
    allow, scope = {}, "*"
    for raw in path.read_text(encoding="utf-8").splitlines():
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if raw.startswith("@"):
            scope = raw[1:].strip()
            continue
        exact, patterns = allow.setdefault(scope, (set(), []))
        if raw.startswith("re:"):
            patterns.append(re.compile(raw[3:]))
        else:
            exact.add(raw.replace("\\n", "\n"))
    return allow


def allowed_for(allow, path):
    try:
        rel = path.resolve().relative_to(ROOT).as_posix()
    except ValueError:
        rel = path.as_posix()
    exact, patterns = set(), []
    for scope in ("*", rel):
        e, p = allow.get(scope, (set(), []))
        exact |= e
        patterns += p
    return exact, patterns


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--allow", type=Path, default=HERE / "allowed.txt")
    parser.add_argument("paths", nargs="*", type=Path)
    args = parser.parse_args()
    allow = read_allow(args.allow)
    files = []
    for p in args.paths or [ROOT / "src"]:
        if p.is_dir():
            files += sorted(f for f in p.rglob("*") if f.suffix in {".cpp", ".h", ".qml"})
        else:
            files.append(p)
    bad = 0
    for f in files:
        for line, literal in check(f, *allowed_for(allow, f)):
            print(f'{f}:{line}: "{literal}"')
            bad += 1
    if bad:
        print(f"{bad} text(s) not wrapped for translation", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
