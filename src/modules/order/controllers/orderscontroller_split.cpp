// The split bill: which parent lines, and how many of each, the next payment takes. The sheet's
// marks and quantities stay on the sheet's rows; the cart lines change only when the split goes
// to payment, and change back when that payment is left unpaid.
#include "modules/order/controllers/orderscontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "ui/navigation/navigator.h"

#include <QJSValue>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Fifteen significant digits hide the rounding rest of binary fractions: 0.1 + 0.2 is written as
// 0.3, and a whole 2 as "2". splitFieldValue reads the text back.
QString fieldText(double quantity)
{
    return QString::number(quantity, 'g', 15);
}

// A line without a parent number is a parent itself and gives false for whatever number is asked.
bool isChildOf(const OrderItems &line, qint64 parentNumber)
{
    return line.parentLineNumber && *line.parentLineNumber == parentNumber;
}

// Finds parent lines only; a child is passed over even if its number is the same, and a line
// without a number does not match. The result is -1 when the line is not in the list, which
// settleSplitLines uses to tell that a payment took it out.
int indexOfLine(const QList<OrderItems> &lines, qint64 number)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].parentLineNumber && lines[i].lineNumber == number)
            return i;
    }
    return -1;
}

// A line's amount discount follows its share of the quantity; a rate discount is recomputed.
void shareDiscount(OrderItems &part, double share)
{
    // Rounding down leaves the odd remainder with the other part: 1000 at a share of 1/3 gives 333
    // here, and divideSplitLines then leaves 667 on the rest.
    if (part.discount.type == QLatin1String("amount"))
        part.discount.amount = std::floor(part.discount.amount * share);
    OrdersController::capLineDiscount(part);
}

} // namespace

// A row counts as marked when this text is not empty; what it says is not examined in the split
// code. An index outside the list reads as unmarked.
QString OrdersController::splitMarkAt(int index) const
{
    return index >= 0 && index < splitMarks.size() ? splitMarks.at(index).toString() : QString();
}

// Unreadable, zero and negative input count as 0, so a half-typed field cannot upset a sum. The
// conversion expects a decimal point: "1.5" gives 1.5, "1,5" gives 0.
double OrdersController::splitFieldValue(int index) const
{
    if (index < 0 || index >= splitQuantityControllers.size())
        return 0;
    bool ok = false;
    const double value = splitQuantityControllers.at(index).trimmed().toDouble(&ok);
    return ok && value > 0 ? value : 0;
}

// Prices one row as if the typed quantity were the whole line, children included. It changes
// copies, so the cart stays as it is while the sheet is open.
double OrdersController::splitRowAmount(int index) const
{
    if (index < 0 || index >= summaryItems.size() || !summaryItems[index].lineNumber)
        return 0;
    const qint64 number = *summaryItems[index].lineNumber;
    const int at = indexOfLine(items, number);
    // The cart's own line is preferred; the summary row serves when no parent with that number is
    // in items.
    const OrderItems parent = at >= 0 ? items[at] : summaryItems[index];
    const double quantity = splitFieldValue(index);
    QList<OrderLine> lines;
    for (const OrderItems &line : items) {
        if (isChildOf(line, number)) {
            OrderItems child = line;
            // A child takes the quantity typed for its parent, the same rule divideSplitLines
            // applies to the children it splits off.
            child.quantity = quantity;
            capLineDiscount(child);
            lines.append(OrderLine::fromJson(child.toJson()));
        }
    }
    OrderItems row = parent;
    row.quantity = quantity;
    capLineDiscount(row);
    lines.append(OrderLine::fromJson(row.toJson()));
    return GFunction::finalCalculate(0, lines, 0, QStringLiteral("total"), true, serviceChargeRate);
}

// Adds up the marked rows from scratch, so marking, unmarking and a changed quantity need no
// separate corrections.
void OrdersController::refreshSplitTotal()
{
    double sum = 0;
    for (int i = 0; i < summaryItems.size(); ++i) {
        if (!splitMarkAt(i).isEmpty())
            sum += splitRowAmount(i);
    }
    splitTotal = sum;
}

