#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Every screen of the app in one table: its view, its entry in the feature
// menu (if any) and the help topics it hands. The menu, the help screen, the
// tests and the benchmarks read it; a new screen is one row here.
struct ScreenInfo
{
    QString view;            // the QML file and root objectName, e.g. "TradeButtonView"
    QString button;          // the menu entry's objectName; empty: not in the menu
    // Untranslated; shownCaption() and shownDetail() give them in the user's language.
    const char *caption = nullptr;
    const char *detail = nullptr;
    QString icon;            // images/menu/<icon>.svg
    QStringList helpTopics;  // the first is the screen's own

    QString shownCaption() const;
    QString shownDetail() const;
};

class ScreenTable : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Screens)
    QML_SINGLETON
    Q_PROPERTY(QVariantList menu READ menu CONSTANT)
    Q_PROPERTY(QStringList helpTopics READ helpTopicList CONSTANT)

public:
    static const QList<ScreenInfo> &all();
    // The feature screens, in menu order.
    static QList<ScreenInfo> menuScreens();
    // Every help topic of every screen, in table order.
    static QStringList allHelpTopics();

    // Entries of the feature menu: name, screen, icon, caption, detail.
    QVariantList menu() const;
    QStringList helpTopicList() const { return allHelpTopics(); }
    // A feature screen's title: its menu entry's caption (empty for others).
    Q_INVOKABLE QString title(const QString &view) const;
    // Whether the feature menu lists the screen.
    Q_INVOKABLE bool inMenu(const QString &view) const;

    static ScreenTable *create(QQmlEngine *, QJSEngine *);

private:
    using QObject::QObject;
};
