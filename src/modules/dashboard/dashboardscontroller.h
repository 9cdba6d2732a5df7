#pragma once
// The home dashboard's state: the period and outlet, the sales against the previous period, the daily
// sales, the open shift's payment summary and the cashier sheet, the start-up duties, the survey and
// the get-started checklist and journey. One instance serves every layout, the home screen and the
// cashier sheet (DashboardsController::to()).

#include "core/models/common.h"
#include "modules/dashboard/dashboardfigures.h"
#include "modules/dashboard/repositories/dashboardrepository.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/report/period/reportperiod.h"
#include "records/dashboard/dashboardsales.h"
#include "records/outlet/cashiermanagement.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class DashboardsController : public ReportPeriod
{
    Q_OBJECT
    // ---- figures (channel "dashboard_section")
    Q_PROPERTY(QString userName READ userName NOTIFY dashboardSection)
    Q_PROPERTY(QVariantMap outlet READ outletData NOTIFY dashboardSection)
    Q_PROPERTY(int transactionCount READ transactionCount NOTIFY dashboardSection)
    Q_PROPERTY(int previousTransactionCount READ previousTransactionCount NOTIFY dashboardSection)
    Q_PROPERTY(double transactionGrowth READ transactionGrowth NOTIFY dashboardSection)
    Q_PROPERTY(int allTransactionCount READ allTransactionCount NOTIFY dashboardSection)
    Q_PROPERTY(double totalSales READ totalSales NOTIFY dashboardSection)
    Q_PROPERTY(double previousTotalSales READ previousTotalSales NOTIFY dashboardSection)
    Q_PROPERTY(double salesGrowth READ salesGrowth NOTIFY dashboardSection)
    // {"date": "yyyy-MM-dd", "total_amount": number or null}, in the answer's order.
    Q_PROPERTY(QVariantList dailySalesEntries READ dailySalesEntries NOTIFY dashboardSection)
    // {"type", "total", "color"} and {"group", "value", "color"} of the open shift.
    Q_PROPERTY(QVariantList paymentSummary READ paymentSummary NOTIFY dashboardSection)
    Q_PROPERTY(QVariantList chartData READ chartData NOTIFY dashboardSection)
    Q_PROPERTY(bool isLoadingDashboard READ isLoadingDashboard NOTIFY dashboardSection)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY dashboardSection)
    Q_PROPERTY(bool isProductEmpty READ isProductEmpty NOTIFY dashboardSection)
    Q_PROPERTY(bool isOngoingTransaction READ isOngoingTransaction NOTIFY dashboardSection)
    Q_PROPERTY(bool hideInfoBar READ hideInfoBar NOTIFY dashboardSection)
    // {"label", "value"}: the period dropdown and the outlet dropdown.
    Q_PROPERTY(QVariantList periodItems READ periodItems NOTIFY periodItemsChanged)
    Q_PROPERTY(QVariantList outletItems READ outletItems NOTIFY dashboardSection)
    // ---- get-started and journey copies of the preferences
    Q_PROPERTY(bool isGetStartedCompleted READ isGetStartedCompleted NOTIFY dashboardSection)
    Q_PROPERTY(bool isJourneyTourClosed READ isJourneyTourClosed NOTIFY dashboardSection)
    Q_PROPERTY(bool isOpeningBalanceJourneyOpened READ isOpeningBalanceJourneyOpened NOTIFY dashboardSection)
    Q_PROPERTY(bool isSetPrinterJourneyOpened READ isSetPrinterJourneyOpened NOTIFY dashboardSection)
    Q_PROPERTY(bool isPromoJourneyOpened READ isPromoJourneyOpened NOTIFY dashboardSection)
    Q_PROPERTY(bool isSetTransactionJourneyOpened READ isSetTransactionJourneyOpened NOTIFY dashboardSection)
    Q_PROPERTY(bool isJourneyExpanded READ isJourneyExpanded NOTIFY dashboardSection)
    // ---- the open-cashier hint (channel "dashboard_section")
    Q_PROPERTY(bool isShowCashOverlay READ isShowCashOverlay NOTIFY dashboardSection)
    Q_PROPERTY(bool isHintShown READ isHintShown NOTIFY dashboardSection)
    Q_PROPERTY(QString overlayPosition READ overlayPosition NOTIFY dashboardSection)
    Q_PROPERTY(double topInset READ topInset NOTIFY dashboardSection)
    // ---- the cashier sheet (channel "modal_cashier_dashboard")
    Q_PROPERTY(bool isLoadingCashier READ isLoadingCashier NOTIFY modalCashierDashboard)
    Q_PROPERTY(bool isSubmittingCashier READ isSubmittingCashier NOTIFY modalCashierDashboard)
    Q_PROPERTY(bool isCashierOpen READ isCashierOpen NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString cashAmount READ cashAmount NOTIFY modalCashierDashboard)
    Q_PROPERTY(QStringList unsyncInvoiceNumbers READ unsyncInvoiceNumbers NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString initialBalance READ initialBalance NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString cashSale READ cashSale NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString finalBalanceSystem READ finalBalanceSystem NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString balanceDifference READ balanceDifference NOTIFY modalCashierDashboard)
    Q_PROPERTY(double cashTotal READ calculateCash NOTIFY modalCashierDashboard)
    Q_PROPERTY(double nonCashTotal READ calculateNonCash NOTIFY modalCashierDashboard)
    // The cash field has the focus: Enter on the dashboard then does not start selling.
    Q_PROPERTY(bool cashFocus READ cashFocus WRITE setCashFocus NOTIFY modalCashierDashboard)
    // ---- the survey (its sheets' channel)
    Q_PROPERTY(QVariantList rateOptions READ rateOptions CONSTANT)
    Q_PROPERTY(QString selectedRate READ selectedRate WRITE setSelectedRate NOTIFY surveyChanged)
    Q_PROPERTY(QString review READ review NOTIFY surveyChanged)
    Q_PROPERTY(bool isSendingReview READ isSendingReview NOTIFY surveyChanged)
    Q_PROPERTY(bool canSendReview READ canSendReview NOTIFY surveyChanged)

