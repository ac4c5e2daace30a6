/*
 * Keeps one dark flag up to date: the constructor computes it and an event filter on the
 * application recomputes it at each palette change. QML gets the instance from create().
 */
#include "SystemTheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

SystemTheme::SystemTheme()
{
    if (qApp)
        qApp->installEventFilter(this);
    update();
}

SystemTheme *SystemTheme::create(QQmlEngine *, QJSEngine *)
{
    static SystemTheme *instance = new SystemTheme;
    // Without this the QML engine could delete an object that the static pointer still refers to.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

bool SystemTheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update();
    // The event is only observed; false lets it go on to its receiver.
    return false;
}

void SystemTheme::update()
{
    bool dark = false;
    const QByteArray forced = qgetenv("QUORVEL_THEME");
    if (forced == "dark")
        dark = true;
    else if (forced != "light")
        dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
