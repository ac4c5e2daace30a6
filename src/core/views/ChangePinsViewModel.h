#pragma once

#include "PinCodeListModel.h"
#include "RelaySelection.h"
#include "ViewModelBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The keypad's PIN codes: the list and the form with its three commands
// (add, change code, delete).
class ChangePinsViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY formChanged)
    Q_PROPERTY(QString newCode READ newCode WRITE setNewCode NOTIFY formChanged)
    Q_PROPERTY(int command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(QString pin_code READ pin_code NOTIFY formChanged)
    Q_PROPERTY(int back READ back NOTIFY backChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(RelaySelection *relays READ relays CONSTANT)
    Q_PROPERTY(PinCodeListModel *pinCodes READ pinCodes CONSTANT)

public:
    enum CommandChoice { Add = 1, ChangeCode = 2, Delete = 3 };
    // Adding is refused once the list holds this many codes.
    static constexpr int kMaxCodes = 100;

    explicit ChangePinsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override;

    QString code() const { return m_code; }
    QString newCode() const { return m_newCode; }
    int command() const { return m_command; }
    QString pin_code() const { return m_pinCode; }
    int back() const { return m_back; }
    int selectedIndex() const { return m_selectedIndex; }
    RelaySelection *relays() { return &m_relays; }
    PinCodeListModel *pinCodes() { return &m_rows; }

    void setCode(const QString &v);
    void setNewCode(const QString &v);
    // A radio choice: switches the state and nothing else.
    void setCommand(int command);

    Q_INVOKABLE void start() override;
    // btnSendCommand: the command of the selected radio.
    Q_INVOKABLE void send();
    // A row of listPinCodes selected.
    Q_INVOKABLE void selectCode(int index);
    // btnAddNewDevice.
    Q_INVOKABLE void addNew();
    // The back control: first back to the list, then leave.
    Q_INVOKABLE void goBack();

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
    void setPinCode(const QString &v);
    // The stored word: empty for "No action" or no selection.
    QString storedWord(int k) const;

    QString m_code;
    QString m_newCode;
    int m_command = Add;
    QString m_pinCode;
    int m_back = 0;
    int m_selectedIndex = -1;
    RelaySelection m_relays;
    PinCodeListModel m_rows;
};
