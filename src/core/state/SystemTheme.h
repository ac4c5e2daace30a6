#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Whether the system asks for a dark look. QUORVEL_THEME=dark|light
// overrides; otherwise the application palette decides, and a palette
// change is followed.
class SystemTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    static SystemTheme *create(QQmlEngine *, QJSEngine *);
    bool dark() const { return m_dark; }

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SystemTheme();
    void update();
    bool m_dark = false;
};
