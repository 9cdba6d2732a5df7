/*
 * Turns an order's detail map into ready-to-show texts for the pane and for the sheet of one line,
 * and decides at opening whether the cashier sheet is due. The pane pairs each parent line with
 * its add-ons and with its status record, and puts all three into the row. That row's record,
 * parent and addOnLines are the arguments lineSheet() takes, so the sheet needs no second look at
 * the detail. Amounts are formatted by GFunction, while status labels and colors come from
 * SalesOrderController. No order data is stored here.
 */
#include "modules/sales-invoice/screens/transactionscreen.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "ui/helpers/drawerhost.h"

#include <QDate>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString money(double amount)
{
    return GFunction::moneyText(amount);
}

// A number as the pane writes quantities and rates: no trailing zeros.
QString plain(double n)
{
    // Two decimals are written first, so the zeros cut off are decimals, never part of the whole
    // number: 10 becomes "10.00" and then "10", 2.5 becomes "2.50" and then "2.5".
    return QString::number(n, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// GFunction's totals work on OrderLine, so the detail's maps are converted first.
OrderLine figures(const QVariantMap &line)
{
    return OrderLine::fromJson(QJsonObject::fromVariantMap(line));
}

// A value of the detail that is there and not zero.
bool nonZero(const QVariantMap &detail, const char *key)
{
    const QVariant v = detail.value(QLatin1String(key));
    // Text that is not a number converts to 0 and so counts as not there.
    return v.isValid() && !v.isNull() && v.toDouble() != 0.0;
}

} // namespace

TransactionScreen::TransactionScreen(QObject *parent)
    : QObject(parent)
{
}

bool TransactionScreen::needsCashierSheet(bool cashManagement, const std::optional<QString> &storedShift)
{
    if (!cashManagement)
        return false;
    if (!storedShift)
        return true;
    // With cash management on, a stored {"status":"finished"} asks for the sheet,
    // {"status":"open"} does not, and an object without a status asks for it.
    const QString status = Json::parseObject(storedShift->toUtf8()).value(QStringLiteral("status")).toString();
    return status.isEmpty() || status == u"finished";
}

bool TransactionScreen::needsCashierSheet()
{
    Preferences *prefs = Preferences::instance();
    return needsCashierSheet(prefs->getBool(QStringLiteral("setOpeningAndClosingBalance"), false),
                             prefs->optString(QStringLiteral("cashierManagement")));
}

bool TransactionScreen::restaurant()
{
    return Config::appKey() == Config::restaurantAppKey;
}

void TransactionScreen::open()
{
    // The load is only started here; the cashier check below follows without waiting for its
    // result.
    runDetached(SalesInvoiceController::to()->initialData(SalesInvoiceController::firstPage()),
                QStringLiteral("completed sales"));
    checkOpenCashier();
}

void TransactionScreen::checkOpenCashier()
{
    if (!needsCashierSheet())
        return;
    // With no drawer host there is nowhere to show the sheet, and the check ends quietly.
    if (DrawerHost *drawer = DrawerHost::get())
        runDetached(drawer->handleModalCashier(), QStringLiteral("cashier sheet"));
}

QVariantMap TransactionScreen::pane(const QVariantMap &detail)
{
    QVariantMap out;
    out[QStringLiteral("reference")] = QStringLiteral("INV#") + detail.value(QStringLiteral("number")).toString();
    out[QStringLiteral("showOrderType")] = restaurant();
    const QVariant type = detail.value(QStringLiteral("order_type"));
    // A missing or null type is passed as nullopt, which keeps it apart from a type that is an
    // empty text.
    QString typeText = SalesOrderController::getOrderTypeText(
        type.isValid() && !type.isNull() ? std::optional(type.toString()) : std::nullopt);
    const QString table = detail.value(QStringLiteral("table")).toString();
    if (!table.isEmpty())
        typeText += QStringLiteral(" - ") + table;
    out[QStringLiteral("orderType")] = typeText;
    const QDate date = QDate::fromString(detail.value(QStringLiteral("date")).toString(), Qt::ISODate);
    out[QStringLiteral("date")] = date.isValid() ? GFunction::formatDate(date, QStringLiteral("dd MMMM yyyy")) : QStringLiteral("-");
    out[QStringLiteral("customer")] = detail.value(QStringLiteral("customer")).toString();

    // line_items is searched for add-ons, parent_line_items gives one row each, and
    // temp_line_items holds the status and note of each parent at the same index. Reordering one
    // of the last two without the other would put a status on the wrong row.
    const QVariantList all = detail.value(QStringLiteral("line_items")).toList();
    const QVariantList parents = detail.value(QStringLiteral("parent_line_items")).toList();
    const QVariantList records = detail.value(QStringLiteral("temp_line_items")).toList();
    out[QStringLiteral("itemCount")] = parents.size();
    out[QStringLiteral("itemCountText")] = QString::number(parents.size()) + QStringLiteral(" Item");
    QVariantList lines;
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const QVariantMap parent = parents.at(i).toMap();
        // value(i) gives an empty map when there are fewer records than parents, where at(i) would
        // be out of range.
        const QVariantMap record = records.value(i).toMap();
        const QVariant number = parent.value(QStringLiteral("line_number"));
        QVariantList addOnLines, addOnRows;
        // The group starts with the parent and gains its add-ons below, so "total" covers the
        // whole group while "ownTotal" covers the parent alone.
        QList<OrderLine> group{figures(parent)};
        for (const QVariant &v : all) {
            const QVariantMap line = v.toMap();
            const QVariant p = line.value(QStringLiteral("parent_line_number"));
            // A parent with line_number 1 takes the lines whose parent_line_number is 1. The null
            // checks matter because a null converts to 0: without them, lines that have no parent
            // would join a parent numbered 0, or one without a number.
            if (p.isNull() || !p.isValid() || number.isNull() || p.toLongLong() != number.toLongLong())
                continue;
            addOnLines.append(line);
            group.append(figures(line));
            // Here the text holds both quantity and unit price, as in "2x " followed by the price;
            // the parent's row below keeps quantity, unit and price as separate texts.
            addOnRows.append(QVariantMap{
                {QStringLiteral("name"), line.value(QStringLiteral("product")).toMap().value(QStringLiteral("name"))},
                {QStringLiteral("quantity"), plain(line.value(QStringLiteral("quantity")).toDouble()) + QStringLiteral("x ") +
                                                 money(line.value(QStringLiteral("unit_price")).toDouble())},
                {QStringLiteral("total"), money(GFunction::getTotalPerItems(figures(line)))}});
        }
        // Status and note are read from the record, not from the parent line, which supplies the
        // name, quantity, unit and prices.
        const QString state = record.value(QStringLiteral("status")).toString();
        const QVariantMap badge = SalesOrderController::getProductStatus(state);
        // The last three entries are raw maps, not texts: they are carried along for lineSheet().
        lines.append(QVariantMap{
            {QStringLiteral("name"), parent.value(QStringLiteral("product")).toMap().value(QStringLiteral("name"))},
            {QStringLiteral("total"), money(GFunction::getTotalProduct(group))},
            {QStringLiteral("quantity"), plain(parent.value(QStringLiteral("quantity")).toDouble())},
            {QStringLiteral("unit"), parent.value(QStringLiteral("unit")).toMap().value(QStringLiteral("name"))},
            {QStringLiteral("price"), QStringLiteral(" x ") + money(parent.value(QStringLiteral("unit_price")).toDouble())},
            {QStringLiteral("ownTotal"), money(GFunction::getTotalPerItems(figures(parent)))},
            {QStringLiteral("note"), record.value(QStringLiteral("description")).toString()},
            {QStringLiteral("addOns"), addOnRows},
            {QStringLiteral("state"), state},
            {QStringLiteral("stateText"), badge.value(QStringLiteral("text"))},
            {QStringLiteral("stateColor"), badge.value(QStringLiteral("color"))},
            {QStringLiteral("opensSheet"), opensLineSheet(state)},
            {QStringLiteral("record"), record},
            {QStringLiteral("parent"), parent},
            {QStringLiteral("addOnLines"), addOnLines}});
    }
    out[QStringLiteral("lines")] = lines;

    out[QStringLiteral("subtotal")] = money(detail.value(QStringLiteral("subtotal")).toDouble());
    out[QStringLiteral("showTax")] = nonZero(detail, "taxes");
    out[QStringLiteral("tax")] = money(detail.value(QStringLiteral("taxes")).toDouble());
    // Whether the row shows depends on the rate in service_fee, while the money shown comes from
    // service_fee_amount. A rate of 5 adds " (5%)" after the amount.
    out[QStringLiteral("showService")] = nonZero(detail, "service_fee");
    out[QStringLiteral("service")] = money(detail.value(QStringLiteral("service_fee_amount")).toDouble()) +
                                     QStringLiteral(" (") + plain(detail.value(QStringLiteral("service_fee")).toDouble()) +
                                     QStringLiteral("%)");
    const double downPayment = detail.value(QStringLiteral("down_payment")).toDouble();
    out[QStringLiteral("showDownPayment")] = downPayment != 0;
    out[QStringLiteral("downPayment")] = money(downPayment);
    const double total = detail.value(QStringLiteral("total")).toDouble();
    // The down payment is taken off only when the detail has a non-zero subtotal: a total of
    // 110000 with 50000 paid leaves 60000 due. Without a subtotal the total is shown as it is.
    out[QStringLiteral("due")] = money(nonZero(detail, "subtotal") ? total - downPayment : total);

    const QString status = detail.value(QStringLiteral("status")).toString();
    out[QStringLiteral("booked")] = status == u"booked";
    // A finished order can still print its bill but has no main button, so the two conditions
    // differ by that one state.
    out[QStringLiteral("printBill")] = status == u"open" || status == u"on_process" || status == u"finished";
    const bool main = status == u"open" || status == u"on_process";
    out[QStringLiteral("mainButton")] = main;
    out[QStringLiteral("mainLabel")] = main ? SalesOrderController::setLabelConfirmation(status) : QString();
    return out;
}

