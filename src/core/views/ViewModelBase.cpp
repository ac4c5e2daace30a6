/*
 * Carries a screen's command from form to SMS app to store, and shows the outcome. confirm()
 * validates, composes, writes a pending history entry and opens the SMS app; finishHandOff() runs
 * once the hand-off is settled, at once or by signal, and removes the entry or settles it along
 * with the command's own write. m_lastStoreOk and m_historyError carry failures between these
 * steps, so that a history error does not cover a store error. trial() runs the same send code but
 * stops it after the text is composed. Other helpers open the store, page its rows and shorten
 * long text.
 */
#include "ViewModelBase.h"

#include "sms/SmsAne.h"
#include "commands/Commands.h"
#include "commands/PhoneNumber.h"
#include "state/Variables.h"
#include "views/Relays.h"

#include <QCoreApplication>
#include <QDateTime>
#include <utility>

QString ViewModelBase::savedNote()
{
    return tr("Saved on this phone. It takes effect on the device when you send the message.");
}

QString ViewModelBase::sendNote()
{
    return tr("It takes effect on the device when you send the message.");
}

QString ViewModelBase::cancelledNote()
{
    //: DONE is the composer sheet's button that confirms the hand-off.
    return tr("Nothing was sent or saved: the message was closed without DONE. The form keeps what you entered.");
}

ViewModelBase::ViewModelBase(QObject *parent) : QObject(parent) {}

ViewModelBase::~ViewModelBase() = default;

QStringList ViewModelBase::relayActionLabels() const
{
    QStringList labels;
    // For lupdate: the labels of Commands::relayActions(), looked up below by
    // their English text. The words sent and stored stay English.
    static const char *const shown[] = {
        //: Relay action: the relay does nothing.
        QT_TRANSLATE_NOOP("RelayAction", "No action"),
        //: Relay action: the relay closes for its pulse time.
        QT_TRANSLATE_NOOP("RelayAction", "Pulse"),
        //: Relay action: the relay closes and stays closed.
        QT_TRANSLATE_NOOP("RelayAction", "Latch"),
        //: Relay action: a latched relay opens again.
        QT_TRANSLATE_NOOP("RelayAction", "Unlatch"),
        //: Relay action: the relay changes to the other state.
        QT_TRANSLATE_NOOP("RelayAction", "Toggle")};
    Q_UNUSED(shown)
    for (const auto &action : Commands::relayActions())
        labels << QCoreApplication::translate("RelayAction", action.label.toUtf8().constData());
    return labels;
}

void ViewModelBase::setState(const QString &state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ViewModelBase::setMsgText(const QString &text)
{
    if (m_msgText == text)
        return;
    m_msgText = text;
    emit msgTextChanged();
}

void ViewModelBase::setMsgNote(const QString &note)
{
    if (m_msgNote == note)
        return;
    m_msgNote = note;
    emit msgNoteChanged();
}

// The note is cleared first, so one left from an earlier hand-off does not appear with this text.
void ViewModelBase::showMessage(const QString &text)
{
    setMsgNote({});
    setMsgText(text);
    emit calloutMessage();
}

void ViewModelBase::showAdvert(const QString &text)
{
    setMsgNote({});
    setMsgText(text);
    emit calloutMessageAdvert();
}

void ViewModelBase::showHandedOff(const QString &confirmation, const QString &note)
{
    // The launch is copied now because show() may run much later, when lastLaunch() could describe
    // another message.
    const SmsAne::Launch launch = SmsAne::getInstance()->lastLaunch();
    auto show = [this, confirmation, note, launch] {
        // The note's COPY TEXT and SHOW CODE: the text the SMS app got.
        SmsAne::getInstance()->keep(launch);
        // With no launch note the caller's note stands alone; a launch marked sent shows just its
        // own note; otherwise both appear, the launch note first.
        setMsgNote(launch.note.isEmpty() ? note : launch.sent ? launch.note : launch.note + QLatin1Char('\n') + note);
        if (confirmation.isEmpty()) {
            emit calloutHandedOff();
            return;
        }
        setMsgText(confirmation);
        emit calloutMessage();
    };
    SmsAne *sms = SmsAne::getInstance();
    if (!sms->sheetShowing()) {
        show();
        return;
    }
    // Over the sheet it would claim more than is true yet; show it after.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(sms, &SmsAne::sheetShowingChanged, this, [sms, connection, show] {
        // A change that leaves a sheet showing is passed over. Once it is closed, the connection
        // is dropped so the message appears once; the shared pointer lets the lambda reach its own
        // connection.
        if (sms->sheetShowing())
            return;
        QObject::disconnect(*connection);
        show();
    });
}

void ViewModelBase::openStore()
{
    // Any earlier store object is replaced. When opening fails the new object is kept and its
    // error shown.
    m_db = std::make_unique<UtilDB>();
    if (!m_db->openError().isEmpty())
        showAdvert(m_db->openError());
}

