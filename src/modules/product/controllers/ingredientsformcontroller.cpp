/*
 * Reads, edits and saves the recipe of one item. A read fills m_loadedRecipes and the form; the
 * pickers fill the m_selected fields, and handleSubmit turns those into a line of m_components.
 * saveIngredients builds its request from these lines and uses m_loadedRecipes to choose between
 * editing and creating, so a read must have succeeded before a save. The coroutines hold a
 * QPointer to the controller and test it after a wait before touching members again. formChanged
 * announces form fields and lines, stateChanged the loading, saving and loaded recipe.
 */
#include "modules/product/controllers/ingredientsformcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/numberformat.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/report/ingredients/ingredientrepository.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

namespace {

// One function shared by every controller instance, built at the first call, so setDownloader can
// replace it before or after a controller exists.
IngredientsFormController::SetDownloader &downloader()
{
    static IngredientsFormController::SetDownloader d = [](QString key) { return Sync::runSet(std::move(key)); };
    return d;
}

// How long the recipe form stays after a save, so the user sees it finish.
constexpr int kLeaveAfterSaveMs = 3000;

// A line's quantity as typed again in the component form: plain digits, "." before decimals.
QString quantityText(double quantity)
{
    // Three decimals are written first and the trailing zeros cut, with the dot if nothing follows
    // it: 2.5 goes from "2.500" to "2.5", and 10 from "10.000" to "10". The zero of a whole 10
    // stays because the match must reach the end of the text.
    return QString::number(quantity, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A line's quantity as the recipe form lists it, grouped for the shown language.
QString shownQuantity(double quantity)
{
    // English groups with a comma and marks decimals with a dot; any other language gets the two
    // swapped. This text is for display, so the component form uses quantityText instead.
    const bool english = Lang::t(QStringLiteral("lang")) == u"en";
    return NumberText::grouped(quantity, 0, 3, english ? u',' : u'.', english ? u'.' : u',');
}

ProductVariantModel itemOf(const QVariantMap &map)
{
    return ProductVariantModel::fromJson(QJsonObject::fromVariantMap(map));
}

} // namespace

const QString IngredientsFormController::productSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Product/ProductIngredientSheet.qml");
const QString IngredientsFormController::unitSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Product/IngredientUnitSheet.qml");
const QString IngredientsFormController::warehouseSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/WarehouseListBuilder.qml");

void IngredientsFormController::setDownloader(SetDownloader d)
{
    // An empty function puts the normal Sync::runSet download back, which lets a test undo its
    // replacement.
    downloader() = d ? std::move(d) : [](QString key) { return Sync::runSet(std::move(key)); };
}

QCoro::Task<> IngredientsFormController::download(QString setKey)
{
    return downloader()(std::move(setKey));
}

IngredientsFormController::IngredientsFormController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_shared<IngredientRepository>())
{
    // The default warehouse is requested during construction; saveIngredients tries again if none
    // was found.
    onInit();
}

IngredientsFormController::~IngredientsFormController() = default;

IngredientsFormController &IngredientsFormController::to()
{
    return *Container::instance().findOrPut<IngredientsFormController>();
}

void IngredientsFormController::onInit()
{
    runDetached(getWarehouseFromSettingTransaction(), QStringLiteral("recipe default warehouse"));
}

// The body has no co_await, and a QCoro task starts running when called, so the read is finished
// by the time the caller gets the task. The co_return at the end is what makes this a coroutine.
QCoro::Task<> IngredientsFormController::getWarehouseFromSettingTransaction()
{
    m_transactionSettings = DBProvider::db().settingTransactionGet();
    const auto id = GFunction::getArrayByKey(m_transactionSettings, QStringLiteral("warehouse"));
    const auto name = GFunction::getArrayByKey(m_transactionSettings, QStringLiteral("warehouse_name"));
    // Both settings must exist and the id must hold text; the name may be empty. Otherwise
    // m_defaultWarehouse keeps its earlier value, which is none at the start.
    if (id && name && !id->value.isEmpty()) {
        Warehouse w;
        w.id = id->value;
        w.name = name->value;
        m_defaultWarehouse = w;
    }
    co_return;
}

// ---- reading a recipe

QCoro::Task<Ingredients> IngredientsFormController::getIngredientByFinishGoodsId(ProductVariantModel item)
{
    QPointer<IngredientsFormController> self(this);
    // The local shared pointer keeps the repository alive during the request even if the
    // controller is destroyed.
    std::shared_ptr<IngredientRepository> repository = m_repository;
    m_loadingProductId = item.id.value_or(QString());
    m_isLoadingRecipe = true;
    emit stateChanged();
    Ingredients page;
    try {
        page = co_await repository->getIngredientByFinishGoodsId(item.id.value_or(QString()));
    } catch (...) {
        // The loading flag must fall on failure too, or startSetIngredient and startOpenRecipeOf
        // would go on refusing taps. m_loadedRecipes and the form are untouched, and the exception
        // goes on to the caller.
        if (self) {
            m_isLoadingRecipe = false;
            emit stateChanged();
        }
        throw;
    }
    if (!self)
        co_return page;
    m_loadedRecipes = page;
    // The list just read replaces what was known about the item, so no earlier creation is left in
    // doubt.
    m_unsureNumber.reset();
    m_loadedFor = item.id.value_or(QString());
    // Either sign of an empty answer starts a new recipe; with several formulas the first is
    // edited.
    if (page.count <= 0 || page.results.isEmpty())
        setParentProduct(item);
    else
        setFormData(page.results.first());
    // The flag falls before the signal because loadedRecipe answers with an empty map while it is
    // set.
    m_isLoadingRecipe = false;
    emit stateChanged();
    co_return page;
}

QCoro::Task<> IngredientsFormController::setIngredient(ProductVariantModel item)
{
    QPointer<IngredientsFormController> self(this);
    try {
        co_await getIngredientByFinishGoodsId(item);
    } catch (...) {
        // The list stays; the HTTP layer has said what went wrong.
        co_return;
    }
    // The form opens after the read has filled it, so it does not show the lines of the item
    // before.
    if (self)
        co_await Navigator::instance().push(Routes::ingredientsFormView);
}

void IngredientsFormController::startSetIngredient(const QVariantMap &item)
{
    // A second tap during a read is dropped; otherwise two reads could fill the same form and open
    // it twice.
    if (m_isLoadingRecipe)
        return;
    runDetached(setIngredient(itemOf(item)), QStringLiteral("recipe of an item"));
}

void IngredientsFormController::loadRecipe(const QVariantMap &item)
{
    // The lambda captures nothing and takes its data as parameters, because a coroutine's
    // parameters are kept in its own frame while captures live in the lambda object, which ends
    // with this function. It uses self just to start the call, so it needs no QPointer after the
    // wait.
    auto quiet = [](IngredientsFormController *self, ProductVariantModel it) -> QCoro::Task<> {
        try {
            co_await self->getIngredientByFinishGoodsId(std::move(it));
        } catch (...) {
        }
    };
    runDetached(quiet(this, itemOf(item)), QStringLiteral("recipe of the detail's item"));
}

QCoro::Task<> IngredientsFormController::openRecipeOf(Product entry)
{
    QPointer<IngredientsFormController> self(this);
    // Several items need a choice first, so the item list opens; an entry without items does
    // nothing.
    if (entry.products.size() > 1) {
        co_await Navigator::instance().push(Routes::variantProductListIngredient, QJsonObject(entry.toJson()).toVariantMap());
        co_return;
    }
    if (entry.products.isEmpty())
        co_return;
    const ProductVariantModel item = entry.products.first();
    co_await setIngredient(item);
    // What the user saved or left behind: the detail shows the item's recipe as stored.
    if (self && !m_isSaving)
        loadRecipe(QJsonObject(item.toJson()).toVariantMap());
}

void IngredientsFormController::startOpenRecipeOf(const QVariantMap &entry)
{
    if (m_isLoadingRecipe)
        return;
    runDetached(openRecipeOf(Product::fromJson(QJsonObject::fromVariantMap(entry))), QStringLiteral("recipe opener"));
}

void IngredientsFormController::setParentProduct(const ProductVariantModel &item)
{
    // Lines of the item shown before must not carry over into a new recipe.
    m_components.clear();
    m_parentProduct = item;
    m_recipeName = item.name;
    emit formChanged();
}

void IngredientsFormController::setFormData(const Ingredient &formula)
{
    m_components.clear();
    // The parent is rebuilt from the formula's first finished item with id, name, code and unit;
    // its other fields keep their defaults. The unit comes from the line, not from the product,
    // and body sends it back.
    ProductVariantModel parent;
    if (!formula.finishGoods.isEmpty()) {
        const FinishGoods &line = formula.finishGoods.first();
        parent.id = line.product.id;
        parent.name = line.product.name;
        parent.code = line.product.code;
        parent.unit = line.unit;
    }
    m_parentProduct = parent;
    // The name field starts from the item's name; a save sends it as the formula's number.
    m_recipeName = parent.name;
    m_components.append(formula.rawMaterials);
    emit formChanged();
}

// ---- pickers

QCoro::Task<QVariant> IngredientsFormController::openSheet(QString page, QString titleKey)
{
    const QString title = Lang::t(QStringLiteral("select")) + QLatin1Char(' ') + Lang::t(titleKey);
    QVariantMap properties;
    properties.insert(QStringLiteral("title"), title);
    const QVariant chosen = co_await Navigator::instance().showDialog(QUrl(page), properties);
    co_return chosen;
}

QCoro::Task<> IngredientsFormController::openModalProductIngredient()
{
    QPointer<IngredientsFormController> self(this);
    const QVariant chosen = co_await openSheet(productSheetPage, QStringLiteral("product"));
    // A choice counts when its map has an "id". A result that holds no map converts to an empty
    // one, so the selection stays as it was. The unit and warehouse pickers follow the same rule.
    if (self && chosen.toMap().contains(QStringLiteral("id")))
        selectProduct(itemOf(chosen.toMap()));
}

QCoro::Task<> IngredientsFormController::openModalUnit()
{
    QPointer<IngredientsFormController> self(this);
    const QVariant chosen = co_await openSheet(unitSheetPage, QStringLiteral("unit"));
    if (self && chosen.toMap().contains(QStringLiteral("id")))
        selectUnit(Unit::fromJson(QJsonObject::fromVariantMap(chosen.toMap())));
}

QCoro::Task<> IngredientsFormController::openModalWarehouse()
{
    QPointer<IngredientsFormController> self(this);
    const QVariant chosen = co_await openSheet(warehouseSheetPage, QStringLiteral("warehouse"));
    if (self && chosen.toMap().contains(QStringLiteral("id")))
        selectWarehouse(Warehouse::fromJson(QJsonObject::fromVariantMap(chosen.toMap())));
}

void IngredientsFormController::startModalProductIngredient()
{
    runDetached(openModalProductIngredient(), QStringLiteral("recipe item sheet"));
}

void IngredientsFormController::startModalUnit()
{
    runDetached(openModalUnit(), QStringLiteral("recipe unit sheet"));
}

void IngredientsFormController::startModalWarehouse()
{
    runDetached(openModalWarehouse(), QStringLiteral("recipe warehouse sheet"));
}

void IngredientsFormController::selectProduct(const ProductVariantModel &item)
{
    // The object and its shown name are set together, because componentFormComplete asks for both.
    // The chosen warehouse is left alone.
    m_selectedProduct = item;
    m_productName = item.name;
    // The item's own unit replaces one chosen before.
    m_selectedUnit = item.unit;
    m_unitName = item.unit.name;
    emit formChanged();
}

void IngredientsFormController::selectUnit(const Unit &unit)
{
    m_selectedUnit = unit;
    m_unitName = unit.name;
    emit formChanged();
}

void IngredientsFormController::selectWarehouse(const Warehouse &warehouse)
{
    m_selectedWarehouse = warehouse;
    m_warehouseName = warehouse.name;
    emit formChanged();
}

void IngredientsFormController::selectProductMap(const QVariantMap &item)
{
    selectProduct(itemOf(item));
}

void IngredientsFormController::selectUnitMap(const QVariantMap &unit)
{
    selectUnit(Unit::fromJson(QJsonObject::fromVariantMap(unit)));
}

void IngredientsFormController::selectWarehouseMap(const QVariantMap &warehouse)
{
    selectWarehouse(Warehouse::fromJson(QJsonObject::fromVariantMap(warehouse)));
}

// ---- lines

void IngredientsFormController::replaceIngredientItems(int index)
{
    // The index comes from the screen and may be out of date, so one outside the list is ignored.
    if (index < 0 || index >= m_components.size())
        return;
    const RawMaterials &line = m_components.at(index);
    m_editedIndex = index;
    m_editedProduct = line.product;
    m_selectedProduct = line.product;
    m_selectedUnit = line.unit;
    m_selectedWarehouse = line.warehouse;
    m_productName = line.product.name;
    // The quantity goes in as plain text that can be typed over. A line of 2.5 opens as "2.5", and
    // quantityError then asks for a whole number before the form can be submitted.
    m_quantity = quantityText(line.quantity);
    m_unitName = line.unit.name;
    m_warehouseName = line.warehouse.name;
    emit formChanged();
}

void IngredientsFormController::deleteIngredientByIndex(int index)
{
    if (index < 0 || index >= m_components.size())
        return;
    m_components.removeAt(index);
    // A line being edited keeps its place among the others.
    if (m_editedIndex == index)
        m_editedIndex = -1;
    else if (m_editedIndex > index)
        --m_editedIndex;
    emit formChanged();
}

QString IngredientsFormController::quantityError(const QString &text) const
{
    // Spaces around the number are ignored, here and in handleSubmit. The pattern wants digits and
    // nothing between them, so "12" passes while "2.5" and "1,000" do not.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Lang::t(QStringLiteral("field_required"));
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (!whole.match(t).hasMatch())
        return Lang::t(QStringLiteral("whole_number_only"));
    return QString();
}

bool IngredientsFormController::componentFormComplete() const
{
    return m_selectedProduct && m_selectedUnit && m_selectedWarehouse && !m_productName.trimmed().isEmpty()
           && !m_unitName.trimmed().isEmpty() && !m_warehouseName.trimmed().isEmpty();
}

bool IngredientsFormController::handleSubmit()
{
    if (!componentFormComplete() || !quantityError(m_quantity).isEmpty())
        return false;
    bool ok = false;
    // The pattern does not limit the length, so a number such as 99999999999999999999 passes it
    // but does not fit 64 bits. The conversion reports that, and the form stays unchanged.
    const qint64 quantity = m_quantity.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    if (m_editedIndex >= 0 && m_editedIndex < m_components.size()) {
        // The line put into the form, by its place: the same item may stand in several lines.
        RawMaterials &line = m_components[m_editedIndex];
        // These four fields are overwritten in place, so the edited line keeps its position and
        // its other data, such as an id from the server.
        line.product = *m_selectedProduct;
        line.quantity = double(quantity);
        line.unit = *m_selectedUnit;
        line.warehouse = *m_selectedWarehouse;
    } else {
        // A new line has no id yet: the server gives it one (an id here would name another line).
        RawMaterials line;
        line.product = *m_selectedProduct;
        line.quantity = double(quantity);
        line.unit = *m_selectedUnit;
        line.warehouse = *m_selectedWarehouse;
        m_components.append(line);
    }
    // This must come after the line is written, since it empties the selections and m_editedIndex
    // read above. Its formChanged also tells the list about the new or changed line.
    clearAllItems(true);
    // The screen is closed just when the component form is on top with no sheet over it; otherwise
    // another page or sheet would be closed.
    if (Navigator::instance().currentName() == Routes::ingredientsComponentFormView && !Navigator::instance().dialogOpen())
        Navigator::instance().close();
    return true;
}

void IngredientsFormController::clearAllItems(bool keepComponents)
{
    // The parent item, the recipe name and m_loadedRecipes are not touched, so the recipe being
    // edited stays known.
    m_selectedProduct.reset();
    m_selectedUnit.reset();
    m_selectedWarehouse.reset();
    m_productName.clear();
    m_quantity.clear();
    m_unitName.clear();
    m_warehouseName.clear();
    if (!keepComponents)
        m_components.clear();
    m_editedProduct = ProductVariantModel{};
    m_editedIndex = -1;
    emit formChanged();
}

void IngredientsFormController::handleBackAction(const QString &screen)
{
    Navigator &nav = Navigator::instance();
    if (nav.dialogOpen()) {
        nav.close();
        return;
    }
    const QString current = nav.currentName();
    // An empty screen name skips this test and acts on whatever page is on top.
    if (!screen.isEmpty() && current != screen)
        return;
    // Leaving the component form drops only its fields; leaving the recipe form, its lines too.
    clearAllItems(current == Routes::ingredientsComponentFormView);
    nav.close();
}

// ---- saving

IngredientItems IngredientsFormController::body() const
{
    // A save calls this after checking that the default warehouse is known; without one an empty
    // Warehouse goes in. The finished item is sent with quantity 1, so the component quantities
    // stand for one unit of it.
    IngredientItems items;
    items.number = m_recipeName;
    items.rawMaterials = m_components;
    FinishGoods finished;
    finished.id = QString();
    finished.warehouse = m_defaultWarehouse.value_or(Warehouse{});
    finished.product = m_parentProduct;
    finished.unit = m_parentProduct.unit;
    finished.rate = 1;
    finished.quantity = 1;
    items.finishGoods = {finished};
    return items;
}

// The checks run first and can end the save without a request. Then the formula is edited or
// created, the two local sets are downloaded, and after a short wait the form is emptied and left.
// Exceptions from the requests and downloads are turned into one text, shown after the try block.
QCoro::Task<> IngredientsFormController::saveIngredients()
{
    QPointer<IngredientsFormController> self(this);
    if (m_isSaving || m_recipeName.trimmed().isEmpty())
        co_return;
    if (m_components.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("component_empty")));
        co_return;
    }
    // A warehouse chosen in the settings since the form opened counts; an unreadable table counts as none.
    if (!m_defaultWarehouse) {
        try {
            co_await getWarehouseFromSettingTransaction();
        } catch (...) {
        }
    }
    if (!self)
        co_return;
    if (!m_defaultWarehouse) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("recipe_warehouse_missing")));
        co_return;
    }
    // m_loadedRecipes decides between editing and creating, so without a completed read nothing is
    // sent; a formula needs the id of its finished item as well.
    if (!m_loadedRecipes || m_parentProduct.id.value_or(QString()).isEmpty())
        co_return;
    m_isSaving = true;
    emit stateChanged();
    std::shared_ptr<IngredientRepository> repository = m_repository;
    // The body is fixed before the first request, so typing during the save changes neither what
    // is sent nor the number the answer is compared with.
    const IngredientItems items = body();
    QString failure;
    try {
        // Suppose a creation named "Iced tea" lost its answer. The next save reads the item's
        // formulas, and if one has the number "Iced tea" it becomes the loaded recipe and is
        // edited, not created a second time. With no match m_loadedRecipes stays as it was. If
        // this read fails, m_unsureNumber is kept and the next save looks again.
        if (m_unsureNumber) {
            // The last creation may be stored: the item's formula with the number it sent is the one made.
            const QString parentId = m_parentProduct.id.value_or(QString());
            const Ingredients page = co_await repository->getIngredientByFinishGoodsId(parentId);
            if (!self)
                co_return;
            for (const Ingredient &made : page.results) {
                if (made.number != *m_unsureNumber || made.id.isEmpty())
                    continue;
                Ingredients found;
                found.count = 1;
                found.results = {made};
                m_loadedRecipes = found;
                break;
            }
            // The number is dropped after the loop, which still compares with it, and after a read
            // that succeeded.
            m_unsureNumber.reset();
        }
        // This is worked out after the lookup above, which can turn a creation into an edit.
        const bool edit = m_loadedRecipes->count != 0 && !m_loadedRecipes->results.isEmpty();
        const QString id = edit ? m_loadedRecipes->results.first().id : QString();
        Ingredient stored;
        if (edit) {
            stored = co_await repository->editIngredients(items, id);
            // Another formula's answer is no proof that this one was saved.
            if (stored.id != id)
                throw FailureMessage(Lang::t(QStringLiteral("something_wrong")));
        } else {
            // The inner try covers the creation alone. ServerError has to be caught before the
            // general handler, as a clear refusal must not set m_unsureNumber; with any other
            // exception the formula may have been stored.
            try {
                stored = co_await repository->sendIngredients(items);
            } catch (const ServerError &) {
                throw; // the server said no: nothing was stored
            } catch (...) {
                // The controller may be gone by now, so the number is noted only if it still
                // exists; the exception is passed on either way.
                if (self)
                    m_unsureNumber = items.number;
                throw;
            }
            // Only the formula sent, with the id the server gave it, is the one made.
            if (stored.id.isEmpty() || stored.number != items.number) {
                if (self)
                    m_unsureNumber = items.number;
                throw FailureMessage(Lang::t(QStringLiteral("something_wrong")));
            }
        }
        if (!self)
            co_return;
        // Saving again (after a failed download) edits this formula instead of making another.
        if (edit) {
            // The stored answer replaces the loaded formula, so the next save and loadedRecipe
            // both start from it.
            m_loadedRecipes->results.first() = stored;
        } else {
            Ingredients created;
            created.count = 1;
            created.results = {stored};
            m_loadedRecipes = created;
        }
        // The sets are downloaded one after the other. download is static and needs no controller,
        // so no check is required between the two waits.
        co_await download(QStringLiteral("product_addons"));
        co_await download(QStringLiteral("product_catalogs"));
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        // Lowering the flag lets the user save again. The lines and the name are still in the
        // form, and m_loadedRecipes or m_unsureNumber tells the next save how far this one got.
        m_isSaving = false;
        emit stateChanged();
        Notifier::instance()->warning(failure);
        co_return;
    }
    // m_isSaving stays set through these three seconds, so another save is refused while the
    // finished form is still shown.
    co_await Clock::instance()->sleep(kLeaveAfterSaveMs);
    if (!self)
        co_return;
    m_isSaving = false;
    m_components.clear();
    // m_loadedRecipes is kept, so the product detail can go on showing the saved lines after the
    // form is emptied.
    clearAllItems();
    emit stateChanged();
    // The user may have gone back or opened a sheet during the wait, so the page is closed only if
    // the recipe form is still on top.
    if (Navigator::instance().currentName() == Routes::ingredientsFormView && !Navigator::instance().dialogOpen())
        Navigator::instance().close();
}

