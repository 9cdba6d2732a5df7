/*
 * Loads the dashboard's figures for the chosen period and outlet and keeps them for the view. A
 * load starts in get(), which reads the stored user, outlet and flags, then the open shift, then
 * the sales of the current and the previous period; the daily sales and the empty-state check run
 * beside it as detached coroutines. These coroutines share the controller's members, so after a
 * wait they test that the controller still exists, and the period loads also test that no newer
 * load has begun. Results reach the view through signals, mostly by way of refresh().
 */
#include "modules/dashboard/dashboardscontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "core/analytics/analytic.h"
#include "modules/close-cashier/closecashiercontroller.h"
#include "modules/company/dashboardcalls.h"
#include "modules/product/repositories/orderrepository.h"
#include "records/user/user.h"

#include <QJsonValue>
#include <QPointer>
#include <QRandomGenerator>

namespace {
// get() reads these by position, 0 to 5, so the order here must match the flags assigned there.
const QStringList kJourneyPreferences = {QStringLiteral("isGetStartedCompleted"),      QStringLiteral("isJourneyTourClosed"),
                                         QStringLiteral("isOpeningBalanceJourneyOpened"), QStringLiteral("isSetPrinterJourneyOpened"),
                                         QStringLiteral("isPromoJourneyOpened"),        QStringLiteral("isSetTransactionJourneyOpened")};

QVariantMap dropdownItem(const QString &label, const QVariant &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// The stored outlet the figures are asked for; a failure without one.
Outlet outletForFigures()
{
    const std::optional<Outlet> outlet = DashboardsController::storedOutlet();
    // Inside get() this is caught and rethrown after the loading state has been cleared; in
    // loadDailySales() it goes straight to the caller.
    if (!outlet)
        throw std::runtime_error("no outlet stored");
    return *outlet;
}

// Set up with the controller's code: the company and outlet choices reach it through their calls.
const bool g_dashboardCalls = [] {
    // The constant exists so that this lambda runs during static initialisation. The callbacks
    // look the controller up when they are called, so none is created at this point.
    DashboardCalls::install({
        [] { DashboardsController::to(); },
        []() -> QCoro::Task<> { co_await DashboardsController::to()->isMigrateData(0); },
        [] { DashboardsController::to()->get(1, 10, QString(), QString()); },
    });
    // The usage figures count the company's sales; the close-cashier screen leaves Enter to the
    // cashier sheet's amount field while it has the focus.
    Analytic::setTransactionCountSource([]() -> QCoro::Task<qint64> {
        // The controller may be destroyed during the request, so the pointer is tested again and
        // the count falls back to 0.
        QPointer<DashboardsController> dashboards(DashboardsController::to());
        co_await dashboards->getAllTransaction(DashboardsController::newQuery());
        co_return dashboards ? dashboards->allTransactionCount() : 0;
    });
    CloseCashierController::setDefaultDashboardFocus([] {
        // find() is used instead of to(), so asking about the focus never creates and starts a
        // dashboard.
        const DashboardsController *dashboards = Container::instance().find<DashboardsController>();
        return dashboards && dashboards->cashFocus();
    });
    return true;
}();
} // namespace

DashboardsController::DashboardsController(QObject *parent)
    : ReportPeriod(Kind::Dashboard, parent)
    , m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    const auto period = [](const char *key, const char *type) {
        return dropdownItem(Lang::t(QString::fromLatin1(key)), QString::fromLatin1(type));
    };
    // The items hold translated text, not keys, so the whole list has to be built again when the
    // language changes.
    const auto namePeriods = [this, period] {
        m_periodItems = {period("daily", "day"), period("this_week", "week"), period("this_month", "this_month"),
                         period("this_year", "this_year")};
    };
    namePeriods();
    // With this as the context object, Qt drops the connection when the controller is destroyed,
    // so the captured pointer is not used afterwards.
    connect(Lang::instance(), &Lang::languageChanged, this, [this, namePeriods] {
        namePeriods();
        emit periodItemsChanged();
        emit periodChanged();
    });
    const auto rate = [](const char *id, const char *emoji, const char *description) {
        return QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)},
                           {QStringLiteral("emoji"), QStringLiteral("assets/images/%1.png").arg(QLatin1String(emoji))},
                           {QStringLiteral("description"), QString::fromUtf8(description)}};
    };
    m_rateOptions = {rate("1", "emoji_hard", "Sangat Sulit"), rate("2", "emoji_bit_hard", "Sulit"), rate("3", "emoji_quiet", "Cukup"),
                     rate("4", "emoji_easy", "Mudah"), rate("5", "emoji_very_easy", "Sangat Mudah")};
}

