#pragma once

#include "core/models/common.h"
#include "records/product/product.h"
#include "records/report/ingredient.h"
#include "records/settings/transactionsetting.h"
#include "records/unit/unit.h"
#include "records/warehouse/warehouse.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class IngredientRepository;

// The recipe (inventory formula) of one sellable item: the finished item, the recipe's name and
// its component lines, read from the server, edited on the recipe screens and saved as a new
// formula or over the one read. The recipe screens, the product form and the product detail share
// the registered instance.
class IngredientsFormController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString recipeNameController READ recipeNameController WRITE setRecipeNameController NOTIFY formChanged)
    Q_PROPERTY(QString productNameController READ productNameController NOTIFY formChanged)
    Q_PROPERTY(QString quantityController READ quantityController WRITE setQuantityController NOTIFY formChanged)
    Q_PROPERTY(QString unitController READ unitController NOTIFY formChanged)
    Q_PROPERTY(QString warehouseController READ warehouseController NOTIFY formChanged)
    Q_PROPERTY(QVariantMap parentProduct READ parentProductMap NOTIFY formChanged)
    // The lines as the recipe form lists them: {name, quantity, unitCode, warehouseName}.
    Q_PROPERTY(QVariantList componentRows READ componentRows NOTIFY formChanged)
    // A line is being edited on the component form (else a new line is being entered).
    Q_PROPERTY(bool isEditingLine READ isEditingLine NOTIFY formChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingRecipe READ isLoadingRecipe NOTIFY stateChanged)
    Q_PROPERTY(QString loadingProductId READ loadingProductId NOTIFY stateChanged)
    // The catalogue entry whose items the item list shows, and those items with their price texts.
    Q_PROPERTY(QVariantMap product READ productMap WRITE setProductMap NOTIFY productChanged)
    Q_PROPERTY(QVariantList productItems READ productItems NOTIFY productChanged)
    // The last read recipe as the product detail shows it: {productId, raw_materials: [...]}.
    Q_PROPERTY(QVariantMap loadedRecipe READ loadedRecipe NOTIFY stateChanged)

