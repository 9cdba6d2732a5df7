#pragma once
// A cart that records what its callers ask of it, for the tests of the modules that call the cart
// (the product picker, the customer book, the cashier sheet). The real work of each recorded call
// is not run, except where a caller reads its answer.

#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/productmenudialogs.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

class RecordingCart : public OrdersController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
public:
    // Registers a recording cart and recording panels as the process's cart, and returns it.
    static RecordingCart *install();

    bool clearAllItems(bool resetModeList = true) override;
    void initCashierState() override;
    int cashierStateReads() const { return m_cashierStateReads; }
    bool hasPassedControllingStock(const ProductVariantModel &item) override;
    QCoro::Task<> plusItems(Product entry, Discount discount = {}, int index = 0, bool isReward = false,
                            QString promoName = {}, double quantity = 1) override;
    QCoro::Task<> addCounter(Product entry) override;
    void setProductVariant(const ProductVariantModel &item) override;
    void clearAllChoosedItems() override;
    void setChosenItem(const ProductVariantModel &item) override;
    void setChosenUnitConversion(const UnitConversions &conversion) override;
    void checkIsAddNewRowCondition() override;
    void recalculareMultiPrice() override;
    void selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry) override;

    // Each call as {call, arg}, oldest first.
    QVariantList calls() const { return m_calls; }
    Q_INVOKABLE QStringList callNames() const;
    Q_INVOKABLE void clearCalls();
    void record(const QString &call, const QVariant &arg = {});

signals:
    void callsChanged();

private:
    int m_cashierStateReads = 0;
    QVariantList m_calls;
};

// The product menu and the out-of-stock dialog, recorded in the cart's call list.
class RecordingPanels : public ProductMenuDialogs
{
public:
    QCoro::Task<> showMenuProductLandscape(Product entry, OrdersController *cart) override;
    void showModalOutOfStock(OrdersController *cart) override;
};
