#pragma once
// The cart's neighbours in the running app: the shared customer book, the shared promotion
// engine and the kit's confirmation dialog. The app installs it on the one cart at start-up.

#include "modules/order/controllers/orderneighbours.h"

class LiveOrderNeighbours : public OrderNeighbours
{
public:
    // The one instance, for the life of the process.
    static LiveOrderNeighbours *instance();

    std::optional<Contact> chosenCustomer() const override;
    void setFinishTransaction(bool finished) override;
    void updateListChoosedProductUnitPrice(double price, const QString &itemId) override;
    void removeChooseProduct(const Product &entry) override;
    QCoro::Task<> unclaimPromo(QString promoName) override;
    QCoro::Task<std::optional<bool>> askConfirmChange() override;

    void chooseHeldOrderCustomer(const Contact &customer) override;
    void clearChoosedCustomer() override;
    void setTypePayment(const QString &type) override;
    QCoro::Task<> addChooseProduct(Product entry) override;
    // The checkout open now, if any.
    void recalculatePayment() override;
    double checkoutFinalDiscountAmount() const override;
    void setCheckoutOrder(const Order &order) override;

    // The dialogs of the order panels (liveorderneighbours_dialogs.cpp).
    void showModalOutOfStock(bool isAdmin) override;
    // The animated summary and the dialog open over the order screen (liveorderneighbours_summary.cpp).
    void summaryInserted(int index) override;
    void summaryRemoved(int index) override;
    bool closeOpenDialog() override;
    // The product menu and its sheets (liveorderneighbours_menu.cpp).
    void openUnitSheet(const QString &title, const QList<UnitConversions> &choices) override;
    void openTaxSheet(const QString &title) override;
    bool closeOpenSheet() override;
    void closeMenu() override;
};
