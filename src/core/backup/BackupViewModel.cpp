/*
 * Drives backup export and import for the QML screens, holding the form values and moving a state
 * string from step to step. Export checks the form, then has BackupService write the file. Import
 * takes two steps: openFile() reads and previews a document and keeps it in m_document, and
 * importFile() applies that same document without reading the file again. Each operation builds
 * its own BackupService on the store's path, and errors come back as a Backup::Error whose message
 * goes to showAdvert(). startExport() or startImport() runs first, as they call openStore() and
 * set the first state.
 */
#include "BackupViewModel.h"

#include "BackupService.h"
#include "utils/Variables.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

BackupViewModel::BackupViewModel(QObject *parent) : ViewModelBase(parent) {}

BackupViewModel::~BackupViewModel()
{
    clearPassphrases();
}

// Everything but "Export" maps to the import topic, so the three import states share one help
// page.
QString BackupViewModel::helpTopic() const
{
    return state() == QLatin1String("Export") ? QStringLiteral("Export") : QStringLiteral("Import");
}

// Generates the form setters. The equality test stops a QML binding that writes back the same
// value from setting off another formChanged, and that one signal serves every form property, so a
// change to one makes bindings on the others read again.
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
    // A device id of 0 or less counts as no current device, which gives an empty name.
    return Variables::getInstance()->device_id() > 0 ? Variables::getInstance()->name() : QString();
}

