/*
 * Finds what belongs to a QML item by walking up its parents: a field's caption, the flickable to
 * scroll, or the form's submit button. Containers are recognised by their properties or class
 * name, so renaming one of those in QML breaks the lookup without a compile error. The methods
 * keep no state between calls.
 */
#include "A11y.h"

namespace {
bool isCaption(const QQuickItem *item)
{
    return item->property("fieldCaption").toBool();
}
} // namespace

QQuickItem *A11y::captionFor(QQuickItem *field) const
{
    // A caption belongs to the fields of its own form column: three layout
    // levels up at most, never past a screen.
    QQuickItem *item = field;
    for (int level = 0; item && level < 4; ++level) {
        QQuickItem *parent = item->parentItem();
        if (!parent || parent->property("noteRoom").isValid())
            return nullptr;
        const QList<QQuickItem *> siblings = parent->childItems();
        // Backwards from the item, so the closest caption before it wins.
        for (qsizetype i = siblings.indexOf(item) - 1; i >= 0; --i) {
            if (isCaption(siblings.at(i)))
                return siblings.at(i);
        }
        item = parent;
    }
    return nullptr;
}

void A11y::showInView(QQuickItem *item) const
{
    if (!item)
        return;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + item->height();
        const qreal y = p->property("contentY").toReal();
        const qreal h = p->height();
        const qreal origin = p->property("originY").toReal();
        // Content shorter than the view gives end = origin, which keeps qBound()'s limits in
        // order.
        const qreal end = qMax(origin, origin + p->property("contentHeight").toReal() - h);
        // With a view of 400 at contentY 0, an item from 380 to 430 scrolls to 30.
        if (top < y)
            p->setProperty("contentY", qBound(origin, top, end));
        else if (bottom > y + h)
            p->setProperty("contentY", qBound(origin, bottom - h, end));
        return;
    }
}

bool A11y::submit(QQuickItem *field) const
{
    for (QQuickItem *p = field ? field->parentItem() : nullptr; p; p = p->parentItem()) {
        const QVariant button = p->property("submitButton");
        if (!button.isValid())
            continue;
        auto *item = button.value<QQuickItem *>();
        // The nearest container decides: a hidden or disabled button ends the search.
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        return QMetaObject::invokeMethod(item, "tap");
    }
    return false;
}
