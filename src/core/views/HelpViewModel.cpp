#include "HelpViewModel.h"

#include "HelpTexts.h"
#include "ScreenTable.h"
#include "state/AppSetup.h"

HelpViewModel::HelpViewModel(QObject *parent) : ViewModelBase(parent)
{
    setState(QStringLiteral("AddDevice"));
}

QStringList HelpViewModel::topics()
{
    return ScreenTable::allHelpTopics();
}

QString HelpViewModel::matchTopic(const QVariant &topic)
{
    if (topic.typeId() == QMetaType::QString) {
        const QString key = topic.toString();
        for (const QString &candidate : topics()) {
            if (candidate == key)
                return candidate;
        }
    }
    return QStringLiteral("AddDevice");
}

void HelpViewModel::setTopic(const QVariant &topic)
{
    // QVariant calls an int 1 equal to a double 1.0, so the type is compared too.
    if (m_topic == topic && m_topic.typeId() == topic.typeId())
        return;
    m_topic = topic;
    emit topicChanged();
}

QString HelpViewModel::title() const
{
    return HelpTexts::title(state());
}

QString HelpViewModel::text() const
{
    return HelpTexts::body(state());
}

QString HelpViewModel::webUrl() const
{
    return AppSetup::webUrl();
}

QString HelpViewModel::privacyUrl() const
{
    return AppSetup::privacyUrl();
}

void HelpViewModel::start()
{
    m_version = AppSetup::version();
    emit versionChanged();
    setState(matchTopic(m_topic));
}
