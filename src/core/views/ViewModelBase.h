#pragma once

#include "StoreRowsModel.h"
#include "store/UtilDB.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

// What every screen's brain shares: its state name, the message callouts,
// its store object and the confirm-command pipeline.
class ViewModelBase : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString msgText READ msgText NOTIFY msgTextChanged)
    // A second line under a confirmation: what the hand-off did and did not do.
    Q_PROPERTY(QString msgNote READ msgNote NOTIFY msgNoteChanged)
    Q_PROPERTY(QString helpTopic READ helpTopic NOTIFY stateChanged)
    Q_PROPERTY(QStringList relayActionLabels READ relayActionLabels CONSTANT)

public:
    explicit ViewModelBase(QObject *parent = nullptr);
    ~ViewModelBase() override;

    QString state() const { return m_state; }
    QString msgText() const { return m_msgText; }
    QString msgNote() const { return m_msgNote; }
    virtual QString helpTopic() const { return {}; }
    QStringList relayActionLabels() const;

    // Creation-time work: the face calls it once its controls exist; tests
    // call it directly.
    Q_INVOKABLE virtual void start() {}

    // The app came back to the foreground.
    Q_INVOKABLE virtual void activated() {}

    UtilDB *db() const { return m_db.get(); }

    // One confirmed command: validate, limit, compose, hand off, store,
    // reload, confirm, reset.
    struct Command
    {
        std::function<QString()> validate;      // first failure's message, or empty
        std::function<bool()> limitReached;     // optional
        std::function<QString()> compose;
        // optional: runs the store operation with the given callbacks
        std::function<void(UtilDB &, UtilDB::ResultFn, UtilDB::ErrorFn)> store;
        std::function<void()> reload;           // optional, after a row was affected
        QString confirmation;                   // optional, after a row was affected
        std::function<void()> reset;            // optional
        // optional: last, once the command was handed off (stored or not)
        std::function<void()> handedOff;
    };
    // False when the command was refused or could not be handed off: a
    // failed hand-off shows its reason, stores nothing and keeps the form.
    // True otherwise, though with the in-app composer sheet the store write
    // and what follows wait for the sheet: DONE confirms, closing it any
    // other way cancels (nothing stored, the form kept).
    bool confirm(const Command &command);

    // What `send` would do with the form as it stands, without handing off
    // or storing: its validation's refusal (empty when it would go) and the
    // text it would compose. The list's own limit is not asked.
    struct Trial
    {
        QString refusal;
        QString text;
    };
    Trial trial(const std::function<void()> &send);

    static QString savedNote();       // a row was stored
    static QString sendNote();        // the screen stores nothing
    static QString cancelledNote();   // the composer sheet was closed without DONE

    // The detail text of a failed statement, in the warning callout.
    UtilDB::ErrorFn storeError();
    // Reads the pages of a paged list: the device's rows of `table` (every
    // device's for the devices), in the table's order; a failed read shows
    // its detail text.
    StoreRowsModel::PageReader pagesOf(const TableShape &table, qint64 device);
    // A store statement's outcome: true when it succeeded; a failure shows
    // its detail text.
    bool lastStoreOk() const { return m_lastStoreOk; }

    // The current device's relay names from the store, or the defaults;
    // copied into Variables when rows came back and copyToVariables is set.
    QStringList readRelayNames(bool copyToVariables);

    static qint64 deviceId();
    // The number a command of the current device is handed off to.
    static QString handOffNumber();
    // A row of the current device, every other field empty: a key to fill in.
    template<typename Row>
    static Row deviceRow()
    {
        Row row;
        row.device_id = deviceId();
        return row;
    }

    // The view this brain serves ("TradeButtonView"), kept with each history entry.
    virtual QString screenName() const;

    // The most characters of a stored text a screen lays out.
    static constexpr int kShownLimit = 500;
    // The stored text, cut to kShownLimit; a cut is noted under the field's
    // caption for showCutNotes().
    QString shown(const QString &text, const QString &caption);
    // The text's first kShownLimit characters, a surrogate pair never split.
    static QString shownPart(const QString &text);
    // One warning that names the fields cut since the last call, if any.
    void showCutNotes();

signals:
    void stateChanged();
    void msgTextChanged();
    void msgNoteChanged();
    void calloutMessage();
    void calloutMessageAdvert();
    void calloutMemoryAdvert();
    // A hand-off went through on a screen without a confirmation of its own:
    // the face shows msgNote.
    void calloutHandedOff();
    // The face pushes a screen (with one data value) or pops this one.
    void pushRequested(const QString &screen, const QVariant &data);
    void popRequested();

protected:
    void setState(const QString &state);
    void setMsgText(const QString &text);
    void setMsgNote(const QString &note);
    void showMessage(const QString &text);
    void showAdvert(const QString &text);

    // A new store object; an open failure is shown in the warning callout.
    void openStore();
    // The store object, opened on first use.
    UtilDB *store();

private:
    // The part of confirm() that follows the hand-off's outcome.
    // refusal: why it went nowhere (empty for a cancel).
    void finishHandOff(const Command &command, qint64 entry, bool handedOff, const QString &refusal = {});
    // Shows a confirmation (or only the note) once the composer sheet is gone.
    void showHandedOff(const QString &confirmation, const QString &note);

    // A history entry for the text about to be handed off, marked pending so
    // that a kill before the screen's own write still leaves it; 0 when the
    // write failed (kept for showHistoryError(), never blocking the command).
    qint64 recordHandOff(const QString &text);
    // Handed off and stored: the entry is confirmed; not handed off: it goes.
    void settleHandOff(qint64 entry, bool handedOff);
    void noteHistoryError(const StoreError &error);
    // The first failed history write since the hand-off, unless the screen
    // already warned of its own failed write (the same store, as a rule).
    void showHistoryError();

    QString m_state;
    QString m_msgText;
    QString m_msgNote;
    std::unique_ptr<UtilDB> m_db;
    bool m_lastStoreOk = true;
    QStringList m_cutNotes;
    QString m_historyError;
    Trial *m_trial = nullptr;
};
