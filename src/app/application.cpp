#include "app/application.h"
#include "app/screentracking.h"
#include "app/startup.h"
#include "app/windowsizing.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/reports/telegramerrorcatcher.h"
#include "core/container.h"
#include "modules/account/accountroutes.h"
#include "modules/company/companyroutes.h"
#include "modules/company/form/companyformroutes.h"
#include "modules/close-cashier/closecashierroutes.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/homeroutes.h"
#include "modules/manual-sync/downloadplan.h"
#include "modules/manual-sync/manualsyncroutes.h"
#include "modules/masterdata/masterdataroutes.h"
#include "modules/settings/settingsroutes.h"
#include "modules/notifications/controllers/notificationcontroller.h"
#include "modules/notifications/notificationroutes.h"
#include "modules/start/startroutes.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "modules/user-management/usermanagementroutes.h"
#include "modules/outlet/outletroutes.h"
#include "modules/outlet/outletsessionsteps.h"
#include "modules/product/productroutes.h"
#include "modules/product-attributes/productattributesroutes.h"
#include "modules/accounting/accountingroutes.h"
#include "modules/contact/contactroutes.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/printer/printerroutes.h"
#include "modules/promo/promoroutes.h"
#include "modules/payment-methods/paymentmethodsroutes.h"
#include "modules/order/orderroutes.h"
#include "modules/order/screens/dialogoutofstock.h"
#include "modules/order/screens/productmenulivedialogs.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/salesinvoiceroutes.h"
#include "modules/report/reportroutes.h"
#include "modules/payment/paymentroutes.h"
#include "modules/accounting/controllers/accountscontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/dashboard/outletchooserscreen.h"
#include "modules/order/screens/barcodescan.h"
#include "modules/product/productformhooks.h"
#include "ui/helpers/bridges.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "platform/platform.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWindow>
#include <QScreen>
#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_StartPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CompanyPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CompanyFormPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_HomePlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CloseCashierPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_MasterDataPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ManualSyncPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserManagementPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserRolePlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PrinterPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PromoPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentMethodsPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

