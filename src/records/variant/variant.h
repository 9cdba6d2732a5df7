#pragma once

#include "core/models/common.h"
#include "records/product/product.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One option of a variant type; also an item's and a cart line's variant.
struct Variant
{
    QString id;
    QString code;
    QString name;
    QString value;
    IdCodeNameGeneral category; // the type the option belongs to
    Created created;
    Updated updated;
    QString reason;
    QString title;
    bool selected = false; // marked by the order screens' product menu, never sent by the server
    QString status;

    static Variant fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A variant type with its options.
struct VariantCategory
{
    QString id;
    QString code;
    QString name;
    bool isNewData = false;     // created while the variant screens are open
    bool isForceUpdate = false; // apply an edit although an option is already in use
    QList<Variant> options;
    Created created;
    Updated updated;
    QString reason;

    static VariantCategory fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An option as a product stores it.
struct VariantOptions
{
    QString id;
    QString code;
    QString name;

    static VariantOptions fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A variant type as a product stores it, with the options chosen for the product.
struct Variation
{
    IdCodeNameGeneral category;
    QList<VariantOptions> options;

    static Variation fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

using VariantCategories = ListEnvelope<VariantCategory, PageCountKey::TotalPage>;
using Variants = ListEnvelope<Variant, PageCountKey::TotalPage>;

// One generated combination of options while a product's variations are edited.
struct VariationForm
{
    VariationForm() = default;
    VariationForm(bool active, QString variationName)
        : name(std::move(variationName))
        , isActive(active)
    {
    }

    std::optional<QString> id; // the product's stored item of this combination
    QString name;              // option names joined by ", "
    double amount = 0;
    bool isActive = false;
    bool isMultiPrice = false;
    QList<SellingPrice> variationSellingPrice;

    QJsonObject toJson() const;
};

// An option inside a new type's body.
struct VariantForm
{
    QString code;
    QString name;
    QString value;
    VariantCategory category;
    Created created;
    Updated updated;
    QString reason;
    QString title;
    bool selected = false;
    QString status;

    static VariantForm fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// A new variant type.
struct VariantCategoryForm
{
    VariantCategoryForm() = default;
    VariantCategoryForm(QString typeName, QList<VariantForm> typeOptions)
        : name(std::move(typeName))
        , options(std::move(typeOptions))
    {
    }

    QString code;
    QString name;
    bool isNewData = false;
    bool isForceUpdate = false;
    QList<VariantForm> options;
    Created created;
    Updated updated;
    QString reason;

    QJsonObject toJson() const;
};
