#pragma once

#include <QString>

// The help screen's texts, one per topic key, as Qt styled text.
namespace HelpTexts {

QString title(const QString &topic);
QString body(const QString &topic);

} // namespace HelpTexts
