// The desktop grid cart: rows made from the lines, and the edits typed into a row.
#include "modules/order/controllers/orderscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/account/adminsignin.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "store/dbprovider.h"

#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <cmath>

namespace {
const QStringList kGridChannels{QStringLiteral("order_section"), QStringLiteral("order_modal_section")};

// A plain number with the point as decimal mark; empty reads as 0, anything else as nothing.
std::optional<double> plainNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A typed price: its last word, "." grouping thousands and "," the decimal mark.
std::optional<double> typedPrice(const QString &text)
{
    const QString word = text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed().section(u' ', -1);
    const QString plain = QString(word).remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A price handed by the grid: a number as it is; a text as typed (its last word, "." grouping).
std::optional<double> priceOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double v = value.toDouble();
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    }
    default:
        return typedPrice(value.toString());
    }
}

QString cellText(const QVariant &cell)
{
    if (!cell.isValid() || cell.isNull())
        return QString();
    if (cell.typeId() == QMetaType::Double)
        return QString::number(cell.toDouble(), 'g', 15);
    return cell.toString();
}

QString firstItemId(const Product &entry)
{
    return entry.products.isEmpty() ? QString() : entry.products.first().id.value_or(QString());
}

// A stored device setting holding a JSON truth value; none when the key has no row or no flag.
std::optional<bool> settingFlag(const QString &key)
{
    const QList<TransactionSetting> settings = DBProvider::db().settingTransactionGet();
    const std::optional<TransactionSetting> row = GFunction::getArrayByKey(settings, key);
    if (!row)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + row->value.toUtf8() + "]");
    const QJsonValue v = doc.array().at(0);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}
// Runs an edit whose answer nobody waits for.
QCoro::Task<> awaitEdit(QCoro::Task<bool> edit)
{
    const bool applied = co_await std::move(edit);
    Q_UNUSED(applied);
}

QCoro::Task<> priceLine(QPointer<OrdersController> cart, OrderItems line)
{
    if (cart)
        co_await cart->getMultiPrice(line);
}
} // namespace

// ---------------------------------------------------------------- the rows

CartGridModel *OrdersController::grid()
{
    if (!gridStateManager)
        attachGrid(new CartGridModel(this));
    return gridStateManager;
}

QObject *OrdersController::gridObject()
{
    return grid();
}

void OrdersController::attachGrid(CartGridModel *model)
{
    gridStateManager = model;
    if (!model)
        return;
    connect(model, &QObject::destroyed, this, [this, model] {
        if (gridStateManager == model)
            gridStateManager = nullptr;
    });
    syncGrid();
    connect(this, &OrdersController::orderSectionChanged, this, &OrdersController::syncGrid, Qt::UniqueConnection);
}

void OrdersController::syncGrid()
{
    if (gridStateManager)
        gridStateManager->setLines(items, GFunction::getCurrencySymbol());
}

// The index in items of the line a row shows; -1 for the blank row or a row whose line left.
static int lineIndexOf(const QList<OrderItems> &items, std::optional<qint64> lineNumber)
{
    if (!lineNumber)
        return -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).lineNumber == lineNumber)
            return i;
    }
    return -1;
}

// The first normal parent line of the item, -1 when it has none.
static int normalParentOf(const QList<OrderItems> &items, const QString &itemId)
{
    for (int i = 0; i < items.size(); ++i) {
        const OrderItems &l = items.at(i);
        if (!l.parentLineNumber && !l.isReward && l.product && l.product->id == itemId)
            return i;
    }
    return -1;
}

void OrdersController::handleAddRows(const OrderItems &line)
{
    discountSymbol = line.discount.type == u"amount" ? GFunction::getCurrencySymbol() : QStringLiteral("%");
    CartGridModel *rows = grid();
    syncGrid();
    const int row = rows->rowOfLine(line.lineNumber.value_or(0));
    emptyGridRows = CartGridModel::rowOf(line, row < 0 ? int(items.size()) - 1 : row, GFunction::getCurrencySymbol());
    rows->keepFocus();
    // A product row under the cursor keeps it; otherwise the cursor goes to the new line's quantity.
    const bool onProductRow = rows->lineNumberAt(rows->currentRow()).has_value();
    if (!onProductRow && row >= 0)
        rows->setCurrent(row, QStringLiteral("qty"));
}

void OrdersController::handleRemoveCurrentRowButton()
{
    // A row leaves with its line only, so the rows are made again from the lines.
    syncGrid();
}

