#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Helpers of screen reader and keyboard use: the caption a form field sits
// under (its accessible name), and scrolling a focused control into view.
class A11y : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The nearest FieldCaption before the field, among its siblings or those
    // of a containing layout.
    Q_INVOKABLE QQuickItem *captionFor(QQuickItem *field) const;
    // Scrolls the nearest Flickable around the item as little as shows it.
    Q_INVOKABLE void showInView(QQuickItem *item) const;
    // Presses the submitButton of the nearest container that names one
    // (a form with a single action); false where none is there to press.
    Q_INVOKABLE bool submit(QQuickItem *field) const;
};
