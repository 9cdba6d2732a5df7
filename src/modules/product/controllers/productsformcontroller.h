#pragma once

#include "modules/product/controllers/multipricerows.h"
#include "modules/product/repositories/productsrepository.h"
#include "records/product/product.h"
#include "records/variant/variant.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

// The state of the product form and every screen of its flow (variations, variant and add-on
// choice, multi-price sheet): one catalogue entry with its items, the texts and switches the
// screens bind, the multi-price rows, the pickers' choices, and the submit. One instance serves
// the flow (the container's registered one).
//
// The screens never wait on the coroutines: they call the start* wrappers. The controller opens
// no picker sheet itself; a sheet hands its choice to the select*/choose* operations and closes.
class ProductsFormController : public QObject
{
    Q_OBJECT
    // --- texts of the form ---
    // The name field; a change also copies the text into nameProduct.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY productFormSectionChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY productFormSectionChanged)
    // Names of the chosen category, base unit and tax (set by the pickers).
    Q_PROPERTY(QString category READ category NOTIFY productFormSectionChanged)
    Q_PROPERTY(QString baseUnit READ baseUnit NOTIFY productFormSectionChanged)
    Q_PROPERTY(QString tax READ tax NOTIFY productFormSectionChanged)
    // The price field of a product without variants (money text).
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY productFormSectionChanged)
    // Lowest and highest of the price and its multi-prices, shown instead of the price while
    // hasSellingPrices.
    Q_PROPERTY(QString rangePriceText READ rangePriceText NOTIFY productFormSectionChanged)
    // The range over all items and their multi-prices, with the currency symbol.
    Q_PROPERTY(QString rangePrice READ rangePrice NOTIFY productFormSectionChanged)
    // A local file path or the stored image's web address; "" for none.
    Q_PROPERTY(QString productImage READ productImage NOTIFY productFormSectionChanged)
    Q_PROPERTY(QString nameProduct READ nameProduct WRITE setNameProduct NOTIFY productFormSectionChanged)
    Q_PROPERTY(QString initialCode READ initialCode NOTIFY productFormSectionChanged)
    // The search text the category and unit pickers share.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY productFormSectionChanged)

    // --- switches and states ---
    Q_PROPERTY(bool isEnabledVariant READ isEnabledVariant NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isTrackInventory READ isTrackInventory WRITE setIsTrackInventory NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isSalable READ isSalable WRITE setisSalable NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite WRITE setIsFavorite NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isDeletingVariant READ isDeletingVariant NOTIFY productFormSectionChanged)
    Q_PROPERTY(bool isToolTipShown READ isToolTipShown WRITE setIsToolTipShown NOTIFY productFormSectionChanged)
    // Fields validate as they change (after a failed submit).
    Q_PROPERTY(bool autovalidate READ autovalidate NOTIFY productFormSectionChanged)
    // The form holds a stored entry (it has an id).
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY productFormSectionChanged)
    // The product without variants has saved multi-price rows.
    Q_PROPERTY(bool hasSellingPrices READ hasSellingPrices NOTIFY productFormSectionChanged)

    // --- lists ---
    // The entry's items: [{name, unit_price, price (money or the range), has_selling_prices,
    // is_active, id}].
    Q_PROPERTY(QVariantList items READ items NOTIFY productFormSectionChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY productFormSectionChanged)
    // The chosen add-on groups: [{name, options: [{name, price}]}].
    Q_PROPERTY(QVariantList addOns READ addOns NOTIFY productFormSectionChanged)
    // Outlets the entry is restricted to: [{id, code, name}]; empty for all outlets.
    Q_PROPERTY(QVariantList restrictedOutlets READ restrictedOutletList NOTIFY productFormSectionChanged)
    // The multi-price sheet's working rows.
    Q_PROPERTY(MultiPriceRows *multiPrice READ multiPrice CONSTANT)
    // Position of the item the variation form edits (-1: none).
    Q_PROPERTY(int variationIndex READ variationIndex WRITE setVariationIndex NOTIFY productFormSectionChanged)