// Falls back to the home directory when the platform reports no documents folder. The date keeps
// names in sorted order, 5 March 2024 becoming 20240305, and a second call on the same day yields
// the same path.
QString BackupViewModel::defaultExportPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir(dir).filePath(QStringLiteral("quorvel-backup-%1.qvbk")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

// Empties both fields and signals once, so bound inputs go blank. Runs after a successful export
// or import and on destruction; failed attempts return earlier and keep what was typed, so it can
// be corrected.
void BackupViewModel::clearPassphrases()
{
    m_passphrase.fill(QLatin1Char(' '));
    m_passphrase2.fill(QLatin1Char(' '));
    m_passphrase.clear();
    m_passphrase2.clear();
    emit formChanged();
}

void BackupViewModel::startExport()
{
    openStore();
    // A path chosen earlier survives re-entering the screen; the default only fills an empty one.
    if (m_exportPath.isEmpty())
        m_exportPath = defaultExportPath();
    // Drops a leftover "only current" choice when no device is current now; with device_id() at 0
    // the flag turns false.
    m_onlyCurrent = Variables::getInstance()->device_id() > 0 && m_onlyCurrent;
    setState(QStringLiteral("Export"));
    emit formChanged();
}

void BackupViewModel::startImport()
{
    openStore();
    setState(QStringLiteral("ChooseFile"));
}

// Checks run from cheapest to costliest and each failure returns before the service is touched.
// The state stays "Export" whatever the outcome; callers learn the result from the return value.
bool BackupViewModel::exportFile()
{
    if (m_exportPath.trimmed().isEmpty()) {
        showAdvert(tr("Type the name of the file to write."));
        return false;
    }
    // A plain export skips both passphrase checks, and an empty passphrase is passed on below even
    // if the fields still hold text.
    if (!m_plain) {
        if (m_passphrase.size() < kMinPassphraseChars) {
            showAdvert(tr("The passphrase needs at least %1 characters.").arg(kMinPassphraseChars));
            return false;
        }
        if (m_passphrase != m_passphrase2) {
            showAdvert(tr("The two passphrases differ. Type the same passphrase twice."));
            return false;
        }
    }
    // Stays empty unless the export is narrowed to the current device. The id is tested again
    // because the current device can change after startExport().
    QList<qint64> ids;
    if (m_onlyCurrent && Variables::getInstance()->device_id() > 0)
        ids << Variables::getInstance()->device_id();
    BackupService service(UtilDB::filePath());
    Backup::Error error;
    int count = 0;
    if (!service.exportToFile(m_exportPath.trimmed(), ids, m_plain ? QString() : m_passphrase, &error, &count)) {
        showAdvert(error.message);
        return false;
    }
    clearPassphrases();
    showMessage(count == 1 ? tr("1 device saved to %1").arg(m_exportPath.trimmed())
                           : tr("%1 devices saved to %2").arg(count).arg(m_exportPath.trimmed()));
    return true;
}

// Returns true only once the file has been read and previewed. The passphrase is kept, since the
// import still lies ahead.
bool BackupViewModel::openFile()
{
    if (m_importPath.trimmed().isEmpty()) {
        showAdvert(tr("Type the name of the file to import."));
        return false;
    }
    Backup::Error error;
    Backup::Document doc;
    if (!BackupService::readFile(m_importPath.trimmed(), m_passphrase, &doc, &error)) {
        showAdvert(error.message);
        return false;
    }
    BackupService service(UtilDB::filePath());
    BackupService::Preview preview;
    if (!service.preview(doc, &preview, &error)) {
        showAdvert(error.message);
        return false;
    }
    // Assigned only after both reading and preview succeeded, so a failed attempt leaves the
    // earlier document and its preview untouched and matching.
    m_document = doc;
    // Without this, opening a second file would append its devices to those of the first.
    m_importDevices.clear();
    // Flattens each device into a map whose keys the QML delegates look up by name, so renaming a
    // key breaks them silently. A storedId of 0 means the serial is not in the store yet. Row
    // counts per table become text such as "a 12, b 3".
    for (const auto &d : preview.devices) {
        QStringList tables;
        for (auto it = d.rowsPerTable.constBegin(); it != d.rowsPerTable.constEnd(); ++it)
            tables << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        m_importDevices << QVariantMap{
            {QStringLiteral("name"), d.name},
            {QStringLiteral("serial"), d.serial},
            {QStringLiteral("phone"), d.phone},
            {QStringLiteral("rows"), d.rows},
            {QStringLiteral("tables"), tables.join(QStringLiteral(", "))},
            {QStringLiteral("stored"), d.storedId != 0},
            {QStringLiteral("status"), d.storedId ? tr("Serial already stored as \"%1\"").arg(d.storedName)
                                                  : tr("New device")},
        };
    }
    m_importConflicts = preview.conflicts;
    QString summary = tr("%1 devices, %2 rows").arg(preview.devices.size()).arg(preview.rows);
    if (!preview.skippedTables.isEmpty() || !preview.skippedColumns.isEmpty())
        summary += tr("; not used by this version: %1")
                       .arg((preview.skippedTables + preview.skippedColumns).join(QStringLiteral(", ")));
    m_importSummary = summary;
    emit previewChanged();
    setState(QStringLiteral("Preview"));
    return true;
}

// Works only from "Preview", where m_document is filled. A wrong state or a mode that parseMode()
// rejects returns false with no message. If apply() fails, the state and document stay, so another
// mode can be tried.
bool BackupViewModel::importFile()
{
    BackupService::Mode mode;
    if (state() != QLatin1String("Preview") || !BackupService::parseMode(m_importMode, &mode))
        return false;
    BackupService service(UtilDB::filePath());
    Backup::Error error;
    BackupService::Summary summary;
    if (!service.apply(m_document, mode, &error, &summary)) {
        showAdvert(error.message);
        return false;
    }
    // The document is no longer needed. Together with the "Imported" state this keeps a second
    // call from applying the same data twice.
    m_document = {};
    clearPassphrases();
    // Reuses the preview's summary property for the result, for example "1 added, 0 replaced, 2
    // merged; 340 rows stored", which is why previewChanged follows.
    m_importSummary = tr("%1 added, %2 replaced, %3 merged; %4 rows stored")
                          .arg(summary.added).arg(summary.replaced).arg(summary.merged).arg(summary.rows);
    emit previewChanged();
    setState(QStringLiteral("Imported"));
    showMessage(tr("Import complete: %1").arg(m_importSummary));
    return true;
}

// Drops the loaded document and its device list but keeps the import path, so the user returns to
// a filled-in field.
void BackupViewModel::backToFile()
{
    m_document = {};
    m_importDevices.clear();
    emit previewChanged();
    setState(QStringLiteral("ChooseFile"));
}
