/*
 * Loads the cashier shifts of a period, for one user or for all, and turns them into cards of
 * ready-made texts. Loading by period, by filter and on the first show meets in get, which asks
 * with the current user condition and replaces the held shifts if its load is still the latest.
 * Expanding, printing and previewing address a shift by its index in that held list. Changes reach
 * the page through historyChanged, and refresh also passes them on to the base class.
 */
#include "modules/report/cashier-history/cashierhistorycontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/models/common.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/account/controllers/usercontroller.h"
#include "platform/share.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>

namespace {
const QString kChannel = QStringLiteral("close_cashier_history");
const QString kShiftTimePattern = QStringLiteral("EEEE, d MMMM y hh.mm a");

QString money(double amount)
{
    return GFunction::moneyText(amount);
}

// A missing or empty time gives an invalid QDateTime, as does a text that is no ISO date, so
// callers test isValid before they format it.
QDateTime stamp(const std::optional<QString> &time)
{
    if (!time || time->isEmpty())
        return QDateTime();
    return QDateTime::fromString(*time, Qt::ISODateWithMs);
}

// A shift time in local time; the period's day stands in when the shift has none.
QString shownTime(const std::optional<QString> &time, const QString &fallbackDay)
{
    const QDateTime at = stamp(time);
    if (at.isValid())
        return GFunction::formatDate(at.toLocalTime(), kShiftTimePattern);
    // The fallback knows only the day, so it shows that day's start; a day that cannot be read
    // either gives an empty text.
    const QDate day = QDate::fromString(fallbackDay, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? GFunction::formatDate(day.startOfDay(), kShiftTimePattern) : QString();
}

QVariantMap row(const QString &label, const QString &value, bool empty = false)
{
    return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("empty"), empty}};
}
} // namespace

CashierHistoryController::CashierHistoryController(QObject *parent)
    : ReportPeriod(Kind::CashierHistory, parent)
    , m_printers([] { return DBProvider::db().settingPrinterList(); })
{
    // The cards' money and dates are written in the language's and the company's format.
    connect(Lang::instance(), &Lang::languageChanged, this, &CashierHistoryController::historyChanged);
    connect(CompanyFormat::changes(), &CompanyFormat::moneyFormatChanged, this, &CashierHistoryController::historyChanged);
    // The daily period from the start; choosing it loads nothing here.
    ReportPeriod::getSelectedTime(Lang::t(QStringLiteral("daily")), QStringLiteral("day"));
}

CashierHistoryController *CashierHistoryController::to()
{
    return Container::instance().findOrPut<CashierHistoryController>();
}

void CashierHistoryController::start()
{
    // The user comes first: without a filter, userCondition builds the shift query from the id
    // read here.
    getUserRole();
    QPointer<CashierHistoryController> self(this);
    runDetached(
        [](QPointer<CashierHistoryController> c) -> QCoro::Task<> {
            // The pointer is a parameter and not a capture, because a coroutine's frame keeps its
            // parameters while captures would vanish with the temporary lambda at the first
            // suspension.
            co_await c->getSelectedTime(Lang::t(QStringLiteral("daily")), QStringLiteral("day"), Steps{});
            // The page's controller may have been destroyed while the period was being chosen.
            if (c)
                co_await c->get(c->startDate(), c->endDate());
        }(self),
        QStringLiteral("loading the cashier history"));
}

void CashierHistoryController::getUserRole()
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("userRole"));
    // With no stored user the name is cleared along with the role, so the filter's field does not
    // keep showing the previous one.
    if (stored.isEmpty()) {
        m_userRole.reset();
        m_nameController.clear();
    } else {
        m_userRole = UserRole::fromJson(Json::parseObject(stored.toUtf8()));
        m_nameController = m_userRole->name;
    }
    redraw();
}

// The filter's user wins over the signed-in one. Without a filter, a signed-in user with id 7
// gives "&created[user][id]=7"; a filter with the id "all" gives an empty text, which leaves the
// query open to every user. With neither, the condition is still sent with an empty value, so the
// query is not widened to all users.
QString CashierHistoryController::userCondition() const
{
    const QString prefix = QStringLiteral("&created[user][id]=");
    if (!m_filterUserRole)
        return m_userRole ? prefix + encodeQueryValue(m_userRole->id) : prefix;
    if (m_filterUserRole->id == QLatin1String("all"))
        return QString();
    return prefix + encodeQueryValue(m_filterUserRole->id);
}

QCoro::Task<> CashierHistoryController::get(QString from, QString to)
{
    setLoading(true);
    refresh(kChannel);
    QPointer<CashierHistoryController> self(this);
    // get does not start a new load number itself; load and applyFilter call newLoad beforehand.
    // An answer that finds another number here after the wait is dropped.
    const quint64 load = latestLoad();
    try {
        CashierManagements page = co_await held(m_repository)->get(from, to, userCondition());
        if (!self || !isLatestLoad(load))
            co_return;
        // Shifts without an id are removed before the list is held, so the cards' indexes and the
        // held list agree.
        page.results.removeIf([](const CashierManagement &s) { return s.id.isEmpty(); });
        m_shifts = std::move(page);
    } catch (...) {
        // The failure of a superseded load is swallowed and leaves the loading flag to the newer
        // one. A current failure ends the loading state first and is then passed on to the caller.
        if (!self || !isLatestLoad(load))
            co_return;
        setLoading(false);
        refresh(kChannel);
        throw;
    }
    setLoading(false);
    refresh(kChannel);
}

