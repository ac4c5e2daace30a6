#pragma once

#include "AddressBook.h"
#include "ContactListModel.h"
#include "VCardReader.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The desktop address book's face: the in-app picker sheet listens to this
// bridge. It reads the vCard file each time the picker is shown: the file
// opened in the sheet during this run, else the one QUORVEL_CONTACTS names.
class ContactPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "Contacts" (the list) or "OpenFile" (no usable file: how to provide one).
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    // The file read or tried last, as the path field shows it.
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
    Q_PROPERTY(QStringList vcfFiles READ vcfFiles NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // Empty while some contact matches.
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY filterChanged)
    Q_PROPERTY(ContactListModel *contacts READ contacts CONSTANT)

public:
    using ReportFn = std::function<void(const QList<Contact> &contacts)>;

    static ContactPicker *getInstance();
    static ContactPicker *create(QQmlEngine *, QJSEngine *);

    // Where choices and cancels go (the desktop address book).
    void setReportFn(ReportFn report) { m_report = std::move(report); }

    // Reads the file and asks the face for the sheet. False when no face
    // listens, so that a press never ends in silence.
    Q_INVOKABLE bool show();
    // A row of the list: reports that one contact.
    Q_INVOKABLE void choose(int row);
    // Reports no contact; the sheet closes.
    Q_INVOKABLE void cancel();
    // Reads the file typed or tapped in the sheet; on success it stays the
    // source for this run. Accepts "~/..." and file: URLs.
    Q_INVOKABLE bool openFile(const QString &path);
    Q_INVOKABLE void chooseOtherFile();
    // Back to QUORVEL_CONTACTS.
    Q_INVOKABLE void forgetOpenedFile();

    QString sourcePath() const;

    QString state() const { return m_state; }
    QString message() const { return m_message; }
    QString sourceText() const { return m_sourceText; }
    QString filePath() const { return m_filePath; }
    QStringList vcfFiles() const { return m_vcfFiles; }
    bool pending() const { return m_pending; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QString noMatchText() const;
    ContactListModel *contacts() { return &m_contacts; }

    // What the sheet says about a file it cannot use.
    static QString failureText(const VCard::Result &result, const QString &path, bool fromEnvironment);
    // "~/x.vcf" for files under the home directory.
    static QString shownPath(const QString &path);

signals:
    void changed();
    void filterChanged();
    void pickerRequested();
    void closeRequested();
    // Every report, as maps {firstName, lastName, numbers}: for faces and tests.
    void reported(const QVariantList &contacts);

private:
    explicit ContactPicker(QObject *parent = nullptr);

    bool load(const QString &path, bool fromEnvironment);
    void report(const QList<Contact> &contacts);
    void findVcfFiles();

    ReportFn m_report;
    ContactListModel m_contacts;
    QString m_openedPath;
    QString m_state = QStringLiteral("OpenFile");
    QString m_message;
    QString m_sourceText;
    QString m_filePath;
    QStringList m_vcfFiles;
    QString m_filter;
    bool m_pending = false;
};
