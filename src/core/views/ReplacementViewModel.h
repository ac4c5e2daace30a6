#pragma once

#include "ViewModelBase.h"
#include "store/StoreRow.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything the store holds for the current device, as the commands that
// give a new controller the same settings, handed off one at a time. The
// progress (what was handed off or skipped) is kept in the store.
class ReplacementViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    // listReplacement: {text, caption, status, attention, refused} per
    // command; status is "sent", "done", "skipped", "next" or "".
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    // The command handed off next, 0-based; count() once all are done.
    Q_PROPERTY(int position READ position NOTIFY itemsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY itemsChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY itemsChanged)
    Q_PROPERTY(QString newSerial READ newSerial WRITE setNewSerial NOTIFY newSerialChanged)
    // The serial every text starts with.
    Q_PROPERTY(QString serial READ serial NOTIFY itemsChanged)
    // The serial can change only before the first hand-off.
    Q_PROPERTY(bool serialEditable READ serialEditable NOTIFY itemsChanged)
    // Why the next command is not sent unasked, or empty; nextRefused: its
    // screen refuses it, so it can only be skipped.
    Q_PROPERTY(QString nextAttention READ nextAttention NOTIFY itemsChanged)
    Q_PROPERTY(bool nextRefused READ nextRefused NOTIFY itemsChanged)
    // Why the typed serial cannot start the texts, or empty.
    Q_PROPERTY(QString serialRefusal READ serialRefusal NOTIFY itemsChanged)
    // btnReplacementSendAll: the modem sends, and some commands can go unasked.
    Q_PROPERTY(bool canSendAll READ canSendAll NOTIFY itemsChanged)

public:
    struct Item
    {
        QString screen;   // the view whose compose made it
        QString text;
        // Why it is not sent unasked; empty when it can go.
        QString attention;
        // Its screen would refuse it: it is never sent.
        bool refused = false;
        const TableShape *table = nullptr;
        StoreRow row;     // the stored row it was made from
    };

    explicit ReplacementViewModel(QObject *parent = nullptr);
    // A list confirmed here never goes on without this screen.
    ~ReplacementViewModel() override;

    QString helpTopic() const override { return QStringLiteral("Replacement"); }

    // The whole sequence for the current device in sending order, each text
    // composed by its own screen for the given serial (empty: the device's).
    static QList<Item> compose(const QString &serial = {});
    // The part of that sequence made from one table's rows.
    static QList<Item> composeTable(const TableShape &table, const QString &serial = {});
    static bool sameKey(const TableShape &table, const StoreRow &a, const StoreRow &b);
    // Why a serial cannot start the texts for the new device, or empty.
    static QString serialRefusalOf(const QString &serial);

    QVariantList items() const;
    int count() const { return int(m_items.size()); }
    int position() const { return m_position; }
    QString countText() const;
    QString progressText() const;
    QString newSerial() const { return m_newSerial; }
    void setNewSerial(const QString &serial);
    QString serial() const;
    bool serialEditable() const { return m_position == 0 && !m_handedOff; }
    QString nextAttention() const;
    bool nextRefused() const;
    QString serialRefusal() const { return serialRefusalOf(m_newSerial); }
    QList<Item> commands() const { return m_items; }

    // Composes the list and resumes after the last command handed off.
    Q_INVOKABLE void start() override;
    // btnReplacementSend: the next command through the hand-off pipeline.
    // One that needs attention goes only when the user has checked it.
    Q_INVOKABLE bool send(bool checked = false);
    // btnReplacementSendAll: the commands from the next one up to the first
    // that needs attention, after one confirmation of them all, sent one
    // after another through the modem; the first failure stops them.
    Q_INVOKABLE bool sendAll();
    bool canSendAll() const;
    // The texts sendAll() would ask for.
    QStringList sendAllTexts() const;
    // btnReplacementSkip.
    Q_INVOKABLE void skip();
    // btnReplacementStop: leaves; the next visit resumes here.
    Q_INVOKABLE void stop();
    // btnReplacementRestart (after the user agreed): from the first command
    // again, every mark forgotten.
    Q_INVOKABLE void restart();

signals:
    void itemsChanged();
    void newSerialChanged();

private:
    void recompose();
    void resume();
    // Earlier commands done, the given one next.
    void setPosition(int position);
    // The next command marked with status, the one after it next.
    void advance(const QString &status);
    void updateState();
    void recordStep(const QString &text, const QString &status);
    void readOutcomes();

    QList<Item> m_items;
    QList<QString> m_status;
    int m_position = 0;
    bool m_handedOff = false;
    QString m_newSerial;
    // By text: the replies to its last hand-off and the modem's word on it.
    QHash<QString, QStringList> m_replies;
    QHash<QString, QString> m_sendStates;
};
