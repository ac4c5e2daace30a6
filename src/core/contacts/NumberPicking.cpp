/*
 * Leads one press on an address-book image to a filled number and name. pick() obtains access if
 * needed and showPicker() opens the picker; onContactsReported() then fills a single number at
 * once or offers several, from which select() takes one. Both listeners are connected only while
 * an answer is awaited, since the address book is shared.
 */
#include "NumberPicking.h"

#include "commands/PhoneNumber.h"

NumberPicking::NumberPicking(FillFn fill, AdvertFn advert, QObject *parent)
    : QObject(parent), m_fill(std::move(fill)), m_advert(std::move(advert))
{
}

NumberPicking::~NumberPicking()
{
    // QObject would drop these connections too, but only after the members the slots use are gone.
    disconnect(m_accessListener);
    disconnect(m_contactListener);
}

QString NumberPicking::contactName(const QString &firstName, const QString &lastName)
{
    // A missing half leaves no stray space.
    const QString first = firstName.trimmed();
    const QString last = lastName.trimmed();
    if (first.isEmpty())
        return last;
    if (last.isEmpty())
        return first;
    return first + QLatin1Char(' ') + last;
}

void NumberPicking::pick(int numberOption)
{
    if (m_numberOption != numberOption) {
        m_numberOption = numberOption;
        emit numberOptionChanged();
    }
    // A name left from an earlier pick must not end up beside a number of this one.
    m_pendingName.clear();
    AddressBook *book = AddressBook::instance();
    if (!book)
        return;
    if (book->hasAccess()) {
        showPicker(book);
        return;
    }
    switch (book->authorisationStatus()) {
    case AddressBook::Status::NotDetermined:
    case AddressBook::Status::ShouldExplain:
        // Pressing twice before the user answers would otherwise leave two connections and run the
        // slot twice.
        disconnect(m_accessListener);
        m_accessListener = connect(book, &AddressBook::accessReported, this,
                                   &NumberPicking::onAccessReported);
        book->requestAccess();
        break;
    case AddressBook::Status::Authorised:
        break;
    default:
        emit calloutContactAccessDenied();
        break;
    }
}

void NumberPicking::showPicker(AddressBook *book)
{
    if (!book->isSupported())
        return;
    disconnect(m_contactListener);
    // Connected before the picker is asked for, so a report made during that call is not missed.
    m_contactListener = connect(book, &AddressBook::contactsReported, this,
                                &NumberPicking::onContactsReported);
    if (!book->showPicker()) {
        disconnect(m_contactListener);
        if (m_advert)
            m_advert(tr(PICKER_MESSAGE));
    }
}

void NumberPicking::onAccessReported(AddressBook::Status status)
{
    disconnect(m_accessListener);
    if (status == AddressBook::Status::Authorised) {
        if (AddressBook *book = AddressBook::instance())
            showPicker(book);
    } else {
        emit calloutContactAccessDenied();
    }
}

void NumberPicking::onContactsReported(const QList<Contact> &contacts)
{
    disconnect(m_contactListener);
    // A report without a contact or without numbers ends the pick and leaves the form as it was.
    if (contacts.isEmpty() || contacts.first().numbers.isEmpty())
        return;
    const Contact &contact = contacts.first();
    const QString name = contactName(contact.firstName, contact.lastName);
    if (contact.numbers.size() == 1) {
        fillNumber(contact.numbers.first(), name);
        return;
    }
    // The name waits for the number: a pick that ends without one changes nothing.
    m_pendingName = name;
    m_arrayPhones = contact.numbers;
    emit arrayPhonesChanged();
    emit calloutPhones();
}

void NumberPicking::select(int row)
{
    // Also covers -1, which the face passes when no row is selected.
    if (row < 0 || row >= m_arrayPhones.size())
        return;
    emit calloutPhonesClose();
    fillNumber(m_arrayPhones.at(row), m_pendingName);
}

void NumberPicking::fillNumber(const QString &raw, const QString &name)
{
    const PhoneNumber::Cleaned cleaned = PhoneNumber::cleanNumber(raw);
    // A rejected number leaves the name unfilled too, and the message shows the number as the
    // contact holds it.
    if (!cleaned.ok) {
        if (m_advert)
            m_advert(cleaned.reason + QStringLiteral(": ") + raw.trimmed());
        return;
    }
    // The pointers refer to values that live only for this call, so the fill function must copy
    // what it keeps.
    if (m_fill)
        m_fill(m_numberOption, &cleaned.number, &name);
}
