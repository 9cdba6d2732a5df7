// The CSV import screen (qml/tst_*.qml), offscreen, with the catalogue and kit modules imported
// and the shared catalogue controller registered.
#include "modules/product/controllers/productscontroller.h"
#include "ui/helpers/bridges.h"

#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Refers to the statically linked plugins by name; without a reference the linker could drop them
// and the QML imports would not resolve.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
public slots:
    void applicationAvailable()
    {
        // Settings and database are pointed at the temporary directory before the controller is
        // first touched, so what it opens on creation lands there.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        ProductsController::to();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setWindowSize(1280, 800);
        const QString sample = m_dir.filePath(QStringLiteral("sample.csv"));
        QFile f(sample);
        // The file is closed, and so flushed, when f leaves scope at the end of this slot. The
        // code 007 shows whether leading zeros survive the import.
        if (f.open(QIODevice::WriteOnly))
            f.write("code,name,unit.id\r\n007,Tea,u-cup\r\n008,Coffee with milk,u-cup\r\n");
        engine->rootContext()->setContextProperty(QStringLiteral("sampleCsv"), sample);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(productsimportscreen, Setup)
#include "tst_productsimportscreen.moc"
