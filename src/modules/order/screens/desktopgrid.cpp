/*
 * Drives the desktop order grid. The table model spreads each cart row over the shown columns and
 * relays the row model's changes; the actions object turns cell edits into cart operations. Typed
 * text passes through commit, which drops unchanged or unreadable values, to cellChanged, which
 * branches on the field: a code goes to BarcodeScan, while quantity, price and discount go to the
 * orders controller. Rows are grid indexes, and lineNumberAt tells a row with a cart line from a
 * blank one.
 */
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/barcodescan.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productaddonscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QTimer>
#include <QLocale>
#include <cmath>

// The column order; widths is matched to it by position, so a column added here needs its width at
// the same place there.
const QStringList DesktopGridTable::shownFields{QStringLiteral("plu"),   QStringLiteral("product_name"),
                                                QStringLiteral("qty"),   QStringLiteral("unit"),
                                                QStringLiteral("price"), QStringLiteral("discount"),
                                                QStringLiteral("total")};
const QList<double> DesktopGridTable::widths{200, 200, 85, 90, 145, 145, 220};

const QString DesktopGridActions::productMenuPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml");

// ---------------------------------------------------------------- the table

DesktopGridTable::DesktopGridTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QObject *DesktopGridTable::rowsObject() const
{
    return m_rows.data();
}

void DesktopGridTable::setRows(QObject *rows)
{
    // An object of another type casts to null and leaves the table empty.
    auto *model = qobject_cast<CartGridModel *>(rows);
    if (model == m_rows)
        return;
    // The whole exchange sits inside one reset, so a view does not keep indexes that belong to the
    // old rows.
    beginResetModel();
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = model;
    if (model) {
        // The "about to" signals are relayed as well, because rowCount and data read straight
        // through to the source: views must hear of a change before it happens there.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &DesktopGridTable::beginResetModel);
        connect(model, &QAbstractItemModel::modelReset, this, &DesktopGridTable::endResetModel);
        // A line added moves only its own row of cells. A removal lays the rows out anew: the
        // table's reused cells of removed rows otherwise went on showing their old lines.
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &DesktopGridTable::beginResetModel);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &DesktopGridTable::endResetModel);
        // The source's columns are ignored: a change to one of its cells refreshes every shown
        // column of the rows concerned.
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
            emit dataChanged(index(from.row(), 0), index(to.row(), int(shownFields.size()) - 1));
        });
    }
    endResetModel();
    emit rowsChanged();
}

int DesktopGridTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->rowCount();
}

int DesktopGridTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shownFields.size());
}

QVariant DesktopGridTable::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !index.isValid() || index.column() >= shownFields.size())
        return {};
    const QString field = shownFields.at(index.column());
    const QVariantMap cells = m_rows->row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ValueRole:
        return cells.value(field);
    case FieldRole:
        return field;
    case IsBlankRole:
        return !m_rows->lineNumberAt(index.row()).has_value();
    case SymbolRole: {
        // A row without a symbol shows a percent sign; symbolTapped assumes the same default.
        const QString symbol = cells.value(QStringLiteral("discount_symbol")).toString();
        return symbol.isEmpty() ? QStringLiteral("%") : symbol;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> DesktopGridTable::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {ValueRole, "value"},
            {FieldRole, "field"},
            {IsBlankRole, "isBlank"},
            {SymbolRole, "symbol"}};
}

// The widths are proportions, not pixels: they add up to 1085, so column 0 gets 200 / 1085, about
// 0.184 of the table. A column out of range gets 0.
double DesktopGridTable::widthShare(int column) const
{
    double all = 0;
    for (double w : widths)
        all += w;
    return column >= 0 && column < widths.size() ? widths.at(column) / all : 0;
}

// ---------------------------------------------------------------- the edits

namespace {
bool isNumberField(const QString &field)
{
    return field == u"qty" || field == u"price" || field == u"discount";
}

QString plainText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Fifteen significant digits hide binary rounding and drop trailing zeros: 3.0 gives "3" and
    // 0.1 + 0.2 gives "0.3". The C locale keeps a decimal point that typedNumber can read back.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return QLocale::c().toString(value.toDouble(), 'g', 15);
    return value.toString();
}

