#pragma once
// Rights a test grants the stored role: the keys given are answered as given, every other key is
// refused, and each change reaches the screens through the access-rights bridge.
#include "ui/helpers/accessrights.h"

#include <QStringList>
#include <QVariantMap>

class GrantedRights : public AccessRightsProvider
{
public:
    QVariant cached(const QString &key) const override { return m_rights.value(key, QVariant::fromValue(nullptr)); }
    void refresh(const QString &) override {}
    void set(const QVariantMap &rights)
    {
        const QStringList keys = m_rights.keys() + rights.keys();
        m_rights = rights;
        for (const QString &k : keys)
            AccessRights::instance()->entryChanged(k, cached(k));
    }

private:
    QVariantMap m_rights;
};