Application::Application(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

void Application::preparePlatform()
{
    Platform *platform = Platform::instance();
    platform->setSystemOverlayStyle(QColor(Qt::white), true);
    if (!platform->registerBackgroundTask([](const QString &taskId) { Platform::instance()->finishBackgroundTask(taskId); })
        && !PlatformType::isDesktop())
        qCWarning(lcApp) << "the background task could not be registered";
    platform->requestPermissions({QStringLiteral("location"), QStringLiteral("storage")});
}

void Application::registerProcessControllers()
{
    // The push handler (whose construction will register the sales-order controller, and that one
    // the cart and checkout controllers, as those modules land), and the accounts controller,
    // permanent under the tag "accounts".
    Container::instance().findOrPut<NotificationController>(true)->init();
    NotificationController::setPushedOrderTarget([](const QString &id) { SalesOrderController::to()->setOrder(id); });
    AccountsController::to();
    // Every cart reaches the customer book, the promotion engine and the dialogs of the app.
    OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
    OrdersController::to();
    // The catalogue's product picker opens the order screens' product menu and out-of-stock dialog.
    ProductMenuLiveDialogs::install();
    // The catalogue forms scan codes with the order screens' camera scanner and choose outlets and
    // customer groups with the dashboard's and the customer book's sheets.
    ProductFormHooks::setCameraScan([]() -> QCoro::Task<QString> {
        static QPointer<BarcodeScan> scan;
        if (!scan)
            scan = new BarcodeScan(QCoreApplication::instance());
        scan->setLayout(Device::instance()->isPhone() ? BarcodeScan::Phone : BarcodeScan::Tablet);
        co_return co_await scan->showBarcode();
    });
    ProductFormHooks::setOutletChooserPage(QUrl(OutletChooserScreen::page));
    ProductFormHooks::setClassificationPage(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Contact/ClassificationPickerSheet.qml")));
}

void Application::registerRoutes(Navigator &navigator)
{
    // One call per feature module; the first registration of a name wins, so modules come before
    // the stand-ins below.
    registerStartRoutes(navigator);
    registerAccountRoutes(navigator);
    registerCompanyRoutes(navigator);
    registerCompanyFormRoutes(navigator);
    registerHomeRoutes(navigator);
    registerNotificationRoutes(navigator);
    registerCloseCashierRoutes(navigator);
    registerMasterDataRoutes(navigator);
    registerSettingsRoutes(navigator);
    registerManualSyncRoutes(navigator);
    registerUserManagementRoutes(navigator);
    registerOutletRoutes(navigator);
    registerProductRoutes(navigator);
    registerProductAttributeRoutes(navigator);
    registerAccountingRoutes(navigator);
    registerContactRoutes(navigator);
    registerPrinterRoutes(navigator);
    registerPromoRoutes(navigator);
    registerPaymentMethodRoutes(navigator);
    registerPaymentRoutes(navigator);
    registerOrderRoutes(navigator);
    registerSalesInvoiceRoutes(navigator);
    registerReportRoutes(navigator);

    // Until the start module lands, the first route shows the logo and a spinner.
    if (!navigator.hasRoute(Routes::splash))
        navigator.addRoute(Routes::splash, QUrl(QStringLiteral("qrc:/qml/SplashPlaceholder.qml")));
}

void Application::handleDeepLink(const QUrl &link)
{
    const QString host = InstallSettings::instance().value(QStringLiteral("links"), QStringLiteral("MOBILE_HOST"));
    if (!host.isEmpty() && link.host() == host)
        qCDebug(lcApp) << "MASUK KE VEMO";
}

void Application::initDeepLink()
{
    Platform *platform = Platform::instance();
    try {
        const std::optional<QUrl> first = platform->initialLink();
        qCDebug(lcApp).noquote() << (first ? first->toString() : QStringLiteral("null"));
    } catch (...) {
        qCDebug(lcApp) << "error";
    }
    platform->listenForLinks([](const QUrl &link) {
        if (!link.isEmpty())
            handleDeepLink(link);
    });
}

void Application::start()
{
    // Every route change reaches the screen-view tracking (once per process).
    static bool tracking = false;
    if (!tracking) {
        ScreenTracking::attach(Navigator::instance());
        tracking = true;
    }

    // The sales list's stock warning opens the out-of-stock dialog that a tap beside it does not
    // close. Its controller lives with the route that registered it: each new one is followed.
    static bool stockWarning = false;
    if (!stockWarning) {
        stockWarning = true;
        connect(&Navigator::instance(), &Navigator::routingChanged, &Navigator::instance(), [] {
            static QPointer<SalesInvoiceController> followed;
            SalesInvoiceController *sales = Container::instance().find<SalesInvoiceController>();
            if (!sales || sales == followed)
                return;
            followed = sales;
            QObject::connect(sales, &SalesInvoiceController::outOfStockDialogRequested, sales,
                    [] { DialogOutOfStock::show(OrdersController::to()->isAdmin, false); });
        });
    }

    // Registered before the first route, so it lives for the whole process. Coming online with a
    // session starts the download, the order upload and the invoice upload, none waited for.
    Sync::setDownloadSteps(DownloadPlan::steps());
    // The money and format helpers read the companies controller's loads.
    CompaniesController::installAsFormat();
    Startup::applyKeptSession();
    FancyDrawerController::installAsHost();
    // The sign-in and the company choice open companies and outlets through the outlet feature.
    OutletSessionSteps::install();
    // The kit's access gates read the users module's rights cache.
    UserManagementController::installAccessRights();
    static RepositoryUploadCalls uploadCalls;
    Upload::setCalls(&uploadCalls);
    ConnectivityController *connectivity = ConnectivityController::to();
    ConnectivityReactions::install();
    connect(connectivity, &ConnectivityController::syncRequested, this, [] {
        runDetached(Sync::onlineFirst(), QStringLiteral("download"));
        runDetached(Upload::postLocalOrderTransaction(), QStringLiteral("order upload"));
        runDetached(Upload::postLocalTransaction(), QStringLiteral("invoice upload"));
    });
    connectivity->initConnectivity();

    // Failed writes of the local sales store are reported; the file is opened (created or
    // upgraded) once and held for the process.
    DBProvider::setSqlErrorReporter([](const QString &text) { GFunction::sendErrorSQL(text); });
    try {
        DBProvider::db().initDB();
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "local store: " + QString::fromUtf8(e.what());
    }
    // One category controller for the process, so every screen and the download share its lists.
    Container::instance().findOrPut<ProductCategoriesController>(true);
    registerProcessControllers();
    if (!PlatformType::isDesktop())
        initDeepLink();
}

QQuickWindow *Application::load()
{
    // Every error the UI framework reports goes to the crash report instead of the console.
    m_engine->setOutputWarningsToStandardError(false);
    QObject::connect(m_engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            TelegramErrorCatcher::report(FrameworkError{e.description(), e.toString(), e.toString()});
    });

    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext *ctx = m_engine->rootContext();
    ctx->setContextProperty(QStringLiteral("application"), this);
    ctx->setContextProperty(QStringLiteral("lang"), Lang::instance());
    ctx->setContextProperty(QStringLiteral("isDesktop"), PlatformType::isDesktop());
    ctx->setContextProperty(QStringLiteral("transitionMs"), kTransitionMs);
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!window)
        return nullptr;

    PlatformType::setWindowSize(window->size());
    QObject::connect(window, &QWindow::widthChanged, window, [window] { PlatformType::setWindowSize(window->size()); });
    QObject::connect(window, &QWindow::heightChanged, window, [window] { PlatformType::setWindowSize(window->size()); });

    if (PlatformType::isDesktop()) {
        window->setMinimumSize(QSize(600, 600));
        // Maximised and then held at that size: the till's window is not resized by hand. The
        // state may come before the window manager hands over the screen, so the size is held
        // only once the window fills it.
        auto held = std::make_shared<bool>(false);
        auto lock = [window, held] {
            if (*held || !window->screen())
                return;
            const std::optional<QSize> size = WindowSizing::heldSize(
                window->screen()->availableGeometry(), window->frameMargins(), window->size(), window->windowStates());
            if (!size)
                return;
            *held = true;
            const QRect available = window->screen()->availableGeometry();
            window->setMinimumSize(*size);
            window->setMaximumSize(*size);
            // A window manager may take the maximised state back from a window that cannot be
            // resized, and put it where it stood before: it stays over the available area.
            window->setFramePosition(available.topLeft());
        };
        QObject::connect(window, &QWindow::windowStateChanged, window, lock);
        QObject::connect(window, &QWindow::widthChanged, window, lock);
        QObject::connect(window, &QWindow::heightChanged, window, lock);
        window->showMaximized();
    } else {
        // A phone or a tablet (also one a desktop pretends to be) fills its screen, with or
        // without a window manager to maximise it; the root's desktop minimum does not hold there.
        window->setMinimumSize(QSize(0, 0));
        if (QScreen *screen = window->screen())
            window->resize(WindowSizing::pretendedDeviceSize(screen->availableGeometry(), window->frameMargins()));
        window->showMaximized();
    }

    Navigator &navigator = Navigator::instance();
    registerRoutes(navigator);
    // A page sliding out still finds its route's controllers.
    navigator.setRemovalDelay(kTransitionMs);
    if (navigator.depth() == 0)
        navigator.go(Routes::splash);
    return window;
}

void Application::exitApplication()
{
    emit exitRequested();
    QCoreApplication::exit(0);
}
