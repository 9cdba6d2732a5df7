/*
 * Drives the master-data menu: one class holds the tiles and the selected index, the other checks
 * rights and runs the add actions. An add action asks for its right first and then navigates;
 * those that push wait for the form to close and then refresh data, while those that use go end
 * right after navigating. Set downloads pass through one replaceable function shared by the whole
 * process. The entry points for QML launch these coroutines detached, each with a label, and
 * return at once.
 */
#include "modules/masterdata/masterdatacontroller.h"

#include "core/container.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "sync/sync.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/exitconfirmation.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace {

// The static is built on first use, so it does not depend on the order in which other statics are
// initialised. Returning a reference lets setDownloader replace the function in place.
MasterDataController::SetDownloader &downloader()
{
    static MasterDataController::SetDownloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}

void refuse()
{
    Notifier::instance()->warning(Lang::t(QStringLiteral("dont_have_permission")));
}

} // namespace

MasterDataController::MasterDataController(QObject *parent)
    : QObject(parent)
{
    auto tile = [](const char *titleKey, const char *icon, const char *path, const char *name) {
        return MasterDataItems{Lang::t(QString::fromLatin1(titleKey)), QString::fromLatin1(icon),
                               QString::fromLatin1(path), QString::fromLatin1(name), QString::fromLatin1(titleKey)};
    };
    // The order must follow the Tile enum, because list positions are compared with its values.
    // The promotions tile must also stay last, since getRole finds it as size() - 1.
    m_tiles = {tile("product", "box", "/products", "product"),
               tile("customer", "users", "/contacts", "customer"),
               tile("payment_method", "credit_card", "/payment_method_view", "payment_method"),
               tile("variant", "layers", "/variant_master", "variant"),
               tile("add_on", "puzzle", "/addon", "add_on"),
               tile("Promo", "percent", "/promo_data", "promo")};
}

QVariantList MasterDataController::tilesVariant() const
{
    QVariantList out;
    for (const MasterDataItems &t : m_tiles)
        out << QVariantMap{{QStringLiteral("title"), t.title}, {QStringLiteral("icon"), t.icon},
                           {QStringLiteral("path"), t.path}, {QStringLiteral("name"), t.name},
                           {QStringLiteral("titleKey"), t.titleKey}};
    return out;
}

void MasterDataController::getRole()
{
    const QJsonObject role = QJsonDocument::fromJson(Preferences::instance()->getString(QStringLiteral("userRole")).toUtf8())
                                 .object()
                                 .value(QStringLiteral("role"))
                                 .toObject();
    // Only a JSON true counts. The number 1, the text "true", a missing key or an unreadable role
    // all leave the user a non-administrator.
    const bool isAdmin = role.value(QStringLiteral("is_admin")) == QJsonValue(true);
    // With six tiles the last index is 5: a non-administrator on 5 is moved to 0, and any other
    // selection stays.
    if (!isAdmin && m_selectedIndex == m_tiles.size() - 1)
        m_selectedIndex = 0;
    emit changed();
}

QCoro::Task<> MasterDataController::selectedItems(int index, bool navigate)
{
    if (index < 0 || index >= m_tiles.size())
        co_return;
    m_selectedIndex = index;
    // Emitted before the push, so the new selection shows while the opened route is still up; the
    // last emit comes after it has closed.
    emit changed();
    if (navigate) {
        const QString path = m_tiles.at(index).path;
        co_await Navigator::instance().push(path);
        // Coming back from the payment methods refreshes that set alone.
        if (index == PaymentMethod)
            runDetached(downloadSet(QStringLiteral("payment_methods")), QStringLiteral("payment methods download"));
    }
    emit changed();
}

void MasterDataController::select(int index, bool navigate)
{
    runDetached(selectedItems(index, navigate), QStringLiteral("master data tile"));
}

