// The completed-sales tab offline over 20,000 approved local sales: the time from the list's
// first load (the sales controller's initialData, run as the tab is built) to its first frame
// drawn with rows. The goal is under 200 ms.
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

namespace {

constexpr int kSales = 20000;

// Sale i: one of 200 days (100 a day), synced, two lines.
SalesInvoice storeSale(int i)
{
    const QDate day = QDate(2026, 3, 5).addDays(-(i / 100));
    const QJsonArray lines{
        QJsonObject{{"line_number", 1}, {"quantity", 2}, {"unit_price", 15000}, {"product", QJsonObject{{"name", "Kopi"}}}},
        QJsonObject{{"line_number", 2}, {"quantity", 1}, {"unit_price", 8000}, {"product", QJsonObject{{"name", "Roti"}}}}};
    const QJsonObject json{{"id", QStringLiteral("sale-%1").arg(i)},
                           {"number", QStringLiteral("INV-%1").arg(i, 5, 10, QLatin1Char('0'))},
                           {"date", day.toString(Qt::ISODate)},
                           {"time", QTime(8, 0).addSecs((i % 100) * 300).toString("HH:mm:ss")},
                           {"status", "approved"},
                           {"total_amount", 38000},
                           {"customer", QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i % 37)}}},
                           {"line_items", lines},
                           {"synced", true},
                           {"isEdit", true}};
    return SalesInvoice::fromJson(json);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    DBProvider::setDatabaseFolder(dir.path());
    Lang::instance()->setLanguage(QStringLiteral("en"));
    // Offline: the reachability probe goes to a port where nothing listens.
    QTcpSocket held;
    held.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
    InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", QStringLiteral("127.0.0.1:%1").arg(held.localPort()));
    InstallSettings::instance().set("reachability", "TIMEOUT_MS", "500");
    Config::reload();

    DBProvider::db().inBulkTransaction([] {
        for (int i = 0; i < kSales; ++i)
            DBProvider::db().salesInvoiceAdd(storeSale(i));
    });
    SalesInvoiceController::to();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1920, 1080);
    Device::instance()->setWindowSize(1920, 1080);
    window.show();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/SalesInvoiceListBuilder.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    SalesInvoiceController *sales = SalesInvoiceController::to();
    QElapsedTimer clock;
    double loadedMs = -1;
    double drawnMs = -1;
    QObject::connect(sales, &SalesInvoiceController::salesInvoiceListChanged, &app, [&] {
        if (loadedMs < 0 && !sales->isLoading() && !sales->invoices().isEmpty())
            loadedMs = clock.nsecsElapsed() / 1e6;
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (loadedMs >= 0 && drawnMs < 0) {
            drawnMs = clock.nsecsElapsed() / 1e6;
            app.quit();
        }
    });
    QTimer::singleShot(60000, &app, [&] { app.quit(); });

    clock.start();
    // Building the tab runs its first load.
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1920, 1080));
    app.exec();
    // The probe's refusal is part of what the cashier waits for; it is reported beside the figure.
    std::printf("sales list, %d local sales offline: loaded %.1f ms, first frame %.1f ms (target < 200 ms)\n", kSales,
                loadedMs, drawnMs);
    delete item;
    Container::instance().reset();
    DBProvider::db().close();
    return drawnMs < 0 ? 1 : 0;
}