void CashierHistoryController::load()
{
    // Must precede get, which reads the number: answers still under way from earlier loads then no
    // longer match and are dropped.
    newLoad();
    runDetached(get(startDate(), endDate()), QStringLiteral("loading the cashier shifts"));
}

void CashierHistoryController::refreshHistory()
{
    // The emptied list is drawn before the reload starts, so the old cards do not stay up during
    // the wait.
    m_shifts.results.clear();
    redraw();
    refreshPeriod();
}

QCoro::Task<> CashierHistoryController::loadPeriod()
{
    co_await get(startDate(), endDate());
}

QCoro::Task<> CashierHistoryController::afterChoice()
{
    co_await get(startDate(), endDate());
}

void CashierHistoryController::refresh(const QString &channel)
{
    // An empty channel stands for all of them, so it redraws the cards too; the base class is told
    // of the channel in either case.
    if (channel.isEmpty() || channel == kChannel)
        redraw();
    ReportPeriod::refresh(channel);
}

QVariantList CashierHistoryController::groupingNonCash(const QList<SalesAmount> &amounts)
{
    QVariantList out;
    for (const ShiftFigures::Group &g : ShiftFigures::groupByName(amounts)) {
        QVariantList items;
        // Two amounts named "Card" with one "Voucher" between them give the group "Card" with two
        // items, then "Voucher" with one.
        for (const SalesAmount &a : g.items)
            items.append(a.toJson().toVariantMap());
        out.append(QVariantMap{{QStringLiteral("group"), g.name}, {QStringLiteral("items"), items}});
    }
    return out;
}

QString CashierHistoryController::calculateBalanceDifferent(const CashierManagement &shift)
{
    return money(ShiftFigures::difference(shift));
}

QVariantList CashierHistoryController::nonCashRows(const CashierManagement &shift)
{
    QVariantList rows;
    // By the method's type, as every shift screen counts: a cash method of any name is no row.
    for (const ShiftFigures::NonCashRow &r : ShiftFigures::nonCashRows(ShiftFigures::groupByName(shift.salesAmount))) {
        // A row without a method name is shown as a receivable.
        const QString label = r.name.isEmpty() ? Lang::t(QStringLiteral("receivable")) : r.name;
        rows.append(row(label, money(r.amount)));
    }
    // The placeholder row is marked empty, which lets the page tell it from a real method that
    // happens to be named "-".
    if (rows.isEmpty())
        rows.append(row(QStringLiteral("-"), QStringLiteral("-"), true));
    return rows;
}

QVariantMap CashierHistoryController::card(const CashierManagement &shift)
{
    const CashAmount &cash = shift.cashAmount;
    // Kept as a number next to its formatted text, so that the sign is tested on the value and not
    // read out of a localized string.
    const double difference = ShiftFigures::difference(shift);
    // The creation time is shown down to the millisecond because preview hands this very text on
    // to find the shift's unposted sales.
    const QDateTime created = stamp(shift.created.time);
    const int unsynced = int(shift.unsyncInvoiceNumbers.size());
    return QVariantMap{
        {QStringLiteral("id"), shift.id},
        {QStringLiteral("isOpen"), shift.isOpen()},
        {QStringLiteral("isExpand"), shift.isExpand},
        {QStringLiteral("userName"), shift.created.user.name.value_or(QString())},
        {QStringLiteral("cashSale"), money(calculateCash(shift))},
        {QStringLiteral("nonCashRows"), nonCashRows(shift)},
        {QStringLiteral("totalNonCashSale"), money(calculateNonCash(shift))},
        {QStringLiteral("totalSales"), money(calculateAll(shift))},
        {QStringLiteral("unsyncedCount"), unsynced},
        {QStringLiteral("unsyncedText"),
         unsynced ? Lang::t(QStringLiteral("transaction_not_posted_yet"), QString::number(unsynced)) : QString()},
        {QStringLiteral("previewTime"),
         created.isValid() ? created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString()},
        {QStringLiteral("beginningBalance"), money(cash.beginningBalance)},
        {QStringLiteral("mutationIn"), money(cash.mutationIn)},
        {QStringLiteral("mutationOut"), money(cash.mutationOut)},
        {QStringLiteral("systemCash"), money(ShiftFigures::systemCash(shift))},
        {QStringLiteral("endingBalance"), money(cash.endingBalance)},
        {QStringLiteral("difference"), calculateBalanceDifferent(shift)},
        // Red for a shortage, whatever the sign of the counted cash.
        {QStringLiteral("differenceNegative"), difference < 0},
        {QStringLiteral("totalDiscount"), money(shift.salesSummary.totalDiscount)},
        {QStringLiteral("totalTax"), money(shift.salesSummary.totalTax)},
        {QStringLiteral("serviceFee"), money(shift.salesSummary.totalOther)},
    };
}