QCoro::Task<> priceForUnit(QPointer<OrdersController> cart, int k, UnitConversions conversion)
{
    // k is an index into items; chooseUnit passes -1 when it found no line.
    if (!cart || k < 0 || k >= cart->items.size())
        co_return;
    cart->selectedUnit = conversion;
    cart->items[k].unit = conversion.unit;
    // Marks the line being priced for the length of the lookup and is cleared again once the price
    // is in.
    cart->editedRowIndex = QString::number(k);
    // A copy in this coroutine's frame, so changes to items during the wait do not reach it.
    const OrderItems line = cart->items.at(k);
    co_await cart->getMultiPrice(line);
    if (!cart)
        co_return;
    cart->editedRowIndex.clear();
    // The recalculation comes before update, so the refreshed section shows the new price and
    // totals.
    cart->recalculatePrice();
    cart->recalculateTotalPerItems();
    cart->update({QStringLiteral("order_section")});
}
} // namespace

DesktopGridActions::DesktopGridActions(QObject *parent)
    : QObject(parent), m_scan(new BarcodeScan(this))
{
    m_scan->setLayout(BarcodeScan::Desktop);
}

OrdersController *DesktopGridActions::cart() const
{
    return OrdersController::to();
}

CartGridModel *DesktopGridActions::rows() const
{
    return cart()->grid();
}

void DesktopGridActions::start()
{
    OrdersController *c = cart();
    c->getVersionInfo();
    c->checkIsAddNewRowCondition();
    c->checkIsAuthenticatedDiscountCondition();
    c->checkIsAuthenticatedPriceCondition();
    c->startGetCashManagement();
    // The cashier summary and the store profile are fetched for users who are not administrators.
    if (!c->isAdmin) {
        DashboardsController *dashboards = DashboardsController::to();
        runDetached(
            [](QPointer<DashboardsController> d) -> QCoro::Task<> {
                if (d)
                    co_await d->getSummaryCashier();
            }(dashboards),
            QStringLiteral("cashier summary"));
        dashboards->getStoreProfile();
    }
}

void DesktopGridActions::loadGrid()
{
    OrdersController *c = cart();
    // Cart and promotions are emptied before syncGrid lays out the rows; the cursor comes last
    // because it needs the new row count.
    c->clearAllItems();
    ProductDiscountController::to()->clear();
    c->syncGrid();
    CartGridModel *grid = rows();
    grid->setCurrent(grid->rowCount() - 1, QStringLiteral("plu"));
    grid->keepFocus();
}

void DesktopGridActions::leave()
{
    cart()->searchController.clear();
}

double DesktopGridActions::rowTotal(double quantity, double price, const QString &symbol, double discount)
{
    // The discount comes off the row's whole amount once: 2 at 5000 with a discountValue of 1000
    // gives 9000.
    return quantity * price - CartGridModel::discountValue(quantity, price, symbol, discount);
}

QString DesktopGridActions::priceCellState() const
{
    // Without m_priceList the price is hidden, whatever m_priceEdit says.
    if (!m_priceList)
        return QStringLiteral("hidden");
    return m_priceEdit ? QStringLiteral("editable") : QStringLiteral("readonly");
}

bool DesktopGridActions::mayEdit(const QString &field, int row) const
{
    if (row < 0 || row >= rows()->rowCount())
        return false;
    // Price is the one field refused with a message; the others are refused silently.
    if (field == u"price" && priceCellState() != u"editable") {
        Notifier::instance()->warning(Lang::t(QStringLiteral("dont_have_permission")));
        return false;
    }
    // The product name, unit and total cells take no typed text; the unit is changed through
    // unitTapped and chooseUnit.
    return field == u"plu" || isNumberField(field);
}

QString DesktopGridActions::editText(const QString &field, int row) const
{
    return plainText(rows()->row(row).value(field));
}

