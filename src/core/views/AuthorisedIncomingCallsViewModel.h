#pragma once

#include "AuthorisedListModel.h"
#include "RelaySelection.h"
#include "ViewModelBase.h"
#include "contacts/NumberPicking.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The numbers whose calls the device accepts: the list, the form with its
// four commands (authorise only, reject call, answer, delete) and the
// address-book pick into txtNumber / txtName.
class AuthorisedIncomingCallsViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString delay READ delay WRITE setDelay NOTIFY formChanged)
    Q_PROPERTY(int command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY formChanged)
    Q_PROPERTY(int back READ back NOTIFY backChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(RelaySelection *relays READ relays CONSTANT)
    Q_PROPERTY(NumberPicking *picking READ picking CONSTANT)
    Q_PROPERTY(AuthorisedListModel *authoriseds READ authoriseds CONSTANT)

public:
    enum CommandChoice { AuthoriseOnly = 1, RejectCall = 2, Answer = 3, Delete = 4 };
    // The answer command is refused once the list holds this many entries.
    static constexpr int kMaxEntries = 100;

    explicit AuthorisedIncomingCallsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override;

    QString number() const { return m_number; }
    QString name() const { return m_name; }
    QString delay() const { return m_delay; }
    int command() const { return m_command; }
    QString phone() const { return m_phone; }
    int back() const { return m_back; }
    int selectedIndex() const { return m_selectedIndex; }
    RelaySelection *relays() { return &m_relays; }
    NumberPicking *picking() { return &m_picking; }
    AuthorisedListModel *authoriseds() { return &m_rows; }

    void setNumber(const QString &v);
    void setName(const QString &v);
    void setDelay(const QString &v);
    // A radio choice: switches the state and nothing else.
    void setCommand(int command);

    // Store object, relay names, rows.
    Q_INVOKABLE void start() override;
    // btnAuthorise: the command of the selected radio.
    Q_INVOKABLE void send();
    // A tap on a row of listAuthorised.
    Q_INVOKABLE void selectEntry(int index);
    // btnAddNewDevice.
    Q_INVOKABLE void addNew();
    // The back control: first back to the list, then leave.
    Q_INVOKABLE void goBack();

    // The command text of the selected radio, as it would be handed off.
    QString commandText() const;

signals:
    void formChanged();
    void commandChanged();
    void backChanged();
    void selectedIndexChanged();

private:
    UtilDB *store();
    void reload();
    void showForm(int command);
    void setBack(int back);
    void setSelectedIndex(int index);
    void clearNumberAndName();
    void resetRelayLists();
    void storeEntry(const QString &mode, UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err);
    QString flag(int k) const;

    QString m_number;
    QString m_name;
    QString m_delay;
    int m_command = RejectCall;
    QString m_phone;
    int m_back = 0;
    int m_selectedIndex = -1;
    RelaySelection m_relays;
    NumberPicking m_picking;
    AuthorisedListModel m_rows;
};
