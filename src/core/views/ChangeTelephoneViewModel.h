#pragma once

#include "CallButtonNames.h"
#include "CallButtonSlot.h"
#include "ViewModelBase.h"
#include "contacts/NumberPicking.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The ten call buttons: the button list (listButtons, ending in
// "Change..."), the three-number dialling sequence of the picked button with
// its set and delete commands, the button names (calloutNames) and the
// address-book pick into a slot.
class ChangeTelephoneViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList buttonEntries READ buttonEntries NOTIFY buttonEntriesChanged)
    // 0 to 9 for positions 1 to 10; -1 when no call button is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(CallButtonSlot *slot1 READ slot1 CONSTANT)
    Q_PROPERTY(CallButtonSlot *slot2 READ slot2 CONSTANT)
    Q_PROPERTY(CallButtonSlot *slot3 READ slot3 CONSTANT)
    Q_PROPERTY(NumberPicking *picking READ picking CONSTANT)
    // The rows of calloutNames, one per position.
    Q_PROPERTY(QStringList nameNumbers READ nameNumbers NOTIFY nameRowsChanged)
    Q_PROPERTY(QStringList nameLetters READ nameLetters NOTIFY nameRowsChanged)

public:
    static constexpr int kChangeEntry = CallButtonNames::kButtons;   // index of "Change..."

    explicit ChangeTelephoneViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("CallButton"); }

    QStringList buttonEntries() const { return m_entries; }
    int selectedIndex() const { return m_selectedIndex; }
    CallButtonSlot *slot1() { return &m_slots[0]; }
    CallButtonSlot *slot2() { return &m_slots[1]; }
    CallButtonSlot *slot3() { return &m_slots[2]; }
    CallButtonSlot *slot(int s) { return &m_slots[s - 1]; }
    NumberPicking *picking() { return &m_picking; }
    QStringList nameNumbers() const { return m_nameNumbers; }
    QStringList nameLetters() const { return m_nameLetters; }
    QList<CallButtonNames::Name> names() const { return m_names; }

    // Store object, position 1 into the form, the button names.
    Q_INVOKABLE void start() override;
    // A user's pick in listButtons: a button (0 to 9) or "Change...".
    Q_INVOKABLE void pickEntry(int index);
    // Edits in calloutNames, row 1 to 10.
    Q_INVOKABLE void setNameNumber(int row, const QString &text);
    Q_INVOKABLE void setNameLetter(int row, const QString &text);
    // btnSaveNames.
    Q_INVOKABLE void saveNames();
    // btnUpdate and btnDelete.
    Q_INVOKABLE void update();
    Q_INVOKABLE void remove();

    // The command texts as they would be handed off.
    QString setCommandText() const;
    QString deleteCommandText() const;

signals:
    void buttonEntriesChanged();
    void selectedIndexChanged();
    void nameRowsChanged();
    void calloutNames();
    void calloutNamesClose();

private:
    int position() const { return m_selectedIndex + 1; }
    bool buttonSelected() const;
    void setSelectedIndex(int index);
    void loadButton(int position);
    void loadNames();
    void setNames(const QList<CallButtonNames::Name> &names);
    QString validate() const;
    int usedSlots() const;

    QList<CallButtonNames::Name> m_names;   // empty until loaded
    QStringList m_entries;
    int m_selectedIndex = 0;
    CallButtonSlot m_slots[3];
    NumberPicking m_picking;
    QStringList m_nameNumbers;
    QStringList m_nameLetters;
};
