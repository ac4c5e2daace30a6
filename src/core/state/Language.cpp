#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

const QString kDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("quorvel_");

struct Installed {
    QTranslator *app = nullptr;
    QTranslator *qt = nullptr;
    QString code = QStringLiteral("en");
};

Installed &installed()
{
    static Installed state;
    return state;
}

void removeInstalled()
{
    Installed &state = installed();
    for (QTranslator **t : {&state.app, &state.qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    state.code = QStringLiteral("en");
}

// Shown formats for the pseudo-languages: plain English ones, and for the right-to-left
// one those of a right-to-left language with Latin digits.
QLocale localeFor(const QString &code)
{
    if (code == QLatin1String("pseudo"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (code == QLatin1String("pseudo-rtl"))
        return QLocale(QLocale::Hebrew, QLocale::Israel);
    return QLocale(code);
}

// The source texts are English; the translation adds only the forms of "%n row(s)".
void installEnglish()
{
    auto *english = new QTranslator;
    if (english->load(kPrefix + QStringLiteral("en"), kDir)) {
        installed().app = english;
        QCoreApplication::installTranslator(english);
    } else {
        delete english;
    }
}

// Before anything is shown, in the app and in every test: plurals read "1 row", "2 rows"
// even where nobody chose a language.
void startInEnglish()
{
    if (!installed().app)
        installEnglish();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startInEnglish)

QStringList available()
{
    QStringList codes;
    const QStringList files = QDir(kDir).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        codes << file.mid(kPrefix.size()).chopped(3);
    codes << QStringLiteral("en");
    codes.removeDuplicates();
    codes.sort();
    return codes;
}

QString pick(const QStringList &uiLanguages)
{
    const QStringList codes = available();
    for (QString language : uiLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // English is what the sources are written in: an English preference ends the search.
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            break;
        if (codes.contains(language))
            return language;
        if (codes.contains(base))
            return base;
    }
    return QStringLiteral("en");
}

bool install(const QString &code)
{
    const bool bySystem = code.isEmpty();
    if (!bySystem && !available().contains(code))
        return false;
    removeInstalled();
    Installed &state = installed();
    // The system's own formats, whichever of our languages serves its texts.
    const QLocale locale = bySystem ? QLocale::system() : localeFor(code);
    QLocale::setDefault(locale);

    auto *app = new QTranslator;
    const QString chosen = bySystem ? pick(locale.uiLanguages()) : code;
    if (app->load(kPrefix + chosen, kDir)) {
        state.app = app;
        state.code = chosen;
        QCoreApplication::installTranslator(app);
    } else {
        delete app;
    }
    auto *qt = new QTranslator;
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        state.qt = qt;
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

QString current()
{
    return installed().code;
}

QString fromArguments(int argc, char **argv)
{
    const QByteArray option("--lang");
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == option && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (arg.startsWith(option + '='))
            return QString::fromLocal8Bit(arg.mid(option.size() + 1));
    }
    return {};
}

} // namespace Language