// Gives each summary row an empty mark and a field holding its full quantity. From then on
// summaryItems, splitMarks and splitQuantityControllers are matched by index, so a row added or
// removed without calling this again would shift the match.
void OrdersController::clearFormSplitBill()
{
    splitItems.clear();
    m_splitParts.clear();
    splitMarks.clear();
    splitQuantityControllers.clear();
    for (const OrderItems &line : std::as_const(summaryItems)) {
        splitMarks.append(QString());
        splitQuantityControllers.append(fieldText(line.quantity));
    }
    splitTotal = 0;
    update();
}

// An empty mark takes the row out of the split again. The total is recounted either way.
void OrdersController::setRadioSplitBill(const QString &mark, int index)
{
    if (index < 0 || index >= summaryItems.size() || index >= splitMarks.size())
        return;
    splitMarks[index] = mark;
    refreshSplitTotal();
    update();
}

void OrdersController::plusSplitBlit(const QString &productId, int index)
{
    Q_UNUSED(productId);
    if (index < 0 || index >= summaryItems.size() || index >= splitQuantityControllers.size())
        return;
    const double next = splitFieldValue(index) + 1;
    const int at = summaryItems[index].lineNumber ? indexOfLine(items, *summaryItems[index].lineNumber) : -1;
    // The limit is the quantity now in the cart. With 3 on the line, 2 goes up to 3, while 3 and
    // 2.5 stay, because 4 and 3.5 would exceed it. An unreadable field counts as 0 and so becomes
    // 1.
    const double bound = at >= 0 ? items[at].quantity : summaryItems[index].quantity;
    if (next <= bound) {
        splitQuantityControllers[index] = fieldText(next);
        if (!splitMarkAt(index).isEmpty())
            refreshSplitTotal();
    }
    update();
}

void OrdersController::minusSplitBlit(const QString &productId, int index)
{
    Q_UNUSED(productId);
    if (index < 0 || index >= summaryItems.size() || index >= splitQuantityControllers.size())
        return;
    const double next = splitFieldValue(index) - 1;
    // This step does not go below 1: 2 becomes 1, while 1 and 1.5 stay. A row is left out of the
    // split by its mark, not by counting down.
    if (next >= 1) {
        splitQuantityControllers[index] = fieldText(next);
        if (!splitMarkAt(index).isEmpty())
            refreshSplitTotal();
    }
    update();
}

void OrdersController::handleChangeQuantity(const QString &productId, int index, const QString &text)
{
    Q_UNUSED(productId);
    // Stored as typed, even when it is no number yet or more than the line holds; splitFieldValue
    // and divideSplitLines deal with that when they read it.
    if (index >= 0 && index < splitQuantityControllers.size())
        splitQuantityControllers[index] = text;
    // While typing the sheet shows the plain price times quantity of the marked rows.
    double sum = 0;
    for (int i = 0; i < summaryItems.size(); ++i) {
        // Children and discounts are left out of this sum. The next refreshSplitTotal replaces it
        // with the full calculation.
        if (!splitMarkAt(i).isEmpty())
            sum += summaryItems[i].unitPrice.value_or(0) * splitFieldValue(i);
    }
    splitTotal = sum;
    update();
}