std::optional<double> DesktopGridActions::typedNumber(const QString &text)
{
    QString plain = text;
    plain.remove(u' ');
    // A comma is a decimal sign, never a thousands separator: "1 250,5" reads as 1250.5, but
    // "1,250" reads as 1.25. "1.250,5" ends up with two points and is no number.
    plain.replace(u',', u'.');
    if (plain.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(plain, &ok);
    // The finite check also refuses "inf" and "nan", which the conversion accepts.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

void DesktopGridActions::commit(const QString &field, int row, const QString &text)
{
    const QVariant old = rows()->row(row).value(field);
    // A code is compared as text, so leaving the cell unchanged starts no new lookup.
    if (!isNumberField(field)) {
        if (text != plainText(old))
            cellChanged(field, row, old, text);
        return;
    }
    const std::optional<double> value = typedNumber(text);
    // Unreadable input is dropped and the cart keeps the old value.
    if (!value)
        return;
    // An empty cell converts to 0, so it is told apart first: typing 0 into an empty cell is
    // passed on, while typing 0 over 0 is not.
    const bool wasEmpty = !old.isValid() || old.isNull() || old.toString().isEmpty();
    if (!wasEmpty && old.toDouble() == *value)
        return;
    cellChanged(field, row, old, *value);
}

std::optional<Product> DesktopGridActions::entryOfRow(int row) const
{
    const QString plu = rows()->row(row).value(QStringLiteral("plu")).toString();
    // A blank row has no cart line, even while a code is being typed into it, so it has no entry.
    if (plu.isEmpty() || !rows()->lineNumberAt(row))
        return std::nullopt;
    const QList<Product> found = cart()->searchProductByCode(plu, true);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

void DesktopGridActions::cellChanged(const QString &field, int row, const QVariant &oldValue, const QVariant &newValue)
{
    OrdersController *c = cart();
    CartGridModel *grid = rows();
    // Runs for each change that arrives, including one that is refused further down.
    ProductDiscountController::to()->clearClaimedPromoPayment();
    const bool blank = !grid->lineNumberAt(row).has_value();
    if (field == u"plu") {
        const QString code = newValue.toString();
        // scannerCode stores the code before the cell commits the same characters. Without this
        // check one scan could be looked up twice; the stored code is cleared so that typing it
        // again later works.
        if (!c->barcode.isEmpty() && c->barcode == code) {
            // The scanner's own Enter: its code is looked up already.
            c->updateBarcode(QString());
            return;
        }
        // Neither removal call takes a row, so the edited row is made current first.
        if (!blank) {
            // The typed code replaces the row's line; its product comes in before the entry row.
            grid->setCurrent(row, QStringLiteral("plu"));
            c->removeListItemDesktop();
            c->handleRemoveCurrentRowButton();
        }
        // The true asks for entries of exactly this code.
        runDetached(scanBarcode(code, true), QStringLiteral("grid code"));
        return;
    }
    const std::optional<Product> entry = entryOfRow(row);
    if (field == u"qty") {
        if (entry)
            c->startSetQuantityDesktop(plainText(newValue), plainText(oldValue),
                                       entry->toJson().toVariantMap(), row);
        // The cursor moves to the last row's PLU cell, ready for the next code, even when the row
        // had no entry.
        grid->setCurrent(grid->rowCount() - 1, QStringLiteral("plu"));
        return;
    }
    if (field == u"price") {
        // mayEdit has asked this already, but a change can reach this method without it.
        if (priceCellState() != u"editable" || !entry)
            return;
        // A price below 0 is refused by the cart; no administrator is asked for it.
        if (newValue.toDouble() < 0)
            return;
        // The price is not set here in this case: the signal hands the row and both values to its
        // receiver.
        if (c->isAuthenticatedPrice) {
            emit priceCheckRequested(row, oldValue, newValue);
            return;
        }
        c->setPriceItemDesktop(newValue, *entry, row);
        return;
    }
    if (field == u"discount") {
        // A discount needs just the cart line, not the product found again by its code.
        if (!blank)
            c->setDiscountItemDesktop(plainText(newValue), row);
    }
}

void DesktopGridActions::symbolTapped(int row)
{
    CartGridModel *grid = rows();
    if (!grid->lineNumberAt(row))
        return;
    QString shown = grid->row(row).value(QStringLiteral("discount_symbol")).toString();
    if (shown.isEmpty())
        shown = QStringLiteral("%");
    // The symbol passed is the one shown now, not the one to change to.
    cart()->changeDiscountSymbolDesktop(shown, row);
}

QList<UnitConversions> DesktopGridActions::unitOptions(const Product &entry)
{
    if (entry.products.isEmpty())
        return {};
    const ProductVariantModel &item = entry.products.first();
    // The item's own unit comes first, as a conversion of 1 to itself, so the choice can be set
    // back to it.
    UnitConversions own;
    own.unit = item.unit;
    own.target = item.unit;
    own.conversion = 1;
    own.conversionValue = 1;
    QList<UnitConversions> out{own};
    for (const UnitConversions &c : item.unitConversions) {
        // Keeps conversions from another unit into the item's own. With "pcs" as own unit, box to
        // pcs stays, while pcs to pcs and box to dozen are left out.
        if (c.unit.id != item.unit.id && c.target.id == item.unit.id)
            out.append(c);
    }
    return out;
}

QVariantMap DesktopGridActions::unitTapped(int row)
{
    // An empty map tells the caller that the row is blank or its product was not found; no row is
    // marked as edited then.
    if (!rows()->lineNumberAt(row))
        return {};
    const std::optional<Product> entry = entryOfRow(row);
    if (!entry)
        return {};
    OrdersController *c = cart();
    // The price lookup prices this row's line while the chooser is open.
    c->editedRowIndex = QString::number(row);
    QPointer<OrdersController> cartAlive(c);
    // The handler disconnects itself after its first run. It needs a shared handle for that,
    // because the connection exists only once connect has returned, after the lambda was made.
    auto closed = std::make_shared<QMetaObject::Connection>();
    *closed = connect(&Navigator::instance(), &Navigator::routePopped, this, [cartAlive, closed] {
        // However the chooser closes, no row is being changed any more.
        if (cartAlive)
            cartAlive->editedRowIndex.clear();
        QObject::disconnect(*closed);
    });
    QVariantList options;
    for (const UnitConversions &o : unitOptions(*entry))
        options.append(o.toJson().toVariantMap());
    return {{QStringLiteral("product"), entry->toJson().toVariantMap()},
            {QStringLiteral("list"), options},
            {QStringLiteral("row"), row}};
}

QCoro::Task<> DesktopGridActions::chooseUnit(int row, UnitConversions conversion)
{
    OrdersController *c = cart();
    const std::optional<qint64> number = rows()->lineNumberAt(row);
    int k = -1;
    // Grid rows and items need not share positions, so the line is found by its number. A blank
    // row, or a line that has gone, leaves k at -1 and priceForUnit does nothing.
    for (int i = 0; number && i < c->items.size(); ++i) {
        if (c->items.at(i).lineNumber == number)
            k = i;
    }
    co_await priceForUnit(QPointer<OrdersController>(c), k, conversion);
}

void DesktopGridActions::startChooseUnit(int row, const QVariantMap &conversion)
{
    runDetached(chooseUnit(row, UnitConversions::fromJson(QJsonObject::fromVariantMap(conversion))),
                QStringLiteral("grid unit"));
}

QCoro::Task<> DesktopGridActions::scanBarcode(QString code, bool inputFlag)
{
    // Counted from the moment the code is in until its line is (or is not): the pay key waits.
    QPointer<OrdersController> c(cart());
    c->codeLookupStarted();
    // The guard runs when the coroutine's frame ends, by an exception too, so each started lookup
    // is also counted as ended while the cart lives.
    const auto ended = qScopeGuard([c] {
        if (c)
            c->codeLookupEnded();
    });
    co_await m_scan->scan(code, inputFlag);
}

void DesktopGridActions::checkBarcodeCondition()
{
    m_scan->checkBarcodeCondition();
}

void DesktopGridActions::scannerCode(const QString &code)
{
    QPointer<OrdersController> c(cart());
    if (!c || code.isEmpty())
        return;
    // Set before anything else, so that a PLU commit brought on by the same scan is recognised in
    // cellChanged.
    c->updateBarcode(code);
    runDetached(scanBarcode(code, false), QStringLiteral("scanner code"));
    CartGridModel *grid = rows();
    const int row = grid->currentRow();
    // The scanner's characters have also landed in a blank row's PLU cell and are wiped; a row
    // with a cart line keeps its code.
    if (row >= 0 && !grid->lineNumberAt(row))
        grid->setCell(row, QStringLiteral("plu"), QString());
    // Handled once this key has been delivered, whether or not a PLU commit came of it.
    QTimer::singleShot(0, c, [c, code] {
        // The comparison spares a newer scan's code, and with the cart as context the timer does
        // not fire once the cart is gone.
        if (c && c->barcode == code)
            c->updateBarcode(QString());
    });
}