void OrdersController::removeListItemDesktop()
{
    CartGridModel *rows = grid();
    const int k = lineIndexOf(items, rows->lineNumberAt(rows->currentRow()));
    if (k >= 0) {
        const OrderItems line = items.at(k);
        if (line.isReward) {
            // A reward leaves with its promotion, which takes its reward lines out.
            runDetached(neighbours().unclaimPromo(line.promoName), QStringLiteral("reward row removed"));
        } else {
            const qint64 number = line.lineNumber.value_or(0);
            items.removeIf([number](const OrderItems &l) { return l.lineNumber == number || l.parentLineNumber == number; });
            // The engine matches again without the row's units, so a promotion it no longer meets goes.
            forgetLineUnits(line);
        }
    }
    addSumaryOrder();
    recalculateTotalPerItems();
    recalculatePrice();
    isRemovingRow = false;
    update(kGridChannels);
    syncGrid();
}

// ---------------------------------------------------------------- edits of a row

QCoro::Task<> OrdersController::setQuantityDesktop(QString n, QString o, Product entry, int row)
{
    QPointer<OrdersController> self(this);
    const std::optional<double> typed = plainNumber(n);
    const std::optional<double> previous = plainNumber(o);
    // A line sells more than nothing, as the menu's quantity holds; a refused text leaves the row.
    if (!typed || !previous || *typed <= 0)
        co_return;
    quantityText = n;
    const QString itemId = firstItemId(entry);
    int k = lineIndexOf(items, grid()->lineNumberAt(row));
    // The row's own line when it is the item's normal line, else the item's first normal line.
    if (k < 0 || items.at(k).parentLineNumber || items.at(k).isReward || !items.at(k).product
        || items.at(k).product->id != itemId)
        k = normalParentOf(items, itemId);
    if (k >= 0 && items.at(k).quantity - *previous + *typed <= 0)
        co_return;
    if (k >= 0) {
        OrderItems &line = items[k];
        line.quantity = line.quantity - *previous + *typed;
        const OrderItems priced = line;
        // The price lookup writes into the edited row's own line, not the last one.
        editedRowIndex = QString::number(k);
        co_await getMultiPrice(priced);
        if (!self)
            co_return;
        editedRowIndex.clear();
    }
    co_await neighbours().addChooseProduct(entry);
    if (!self)
        co_return;
    const QString discountCell = cellText(grid()->row(row).value(QStringLiteral("discount")));
    setDiscountItemDesktop(discountCell, row);
    addSumaryOrder();
    recalculatePrice();
    recalculateTotalPerItems();
    neighbours().recalculatePayment();
    update(kGridChannels);
}

void OrdersController::setDiscountItemDesktop(const QString &text, int row)
{
    const std::optional<double> x = plainNumber(text);
    const int k = lineIndexOf(items, grid()->lineNumberAt(row));
    if (!x || k < 0)
        return;
    OrderItems &line = items[k];
    const double gross = line.unitPrice.value_or(0) * line.quantity;
    discountSymbol = grid()->row(row).value(QStringLiteral("discount_symbol")).toString();
    if (discountSymbol == u"%") {
        line.discount.type = QStringLiteral("rate");
        line.discount.rate = *x;
        line.discount.amount = std::floor(gross * *x / 100.0);
    } else {
        line.discount.type = QStringLiteral("amount");
        line.discount.amount = *x;
        line.discount.rate = gross == 0 ? 0 : *x / gross * 100.0;
    }
    capLineDiscount(line);
    addSumaryOrder();
    recalculatePrice();
    recalculateTotalPerItems();
    update(kGridChannels);
}

void OrdersController::setPriceItemDesktop(const QVariant &value, const Product &entry, int row)
{
    const std::optional<double> price = priceOf(value);
    // A price is 0 or more, as the menu's price field holds; a refused one leaves the row.
    if (!price || *price < 0)
        return;
    const QString itemId = firstItemId(entry);
    int k = lineIndexOf(items, grid()->lineNumberAt(row));
    if (k < 0 || !items.at(k).product || items.at(k).product->id != itemId)
        k = normalParentOf(items, itemId);
    if (k >= 0)
        items[k].unitPrice = *price;
    const QString discountCell = cellText(grid()->row(row).value(QStringLiteral("discount")));
    setDiscountItemDesktop(discountCell, row);
    addSumaryOrder();
    recalculatePrice();
    recalculateTotalPerItems();
    update(kGridChannels);
}

