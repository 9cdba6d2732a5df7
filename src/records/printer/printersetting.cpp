/*
 * Reads and writes the JSON of a printer setup: a setting holds one device, and its reader hands
 * the nested object to the device's reader. Device reading has a strict entry, which refuses an
 * unknown connection kind, and a tolerant one built on it; the setting uses the tolerant one. The
 * kind is written through toString, so its words have to stay the same as those read accepts.
 */
#include "core/json.h"
#include "core/jsonlist.h"
#include "records/printer/printersetting.h"

// Bluetooth leaves the switch by break and shares the final return, so a value outside the enum
// still yields a text.
QString toString(PrinterConnectionKind kind)
{
    switch (kind) {
    case PrinterConnectionKind::usb:
        return QStringLiteral("usb");
    case PrinterConnectionKind::network:
        return QStringLiteral("network");
    case PrinterConnectionKind::bluetooth:
        break;
    }
    return QStringLiteral("bluetooth");
}

std::optional<SelectedPrinter> SelectedPrinter::read(const QJsonObject &json)
{
    SelectedPrinter p;
    p.namePrinter = Json::text(json, QStringLiteral("name_printer"));
    p.ip = Json::text(json, QStringLiteral("ip"));
    p.port = Json::text(json, QStringLiteral("port"));
    p.vendorId = Json::text(json, QStringLiteral("vendor_id"));
    p.productId = Json::text(json, QStringLiteral("product_id"));
    p.isBle = Json::boolean(json, QStringLiteral("is_ble"));
    p.state = Json::boolean(json, QStringLiteral("state"));
    const QJsonValue kind = json.value(QStringLiteral("type_printer"));
    // A missing or null kind counts as bluetooth. The match is exact: "usb" is accepted, while
    // "USB" or a number gives no device, and the fields read above are dropped.
    if (kind.isNull() || kind.isUndefined() || kind == QStringLiteral("bluetooth"))
        p.typePrinter = PrinterConnectionKind::bluetooth;
    else if (kind == QStringLiteral("usb"))
        p.typePrinter = PrinterConnectionKind::usb;
    else if (kind == QStringLiteral("network"))
        p.typePrinter = PrinterConnectionKind::network;
    else
        return std::nullopt;
    return p;
}

SelectedPrinter SelectedPrinter::fromJson(const QJsonObject &json)
{
    // An unknown kind costs the whole device: name "A" with type_printer "serial" comes back with
    // an empty name and kind bluetooth.
    return read(json).value_or(SelectedPrinter{});
}

QJsonObject SelectedPrinter::toJson() const
{
    return {{QStringLiteral("name_printer"), namePrinter},
            {QStringLiteral("ip"), ip},
            {QStringLiteral("port"), port},
            {QStringLiteral("vendor_id"), vendorId},
            {QStringLiteral("product_id"), productId},
            {QStringLiteral("is_ble"), isBle},
            {QStringLiteral("state"), state},
            {QStringLiteral("type_printer"), toString(typePrinter)}};
}

PrinterSetting PrinterSetting::fromJson(const QJsonObject &json)
{
    PrinterSetting s;
    s.id = Json::text(json, QStringLiteral("id"));
    // The setting itself survives an unknown kind, but writing it back then stores the default
    // device in place of the one received.
    s.selectedPrinter = SelectedPrinter::fromJson(Json::object(json, QStringLiteral("selected_printer")));
    s.type = Json::text(json, QStringLiteral("type"));
    s.paperSize = Json::text(json, QStringLiteral("paper_size"));
    s.allReceipt = Json::boolean(json, QStringLiteral("all_receipt"));
    s.orderTicket = Json::boolean(json, QStringLiteral("order_ticket"));
    s.deliveryAddress = Json::boolean(json, QStringLiteral("delivery_address"));
    s.productCategory = JsonList::readNullable<ProductCategory>(json.value(QStringLiteral("product_category")));
    return s;
}

QJsonObject PrinterSetting::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("selected_printer"), selectedPrinter.toJson()},
            {QStringLiteral("type"), type},
            {QStringLiteral("paper_size"), paperSize},
            {QStringLiteral("all_receipt"), allReceipt},
            {QStringLiteral("order_ticket"), orderTicket},
            {QStringLiteral("delivery_address"), deliveryAddress},
            {QStringLiteral("product_category"), JsonList::writeNullable(productCategory)}};
}
