/*
 * Feeds the in-app contact picker from worker-thread reads and hands the chosen contact back.
 * show() and openFile() both go through startLoad(), which numbers the request, reads on m_pool
 * and posts the answer back to this object's thread, where applyLoaded() turns it into a list or a
 * message. An answer whose number is no longer m_inFlight is dropped. choose() and cancel() end a
 * show through report(), and m_pending lets that happen once per show.
 */
#include "ContactPicker.h"

#include "state/AppSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QUrl>

namespace {

const QString CONTACTS = QStringLiteral("Contacts");
const QString OPEN_FILE = QStringLiteral("OpenFile");
const QString LOADING = QStringLiteral("Loading");

QString normalisedPath(const QString &typed)
{
    QString path = typed.trimmed();
    // The size check keeps a lone quote, which both starts and ends the text, from being cut to a
    // negative length.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // An empty path must stay empty: QDir would turn it into the working directory, and openFile()
    // could no longer tell that nothing was typed.
    return path.isEmpty() ? path : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

ContactPicker::ContactPicker(QObject *parent) : QObject(parent)
{
    // One read at a time: a newer request waits for the file the older one
    // is parsing, then finds it in the cache.
    m_pool.setMaxThreadCount(1);
    // A negative timeout keeps the worker thread alive between reads.
    m_pool.setExpiryTimeout(-1);
}

ContactPicker *ContactPicker::getInstance()
{
    static ContactPicker *instance = new ContactPicker(nullptr);
    return instance;
}

ContactPicker *ContactPicker::create(QQmlEngine *, QJSEngine *)
{
    ContactPicker *instance = getInstance();
    // Without this the QML engine would take the singleton for its own and delete it, while
    // getInstance() would go on returning the pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QString ContactPicker::sourcePath() const
{
    // A file opened in the sheet wins over the environment variable. The result is empty when
    // neither is set.
    return m_openedPath.isEmpty() ? normalisedPath(qEnvironmentVariable("QUORVEL_CONTACTS"))
                                  : m_openedPath;
}

bool ContactPicker::show()
{
    // Checked before anything changes, so a refused show leaves no pending pick and starts no
    // read.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ContactPicker::pickerRequested)))
        return false;
    m_pending = true;
    findVcfFiles();
    setFilter(QString());
    // A file being opened answers this show too.
    if (!(loading() && m_request.opening))
        startLoad(Request{sourcePath(), m_openedPath.isEmpty(), false});
    emit pickerRequested();
    return true;
}

void ContactPicker::choose(int row)
{
    const Contact *contact = m_contacts.contactAt(row);
    // A second tap after the report finds m_pending false and is ignored, as is a row that has no
    // contact.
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
    // Cleared before the signals: a handler of closeRequested() that calls cancel() must not cause
    // a second, empty report.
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
    setFilter(QString());
    // True from here on means only that reading has started; whether the file is usable shows when
    // loadFinished() comes.
    startLoad(Request{path, false, true});
    return true;
}

void ContactPicker::chooseOtherFile()
{
    // Request numbers start at 1, so 0 matches none: a read still under way finishes in the
    // worker, but its answer no longer replaces this page.
    m_inFlight = 0;
    m_state = OPEN_FILE;
    m_message = tr("Open another .vcf file: type its path, or tap one of the files found.");
    findVcfFiles();
    emit changed();
}

void ContactPicker::forgetOpenedFile()
{
    // The list on display stays; the next show() goes back to the platform's sources.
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
    // A filter of blanks counts as no filter, and the text quotes the trimmed one: " zo " without
    // a match is reported as "zo".
    if (m_filter.trimmed().isEmpty() || m_contacts.count() > 0)
        return QString();
    return tr("No contact matches \u201C%1\u201D.").arg(m_filter.trimmed());
}

void ContactPicker::startLoad(const Request &request)
{
    // Each request gets a new number. If request 2 starts while 1 is being read, answer 1 arrives
    // with m_inFlight at 2 and is dropped.
    const quint64 id = ++m_lastRequest;
    m_inFlight = id;
    m_request = request;
    m_state = LOADING;
    m_message.clear();
    emit changed();
    // The worker uses only m_cache, which has its own mutex, and the captured copies. Other
    // members belong to this object's thread and must not be touched here.
    m_pool.start([this, id, request] {
        const ContactSources::Loaded loaded =
            request.platform ? ContactSources::readPlatformThenFile(request.path, m_cache)
                             : ContactSources::Loaded{ContactSources::Kind::File, request.path,
                                                      m_cache.read(request.path)};
        QMetaObject::invokeMethod(
            this,
            [this, id, request, loaded] {
                if (id == m_inFlight)
                    applyLoaded(request, loaded);
            },
            Qt::QueuedConnection);
    });
}

void ContactPicker::applyLoaded(const Request &request, const ContactSources::Loaded &loaded)
{
    using ContactSources::Kind;
    // Reset before the signals below, so that their listeners see loading() as false.
    m_inFlight = 0;
    const VCard::Result &result = loaded.result;
    const QString path = loaded.path;
    const bool fromFile = loaded.kind == Kind::File;
    // Only a file belongs in the path field: Evolution has no path and the Plasma folder's is not
    // a file to open.
    if (fromFile)
        m_filePath = shownPath(path);
    bool usable = false;
    if (result.status != VCard::Status::Ok) {
        m_message = failureText(result, path, request.platform);
    } else {
        // Reached only for a readable source: after a failed read the model keeps its earlier
        // contacts, while the state leaves the list page.
        m_contacts.setContacts(result.contacts);
        usable = m_contacts.total() > 0;
        if (!usable) {
            //: %1 is the file's name
            m_message = tr("\u201C%1\u201D holds %Ln contact(s), none with a phone number.", "",
                           int(result.contacts.size()))
                            .arg(shownPath(path));
        }
    }
    if (usable) {
        m_state = CONTACTS;
        m_message.clear();
        if (loaded.kind == Kind::Evolution)
            m_sourceText = tr("From your phone's contacts (Evolution)");
        else if (loaded.kind == Kind::PlasmaFolder)
            m_sourceText = tr("From Plasma contacts folder");
        else
            m_sourceText = tr("From %1").arg(QFileInfo(path).fileName());
        // Set only once usable, so a bad file does not displace the one opened earlier.
        if (request.opening)
            m_openedPath = path;
    } else {
        m_state = OPEN_FILE;
    }
    emit changed();
    emit filterChanged(); // the rows under the filter changed
    emit loadFinished();
}

QString ContactPicker::failureText(const VCard::Result &result, const QString &path, bool fromEnvironment)
{
    const QString how = tr("Open a contacts file (.vcf) exported from your phone or address book.");
    const QString shown = shownPath(path);
    QString what;
    // There is no default case: a status added to the enum needs its own text here, or the message
    // has a gap where the reason belongs.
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
    // The slash after the home directory matters: with home /home/ann, /home/ann/a.vcf becomes
    // ~/a.vcf, but /home/anna/a.vcf stays whole. normalisedPath() reverses the shortening.
    if (!home.isEmpty() && home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

// Looks only directly inside each folder, not below it; a folder that does not exist adds nothing.
// Emits no signal itself.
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
            // The data directory may be one of the other places, so a file could turn up twice.
            if (!found.contains(shown))
                found << shown;
        }
    }
    // The cut falls on the end of the list, so files in the home directory are the last to be
    // dropped.
    const int limit = 50;
    if (found.size() > limit)
        found = found.mid(0, limit);
    m_vcfFiles = found;
}
