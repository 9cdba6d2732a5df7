#pragma once
// The order summary's actions: save as a held order, pay, split, reopen an open order, and the
// choice of a customer in the summary's sheets. The panel places one and answers its signals.

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class SummaryActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SummaryActions(QObject *parent = nullptr);

    // A pressed action: "save", "pay" or "split".
    Q_INVOKABLE void isItemsExist(const QString &action);
    // The save flow of the held order.
    Q_INVOKABLE void saveTransaction();
    // Lets the cashier pick an open order and loads it into the cart.
    Q_INVOKABLE void redirectIntoCartTransaction();
    // A customer chosen in one of the summary's sheets (the contact as its JSON map).
    Q_INVOKABLE void selectContact(const QVariantMap &contact);

signals:
    // The parent's customer action: open its customer sheet.
    void customerActionRequested();
    // Show the split-bill sheet (the cart's split state is already reset).
    void splitBillRequested();
};
