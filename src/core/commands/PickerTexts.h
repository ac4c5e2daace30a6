#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the time, date and delay fields, from the command language,
// for the QML pickers.
class PickerTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PickerTexts(QObject *parent = nullptr) : QObject(parent) {}

    // "HH:NN", the hour after midnight written 24.
    Q_INVOKABLE QString timeText(int hours, int minutes) const;
    // "DD/MM/YYYY"; empty for a day the month does not have.
    Q_INVOKABLE QString dateText(int year, int month, int day) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    // A delay in words, e.g. "1 h 2 min 5 s"; the zero parts are left out.
    Q_INVOKABLE QString delayText(int seconds) const;
};