void MasterDataController::setDownloader(SetDownloader d)
{
    // An empty function brings the real download back, so passing nullptr undoes a replacement.
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

QCoro::Task<> MasterDataController::downloadSet(QString setKey)
{
    // Hands back the downloader's own task; without a co_await this function is no coroutine and
    // adds no frame.
    return downloader()(std::move(setKey));
}

const QString MasterData::exitDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

MasterData::MasterData(QObject *parent)
    : QObject(parent)
    , m_controller(Container::instance().findOrPut<MasterDataController>(true))
{
}

bool MasterData::isAuthenticated(const QString &key) const
{
    // A lookup that throws a standard exception counts as a refusal instead of reaching QML.
    try {
        // A key the role lacks is cached as null: refused, as by every gate.
        return AccessRights::isGranted(UserManagementController::to(true)->refreshRight(key).value(key));
    } catch (const std::exception &) {
        return false;
    }
}

bool MasterData::granted(const QString &right) const
{
    // Unlike isAuthenticated, this also warns the user when the right is missing, so it suits
    // actions and not mere visibility checks.
    if (isAuthenticated(right))
        return true;
    refuse();
    return false;
}

QString MasterData::addButton(bool landscape, bool connected) const
{
    if (!landscape || !connected)
        return QString();
    // The names returned are ones that add() accepts, so the two must change together.
    // "create_package" has no tile of its own and is not returned here.
    switch (m_controller->selectedIndex()) {
    case MasterDataController::Product:
        return QStringLiteral("product");
    case MasterDataController::Customer:
        return QStringLiteral("customer");
    case MasterDataController::Variant:
        return QStringLiteral("variant");
    case MasterDataController::AddOn:
        return QStringLiteral("add_on");
    default:
        return QString();
    }
}

QCoro::Task<> MasterData::addProduct()
{
    if (!granted(QStringLiteral("data_stores.products.create")))
        co_return;
    // Resumes once the form has closed, so the download starts after the user is done with it.
    // That download is detached, and load() does not wait for it.
    co_await Navigator::instance().push(QStringLiteral("/product/products_form_view"));
    runDetached(MasterDataController::downloadSet(QStringLiteral("product_catalogs")), QStringLiteral("products download"));
    Container::instance().findOrPut<ProductsController>(true)->load();
}

QCoro::Task<> MasterData::createPackage()
{
    // A package is a product: the same right as adding one.
    if (!granted(QStringLiteral("data_stores.products.create")))
        co_return;
    // Nothing is awaited here, so this action does no refresh after the form.
    Navigator::instance().go(QStringLiteral("/package_form_view"));
}

QCoro::Task<> MasterData::addContact()
{
    if (!granted(QStringLiteral("data_stores.contacts.create")))
        co_return;
    Navigator::instance().go(QStringLiteral("/add_contact"));
}

QCoro::Task<> MasterData::addVariant()
{
    if (!granted(QStringLiteral("data_stores.products.variants.create")))
        co_return;
    co_await Navigator::instance().push(QStringLiteral("/variant_create"));
    QueryParam param;
    param.perPage = 20;
    param.filter = QStringLiteral("&isort[category][name]=1");
    param.search = QString();
    // The list is requested after the form has closed, and the task ends only when that request
    // has.
    co_await Container::instance().findOrPut<VariantController>(true)->get(param);
}

QCoro::Task<> MasterData::addAddon()
{
    if (!granted(QStringLiteral("data_stores.products.create")))
        co_return;
    // QPointer turns null if the controller is destroyed while the form is open, which the test
    // after the push relies on; a plain pointer would dangle.
    QPointer<AddonController> addons = Container::instance().findOrPut<AddonController>(true);
    // Cleared before the push, so ids selected earlier are gone by the time the form opens.
    addons->selectedIds.clear();
    co_await Navigator::instance().push(QStringLiteral("/addon_create"));
    if (!addons)
        co_return;
    QueryParam param;
    param.perPage = 20;
    param.filter = QStringLiteral("&is_active=true&isort[category][name]=1&isort[name]=1");
    param.search = QString();
    co_await addons->get(param);
}

void MasterData::add(const QString &action)
{
    // Names the detached task after its action. A name that matches no branch below starts
    // nothing.
    const QString what = QStringLiteral("master data add ") + action;
    if (action == u"product")
        runDetached(addProduct(), what);
    else if (action == u"create_package")
        runDetached(createPackage(), what);
    else if (action == u"customer")
        runDetached(addContact(), what);
    else if (action == u"variant")
        runDetached(addVariant(), what);
    else if (action == u"add_on")
        runDetached(addAddon(), what);
}

bool MasterData::onBack()
{
    // The lambda must stay free of captures: its closure is a temporary that dies with this
    // statement, while the coroutine may still be waiting for the answer.
    runDetached([]() -> QCoro::Task<> { co_await ExitConfirmation::ask(); }(), QStringLiteral("exit confirmation"));
    // Returned without waiting for the user, so the value says nothing about the choice made.
    return true;
}
