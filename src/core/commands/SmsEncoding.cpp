#include "SmsEncoding.h"

#include <QVariantList>
#include <algorithm>
#include <array>

namespace SmsEncoding {

namespace {

// The default table, by septet. 0x1B is the escape to the extension table,
// not a character of its own.
constexpr char16_t kEscape = 0x1B;
// makeLookup() uses only which characters are present; the escape fills its slot so that the
// entries after it keep their septet positions.
constexpr std::array<char16_t, 128> kDefaultTable = {
    u'@', u'£', u'$', u'¥', u'è', u'é', u'ù', u'ì', u'ò', u'Ç', u'\n', u'Ø', u'ø', u'\r', u'Å', u'å',
    u'Δ', u'_', u'Φ', u'Γ', u'Λ', u'Ω', u'Π', u'Ψ', u'Σ', u'Θ', u'Ξ', kEscape, u'Æ', u'æ', u'ß', u'É',
    u' ', u'!', u'"', u'#', u'¤', u'%', u'&', u'\'', u'(', u')', u'*', u'+', u',', u'-', u'.', u'/',
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    u'¡', u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L', u'M', u'N', u'O',
    u'P', u'Q', u'R', u'S', u'T', u'U', u'V', u'W', u'X', u'Y', u'Z', u'Ä', u'Ö', u'Ñ', u'Ü', u'§',
    u'¿', u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h', u'i', u'j', u'k', u'l', u'm', u'n', u'o',
    u'p', u'q', u'r', u's', u't', u'u', u'v', u'w', u'x', u'y', u'z', u'ä', u'ö', u'ñ', u'ü', u'à',
};

// Sent as the escape septet followed by one of the table's.
constexpr std::array<char16_t, 10> kExtensionTable = {
    u'\f', u'^', u'{', u'}', u'\\', u'[', u'~', u']', u'|', u'€',
};

// Septets per UTF-16 unit for the units below 0x400 (every character of
// both tables but the euro sign).
constexpr char16_t kLookupEnd = 0x400;

// Starts zeroed, so a unit found in neither table keeps 0, which gsmSeptets() passes on as "not in
// the alphabet".
std::array<quint8, kLookupEnd> makeLookup()
{
    std::array<quint8, kLookupEnd> lookup{};
    for (char16_t c : kDefaultTable) {
        if (c != kEscape)
            lookup[c] = 1;
    }
    for (char16_t c : kExtensionTable) {
        // The euro sign (0x20AC) would index past the end of the array; gsmSeptets() answers for
        // it separately.
        if (c < kLookupEnd)
            lookup[c] = 2;
    }
    return lookup;
}

// Greedy split into parts of `perPart` units; a character never straddles two.
void pack(Length &length, const QList<int> &sizes, int single, int perPart)
{
    // Only a lone message gets the larger limit. In Gsm7, 160 plain characters make 1 part with 0
    // left, but 161 are split 153 + 8: 2 parts, 145 left, limit 306.
    if (length.units <= single) {
        length.parts = 1;
        length.left = single - length.units;
    } else {
        int parts = 1;
        int used = 0;
        for (int size : sizes) {
            // A two-unit character that finds one unit free moves whole to the next part and the
            // free unit is lost. So 152 plain characters, a euro sign and 10 more (164 units)
            // leave 141 in part 2, and the limit is 305, not 306.
            if (used + size > perPart) {
                ++parts;
                used = 0;
            }
            used += size;
        }
        length.parts = parts;
        length.left = perPart - used;
    }
    length.limit = length.units + length.left;
}

} // namespace

int gsmSeptets(QChar c)
{
    static const std::array<quint8, kLookupEnd> lookup = makeLookup();
    const char16_t u = c.unicode();
    if (u < kLookupEnd)
        return lookup[u];
    return u == u'€' ? 2 : 0;
}

Length measure(const QString &text)
{
    Length length;
    QList<int> septets;
    septets.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int n = gsmSeptets(c);
        if (n == 0) {
            length.outside.append(int(i));
            // Step over the low half, so a pair is reported once, by the index of its high half.
            // The septet list then falls short of the text, which does no harm: it is used only
            // when nothing is outside.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
        septets.append(n);
    }

    if (length.outside.isEmpty()) {
        length.encoding = Encoding::Gsm7;
        for (int n : septets)
            length.units += n;
        pack(length, septets, kGsm7Single, kGsm7Part);
        return length;
    }

    // UCS-2: one unit each, a surrogate pair two that stay together.
    length.encoding = Encoding::Ucs2;
    length.units = int(text.size());
    // One entry per character here, against UTF-16 units in length.units: an emoji made of a
    // surrogate pair adds 2 to units but a single entry of size 2.
    QList<int> units;
    units.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            units.append(2);
            ++i;
        } else {
            units.append(1);
        }
    }
    pack(length, units, kUcs2Single, kUcs2Part);
    return length;
}

} // namespace SmsEncoding

