#pragma once
// What the cart asks of the modules around it (the customer book, the promotion engine, the
// order dialogs). The cart holds one of these; the app installs the live one, tests a double.
// Every call has a harmless default so a double overrides only what its test watches.

#include "records/contact/contact.h"
#include "records/product/product.h"
#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QString>
#include <optional>

class OrderNeighbours
{
public:
    virtual ~OrderNeighbours() = default;

    // --- cart core (K1)
    // The customer chosen for the order, none when no customer is chosen.
    virtual std::optional<Contact> chosenCustomer() const { return std::nullopt; }
    // The customer book's finished-transaction flag.
    virtual void setFinishTransaction(bool finished) { Q_UNUSED(finished); }
    // The engine's matching list follows a new price level of an item.
    virtual void updateListChoosedProductUnitPrice(double price, const QString &itemId)
    {
        Q_UNUSED(price);
        Q_UNUSED(itemId);
    }
    // The engine drops one unit of the entry from its matching list.
    virtual void removeChooseProduct(const Product &entry) { Q_UNUSED(entry); }
    // The engine unclaims the claimed promotion of that name (its reward lines go with it).
    virtual QCoro::Task<> unclaimPromo(QString promoName)
    {
        Q_UNUSED(promoName);
        co_return;
    }
    // Opens the out-of-stock dialog (administrator or cashier texts by isAdmin).
    virtual void showModalOutOfStock(bool isAdmin) { Q_UNUSED(isAdmin); }
    // The drop-the-cart question: true "change_transaction", false "cancel", none when dismissed.
    virtual QCoro::Task<std::optional<bool>> askConfirmChange() { co_return std::nullopt; }
    // The animated order summary, when it is on screen.
    virtual void summaryInserted(int index) { Q_UNUSED(index); }
    virtual void summaryRemoved(int index) { Q_UNUSED(index); }
    // Closes an open dialog, if any; true when one was open.
    virtual bool closeOpenDialog() { return false; }

    // --- product menu and variants (K2)
    // The product menu's pickers, bottom sheets over the menu; a pick comes back through
    // selectProductBaseUnit / selectProductTax.
    virtual void openUnitSheet(const QString &title, const QList<UnitConversions> &choices)
    {
        Q_UNUSED(title);
        Q_UNUSED(choices);
    }
    virtual void openTaxSheet(const QString &title) { Q_UNUSED(title); }
    // Closes the bottom sheet open over the menu, if any; true when one was open.
    virtual bool closeOpenSheet() { return false; }
    // Closes the product menu (the phone page or the dialog).
    virtual void closeMenu() {}

    // --- held orders, kitchen, split (K3)
    // A loaded order's customer becomes the chosen one, kept over the settings' default customer
    // (ContactsController::chooseCustomer and setCustomerFromHeldOrder(true)).
    virtual void chooseHeldOrderCustomer(const Contact &customer) { Q_UNUSED(customer); }
    // After a held order is saved (ContactsController::clearChoosedCustomer).
    virtual void clearChoosedCustomer() {}
    // The sale's payment type, "pay" or "save" (ContactsController::setTypePayment).
    virtual void setTypePayment(const QString &type) { Q_UNUSED(type); }

    // --- feed, order type, tables, cashier, grid (K4)
    // The engine counts one more unit of the entry (and re-matches).
    virtual QCoro::Task<> addChooseProduct(Product entry)
    {
        Q_UNUSED(entry);
        co_return;
    }
    // The checkout recomputes its figures, and the final discount it last computed.
    virtual void recalculatePayment() {}
    virtual double checkoutFinalDiscountAmount() const { return 0; }
    // A taken table's open order becomes the one the checkout finishes.
    virtual void setCheckoutOrder(const Order &order) { Q_UNUSED(order); }
};
