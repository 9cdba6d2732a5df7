// The completed-sales tab offline over 20,000 approved local sales (or the number given as the
// first argument): the time from the list's first load (the sales controller's initialData, run
// as the tab is built) to its first frame drawn with rows, to the whole list read, and the
// longest pause of the event loop meanwhile (a 0 ms timer's gaps). The goal is a first frame
// under 200 ms and no pause over 50 ms.
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

namespace {

int g_sales = 20000;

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
    if (argc > 1)
        g_sales = std::max(1, std::atoi(argv[1]));
    const int kSales = g_sales;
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

    DBProvider::db().inBulkTransaction([kSales] {
        for (int i = 0; i < kSales; ++i)
            DBProvider::db().salesInvoiceAdd(storeSale(i));
    });
    SalesInvoiceController::to();
    // The cart, which the list asks for the user's rights, as the running app has it.
    OrdersController::to();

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
    double probedMs = -1; // the list's first change: initialData has the connectivity answer
    bool rowsInFrame = false;
    const auto finishWhenDone = [&] {
        if (loadedMs >= 0 && drawnMs >= 0)
            QTimer::singleShot(0, &app, [&] { app.quit(); });
    };
    QObject::connect(sales, &SalesInvoiceController::salesInvoiceListChanged, &app, [&] {
        if (probedMs < 0)
            probedMs = clock.nsecsElapsed() / 1e6;
        if (loadedMs < 0 && !sales->isLoading() && !sales->isReadingLocal() && sales->invoiceCount() == kSales) {
            loadedMs = clock.nsecsElapsed() / 1e6;
            finishWhenDone();
        }
    });
    // The frame being made lays out the rows the model holds as it starts.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &app,
                     [&] { rowsInFrame = rowsInFrame || sales->invoiceRows()->rowCount() > 0; });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (rowsInFrame && drawnMs < 0) {
            drawnMs = clock.nsecsElapsed() / 1e6;
            finishWhenDone();
        }
    });
    // The event loop's pauses while the list loads (from the page built on).
    double longestGapMs = 0;
    qint64 lastTick = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (loadedMs < 0 || drawnMs < 0)
            longestGapMs = std::max(longestGapMs, (now - lastTick) / 1e6);
        lastTick = now;
    });
    QTimer::singleShot(120000, &app, [&] { app.quit(); });

    clock.start();
    // Building the tab runs its first load.
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return 1;
    const double builtMs = clock.nsecsElapsed() / 1e6;
    lastTick = clock.nsecsElapsed();
    probe.start();
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1920, 1080));
    app.exec();
    // The probe's refusal is part of what the cashier waits for; it is reported beside the figure.
    std::printf("sales list, %d local sales offline: first frame with rows %.1f ms (target < 200 ms; %.1f ms after "
                "the connectivity answer at %.1f ms), whole list read %.1f ms, longest event-loop pause %.1f ms "
                "(target < 50 ms; the page itself built in %.1f ms); %d rows\n",
                kSales, drawnMs, drawnMs - probedMs, probedMs, loadedMs, longestGapMs, builtMs,
                sales->invoiceRows()->rowCount());
    delete item;
    Container::instance().reset();
    DBProvider::db().close();
    return drawnMs < 0 || loadedMs < 0 ? 1 : 0;
}