void OrdersController::divideSplitLines()
{
    splitItems.clear();
    m_splitParts.clear();
    qint64 highest = 0;
    // Children are counted too, because they take numbers from the same sequence as parents.
    for (const OrderItems &line : std::as_const(items))
        highest = std::max(highest, line.lineNumber.value_or(0));

    // New lines wait here until the loop is done. Appending to items earlier could move its
    // storage and invalidate the reference rest and the loops over items.
    QList<OrderItems> added;
    for (int i = 0; i < summaryItems.size(); ++i) {
        if (splitMarkAt(i).isEmpty() || !summaryItems[i].lineNumber)
            continue;
        const double wanted = splitFieldValue(i);
        const qint64 number = *summaryItems[i].lineNumber;
        const int at = indexOfLine(items, number);
        // A marked row with no usable quantity, or whose line has left the cart, is passed over.
        if (wanted <= 0 || at < 0)
            continue;
        const double whole = items[at].quantity;
        // More than the line holds is treated as the whole line: 5 typed on a quantity of 3 pays
        // 3.
        if (wanted >= whole) {
            // The whole line is paid: the checkout takes it out of the cart by its number.
            for (const OrderItems &line : std::as_const(items)) {
                if (isChildOf(line, number))
                    splitItems.append(line);
            }
            splitItems.append(items[at]);
            continue;
        }
        // The paid part becomes a line of its own; the rest keeps the number and the server id.
        OrderItems paid = items[at];
        paid.quantity = wanted;
        paid.lineNumber = ++highest;
        paid.id.reset();
        shareDiscount(paid, wanted / whole);
        OrderItems &rest = items[at];
        // The rest loses exactly what the paid part took, so rounding costs nothing: 1000 becomes
        // 333 and 667. A rate discount has no amount to subtract.
        rest.discount.amount -= paid.discount.type == QLatin1String("amount") ? paid.discount.amount : 0;
        rest.quantity = whole - wanted;
        capLineDiscount(rest);
        QList<OrderItems> paidChildren;
        for (OrderItems &line : items) {
            if (!isChildOf(line, number))
                continue;
            OrderItems child = line;
            child.quantity = wanted;
            child.parentLineNumber = paid.lineNumber;
            child.lineNumber = ++highest;
            child.id.reset();
            // The share is measured against the child's own old quantity, so this must run before
            // line.quantity is reduced below. A child of quantity 0 gets a share of 0 instead of a
            // division by zero.
            shareDiscount(child, line.quantity > 0 ? wanted / line.quantity : 0);
            line.discount.amount -= child.discount.type == QLatin1String("amount") ? child.discount.amount : 0;
            line.quantity = whole - wanted;
            capLineDiscount(line);
            paidChildren.append(child);
        }
        splitItems.append(paidChildren);
        splitItems.append(paid);
        added.append(paid);
        added.append(paidChildren);
        m_splitParts.append(SplitPart{*paid.lineNumber, number});
    }
    // When only whole lines are paid the cart has not changed and needs no recount; splitItems is
    // filled all the same.
    if (added.isEmpty())
        return;
    items.append(added);
    // Keeps the next line added to the order from reusing a number given out above.
    lineNumber = highest + 1;
    addSumaryOrder();
    recalculatePrice();
    update({QStringLiteral("order_section")});
}

