#pragma once
// Until the order cart lands: the cart call home makes. That module replaces this file.

#include "core/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

class OrdersController : public QObject
{
    Q_OBJECT
    // The stored role's administrator flag; false until getUserRole has read it.
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY roleChanged)
public:
    virtual void clearAllItems() {}
    // Reads the current shift into the cart's shift flag; here only counted.
    virtual void initCashierState() { ++m_cashierStateReads; }
    int cashierStateReads() const { return m_cashierStateReads; }

    bool isAdmin() const { return m_isAdmin; }
    // Reads the stored role (preference "userRole") and keeps its "is_admin" flag.
    Q_INVOKABLE void getUserRole()
    {
        const QJsonObject role = QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8())
                                     .object()
                                     .value(QStringLiteral("role"))
                                     .toObject();
        const bool admin = role.value(QStringLiteral("is_admin")) == QJsonValue(true);
        if (admin != m_isAdmin) {
            m_isAdmin = admin;
            emit roleChanged();
        }
    }

signals:
    void roleChanged();

private:
    int m_cashierStateReads = 0;
    bool m_isAdmin = false;
};