using namespace SmsEncoding;

SmsText::SmsText(QObject *parent) : QObject(parent) {}

QVariantMap SmsText::info(const QString &text) const
{
    const Length length = measure(text);
    QVariantList outside;
    outside.reserve(length.outside.size());
    for (int index : length.outside)
        outside.append(index);
    return {
        {QStringLiteral("encoding"),
         length.encoding == Encoding::Gsm7 ? QStringLiteral("Gsm7") : QStringLiteral("Ucs2")},
        {QStringLiteral("units"), length.units},
        {QStringLiteral("limit"), length.limit},
        {QStringLiteral("parts"), length.parts},
        {QStringLiteral("left"), length.left},
        {QStringLiteral("outside"), outside},
        {QStringLiteral("summary"), summary(length)},
    };
}

QString SmsText::summary(const Length &length)
{
    //: How many text messages the command takes
    const QString messages = tr("%Ln message(s)", "", length.parts);
    //: Characters used of those a message can hold
    const QString count = tr("%L1 of %L2").arg(length.units).arg(length.limit);
    if (length.encoding == Encoding::Ucs2)
        //: %1 is the number of messages, %2 the characters used; UCS-2 is the encoding that
        //: takes every character but holds fewer of them
        return tr("%1, UCS-2, %2").arg(messages, count);
    //: %1 is the number of messages, %2 the characters used
    return tr("%1, %2").arg(messages, count);
}

QString SmsText::visibleSpaces(QString text)
{
    // The middle dot is itself outside the GSM tables, so a text has to be measured before this
    // replacement, as markOutside() does.
    return text.replace(QLatin1Char(' '), QChar(0x00B7));
}

QString SmsText::markOutside(const QString &text, const QColor &highlight) const
{
    const Length length = measure(text);
    // With the default, invalid colour the fallback is used, and name() gives "#c0392b".
    const QString colour = (highlight.isValid() ? highlight : QColor(0xC0, 0x39, 0x2B)).name();
    const QString open = QStringLiteral("<span style=\"background-color:%1;color:#ffffff;\">").arg(colour);

    auto plain = [](QStringView part) {
        // Escape before adding the line breaks; the other way round the inserted tags would be
        // escaped too and show as text.
        QString html = visibleSpaces(part.toString().toHtmlEscaped());
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        return html;
    };

    QString html;
    qsizetype from = 0;
    for (int index : length.outside) {
        html += plain(QStringView(text).mid(from, index - from));
        // The same pair test as in measure(): both halves must land in one span, since a cut
        // between them would leave two broken characters.
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
                          && text.at(index + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        html += open + plain(QStringView(text).mid(index, width)) + QStringLiteral("</span>");
        from = index + width;
    }
    // What follows the last outside character, or the whole text when there is none.
    html += plain(QStringView(text).mid(from));
    return html;
}
