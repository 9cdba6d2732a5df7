#pragma once
// What the open-orders pages ask of the cart, which stands above them. The cart installs its calls
// once (with its controller's code); until then the list hands nothing over and asks nothing.

#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <functional>

namespace OrderCartCalls {
struct Calls
{
    // Whether the cart holds lines a hand-off would replace.
    std::function<bool()> hasLines;
    // The cart's "confirm_unsaved" question: true only for the confirming answer.
    std::function<QCoro::Task<bool>()> confirmChange;
    // Marks the order summary as waiting for the cart.
    std::function<void(bool)> setLoadingSummary;
    // Whether the signed-in user is an admin (desktop rows show their "more" button then).
    std::function<bool()> isAdmin;
    // The desktop grid shows the order's lines; nothing when no grid is attached.
    std::function<void(const Order &)> fillGrid;
    // Replaces the cart's lines, number, type, table and customer with the order's.
    std::function<QCoro::Task<>(Order)> setParamsIntoValueTransaction;
    // Reads the cart's outlet settings again.
    std::function<void()> reloadPrefs;
};

void install(Calls calls);
// Drops the installed calls (tests).
void reset();
bool installed();

bool hasLines();
QCoro::Task<bool> confirmChange();
void setLoadingSummary(bool on);
bool isAdmin();
void fillGrid(const Order &order);
QCoro::Task<> setParamsIntoValueTransaction(Order order);
void reloadPrefs();
} // namespace OrderCartCalls