void IngredientsFormController::startSaveIngredients()
{
    runDetached(saveIngredients(), QStringLiteral("recipe save"));
}

// ---- state for the screens

void IngredientsFormController::setRecipeNameController(const QString &text)
{
    // Returning on equal text stops a field that writes its value back after formChanged from
    // setting off the signal again. setQuantityController does the same.
    if (text == m_recipeName)
        return;
    m_recipeName = text;
    emit formChanged();
}

void IngredientsFormController::setQuantityController(const QString &text)
{
    if (text == m_quantity)
        return;
    m_quantity = text;
    emit formChanged();
}

QVariantMap IngredientsFormController::parentProductMap() const
{
    return m_parentProduct.toJson().toVariantMap();
}

QVariantList IngredientsFormController::componentRows() const
{
    // Rows keep the order of m_components, so a row's position is the index that
    // replaceIngredientItems and deleteIngredientByIndex expect.
    QVariantList rows;
    for (const RawMaterials &line : m_components) {
        rows.append(QVariantMap{{QStringLiteral("name"), line.product.name},
                                {QStringLiteral("quantity"), shownQuantity(line.quantity)},
                                {QStringLiteral("unitCode"), line.unit.code},
                                {QStringLiteral("warehouseName"), line.warehouse.name}});
    }
    return rows;
}

