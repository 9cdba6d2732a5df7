#pragma once

#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class AccessGate;

// The signed-in user's rights as the kit's gates read them. The kit cannot reach the users
// module, so that module installs its rights cache here at start (tests install it too).
class AccessRightsProvider
{
public:
    virtual ~AccessRightsProvider() = default;
    // The cached entry of key: a truth value, null for a key the stored role lacks, or an invalid
    // variant while nothing is cached for it.
    virtual QVariant cached(const QString &key) const = 0;
    // Starts re-reading key from the stored role, not waited for; a changed entry comes back
    // through AccessRights::entryChanged.
    virtual void refresh(const QString &key) = 0;
};

// The gates' hub: asks the installed provider and tells the gates of a key when its entry
// changed. Without a provider every right is refused.
class AccessRights : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AccessRights *instance();
    static AccessRights *create(QQmlEngine *, QJSEngine *);

    // Not owned; nullptr removes it. Every gate on screen reads its entry again.
    static void install(AccessRightsProvider *provider);
    static AccessRightsProvider *provider();

    // Only a cached true grants: missing, null and any other value refuse.
    static bool isGranted(const QVariant &entry);
    Q_INVOKABLE bool granted(const QString &key) const;
    void refresh(const QString &key);

    // The provider's entry of key is now value; the gates of that key take it.
    void entryChanged(const QString &key, const QVariant &value);

    void attach(AccessGate *gate);
    void detach(AccessGate *gate);

private:
    explicit AccessRights(QObject *parent = nullptr);
    void rereadAll();

    AccessRightsProvider *m_provider = nullptr;
    QHash<QString, QSet<AccessGate *>> m_gates; // by key: a screen holds many gates of one key
};

// One gate: the truth value of its right key, from the cache. Once placed on the screen it
// refreshes its key from the stored role; later changes of the entry reach it.
class AccessGate : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString aclKey READ aclKey WRITE setAclKey NOTIFY aclKeyChanged)
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged)
public:
    explicit AccessGate(QObject *parent = nullptr);
    ~AccessGate() override;

    QString aclKey() const { return m_key; }
    void setAclKey(const QString &key);
    bool granted() const { return m_granted; }

    void classBegin() override {}
    void componentComplete() override;

    // The hub's report of the key's entry.
    void take(const QVariant &entry);

signals:
    void aclKeyChanged();
    void grantedChanged();

private:
    void insert();

    QString m_key;
    bool m_granted = false;
    bool m_complete = false;
    bool m_attached = false;
};

// The access-right gate on screen: builds `builder` once with one truth value, `granted`, that
// the built element reads by name: whether the stored role grants `aclKey` (false until its
// entry is read, false for a key the role lacks). The builder decides what a refusal looks like;
// later changes reach it through that value. Sized as a Loader: the built element takes the
// gate's size, and an unsized gate takes the element's.
class AccessGateItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserManagementAuthorization)
    Q_PROPERTY(QString aclKey READ aclKey WRITE setAclKey NOTIFY aclKeyChanged)
    Q_PROPERTY(QQmlComponent *builder READ builder WRITE setBuilder NOTIFY builderChanged)
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
public:
    explicit AccessGateItem(QQuickItem *parent = nullptr);
    ~AccessGateItem() override;

    QString aclKey() const { return m_gate.aclKey(); }
    void setAclKey(const QString &key);
    QQmlComponent *builder() const { return m_builder; }
    void setBuilder(QQmlComponent *builder);
    bool granted() const { return m_gate.granted(); }
    QQuickItem *item() const { return m_item; }

signals:
    void aclKeyChanged();
    void builderChanged();
    void grantedChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void build();
    void followItemSize();

    AccessGate m_gate;
    QPointer<QQmlComponent> m_builder;
    QPointer<QQuickItem> m_item;
    QPointer<QQmlContext> m_context;
};