QVariantList CashierHistoryController::shifts() const
{
    QVariantList out;
    for (const CashierManagement &shift : m_shifts.results) {
        // card is static and knows no period, so the opening and closing times are added here,
        // where the period's first and last day can stand in for a missing time. An open shift has
        // no closing time and shows "-".
        QVariantMap c = card(shift);
        c.insert(QStringLiteral("openTime"), shownTime(shift.created.time, startDate()));
        c.insert(QStringLiteral("closeTime"),
                 shift.isOpen() ? QStringLiteral("-") : shownTime(shift.updated.time, endDate()));
        out.append(c);
    }
    return out;
}

void CashierHistoryController::onChangeExpand(int index, bool expanded)
{
    if (index < 0 || index >= m_shifts.results.size())
        return;
    // The flag lives on the held shift, so it survives redraws but is lost once a load replaces
    // the list.
    m_shifts.results[index].isExpand = expanded;
    refresh(kChannel);
}

QCoro::Task<> CashierHistoryController::printReport(CashierManagement shift)
{
    m_isPrinting = true;
    redraw();
    QPointer<CashierHistoryController> self(this);
    // The failure is kept until the printing flag has been lowered. Otherwise a failed print would
    // leave the flag up, and startPrint would refuse every later one.
    std::exception_ptr failure;
    try {
        co_await ShiftFigures::printReport(shift, m_printers());
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        refresh(QString());
        m_isPrinting = false;
        refresh(QString());
    }
    // Passed on even when the controller is gone, so the caller learns of the failure either way.
    if (failure)
        std::rethrow_exception(failure);
}

void CashierHistoryController::startPrint(int index)
{
    // One print runs at a time, and an index outside the held list, such as one from before a
    // reload, is ignored.
    if (m_isPrinting || index < 0 || index >= m_shifts.results.size())
        return;
    // printReport takes the shift by value, so a reload that replaces the list during printing
    // does not touch the report.
    runDetached(printReport(m_shifts.results.at(index)), QStringLiteral("printing the shift report"));
}

void CashierHistoryController::preview(int index)
{
    if (index < 0 || index >= m_shifts.results.size())
        return;
    // The time is taken from the card so both use the same format; it is empty when the shift has
    // no readable creation time.
    const QString time = card(m_shifts.results.at(index)).value(QStringLiteral("previewTime")).toString();
    Navigator::instance().go(Routes::salesInvoicesUnpostedView, time);
}

void CashierHistoryController::onTakeScreenshot()
{
    // Only raises the flag and redraws; the page does the capture and must end it with
    // finishScreenshot, which lowers the flag.
    m_isTakeScreenshot = true;
    refresh(kChannel);
}

bool CashierHistoryController::finishScreenshot(const QVariant &captured)
{
    const QImage picture = captured.value<QImage>();
    // Lowered before the picture is tested, so a failed capture also brings the page back to its
    // normal look.
    m_isTakeScreenshot = false;
    if (picture.isNull()) {
        qWarning() << "capturing the cashier history failed";
        redraw();
        return false;
    }
    refresh(kChannel);
    const QByteArray png = PlatformShare::pngOf(picture);
    if (png.isEmpty()) {
        qWarning() << "the cashier history picture could not be written";
        return false;
    }
    return PlatformShare::instance()->sharePicture(png, QStringLiteral("Cashier History"),
                                                   QStringLiteral("Cashier History, ") + startDate()
                                                       + QStringLiteral(" - ") + endDate());
}

void CashierHistoryController::setNameController()
{
    // The same precedence as in userCondition, so the field names the user whose shifts are
    // queried. A choice that was picked but not applied is overwritten here.
    const std::optional<UserRole> &shown = m_filterUserRole ? m_filterUserRole : m_userRole;
    m_nameController = shown ? shown->name : QString();
    redraw();
}

void CashierHistoryController::selectUserRole(const QVariantMap &user)
{
    // Only marks the choice and shows its name; the shifts stay as they are until applyFilter
    // takes it over.
    m_selectedUserRole = UserRole::fromJson(QJsonObject::fromVariantMap(user));
    m_nameController = m_selectedUserRole->name;
    refresh(QString());
}

QCoro::Task<> CashierHistoryController::applyFilter()
{
    // If nothing was selected this clears the filter, and the query falls back to the signed-in
    // user.
    m_filterUserRole = m_selectedUserRole;
    newLoad();
    co_await get(startDate(), endDate());
}

void CashierHistoryController::startApplyFilter()
{
    runDetached(applyFilter(), QStringLiteral("applying the cashier filter"));
}

QObject *CashierHistoryController::userController() const
{
    return UserController::to();
}