QCoro::Task<bool> OrdersController::setPriceItemDesktopAuthorized(QVariant value, Product entry, int row, QString email,
                                                                  QString password)
{
    QPointer<OrdersController> self(this);
    if (isAuthenticatedPrice) {
        const bool granted = co_await verifySupervisor(email, password);
        if (!self || !granted)
            co_return false;
    }
    setPriceItemDesktop(value, entry, row);
    co_return true;
}

void OrdersController::changeDiscountSymbolDesktop(const QString &shownSymbol, int row)
{
    const QString currency = GFunction::getCurrencySymbol();
    discountSymbol = shownSymbol == currency ? QStringLiteral("%") : currency;
    menuDiscountController.clear();
    CartGridModel *rows = grid();
    const QVariantMap cells = rows->row(row);
    if (cells.isEmpty() || !rows->lineNumberAt(row))
        return;
    rows->setCell(row, QStringLiteral("discount"), 0.0);
    rows->setCell(row, QStringLiteral("discount_symbol"), discountSymbol);
    rows->setCell(row, QStringLiteral("total"),
                  cells.value(QStringLiteral("qty")).toDouble() * cells.value(QStringLiteral("price")).toDouble());
    setDiscountItemDesktop(QString(), row);
}

void OrdersController::selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry)
{
    menuUnitController = conversion.unit.name;
    selectedUnit = conversion;
    int k = -1;
    if (isAddNewRow)
        k = int(items.size()) - 1;
    else
        k = normalParentOf(items, firstItemId(entry));
    if (k >= 0) {
        items[k].unit = conversion.unit;
        const OrderItems line = items.at(k);
        runDetached(priceLine(QPointer<OrdersController>(this), line), QStringLiteral("unit price"));
    }
    update({QStringLiteral("order_section")});
}

// ---------------------------------------------------------------- device settings and totals

void OrdersController::checkIsAddNewRowCondition()
{
    if (const std::optional<bool> on = settingFlag(QStringLiteral("new_row")))
        setAddNewRow(*on);
}

void OrdersController::checkIsAuthenticatedPriceCondition()
{
    if (const std::optional<bool> on = settingFlag(QStringLiteral("authenticated_price")))
        isAuthenticatedPrice = *on;
}

void OrdersController::checkIsAuthenticatedDiscountCondition()
{
    if (const std::optional<bool> on = settingFlag(QStringLiteral("authenticated_discount")))
        isAuthenticatedDiscount = *on;
}

double OrdersController::totalDiscountDesktop() const
{
    double sum = 0;
    for (const OrderItems &line : items)
        sum += line.discount.amount;
    return sum + neighbours().checkoutFinalDiscountAmount();
}

QCoro::Task<bool> OrdersController::verifySupervisor(QString email, QString password, std::function<bool()> wanted)
{
    const AdminCheck check = co_await AdminSignIn::checkAdministrator(email, password, std::move(wanted));
    switch (check.outcome) {
    case AdminCheck::Outcome::Administrator:
        co_return true;
    case AdminCheck::Outcome::NotAdministrator:
        Notifier::instance()->warning(QStringLiteral("Akses tidak valid"));
        break;
    case AdminCheck::Outcome::Refused:
        Notifier::instance()->warning(check.message);
        break;
    case AdminCheck::Outcome::NoAnswer:
        // No answer at all: the client's own text means nothing to the cashier.
        Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")));
        break;
    case AdminCheck::Outcome::Dropped:
        break;
    }
    co_return false;
}

int OrdersController::gridRowCount() const
{
    return gridStateManager ? gridStateManager->rowCount() : 0;
}

void OrdersController::raiseGridRow(const OrderItems &line, const ProductVariantModel &item)
{
    Q_UNUSED(line);
    Q_UNUSED(item);
    // The row shows its line: the raised quantity now, the looked-up price once it is in.
    syncGrid();
}

void OrdersController::startSetQuantityDesktop(const QString &n, const QString &o, const QVariantMap &entry, int row)
{
    runDetached(setQuantityDesktop(n, o, Product::fromJson(QJsonObject::fromVariantMap(entry)), row),
                QStringLiteral("grid quantity"));
}

void OrdersController::startSetPriceItemDesktop(const QVariant &value, const QVariantMap &entry, int row,
                                                const QString &email, const QString &password)
{
    runDetached(awaitEdit(setPriceItemDesktopAuthorized(value, Product::fromJson(QJsonObject::fromVariantMap(entry)), row,
                                                        email, password)),
                QStringLiteral("grid price"));
}
