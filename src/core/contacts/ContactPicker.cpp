#include "ContactPicker.h"

#include "utils/AppSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QUrl>

namespace {

const QString CONTACTS = QStringLiteral("Contacts");
const QString OPEN_FILE = QStringLiteral("OpenFile");

QString normalisedPath(const QString &typed)
{
    QString path = typed.trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    return path.isEmpty() ? path : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

ContactPicker::ContactPicker(QObject *parent) : QObject(parent) {}

ContactPicker *ContactPicker::getInstance()
{
    static ContactPicker *instance = new ContactPicker(nullptr);
    return instance;
}

ContactPicker *ContactPicker::create(QQmlEngine *, QJSEngine *)
{
    ContactPicker *instance = getInstance();
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QString ContactPicker::sourcePath() const
{
    return m_openedPath.isEmpty() ? normalisedPath(qEnvironmentVariable("QUORVEL_CONTACTS"))
                                  : m_openedPath;
}

bool ContactPicker::show()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ContactPicker::pickerRequested)))
        return false;
    m_pending = true;
    findVcfFiles();
    load(sourcePath(), m_openedPath.isEmpty());
    setFilter(QString());
    emit pickerRequested();
    return true;
}

void ContactPicker::choose(int row)
{
    const Contact *contact = m_contacts.contactAt(row);
    if (!contact || !m_pending)
        return;
    report({*contact});
}

void ContactPicker::cancel()
{
    if (m_pending)
        report({});
}

void ContactPicker::report(const QList<Contact> &contacts)
{
    m_pending = false;
    emit changed();
    emit closeRequested();
    QVariantList shown;
    for (const Contact &c : contacts) {
        shown << QVariantMap{{QStringLiteral("firstName"), c.firstName},
                             {QStringLiteral("lastName"), c.lastName},
                             {QStringLiteral("numbers"), c.numbers}};
    }
    if (m_report)
        m_report(contacts);
    emit reported(shown);
}

bool ContactPicker::openFile(const QString &typed)
{
    const QString path = normalisedPath(typed);
    if (path.isEmpty()) {
        m_state = OPEN_FILE;
        m_message = tr("Type the path of a .vcf file first, or tap one of the files found.");
        emit changed();
        return false;
    }
    if (!load(path, false))
        return false;
    m_openedPath = path;
    setFilter(QString());
    return true;
}

void ContactPicker::chooseOtherFile()
{
    m_state = OPEN_FILE;
    m_message = tr("Open another .vcf file: type its path, or tap one of the files found.");
    findVcfFiles();
    emit changed();
}

void ContactPicker::forgetOpenedFile()
{
    m_openedPath.clear();
}

void ContactPicker::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_contacts.setFilter(filter);
    emit filterChanged();
}

QString ContactPicker::noMatchText() const
{
    if (m_filter.trimmed().isEmpty() || m_contacts.count() > 0)
        return QString();
    return tr("No contact matches \u201C%1\u201D.").arg(m_filter.trimmed());
}

bool ContactPicker::load(const QString &path, bool fromEnvironment)
{
    const VCard::Result result = VCard::readFile(path);
    m_filePath = shownPath(path);
    bool usable = false;
    if (result.status != VCard::Status::Ok) {
        m_message = failureText(result, path, fromEnvironment);
    } else {
        m_contacts.setContacts(result.contacts);
        usable = m_contacts.total() > 0;
        if (!usable) {
            m_message = result.contacts.size() == 1
                            ? tr("\u201C%1\u201D holds one contact, without a phone number.").arg(shownPath(path))
                            : tr("\u201C%1\u201D holds %2 contacts, none with a phone number.")
                                  .arg(shownPath(path))
                                  .arg(result.contacts.size());
        }
    }
    if (usable) {
        m_state = CONTACTS;
        m_message.clear();
        const QString file = QFileInfo(path).fileName();
        m_sourceText = m_contacts.total() == 1 ? tr("1 contact from %1").arg(file)
                                               : tr("%1 contacts from %2").arg(m_contacts.total()).arg(file);
    } else {
        m_state = OPEN_FILE;
    }
    emit changed();
    emit filterChanged(); // the rows under the filter changed
    return usable;
}

QString ContactPicker::failureText(const VCard::Result &result, const QString &path, bool fromEnvironment)
{
    const QString how = tr("Open a contacts file (.vcf) exported from your phone or address book.");
    const QString shown = shownPath(path);
    QString what;
    switch (result.status) {
    case VCard::Status::Ok:
        return QString();
    case VCard::Status::NoPath:
        return how;
    case VCard::Status::Missing:
        what = tr("\u201C%1\u201D does not exist.").arg(shown);
        break;
    case VCard::Status::NotAFile:
        what = tr("\u201C%1\u201D is not a file.").arg(shown);
        break;
    case VCard::Status::Unreadable:
        what = tr("\u201C%1\u201D cannot be read: %2.").arg(shown, result.detail);
        break;
    case VCard::Status::TooLarge:
        what = tr("\u201C%1\u201D is too large for an address book file.").arg(shown);
        break;
    case VCard::Status::Empty:
        what = tr("\u201C%1\u201D is empty.").arg(shown);
        break;
    case VCard::Status::NotVCard:
        what = tr("\u201C%1\u201D is not a vCard file: it holds no contact card.").arg(shown);
        break;
    }
    if (fromEnvironment)
        return tr("The contacts file cannot be used:") + QLatin1Char(' ') + what + QLatin1Char(' ') + how;
    return what;
}

QString ContactPicker::shownPath(const QString &path)
{
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

void ContactPicker::findVcfFiles()
{
    const QString home = QDir::homePath();
    const QStringList places{home,
                             home + QStringLiteral("/Downloads"),
                             home + QStringLiteral("/Documents"),
                             home + QStringLiteral("/Desktop"),
                             AppSetup::dataDir()};
    QStringList found;
    for (const QString &place : places) {
        const QFileInfoList files = QDir(place).entryInfoList(
            {QStringLiteral("*.vcf"), QStringLiteral("*.vcard")}, QDir::Files | QDir::Readable,
            QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            const QString shown = shownPath(file.absoluteFilePath());
            if (!found.contains(shown))
                found << shown;
        }
    }
    const int limit = 50;
    if (found.size() > limit)
        found = found.mid(0, limit);
    m_vcfFiles = found;
}
