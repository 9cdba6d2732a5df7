// The tax and warehouse pickers (qml/tst_*.qml beside this file), offscreen, with their real
// controllers over the local store; taxes also arrive through their download from the stand-in
// back office, and the transaction settings open the tax picker as a waiting sheet.
#include "quicksetup.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "records/tax/tax.h"
#include "records/warehouse/warehouse.h"
#include "store/dbprovider.h"
#include "signedinoffice.h"
#include "sync/sync.h"
#include "wait.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)

// What the test cases drive outside QML.
class Harness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant answer READ answer NOTIFY answered)
public:
    // n taxes "Pajak 01".. (rate = number) and n warehouses "Gudang 01".., coded "GENAP-nn" when
    // even and "GANJIL-nn" when odd, in otherwise empty tables; stored last first, so the
    // pickers' order is their own.
    Q_INVOKABLE void seed(int n) const
    {
        DBProvider &db = DBProvider::db();
        db.deleteAll();
        for (int i = n; i >= 1; --i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString code = (i % 2 ? QStringLiteral("GANJIL-") : QStringLiteral("GENAP-")) + two;
            Tax t;
            t.id = QStringLiteral("t-") + two;
            t.name = QStringLiteral("Pajak ") + two;
            t.code = code;
            t.rate = i;
            db.taxAdd(t);
            Warehouse w;
            w.id = QStringLiteral("w-") + two;
            w.name = QStringLiteral("Gudang ") + two;
            w.code = code;
            db.warehouseAdd(w);
        }
    }

    // The company's taxes as the back office holds them, copied by the taxes download into an
    // empty local table; false when the office cannot start or the download fails.
    Q_INVOKABLE bool download(const QVariantList &taxes)
    {
        DBProvider::db().deleteAll();
        if (!m_office.start(QJsonObject{{"taxes", QJsonArray::fromVariantList(taxes)}}))
            return false;
        try {
            waitTask(Sync::runSet(QStringLiteral("taxes")));
        } catch (const std::exception &e) {
            qWarning() << "taxes download:" << e.what();
            return false;
        }
        return true;
    }

    // The transaction settings' tax sheet: opened and waited on as the settings open it.
    Q_INVOKABLE void openSettingsTaxSheet()
    {
        m_answer = QVariant();
        const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("select_tax"))}};
        auto wait = [](Harness *self, QUrl page, QVariantMap props) -> QCoro::Task<> {
            QPointer<Harness> guard(self);
            const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
            if (guard) {
                // Read back as the settings read it: a map, or nothing.
                if (chosen.canConvert<QVariantMap>())
                    guard->m_answer = chosen.toMap();
                emit guard->answered();
            }
        };
        const QUrl page(TransactionSettingController::taxSheetPage);
        runDetached(wait(this, page, props), QStringLiteral("settings tax sheet"));
    }
    QVariant answer() const { return m_answer; }
    Q_INVOKABLE int navigatorDepth() const { return Navigator::instance().depth(); }
    Q_INVOKABLE void resetNavigator() const { Navigator::instance().reset(); }
    // The pickers' search waits run on a clock that only moves by advance() until releaseTime().
    Q_INVOKABLE void holdTime() { Clock::setInstance(&m_clock); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void releaseTime() { Clock::setInstance(nullptr); }

signals:
    void answered();

private:
    SignedInOffice m_office;
    ManualClock m_clock;
    QVariant m_answer;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;
public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        // What the screens read of the cart comes from the cart itself, which installs that with its code.
        OrdersController::to();
        QuickSetup::androidDevice();
        Device::instance()->setWindowSize(390, 844);
    }
    void cleanupTestCase()
    {
        m_harness.releaseTime();
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(taxwarehousescreens, Setup)
#include "tst_taxwarehousescreens.moc"
