#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

} // namespace

QStringList available()
{
    QStringList codes;
    const QStringList files = QDir(kDir).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        codes << file.mid(kPrefix.size()).chopped(3);
    codes.sort();
    codes.prepend(QStringLiteral("en"));
    return codes;
}

bool install(const QString &code)
{
    const bool bySystem = code.isEmpty();
    if (!bySystem && !available().contains(code))
        return false;
    removeInstalled();
    Installed &state = installed();
    const QLocale locale = bySystem ? QLocale::system() : localeFor(code);
    QLocale::setDefault(locale);
    if (code == QLatin1String("en"))
        return true;

    auto *app = new QTranslator;
    bool loaded = false;
    if (bySystem) {
        // The first preferred language that we have; English (the source texts) counts too.
        for (const QString &language : locale.uiLanguages()) {
            if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
                break;
            if ((loaded = app->load(QLocale(language), QStringLiteral("quorvel"), QStringLiteral("_"), kDir)))
                break;
        }
    } else {
        loaded = app->load(kPrefix + code, kDir);
    }
    if (loaded) {
        state.app = app;
        state.code = bySystem ? QFileInfo(app->filePath()).completeBaseName().mid(kPrefix.size()) : code;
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
