#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A contact as the address-book picker reports it.
struct Contact
{
    QString firstName;
    QString lastName;
    QStringList numbers; // values as written in the address book, picker order
    int numberCount() const { return int(numbers.size()); }
};

// The phone's address-book picker, as the picking flow needs it.
class AddressBook : public QObject
{
    Q_OBJECT
public:
    enum class Status { Authorised, NotDetermined, ShouldExplain, Denied, Restricted, Unknown };
    Q_ENUM(Status)

    using QObject::QObject;
    ~AddressBook() override = default;

    virtual bool hasAccess() const = 0;
    virtual Status authorisationStatus() const = 0;
    // Answered later by one accessReported().
    virtual void requestAccess() = 0;
    virtual bool isSupported() const = 0;
    // False when the picker cannot be shown; otherwise contactsReported() follows
    // (with no contact when the user cancels).
    virtual bool showPicker() = 0;

    // The app-wide picker; the desktop one unless a test set another.
    static AddressBook *instance();
    // Takes no ownership; nullptr restores the default.
    static void setInstance(AddressBook *book);

signals:
    void accessReported(AddressBook::Status status);
    void contactsReported(const QList<Contact> &contacts);
};
