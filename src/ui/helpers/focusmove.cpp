#include "ui/helpers/focusmove.h"

#include <QQuickWindow>

namespace {
// The nearest focus scope holding the item, itself included; the window's root when there is none.
QQuickItem *focusScopeOf(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->isFocusScope())
            return i;
    }
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

// A kit field's editor, or the item itself.
QQuickItem *editorOf(QQuickItem *item)
{
    if (!item)
        return nullptr;
    auto *editor = item->property("field").value<QQuickItem *>();
    return editor ? editor : item;
}
} // namespace

void handleChangeFocusField(QQuickItem *context, QQuickItem *current, QQuickItem *next)
{
    if (current)
        current->setFocus(false, Qt::TabFocusReason);
    QQuickItem *target = next ? next : focusScopeOf(context);
    if (target)
        target->forceActiveFocus(Qt::TabFocusReason);
}

void FocusMove::change(QQuickItem *context, QQuickItem *current, QQuickItem *next) const
{
    handleChangeFocusField(context, editorOf(current), editorOf(next));
}