public:
    // Runs one download set by its key; tests record the runs instead.
    using Downloader = std::function<QCoro::Task<>(QString setKey)>;
    // nullptr restores the sync engine's download.
    static void setDownloader(Downloader downloader);

    explicit ProductsFormController(QObject *parent = nullptr);
    ~ProductsFormController() override;
    // The container's registered instance (made when none is).
    static ProductsFormController &to();

    // --- loading, reset, back ---
    // Loads an entry for edit (a copy); an entry without items or id loads nothing.
    void setFormData(const Product &entry);
    Q_INVOKABLE void setFormData(const QVariantMap &entry);
    Q_INVOKABLE void resetFormData();
    // With a sheet open only the sheet closes; otherwise asks before leaving. Always false.
    Q_INVOKABLE bool handleBackAction(bool isEdit);
    Q_INVOKABLE bool setIsActive(bool value);
    Q_INVOKABLE bool setisSalable(bool value);
    Q_INVOKABLE bool setIsFavorite(bool value);
    Q_INVOKABLE bool setIsTrackInventory(bool value);
    // Name, category and base unit are required, and the price while variants are off. Turns
    // autovalidate on when a field fails.
    Q_INVOKABLE bool validate();
    // The message under a field ("name", "category", "base_unit", "price") while autovalidate is
    // on and the field is empty, else "".
    Q_INVOKABLE QString fieldError(const QString &field) const;

    // --- submit ---
    QCoro::Task<> handleSubmit();
    Q_INVOKABLE void startSubmit();
    QCoro::Task<AttachmentModel> uploadProductImage(QString file);
    QCoro::Task<Product> editProduct(Product entry);
    QCoro::Task<> showModalWarning(QString message, Product entry);
    QCoro::Task<> handleModalFinishTour();
    // The price field's number: its last blank-separated word, "." removed, "," as the point.
    static double readPrice(const QString &text);
    // The category an entry holds: its own, named as its first item names it or as the local
    // categories do (a stored entry keeps only the id); the first item's when the entry has none.
    // The package form shows it too.
    static ProductCategory entryCategory(const Product &entry);

    // --- variations ---
    // On: the variations list opens and its result rebuilds the items. Off: only the flag.
    QCoro::Task<> setIsEnabledVariant(bool value);
    Q_INVOKABLE void startSetIsEnabledVariant(bool value);
    void setVariant(const QList<VariationForm> &forms, const QList<VariantCategory> &types);
    // A variant screen's result {"variantFormData", "categoryVariant"}; anything else is ignored.
    Q_INVOKABLE void applyVariantResult(const QVariant &result);
    // After a variation's multi-price sheet: setVariant with the variant controller's active
    // variations and its chosen types.
    Q_INVOKABLE void applyActiveVariations();
    void getRangePrice(const QList<ProductVariantModel> &items);
    QString getRangePriceVariant(const ProductVariantModel &item) const;
    // The price text of the item at position (money, or the range of its multi-prices).
    Q_INVOKABLE QString getRangePriceVariant(int position) const;
    QCoro::Task<> removeProductVariantsSelected(int position, ProductVariantModel item);
    Q_INVOKABLE void startRemoveProductVariantsSelected(int position);
    void editProductVariantSelected(int position, const ProductVariantModel &item);
    Q_INVOKABLE void editProductVariantSelected(int position, const QVariantMap &item);
    // The item at position as its JSON map (empty beyond the list).
    Q_INVOKABLE QVariantMap itemAt(int position) const;

    // --- multi-price of a product without variants ---
    // Fills the sheet from the saved rows and the price field before it opens.
    Q_INVOKABLE void initialMultiPriceForm();
    // kind: "price_method" (value {type} or the type), "classification", "outlet" (a JSON map),
    // "selling_price", "persen" (the text).
    Q_INVOKABLE void onChangeMultiPriceForm(const QString &kind, const QVariant &value, int row);
    // kind "changeList": every row; any other kind: that row.
    Q_INVOKABLE void calculateMultiPrice(const QString &kind, int row);
    Q_INVOKABLE void addMultiPrice();
    Q_INVOKABLE void removeMultiPrice(int row);
    // Empties the sheet; the saved rows too when isClearSellingPrice.
    Q_INVOKABLE void clearAllFormMultiPrice(bool isClearSellingPrice = false);
    // The sheet's Cancel and close cross (and a tap outside): the saved rows stay as they were.
    Q_INVOKABLE void cancelMultiPrice();
    // Validates the sheet; on success the saved rows become the sheet's rows and the sheet is
    // emptied. True when stored: the sheet then closes itself.
    Q_INVOKABLE bool onSaveMultiPrice(bool standardFieldsShown = true);

    // --- pickers' choices ---
    Q_INVOKABLE void selectProductCategory(const QVariantMap &category);
    Q_INVOKABLE void selectProductBaseUnit(const QVariantMap &unit, bool isBack = true);
    void selectProductBaseUnit(const Unit &unit);
    // A new product's unit: the first local unit matching "Pcs".
    QCoro::Task<> setDefaultBaseUnit();
    Q_INVOKABLE void startSetDefaultBaseUnit();
    Q_INVOKABLE void selectProductTax(const QVariantMap &tax);
    Q_INVOKABLE void setProductImage(const QString &file);
    Q_INVOKABLE void removeProductImage();
    Q_INVOKABLE void addRestrictedOutlet(const QVariantMap &outlet);
    Q_INVOKABLE void removeRestrictedOutlet(const QVariantMap &outlet);
    Q_INVOKABLE void clearRestrictedOutlet();
    // The add-on choice's result: a list of add-on groups (JSON maps); groups without options
    // are dropped. Anything but a list is ignored.
    Q_INVOKABLE void setAddon(const QVariant &groups);

    // --- state ---
    ProductsRepository &productsRepository() { return m_repository; }
    Product product;
    QList<IdCodeNameGeneral> restrictedOutlets;
    QList<SellingPrice> sellingPrices;
    std::optional<ProductVariantModel> variationData;

    QString name() const { return m_name; }
    void setName(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    QString category() const { return m_category; }
    QString baseUnit() const { return m_baseUnit; }
    QString tax() const { return m_tax; }
    QString price() const { return m_price; }
    void setPrice(const QString &text);
    QString rangePriceText() const { return m_rangePriceText; }
    QString rangePrice() const { return m_rangePrice; }
    QString productImage() const { return m_productImage; }
    QString nameProduct() const { return m_nameProduct; }
    void setNameProduct(const QString &text);
    QString initialCode() const { return m_initialCode; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isEnabledVariant() const { return m_isEnabledVariant; }
    bool isTrackInventory() const { return m_isTrackInventory; }
    bool isActive() const { return m_isActive; }
    bool isSalable() const { return m_isSalable; }
    bool isFavorite() const { return m_isFavorite; }
    bool isLoading() const { return m_isLoading; }
    bool isUpdating() const { return m_isUpdating; }
    bool isDeletingVariant() const { return m_isDeletingVariant; }
    bool isToolTipShown() const { return m_isToolTipShown; }
    void setIsToolTipShown(bool shown);
    bool autovalidate() const { return m_autovalidate; }
    bool isEdit() const;
    bool hasSellingPrices() const { return !sellingPrices.isEmpty(); }
    QVariantList items() const;
    int itemCount() const { return int(product.products.size()); }
    QVariantList addOns() const;
    QVariantList restrictedOutletList() const;
    MultiPriceRows *multiPrice() { return &m_multiPrice; }
    int variationIndex() const { return m_variationIndex; }
    void setVariationIndex(int position);
    // The id the last create returned, kept until the form is reset.
    std::optional<QString> createdId() const { return m_createdId; }
    // Stored multi-price rows removed in saved sheets, deleted locally once the product saves.
    const QList<SellingPrice> &removedSellingPrices() const { return m_removedSellingPrices; }

signals:
    void productFormSectionChanged();
    // The sheet's channel; the rows' own changed() is forwarded here.
    void multiPriceFormChanged();
    // A variation was removed.
    void productListChanged();
    // The form closed after a save (true after a create).
    void submitted(bool created);

private:
    QCoro::Task<> createPath(std::optional<AttachmentModel> uploaded);
    QCoro::Task<> editPath(std::optional<AttachmentModel> uploaded);
    QCoro::Task<> afterSave();
    // The downloads after a save; false (the failure shown) when one failed.
    QCoro::Task<bool> downloadsAfterSave();
    void applyRemovedSellingPrices();
    QCoro::Task<> leaveDialog();
    void setBusy(bool loading, bool updating);
    // Ends a busy state, the failure's text (when it has one) in the warning bar.
    void endBusyWithWarning(const QString &text, bool loading, bool updating);

    ProductsRepository m_repository;
    MultiPriceRows m_multiPrice;
    QString m_name;
    QString m_code;
    QString m_category;
    QString m_baseUnit;
    QString m_tax;
    QString m_price;
    QString m_rangePriceText;
    QString m_rangePrice;
    QString m_productImage;
    QString m_nameProduct;
    QString m_initialCode;
    QString m_searchText;
    bool m_isEnabledVariant = false;
    bool m_isTrackInventory = false;
    bool m_isActive = true;
    bool m_isSalable = true;
    bool m_isFavorite = false;
    bool m_isLoading = false;
    bool m_isUpdating = false;
    bool m_isDeletingVariant = false;
    bool m_isToolTipShown = false;
    bool m_autovalidate = false;
    int m_variationIndex = -1;
    bool m_taxPicked = false; // a tax was chosen since the form was loaded
    std::optional<QString> m_createdId;
    QList<std::optional<QString>> m_createdItemIds;
    // The entry's and the item's codes drawn for an empty code field, kept for the next save.
    QStringList m_drawnCodes;
    // The code of a create whose answer was lost or unclear: looked up before creating again.
    std::optional<QString> m_unsureCode;
    QList<SellingPrice> m_removedSellingPrices;
};
