#pragma once

#include "records/product/product.h"
#include "sync/setdownload.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariantList>

// The items' multiple-price rows as the catalogue screens read them from the local store, and the
// list of rows that the selling-price download keeps in step while a screen shows it.
class SellingPricesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sellingPrices READ sellingPricesVariant NOTIFY productListChanged)

public:
    explicit SellingPricesController(QObject *parent = nullptr);
    // The registered one (registered when none is).
    static SellingPricesController &to();

    // The first 10 local rows whose item text holds the id, as the detail page shows them.
    QList<SellingPrice> sellingPricesOf(const QString &itemId) const;
    // Every live local row of exactly that item, as an edit sends them back (a first page would
    // drop the rest on the server).
    QList<SellingPrice> allSellingPricesOf(const QString &itemId) const;

    Q_INVOKABLE QVariantList getSellingPrices(const QString &itemId) const;
    Q_INVOKABLE QVariantList getAllSellingPrices(const QString &itemId) const;

    const QList<SellingPrice> &sellingPrices() const { return m_rows; }
    void setSellingPrices(QList<SellingPrice> rows);
    // The download's change of one row: a new one in front, a changed one replaced by id, a
    // deleted one removed.
    void followDownload(SetDescription::Change change, const QJsonObject &row);
    // The "product_list" channel.
    void notifyProductList() { emit productListChanged(); }

signals:
    void productListChanged();

private:
    QVariantList sellingPricesVariant() const;

    QList<SellingPrice> m_rows;
};
