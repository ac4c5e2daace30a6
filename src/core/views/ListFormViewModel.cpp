/*
 * Moves a screen between its stored list and its numbered forms, with showForm keeping the command
 * and the visible form in step. A reload counts the current device's rows, gives the model a
 * pager, drops the selection and shows the list, or the first command's form when nothing is
 * stored. A derived class must call listRowsOf before start or reload, as reload dereferences the
 * table it sets.
 */
#include "ListFormViewModel.h"
#include "state/Variables.h"

ListFormViewModel::ListFormViewModel(QString listState, QStringList formStates, int firstCommand,
                                     RelayRowsModel *rows, QObject *parent)
    : ViewModelBase(parent),
      m_listState(std::move(listState)),
      m_formStates(std::move(formStates)),
      m_firstCommand(firstCommand),
      m_rows(rows),
      m_command(firstCommand)
{
    showForm(firstCommand);
}

void ListFormViewModel::setCommand(int command)
{
    if (command < 1 || command > m_formStates.size())
        return;
    showForm(command);
}

// Every way into a form state selects its radio, so the command sent is the
// one the form shows.
void ListFormViewModel::showForm(int command)
{
    if (m_command != command) {
        m_command = command;
        emit commandChanged();
    }
    // Commands count from 1 and states from 0, so command 2 takes m_formStates.at(1). The range is
    // checked in setCommand, not here.
    setState(m_formStates.at(command - 1));
}

void ListFormViewModel::setBack(int back)
{
    if (m_back == back)
        return;
    m_back = back;
    emit backChanged();
}

void ListFormViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void ListFormViewModel::start()
{
    showForm(m_firstCommand);
    openStore();
    m_relays.setRelayNames(readRelayNames(true));
    reload();
}

void ListFormViewModel::reload()
{
    // Counted now, read as the list shows them.
    const qint64 device = Variables::getInstance()->device_id();
    const std::optional<qint64> count = store()->count(*m_table, device);
    // Without a count the rows, selection and state stay as they were.
    if (!count)
        return;
    m_rows->setPaged(int(*count), pagesOf(*m_table, device));
    setSelectedIndex(-1);
    setBack(0);
    if (*count == 0)
        showForm(m_firstCommand);
    else
        setState(m_listState);
}

bool ListFormViewModel::beginSelect(int index)
{
    if (m_rows->row(index).isEmpty())
        return false;
    setSelectedIndex(index);
    setBack(1);
    return true;
}

void ListFormViewModel::addNew()
{
    setBack(1);
    showForm(m_firstCommand);
    clearForm();
}

void ListFormViewModel::goBack()
{
    // beginSelect and addNew set back to 1 and reload returns it to 0, so the first press shows
    // the list and the next one leaves.
    if (m_back == 0)
        emit popRequested();
    else
        reload();
}
