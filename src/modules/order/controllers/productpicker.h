#pragma once

#include "records/product/product.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>

class OrdersController;
class ProductMenuDialogs;
class ProductDiscountController;

// The start-selling picker's choice: puts a catalogue entry into the shared cart, or opens the
// product menu or the out-of-stock dialog over the order screen. The list closes the products
// screen and resets its search and category before it hands the entry over.
class ProductPicker : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Nothing, Added, Menu, OutOfStock };
    Q_ENUM(Outcome)

    explicit ProductPicker(QObject *parent = nullptr);

    QCoro::Task<Outcome> selectProduct(Product entry);
    // The cart's line for the entry, then the promotions matched against it.
    QCoro::Task<> plusQuantity(Product entry);
    // A unit chip: the choice waited for, then the chip's unit on the cart line.
    QCoro::Task<> selectWithUnit(Product entry, UnitConversions conversion);

    // The ways to choose, none waited for: a phone or tablet row, a desktop row (keyboard
    // navigation off), Enter on the highlighted row, a desktop unit chip.
    Q_INVOKABLE void tapRow(const QVariantMap &entry);
    Q_INVOKABLE void tapDesktopRow(const QVariantMap &entry);
    Q_INVOKABLE void enter(const QVariantMap &entry);
    Q_INVOKABLE void tapUnit(const QVariantMap &entry, const QVariantMap &conversion);

private:
    QCoro::Task<> run(Product entry);
    QCoro::Task<> showMenu(Product entry);
    OrdersController &cart() const;
    ProductMenuDialogs &dialogs() const;
    ProductDiscountController &discounts() const;
};