UtilDB *ViewModelBase::store()
{
    if (!m_db)
        openStore();
    return m_db.get();
}

UtilDB::ErrorFn ViewModelBase::storeError()
{
    // Making the handler also resets the flag, so call this just before the statement it is for;
    // showHistoryError() reads the flag afterwards.
    m_lastStoreOk = true;
    return [this](const StoreError &error) {
        m_lastStoreOk = false;
        showAdvert(error.detail);
    };
}

StoreRowsModel::PageReader ViewModelBase::pagesOf(const TableShape &table, qint64 device)
{
    // The reader keeps a reference to table and the this pointer, so both must outlive it. A
    // failed read shows the error and returns an empty list.
    return [this, &table, device](int offset, int limit, const StoreRow &previous) {
        QList<StoreRow> rows;
        store()->getPageAfter(table, device, previous, offset, limit,
                              [&rows](const StatementResult &page) { rows = page.rows; }, storeError());
        return rows;
    };
}

qint64 ViewModelBase::deviceId()
{
    return Variables::getInstance()->device_id();
}

QString ViewModelBase::screenName() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    // For example, TradeButtonViewModel is recorded as "TradeButtonView".
    if (name.endsWith(QLatin1String("Model")))
        name.chop(5);
    return name;
}

void ViewModelBase::noteHistoryError(const StoreError &error)
{
    if (m_historyError.isEmpty())
        m_historyError = error.detail;
}

void ViewModelBase::showHistoryError()
{
    // The text is taken out even when it is not shown, so it cannot turn up after a later command.
    // After a failed store write it stays hidden, which leaves that write's error on screen.
    const QString detail = std::exchange(m_historyError, QString());
    if (!detail.isEmpty() && m_lastStoreOk)
        showAdvert(tr("The command history could not be written.\n%1").arg(detail));
}

// The device's number as the registry keeps it (as typed), cleaned; one
// stored before numbers were checked goes as it is.
QString ViewModelBase::handOffNumber()
{
    const QString typed = Variables::getInstance()->phone();
    const PhoneNumber::Cleaned cleaned = PhoneNumber::cleanNumber(typed);
    return cleaned.ok ? cleaned.number : typed;
}

qint64 ViewModelBase::recordHandOff(const QString &text)
{
    Variables *vars = Variables::getInstance();
    SmsSentRow row;
    row.device_id = vars->device_id();
    row.date = Commands::storedDateTime(QDateTime::currentDateTime());
    row.phone = handOffNumber();
    row.sms = text;
    row.pending = 1;
    row.screen = screenName();
    // This stays 0 when the insert fails, and settleHandOff() ignores 0, so a history that cannot
    // be written does not stop the message.
    qint64 entry = 0;
    store()->insert(row, [&entry](const StatementResult &result) {
        entry = result.lastInsertRowId.toLongLong();
    }, [this](const StoreError &error) { noteHistoryError(error); });
    return entry;
}

void ViewModelBase::settleHandOff(qint64 entry, bool handedOff)
{
    if (entry <= 0)
        return;
    SmsSentRow row;
    row.sms_id = entry;
    auto onError = [this](const StoreError &error) { noteHistoryError(error); };
    if (!handedOff) {
        store()->remove(row, {}, onError);
        return;
    }
    // The update writes pending from the new row's default and finds the entry by sms_id; the
    // other columns are not named, so they keep their values.
    store()->update(row, {QStringLiteral("pending")}, row, {QStringLiteral("sms_id")}, {}, onError);
    store()->markDeviceUsed(Variables::getInstance()->device_id());
}

QString ViewModelBase::shown(const QString &text, const QString &caption)
{
    if (text.size() <= kShownLimit)
        return text;
    if (!m_cutNotes.contains(caption))
        m_cutNotes << caption;
    return shownPart(text);
}

