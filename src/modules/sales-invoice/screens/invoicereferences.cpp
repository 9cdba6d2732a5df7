/*
 * Fills in a sale's customer and payment methods where only the id is known. The one-argument
 * completed wraps the device database in two lookups and passes them to the two-argument one,
 * which does the replacing and knows nothing of the store. Whatever cannot be found or read leaves
 * the sale's own data in place, so callers need no error handling for it.
 */
#include "modules/sales-invoice/screens/invoicereferences.h"

#include "store/dbprovider.h"

#include <QJsonArray>

#include <exception>

namespace InvoiceReferences {

namespace {

// The reference's id when it has one but lacks the field, else "".
QString idWithout(const QJsonObject &reference, const QString &field)
{
    // An empty result means there is nothing to look up: either no id to search by, or a field
    // that is already filled.
    const QString id = reference.value(QStringLiteral("id")).toString();
    return id.isEmpty() || !reference.value(field).toString().isEmpty() ? QString() : id;
}

} // namespace

QJsonObject completed(const QJsonObject &sale, const Lookups &lookups)
{
    QJsonObject out = sale;
    const QString customerId = idWithout(sale.value(QStringLiteral("customer")).toObject(), QStringLiteral("name"));
    if (!customerId.isEmpty() && lookups.customer) {
        if (const auto contact = lookups.customer(customerId))
            out.insert(QStringLiteral("customer"), *contact);
    }
    QJsonArray payments = sale.value(QStringLiteral("payments")).toArray();
    bool paymentsChanged = false;
    // Without a payment method lookup the loop does not run at all.
    for (qsizetype i = 0; i < payments.size() && lookups.paymentMethod; ++i) {
        QJsonObject payment = payments.at(i).toObject();
        const QString id = idWithout(payment.value(QStringLiteral("payment_method")).toObject(), QStringLiteral("type"));
        if (id.isEmpty())
            continue;
        const auto method = lookups.paymentMethod(id);
        if (!method)
            continue;
        payment.insert(QStringLiteral("payment_method"), *method);
        // at() gave a copy, so the changed payment has to be put back into the array.
        payments.replace(i, payment);
        paymentsChanged = true;
    }
    // Written only after a replacement, so a sale without a "payments" key does not gain an empty
    // one.
    if (paymentsChanged)
        out.insert(QStringLiteral("payments"), payments);
    return out;
}

QJsonObject completed(const QJsonObject &sale)
{
    DBProvider &db = DBProvider::db();
    if (!db.isOpen())
        return sale;
    std::optional<QList<PaymentMethodCore>> methods;  // read once, at the first method by id
    Lookups stored;
    stored.customer = [&db](const QString &id) -> std::optional<QJsonObject> {
        try {
            if (const auto contact = db.contactDetail(id))
                return contact->toJson();
        } catch (const std::exception &) {
        }
        // A contact that cannot be read counts as not found, and the sale keeps its bare
        // reference.
        return std::nullopt;
    };
    // Holds references to db and methods, which is fine because the lookups are used only within
    // this call.
    stored.paymentMethod = [&db, &methods](const QString &id) -> std::optional<QJsonObject> {
        if (!methods) {
            try {
                methods = db.paymentMethodsList();
            } catch (const std::exception &) {
                // An empty list marks the read as done, so a failing store is not asked again for
                // each further payment.
                methods.emplace();
            }
        }
        for (const PaymentMethodCore &m : *methods) {
            if (m.id == id)
                return m.toJson();
        }
        return std::nullopt;
    };
    return completed(sale, stored);
}

} // namespace InvoiceReferences