bool TransactionScreen::opensLineSheet(const QString &state)
{
    // Tested by exclusion: any state other than these two opens the sheet, an empty one included.
    return state != u"finished" && state != u"canceled";
}

// Each call moves one step, so a line goes from "open" to "finished" in three. The steps match
// SalesOrderRows::nextLineStatus and must change together with it.
QString TransactionScreen::nextLineState(const QString &state)
{
    if (state == u"open")
        return QStringLiteral("on_process");
    if (state == u"on_process")
        return QStringLiteral("awaiting_reserved");
    if (state == u"awaiting_reserved")
        return QStringLiteral("finished");
    return QString();
}

QVariantMap TransactionScreen::lineSheet(const QVariantMap &record, const QVariantMap &parent, const QVariantList &addOns)
{
    // The state decides the advance action and the cancel text; the parent line only supplies the
    // title.
    const QString state = record.value(QStringLiteral("status")).toString();
    QStringList names;
    for (const QVariant &a : addOns)
        names << a.toMap().value(QStringLiteral("product")).toMap().value(QStringLiteral("name")).toString();
    // Text, icon and color come from the controller but nextState from nextLineState(), so a
    // changed step has to be changed in both for the button to say what it does.
    const QVariantMap advance = SalesOrderController::customWidgetEditByStatus(state);
    // The same two states as in SalesOrderRows::lineCancelable.
    const bool cancels = state == u"open" || state == u"on_process";
    // A parent "Latte" with quantity 2 is titled "Latte (2 Item)"; add-ons named Milk and Sugar
    // give "Add On : Milk, Sugar".
    return {{QStringLiteral("title"), parent.value(QStringLiteral("product")).toMap().value(QStringLiteral("name")).toString() +
                                          QStringLiteral(" (") + plain(parent.value(QStringLiteral("quantity")).toDouble()) +
                                          QStringLiteral(" Item)")},
            {QStringLiteral("addOns"), names.isEmpty() ? QString() : QStringLiteral("Add On : ") + names.join(QStringLiteral(", "))},
            {QStringLiteral("advanceText"), advance.value(QStringLiteral("text"))},
            {QStringLiteral("advanceIcon"), advance.value(QStringLiteral("icon"))},
            {QStringLiteral("advanceColor"), advance.value(QStringLiteral("color"))},
            {QStringLiteral("nextState"), nextLineState(state)},
            {QStringLiteral("cancelText"), cancels ? Lang::t(restaurant() ? QStringLiteral("cancel_menu") : QStringLiteral("cancel_product"))
                                                   : QString()}};
}