DashboardsController::~DashboardsController() = default;

// The first page of ten without search text or filter; callers add their own outlet and dates.
QueryParam DashboardsController::newQuery()
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.search = QString();
    return q;
}

std::optional<Outlet> DashboardsController::storedOutlet()
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("outlet"));
    // An empty preference means no outlet has been chosen, which is kept apart from an outlet with
    // empty fields.
    if (stored.isEmpty())
        return std::nullopt;
    return Outlet::fromJson(Json::parseObject(stored.toUtf8()));
}

QCoro::Task<> DashboardsController::reapplyPeriod()
{
    // Before a period has been chosen, name and type are empty and today's daily period stands in
    // for them.
    const QString name = periodName().isEmpty() ? Lang::t(QStringLiteral("daily")) : periodName();
    const QString type = periodType().isEmpty() ? QStringLiteral("day") : periodType();
    co_await getSelectedTime(name, type, {});
}

DashboardsController *DashboardsController::to()
{
    Container &c = Container::instance();
    // One whose route is going away (the splash's, once home replaces it) is not handed out: its
    // successor is registered now and starts up.
    DashboardsController *before = c.find<DashboardsController>();
    DashboardsController *made = c.findOrPut<DashboardsController>();
    // onInit() runs only if findOrPut() returned another object than find() did, so a controller
    // already in use is not started a second time.
    if (made != before)
        made->onInit();
    return made;
}

