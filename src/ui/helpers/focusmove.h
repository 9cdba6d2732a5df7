#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The forms' "next" key: the current field lets go of the focus first (it returns to the enclosing
// focus scope, so the field's own "focus lost" reactions run), then the next field is asked for it.
// With no next field the focus stays with the focus scope of `context`. Any form calls it; it keeps
// no state.
void handleChangeFocusField(QQuickItem *context, QQuickItem *current, QQuickItem *next);

// The same for QML: `FocusMove.change(root, nameField, emailField)`. A kit field is given as
// itself; its editor (the item named by its `field` property) is what holds the focus.
class FocusMove : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void change(QQuickItem *context, QQuickItem *current, QQuickItem *next) const;
};
