#pragma once

#include "AddressBook.h"
#include "ContactListModel.h"
#include "ContactSources.h"
#include "VCardReader.h"

#include <QObject>
#include <QThreadPool>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The Linux address book's face: the in-app picker sheet listens to this
// bridge. Contacts are read on a worker thread each time the picker is shown
// (files only again when they changed): the file opened in the sheet during
// this run, else the first of Evolution Data Server, the Plasma contacts
// folder and the file QUORVEL_CONTACTS names that has a phone number.
class ContactPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "Loading", "Contacts" (the list) or "OpenFile" (no usable file: how to provide one).
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    // The file read or tried last, as the path field shows it.
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
    Q_PROPERTY(QStringList vcfFiles READ vcfFiles NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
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

    // Starts reading and asks the face for the sheet. False when no face
    // listens, so that a press never ends in silence.
    Q_INVOKABLE bool show();
    // A row of the list: reports that one contact.
    Q_INVOKABLE void choose(int row);
    // Reports no contact; the sheet closes.
    Q_INVOKABLE void cancel();
    // Starts reading the file typed or tapped in the sheet; once it proves
    // usable it stays the source for this run. Accepts "~/..." and file: URLs.
    // False when nothing was typed.
    Q_INVOKABLE bool openFile(const QString &path);
    Q_INVOKABLE void chooseOtherFile();
    // Back to QUORVEL_CONTACTS.
    Q_INVOKABLE void forgetOpenedFile();

    QString sourcePath() const;
    // vCard files parsed so far, not answered from the cache.
    Q_INVOKABLE int fileReads() const { return m_cache.reads(); }
    bool loading() const { return m_inFlight != 0; }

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
    // A read has been shown (or found no contacts).
    void loadFinished();

private:
    explicit ContactPicker(QObject *parent = nullptr);

    struct Request
    {
        QString path;
        bool platform = false;  // the platform's sources before the file
        bool opening = false;   // openFile(): becomes the source once usable
    };
    void startLoad(const Request &request);
    void applyLoaded(const Request &request, const ContactSources::Loaded &loaded);
    void report(const QList<Contact> &contacts);
    void findVcfFiles();

    ReportFn m_report;
    ContactSources::VCardCache m_cache;
    QThreadPool m_pool;
    // The request whose answer will be shown; 0 when none is under way.
    quint64 m_inFlight = 0;
    quint64 m_lastRequest = 0;
    Request m_request;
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
