#include "modules/contact/contactscreens.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/contact/controllers/contactclassificationcontroller.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QQmlEngine>

ContactScreens::ContactScreens(QObject *parent)
    : QObject(parent)
{
}

ContactClassificationController *ContactScreens::classifications() const
{
    auto *controller = Container::instance().findOrPut<ContactClassificationController>();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

void ContactScreens::createClassification(const QJSValue &done)
{
    auto wait = [](QPointer<ContactScreens> self, QJSValue callback) -> QCoro::Task<> {
        const QString route = QStringLiteral("/contact_classification_create");
        const QVariant result = co_await Navigator::instance().push(route, QVariant(), true);
        if (self && callback.isCallable()) {
            const QJSValueList args{QJSValue(result.toString())};
            callback.call(args);
        }
    };
    runDetached(wait(QPointer<ContactScreens>(this), done), QStringLiteral("customer group form"));
}

ContactsController *ContactScreens::contacts() const
{
    ContactsController *controller = ContactsController::to();
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}
