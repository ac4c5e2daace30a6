#include "AuthorisedIncomingCallsViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"
#include "TypedNumber.h"

namespace {
QString numberField()
{
    return AuthorisedIncomingCallsViewModel::tr("Phone number");
}

QString numberMandatory()
{
    return AuthorisedIncomingCallsViewModel::tr("Field phone number is mandatory");
}

// The store binds a null text as NULL; an empty field is stored as the empty text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

AuthorisedIncomingCallsViewModel::AuthorisedIncomingCallsViewModel(QObject *parent)
    : ListFormViewModel(QStringLiteral("SelectAuthorised"),
                        {QStringLiteral("AuthoriseOnly"), QStringLiteral("RejectCall"),
                         QStringLiteral("Answer"), QStringLiteral("DeleteAuthorised")},
                        RejectCall, &m_rows, parent),
      m_picking(
          [this](int, const QString *number, const QString *name) {
              // A null pointer means that part was not supplied, so the field keeps what was
              // typed.
              if (number)
                  setNumber(*number);
              if (name)
                  setName(*name);
          },
          [this](const QString &text) { showAdvert(text); })
{
    listRowsOf<AuthorisedRow>();
}

QString AuthorisedIncomingCallsViewModel::helpTopic() const
{
    return listShown() ? QStringLiteral("AuthorisedList") : QStringLiteral("Authorised");
}

// This setter and the next two share formChanged(), and the comparison keeps a two-way binding
// from looping.
void AuthorisedIncomingCallsViewModel::setNumber(const QString &v)
{
    if (m_number == v)
        return;
    m_number = v;
    emit formChanged();
}

void AuthorisedIncomingCallsViewModel::setName(const QString &v)
{
    if (m_name == v)
        return;
    m_name = v;
    emit formChanged();
}

void AuthorisedIncomingCallsViewModel::setDelay(const QString &v)
{
    if (m_delay == v)
        return;
    m_delay = v;
    emit formChanged();
}

// Gives the stored form of a period tick; selectEntry() reads it back by testing for 1.
QString AuthorisedIncomingCallsViewModel::flag(int k) const
{
    return m_relays.chk(k) ? QStringLiteral("1") : QStringLiteral("0");
}

AuthorisedRow AuthorisedIncomingCallsViewModel::key(const QString &phone)
{
    AuthorisedRow row;
    row.device_id = deviceId();
    row.phone = phone;
    return row;
}

QString AuthorisedIncomingCallsViewModel::sentNumber() const
{
    return TypedNumber::number(m_number, numberField()).value;
}

bool AuthorisedIncomingCallsViewModel::storedAsTyped()
{
    return store()->find(key(m_number)).has_value();
}

QString AuthorisedIncomingCallsViewModel::commandText() const
{
    const QString serial = Variables::getInstance()->serial();
    const QString number = sentNumber();
    // An add names the number twice, first to delete it and then to enter it, so one command also
    // serves to change an existing entry. Delete uses only the first half.
    const QStringList head = {QStringLiteral(" delete number "), number,
                              QStringLiteral(" number "), number};
    // The three add commands all end with the periods clause; they differ in whether they carry
    // the allow word, the relay clause or the delay.
    switch (command()) {
    case AuthoriseOnly:
        return Commands::commandText(serial, head + QStringList{QStringLiteral(" allow"),
                                                                m_relays.periodsClause()});
    case RejectCall:
        return Commands::commandText(serial, head + QStringList{m_relays.relayClause(),
                                                                m_relays.periodsClause()});
    case Answer:
        return Commands::commandText(serial, head + QStringList{QStringLiteral(" delay "), m_delay,
                                                                m_relays.relayClause(),
                                                                m_relays.periodsClause()});
    case Delete:
        return Commands::commandText(serial, {QStringLiteral(" delete number "), number});
    }
    return {};
}

void AuthorisedIncomingCallsViewModel::storeEntry(const QString &mode, UtilDB &db,
                                                  UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    const bool withRelays = mode != QLatin1String("1");
    const QString r1 = withRelays ? m_relays.word(1) : QString();
    const QString r2 = withRelays ? m_relays.word(2) : QString();
    const QString r3 = withRelays ? m_relays.word(3) : QString();
    const QString delay = mode == QLatin1String("3") ? m_delay : QStringLiteral("0");
    AuthorisedRow row = key(sentNumber());
    row.name = text(m_name);
    row.mode = mode;
    row.relay1 = text(r1);
    row.relay2 = text(r2);
    row.relay3 = text(r3);
    row.delay = text(delay);
    row.period1 = flag(1);
    row.period2 = flag(2);
    row.period3 = flag(3);
    db.insert(row, std::move(ok), std::move(err));
}

void AuthorisedIncomingCallsViewModel::clearNumberAndName()
{
    setNumber({});
    setName({});
}

void AuthorisedIncomingCallsViewModel::send()
{
    Command c;
    c.compose = [this] { return commandText(); };
    c.reload = [this] { reload(); };
    const int command = this->command();

    if (command == Delete) {
        c.validate = [this] {
            if (m_number.isEmpty())
                return numberMandatory();
            return storedAsTyped() ? QString() : TypedNumber::number(m_number, numberField()).error;
        };
        // Keyed by the number the command names, so the phone's record and the
        // device stay in step even after the field was edited; a row stored
        // before numbers were cleaned is matched as it was typed.
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.remove(key(storedAsTyped() ? m_number : sentNumber()), std::move(ok), std::move(err));
        };
        c.confirmation = tr("Authorised Number Deleted");
        confirm(c);
        return;
    }

    const QString mode = QString::number(command);
    c.validate = [this, command] {
        if (m_number.isEmpty())
            return numberMandatory();
        const QString refused = TypedNumber::number(m_number, numberField()).error;
        if (!refused.isEmpty())
            return refused;
        if (command == Answer && m_delay.isEmpty())
            return tr("Answer delay is mandatory");
        return QString();
    };
    if (command == Answer)
        c.limitReached = [this] { return m_rows.count() >= kMaxEntries; };
    c.store = [this, mode](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        storeEntry(mode, db, std::move(ok), std::move(err));
    };
    c.confirmation = tr("Authorised Number Added");
    c.reset = [this, command] {
        clearNumberAndName();
        if (command == AuthoriseOnly)
            return;
        m_relays.resetActions();
        if (command == Answer)
            setDelay({});
    };
    confirm(c);
}

void AuthorisedIncomingCallsViewModel::selectEntry(int index)
{
    if (!beginSelect(index))
        return;
    const AuthorisedRow entry = row(index).as<AuthorisedRow>();
    const int mode = entry.mode.toInt();
    if (mode == AuthoriseOnly) {
        showForm(AuthoriseOnly);
    } else {
        // An unknown mode opens as reject call, the form that shows its relays.
        showForm(mode == Answer ? Answer : RejectCall);
        m_relays.setFromRow(entry);
        if (mode == Answer)
            setDelay(entry.delay);
    }
    setNumber(entry.phone);
    setName(entry.name);
    const QString periods[] = {entry.period1, entry.period2, entry.period3};
    for (int k = 1; k <= 3; ++k)
        m_relays.setChk(k, periods[k - 1].toInt() == 1);
    if (m_phone != m_number) {
        m_phone = m_number;
        emit formChanged();
    }
}

void AuthorisedIncomingCallsViewModel::clearForm()
{
    clearNumberAndName();
    m_relays.reset(); // defaults and unticked boxes
}
