/*
 * Starts the program in three stages: help and version are answered without a display, BackupCli
 * may then handle the command line and end the run, and only after that are the GUI application
 * and the QML engine created. The order matters, since the first two stages must work where no
 * display exists. describe() fills the parser of both the first and the last stage, so the help
 * text and the accepted options cannot drift apart. A bad --lang or --size value, or a root object
 * that fails to load, ends with exit code 1.
 */
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "AccessibleTextInput.h"
#include "BackupCli.h"
#include "state/AppSetup.h"
#include "state/Language.h"

// The QML modules are linked statically. Without these references the linker may drop their
// plugins, and the engine would not find the types.
Q_IMPORT_QML_PLUGIN(Quorvel_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace {

// --quit-after-first-screen: once the first frame is out, write the first
// screen's name to QUORVEL_FIRST_SCREEN_FILE (or stdout) and quit.
void quitAfterFirstFrame(QQuickWindow *window)
{
    // With a threaded render loop frameSwapped comes from the render thread. The queued
    // connection, with the window as context, runs the lambda on the GUI thread, where QML
    // properties may be read.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        QString name;
        if (auto *stack = window->property("stack").value<QObject *>()) {
            if (auto *current = stack->property("currentItem").value<QObject *>())
                name = current->objectName();
        }
        if (name.isEmpty()) {
            // No named screen is up yet. Asking for another frame makes the signal fire again; a
            // still scene might otherwise draw no more and the program would never quit.
            window->update();
            return;
        }
        const QString target = qEnvironmentVariable("QUORVEL_FIRST_SCREEN_FILE");
        QFile out(target);
        // With no file named, or one that cannot be opened, the name goes to the log.
        if (!target.isEmpty() && out.open(QIODevice::WriteOnly))
            out.write(name.toUtf8() + '\n');
        else
            qInfo("%s", qPrintable(name));
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
}

// Built anew at each use: the parser finds an option by its name, so a fresh copy passed to
// isSet() or value() matches the one added in describe().
QCommandLineOption quitOption()
{
    return QCommandLineOption(
        QStringLiteral("quit-after-first-screen"),
        QCoreApplication::translate("main", "Quit once the first screen is drawn; print its name (or write it to "
                                            "the file QUORVEL_FIRST_SCREEN_FILE names)."));
}

QCommandLineOption sizeOption()
{
    return QCommandLineOption(
        QStringLiteral("size"),
        QCoreApplication::translate("main", "Open the window at this size in pixels (default 360x640)."),
        QStringLiteral("WIDTHxHEIGHT"));
}

QCommandLineOption langOption()
{
    return QCommandLineOption(
        QStringLiteral("lang"),
        //: %1 lists the language codes
        QCoreApplication::translate("main", "Show the app in this language instead of the system's: %1. "
                                            "\"pseudo\" and \"pseudo-rtl\" are made-up languages for checking layouts.")
            .arg(Language::available().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
}

// Texts are translated as they are added, so the language must be installed first for them to
// appear in it. answerWithoutDisplay() does that; main() has to parse first, because --lang is
// itself an option.
void describe(QCommandLineParser &parser)
{
    //: The --help text; the names of the settings stay as they are
    parser.setApplicationDescription(QCoreApplication::translate("main",
        "Configures an SMS-controlled door and gate controller.\n\n"
        "Settings (environment):\n"
        "  QUORVEL_DATA_DIR     folder of data.db and the selected-device record\n"
        "  QUORVEL_SMS_OUTBOX   append each message as a JSON line to this file\n"
        "                       instead of opening a composer\n"
        "  QUORVEL_CONTACTS     vCard file of the desktop address book\n"
        "  QUORVEL_THEME        dark or light\n"
        "  QUORVEL_PASSPHRASE   the backup passphrase, instead of asking for it\n\n")
        + BackupCli::usageText());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitOption());
    parser.addOption(sizeOption());
    parser.addOption(langOption());
}

// Help and version need no display, so they are answered before the GUI
// application exists.
void answerWithoutDisplay(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Only these exact spellings are caught here. Others go on to the parser in main().
        if (arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version") {
            QCoreApplication app(argc, argv);
            AppSetup::configureApplication();
            // The second call runs only if the first refuses the language, so a bad --lang does
            // not keep the help from showing.
            Language::install(Language::fromArguments(argc, argv)) || Language::install();
            QCommandLineParser parser;
            describe(parser);
            parser.process(app);   // prints and exits
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    answerWithoutDisplay(argc, argv);
    // A negative result means there was nothing for it to do and the GUI should start; 0 or more
    // is the exit code.
    if (const int rc = BackupCli::run(argc, argv); rc >= 0)
        return rc;
    QGuiApplication app(argc, argv);
    AccessibleTextInput::install();
    AppSetup::configureApplication();
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    // Must come before the engine loads, so that the first screen is built with translated texts.
    if (!Language::install(parser.value(langOption()))) {
        qCritical("quorvel: --lang takes one of %s",
                  qPrintable(Language::available().join(QStringLiteral(", "))));
        return 1;
    }
    // Wayland app id: lets the shell match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quorvel"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (parser.isSet(sizeOption())) {
        const QStringList parts = parser.value(sizeOption()).split(QLatin1Char('x'));
        bool okW = false, okH = false;
        const int w = parts.size() == 2 ? parts.at(0).toInt(&okW) : 0;
        const int h = parts.size() == 2 ? parts.at(1).toInt(&okH) : 0;
        // "640x360" gives 640 and 360. "640" has one part, so both flags stay false and it is
        // refused, as is "640X360", since only a small x splits.
        if (!okW || !okH || w < 200 || h < 200 || w > 10000 || h > 10000) {
            qCritical("quorvel: --size takes WIDTHxHEIGHT, e.g. 640x360 (200 to 10000 each)");
            return 1;
        }
        // Initial properties are applied while the root object is created, so they must be set
        // before load().
        engine.setInitialProperties({{QStringLiteral("width"), w}, {QStringLiteral("height"), h}});
    }
    // exit() does nothing before exec() runs. Queued, the call waits for the event loop; a failure
    // already known when load() returns is caught by the empty list below.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvel/Quorvel.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (parser.isSet(quitOption())) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
            quitAfterFirstFrame(window);
    }
    return app.exec();
}
