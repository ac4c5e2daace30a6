#pragma once

#include <QString>
#include <QVariantList>

// Finding devices by what the user types: part of a name or serial
// (ignoring case and accents) or of a phone number (ignoring how it is
// written, also in its national form: "07700 900" finds +447700900123).
namespace DeviceSearch {

enum class Order { Stored, Name, Recent };

// The text a search looks in, kept with each device: the folded name, the
// folded serial and the cleaned number, one line each.
QString key(const QString &name, const QString &serial, const QString &phone);

struct Query
{
    QString text;     // folded; empty: no search
    QString number;   // cleaned, when the text is a number
    QString national; // the digits after a leading trunk 0
    bool isEmpty() const { return text.isEmpty(); }
};
Query query(const QString &typed);

// A condition on the search column, its values appended to `values`.
QString condition(const Query &query, QVariantList &values);
QString orderBy(Order order);

// The text with the part the query found underlined (styled text), or
// empty when the query is not in it.
QString markedText(const QString &text, const Query &query);
QString markedNumber(const QString &phone, const Query &query);

} // namespace DeviceSearch
