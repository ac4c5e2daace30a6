#pragma once

#include "RelayRowsModel.h"
#include "RelaySelection.h"
#include "ViewModelBase.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A screen with a list of stored entries and a form of numbered commands
// (radios command1..): the list's state while rows are stored, one form
// state per command, and a back control that first returns to the list.
class ListFormViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(int back READ back NOTIFY backChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(RelaySelection *relays READ relays CONSTANT)

public:
    // Adding is refused once the list holds this many entries.
    static constexpr int kMaxRows = 100;

    int command() const { return m_command; }
    int back() const { return m_back; }
    int selectedIndex() const { return m_selectedIndex; }
    RelaySelection *relays() { return &m_relays; }

    // A radio choice: switches the state and nothing else.
    void setCommand(int command);

    // Store object, relay names, rows.
    Q_INVOKABLE void start() override;
    // btnAddNewDevice: an empty form of the first command shown.
    Q_INVOKABLE void addNew();
    // The back control: first back to the list, then leave.
    Q_INVOKABLE void goBack();

signals:
    void commandChanged();
    void backChanged();
    void selectedIndexChanged();

protected:
    // formStates[i] is the state of command i + 1; an empty store shows
    // firstCommand's form.
    ListFormViewModel(QString listState, QStringList formStates, int firstCommand,
                      RelayRowsModel *rows, QObject *parent);

    bool listShown() const { return state() == m_listState; }
    void showForm(int command);
    void reload();
    // Shows a stored row in the form: selected, back goes to the list.
    // False for a row that does not exist.
    bool beginSelect(int index);
    int rowCount() const { return m_rows->count(); }
    StoreRow row(int index) const { return m_rows->row(index); }

    // The table whose rows of the current device the list shows, in its
    // key order: counted on reload, read a page at a time as they are shown.
    template<typename Row>
    void listRowsOf()
    {
        m_table = &Row::table();
    }
    // addNew's work on the form fields.
    virtual void clearForm() = 0;

    RelaySelection m_relays;

private:
    void setBack(int back);
    void setSelectedIndex(int index);

    const QString m_listState;
    const QStringList m_formStates;
    const int m_firstCommand;
    RelayRowsModel *m_rows;
    const TableShape *m_table = nullptr;
    int m_command;
    int m_back = 0;
    int m_selectedIndex = -1;
};