public:
    explicit DashboardsController(QObject *parent = nullptr);
    ~DashboardsController() override;

    // The registered controller; the first call registers one and runs its start-up.
    static DashboardsController *to();

    // The query every reload asks with: page 1, 10 a page, no filter or search.
    static QueryParam newQuery();
    // The outlet stored as "outlet"; none when nothing is stored.
    static std::optional<Outlet> storedOutlet();
    // The period chosen again under its name and type, the daily one when none was chosen yet.
    QCoro::Task<> reapplyPeriod();

    // ---- figures -------------------------------------------------------------------------
    // Reloads the period's figures against the previous period, the shift and its payment summary
    // and the get-started copies; a failure keeps the figures and is passed on.
    virtual QCoro::Task<> get(QueryParam query);
    // The same without waiting (the screens' reloads); each is counted with its query.
    virtual void get(int page, int perPage, const QString &filter, const QString &search);
    struct Query
    {
        int page = 0;
        int perPage = 0;
        QString filter;
        QString search;
    };
    int loads() const { return m_loads; }
    Query lastQuery() const { return m_last; }
    // The company's approved sales over every outlet and all time.
    virtual QCoro::Task<> getAllTransaction(QueryParam query);
    // isEmpty / isProductEmpty from the first catalogue page and the company's sales.
    QCoro::Task<> checkEmptyData();
    virtual void setEmptyData();
    // The daily sales of the period at the saved outlet.
    QCoro::Task<> loadDailySales();
    virtual void getDailySales();
    void getSummaryPaymentTypes(const CashierManagement &shift);
    // The colours' random source (tests make it fixed).
    void setRandomSource(std::function<double()> random) { m_random = std::move(random); }

    // The home screen's period choice: the stand-in names its callers use.
    using ReportPeriod::getSelectedTime;
    virtual void getSelectedTime(const QString &name, const QString &type);
    void clearPeriodSteps();
    QString fromDate() const { return customFromDate(); }
    QString toDate() const { return customToDate(); }
    Q_INVOKABLE void onChangeTrxType(const QString &type);
    // Tests and the checklist's end.
    void setEmpty(bool empty, bool noProducts);

    // ---- the cashier sheet ----------------------------------------------------------------
    static const QString cashierSheetPage;
    // The current shift: online read from the server and stored as "cashierManagement"; offline
    // the one held (at first the stored one). Its JSON.
    virtual QCoro::Task<QJsonObject> getSummaryCashier();
    // Opens the sheet; finishes at once.
    Q_INVOKABLE void handleModalCashier(bool isClose = false);
    // The sheet's first build: the field empties; closing reads the shift, then its unsent sales,
    // or warns "error_close_cashier" when none is open.
    QCoro::Task<> prepareCashierSheet(bool isClose);
    Q_INVOKABLE void initCashierSheet(bool isClose);
    // The unsent local sales made after the shift's start ("yyyy-MM-ddTHH:mm:ss"); none of them and
    // an opening balance: the field takes the expected cash, whole.
    QCoro::Task<> getUnsyncedOnActiveShift(QString start);
    // Closing needs the flag and an open shift; otherwise the sheet opens one.
    Q_INVOKABLE bool isClosingMode(bool isClose) const { return isClose && isCashierOpen(); }
    // The field's edit: digits (the company's grouping marks allowed), at most 15, grouped; any other
    // character keeps the old text. The result is the typed balance.
    Q_INVOKABLE QString editCashAmount(const QString &oldText, const QString &newText);
    Q_INVOKABLE void setCashAmount(const QString &text);
    // A whole amount written as the field writes it ("200.000" with a decimal comma).
    static QString cashFieldText(qint64 amount);
    // The typed balance, whole; none when the text does not read as an amount.
    std::optional<qint64> typedAmount() const;
    QString calculateBalanceDifferent() const;
    // Opens a shift, or closes the current one.
    QCoro::Task<> onSubmitCashManagement(bool isClose = false);
    // The sheet's button: false with a blank or unreadable balance (the view shows the field's error).
    Q_INVOKABLE bool submitCashier(bool isClose);
    // The cart stands above the dashboard: it installs what, once the sheet submits, reads the shift
    // again in it. The reader is asked at the submit; the function it returns is called after the
    // answer and does nothing once the cart is gone.
    static void setCashierStateReader(std::function<std::function<void()>()> reader);
    // The unsent sales of the shift.
    Q_INVOKABLE void previewUnposted();
    double calculateCash() const;
    double calculateNonCash() const;

    // ---- the open-cashier hint ------------------------------------------------------------
    // Where the home screen is drawn: its height, the status bar's height and the top of its box.
    Q_INVOKABLE void setOverlayContext(double screenHeight, double topInset, double boxTop = 0);
    // Offers the hint on "/home" when none was made while this controller lives.
    void createCMOverlay();
    // The bubble was tapped: it goes and no new one comes while this controller lives.
    Q_INVOKABLE void dismissHint();
    // The dimmed layer or its button: the hint is no longer wanted.
    Q_INVOKABLE void clearOverlay();
    // The layer's button.
    Q_INVOKABLE void openCashierFromHint();

    // ---- start-up duties, deep links, outlet chooser ---------------------------------------
    // Run once when the controller is registered: links on phones and tablets; with a session, the
    // outlet dropdown and the first period.
    virtual void onInit();
    // Page 1 of the outlets appended to outletItems, then the first period, which loads the figures.
    QCoro::Task<> getListOutlet();
    void initDeepLink();
    // A link on the product's address ([app] MOBILE_LINK_HOST) opens the route of its first path
    // segment, when a session exists and the route is one a link may open; otherwise "/home".
    Q_INVOKABLE void handleDeepLink(const QUrl &link);
    // The routes a link may open: none of them needs state from the screen that opens it.
    static const QStringList linkRoutes;
    // The data-migration guard: polls POST "/migration?" with a pause between answers while the
    // server reports a migration in progress, showing the kit's DialogMigrate. One chain at a time
    // in the process (another call meanwhile returns at once). It gives up after migrationTries
    // failures or answers without a version in a row (depth counts as that many already). However
    // it ends, its dialog closes; giving up after a failure or a migration in progress warns.
    virtual QCoro::Task<> isMigrateData(int depth);
    static const QString migrationDialogPage;
    static constexpr int migrationPauseMs = 3000;
    static constexpr int migrationTries = 4;
    bool isMigrationDialogShown() const { return m_isMigrationDialogShown; }
    // A guard's chain is running (in any controller).
    static bool isMigrating();
    // POST "/cart_correction" without a body.
    virtual QCoro::Task<> convertCartOrder();
    // The saved company's store profile, kept as its JSON in "store_profiles". A failure is passed on.
    virtual QCoro::Task<> loadStoreProfile();
    // The same without waiting; a failure is logged.
    virtual void getStoreProfile();
    // The dashboards' outlet dropdown. Another outlet than the one in use goes the outlet screen's
    // way (the wipe guard; a cancel changes nothing; then home with the full download). The one in
    // use is read again and stored with its other fields, then the figures and the period reload.
    QCoro::Task<> selectOutlet(Outlet outlet);
    Q_INVOKABLE void selectOutlet(const QVariantMap &outlet);
    // The outlet chooser sheet's choice (without a handler of its own): the same two ways; the
    // outlet in use ends with the figures reloading and outletChooserDone.
    QCoro::Task<> handleChooseOutlet(Outlet outlet);
    Q_INVOKABLE void chooseOutlet(const QVariantMap &outlet);

