#include "modules/product/productsscreen.h"

#include "core/container.h"
#include "core/detached.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QMetaObject>
#include <QPointer>

namespace {
ProductsScreen::SetDownloader &downloader()
{
    static ProductsScreen::SetDownloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}
} // namespace

void ProductsScreen::setDownloader(SetDownloader d)
{
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

void ProductsScreen::addProduct()
{
    runDetached(addProductFlow(), QStringLiteral("products add"));
}

void ProductsScreen::createPackage()
{
    Navigator::instance().go(Routes::packageFormView);
}

QCoro::Task<> ProductsScreen::addProductFlow()
{
    QPointer<ProductsScreen> self(this);
    const QString form = Routes::productProductsFormView;
    co_await Navigator::instance().push(form);
    const QString set = QStringLiteral("product_catalogs");
    co_await downloader()(set);
    if (!self)
        co_return;
    // The list's controller reloads its first page with the current category and search text.
    if (QObject *products = Container::instance().findObject(QStringLiteral("ProductsController")))
        QMetaObject::invokeMethod(products, "load");
}
