#pragma once

#include "ListFormViewModel.h"
#include "PinCodeListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The keypad's PIN codes: the list and the form with its three commands
// (add, change code, delete).
class ChangePinsViewModel : public ListFormViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY formChanged)
    Q_PROPERTY(QString newCode READ newCode WRITE setNewCode NOTIFY formChanged)
    Q_PROPERTY(QString pin_code READ pin_code NOTIFY formChanged)
    Q_PROPERTY(PinCodeListModel *pinCodes READ pinCodes CONSTANT)
    // The selected code was stored before its time profiles were kept.
    Q_PROPERTY(bool profilesUnknown READ profilesUnknown NOTIFY formChanged)

public:
    enum CommandChoice { Add = 1, ChangeCode = 2, Delete = 3 };
    Q_ENUM(CommandChoice)
    // Adding is refused once the list holds this many codes.
    static constexpr int kMaxCodes = kMaxRows;

    explicit ChangePinsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override;

    QString code() const { return m_code; }
    QString newCode() const { return m_newCode; }
    QString pin_code() const { return m_pinCode; }
    PinCodeListModel *pinCodes() { return &m_rows; }
    bool profilesUnknown() const { return m_profilesUnknown; }

    // Why adding this code would be refused, or empty.
    static QString addRefusal(const QString &code);
    // Whether a stored row holds its time profiles (rows from before they were kept do not).
    static bool profilesKnown(const PinCodeRow &row);

    void setCode(const QString &v);
    void setNewCode(const QString &v);

    // btnSendCommand: the command of the selected radio.
    Q_INVOKABLE void send();
    // A row of listPinCodes selected.
    Q_INVOKABLE void selectCode(int index);

    QString commandText() const;

signals:
    void formChanged();

protected:
    void clearForm() override;

private:
    void setPinCode(const QString &v);
    // The stored word: empty for "No action" or no selection.
    QString storedWord(int k) const;
    // The stored flag of time profile k: "1" or "0".
    QString storedPeriod(int k) const;
    void setProfilesUnknown(bool unknown);
    // Whether the store holds this code for the current device.
    // The store key of the current device's row for a code.
    static PinCodeRow key(const QString &code);
    bool codeStored(const QString &code);
    // The code field as the store keys it: as typed when a row holds it so.
    QString storedCode();

    PinCodeListModel m_rows;
    QString m_code;
    QString m_newCode;
    QString m_pinCode;
    bool m_profilesUnknown = false;
};