signals:
    // The period names again, in the language now in force.
    void periodItemsChanged();
    // The outlet chooser sheet may close: the outlet in use was read again and stored.
    void outletChooserDone();

public:
    // ---- survey -----------------------------------------------------------------------------
    static const QString startSurveyPage, rateSurveyPage, reviewSurveyPage;
    // Asks the survey service whether the stored company has answered; a listing with no answer
    // opens the first sheet. A failed request opens nothing and is passed on.
    QCoro::Task<> checkExistingNPS();
    // The same without waiting; a failure is logged.
    virtual void getExistingNPS();
    Q_INVOKABLE void handleModalStartNPS();
    Q_INVOKABLE void handleModalRateNPS();
    Q_INVOKABLE void handleModalReviewNPS();
    Q_INVOKABLE void onChangeReview(const QString &text);
    // Sends the chosen rating with the review; without a rating nothing is sent. Success
    // (200 and "status" "ok") closes the review sheet, anything else warns and keeps it open; a
    // failed request is passed on. The busy flag is cleared on every outcome.
    QCoro::Task<> sendNPS();
    // The same without waiting; a failure is logged.
    Q_INVOKABLE void postNPS();
    // A rating is chosen, so the answer can be sent.
    bool canSendReview() const;

    // ---- tablet and phone dashboards, checklist, journey ------------------------------------
    // The comparison row: the pill of a growth ({"color", "arrow", "text"}), whether the kind has a
    // previous period, and the text after the pill with the previous figure written.
    Q_INVOKABLE static QVariantMap comparisonPill(double growth);
    Q_INVOKABLE static bool isComparable(const QString &periodType);
    Q_INVOKABLE static QString previousFilterType(const QString &periodType);
    Q_INVOKABLE static QString salesVersus(const QString &periodType, double previousTotalSales);
    Q_INVOKABLE static QString transactionVersus(const QString &periodType, int previousCount);
    Q_INVOKABLE static QString salesTitle(const QString &periodName);
    Q_INVOKABLE static QString greeting(const QString &userName);
    Q_INVOKABLE static QString periodDropdownLabel(const QString &periodType);
    // The landscape dropdown's choice: the kind, named as its label.
    Q_INVOKABLE void choosePeriodItem(const QString &type);
    // A portrait chip: "custom" opens the custom range page, the others choose their period.
    Q_INVOKABLE void choosePeriodChip(const QString &type, const QString &name);
    // A layout's first appearance: the download, then the upload, neither waited for.
    Q_INVOKABLE void startLayoutSync();
    Q_INVOKABLE void finishGetStarted();
    Q_INVOKABLE void toggleJourney();
    Q_INVOKABLE void closeInfoBar();
    Q_INVOKABLE void openBackOffice();
    Q_INVOKABLE void goToTransactionSetting();
    Q_INVOKABLE void goToPromoData();
    Q_INVOKABLE void goToPrinterSetting();
    // A journey item's tap: its done mark set and stored, then its page or sheet opened without
    // waiting. "opening_balance", "printer", "promo", or "transaction", which also ends the journey
    // (isGetStartedCompleted false, stored).
    Q_INVOKABLE void openJourneyItem(const QString &key);
    // "Tutup" in a tour card: the tour is closed for good, stored.
    Q_INVOKABLE void closeJourneyTour();

    // ---- readers -----------------------------------------------------------------------------
    QString userName() const { return m_userName; }
    const std::optional<Outlet> &outlet() const { return m_outlet; }
    QVariantMap outletData() const;
    int transactionCount() const { return m_transactionCount; }
    int previousTransactionCount() const { return m_previousTransactionCount; }
    double transactionGrowth() const { return m_transactionGrowth; }
    int allTransactionCount() const { return m_allTransactionCount; }
    double totalSales() const { return m_totalSales; }
    double previousTotalSales() const { return m_previousTotalSales; }
    double salesGrowth() const { return m_salesGrowth; }
    const std::optional<DashboardSales> &currentSales() const { return m_currentSales; }
    const std::optional<DashboardSales> &previousSales() const { return m_previousSales; }
    QJsonObject dailySales() const { return m_dailySales; }
    QVariantList dailySalesEntries() const { return m_dailySalesEntries; }
    QVariantList paymentSummary() const;
    QVariantList chartData() const;
    const DashboardFigures::PaymentSummary &paymentFigures() const { return m_payment; }
    bool isLoadingDashboard() const { return m_isLoadingDashboard; }
    bool isEmpty() const { return m_isEmpty; }
    bool isProductEmpty() const { return m_isProductEmpty; }
    bool isOngoingTransaction() const { return m_isOngoingTransaction; }
    bool hideInfoBar() const { return m_hideInfoBar; }
    QVariantList periodItems() const { return m_periodItems; }
    QVariantList outletItems() const { return m_outletItems; }
    bool isGetStartedCompleted() const { return m_isGetStartedCompleted; }
    bool isJourneyTourClosed() const { return m_isJourneyTourClosed; }
    bool isOpeningBalanceJourneyOpened() const { return m_isOpeningBalanceJourneyOpened; }
    bool isSetPrinterJourneyOpened() const { return m_isSetPrinterJourneyOpened; }
    bool isPromoJourneyOpened() const { return m_isPromoJourneyOpened; }
    bool isSetTransactionJourneyOpened() const { return m_isSetTransactionJourneyOpened; }
    bool isJourneyExpanded() const { return m_isJourneyExpanded; }
    bool isShowCashOverlay() const { return m_isShowCashOverlay; }
    bool isHintShown() const { return m_hint == Hint::Shown; }
    QString overlayPosition() const { return m_overlayPosition; }
    double topInset() const { return m_topInset; }
    double appBarHeight() const { return m_appBarHeight; }

    const CashierManagement &cashierManagement() const { return m_cashierManagement; }
    void setCashierManagement(const CashierManagement &shift);
    bool isLoadingCashier() const { return m_isLoadingCashier; }
    bool isSubmittingCashier() const { return m_isSubmittingCashier; }
    bool isCashierOpen() const { return m_cashierManagement.status == QLatin1String("on_process"); }
    QString cashAmount() const { return m_cashAmount; }
    QStringList unsyncInvoiceNumbers() const { return m_unsyncInvoiceNumbers; }
    // The expected cash: opening balance and cash sales.
    double systemBalance() const;
    QString initialBalance() const;
    QString cashSale() const;
    QString finalBalanceSystem() const;
    // "-" while nothing is typed.
    QString balanceDifference() const;
    bool cashFocus() const { return m_cashFocus; }
    void setCashFocus(bool on);

    QVariantList rateOptions() const { return m_rateOptions; }
    QString selectedRate() const { return m_selectedRate; }
    void setSelectedRate(const QString &id);
    QString review() const { return m_review; }
    bool isSendingReview() const { return m_isSendingReview; }

