/*
 * Carries out what the export and import screens ask for and turns the results into texts and
 * lists for QML. Export runs to its end inside exportFile, on the caller's thread. Import goes
 * through runInBackground twice: openFile reads the file and leaves the parsed document in
 * m_document with its preview, then importFile stores that same document. The work part runs on
 * the worker thread and leaves its result in a shared struct; the done part runs back on this
 * object's thread and updates the members. m_busy keeps a second import step from starting
 * meanwhile.
 */
#include "BackupViewModel.h"

#include "BackupService.h"
#include "ImportCheck.h"
#include "state/Variables.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

BackupViewModel::BackupViewModel(QObject *parent) : ViewModelBase(parent) {}

QString BackupViewModel::attentionText(int rows)
{
    return tr("%Ln row(s) need(s) attention", "", rows);
}

QString BackupViewModel::summarySeparator()
{
    //: Between the parts of an import summary
    return tr("; ");
}

BackupViewModel::~BackupViewModel()
{
    // An import not yet committed is rolled back.
    m_stopping = true;
    // The progress callback of importFile reads m_stopping on the worker thread and then returns
    // false, which ends the import at its next report. The wait is needed because the worker uses
    // this object, and because Qt aborts when a running QThread is destroyed.
    if (m_worker)
        m_worker->wait();
    clearPassphrases();
}

QString BackupViewModel::helpTopic() const
{
    // Help topics are keys, not texts.
    return state() == QLatin1String("Export") ? QStringLiteral("Export") : QStringLiteral("Import");
}

// An unchanged value returns early, so a QML binding that writes back what it read causes no
// further signal. The fields share one signal, so a change to one makes QML read all the form
// properties again.
#define SETTER(name, member, type) \
    void BackupViewModel::name(type v) \
    { \
        if (member == v) \
            return; \
        member = v; \
        emit formChanged(); \
    }
SETTER(setExportPath, m_exportPath, const QString &)
SETTER(setPassphrase, m_passphrase, const QString &)
SETTER(setPassphrase2, m_passphrase2, const QString &)
SETTER(setPlain, m_plain, bool)
SETTER(setOnlyCurrent, m_onlyCurrent, bool)
SETTER(setImportPath, m_importPath, const QString &)
SETTER(setImportMode, m_importMode, const QString &)
#undef SETTER

QString BackupViewModel::currentDeviceName() const
{
    // An id of 0 or less means that no device is selected.
    return Variables::getInstance()->device_id() > 0 ? Variables::getInstance()->name() : QString();
}

QString BackupViewModel::documentsFolder()
{
    // Qt returns an empty string when it cannot determine the location.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dir.isEmpty() ? QDir::homePath() : dir;
}

QUrl BackupViewModel::documentsFolderUrl() const
{
    // The folder may be missing until the first export makes it, so the home folder stands in
    // until then.
    const QString dir = documentsFolder();
    return QUrl::fromLocalFile(QFileInfo(dir).isDir() ? dir : QDir::homePath());
}

