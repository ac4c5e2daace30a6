#pragma once

#include "ViewModelBase.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The help screen: the handed topic picks one of the help texts.
class HelpViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant topic READ topic WRITE setTopic NOTIFY topicChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString webUrl READ webUrl CONSTANT)
    Q_PROPERTY(QString privacyUrl READ privacyUrl CONSTANT)

public:
    explicit HelpViewModel(QObject *parent = nullptr);

    // Every screen's help topics, from the screen table.
    static QStringList topics();
    // The topic that equals the handed value exactly, else "AddDevice".
    static QString matchTopic(const QVariant &topic);

    QVariant topic() const { return m_topic; }
    void setTopic(const QVariant &topic);
    QString version() const { return m_version; }
    QString title() const;
    QString text() const;
    QString webUrl() const;
    QString privacyUrl() const;

    // Reads the version and shows the handed topic.
    Q_INVOKABLE void start() override;

signals:
    void topicChanged();
    void versionChanged();

private:
    QVariant m_topic;
    QString m_version;
};
