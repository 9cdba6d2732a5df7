// The printer screens (qml/tst_*.qml beside this file), offscreen, on the real printer controller
// over the scripted connection manager; network printers through the real TCP transport to fake
// network printers on loopback.
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "quicksetup.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/printer/printerroutes.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "core/config.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PrinterPlugin)

// What the cases drive outside QML: the scripted devices, the fake network printers, the stored
// printers, the messages shown and the route stack.
class Harness : public QObject
{
    Q_OBJECT
public:
    Harness()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? m_warnings : m_successes).append(s.text);
        });
    }

    // A fresh connection manager finding these devices ([{name, address, vendorId, productId}]),
    // and a fresh controller once a route registers it.
    Q_INVOKABLE void reset(const QVariantList &bluetooth, const QVariantList &usb)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        PlatformType::setOsOverride(std::nullopt);
        m_fake = std::make_unique<FakeConnectionManager>();
        m_fake->bluetoothDevices = devices(bluetooth);
        m_fake->usbDevices = devices(usb);
        PrinterConnectionManager::setInstance(m_fake.get());
        m_printers.clear();
        m_warnings.clear();
        m_successes.clear();
    }
    Q_INVOKABLE void setConnectSucceeds(bool on) { m_fake->connectSucceeds = on; }
    Q_INVOKABLE QStringList log() const { return m_fake->log; }
    // A network printer that takes connections ("accept") or refuses them ("refuse"): its address.
    Q_INVOKABLE QString startNetworkPrinter(const QString &mode)
    {
        auto printer = std::make_unique<FakeNetworkPrinter>(mode == u"refuse" ? FakeNetworkPrinter::Mode::refuse
                                                                              : FakeNetworkPrinter::Mode::accept);
        if (!printer->isReady())
            return QString();
        const QString address = printer->address();
        m_printers.push_back(std::move(printer));
        return address;
    }
    Q_INVOKABLE int networkSendsEnded() const { return m_fake->networkSendsEnded; }
    // The network printers end their open connections, as a printer may once it has a job.
    Q_INVOKABLE void hangUpNetworkPrinters()
    {
        for (const auto &p : m_printers)
            p->hangUp();
    }
    // The bytes the network printers received, all connections together.
    Q_INVOKABLE int receivedBytes() const
    {
        int n = 0;
        for (const auto &p : m_printers)
            n += int(p->received().size());
        return n;
    }

    // What the network printers received, read back as the decoder's transcript ("unreadable:
    // ..." for bytes that are no whole job).
    Q_INVOKABLE QStringList receivedTranscript() const
    {
        QByteArray bytes;
        for (const auto &p : m_printers)
            bytes += p->received();
        const EscPosReading reading = readEscPos(bytes);
        if (!reading.ok())
            return {QStringLiteral("unreadable: ") + reading.error};
        return EscPosDecoder::transcript(reading.items);
    }

    // The local table holds exactly these printers (their JSON rows).
    Q_INVOKABLE void storePrinters(const QVariantList &rows)
    {
        DBProvider &db = DBProvider::db();
        for (const PrinterSetting &p : db.settingPrinterList())
            db.settingPrinterDelete(p.id);
        for (const QVariant &row : rows)
            db.settingPrintersAdd(PrinterSetting::fromJson(QJsonObject::fromVariantMap(row.toMap())));
    }
    Q_INVOKABLE QStringList storedIds() const
    {
        QStringList out;
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList())
            out << p.id;
        return out;
    }

    // The local product categories: exactly these [{id, name, addOn}].
    Q_INVOKABLE void storeCategories(const QVariantList &rows)
    {
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM product_categories"));
        for (const QVariant &row : rows) {
            const QVariantMap m = row.toMap();
            ProductCategory category;
            category.id = m.value("id").toString();
            category.name = m.value("name").toString();
            category.isAddOn = m.value("addOn").toBool();
            DBProvider::db().productCategoryAdd(category);
        }
    }
    Q_INVOKABLE QStringList warnings() const { return m_warnings; }
    Q_INVOKABLE QStringList successes() const { return m_successes; }
    Q_INVOKABLE QString tr(const QString &key, const QString &arg = QString()) const
    {
        return arg.isNull() ? Lang::t(key) : Lang::t(key, arg);
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route) { Navigator::instance().clearAndPush(route, QVariant()); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }

private:
    static QList<PrinterDiscovery::Device> devices(const QVariantList &list)
    {
        QList<PrinterDiscovery::Device> out;
        for (const QVariant &v : list) {
            const QVariantMap m = v.toMap();
            out.append({m.value("name").toString(), m.value("address").toString(), m.value("vendorId").toString(),
                        m.value("productId").toString()});
        }
        return out;
    }

    std::unique_ptr<FakeConnectionManager> m_fake;
    std::vector<std::unique_ptr<FakeNetworkPrinter>> m_printers;
    QStringList m_warnings;
    QStringList m_successes;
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
        registerPrinterRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
    }
    // What the cases registered goes while the QML engine still lives.
    void cleanupTestCase()
    {
        QuickSetup::release();
        PrinterConnectionManager::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(printerscreens, Setup)
#include "tst_printerscreens.moc"