// Runs once the payment screen has returned. If a parent from splitItems is still in the cart, the
// payment was not made, and the divided pairs are merged back. Otherwise the remaining lines stay
// as they are and the record of pairs is dropped.
void OrdersController::settleSplitLines()
{
    const bool unpaid = std::any_of(splitItems.cbegin(), splitItems.cend(), [this](const OrderItems &line) {
        return !line.parentLineNumber && line.lineNumber && indexOfLine(items, *line.lineNumber) >= 0;
    });
    if (!unpaid) {
        m_splitParts.clear();
        return;
    }
    bool joined = false;
    for (const SplitPart &part : std::as_const(m_splitParts)) {
        const int paidAt = indexOfLine(items, part.paidLine);
        const int restAt = indexOfLine(items, part.restLine);
        // A pair can be joined only while both of its lines are in the cart.
        if (paidAt < 0 || restAt < 0)
            continue;
        const OrderItems paid = items[paidAt];
        OrderItems &rest = items[restAt];
        // Reverses the subtraction made when dividing: 667 and 333 make 1000 again. A rate applies
        // to both parts alike and must not be added up.
        if (rest.discount.type == QLatin1String("amount"))
            rest.discount.amount += paid.discount.amount;
        rest.quantity += paid.quantity;
        capLineDiscount(rest);
        QList<OrderItems> paidChildren;
        for (const OrderItems &line : std::as_const(items)) {
            if (isChildOf(line, part.paidLine))
                paidChildren.append(line);
        }
        int k = 0;
        for (OrderItems &line : items) {
            if (!isChildOf(line, part.restLine))
                continue;
            // Children are paired by position. divideSplitLines creates the paid children in the
            // order of the originals, so the first belongs to the first; reordering them between
            // the two calls would join the wrong ones.
            if (k < paidChildren.size()) {
                if (line.discount.type == QLatin1String("amount"))
                    line.discount.amount += paidChildren[k].discount.amount;
                line.quantity += paidChildren[k].quantity;
                capLineDiscount(line);
            }
            ++k;
        }
        const qint64 paidNumber = part.paidLine;
        // Comes after the paid children have been read. The reference rest must not be used beyond
        // this point, since removal can move the elements.
        items.removeIf([paidNumber](const OrderItems &l) {
            return (!l.parentLineNumber && l.lineNumber == paidNumber) || isChildOf(l, paidNumber);
        });
        joined = true;
    }
    m_splitParts.clear();
    splitItems.clear();
    if (joined) {
        // Counted again after the merge, so the numbers of the dissolved lines become free: with 1
        // as the highest left, the next line gets 2.
        qint64 highest = 0;
        for (const OrderItems &line : std::as_const(items))
            highest = std::max(highest, line.lineNumber.value_or(0));
        lineNumber = highest + 1;
        addSumaryOrder();
        recalculatePrice();
    }
    update({QStringLiteral("order_section")});
}

// An empty cart and a missing customer end the call before anything is divided, so the cart keeps
// its lines on those paths.
QCoro::Task<> OrdersController::sendSplitBill(std::function<void()> askCustomer)
{
    QPointer<OrdersController> self(this);
    generateCode();
    if (items.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("please_choose_product")));
        co_return;
    }
    // Without a customer this call does not go on to payment. askCustomer may be empty, and then
    // no question is asked.
    if (!neighbours().chosenCustomer()) {
        if (askCustomer)
            askCustomer();
        neighbours().setFinishTransaction(true);
        neighbours().setTypePayment(QStringLiteral("pay"));
        co_return;
    }
    const bool kitchen = co_await checkAvailablePrinter();
    if (!self)
        co_return;
    if (kitchen) {
        // The split's own way to payment, so the marked rows are what is paid.
        const QString type = QStringLiteral("split_bill");
        const QString from = QStringLiteral("summary");
        co_await confirmPayment(type, from);
        co_return;
    }
    // Read before the push, while the current argument is still the one this screen was opened
    // with.
    const bool fromList =
        Navigator::instance().currentArgument().toMap().value(QStringLiteral("from_sales_order_list")).toBool();
    // Dividing, pushing and settling belong together: the cart stays divided while the payment
    // screen is open, and settleSplitLines depends on the pairs recorded here.
    divideSplitLines();
    const QVariant argument = QVariantMap{{QStringLiteral("from_sales_order_list"), fromList}};
    co_await Navigator::instance().push(paymentRoute, argument, true);
    if (!self)
        co_return;
    settleSplitLines();
    runDetached(getPrefs(), QStringLiteral("set-up after a split payment"));
    recalculatePrice();
    neighbours().closeOpenDialog();
    if (PlatformType::isMobile())
        Navigator::instance().close();
}

void OrdersController::startSendSplitBill(const QVariant &askCustomer)
{
    std::function<void()> ask;
    // The value is used only if it holds a callable script function. Otherwise ask stays empty,
    // which sendSplitBill accepts.
    if (askCustomer.metaType() == QMetaType::fromType<QJSValue>()) {
        QJSValue callable = askCustomer.value<QJSValue>();
        if (callable.isCallable())
            ask = [callable]() mutable { callable.call(); };
    }
    runDetached(sendSplitBill(std::move(ask)), QStringLiteral("split bill to payment"));
}
