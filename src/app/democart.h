#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A developer aid for demos and pictures: a cart filled from the local store at start-up, as if
// the cashier had tapped the products, while the app has no order screen of its own to do it.
namespace DemoCart {

struct Entry
{
    QString code; // a catalogue entry's code
    double quantity = 1;
};

// "CODE[:QTY],...": nothing, with the reason in error, for an empty code or a quantity that is
// not a positive number.
std::optional<QList<Entry>> parse(const QString &text, QString *error = nullptr);

// Waits (up to timeoutMs) until every code is in the local store and no download runs, then adds
// each entry to the cart as a product tap does. Gives the codes it could not find.
QCoro::Task<QStringList> fill(QList<Entry> entries, int timeoutMs = 60000);

} // namespace DemoCart
