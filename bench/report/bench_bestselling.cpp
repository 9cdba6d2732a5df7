// The best-selling page at 1280x800 over its controller, against the stand-in back office holding
// 1,000 products sold in one day (100 pages of 10): the list is scrolled to its end again and again,
// each time fetching the next page, and the time from that page's answer leaving the back office to
// the first frame drawn with its rows (the first of them shows at the list's end) is taken. Several runs; the figure that counts is the page
// answered with 990 rows already held. The goal is a median under 50 ms.
#include "backoffice.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/report/bestselling/bestsellingcontroller.h"
#include "quickitems.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "ui/helpers/bridges.h"

#include "../support/median.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)

namespace {

using bench::median;

constexpr int kRows = 1000;
constexpr int kRuns = 9;
const QString kSlug = QStringLiteral("toko.bench");
const QString kDay = QStringLiteral("2026-03-10");

QJsonArray soldLines()
{
    QJsonArray lines;
    for (int i = 0; i < kRows; ++i) {
        const QString id = QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'));
        lines.append(QJsonObject{{"product", QJsonObject{{"id", id}, {"name", "Produk " + id}}},
                                 {"unit", QJsonObject{{"id", "pcs"}, {"name", "pcs"}}},
                                 {"quantity", kRows - i},
                                 {"unit_price", 1500 + i}});
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream err(stderr);
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> answeredAt{0};

    // The back office answers from a thread of its own, as a server does from its own process.
    QThread officeThread;
    QObject officeSide;
    officeSide.moveToThread(&officeThread);
    officeThread.start();
    BackOffice *office = nullptr;
    QString apiUrl, token;
    QMetaObject::invokeMethod(
        &officeSide,
        [&] {
            office = new BackOffice;
            office->seed(QJsonObject{
                {"companies", QJsonArray{QJsonObject{{"slug", kSlug}, {"name", "Toko"}}}},
                {"users", QJsonArray{QJsonObject{{"email", "a@toko.test"}, {"password", "x"}, {"companies", QJsonArray{kSlug}}}}},
                {"data", QJsonObject{{kSlug, QJsonObject{{"sales_invoices",
                                                          QJsonArray{QJsonObject{{"id", "s1"}, {"status", "approved"},
                                                                                 {"date", kDay}, {"department", QJsonObject{{"id", "out-1"}}},
                                                                                 {"line_items", soldLines()}}}}}}}}});
            if (!office->listen())
                return;
            apiUrl = office->apiUrl();
            token = office->issueToken(QStringLiteral("a@toko.test"));
            QObject::connect(office, &BackOffice::requestAnswered, office, [&](const LoggedRequest &r, qint64) {
                if (r.path == u"/dashboards/product_solds")
                    answeredAt = clock.nsecsElapsed();
            });
        },
        Qt::BlockingQueuedConnection);
    if (token.isEmpty()) {
        err << "the stand-in back office did not start" << Qt::endl;
        return 1;
    }
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), apiUrl);
    Config::reload();
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    Preferences *prefs = Preferences::instance();
    prefs->setString(QStringLiteral("access_token"), token);
    prefs->setString(QStringLiteral("company"), QStringLiteral("{\"slug\":\"toko.bench\",\"company\":{\"name\":\"Toko\"}}"));
    prefs->setString(QStringLiteral("outlet"), QStringLiteral("{\"id\":\"out-1\",\"name\":\"Toko Pusat\"}"));
    ConnectivityController::to()->setConnected(true);
    ConnectivityReactions::install();
    Lang::instance()->setLanguage(QStringLiteral("id"));

    BestSellingController *controller = BestSellingController::to();
    Device::instance()->setWindowSize(1280, 800);
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/BestSellingView.qml")));
    if (view.status() != QQuickView::Ready) {
        err << "the page did not load" << Qt::endl;
        return 1;
    }
    view.show();

    std::vector<double> lastPage;  // answered with 990 rows held, one per run
    std::vector<double> allPages;  // every further page
    int run = 0;
    int waitingFor = 0; // the row count after the awaited page; 0 while no page is awaited
    int firstNew = 0;   // the page's first row, drawn in the view's bottom margin at the list's end
    qint64 answered = 0;
    QQuickItem *list = nullptr;

    // The user's flick to the end: the largest offset, bottom margin included.
    const auto scrollToEnd = [&] {
        const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                           + list->property("bottomMargin").toDouble() - list->height();
        list->setProperty("contentY", end);
    };
    const auto startRun = [&] {
        waitingFor = 0;
        controller->startNextTimePicker(kDay, kDay); // the first page, not measured
    };
    QObject::connect(controller->rows(), &QAbstractItemModel::rowsInserted, &app, [&](const QModelIndex &, int first) {
        answered = answeredAt.load();
        firstNew = first;
        waitingFor = controller->rows()->count();
    });
    QObject::connect(controller->rows(), &QAbstractItemModel::modelReset, &app, [&] {
        if (controller->rows()->count() == 10)
            QTimer::singleShot(0, &app, scrollToEnd);
    });
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        if (!list)
            list = findItem(view.rootObject(), QStringLiteral("reportRows"));
        if (waitingFor == 0)
            return;
        QQuickItem *row = findItem(list, QStringLiteral("bestRow%1").arg(firstNew));
        if (!row || !row->isVisible() || row->mapToItem(list, QPointF(0, 0)).y() >= list->height())
            return;
        const double ms = (clock.nsecsElapsed() - answered) / 1e6;
        allPages.push_back(ms);
        const int held = waitingFor;
        waitingFor = 0;
        if (held == kRows) {
            lastPage.push_back(ms);
            if (++run == kRuns) {
                QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
                return;
            }
            QTimer::singleShot(0, &app, startRun);
            return;
        }
        QTimer::singleShot(0, &app, scrollToEnd);
    });
    QTimer::singleShot(0, &app, [&] { controller->getSelectedTime(QStringLiteral("Harian"), QStringLiteral("day")); });
    // The daily period of today has nothing; the measured day is chosen once that load ends.
    QObject::connect(controller, &ReportPeriod::periodChanged, &app, [&] {
        static bool started = false;
        if (!started && !controller->isLoading() && controller->pendingLoads() == 0 && list) {
            started = true;
            QTimer::singleShot(0, &app, startRun);
        }
    });
    QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(1); });
    const int rc = app.exec();

    if (lastPage.empty()) {
        err << "the list never reached " << kRows << " rows (held " << controller->rows()->count() << ")" << Qt::endl;
        return 1;
    }
    std::printf("best-selling page, 1280x800, page answer to its rows drawn: with 990 rows held median %.1f ms "
                "(min %.1f, max %.1f over %zu runs); every further page median %.1f ms over %zu pages "
                "(target: median < 50 ms with 990 held)\n",
                median(lastPage), *std::min_element(lastPage.begin(), lastPage.end()),
                *std::max_element(lastPage.begin(), lastPage.end()), lastPage.size(), median(allPages), allPages.size());
    QMetaObject::invokeMethod(&officeSide, [office] { delete office; }, Qt::BlockingQueuedConnection);
    officeThread.quit();
    officeThread.wait();
    return rc;
}
