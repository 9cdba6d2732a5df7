// A container going away (the process's own at exit) destroys its instances as reset() does:
// newest first, each out of the container before its destructor runs, so a destructor that looks
// up a neighbour registered after it no longer finds it.
#include "core/container.h"

#include <QObject>
#include <QTest>

namespace {

struct Engine : QObject
{
    Q_OBJECT
};

// Registered before the engine; on its way out it asks the container for the engine, as the cart
// unhooks itself from the promotion engine.
struct Cart : QObject
{
    Q_OBJECT
public:
    Cart(Container &c, bool *sawEngine)
        : m_c(c), m_sawEngine(sawEngine)
    {
    }
    ~Cart() override { *m_sawEngine = m_c.find<Engine>() != nullptr; }

private:
    Container &m_c;
    bool *m_sawEngine;
};

} // namespace

class TestContainerTeardown : public QObject
{
    Q_OBJECT
private slots:
    // However the registrations are spread over the container, the later one goes first.
    void destructorSeesNoDestroyedNeighbour_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("alone") << 0;
        QTest::newRow("among a few") << 5;
        QTest::newRow("among many") << 60;
    }
    void destructorSeesNoDestroyedNeighbour()
    {
        QFETCH(int, others);
        bool sawEngine = true;
        {
            Container c;
            c.put<Cart>(new Cart(c, &sawEngine), true);
            for (int i = 0; i < others; ++i)
                c.put<QObject>(new QObject, true, QString::number(i));
            c.put<Engine>(new Engine, true);
        }
        QVERIFY(!sawEngine);
    }
};

QTEST_GUILESS_MAIN(TestContainerTeardown)
#include "tst_containerteardown.moc"
