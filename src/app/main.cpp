#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "utils/AppSetup.h"

Q_IMPORT_QML_PLUGIN(Quorvel_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace {

// --quit-after-first-screen: once the first frame is out, write the first
// screen's name to QUORVEL_FIRST_SCREEN_FILE (or stdout) and quit.
void quitAfterFirstFrame(QQuickWindow *window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        QString name;
        if (auto *stack = window->property("stack").value<QObject *>()) {
            if (auto *current = stack->property("currentItem").value<QObject *>())
                name = current->objectName();
        }
        if (name.isEmpty()) {
            window->update();
            return;
        }
        const QString target = qEnvironmentVariable("QUORVEL_FIRST_SCREEN_FILE");
        QFile out(target);
        if (!target.isEmpty() && out.open(QIODevice::WriteOnly))
            out.write(name.toUtf8() + '\n');
        else
            qInfo("%s", qPrintable(name));
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::configureApplication();
    // Wayland app id: lets the shell match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quorvel"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvel/Quorvel.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (app.arguments().contains(QStringLiteral("--quit-after-first-screen"))) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
            quitAfterFirstFrame(window);
    }
    return app.exec();
}
