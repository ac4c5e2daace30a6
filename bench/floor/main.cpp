// The floors for start-up, started the way the app is started and, like the
// app with --quit-after-first-screen, writing their page's name to
// QUORVEL_FIRST_SCREEN_FILE and quitting once their first frame is out:
// a window, a stack and one page with a text ("Floor"), or with --form one
// page with three text fields, three labels and a button ("FloorForm").
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QQmlApplicationEngine engine;
    const bool form = app.arguments().contains(QStringLiteral("--form"));
    engine.load(QUrl(form ? QStringLiteral("qrc:/floor/FloorForm.qml") : QStringLiteral("qrc:/floor/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [form] {
        QFile out(qEnvironmentVariable("QUORVEL_FIRST_SCREEN_FILE"));
        if (out.open(QIODevice::WriteOnly))
            out.write(form ? "FloorForm\n" : "Floor\n");
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return app.exec();
}
