#pragma once

#include <QString>
#include <QStringList>

// The language the app shows. What is sent to the device never depends on it.
namespace Language {

// Installs the translators for `code` ("de", "en", "pseudo", "pseudo-rtl"), or for the
// system's languages (LANGUAGE, LANG) when `code` is empty, falling back to English; makes
// the matching locale the default so that shown dates and numbers follow. Qt's own texts
// follow when their translations are installed. An unknown code changes nothing and
// returns false. Call after the application object exists.
bool install(const QString &code = {});

// The code of the first of the preferred languages (as in QLocale::uiLanguages()) that the
// app has, or "en"; an English one ends the search.
QString pick(const QStringList &uiLanguages);

// The code in use: "en" when no translation matched.
QString current();

// Every code that install() accepts.
QStringList available();

// The value of --lang (or --lang=CODE) in argv, or empty: for what runs before the
// option parser.
QString fromArguments(int argc, char **argv);

} // namespace Language
