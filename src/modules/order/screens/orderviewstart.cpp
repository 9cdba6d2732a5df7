#include "modules/order/screens/orderviewstart.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "core/config.h"
#include "records/user/user.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonDocument>
#include <QPointer>

OrderViewStart::OrderViewStart(QObject *parent)
    : QObject(parent)
{
}

bool OrderViewStart::storedRoleIsAdmin()
{
    const QJsonDocument doc =
        QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8());
    return doc.isObject() && UserRole::fromJson(doc.object()).role.isAdmin;
}

void OrderViewStart::startOuter()
{
    if (PlatformType::isDesktop() && !storedRoleIsAdmin()) {
        runDetached(Sync::onlineFirst(), QStringLiteral("order screen's download"));
        runDetached(Upload::postLocalTransaction(), QStringLiteral("order screen's upload"));
        emit syncStarted();
    }
    Container::instance().findOrPut<ProductCategoriesController>()->get();
}

void OrderViewStart::startInner()
{
    OrdersController *cart = OrdersController::to();
    cart->startGet();
    cart->startGetPrefs();
    TransactionSettingController *settings = Container::instance().findOrPut<TransactionSettingController>();
    runDetached(settings->getInfoNegativeStock(), QStringLiteral("negative-stock setting"));
    cart->initDefaultOrderType();
    // The app bar's version line, and the company's money format for every figure (a cashier may
    // come here straight from the splash): the stored currency at once, and the settings, whose
    // rounding digits are kept in memory only, whenever this run has not read them yet.
    cart->getVersionInfo();
    if (Preferences::instance()->contains(QStringLiteral("currency")))
        GFunction::cmpc()->getCurrency();
    if (GFunction::cmpc()->companySettings().isEmpty())
        runDetached(CompaniesController::to().dataCompanySetting(), QStringLiteral("company settings"));
}

bool OrderViewStart::mayCancelTransaction(bool hasDailySalesRight) const
{
    return OrdersController::to()->isAdmin || hasDailySalesRight;
}

void OrderViewStart::leaveToHome()
{
    if (DrawerHost *drawer = DrawerHost::get())
        drawer->selectedItems(0, false);
    Navigator::instance().replace(Routes::home);
}

void OrderViewStart::syncNow()
{
    QPointer<OrderViewStart> self(this);
    runDetached([](QPointer<OrderViewStart> self) -> QCoro::Task<> {
        try {
            co_await Sync::onlineFirst();
        } catch (...) {
            if (self)
                emit self->syncEnded();
            throw;
        }
        if (self)
            emit self->syncEnded();
    }(self), QStringLiteral("order screen's sync"));
}

void OrderViewStart::searchCustomers(const QString &text)
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = text;
    ContactsController::to()->getLocal(param);
}
