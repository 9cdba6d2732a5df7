// The kit's access gates: refused without a provider, granted only by a cached true, and told
// only of their own key's changes.
#include "ui/helpers/accessrights.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The test fills the map; refresh() only notes the key and leaves the cache alone, so the notes
// show which keys were asked for.
class FakeRights : public AccessRightsProvider
{
public:
    QVariantMap cache;
    QStringList refreshed;
    QVariant cached(const QString &key) const override { return cache.value(key); }
    void refresh(const QString &key) override { refreshed << key; }
};

// Does by hand what a QML engine does on creation: sets the key first, then reports completion.
std::unique_ptr<AccessGate> placed(const QString &key)
{
    auto gate = std::make_unique<AccessGate>();
    gate->setAclKey(key);
    gate->componentComplete();
    return gate;
}

} // namespace

class TestAccessRights : public QObject
{
    Q_OBJECT
    FakeRights m_rights;

private slots:
    void cleanup()
    {
        // Detached before m_rights is reset: both the installed provider and the test object
        // outlast a single case, so a leftover would reach the next one.
        AccessRights::install(nullptr);
        m_rights = FakeRights();
    }

    void withoutProviderRefused()
    {
        const auto gate = placed("k");
        QVERIFY(!gate->granted());
        QVERIFY(!AccessRights::instance()->granted("k"));
    }

    // Only a cached true grants.
    void entries_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<bool>("granted");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        // A valid variant holding nullptr, so unlike QVariant() it does get into the cache.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false;
        // QVariant's toBool() would turn this text into true; the gate must not.
        QTest::newRow("text true") << QVariant("true") << false;
        QTest::newRow("nothing cached") << QVariant() << false;
    }

    void entries()
    {
        QFETCH(QVariant, entry);
        QFETCH(bool, granted);
        if (entry.isValid())
            m_rights.cache.insert("k", entry);
        AccessRights::install(&m_rights);
        const auto gate = placed("k");
        QCOMPARE(gate->granted(), granted);
        QCOMPARE(m_rights.refreshed, QStringList{"k"});
    }

    // A changed entry reaches the gates of its key; installing a provider rereads every gate.
    void changes()
    {
        // Both gates exist before the provider, so their grants can only come from install()
        // rereading them.
        const auto a = placed("a");
        const auto b = placed("b");
        m_rights.cache = {{"a", true}, {"b", true}};
        AccessRights::install(&m_rights);
        QVERIFY(a->granted() && b->granted());
        QSignalSpy bChanged(b.get(), &AccessGate::grantedChanged);
        // The cache still holds true for a, so the refusal comes from the value passed here.
        AccessRights::instance()->entryChanged("a", false);
        QVERIFY(!a->granted());
        QVERIFY(b->granted());
        QCOMPARE(bChanged.count(), 0);
        AccessRights::install(nullptr);
        QVERIFY(!b->granted());
    }
};

QTEST_APPLESS_MAIN(TestAccessRights)
#include "tst_accessrights.moc"
