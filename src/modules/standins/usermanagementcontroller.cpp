/*
 * Looks up one right in the stored role's acl and adds it to the answers kept from earlier calls.
 */
#include "modules/standins/usermanagementcontroller.h"

#include "core/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

QVariantMap UserManagementController::isAuthorized(const QString &key)
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("userRole"));
    if (stored.isEmpty())
        throw std::runtime_error("no stored role");
    const QJsonObject acl = QJsonDocument::fromJson(stored.toUtf8()).object().value(QStringLiteral("acl")).toObject();
    // Unreadable JSON or a missing acl gives an empty object, so the key gets an invalid variant.
    answers.insert(key, acl.value(key).toVariant());
    return answers;
}
