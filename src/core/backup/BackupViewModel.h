#pragma once

#include "BackupFormat.h"
#include "views/ViewModelBase.h"

#include <QThread>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <memory>

// The brain of the export and import screens. States: "Export"; for
// import "ChooseFile", then "Preview", then "Imported". Reading and storing
// a file run on a thread of their own while `busy`.
class BackupViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString exportPath READ exportPath WRITE setExportPath NOTIFY formChanged)
    Q_PROPERTY(QString passphrase READ passphrase WRITE setPassphrase NOTIFY formChanged)
    Q_PROPERTY(QString passphrase2 READ passphrase2 WRITE setPassphrase2 NOTIFY formChanged)
    Q_PROPERTY(bool plain READ plain WRITE setPlain NOTIFY formChanged)
    Q_PROPERTY(bool onlyCurrent READ onlyCurrent WRITE setOnlyCurrent NOTIFY formChanged)
    Q_PROPERTY(QString currentDeviceName READ currentDeviceName NOTIFY formChanged)
    Q_PROPERTY(QString importPath READ importPath WRITE setImportPath NOTIFY formChanged)
    Q_PROPERTY(QString importMode READ importMode WRITE setImportMode NOTIFY formChanged)
    Q_PROPERTY(QVariantList importDevices READ importDevices NOTIFY previewChanged)
    Q_PROPERTY(int importConflicts READ importConflicts NOTIFY previewChanged)
    Q_PROPERTY(QString importSummary READ importSummary NOTIFY previewChanged)
    // Rows of the file whose screens would refuse them: {device, screen, table, reason, text}.
    Q_PROPERTY(QVariantList importAttention READ importAttention NOTIFY previewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Share of the rows stored so far, or -1 while the file is read.
    Q_PROPERTY(double progress READ progress NOTIFY busyChanged)
    Q_PROPERTY(QUrl documentsFolder READ documentsFolderUrl CONSTANT)

public:
    explicit BackupViewModel(QObject *parent = nullptr);
    ~BackupViewModel() override;

    QString helpTopic() const override;

    QString exportPath() const { return m_exportPath; }
    void setExportPath(const QString &v);
    QString passphrase() const { return m_passphrase; }
    void setPassphrase(const QString &v);
    QString passphrase2() const { return m_passphrase2; }
    void setPassphrase2(const QString &v);
    bool plain() const { return m_plain; }
    void setPlain(bool v);
    bool onlyCurrent() const { return m_onlyCurrent; }
    void setOnlyCurrent(bool v);
    QString currentDeviceName() const;
    QString importPath() const { return m_importPath; }
    void setImportPath(const QString &v);
    QString importMode() const { return m_importMode; }
    void setImportMode(const QString &v);
    QVariantList importDevices() const { return m_importDevices; }
    int importConflicts() const { return m_importConflicts; }
    QString importSummary() const { return m_importSummary; }
    QVariantList importAttention() const { return m_importAttention; }
    bool busy() const { return m_busy; }
    double progress() const { return m_progress; }
    QUrl documentsFolderUrl() const;

    static constexpr int kMinPassphraseChars = 8;
    static QString defaultExportPath();
    // The user's documents folder; an export into it makes it when missing.
    static QString documentsFolder();
    // A file picked in the platform's dialog.
    Q_INVOKABLE static QString pathOf(const QUrl &url) { return url.toLocalFile(); }

    Q_INVOKABLE void startExport();
    Q_INVOKABLE void startImport();
    // True when the file was written.
    Q_INVOKABLE bool exportFile();
    // Starts reading the file; the preview follows. False when nothing started.
    Q_INVOKABLE bool openFile();
    // Starts storing the file's devices; "Imported" follows.
    Q_INVOKABLE bool importFile();
    Q_INVOKABLE void backToFile();

signals:
    void formChanged();
    void previewChanged();
    void busyChanged();

private:
    static QString attentionText(int rows);
    static QString summarySeparator();
    void clearPassphrases();
    void setBusy(bool busy, double progress = -1);
    // work runs on the worker thread, then done here.
    void runInBackground(std::function<void()> work, std::function<void()> done);

    QString m_exportPath;
    QString m_passphrase;
    QString m_passphrase2;
    bool m_plain = false;
    bool m_onlyCurrent = false;
    QString m_importPath;
    QString m_importMode = QStringLiteral("replace");
    QVariantList m_importDevices;
    int m_importConflicts = 0;
    QString m_importSummary;
    QVariantList m_importAttention;
    std::shared_ptr<const Backup::Document> m_document;
    bool m_busy = false;
    double m_progress = -1;
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_stopping{false};
};
