#pragma once
// Until the users-and-rights module lands: the rights check of the signed-in user. That module
// replaces this file.

#include <QObject>
#include <QString>
#include <QVariantMap>

// The signed-in user's rights, read from the stored role.
class UserManagementController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Stores the role's value under key (null when the role does not list it) in the map of
    // answers and returns the map. Throws without a stored role.
    QVariantMap isAuthorized(const QString &key);
    QVariantMap answers;
};
