#pragma once

#include "AuthorisedListModel.h"
#include "ListFormViewModel.h"
#include "contacts/NumberPicking.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The numbers whose calls the device accepts: the list, the form with its
// four commands (authorise only, reject call, answer, delete) and the
// address-book pick into txtNumber / txtName.
class AuthorisedIncomingCallsViewModel : public ListFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString delay READ delay WRITE setDelay NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY formChanged)
    Q_PROPERTY(NumberPicking *picking READ picking CONSTANT)
    Q_PROPERTY(AuthorisedListModel *authoriseds READ authoriseds CONSTANT)

public:
    enum CommandChoice { AuthoriseOnly = 1, RejectCall = 2, Answer = 3, Delete = 4 };
    Q_ENUM(CommandChoice)
    // The answer command is refused once the list holds this many entries.
    static constexpr int kMaxEntries = kMaxRows;

    explicit AuthorisedIncomingCallsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override;

    QString number() const { return m_number; }
    QString name() const { return m_name; }
    QString delay() const { return m_delay; }
    QString phone() const { return m_phone; }
    NumberPicking *picking() { return &m_picking; }
    AuthorisedListModel *authoriseds() { return &m_rows; }

    void setNumber(const QString &v);
    void setName(const QString &v);
    void setDelay(const QString &v);

    // btnAuthorise: the command of the selected radio.
    Q_INVOKABLE void send();
    // A tap on a row of listAuthorised.
    Q_INVOKABLE void selectEntry(int index);

    // The command text of the selected radio, as it would be handed off.
    QString commandText() const;

signals:
    void formChanged();

protected:
    void clearForm() override;

private:
    void clearNumberAndName();
    // The store key of the current device's entry for a number.
    static AuthorisedRow key(const QString &phone);
    // The number field as the device is sent it.
    QString sentNumber() const;
    // A stored row holds the number field's text exactly (stored before
    // numbers were cleaned).
    bool storedAsTyped();
    void storeEntry(const QString &mode, UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err);
    QString flag(int k) const;

    AuthorisedListModel m_rows;
    QString m_number;
    QString m_name;
    QString m_delay;
    QString m_phone;
    NumberPicking m_picking;
};
