#pragma once

#include "core/jsonlist.h"
#include "core/models/common.h"
#include "records/contact/contact.h"
#include "records/product-categories/productcategory.h"
#include "records/unit/unit.h"
#include "records/warehouse/warehouse.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The lowest and highest (gross) unit price of an entry's items.
struct PriceRange
{
    double min = 0.0;
    double max = 0.0;

    static PriceRange fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
using UnitPriceModel = PriceRange;
using UnitPriceGrossModel = PriceRange;

// The reference from an item to its catalogue entry.
struct CatalogModel
{
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<QString> name;

    static CatalogModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct SellingTaxes
{
    QString code;
    QString id;
    QString name;
    qint64 rate = 0; // whole percent

    static SellingTaxes fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct AttachmentModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> extension;
    std::optional<QString> url;

    static AttachmentModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct UnitConversions
{
    QString id;
    Unit unit;
    Unit target;
    double conversion = 0;
    double conversionValue = 0; // base units in one "unit"

    static UnitConversions fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct QuantityModel
{
    double minimum = 0;
    double maximum = 0;

    static QuantityModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct Price
{
    double amount = 0;
    QString type;
    qint64 rate = 0;

    static Price fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct ProductVariantModel;

// One multiple-price rule of a sellable item.
struct SellingPrice
{
    std::optional<QString> id;
    Boxed<ProductVariantModel> product;
    QJsonObject currency;   // a currency as received; {} is the currency with no values
    ContactClassification customerClassification;
    QJsonObject department; // the outlet as received; {} is the outlet with no values
    Price price;
    QuantityModel quantity;
    Unit unit;
    Created created;
    Updated updated;
    Deleted deleted;

    static SellingPrice fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A sellable item of a catalogue entry.
struct ProductVariantModel
{
    std::optional<QString> id;
    QString code;
    QString name;
    std::optional<QString> description;
    QString reason;
    QString status;
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    double weight = 0.0;
    double unitPriceGross = 0;
    double unitPrice = 0;
    double unitCogs = 0.0;
    bool isTrackedAsInventory = false;
    bool isActive = false;
    bool isSalable = false;
    bool isPurchasable = false;
    bool isAddOn = false;
    bool selected = false;
    bool isSelected = false;
    qint64 minimumStock = 0;
    QString title;
    Quantity quantity;
    Unit unit;
    QList<UnitConversions> unitConversions;
    std::optional<CatalogModel> catalog = CatalogModel{}; // written as null only when set to none
    ProductCategory category;
    QJsonArray variants; // variant options, kept as received
    QJsonArray addOns;   // add-on groups, kept as received
    QList<SellingTaxes> sellingTaxes;
    QList<SellingPrice> sellingPrices;
    QList<std::optional<AttachmentModel>> attachments;
    Created created;
    Updated updated;
    Deleted deleted;

    static ProductVariantModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The catalogue entry contained in a package line.
struct CatalogPackageModel
{
    QString id;
    QString code;
    QString name;
    CatalogModel category;
    QList<ProductVariantModel> products;
    QJsonArray addOns;

    static CatalogPackageModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct PackagesModel
{
    CatalogPackageModel catalog;
    Unit unit;
    qint64 quantity = 0;

    static PackagesModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A catalogue entry with its sellable items.
struct Product
{
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> description;
    QList<ProductVariantModel> products;
    QJsonArray variants; // variant axes with their options, kept as received
    QJsonArray addOns;   // add-on groups, kept as received
    bool isUseAddOn = false;
    bool isActive = true;
    bool isAddOn = false;
    bool isUsed = false;
    bool isForceUpdate = false;
    bool isPackage = false;
    bool isFavorite = false;
    bool isNewData = false;
    Quantity quantity;
    Unit unit;
    QList<SellingTaxes> sellingTaxes;
    QList<SellingPrice> sellingPrices;
    Created created;
    Updated updated;
    Deleted deleted;
    ProductCategory category;
    UnitPriceGrossModel unitPriceGross;
    UnitPriceModel unitPrice;
    QList<std::optional<AttachmentModel>> attachments;
    QList<PackagesModel> packages;
    std::optional<QList<IdCodeNameGeneral>> restrictedDepartments;

    static Product fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// Stock of one item in one warehouse (read from the server only).
struct InventoryStock
{
    QJsonObject department; // the outlet as received
    Warehouse warehouse;
    ProductVariantModel product;
    ProductCategory category;
    Unit unit;
    Quantity quantity;
    double unitCost = 0.0;
    double unitCogs = 0.0;
    double unitPrice = 0.0;
    double minimumStock = 0.0;
    Updated updated;

    static InventoryStock fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using Products = ListEnvelope<Product, PageCountKey::TotalPages>;
using SellingPrices = ListEnvelope<SellingPrice, PageCountKey::TotalPages>;
using InventoryStocks = ListEnvelope<InventoryStock, PageCountKey::TotalPages>;
// The items a recipe form may take as components; its page total is "total_page".
using ProductIngredients = ListEnvelope<ProductVariantModel, PageCountKey::TotalPage>;

class JsonWriter;

// Compact JSON texts of the bulk-written parts, equal in value to their toJson() output.
void writeJson(JsonWriter &w, const ProductVariantModel &v);
void writeJson(JsonWriter &w, const SellingPrice &p);
QByteArray jsonText(const QList<ProductVariantModel> &items);
QByteArray jsonText(const ProductVariantModel &item);
QByteArray jsonText(const Unit &unit);
QByteArray jsonText(const ContactClassification &group);
QByteArray jsonText(const Price &price);
QByteArray jsonText(const QuantityModel &range);
