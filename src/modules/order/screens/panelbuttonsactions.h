#pragma once
// The desktop order screen's function keys F1-F9: pay, hold, void a line, clear the cart, the
// customer, the product list, the history, the cashier shift and signing out. The bar keeps no
// cart state: it reads the cart and the customer book and calls them.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PanelButtonsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PanelButtonsActions(QObject *parent = nullptr);

    // The bar is shown: the shift and the user, then the default customer of the settings.
    Q_INVOKABLE void start();

    // F1: a discounted cart with "authenticated_discount" on asks an administrator first (before
    // the cart is looked at); otherwise a cart with lines goes to payment.
    Q_INVOKABLE void pay();
    // F1 after an administrator's approval: the payment goes on without asking again.
    Q_INVOKABLE void payApproved();
    // F4: holds a cart with lines.
    Q_INVOKABLE void hold();
    // The common start of "pay", "save" and "split": a new order number, then the customer and
    // the shift. Callers make sure the cart has lines.
    QCoro::Task<> isItemsExist(QString action);
    Q_INVOKABLE void startIsItemsExist(const QString &action);
    // Holds the cart as an open order once a customer is chosen.
    QCoro::Task<> saveTransaction();

    // F5 confirmed: removes the line of the grid's current row; false (with a warning) when the
    // current row holds none.
    Q_INVOKABLE bool voidItem();
    // The name shown in F5's question: the current row's product.
    Q_INVOKABLE QString currentProductName() const;
    // F7 confirmed: the cart and the promotions emptied, the cursor in the entry row's PLU.
    Q_INVOKABLE void clearAll();
    // F8: whether the loss of the grid's rows is asked first (the entry row counts).
    Q_INVOKABLE bool asksCancelBeforeLogout() const;
    // F8's first question confirmed: the cart emptied, then the sign-out question.
    Q_INVOKABLE void cancelThenLogout();
    // The sign-out question ("sync_data" while sales wait for upload) and the sign-out.
    Q_INVOKABLE void logout();
    // F3 and F6: the product list and the history; the figures are reloaded on return.
    Q_INVOKABLE void goToProduct();
    Q_INVOKABLE void goToTransactionList();
    QCoro::Task<> openProducts();
    QCoro::Task<> openTransactionList();
    Q_INVOKABLE void getTotalSalesOnly();
    // F9: the cashier sheet, which decides whether it closes the shift or opens one.
    Q_INVOKABLE void cashier();

signals:
    // The screen's customer chooser is to open.
    void customerActionRequested();
    // An administrator must approve the discounted payment.
    void discountCheckRequested();
    // The split sheet is to open (the cart's split state is already reset).
    void splitBillRequested();

private:
    void resetGrid();
    // The pay key once every typed code's line is in.
    void payFilledCart();
    // One pay key at a time: from its press until checkout opened (or the cart was found not
    // ready), a second press is the first one's.
    bool m_paying = false;
};
