#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QDate;
class QTime;

// The texts of the time, date and delay fields for the QML pickers. They are
// only shown: what is sent comes from Commands.
class PickerTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PickerTexts(QObject *parent = nullptr) : QObject(parent) {}

    // The time as the locale writes it; with no locale set (C), as the device
    // is sent it: "HH:NN", the hour after midnight written 24.
    Q_INVOKABLE QString timeText(int hours, int minutes) const;
    // The date as the locale writes it, with the whole year; with no locale
    // set, "DD/MM/YYYY". Empty for a day the month does not have.
    Q_INVOKABLE QString dateText(int year, int month, int day) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    // A delay in words, e.g. "1 h 2 min 5 s"; the zero parts are left out.
    Q_INVOKABLE QString delayText(int seconds) const;

    static QString shownTime(const QTime &time);
    static QString shownDate(const QDate &date);
};
