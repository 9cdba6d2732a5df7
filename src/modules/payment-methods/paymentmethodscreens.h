#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

// What the payment-method list and forms reach outside QML: the shared controller (registered
// when no screen has registered it yet), the list's loads and its fixed fee lines, and opening a
// form after which the list reloads its first page.
class PaymentMethodScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PaymentMethodScreens(QObject *parent = nullptr);
    Q_INVOKABLE PaymentMethodController *controller() const;

    // The list's first showing: the first page and the digital-payment account, neither awaited.
    Q_INVOKABLE void listShown();
    // Pull to refresh: the first page, then the account.
    Q_INVOKABLE void refresh();
    // The list's end reached: the next page unless the rows reach the count, a page is on its
    // way or there is no next link.
    Q_INVOKABLE void loadMoreIfDue();
    // Opens a form route; once it closes, the first page is read again.
    Q_INVOKABLE void openFormAndReload(const QString &route);
    // The floating button ("edc") and a group's plus ("edc" or "other"): an empty form that adds a
    // method of that kind, the list read again when it closes.
    Q_INVOKABLE void openAddForm(const QString &type);
    // A row's tap: a card-terminal method opens its filled form, an other-type method its form
    // (the list read again after it); other types do nothing.
    Q_INVOKABLE void rowTapped(const QString &id);
    // A row's switch moved: the controller switches it, or opens the form the method still needs
    // and reads the list again after it.
    Q_INVOKABLE void switchToggled(const QString &id, bool value);

    // The heading above row index of rows (the methods' JSON): the row's type as sent when it
    // starts a group (the first row, or a type differing from the previous one in upper case),
    // else empty. A row without a type starts none.
    Q_INVOKABLE static QString groupTypeAt(const QVariantList &rows, int index);
    // The type as a heading: upper case, "_" as blanks.
    Q_INVOKABLE static QString headingText(const QString &type);
    // The provider's fee under the "qris", "virtual_account" and "retail_outlet" headings (exact
    // types), from the first digital-payment account; empty without an account or its term.
    Q_INVOKABLE QString feeLine(const QString &type) const;
    // The names of the method's restricted outlets, joined by ", ".
    Q_INVOKABLE static QString showDepartmentNames(const QVariantMap &method);

    // The first page the list reads (page 1, ten rows, no filter, no search).
    static QCoro::Task<> getFirstPage(PaymentMethodController *controller);
};
