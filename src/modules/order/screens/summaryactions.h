#pragma once
// The order summary's actions: save as a held order, pay, split, reopen an open order, and the
// choice of a customer in the summary's sheets. The panel places one and answers its signals.

#include "records/contact/contact.h"
#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SummaryActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Whose sheet the choice comes from: "summary" (the summary panel and the phone summary page)
    // or "order" (the order screen's own sheet). The promotion reset after a save differs.
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged)

public:
    explicit SummaryActions(QObject *parent = nullptr);

    static inline const QString summaryVariant = QStringLiteral("summary");
    static inline const QString orderVariant = QStringLiteral("order");

    QString variant() const { return m_variant; }
    void setVariant(const QString &variant);

    // A pressed action: "save", "pay" or "split".
    Q_INVOKABLE void isItemsExist(const QString &action);
    // The save flow of the held order.
    Q_INVOKABLE void saveTransaction();
    // Lets the cashier pick an open order and loads it into the cart.
    Q_INVOKABLE void redirectIntoCartTransaction();
    // A customer chosen in one of the summary's sheets (the contact as its JSON map).
    Q_INVOKABLE void selectContact(const QVariantMap &contact);

    // The same steps for callers that wait for them.
    QCoro::Task<> itemsExist(QString action);
    QCoro::Task<> save();
    QCoro::Task<> reopenOrder();
    QCoro::Task<> chooseContact(Contact contact);

    // The arguments "/payment" is opened with: "from_sales_order_list" and "isFromGetStarted" of
    // the current route, false when absent.
    static QVariantMap paymentArguments();
    // The order picked in the saved-transaction list ("/cart_invoice_view"), which closes with the
    // Order or its JSON map; none for anything else.
    static std::optional<Order> pickedOrder(const QVariant &value);

signals:
    // The parent's customer action: open its customer sheet.
    void customerActionRequested();
    // Show the split-bill sheet (the cart's split state is already reset).
    void splitBillRequested();
    void variantChanged();

private:
    // Opens the customer sheet and leaves the action waiting for the customer.
    void askCustomer(const QString &action);
    // "/payment", then one page more back when the screen stands upright (the phone summary page).
    QCoro::Task<> openPayment();
    // The held-order save and the promotion reset of this variant; false when nothing was saved.
    QCoro::Task<bool> saveHeldOrder();
    // The reset of the promotion engine for the next order; the summary's sheets (reread) read
    // the active promotions again first.
    static QCoro::Task<> resetPromotions(bool reread);
    // The cart's kitchen-ticket step with the action, which then saves or goes on to payment.
    QCoro::Task<> kitchenStep(QString action);
    // The store profile a held order names as its seller, read once when it is not stored;
    // false (with the reason shown) when it cannot be had.
    QCoro::Task<bool> ensureStoreProfile();

    QString m_variant = summaryVariant;
};
