/*
 * Opens a scheduled alert's screen and sends its set or delete command, while subclasses supply
 * the texts, the loading and the storing. start() and the reload after a send run the same load(),
 * told apart by m_opening. send() packs its steps as callbacks and hands them to confirm().
 */
#include "ScheduledAlertViewModel.h"

ScheduledAlertViewModel::ScheduledAlertViewModel(QObject *parent)
    : ViewModelBase(parent),
      m_form(new AlertForm([this](const QString &text) { showAdvert(text); }, this))
{
}

QString ScheduledAlertViewModel::loaded(const QString &text, const QString &caption)
{
    return m_opening ? shown(text, caption) : text;
}

void ScheduledAlertViewModel::start()
{
    openStore();
    // Up only around this load(), because a fillForm() called within it reads the flag through
    // loaded().
    m_opening = true;
    load();
    m_opening = false;
}

void ScheduledAlertViewModel::send()
{
    Command command;
    if (m_form->setSelected()) {
        command.validate = [this] {
            return m_form->checkSet(setCommand(), [this] { return m_form->monthsCheck(); },
                                    [this] { return screenCheck(); });
        };
        command.compose = [this] { return setCommand(); };
        command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            storeSet(db, std::move(ok), std::move(err));
        };
    } else {
        command.compose = [this] { return deleteCommand(); };
        command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            storeDelete(db, std::move(ok), std::move(err));
        };
    }
    command.reload = [this] { load(); };
    confirm(command);
}