void IngredientsFormController::setProduct(const Product &entry)
{
    // This is the entry whose items are listed to choose from, held apart from m_parentProduct,
    // the item whose recipe is in the form.
    m_product = entry;
    emit productChanged();
}

QVariantMap IngredientsFormController::productMap() const
{
    return m_product.toJson().toVariantMap();
}

void IngredientsFormController::setProductMap(const QVariantMap &entry)
{
    setProduct(Product::fromJson(QJsonObject::fromVariantMap(entry)));
}

QVariantList IngredientsFormController::productItems() const
{
    QVariantList rows;
    for (const ProductVariantModel &item : m_product.products) {
        QVariantMap row = item.toJson().toVariantMap();
        // The formatted price is added beside the item's own fields, so a row can still be passed
        // to startSetIngredient as an item.
        row.insert(QStringLiteral("priceText"), GFunction::moneyText(item.unitPrice));
        rows.append(row);
    }
    return rows;
}

QVariantMap IngredientsFormController::loadedRecipe() const
{
    QVariantList lines;
    // During a read the map is empty, so the previous item's lines are not shown for the new one.
    // Afterwards productId names the item read, and an item without a recipe has an empty line
    // list.
    if (m_isLoadingRecipe)
        return {};
    if (m_loadedRecipes && !m_loadedRecipes->results.isEmpty()) {
        for (const RawMaterials &line : m_loadedRecipes->results.first().rawMaterials)
            lines.append(line.toJson().toVariantMap());
    }
    return {{QStringLiteral("productId"), m_loadedFor}, {QStringLiteral("raw_materials"), lines}};
}
