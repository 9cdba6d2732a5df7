#include "ui/helpers/accessrights.h"

#include "core/logging.h"

#include <QJSEngine>
#include <QQmlContext>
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
    const QSet<AccessGate *> gates = m_gates.value(key);
    for (AccessGate *gate : gates)
        gate->take(value);
}

void AccessRights::attach(AccessGate *gate)
{
    m_gates[gate->aclKey()].insert(gate);
}

void AccessRights::detach(AccessGate *gate)
{
    const auto it = m_gates.find(gate->aclKey());
    if (it == m_gates.end())
        return;
    it->remove(gate);
    if (it->isEmpty())
        m_gates.erase(it);
}

void AccessRights::rereadAll()
{
    const QHash<QString, QSet<AccessGate *>> all = m_gates;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QVariant entry = m_provider ? m_provider->cached(it.key()) : QVariant();
        for (AccessGate *gate : it.value())
            gate->take(entry);
    }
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

AccessGateItem::AccessGateItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(&m_gate, &AccessGate::grantedChanged, this, &AccessGateItem::grantedChanged);
    connect(&m_gate, &AccessGate::aclKeyChanged, this, &AccessGateItem::aclKeyChanged);
}

AccessGateItem::~AccessGateItem()
{
    delete m_item;
}

void AccessGateItem::setAclKey(const QString &key)
{
    m_gate.setAclKey(key);
}

void AccessGateItem::setBuilder(QQmlComponent *builder)
{
    if (builder == m_builder)
        return;
    m_builder = builder;
    emit builderChanged();
    if (isComponentComplete())
        build();
}

void AccessGateItem::componentComplete()
{
    QQuickItem::componentComplete();
    // The gate is placed: its entry is read before the builder first builds.
    m_gate.componentComplete();
    build();
}

void AccessGateItem::build()
{
    delete m_item;
    delete m_context;
    if (!m_builder) {
        emit itemChanged();
        return;
    }
    QQmlContext *creation = m_builder->creationContext() ? m_builder->creationContext() : qmlContext(this);
    // The built element finds "granted" on the gate, as a loaded item finds its Loader's properties.
    m_context = new QQmlContext(creation, this);
    m_context->setContextObject(this);
    QObject *made = m_builder->beginCreate(m_context);
    auto *built = qobject_cast<QQuickItem *>(made);
    if (!built) {
        if (made)
            m_builder->completeCreate();
        delete made;
        qWarning() << "UserManagementAuthorization: the builder made no item" << m_builder->errorString();
        emit itemChanged();
        return;
    }
    QQmlEngine::setObjectOwnership(built, QQmlEngine::CppOwnership);
    built->setParentItem(this);
    m_builder->completeCreate();
    m_item = built;
    connect(built, &QQuickItem::implicitWidthChanged, this, &AccessGateItem::followItemSize);
    connect(built, &QQuickItem::implicitHeightChanged, this, &AccessGateItem::followItemSize);
    followItemSize();
    emit itemChanged();
}

void AccessGateItem::followItemSize()
{
    if (!m_item)
        return;
    setImplicitSize(m_item->implicitWidth(), m_item->implicitHeight());
    m_item->setSize(size());
}

void AccessGateItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && newGeometry.size() != oldGeometry.size())
        m_item->setSize(newGeometry.size());
}
