#pragma once

#include "core/models/common.h"
#include "records/product/product.h"
#include "records/unit/unit.h"
#include "records/warehouse/warehouse.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One component line of an inventory formula: which item, how much of it, from which warehouse.
// Quantities are read as numbers, so a fractional amount (0.25 kg) keeps its value.
struct RawMaterials
{
    QString id;
    Warehouse warehouse;
    ProductVariantModel product;
    Unit unit;
    double quantity = 0;

    static RawMaterials fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One finished-goods line of an inventory formula: the item the components make.
struct FinishGoods
{
    QString id;
    Warehouse warehouse;
    ProductVariantModel product;
    Unit unit;
    double rate = 1;
    double quantity = 0;

    static FinishGoods fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// An inventory formula (a recipe) as the server keeps it under "/inventory_formulas".
struct Ingredient
{
    QString id;
    QString number;
    bool isRecalculate = false;
    QList<RawMaterials> rawMaterials;
    QList<FinishGoods> finishGoods;
    Created created;
    Updated updated;

    static Ingredient fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One page of formulas.
using Ingredients = ListEnvelope<Ingredient, PageCountKey::TotalPage>;

// The body of a formula's creation or edit, as the recipe form fills it; written only.
struct IngredientItems
{
    QString number;
    QList<RawMaterials> rawMaterials;
    QList<FinishGoods> finishGoods;

    QJsonObject toJson() const;
};
