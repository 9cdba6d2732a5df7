#include "ui/helpers/accessrights.h"

#include "core/logging.h"

#include <QJSEngine>
#include <QQmlEngine>

AccessRights::AccessRights(QObject *parent)
    : QObject(parent)
{
}

AccessRights *AccessRights::instance()
{
    static AccessRights *hub = new AccessRights();
    return hub;
}

AccessRights *AccessRights::create(QQmlEngine *, QJSEngine *)
{
    AccessRights *hub = instance();
    QJSEngine::setObjectOwnership(hub, QJSEngine::CppOwnership);
    return hub;
}

void AccessRights::install(AccessRightsProvider *provider)
{
    AccessRights *hub = instance();
    hub->m_provider = provider;
    hub->rereadAll();
}

AccessRightsProvider *AccessRights::provider()
{
    return instance()->m_provider;
}

bool AccessRights::isGranted(const QVariant &entry)
{
    return entry.typeId() == QMetaType::Bool && entry.toBool();
}

bool AccessRights::granted(const QString &key) const
{
    return m_provider && isGranted(m_provider->cached(key));
}

void AccessRights::refresh(const QString &key)
{
    if (m_provider)
        m_provider->refresh(key);
}

void AccessRights::entryChanged(const QString &key, const QVariant &value)
{
    // A gate may leave the screen while another one takes the value.
    const QList<AccessGate *> gates = m_gates.values(key);
    for (AccessGate *gate : gates)
        gate->take(value);
}

void AccessRights::attach(AccessGate *gate)
{
    m_gates.insert(gate->aclKey(), gate);
}

void AccessRights::detach(AccessGate *gate)
{
    m_gates.remove(gate->aclKey(), gate);
}

void AccessRights::rereadAll()
{
    const QList<AccessGate *> gates = m_gates.values();
    for (AccessGate *gate : gates)
        gate->take(m_provider ? m_provider->cached(gate->aclKey()) : QVariant());
}

AccessGate::AccessGate(QObject *parent)
    : QObject(parent)
{
}

AccessGate::~AccessGate()
{
    if (m_attached)
        AccessRights::instance()->detach(this);
}

void AccessGate::setAclKey(const QString &key)
{
    if (key == m_key)
        return;
    if (m_attached) {
        AccessRights::instance()->detach(this);
        m_attached = false;
    }
    m_key = key;
    emit aclKeyChanged();
    if (m_complete)
        insert();
}

void AccessGate::componentComplete()
{
    m_complete = true;
    insert();
}

void AccessGate::insert()
{
    AccessRights *hub = AccessRights::instance();
    hub->attach(this);
    m_attached = true;
    // What an earlier gate cached shows at once; the refresh then brings the stored value.
    take(hub->provider() ? hub->provider()->cached(m_key) : QVariant());
    qCDebug(lcApp).noquote() << "isi key acl == " + m_key;
    hub->refresh(m_key);
}

void AccessGate::take(const QVariant &entry)
{
    qCDebug(lcApp).noquote() << "key == " + entry.toString();
    const bool granted = AccessRights::isGranted(entry);
    if (granted == m_granted)
        return;
    m_granted = granted;
    emit grantedChanged();
}