QString BackupViewModel::defaultExportPath()
{
    // The name holds the day but no time, so two exports on one day propose the same file.
    return QDir(documentsFolder()).filePath(QStringLiteral("quorvel-backup-%1.qvbk")
                                                .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

void BackupViewModel::setBusy(bool busy, double progress)
{
    // Progress is compared too: while busy stays true, a step from 0.25 to 0.5 must still signal.
    if (m_busy == busy && m_progress == progress)
        return;
    m_busy = busy;
    m_progress = progress;
    emit busyChanged();
}

// Callers check m_busy first. work must leave the members that the screens use alone, since it
// runs beside them; done may change them freely.
void BackupViewModel::runInBackground(std::function<void()> work, std::function<void()> done)
{
    if (m_worker)
        m_worker->wait();   // done already ran: the thread is ending
    // Set before the thread starts, so a second tap is refused by the callers' m_busy check. The
    // default progress of -1 stands until a report brings a share.
    setBusy(true);
    m_worker.reset(QThread::create([this, work = std::move(work), done = std::move(done)] {
        work();
        // With this object as context, the queued call runs on its thread, and is dropped if the
        // object is destroyed first. Busy ends before done, so done may change state or start new
        // work.
        QMetaObject::invokeMethod(this, [this, done] {
            setBusy(false);
            done();
        }, Qt::QueuedConnection);
    }));
    m_worker->start();
}

void BackupViewModel::clearPassphrases()
{
    // clear() alone would release the buffer with its text still in it, so the characters are
    // overwritten first.
    m_passphrase.fill(QLatin1Char(' '));
    m_passphrase2.fill(QLatin1Char(' '));
    m_passphrase.clear();
    m_passphrase2.clear();
    emit formChanged();
}

void BackupViewModel::startExport()
{
    openStore();
    if (m_exportPath.isEmpty())
        m_exportPath = defaultExportPath();
    // Without a current device the choice is dropped, so the form does not show a restriction that
    // exportFile would ignore.
    m_onlyCurrent = Variables::getInstance()->device_id() > 0 && m_onlyCurrent;
    setState(QStringLiteral("Export"));
    emit formChanged();
}

void BackupViewModel::startImport()
{
    openStore();
    setState(QStringLiteral("ChooseFile"));
}

bool BackupViewModel::exportFile()
{
    if (m_exportPath.trimmed().isEmpty()) {
        showAdvert(tr("Type the name of the file to write."));
        return false;
    }
    if (!m_plain) {
        // Nothing is trimmed here, so spaces count: seven letters and a space pass.
        if (m_passphrase.size() < kMinPassphraseChars) {
            showAdvert(tr("The passphrase needs at least %1 characters.").arg(kMinPassphraseChars));
            return false;
        }
        if (m_passphrase != m_passphrase2) {
            showAdvert(tr("The two passphrases differ. Type the same passphrase twice."));
            return false;
        }
    }
    const QString path = m_exportPath.trimmed();
    // The default folder may not exist yet on a new phone.
    if (QFileInfo(path).absolutePath() == QDir(documentsFolder()).absolutePath())
        QDir().mkpath(documentsFolder());
    // The list stays empty unless the export is limited to the current device, and the service
    // takes an empty list as every stored device.
    QList<qint64> ids;
    if (m_onlyCurrent && Variables::getInstance()->device_id() > 0)
        ids << Variables::getInstance()->device_id();
    BackupService service(UtilDB::filePath());
    Backup::Error error;
    int count = 0;
    // An empty passphrase makes the service write an unencrypted file. The length check above
    // ensures that this happens only when m_plain is set.
    if (!service.exportToFile(path, ids, m_plain ? QString() : m_passphrase, &error, &count)) {
        showAdvert(error.message);
        return false;
    }
    clearPassphrases();
    //: %1 is the file's path
    showMessage(tr("%Ln device(s) saved to %1", "", count).arg(path));
    return true;
}

bool BackupViewModel::openFile()
{
    if (m_busy)
        return false;
    if (m_importPath.trimmed().isEmpty()) {
        showAdvert(tr("Type the name of the file to import."));
        return false;
    }
    // Shared by both callbacks. The worker fills it and done reads it afterwards, never at the
    // same time, so it needs no lock.
    struct Read
    {
        Backup::Document doc;
        BackupService::Preview preview;
        Backup::Error error;
        bool ok = false;
    };
    auto read = std::make_shared<Read>();
    // Copies, because the form can change the members while the worker runs.
    const QString path = m_importPath.trimmed();
    const QString passphrase = m_passphrase;
    const QString store = UtilDB::filePath();
    runInBackground([read, path, passphrase, store] {
        if (!BackupService::readFile(path, passphrase, &read->doc, &read->error))
            return;
        BackupService service(store);
        read->ok = service.preview(read->doc, &read->preview, &read->error);
    }, [this, read] {
        if (!read->ok) {
            showAdvert(read->error.message);
            return;
        }
        const BackupService::Preview &preview = read->preview;
        // Takes the document out of the shared result, which must not be used for it again. It is
        // const from here on, so the worker of importFile can read it without a lock.
        m_document = std::make_shared<const Backup::Document>(std::move(read->doc));
        m_importDevices.clear();
        for (const auto &d : preview.devices) {
            QStringList tables;
            // QMap iterates in key order, so the tables are listed by name, as in "pin_codes 12".
            for (auto it = d.rowsPerTable.constBegin(); it != d.rowsPerTable.constEnd(); ++it)
                tables << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
            // A device that meets one stored device shows that device's name. A serial that is
            // stored but leads to no single device gets the other text, though "stored" is true
            // for both.
            QString status = tr("New device");
            if (d.storedId)
                status = tr("Serial already stored as \"%1\"").arg(d.storedName);
            else if (d.serialTaken)
                status = tr("Serial stored for other devices: added as a new device");
            m_importDevices << QVariantMap{
                {QStringLiteral("name"), d.name},
                {QStringLiteral("serial"), d.serial},
                {QStringLiteral("phone"), d.phone},
                {QStringLiteral("rows"), d.rows},
                {QStringLiteral("rowsText"), tr("%Ln row(s)", "", d.rows)},
                {QStringLiteral("tables"), tables.join(QStringLiteral(", "))},
                {QStringLiteral("stored"), d.storedId != 0 || d.serialTaken},
                {QStringLiteral("status"), status},
            };
        }
        m_importConflicts = preview.conflicts;
        //: %1 is the number of devices, e.g. "2 devices"
        QStringList summary{tr("%1, %Ln row(s)", "", preview.rows)
                                .arg(tr("%Ln device(s)", "", int(preview.devices.size())))};
        if (!preview.skippedTables.isEmpty() || !preview.skippedColumns.isEmpty())
            //: %1 lists the names of tables and columns in the file
            summary << tr("not used by this version: %1")
                           .arg((preview.skippedTables + preview.skippedColumns).join(QStringLiteral(", ")));
        // The screens check the values here, on their own thread.
        m_importAttention.clear();
        QList<ImportCheck::Finding> findings;
        // A failed check does not block the import: findings stays empty and the reason joins the
        // summary.
        QString unchecked;
        if (!ImportCheck::refusals(*m_document, &findings, &unchecked))
            //: %1 is the reason
            summary << tr("the values could not be checked: %1").arg(unchecked);
        for (const ImportCheck::Finding &f : std::as_const(findings)) {
            m_importAttention << QVariantMap{{QStringLiteral("device"), f.deviceName},
                                             {QStringLiteral("screen"), f.screen},
                                             {QStringLiteral("table"), f.table},
                                             {QStringLiteral("reason"), f.reason},
                                             {QStringLiteral("text"), ImportCheck::describe(f)}};
        }
        if (!findings.isEmpty())
            summary << attentionText(int(findings.size()));
        m_importSummary = summary.join(summarySeparator());
        // Sent once all preview fields are filled and before the state changes, so the next screen
        // does not show values of an earlier file.
        emit previewChanged();
        setState(QStringLiteral("Preview"));
    });
    return true;
}

bool BackupViewModel::importFile()
{
    BackupService::Mode mode;
    // parseMode comes last and sets mode; past this line mode has a value, as an unknown text ends
    // the call here.
    if (m_busy || !m_document || state() != QLatin1String("Preview") || !BackupService::parseMode(m_importMode, &mode))
        return false;
    struct Stored
    {
        BackupService::Summary summary;
        Backup::Error error;
        bool ok = false;
    };
    auto stored = std::make_shared<Stored>();
    // The worker's own reference keeps the document alive whatever happens to m_document.
    const std::shared_ptr<const Backup::Document> doc = m_document;
    const QString store = UtilDB::filePath();
    runInBackground([this, stored, doc, mode, store] {
        BackupService service(store);
        stored->ok = service.apply(*doc, mode, &stored->error, &stored->summary, [this](int done, int total) {
            // 50 of 200 rows gives 0.25; a total of 0 gives 0 instead of a division by zero.
            const double share = total > 0 ? double(done) / total : 0;
            // This runs on the worker thread, so the member is changed by a queued call. The check
            // of m_busy there keeps a report from switching busy on again after it has ended.
            QMetaObject::invokeMethod(this, [this, share] { if (m_busy) setBusy(true, share); }, Qt::QueuedConnection);
            return !m_stopping;
        });
    }, [this, stored] {
        // After a failure the document and the "Preview" state remain, so the user can try again
        // or choose another mode.
        if (!stored->ok) {
            showAdvert(stored->error.message);
            return;
        }
        const BackupService::Summary &s = stored->summary;
        // Without a document importFile refuses to run, so the same preview cannot be stored
        // twice.
        m_document.reset();
        clearPassphrases();
        //: %1, %2, %3 count devices; %4 is the number of rows, e.g. "3 rows"
        QStringList summary{tr("Import complete: %L1 added, %L2 replaced, %L3 merged; %4 stored")
                                .arg(s.added).arg(s.replaced).arg(s.merged)
                                .arg(tr("%Ln row(s)", "", s.rows))};
        // These are the findings made for the preview; the values are not checked again after
        // storing.
        if (!m_importAttention.isEmpty())
            summary << attentionText(int(m_importAttention.size()));
        m_importSummary = summary.join(summarySeparator());
        emit previewChanged();
        setState(QStringLiteral("Imported"));
    });
    return true;
}

void BackupViewModel::backToFile()
{
    // Going back during an import would not stop it, and its done part would still switch to
    // "Imported". The path and passphrase are kept, so the file can be opened again without
    // typing.
    if (m_busy)
        return;
    m_document.reset();
    m_importDevices.clear();
    m_importAttention.clear();
    emit previewChanged();
    setState(QStringLiteral("ChooseFile"));
}
