/*
 * Gives Qt Quick text fields an editable text interface for assistive technology. QAccessible
 * calls the factory at the end, which builds an interface object for a TextInput or TextEdit item.
 * That object stores no text: it reads the item's properties at each call, and what it reports as
 * text goes through shown(), so a password comes out masked. Changes to the text all end in
 * edit(), which sends the item an input method event. The item classes are not public Qt API, so
 * their properties and methods are reached by name.
 */
#include "AccessibleTextInput.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleObject>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The item's `Accessible` attached object, if QML made one.
QObject *attached(const QObject *item)
{
    for (QObject *child : item->children()) {
        // An exact match on the class name. If nothing matches, the callers get null and fall back
        // to empty strings.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// QAccessibleObject keeps a guarded pointer to the item, so the methods below may be called only
// while isValid() is true.
class TextInputInterface : public QAccessibleObject,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface,
                           public QAccessibleActionInterface
{
public:
    explicit TextInputInterface(QQuickItem *item) : QAccessibleObject(item) { }

    // The cast holds because the constructor takes nothing but a QQuickItem.
    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }

    // The result is a void pointer, so each case must first cast to the exact base: with several
    // base classes their addresses differ, and a plain `this` would point at the wrong one.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface *>(this);
        default: return nullptr;
        }
    }

    QWindow *window() const override { return item()->window(); }

    QAccessibleInterface *parent() const override
    {
        // Ancestors without an interface of their own are skipped, so the field hangs below the
        // nearest one that has it, or else below the window.
        for (QQuickItem *p = item()->parentItem(); p; p = p->parentItem()) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p))
                return iface;
        }
        return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QString text(QAccessible::Text t) const override
    {
        const QObject *a = attached(item());
        switch (t) {
        case QAccessible::Name: {
            // Qt clears the attached name of a password field: a name of the
            // item's own comes first.
            const QVariant own = item()->property("accessibleName");
            // Valid means the property exists. An accessibleName that is present but empty still
            // wins over the attached name.
            if (own.isValid())
                return own.toString();
            return a ? a->property("name").toString() : QString();
        }
        case QAccessible::Description: return a ? a->property("description").toString() : QString();
        case QAccessible::Value: return shown();
        default: return QString();
        }
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // Replaces the whole content; other kinds of text cannot be set and are ignored.
        if (t == QAccessible::Value)
            edit(0, characterCount(), text);
    }

    QRect rect() const override
    {
        if (!item()->window())
            return {};
        const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
        const QPoint origin = item()->window()->mapToGlobal(QPoint(0, 0));
        // toAlignedRect() rounds outwards, so a field from x 10.4 to 20.2 is reported as 10 to 21
        // and no edge is cut off.
        return scene.toAlignedRect().translated(origin);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.editable = !item()->property("readOnly").toBool();
        s.readOnly = !s.editable;
        s.focusable = true;
        s.focused = item()->hasActiveFocus();
        s.disabled = !item()->isEnabled();
        s.invisible = !item()->isVisible();
        // Any echo mode but Normal, which is 0, counts as a password field.
        s.passwordEdit = echo() != 0;
        s.multiLine = multiLine();
        return s;
    }

    // Text interface over displayText: a password reads as its mask.
    void selection(int, int *start, int *end) const override
    {
        *start = item()->property("selectionStart").toInt();
        *end = item()->property("selectionEnd").toInt();
    }
    int selectionCount() const override
    {
        // These items have at most one selection, and equal ends mean there is none.
        return item()->property("selectionStart") != item()->property("selectionEnd") ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(item(), "deselect"); }
    void setSelection(int, int start, int end) override
    {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    int cursorPosition() const override { return item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    // `end` is exclusive: text(2, 5) returns the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        QRectF r;
        // This yields the rectangle the cursor would take at the offset, so its width is the
        // cursor's and not the character's.
        QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, offset));
        if (!item()->window())
            return {};
        return item()->mapRectToScene(r).toAlignedRect().translated(item()->window()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        if (!item()->window())
            return -1;
        const QPointF local = item()->mapFromScene(item()->window()->mapFromGlobal(point));
        // Stays -1, meaning no position, if the call by name does not go through.
        int pos = -1;
        if (multiLine())
            QMetaObject::invokeMethod(item(), "positionAt", Q_RETURN_ARG(int, pos), Q_ARG(qreal, local.x()),
                                      Q_ARG(qreal, local.y()));
        else
            QMetaObject::invokeMethod(item(), "positionAt", Q_RETURN_ARG(int, pos), Q_ARG(qreal, local.x()),
                                      Q_ARG(qreal, local.y()), Q_ARG(int, 0));
        return pos;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return QString();
    }

    // Edits go in as input method commits: the validator and the length
    // limit apply and the field reports a user edit, as with typing.
    void deleteText(int start, int end) override { edit(start, end, QString()); }
    void insertText(int offset, const QString &text) override { edit(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override { edit(start, end, text); }

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (name == setFocusAction())
            item()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Only TextInput has an echoMode property, so its absence marks a TextEdit. That also decides
    // which text property shown() may read.
    bool multiLine() const { return !item()->property("echoMode").isValid(); }
    int echo() const { return multiLine() ? 0 : item()->property("echoMode").toInt(); }
    QString shown() const
    {
        return item()->property(multiLine() ? "text" : "displayText").toString();
    }

    // Moves the cursor to `start`, then commits `text` over the characters that follow it. With
    // "hello", edit(1, 3, "X") puts the cursor at 1 and replaces two characters, giving "hXlo".
    void edit(int start, int end, const QString &text)
    {
        // Tested before the cursor is moved, so a refused edit leaves no trace.
        if (item()->property("readOnly").toBool() || !item()->isEnabled())
            return;
        const int length = int(item()->property("text").toString().size());
        // Clamping `start` first keeps the bounds of the next line in order. In a text of 5, (3,
        // 99) becomes (3, 5) and (7, 2) becomes (5, 5).
        start = qBound(0, start, length);
        end = qBound(start, end, length);
        item()->setProperty("cursorPosition", start);
        QInputMethodEvent event;
        event.setCommitString(text, 0, end - start);
        QCoreApplication::sendEvent(item(), &event);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // QAccessible retries with each base class name, so a QML type derived from TextInput still
    // arrives here under this name.
    if (className == QLatin1String("QQuickTextInput") || className == QLatin1String("QQuickTextEdit")) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return new TextInputInterface(item);
    }
    // Null lets QAccessible go on to other factories.
    return nullptr;
}

} // namespace

void AccessibleTextInput::install()
{
    // main() calls this before it loads any QML. QAccessible caches interfaces, so one made
    // earlier by another factory would stay in use.
    QAccessible::installFactory(factory);
}
