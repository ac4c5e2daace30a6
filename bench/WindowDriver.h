#pragma once

// The app's window in a benchmark: its stack, and the time from an action to
// the end of the next frame.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace {

[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
    std::exit(1);
}

class Driver
{
public:
    explicit Driver(QQuickWindow *window) : m_window(window)
    {
        m_stack = window->property("stack").value<QObject *>();
        if (!m_stack)
            die(QStringLiteral("the window has no stack"));
    }

    QObject *stack() const { return m_stack; }
    QObject *current() const { return m_stack->property("currentItem").value<QObject *>(); }
    bool busy() const { return m_stack->property("busy").toBool(); }

    void eval(const QString &js)
    {
        QQmlExpression expr(qmlContext(m_window), m_window, js);
        expr.evaluate();
        if (expr.hasError())
            die(expr.error().toString());
    }

    // Milliseconds from running `js` to the end of the next frame; under
    // callgrind, that stretch counted as `label` when one is given.
    double timeToFrame(const QString &js, const QString &label = {})
    {
        QQmlExpression expr(qmlContext(m_window), m_window, js);
        return timeToFrame([&] {
            expr.evaluate();
            if (expr.hasError())
                die(expr.error().toString());
        }, label, js);
    }

    double timeToFrame(const std::function<void()> &act, const QString &label, const QString &what)
    {
        QEventLoop loop;
        double ms = -1;
        QElapsedTimer timer;
        auto c = QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (ms >= 0)
                return;
            ms = Bench::elapsedMs(timer);
            if (!label.isEmpty())
                Bench::dumpCounts(label);
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        if (!label.isEmpty())
            Bench::startCounting();
        timer.start();
        act();
        // Nothing to draw would leave no frame: ask for one.
        m_window->update();
        if (ms < 0)
            loop.exec();
        QObject::disconnect(c);
        if (ms < 0)
            die(QStringLiteral("no frame after %1").arg(what));
        return ms;
    }

    void waitFrame()
    {
        QEventLoop loop;
        QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        m_window->update();
        loop.exec();
    }

    void waitIdle()
    {
        QElapsedTimer t;
        t.start();
        while (busy()) {
            if (t.elapsed() > 20000)
                die(QStringLiteral("the stack stays busy"));
            QEventLoop loop;
            QObject::connect(m_stack, SIGNAL(busyChanged()), &loop, SLOT(quit()));
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
        waitFrame();
    }

private:
    QQuickWindow *m_window;
    QObject *m_stack = nullptr;
};

// "DATA_DIR RUNS": the app is pointed at the store; the rounds.
int storeAndRuns(int argc, char *argv[], const char *usage)
{
    if (argc != 3)
        die(QString::fromLatin1(usage));
    qputenv("QUORVEL_DATA_DIR", argv[1]);
    return QString::fromLocal8Bit(argv[2]).toInt();
}

// The app's window, as the app makes it.
QQuickWindow *appWindow(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Quorvel/Quorvel.qml")));
    auto *window = qobject_cast<QQuickWindow *>(component.create());
    if (!window)
        die(component.errorString());
    return window;
}

} // namespace