QCoro::Task<> DashboardsController::get(QueryParam query)
{
    QPointer<DashboardsController> self(this);
    // This copy of the shared pointer keeps the repository alive across the waits, even if the
    // controller goes meanwhile.
    const std::shared_ptr<DashboardRepository> repository = m_repository;
    // Today chosen on a terminal left on past midnight: the figures read now are the new day's.
    if (followToday())
        getDailySales();
    // The load number is remembered here and compared after each wait. superseded() tests self
    // first, because isLatestLoad() may only be called on a living controller.
    const quint64 load = latestLoad();
    const auto superseded = [&] { return !self || !isLatestLoad(load); };
    m_isLoadingDashboard = true;
    setEmptyData();
    // The failure is held back so that the loading flag is cleared and the view told before it is
    // rethrown at the end.
    std::exception_ptr failure;
    try {
        Preferences *prefs = Preferences::instance();
        const QString role = prefs->getString(QStringLiteral("userRole"));
        if (role.isEmpty())
            throw std::runtime_error("no user role stored");
        m_userName = UserRole::fromJson(Json::parseObject(role.toUtf8())).name;
        m_outlet = outletForFigures();
        // query.filter is placed directly before the outlet term, so a filter that is not empty
        // has to end with its own "&".
        const QString outletFilter = query.filter + DashboardFigures::outletFilter(m_outlet->id);
        m_isGetStartedCompleted = prefs->getBool(kJourneyPreferences.at(0));
        m_isJourneyTourClosed = prefs->getBool(kJourneyPreferences.at(1));
        m_isOpeningBalanceJourneyOpened = prefs->getBool(kJourneyPreferences.at(2));
        m_isSetPrinterJourneyOpened = prefs->getBool(kJourneyPreferences.at(3));
        m_isPromoJourneyOpened = prefs->getBool(kJourneyPreferences.at(4));
        m_isSetTransactionJourneyOpened = prefs->getBool(kJourneyPreferences.at(5));
        m_hideInfoBar = prefs->getBool(QStringLiteral("hideInfoBar"));

        QueryParam current = query;
        current.filter = DashboardFigures::rangeFilter(outletFilter, startDate(), endDate());
        QueryParam previous = query;
        previous.filter.clear();
        if (const auto range = DashboardFigures::previousRange(selectedPeriodType(), startDate()))
            previous.filter = DashboardFigures::rangeFilter(outletFilter, range->start, range->end);

        // The shift is read before the sales, so the payment table and chart can be filled while
        // the sales requests are still running.
        co_await getSummaryCashier();
        if (superseded())
            co_return;
        getSummaryPaymentTypes(m_cashierManagement);

        const DashboardSales now = co_await repository->get(current);
        if (superseded())
            co_return;
        m_currentSales = now;
        // The two periods are asked for one after the other. Totals, counts and growth are set
        // only once both answers are in, so a superseded load never leaves a new total beside an
        // old growth.
        const DashboardSales before = co_await repository->get(previous);
        if (superseded())
            co_return;
        m_previousSales = before;
        m_totalSales = now.totalAmount;
        m_transactionCount = int(now.totalTransaction);
        m_previousTotalSales = before.totalAmount;
        m_previousTransactionCount = int(before.totalTransaction);
        // The counts are integers but growth() takes doubles, so nothing is cut off: 12
        // transactions against 10 give 20, and 3 against 0 give 100.
        m_transactionGrowth = DashboardFigures::growth(m_transactionCount, m_previousTransactionCount);
        m_salesGrowth = DashboardFigures::growth(m_totalSales, m_previousTotalSales);

        if (m_cashierManagement.message.isEmpty()) {
            co_await getSummaryCashier();
            if (superseded())
                co_return;
        }
        // The overlay depends on the shift just read: an open cashier hides it, otherwise the
        // stored setting decides, and createCMOverlay() runs only when it is to be shown.
        if (isCashierOpen()) {
            m_isShowCashOverlay = false;
        } else {
            m_isShowCashOverlay = prefs->getBool(QStringLiteral("setOpeningAndClosingBalance"));
            if (m_isShowCashOverlay)
                createCMOverlay();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // An answer for a period already left, or its failure, is dropped: the latest load shows its own.
    if (superseded())
        co_return;
    m_isLoadingDashboard = false;
    emit modalCashierDashboard();
    refresh(QStringLiteral("dashboard_section"));
    if (failure)
        std::rethrow_exception(failure);
}

void DashboardsController::get(int page, int perPage, const QString &filter, const QString &search)
{
    // The count goes up and the query is kept before the coroutine starts. Callers that cannot
    // wait use this overload; it hands the work to the awaitable get().
    ++m_loads;
    m_last = Query{page, perPage, filter, search};
    QueryParam q;
    q.page = page;
    q.perPage = perPage;
    q.filter = filter;
    q.search = search;
    runDetached(get(q), QStringLiteral("dashboard figures"));
}

QCoro::Task<> DashboardsController::getAllTransaction(QueryParam query)
{
    QPointer<DashboardsController> self(this);
    const std::shared_ptr<DashboardRepository> repository = m_repository;
    m_isLoadingDashboard = true;
    std::exception_ptr failure;
    try {
        // The count covers whatever the query selects; newQuery() sets no dates and no outlet, so
        // with it the period on screen plays no part.
        const DashboardSales all = co_await repository->get(query);
        if (!self)
            co_return;
        m_allTransactionCount = int(all.totalTransaction);
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure path arrives here without having tested the pointer, so this test must come
    // before any member is touched.
    if (!self)
        co_return;
    m_isLoadingDashboard = false;
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> DashboardsController::checkEmptyData()
{
    QPointer<DashboardsController> self(this);
    refresh(QStringLiteral("dashboard_section"));
    QueryParam products;
    products.page = 1;
    products.perPage = 20;
    products.search = QString();
    // Only whether there is at least one product matters, so the first page is enough.
    const Products page = co_await OrderRepository().get(products, true);
    if (!self)
        co_return;
    // This must finish before the flags are set, since m_isEmpty uses the count it stores. If
    // either request throws, both flags keep their earlier values.
    co_await getAllTransaction(newQuery());
    if (!self)
        co_return;
    m_isProductEmpty = page.results.isEmpty();
    // A store with products but no transactions is empty without being product-empty; one without
    // products is both, whatever its count.
    m_isEmpty = m_isProductEmpty || m_allTransactionCount == 0;
    refresh(QStringLiteral("dashboard_section"));
}

void DashboardsController::setEmptyData()
{
    runDetached(checkEmptyData(), QStringLiteral("dashboard empty state"));
}

QCoro::Task<> DashboardsController::loadDailySales()
{
    QPointer<DashboardsController> self(this);
    const std::shared_ptr<DashboardRepository> repository = m_repository;
    // The counterpart of the check in get(): whichever of the two notices the new day starts the
    // other, so that figures and daily sales move to the same date.
    if (followToday())
        get(1, 10, QString(), QString());
    const quint64 load = latestLoad();
    m_outlet = outletForFigures();
    QueryParam q = newQuery();
    q.filter = QStringLiteral("date[$gte]=") + startDate() + QStringLiteral("&date[$lte]=") + endDate() + QStringLiteral("&")
        + DashboardFigures::outletFilter(m_outlet->id);
    const QJsonObject answer = co_await repository->getDailySales(q);
    // An answer for a period already left is dropped here, before the entries on show are cleared.
    if (!self || !isLatestLoad(load))
        co_return;
    m_dailySales = answer;
    m_dailySalesEntries.clear();
    // QJsonObject iterates in the sorted order of its keys, so the entries follow the text order
    // of the dates.
    for (auto it = answer.constBegin(); it != answer.constEnd(); ++it) {
        // An amount that is missing or not a number becomes an invalid QVariant instead of 0,
        // which keeps "no figure" distinct from a day with zero sales.
        const QJsonValue amount = it.value().toObject().value(QStringLiteral("total_amount"));
        m_dailySalesEntries.append(QVariantMap{{QStringLiteral("date"), it.key()},
                                               {QStringLiteral("total_amount"), amount.isDouble() ? QVariant(amount.toDouble()) : QVariant()}});
    }
    refresh(QStringLiteral("dashboard_section"));
}

void DashboardsController::getDailySales()
{
    runDetached(loadDailySales(), QStringLiteral("daily sales"));
}

void DashboardsController::getSummaryPaymentTypes(const CashierManagement &shift)
{
    // Colours are drawn anew on each call, so they can change between loads; a table row and its
    // chart point are made together and share one.
    m_payment = DashboardFigures::paymentSummary(shift, m_random);
    emit dashboardSection();
}

QVariantList DashboardsController::paymentSummary() const
{
    QVariantList out;
    for (const DashboardFigures::PaymentRow &row : m_payment.rows)
        out.append(QVariantMap{{QStringLiteral("type"), row.type}, {QStringLiteral("total"), row.total}, {QStringLiteral("color"), row.color}});
    return out;
}

QVariantList DashboardsController::chartData() const
{
    QVariantList out;
    for (const ChartData &point : m_payment.chart)
        out.append(QVariantMap{{QStringLiteral("group"), point.group}, {QStringLiteral("value"), point.value}, {QStringLiteral("color"), point.color}});
    return out;
}

QVariantMap DashboardsController::outletData() const
{
    // Empty until a load has set the outlet.
    return m_outlet ? m_outlet->toJson().toVariantMap() : QVariantMap();
}

QCoro::Task<> DashboardsController::loadPeriod()
{
    // The daily sales are only started here, while the figures are awaited, so this can finish
    // before the daily sales have arrived.
    getDailySales();
    co_await get(newQuery());
}

void DashboardsController::refresh(const QString &channel)
{
    // The base class sees the channel first. An empty channel stands for all sections, a named one
    // emits its own signal, and surveyChanged() goes out only with the empty one.
    ReportPeriod::refresh(channel);
    if (channel.isEmpty() || channel == u"dashboard_section")
        emit dashboardSection();
    if (channel.isEmpty() || channel == u"modal_cashier_dashboard")
        emit modalCashierDashboard();
    if (channel.isEmpty())
        emit surveyChanged();
}

void DashboardsController::getSelectedTime(const QString &name, const QString &type)
{
    // The class name is needed: without it the call would resolve to this same method and recurse.
    ReportPeriod::getSelectedTime(name, type);
}

void DashboardsController::clearPeriodSteps()
{
    setIsAfter(false);
    setIsBefore(false);
}

void DashboardsController::onChangeTrxType(const QString &type)
{
    // Any type other than "ongoing" switches the flag off. Nothing is loaded here; only the view
    // is told.
    m_isOngoingTransaction = type == u"ongoing";
    emit dashboardSection();
}

void DashboardsController::setEmpty(bool empty, bool noProducts)
{
    // These values hold until checkEmptyData() next completes and replaces both with what it
    // found.
    m_isEmpty = empty;
    m_isProductEmpty = noProducts;
    emit dashboardSection();
}