signals:
    void dashboardSection();
    void modalCashierDashboard();
    void surveyChanged();
    // The answer was taken: the review sheet closes.
    void closeSurveySheet();
    // The cashier sheet is to close (its submit succeeded).
    void closeCashierSheet();

protected:
    QCoro::Task<> loadPeriod() override;
    void refresh(const QString &channel) override;

    // The figures' client and the shift calls, shared with the calls in flight: a call resumed after
    // the controller is gone still has its repository.
    std::shared_ptr<DashboardRepository> m_repository = std::make_shared<DashboardRepository>();
    std::shared_ptr<SettingCashierRepository> m_cashierRepository = std::make_shared<SettingCashierRepository>();

    int m_loads = 0;
    Query m_last;
    QString m_userName;
    std::optional<Outlet> m_outlet;
    int m_transactionCount = 0, m_previousTransactionCount = 0, m_allTransactionCount = 0;
    double m_transactionGrowth = 0, m_totalSales = 0, m_previousTotalSales = 0, m_salesGrowth = 0;
    std::optional<DashboardSales> m_currentSales, m_previousSales;
    QJsonObject m_dailySales;
    QVariantList m_dailySalesEntries;
    DashboardFigures::PaymentSummary m_payment;
    std::function<double()> m_random;
    bool m_isLoadingDashboard = false;
    bool m_isEmpty = false;
    bool m_isProductEmpty = false;
    bool m_isOngoingTransaction = true;
    bool m_hideInfoBar = false;
    QVariantList m_periodItems, m_outletItems;
    bool m_isGetStartedCompleted = false, m_isJourneyTourClosed = false, m_isOpeningBalanceJourneyOpened = false,
         m_isSetPrinterJourneyOpened = false, m_isPromoJourneyOpened = false, m_isSetTransactionJourneyOpened = false;
    bool m_isJourneyExpanded = true;

    // The hint: none yet, on the screen, or tapped away (no new one while this controller lives).
    enum class Hint { None, Shown, Dismissed };
    Hint m_hint = Hint::None;
    bool m_isShowCashOverlay = false;
    QString m_overlayPosition = QStringLiteral("bottom");
    double m_screenHeight = 0, m_topInset = 0, m_boxTop = 0, m_appBarHeight = 50.0;

    CashierManagement m_cashierManagement;
    bool m_heldRead = false;
    bool m_isLoadingCashier = false;
    bool m_isSubmittingCashier = false;
    bool m_cashFocus = false;
    QString m_cashAmount;
    QStringList m_unsyncInvoiceNumbers;

    bool m_isMigrationDialogShown = false;

    QVariantList m_rateOptions;
    QString m_selectedRate, m_review;
    bool m_isSendingReview = false;
};
