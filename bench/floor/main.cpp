// The floor for start-up: a window, a stack and one page, started the way the
// app is started and, like the app with --quit-after-first-screen, writing
// its page's name to QUORVEL_FIRST_SCREEN_FILE and quitting once its first
// frame is out.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        QFile out(qEnvironmentVariable("QUORVEL_FIRST_SCREEN_FILE"));
        if (out.open(QIODevice::WriteOnly))
            out.write("Floor\n");
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return app.exec();
}
