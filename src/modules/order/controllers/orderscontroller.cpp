#include "modules/order/controllers/orderscontroller.h"

#include "core/container.h"

OrdersController::OrdersController(QObject *parent)
    : QObject(parent)
    , m_defaultNeighbours(std::make_unique<OrderNeighbours>())
{
    m_neighbours = m_defaultNeighbours.get();
}

OrdersController::~OrdersController() = default;

OrdersController *OrdersController::to()
{
    return Container::instance().findOrPut<OrdersController>(true);
}

void OrdersController::update(const QStringList &channels)
{
    Q_UNUSED(channels);
}

void OrdersController::setNeighbours(OrderNeighbours *neighbours)
{
    m_neighbours = neighbours ? neighbours : m_defaultNeighbours.get();
}

void OrdersController::setCartTotal(double value)
{
    total = value;
}

void OrdersController::setAddNewRow(bool on)
{
    isAddNewRow = on;
    emit addNewRowChanged();
}

QCoro::Task<> OrdersController::getPrefs() { co_return; }
QCoro::Task<int> OrdersController::getOrderCount() { co_return 0; }
QCoro::Task<> OrdersController::checkSettingTransaction() { co_return; }
void OrdersController::getUserRole() {}
void OrdersController::getVersionInfo() {}
void OrdersController::generateCode() {}
void OrdersController::startGetPrefs() {}
void OrdersController::startCheckSettingTransaction() {}
QCoro::Task<> OrdersController::plusItems(Product, Discount, int, bool, QString, double) { co_return; }
void OrdersController::replaceIfExistItems(const Product &) {}
QCoro::Task<> OrdersController::minusItems(ProductVariantModel, bool) { co_return; }
QCoro::Task<> OrdersController::minusCustomItems(OrderItems, ProductVariantModel) { co_return; }
QCoro::Task<> OrdersController::removePerItems(OrderItems) { co_return; }
void OrdersController::reconstructorLineNumber() {}
QList<OrderItems> OrdersController::reconstructorLineNumberPerItems(QList<OrderItems> &) { return {}; }
bool OrdersController::clearAllItems(bool) { return true; }
QCoro::Task<bool> OrdersController::confirmChange() { co_return true; }
void OrdersController::onSelectedOrderItem(const QString &) {}
bool OrdersController::isDataExist(const QList<OrderItems> &, const QString &, bool) { return false; }
bool OrdersController::isExistItems(const Product &) const { return false; }
QString OrdersController::setBorderColorItem(const Product &) const { return QStringLiteral("#FFFFFF"); }
bool OrdersController::showDetailQuantity() const { return false; }
void OrdersController::updateItems() {}
void OrdersController::setCursorOnRight() {}
void OrdersController::nextLineNumber(QList<OrderItems> &) {}
QCoro::Task<std::optional<OrderItems>> OrdersController::getMultiPrice(OrderItems, QString) { co_return std::nullopt; }
void OrdersController::recalculareMultiPrice() {}
bool OrdersController::hasPassedControllingStock(const ProductVariantModel &) { return true; }
void OrdersController::showModalOutOfStock() {}
void OrdersController::recalculatePrice(bool) {}
void OrdersController::addSumaryOrder() {}
void OrdersController::removeSummaryOrder(const ProductVariantModel &, std::optional<bool>) {}
void OrdersController::goToIndex() {}
void OrdersController::recalculateTotalPerItems() {}
QString OrdersController::getQuantity() const { return QStringLiteral("0"); }
int OrdersController::getTotalItems(const Product &) const { return 0; }
void OrdersController::capLineDiscount(OrderItems &) {}
QList<SellingTaxes> OrdersController::defaultTaxes(const ProductVariantModel &) const { return {}; }
ProductItems OrdersController::productReference(const ProductVariantModel &, const Product &) { return {}; }
void OrdersController::addQty(const Product &, int, bool) {}
void OrdersController::addPackageComponents(const Product &, const OrderItems &) {}
void OrdersController::computeTotals() {}

QVariantList OrdersController::productVariant() const { return {}; }
QVariantMap OrdersController::selectedProductVariant() const { return {}; }
QVariantList OrdersController::itemsVariant() const { return {}; }
QVariantList OrdersController::summaryItemsVariant() const { return {}; }
QVariantList OrdersController::menuItemsVariant() const { return {}; }
QVariantList OrdersController::menuAddonsVariant() const { return {}; }
QVariantMap OrdersController::variantsByCategoryVariant() const { return {}; }
QVariantMap OrdersController::selectedVariantProductVariant() const { return {}; }
QVariantMap OrdersController::selectedUnitVariant() const { return {}; }
QVariantMap OrdersController::selectedTaxVariant() const { return {}; }
