#pragma once

#include "records/product/product.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// What the product list does beside the products controller: the edit of one entry in its form
// (with every price row of an only item), and the catalogue downloads it starts.
class ProductListActions : public QObject
{
    Q_OBJECT
public:
    // Runs one download set; the app's is the sync engine's, tests record.
    using Downloader = std::function<QCoro::Task<>(QString setKey)>;
    static void setDownloader(Downloader downloader);
    // The cart and its picker sit above the catalogue: the order module installs their registration.
    static void setSellingRegistration(std::function<void(bool permanent)> registration);
    // Registers the cart and the picker through the installed registration; nothing without one.
    static void registerSelling(bool permanent);

    explicit ProductListActions(QObject *parent = nullptr);

    // Every local price row of the item (its product id equal to itemId), not only a first page,
    // so the form saves them all back.
    static QList<SellingPrice> itemPrices(const QString &itemId);
    // The entry as its form opens it: an only item carries its price rows.
    static Product withItemPrices(Product entry);
    // The form route of the entry: the package form for a package.
    static QString formRoute(const Product &entry);

    // Opens the entry's form and waits until it closes.
    QCoro::Task<> edit(Product entry);
    // The edit not waited for; outside the options sheet a catalogue download follows. Either way
    // `edited` tells the list to read page 1 again.
    Q_INVOKABLE void editProduct(const QVariantMap &entry, bool fromSheet);
    // The catalogue download, not waited for.
    Q_INVOKABLE void startCatalogueDownload();

signals:
    void edited(bool fromSheet);

private:
    QCoro::Task<> editThenTell(Product entry, bool fromSheet);
};

// Registers what the product list takes from the container besides the products and
// selling-price controllers: the cart and the picker (through the selling registration), the
// promotion engine, the categories and the list actions. The routes that show the list call it.
void registerProductListControllers();
