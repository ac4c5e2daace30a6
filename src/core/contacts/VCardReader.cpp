#include "VCardReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#ifdef QUORVEL_HAVE_VFORMAT
#define NORCSID
#include <vf_iface.h>
#undef TRUE
#undef FALSE
#endif

// libvformat reads the cards: unfolding, quoted-printable, CHARSET, base64
// blocks, groups, nested cards. It was written for 2.1; where it falls short
// (mostly on 3.0 and 4.0) it is mended here:
// - a quoted parameter value (TYPE="cell";X-LABEL="a:b") is cut at the ':'
//   or ';' inside it: such cards go to the small content-line reader below;
// - backslash escapes stay in the values, and a value is split at every ';',
//   escaped or not: the parts are joined again and decoded in contactFrom();
// - tel: URIs (4.0 VALUE=uri) come as they stand: telNumber() takes the number;
// - a file that starts with a byte-order mark yields no card: parse() drops it;
// - some malformed lines crash it: see crashesVformat(); and its
//   vf_find_charset() reads out of bounds, so the CHARSET is looked up here.

namespace VCard {
namespace {

struct Property
{
    QString name; // without its group
    QString value;
    bool uri = false; // VALUE=uri
};

// One card as cut out of the file, with what decides who reads it.
struct Card
{
    QList<QByteArray> lines; // physical lines, BEGIN and END included
    QByteArray version;
    bool quotedParams = false;
    bool crashesVformat = false;
};

bool sameText(QByteArrayView a, const char *b)
{
    return a.trimmed().compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Views into data, which must outlive them.
QList<QByteArrayView> physicalLines(const QByteArray &data)
{
    QList<QByteArrayView> lines;
    const QByteArrayView all(data);
    qsizetype start = 0;
    const qsizetype size = all.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = all.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines << all.sliced(start, i - start);
        if (c == '\r' && i + 1 < size && all.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << all.sliced(start);
    return lines;
}

// Property name of a content line's head ("item1.TEL;TYPE=cell" -> "TEL").
QByteArrayView headName(QByteArrayView head)
{
    const qsizetype semicolon = head.indexOf(';');
    const QByteArrayView name = (semicolon < 0 ? head : head.first(semicolon)).trimmed();
    return name.sliced(name.lastIndexOf('.') + 1);
}

// libvformat dereferences a null pointer on a line whose head (the part
// before the first ':') starts with '.', holds "..", or has a '.' after the
// first ';' (found by fuzzing; folded lines too, in some states of its
// lexer). Cards with such a line go to our own reader.
bool crashesVformat(QByteArrayView line)
{
    const QByteArrayView text = line.trimmed();
    const qsizetype colon = text.indexOf(':');
    const QByteArrayView head = colon < 0 ? text : text.first(colon);
    const qsizetype semicolon = head.indexOf(';');
    return head.startsWith('.') || head.contains("..")
           || (semicolon >= 0 && head.indexOf('.', semicolon) >= 0);
}

bool isBinary(QByteArrayView name)
{
    return sameText(name, "PHOTO") || sameText(name, "LOGO") || sameText(name, "SOUND")
           || sameText(name, "KEY");
}

// What a contact is made of; every other property is passed over unread.
bool isNeeded(QByteArrayView name)
{
    return sameText(name, "N") || sameText(name, "FN") || sameText(name, "ORG") || sameText(name, "TEL")
           || sameText(name, "VERSION");
}

// Top-level cards of the file, each with only the properties a contact is
// made of, and of those only the ones up to MAX_VALUE_SIZE. Nested cards
// (AGENT), binary values (PHOTO, ...), notes, addresses and the like hold no
// number; and the parsers take time that grows with the square of a value's
// length. An unterminated last card is kept.
QList<Card> splitCards(const QList<QByteArrayView> &lines, qsizetype *kept)
{
    QList<Card> cards;
    Card card;
    int depth = 0;
    bool qpContinues = false; // the previous line ended in a quoted-printable soft break
    bool inBinary = false;
    // The property being read, kept while it is needed and not too long.
    QList<QByteArrayView> property;
    qsizetype propertySize = 0;
    bool keep = false;
    const auto flush = [&] {
        if (keep) {
            for (QByteArrayView line : property) {
                card.crashesVformat = card.crashesVformat || crashesVformat(line);
                card.lines << line.toByteArray();
                *kept += line.size();
            }
        }
        property.clear();
        keep = false;
    };
    const auto add = [&](QByteArrayView line) {
        if (!keep)
            return;
        propertySize += line.size();
        if (propertySize > MAX_VALUE_SIZE)
            keep = false;
        else
            property << line;
    };
    for (QByteArrayView line : lines) {
        if (depth == 0) {
            if (sameText(line, "BEGIN:VCARD")) {
                card = Card();
                card.lines << line.toByteArray();
                depth = 1;
            }
            continue;
        }
        if (inBinary) {
            // Folded, or 2.1 base64 lines (no ':' in them) up to a blank line.
            const bool blank = line.trimmed().isEmpty();
            if (line.startsWith(' ') || line.startsWith('\t') || (!blank && !line.contains(':')))
                continue;
            inBinary = false;
            if (blank)
                continue;
        }
        if (qpContinues) {
            qpContinues = line.endsWith('=');
            add(line);
            continue;
        }
        if (line.startsWith(' ') || line.startsWith('\t')) {
            add(line);
            continue;
        }
        flush();
        if (sameText(line, "BEGIN:VCARD")) {
            ++depth;
            continue;
        }
        if (sameText(line, "END:VCARD")) {
            if (--depth == 0) {
                card.lines << line.toByteArray();
                cards << card;
            }
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        const QByteArrayView head = colon < 0 ? line : line.first(colon);
        const QByteArrayView value = colon < 0 ? QByteArrayView() : line.sliced(colon + 1).trimmed();
        const QByteArrayView name = headName(head);
        qpContinues = line.endsWith('=') && head.toByteArray().toUpper().contains("QUOTED-PRINTABLE");
        if (sameText(name, "AGENT") && sameText(value, "BEGIN:VCARD")) {
            ++depth;
            qpContinues = false;
            continue;
        }
        if (depth > 1)
            continue;
        if (isBinary(name)) {
            inBinary = true;
            qpContinues = false;
            continue;
        }
        keep = isNeeded(name);
        propertySize = 0;
        add(line);
        if (!keep)
            continue;
        if (head.contains("=\""))
            card.quotedParams = true;
        if (sameText(name, "VERSION"))
            card.version = value.toByteArray();
    }
    flush();
    if (depth > 0)
        cards << card;
    return cards;
}

QString decodeBytes(QByteArrayView bytes, const char *charset = nullptr)
{
    if (charset && *charset) {
        QStringDecoder named(charset);
        if (named.isValid()) {
            QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Old phones wrote their own 8-bit code page without saying so.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

// Backslash escapes of a text value. 2.1 knows only "\;".
QString unescape(const QString &text, bool v21)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (v21 && next != QLatin1Char(';')) {
            out += c;
            continue;
        }
        ++i;
        out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
    }
    return out;
}

// Splits at separators that no backslash escapes; the parts keep their escapes.
QStringList splitUnescaped(const QString &text, QChar separator)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            part += c;
            part += text.at(++i);
        } else if (c == separator) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

// A name component; in 3.0 and 4.0 it may list several names ("Anne,Marie").
QString nameText(const QString &component, bool v21)
{
    if (v21)
        return unescape(component, true).simplified();
    QStringList names;
    for (const QString &name : splitUnescaped(component, QLatin1Char(','))) {
        const QString clean = unescape(name, false).simplified();
        if (!clean.isEmpty())
            names << clean;
    }
    return names.join(QLatin1Char(' '));
}

QString telNumber(const Property &property, bool v21)
{
    QString value = property.value.trimmed();
    const bool tel = value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive);
    if (tel) {
        // tel:+44-20-7946-0005;ext=12 -> the number without URI parameters.
        value = value.mid(4);
        const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            value.truncate(semicolon);
        return QUrl::fromPercentEncoding(value.toUtf8()).trimmed();
    }
    if (property.uri)
        return value;
    return unescape(value, v21).simplified();
}

Contact contactFrom(const QList<Property> &properties, bool v21)
{
    Contact contact;
    QString fullName;
    QString organisation;
    bool haveName = false;
    for (const Property &p : properties) {
        if (sameText(p.name, "N") && !haveName) {
            const QStringList parts = splitUnescaped(p.value, QLatin1Char(';'));
            contact.lastName = nameText(parts.value(0), v21);
            contact.firstName = nameText(parts.value(1), v21);
            haveName = !contact.lastName.isEmpty() || !contact.firstName.isEmpty();
        } else if (sameText(p.name, "FN") && fullName.isEmpty()) {
            fullName = unescape(p.value, v21).simplified();
        } else if (sameText(p.name, "ORG") && organisation.isEmpty()) {
            organisation = nameText(splitUnescaped(p.value, QLatin1Char(';')).value(0), v21);
        } else if (sameText(p.name, "TEL")) {
            const QString number = telNumber(p, v21);
            if (!number.isEmpty())
                contact.numbers << number;
        }
    }
    if (!haveName)
        contact.firstName = fullName.isEmpty() ? organisation : fullName;
    return contact;
}

// ---- the content-line reader, for cards libvformat cannot read right

// RFC 6868 caret escapes in parameter values.
QString decodeParameterValue(const QString &value)
{
    if (!value.contains(QLatin1Char('^')))
        return value;
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
        if (c == QLatin1Char('^') && next == QLatin1Char('n')) {
            out += QLatin1Char('\n');
            ++i;
        } else if (c == QLatin1Char('^') && next == QLatin1Char('\'')) {
            out += QLatin1Char('"');
            ++i;
        } else if (c == QLatin1Char('^') && next == QLatin1Char('^')) {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// name *(";" param ["=" value *("," value)]) ":" value, where a parameter
// value may be quoted and then holds ';', ':' and ','.
bool parseContentLine(const QString &line, Property *out)
{
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size && line.at(i) != QLatin1Char(';') && line.at(i) != QLatin1Char(':'))
        ++i;
    QString name = line.left(i).trimmed();
    out->name = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    out->uri = false;
    while (i < size && line.at(i) == QLatin1Char(';')) {
        const qsizetype nameStart = ++i;
        while (i < size && line.at(i) != QLatin1Char('=') && line.at(i) != QLatin1Char(';')
               && line.at(i) != QLatin1Char(':'))
            ++i;
        const QString parameter = line.mid(nameStart, i - nameStart).trimmed();
        if (i >= size || line.at(i) != QLatin1Char('='))
            continue;
        do {
            ++i; // past '=' or ','
            QString value;
            if (i < size && line.at(i) == QLatin1Char('"')) {
                const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
                if (close < 0)
                    return false;
                value = line.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype start = i;
                while (i < size && line.at(i) != QLatin1Char(',') && line.at(i) != QLatin1Char(';')
                       && line.at(i) != QLatin1Char(':'))
                    ++i;
                value = line.mid(start, i - start);
            }
            if (sameText(parameter, "VALUE") && sameText(decodeParameterValue(value), "uri"))
                out->uri = true;
        } while (i < size && line.at(i) == QLatin1Char(','));
    }
    if (i >= size || line.at(i) != QLatin1Char(':'))
        return false;
    out->value = line.mid(i + 1);
    return !out->name.isEmpty();
}

QList<Property> ownProperties(const Card &card)
{
    // Unfold first: a fold may split a multi-byte character.
    QList<QByteArray> logical;
    for (const QByteArray &line : card.lines) {
        if (!logical.isEmpty() && (line.startsWith(' ') || line.startsWith('\t')))
            logical.last() += line.mid(1);
        else
            logical << line;
    }
    QList<Property> properties;
    int depth = 0;
    for (const QByteArray &bytes : logical) {
        Property property;
        if (bytes.trimmed().isEmpty() || !parseContentLine(decodeBytes(bytes), &property))
            continue;
        if (sameText(property.name, "BEGIN")) {
            ++depth;
        } else if (sameText(property.name, "END")) {
            --depth;
        } else if (depth == 1) {
            properties << property;
        }
    }
    return properties;
}

#ifdef QUORVEL_HAVE_VFORMAT
bool vformatProperties(const Card &card, QList<Property> *properties)
{
    QByteArray text = card.lines.join("\r\n") + "\r\n";
    VF_OBJECT_T *object = nullptr;
    VF_PARSER_T *parser = nullptr;
    if (!vf_parse_init(&parser, &object))
        return false;
    const bool parsed = vf_parse_text(parser, text.data(), int(text.size()));
    const bool ended = vf_parse_end(parser);
    if (!object)
        return false;
    if (!parsed || !ended) {
        vf_delete_object(object, 1);
        return false;
    }
    const char *none = nullptr;
    VF_PROP_T *prop = nullptr;
    if (vf_get_property(&prop, object, VFGP_FIND, none, "*", none)) {
        do {
            const char *name = vf_get_prop_name_string(prop, 0);
            void *value = nullptr;
            uint32_t size = 0;
            vf_encoding_t encoding = VF_ENC_UNKNOWN;
            if (!name || !vf_get_prop_value(prop, &value, &size, &encoding))
                continue;
            Property property;
            property.name = QString::fromLatin1(name);
            // Not vf_find_charset(): it reads past the end of a bare
            // "CHARSET", matches "XCHARSET=" and misses "charset=".
            QByteArray charset;
            for (uint32_t i = 1; const char *qualifier = vf_get_prop_name_string(prop, i); ++i) {
                if (qstricmp(qualifier, "VALUE=uri") == 0)
                    property.uri = true;
                else if (qstrnicmp(qualifier, "CHARSET=", 8) == 0)
                    charset = QByteArray(qualifier + 8).trimmed();
            }
            if (encoding == VF_ENC_7BIT || encoding == VF_ENC_QUOTEDPRINTABLE) {
                // libvformat splits at every ';', escaped or not: join the
                // parts back and split them again below.
                QStringList parts;
                for (uint32_t i = 0; i < size; ++i) {
                    const char *part = vf_get_prop_value_string(prop, i);
                    parts << (part ? decodeBytes(part, charset.constData()) : QString());
                }
                property.value = parts.join(QLatin1Char(';'));
            } else if (encoding == VF_ENC_8BIT && value) {
                property.value = decodeBytes(QByteArrayView(static_cast<const char *>(value), size),
                                             charset.constData());
            } else {
                continue; // binary data and nested cards
            }
            *properties << property;
        } while (vf_get_next_property(&prop));
    }
    vf_delete_object(object, 1);
    return true;
}
#endif

Contact readCard(const Card &card)
{
    const bool v21 = card.version == "2.1";
#ifdef QUORVEL_HAVE_VFORMAT
    // 2.1 has no quoted parameter values.
    QList<Property> properties;
    if ((v21 || !card.quotedParams) && !card.crashesVformat && vformatProperties(card, &properties))
        return contactFrom(properties, v21);
#endif
    return contactFrom(ownProperties(card), v21);
}

} // namespace

Result parse(const QByteArray &input)
{
    Result result;
    QByteArray data = input;
    if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                         : QStringDecoder::Utf16BE);
        data = QString(utf16.decode(data.mid(2))).toUtf8();
    }
    if (data.trimmed().isEmpty()) {
        result.status = Status::Empty;
        return result;
    }
    const QList<Card> cards = splitCards(physicalLines(data), &result.parsedBytes);
    if (cards.isEmpty()) {
        result.status = Status::NotVCard;
        return result;
    }
    for (const Card &card : cards)
        result.contacts << readCard(card);
    return result;
}

Result readFile(const QString &path)
{
    Result result;
    if (path.isEmpty()) {
        result.status = Status::NoPath;
        return result;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = Status::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = Status::NotAFile;
        return result;
    }
    if (info.size() > MAX_FILE_SIZE) {
        result.status = Status::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        result.detail = file.errorString();
        return result;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.detail = file.errorString();
        return result;
    }
    return parse(data);
}

} // namespace VCard
