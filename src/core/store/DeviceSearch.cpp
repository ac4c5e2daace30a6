/*
 * Builds the text that devices are searched by, turns typed input into an SQL condition on it, and
 * underlines the hit for display. key() and query() fold text in the same way, which lets
 * condition() compare with plain instr(). markedText() and markedNumber() find the match again in
 * the shown text and map it back through the positions recorded while folding or collecting
 * digits.
 */
#include "DeviceSearch.h"

#include "commands/PhoneNumber.h"

#include <QList>
#include <QStringList>

namespace DeviceSearch {

namespace {

// Folded text and, for each of its characters, where it came from.
struct Folded
{
    QString text;
    // Same length as text: entry i is the source index that character i came from.
    QList<qsizetype> from;
};

// Decomposes each character, drops accents and folds case, so "É" becomes "e". One source
// character may yield several: the ligature "ﬁ" gives "f" and "i", both with the same source
// index.
Folded fold(const QString &source)
{
    Folded out;
    out.text.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const qsizetype start = i;
        QString piece(source.at(i));
        // A surrogate pair is taken whole, since half of it cannot be normalized.
        if (source.at(i).isHighSurrogate() && i + 1 < source.size())
            piece += source.at(++i);
        for (const QChar c : piece.normalized(QString::NormalizationForm_KD)) {
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            out.text += c.toCaseFolded();
            out.from << start;
        }
    }
    return out;
}

// "0044..." is "+44...".
QString cleaned(const QString &number)
{
    const PhoneNumber::Cleaned c = PhoneNumber::cleanNumber(number);
    // An empty result tells the callers that the text is not a usable number.
    if (!c.ok)
        return {};
    return c.number.startsWith(QLatin1String("00")) ? QLatin1Char('+') + c.number.mid(2) : c.number;
}

// The part [at, at + length) of folded text, underlined in the source.
QString marked(const QString &source, const QList<qsizetype> &from, qsizetype at, qsizetype length)
{
    // Needs a valid match of at least one character. The end comes from the last matched
    // character's own source index, because folded and source lengths can differ.
    const qsizetype begin = from.at(at);
    qsizetype end = from.at(at + length - 1) + 1;
    if (source.at(end - 1).isHighSurrogate())
        ++end;
    // The three pieces are escaped after cutting, since the indexes count unescaped characters.
    return source.left(begin).toHtmlEscaped() + QLatin1String("<u>") + source.mid(begin, end - begin).toHtmlEscaped()
           + QLatin1String("</u>") + source.mid(end).toHtmlEscaped();
}

} // namespace

QString key(const QString &name, const QString &serial, const QString &phone)
{
    const QString number = cleaned(phone);
    // The line breaks keep a match from running from one field into the next, and condition()
    // relies on them to find where a number starts. A phone text that cannot be cleaned is kept in
    // folded form.
    return fold(name).text + QLatin1Char('\n') + fold(serial).text + QLatin1Char('\n')
           + (number.isEmpty() ? fold(phone).text : number);
}

Query query(const QString &typed)
{
    Query q;
    const QString text = typed.trimmed();
    q.text = fold(text).text;
    if (q.text.isEmpty() || !PhoneNumber::looksLikeNumber(text))
        return q;
    q.number = cleaned(text);
    // "0301234" gives the national part "301234". A "00" prefix has already become "+", and a lone
    // "0" is left out because its national part would be empty.
    if (q.number.size() > 1 && q.number.startsWith(QLatin1Char('0')))
        q.national = q.number.mid(1);
    return q;
}

// Appends to values in the order of the placeholders, so the caller must bind them in that same
// order.
QString condition(const Query &query, QVariantList &values)
{
    QStringList parts{QStringLiteral("instr(search, ?) > 0")};
    values << query.text;
    if (!query.number.isEmpty() && query.number != query.text) {
        parts << QStringLiteral("instr(search, ?) > 0");
        values << query.number;
    }
    // After a country code of one to three digits; the patterns only for
    // the few texts that hold the digits at all (a pattern costs more).
    if (!query.national.isEmpty()) {
        QStringList codes;
        QString code;
        for (int digits = 1; digits <= 3; ++digits) {
            code += QLatin1String("[0-9]");
            codes << QStringLiteral("search GLOB ?");
            // For "301234" the first pattern is "*\n+[0-9]301234*"; each round allows one more
            // digit of country code. The line break and plus tie the code to the start of a field.
            values << QLatin1String("*\n+") + code + query.national + QLatin1Char('*');
        }
        parts << QStringLiteral("(instr(search, ?) > 0 AND (%1))").arg(codes.join(QLatin1String(" OR ")));
        // The three patterns are already in the list, but the placeholder of instr() comes before
        // theirs in the SQL, so its value goes in front of them.
        values.insert(values.size() - 3, query.national);
    }
    return QLatin1Char('(') + parts.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

QString orderBy(Order order)
{
    // The search text starts with the folded name.
    switch (order) {
    case Order::Name:
        // The id settles the order of rows whose search texts are equal.
        return QStringLiteral(" ORDER BY search, id");
    case Order::Recent:
        return QStringLiteral(" ORDER BY last_used DESC, search");
    case Order::Stored:
        break;
    }
    return QStringLiteral(" ORDER BY id");
}

QString markedText(const QString &text, const Query &query)
{
    if (query.isEmpty())
        return {};
    const Folded f = fold(text);
    // Only the first occurrence is marked; without one the result is empty.
    const qsizetype at = f.text.indexOf(query.text);
    return at < 0 ? QString() : marked(text, f.from, at, query.text.size());
}

QString markedNumber(const QString &phone, const Query &query)
{
    if (query.number.isEmpty())
        return markedText(phone, query);
    // The number's digits (and its +) as written, with where each stands.
    QString digits;
    QList<qsizetype> from;
    for (qsizetype i = 0; i < phone.size(); ++i) {
        const QChar c = phone.at(i);
        // A plus counts only before the first digit, as in an international prefix.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == QLatin1Char('+') && digits.isEmpty())) {
            digits += c;
            from << i;
        }
    }
    if (digits.startsWith(QLatin1String("00"))) {
        digits.replace(0, 2, QLatin1Char('+'));
        // Two zeros became one plus, so one index goes too and the lists stay aligned. The plus
        // now points at the first zero, and underlining it takes in both.
        from.removeAt(1);
    }
    qsizetype at = digits.indexOf(query.number);
    qsizetype length = query.number.size();
    // Mirrors the patterns of condition(). With "+44301234" and national part "301234", code 1
    // fails and code 2 matches at index 3, so the country code is not underlined.
    for (int code = 1; at < 0 && !query.national.isEmpty() && code <= 3; ++code) {
        if (digits.startsWith(QLatin1Char('+')) && digits.mid(1 + code).startsWith(query.national)) {
            at = 1 + code;
            length = query.national.size();
        }
    }
    return at < 0 ? markedText(phone, query) : marked(phone, from, at, length);
}

} // namespace DeviceSearch
