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
} // namespace

void handleChangeFocusField(QQuickItem *context, QQuickItem *current, QQuickItem *next)
{
    if (current)
        current->setFocus(false, Qt::TabFocusReason);
    QQuickItem *target = next ? next : focusScopeOf(context);
    if (target)
        target->forceActiveFocus(Qt::TabFocusReason);
}
