#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

// The products screen's add actions: the product form, then the catalogue download and a fresh
// first page; and the package form.
class ProductsScreen : public QObject
{
    Q_OBJECT
public:
    // Runs one download set by its key (tests count the runs instead).
    using SetDownloader = std::function<QCoro::Task<>(QString setKey)>;

    using QObject::QObject;

    // Opens the product form and waits until it closes; downloads the catalogue and waits; then
    // reloads the list's first page (ProductsController.load). Not waited for.
    Q_INVOKABLE void addProduct();
    Q_INVOKABLE void createPackage();

    QCoro::Task<> addProductFlow();
    // nullptr restores the real download.
    static void setDownloader(SetDownloader downloader);
};
