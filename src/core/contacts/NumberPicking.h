#pragma once

#include "AddressBook.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Taking a number and a name from the address book into a form's fields.
// A screen owns one, tells it how to fill a target (numberOption 1..4, or
// its one fixed target) and exposes it to its face.
class NumberPicking : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int numberOption READ numberOption NOTIFY numberOptionChanged)
    Q_PROPERTY(QStringList arrayPhones READ arrayPhones NOTIFY arrayPhonesChanged)

public:
    // Writes the cleaned number (when number is non-null) and the contact
    // name (when name is non-null) into the fields of the target.
    using FillFn = std::function<void(int numberOption, const QString *number, const QString *name)>;
    // Shows a message in the screen's warning callout.
    using AdvertFn = std::function<void(const QString &text)>;

    NumberPicking(FillFn fill, AdvertFn advert, QObject *parent = nullptr);
    ~NumberPicking() override;

    int numberOption() const { return m_numberOption; }
    QStringList arrayPhones() const { return m_arrayPhones; }

    // An address-book image was pressed: start the flow for that target.
    Q_INVOKABLE void pick(int numberOption = 1);
    // btnSelect in calloutPhones with the selected row of listPhones (-1: none).
    Q_INVOKABLE void select(int row);

    static QString contactName(const QString &firstName, const QString &lastName);

    static constexpr const char *PICKER_MESSAGE = QT_TR_NOOP("Access to contacts list no allowed by user");

signals:
    void numberOptionChanged();
    void arrayPhonesChanged();
    void calloutPhones();
    void calloutPhonesClose();
    void calloutContactAccessDenied();

private:
    void showPicker(AddressBook *book);
    void onAccessReported(AddressBook::Status status);
    void onContactsReported(const QList<Contact> &contacts);
    // Number and name together, or nothing and the reason the number cannot be sent.
    void fillNumber(const QString &raw, const QString &name);

    FillFn m_fill;
    AdvertFn m_advert;
    int m_numberOption = 1;
    QStringList m_arrayPhones;
    QString m_pendingName; // of the contact whose numbers calloutPhones offers
    QMetaObject::Connection m_accessListener;
    QMetaObject::Connection m_contactListener;
};
