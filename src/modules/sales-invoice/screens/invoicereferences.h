#pragma once
// A sale read from the server, or stored back from its answer, may name its customer and its
// payments' methods by id only. What the list and the detail show of them (the customer's name, a
// payment's kind and name, a digital fee) then comes from the stored contact or payment method of
// that id.

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace InvoiceReferences {
using Find = std::function<std::optional<QJsonObject>(const QString &id)>;
struct Lookups
{
    Find customer;       // a contact by id
    Find paymentMethod;  // a payment method by id
};
// The sale with a customer that has an id but no name, and each payment method that has an id but
// no type, replaced by what the lookups give (each kept as it is when they give none).
QJsonObject completed(const QJsonObject &sale, const Lookups &lookups);
// The same over the device's stored contacts and payment methods.
QJsonObject completed(const QJsonObject &sale);
} // namespace InvoiceReferences