public:
    static const QString productSheetPage;
    static const QString unitSheetPage;
    static const QString warehouseSheetPage;

    // The downloads a save waits for; tests replace them.
    using SetDownloader = std::function<QCoro::Task<>(QString setKey)>;
    static void setDownloader(SetDownloader downloader);

    explicit IngredientsFormController(QObject *parent = nullptr);
    ~IngredientsFormController() override;

    // The registered controller (registered now when none is).
    static IngredientsFormController &to();

    // Reads the default warehouse, not waited for.
    Q_INVOKABLE void onInit();
    QCoro::Task<> getWarehouseFromSettingTransaction();

    // Reads the item's formulas and fills the form from the first one, or starts a new recipe for
    // the item when it has none. A failure leaves the form as it was and is passed on.
    QCoro::Task<Ingredients> getIngredientByFinishGoodsId(ProductVariantModel item);
    // The item list's tap: reads the item's recipe, then opens the recipe form; a failed read stays.
    QCoro::Task<> setIngredient(ProductVariantModel item);
    Q_INVOKABLE void startSetIngredient(const QVariantMap &item);
    // The product detail's read of the shown item's recipe (a failure shows nothing).
    Q_INVOKABLE void loadRecipe(const QVariantMap &item);
    // The product detail's recipe opener: the item list for an entry with several items, the
    // recipe form for a single item; the detail's recipe is read again afterwards.
    QCoro::Task<> openRecipeOf(Product entry);
    Q_INVOKABLE void startOpenRecipeOf(const QVariantMap &entry);

    void setParentProduct(const ProductVariantModel &item);
    void setFormData(const Ingredient &formula);

    // The pickers: a sheet over the current screen; a choice is taken by the select operations.
    QCoro::Task<> openModalProductIngredient();
    QCoro::Task<> openModalUnit();
    QCoro::Task<> openModalWarehouse();
    Q_INVOKABLE void startModalProductIngredient();
    Q_INVOKABLE void startModalUnit();
    Q_INVOKABLE void startModalWarehouse();
    void selectProduct(const ProductVariantModel &item);
    void selectUnit(const Unit &unit);
    void selectWarehouse(const Warehouse &warehouse);
    Q_INVOKABLE void selectProductMap(const QVariantMap &item);
    Q_INVOKABLE void selectUnitMap(const QVariantMap &unit);
    Q_INVOKABLE void selectWarehouseMap(const QVariantMap &warehouse);

    // Puts the line at position index into the component form; its save changes that line.
    Q_INVOKABLE void replaceIngredientItems(int index);
    Q_INVOKABLE void deleteIngredientByIndex(int index);
    // Takes the component form over into the lines (a new one, or the edited one) and goes back;
    // false, changing nothing, when a field is empty or the quantity is not a whole number.
    Q_INVOKABLE bool handleSubmit();
    // Empties the component form; the lines too unless keepComponents.
    Q_INVOKABLE void clearAllItems(bool keepComponents = false);
    // The back action of both recipe screens: an open sheet closes alone; the component form
    // empties only its own fields, the recipe form its lines too; then the screen is left. screen
    // names the screen asking: once it is no longer on top, a second back does nothing.
    Q_INVOKABLE void handleBackAction(const QString &screen = QString());
    // The text the quantity field shows under itself: empty when it holds a whole number.
    Q_INVOKABLE QString quantityError(const QString &text) const;
    // Validates and saves; a failure is shown and keeps the form.
    QCoro::Task<> saveIngredients();
    Q_INVOKABLE void startSaveIngredients();

    QString recipeNameController() const { return m_recipeName; }
    void setRecipeNameController(const QString &text);
    QString productNameController() const { return m_productName; }
    QString quantityController() const { return m_quantity; }
    void setQuantityController(const QString &text);
    QString unitController() const { return m_unitName; }
    QString warehouseController() const { return m_warehouseName; }
    const ProductVariantModel &parentProduct() const { return m_parentProduct; }
    QVariantMap parentProductMap() const;
    const QList<RawMaterials> &components() const { return m_components; }
    QVariantList componentRows() const;
    bool isEditingLine() const { return m_editedIndex >= 0; }
    bool isSaving() const { return m_isSaving; }
    bool isLoadingRecipe() const { return m_isLoadingRecipe; }
    QString loadingProductId() const { return m_loadingProductId; }
    const std::optional<Ingredients> &loadedRecipes() const { return m_loadedRecipes; }
    const std::optional<Warehouse> &defaultWarehouse() const { return m_defaultWarehouse; }
    const std::optional<ProductVariantModel> &selectedProduct() const { return m_selectedProduct; }
    const std::optional<Unit> &selectedUnit() const { return m_selectedUnit; }
    const std::optional<Warehouse> &selectedWarehouse() const { return m_selectedWarehouse; }
    const Product &product() const { return m_product; }
    void setProduct(const Product &entry);
    QVariantMap productMap() const;
    void setProductMap(const QVariantMap &entry);
    QVariantList productItems() const;
    QVariantMap loadedRecipe() const;
    // The body a save sends (defaultWarehouse must be known).
    IngredientItems body() const;

signals:
    void formChanged();
    void stateChanged();
    void productChanged();

private:
    static QCoro::Task<> download(QString setKey);
    QCoro::Task<QVariant> openSheet(QString page, QString titleKey);
    bool componentFormComplete() const;

    std::shared_ptr<IngredientRepository> m_repository;
    QString m_recipeName;
    QString m_productName;
    QString m_quantity;
    QString m_unitName;
    QString m_warehouseName;
    QString m_unitSearch;
    ProductVariantModel m_parentProduct;
    std::optional<ProductVariantModel> m_selectedProduct;
    std::optional<Unit> m_selectedUnit;
    std::optional<Warehouse> m_selectedWarehouse;
    ProductVariantModel m_editedProduct;
    int m_editedIndex = -1;
    QList<RawMaterials> m_components;
    bool m_isSaving = false;
    bool m_isLoadingRecipe = false;
    QString m_loadingProductId;
    std::optional<Ingredients> m_loadedRecipes;
    // The number of a formula whose creation's answer was lost or unclear: the item's formulas
    // are read again before it is created again.
    std::optional<QString> m_unsureNumber;
    // The item whose formulas m_loadedRecipes holds.
    QString m_loadedFor;
    std::optional<Warehouse> m_defaultWarehouse;
    QList<TransactionSetting> m_transactionSettings;
    Product m_product;
};
