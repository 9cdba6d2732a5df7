#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

class ConnectivityController;

class DashboardsController;
class PromoDataController;
class UserRepository;
class FancyDrawerController;

// The home screen's start (first synchronisation, stored settings, language, session refresh),
// which frame parts show, and the actions its dashboard calls.
class HomeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool progressDialogOpen READ progressDialogOpen NOTIFY progressDialogChanged)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY progressLineChanged)
    Q_PROPERTY(bool showBell READ showBell CONSTANT)
    Q_PROPERTY(bool showStartSelling READ showStartSelling NOTIFY layoutChanged)
    Q_PROPERTY(QString body READ body NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF screenSize READ screenSize WRITE setScreenSize NOTIFY layoutChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
public:
    explicit HomeController(QObject *parent = nullptr);

    static const QString progressDialogPage;
    static const QString exitDialogPage;

    // Starts the first synchronisation, the company data and language (next turn) and the
    // session refresh (3 s later); returns at once.
    Q_INVOKABLE void initState(const QVariant &argument);
    // argument true: a session, company or outlet was just chosen; the download runs behind
    // the progress dialog.
    QCoro::Task<> syncData(bool argument);
    QCoro::Task<> initAsync();
    QCoro::Task<> getLanguage();
    // The session refresh, then the promotions' start tour unless it was closed once.
    QCoro::Task<> initRefreshToken();

    bool progressDialogOpen() const { return m_dialogOpen; }
    QString progressLine() const;
    // Closes the progress dialog only; the download goes on.
    Q_INVOKABLE void backgroundSync();

    // Frame: the bell and the start-selling bar are for phones and tablets; with no data yet
    // Android and iOS show a checklist ("landscapeChecklist", "portraitChecklist"), the others
    // the dashboard ("dashboard").
    bool showBell() const;
    bool showStartSelling() const;
    QString body() const;
    // The screen's size: wider than tall is landscape.
    QSizeF screenSize() const { return m_screenSize; }
    void setScreenSize(const QSizeF &size);

    // The frame's first loads of the dashboard.
    Q_INVOKABLE void startFrame();

    // Dashboard actions: each opens its screen, waits for it to close and reloads the figures.
    QCoro::Task<> goToOrder();
    QCoro::Task<> goToProduct();
    QCoro::Task<> goToTransactionList();
    QCoro::Task<> goToSalesReport();
    QCoro::Task<> goToBestSelling();
    QCoro::Task<> goToStockInfo();
    QCoro::Task<> redirectPromo();
    QCoro::Task<> goToNotification();
    Q_INVOKABLE void run(const QString &action);
    void getTotalSalesOnly();

    // The get-started checklist's actions. The product step opens the product form, then the
    // product list, and checks the company again; the sale step takes the start-selling steps to
    // "/order" and, once it returns, ends the checklist until the next check.
    QCoro::Task<> addProductFromGetStarted();
    QCoro::Task<> orderFromGetStarted();
    Q_INVOKABLE void goToAddProduct();
    Q_INVOKABLE void goToOrderFromGetStarted();

    // The period sheet's choice; "Kustom" and ("custom", "Custom") open the custom period screen.
    QCoro::Task<> selectTime(QString type, QString name);
    static bool isCustomChoice(const QString &type, const QString &name);
    QString periodType() const { return m_periodType; }
    QString periodName() const { return m_periodName; }

    // Pull-to-refresh: several reloads started, then the upload and after it the download awaited;
    // refreshing until both have ended.
    QCoro::Task<> refresh();
    bool refreshing() const { return m_refreshing > 0; }
    // The back action: the exit confirmation; true when the user chose to leave.
    QCoro::Task<bool> onExitApp();

signals:
    void progressDialogChanged();
    void progressLineChanged();
    void layoutChanged();
    void refreshingChanged();

private:
    QCoro::Task<> showDialogLoading();
    void closeProgressDialog();
    QCoro::Task<> openAndReload(QString route, QVariant argument);
    // What starting to sell does before "/order" opens.
    void prepareSelling();

    DashboardsController *m_dashboards;
    PromoDataController *m_promo;
    ConnectivityController *m_connectivity;
    FancyDrawerController *m_drawer;
    UserRepository *m_users;
    bool m_dialogOpen = false;
    int m_refreshing = 0;
    QString m_periodType, m_periodName;
    QSizeF m_screenSize{1280, 800};
};

