#pragma once

#include "records/product-categories/productcategory.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

enum class PrinterConnectionKind { bluetooth, usb, network };

// One printer device and how it is reached.
struct SelectedPrinter
{
    QString namePrinter;
    QString ip;
    QString port;
    QString vendorId;
    QString productId;
    bool isBle = false;
    bool state = false;
    PrinterConnectionKind typePrinter = PrinterConnectionKind::bluetooth;

    // None when "type_printer" names no known kind: such a device cannot be connected.
    static std::optional<SelectedPrinter> read(const QJsonObject &json);
    // Tolerant form: an unknown kind reads as the default device.
    static SelectedPrinter fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

QString toString(PrinterConnectionKind kind);

// A printer set up on this device, with its role and the categories of its kitchen tickets.
struct PrinterSetting
{
    QString id;
    SelectedPrinter selectedPrinter;
    QString type; // "cashier", "kitchen", "cashier&kitchen" or "label"
    QString paperSize;
    bool allReceipt = false;
    bool orderTicket = false;
    bool deliveryAddress = false;
    QList<std::optional<ProductCategory>> productCategory; // an entry may be empty

    static PrinterSetting fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