QString ViewModelBase::shownPart(const QString &text)
{
    if (text.size() <= kShownLimit)
        return text;
    int end = kShownLimit;
    // A character outside the basic plane takes two units. If the cut falls between them, the
    // first half is dropped too, giving kShownLimit - 1 units.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

void ViewModelBase::showCutNotes()
{
    if (m_cutNotes.isEmpty())
        return;
    //: %2 lists what was cut, e.g. "the message, name 1".
    showAdvert(tr("Too long to show, cut to its first %L1 characters: %2")
                   .arg(kShownLimit)
                   .arg(m_cutNotes.join(QStringLiteral(", "))));
    m_cutNotes.clear();
}

QStringList ViewModelBase::readRelayNames(bool copyToVariables)
{
    QStringList names = Relays::defaultNames();
    // m_db is tested directly instead of calling store(), so a screen must call openStore() first
    // to get stored names; before that it gets the defaults.
    if (!m_db)
        return names;
    const QList<RelayRow> rows = m_db->rows<RelayRow>(deviceId());
    // Rows are matched to relays by position, the first row being relay 1; a relay without a row
    // keeps its default.
    for (int i = 0; i < Relays::kCount && i < rows.size(); ++i)
        names[i] = shown(Relays::shownName(i + 1, rows[i].name), tr("the name of relay %1").arg(i + 1));
    if (copyToVariables && !rows.isEmpty()) {
        for (int i = 0; i < Relays::kCount; ++i)
            Variables::getInstance()->setRelayName(i + 1, names[i]);
    }
    showCutNotes();
    return names;
}

ViewModelBase::Trial ViewModelBase::trial(const std::function<void()> &send)
{
    Trial out;
    // m_trial points at a local, so send has to reach confirm() before it returns. While it is
    // set, confirm() fills in the refusal or the text and neither writes nor sends.
    m_trial = &out;
    send();
    m_trial = nullptr;
    return out;
}

// True means the message was handed over or awaits its outcome; it does not mean the row was
// stored.
bool ViewModelBase::confirm(const Command &command)
{
    if (m_trial) {
        m_trial->refusal = command.validate ? command.validate() : QString();
        if (m_trial->refusal.isEmpty())
            m_trial->text = command.compose();
        return false;
    }
    if (command.validate) {
        const QString failure = command.validate();
        if (!failure.isEmpty()) {
            showAdvert(failure);
            return false;
        }
    }
    if (command.limitReached && command.limitReached()) {
        emit calloutMemoryAdvert();
        return false;
    }
    const QString text = command.compose();
    // Both are reset before recordHandOff(), which may already set a history error for this
    // command.
    m_historyError.clear();
    m_lastStoreOk = true;
    // Recorded as pending before the SMS app opens, so the entry exists while the outcome is
    // unknown.
    const qint64 entry = recordHandOff(text);
    SmsAne *sms = SmsAne::getInstance();
    const QString failure = sms->openSMS(handOffNumber(), text);
    if (!failure.isEmpty()) {
        settleHandOff(entry, false);
        m_historyError.clear();
        showAdvert(tr("The message could not be handed to the SMS app, so nothing was saved.\n%1")
                       .arg(failure));
        return false;
    }
    const quint64 ticket = sms->lastTicket();
    if (!sms->handOffPending(ticket)) {
        finishHandOff(command, entry, true);
        return true;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(sms, &SmsAne::handOffSettled, this,
                          [this, sms, command, entry, ticket, connection](quint64 settled, bool handedOff) {
                              // Another ticket's outcome is ignored. Disconnecting before
                              // finishHandOff() keeps this command from being finished twice.
                              if (settled != ticket)
                                  return;
                              QObject::disconnect(*connection);
                              finishHandOff(command, entry, handedOff, sms->takeRefusal(ticket));
                          });
    return true;
}

void ViewModelBase::finishHandOff(const Command &command, qint64 entry, bool handedOff, const QString &refusal)
{
    if (!handedOff) {
        settleHandOff(entry, false);
        m_historyError.clear();
        if (refusal.isEmpty())
            showMessage(cancelledNote());
        else
            showAdvert(refusal);
        return;
    }
    if (!command.store) {
        settleHandOff(entry, true);
        showHandedOff({}, sendNote());
    } else {
        bool stored = false;
        UtilDB::ErrorFn onError = storeError();
        // The write and its history entry's settling reach the file together,
        // in one sync; until the commit holds, nothing is reported as stored.
        const bool together = !UtilDB::inTransaction() && UtilDB::begin();
        // If a transaction is already open, or none could begin, together is false and the commit
        // and rollbacks here are skipped. Otherwise settleHandOff() runs inside the transaction,
        // so both changes are kept or lost as one.
        command.store(*store(), [&](const StatementResult &result) {
            settleHandOff(entry, true);
            QString error;
            // Rolling back after a failed commit also undoes the settling, so the entry stays
            // pending, and stored remains false.
            if (together && !UtilDB::commit(&error)) {
                UtilDB::rollback();
                onError(StoreError{error});
                return;
            }
            stored = true;
            // A delete that matched no row still counts as stored, but skips the reload and the
            // confirmation.
            if (result.rowsAffected < 1)
                return;
            if (command.reload)
                command.reload();
            showHandedOff(command.confirmation, savedNote());
        }, onError);
        // A write that failed part way leaves nothing of it behind.
        if (together && UtilDB::inTransaction())
            UtilDB::rollback();
        // A failed write keeps the form as typed so nothing is lost.
        if (!stored) {
            // After a failed write m_lastStoreOk is false, so this discards any history error
            // without showing it. The return skips command.reset.
            showHistoryError();
            if (command.handedOff)
                command.handedOff();
            return;
        }
    }
    showHistoryError();
    if (command.reset)
        command.reset();
    if (command.handedOff)
        command.handedOff();
}
