/*
 * Hands objects held by the Container to QML, by type name and tag or, for the scroll mark, by
 * creating it on first use, and keeps them under C++ ownership.
 */
#include "ui/navigation/controllers.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/logging.h"

#include <QJSEngine>
#include <QQmlEngine>

Controllers::Controllers(QObject *parent)
    : QObject(parent)
{
}

QObject *Controllers::get(const QString &typeName, const QString &tag) const
{
    QObject *found = Container::instance().findObject(typeName, tag);
    if (!found) {
        const QString what = QStringLiteral("not registered: %1%2").arg(typeName, tag.isEmpty() ? QString() : " " + tag);
        // With an engine the miss becomes a script error in the calling QML; without one it is
        // only logged.
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(what);
        else
            qCWarning(lcApp).noquote() << what;
        return nullptr;
    }
    // The container owns it; the engine must never collect it.
    QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    return found;
}

QObject *Controllers::scrollState() const
{
    QObject *shared = Container::instance().findOrPut<ModulesGlobalController>();
    QJSEngine::setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}
