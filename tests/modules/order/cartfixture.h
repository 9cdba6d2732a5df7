/*
 * Supplies cart tests with catalogue entries, cart lines, a pretended device and a recording
 * double. Catalogue data is put together as JSON and read through Product::fromJson, so the
 * entries pass through the same parsing as any other product JSON, while line() fills an
 * OrderItems directly. The double answers from fields the test sets beforehand and writes each
 * action asked of it as text into one list, in call order, which the test then searches.
 */
#pragma once
// Small builders of catalogue entries and cart lines, and a neighbours double that records what
// the cart asked of the customer book, the promotion engine and the dialogs.
#include "core/config.h"
#include "modules/order/controllers/orderneighbours.h"
#include "records/order/orderitems.h"
#include "records/product/product.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSizeF>
#include <QStringList>
#include <optional>

namespace cart_fixture {

// The device the cart runs on: its system and window size.
enum class Device { phone, tablet, desktop };

// Phone and tablet are both Android and differ in window size alone, 390 by 844 against 1024 by
// 768. The overrides are static and stay in force after the call, so a test has to set its own
// device or take the system override back.
inline void pretend(Device device)
{
    if (device == Device::desktop) {
        PlatformType::setOsOverride(Os::linux);
        PlatformType::setWindowSize(QSizeF(1280, 800));
    } else {
        PlatformType::setOsOverride(Os::android);
        PlatformType::setWindowSize(device == Device::tablet ? QSizeF(1024, 768) : QSizeF(390, 844));
    }
}

inline QJsonObject unitJson(const QString &id = QStringLiteral("u1"), const QString &name = QStringLiteral("Pcs"))
{
    return {{"id", id}, {"name", name}};
}

// The rate is part of the name, so 11 gives "PPN 11". The id does not follow the rate: an item
// with two taxes needs a second id passed in, or both are "t1".
inline QJsonObject taxJson(qint64 rate, const QString &id = QStringLiteral("t1"))
{
    return {{"id", id}, {"name", QStringLiteral("PPN %1").arg(rate)}, {"code", "PPN"}, {"rate", rate}};
}

// A sellable item of entry entryId.
inline QJsonObject itemJson(const QString &id, double price, const QString &entryId, const QJsonArray &taxes = {})
{
    // The catalog part points back to the entry, and its code and name are formed as in entry().
    // For entry "e-a" both give "E-A" and "Entry e-a".
    return {{"id", id},
            {"code", id.toUpper()},
            {"name", QStringLiteral("Item ") + id},
            {"unit_price", price},
            {"unit", unitJson()},
            {"is_active", true},
            {"is_salable", true},
            {"selling_taxes", taxes},
            {"catalog", QJsonObject{{"id", entryId}, {"code", entryId.toUpper()}, {"name", "Entry " + entryId}}}};
}

// The items must have been built with this same id as their entryId, as nothing here compares the
// two.
inline Product entry(const QString &id, const QJsonArray &items, const QJsonArray &packages = {})
{
    return Product::fromJson(QJsonObject{
        {"id", id}, {"code", id.toUpper()}, {"name", "Entry " + id}, {"products", items}, {"packages", packages}});
}

// An entry with one item of the same name stem: entry "e-<id>", item id.
inline Product single(const QString &itemId, double price, const QJsonArray &taxes = {})
{
    // For example, single("a1", 5000) gives entry "e-a1" holding the one item "a1" with code "A1".
    const QString entryId = QStringLiteral("e-") + itemId;
    return entry(entryId, QJsonArray{itemJson(itemId, price, entryId, taxes)});
}

// A parent of nullopt makes a line that stands on its own, and a number ties it to the line with
// that number. Only the product's id is filled in, so code that needs its name, unit or taxes has
// to set them first.
inline OrderItems line(qint64 number, std::optional<qint64> parent, const QString &itemId, double quantity = 1,
                       double price = 1000)
{
    OrderItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product = ProductItems{};
    l.product->id = itemId;
    l.quantity = quantity;
    l.unitPrice = price;
    return l;
}

class RecordingNeighbours : public OrderNeighbours
{
public:
    std::optional<Contact> customer;
    // The reply given by askConfirmChange(). Unset, it returns nullopt, which is neither yes nor
    // no.
    std::optional<bool> confirmAnswer;
    QStringList calls;

    std::optional<Contact> chosenCustomer() const override { return customer; }
    void setFinishTransaction(bool finished) override
    {
        calls << QStringLiteral("setFinishTransaction %1").arg(finished ? "true" : "false");
    }
    void updateListChoosedProductUnitPrice(double price, const QString &itemId) override
    {
        // arg() writes a double with six significant digits, so 1500 appears as "1500" but 1000000
        // as "1e+06". Expected texts have to follow that form.
        calls << QStringLiteral("updateListChoosedProductUnitPrice %1 %2").arg(price).arg(itemId);
    }
    void removeChooseProduct(const Product &entry) override
    {
        // An entry without an id is recorded with nothing after the space, not left out.
        calls << QStringLiteral("removeChooseProduct %1").arg(entry.id.value_or(QString()));
    }
    // The co_return makes this a coroutine. It never suspends, so the call is already in the list
    // when the caller gets the task.
    QCoro::Task<> unclaimPromo(QString promoName) override
    {
        calls << QStringLiteral("unclaimPromo ") + promoName;
        co_return;
    }
    void showModalOutOfStock(bool isAdmin) override
    {
        calls << QStringLiteral("showModalOutOfStock %1").arg(isAdmin ? "admin" : "cashier");
    }
    QCoro::Task<std::optional<bool>> askConfirmChange() override
    {
        calls << QStringLiteral("askConfirmChange");
        const std::optional<bool> answer = confirmAnswer;
        co_return answer;
    }
    bool closeOpenDialog() override
    {
        calls << QStringLiteral("closeOpenDialog");
        return false;
    }
    // Keeps the call order. A prefix also matches longer ids, so "removeChooseProduct e-1" finds a
    // call for "e-10" as well.
    QStringList callsStartingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &c : calls) {
            if (c.startsWith(prefix))
                out << c;
        }
        return out;
    }
};

} // namespace cart_fixture
