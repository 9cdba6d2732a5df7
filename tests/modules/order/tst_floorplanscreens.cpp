// The floor plan's views and sheets (qml/tst_floorplan.qml beside this file), offscreen, over the
// floor-plan controller and the stand-in back office.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/container.h"
#include "modules/order/controllers/tablemanagementcontroller.h"
#include "modules/order/orderroutes.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office without tables, an empty route stack and a new floor plan; the device kind.
    Q_INVOKABLE bool reset(bool tablet)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setOs(QStringLiteral("android"));
        Device::instance()->setWindowSize(tablet ? 1280 : 390, tablet ? 800 : 844);
        if (!m_office.start(QJsonObject{{"dine_in_tables", QJsonArray{}}, {"floors", QJsonArray{}}}))
            return false;
        TableManagementController::to();
        return true;
    }
    // The plan's own loaded tables, placed as a load places them.
    Q_INVOKABLE void placeTables(const QVariantList &tables)
    {
        QList<Table> loaded;
        for (const QVariant &t : tables)
            loaded << Table::fromJson(QJsonObject::fromVariantMap(t.toMap()));
        TableManagementController *plan = TableManagementController::to();
        plan->slotsPerRow = 5;
        plan->loopingTableIndex(loaded);
    }
    Q_INVOKABLE bool planLoading() const { return TableManagementController::to()->isLoading; }
    Q_INVOKABLE int depth() const { return Navigator::instance().depth(); }

private:
    SignedInOffice m_office;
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
        registerOrderRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase() { QuickSetup::release(); }
};

QUICK_TEST_MAIN_WITH_SETUP(floorplan, Setup)
#include "tst_floorplanscreens.moc"
