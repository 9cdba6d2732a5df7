#pragma once

#include "modules/product-attributes/repositories/variantrepository.h"
#include "records/product/product.h"
#include "records/variant/variant.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The variant list, the choice of options for a product, the variations generated from it with
// their prices, and their hand-over to the product form. One instance serves every variant screen
// of a flow (the container's first one).
class VariantController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY variantListChanged)
    Q_PROPERTY(bool isLoadMore READ isLoadMore NOTIFY variantListChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY variantCreateFormChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY variantCreateFormChanged)
    Q_PROPERTY(QString openSlideId READ openSlideId NOTIFY variantListChanged)
    // What the variant screens read: the loaded types and the type form's texts.
    Q_PROPERTY(int typeCount READ typeCount NOTIFY variantListChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY variantListChanged)
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY variantCreateFormChanged)
    Q_PROPERTY(QStringList optionNames READ optionNames NOTIFY variantCreateFormChanged)
    Q_PROPERTY(bool autovalidate READ autovalidate NOTIFY variantCreateFormChanged)

public:
    explicit VariantController(QObject *parent = nullptr);
    static VariantController &to();

    // --- the type list ---
    QCoro::Task<> get(QueryParam param);
    QCoro::Task<> loadmore();
    // The list screens' query: 20 rows, 10 when searching, types ordered by name.
    static QueryParam listQuery(const QString &search = QString());

    // --- the option choice ---
    Q_INVOKABLE void setVariant(const QString &optionId);
    bool checkOptionExist(const QList<Variant> &options) const;
    bool checkAllVariant(const QList<Variant> &options) const;
    void chooseAllVariantByCategory(const QList<Variant> &options, int typeIndex);
    void removeAllVariant(int typeIndex);
    void setAllVariant(int typeIndex);

    // --- the variations ---
    QList<VariantCategory> combineVariant() const;
    QStringList generateVariation(QList<VariantCategory> types);
    static QList<QStringList> proccessVariation(const QList<QList<Variant>> &optionLists);
    void setVariation();
    void setVariants(const QList<Variation> &stored, const Product &product);
    void checkInitialVariant(QList<ProductVariantModel> items);
    Q_INVOKABLE void switchVariant(bool active, int index);
    Q_INVOKABLE void changeAmountVariant(const QString &text, int index);
    Q_INVOKABLE void setAllPrice();
    QString getRangePriceVariant(const QList<SellingPrice> &rows) const;
    // Closes the variation list with the active variations and their types (two at least).
    Q_INVOKABLE void applyVariant();
    static QVariantMap variantResult(const QList<VariationForm> &active, const QList<VariantCategory> &types);

    // --- the type form ---
    void setFormField(const VariantCategory &type);
    // The form is valid when the type and every option row have a name.
    bool validateTypeForm() const;
    Q_INVOKABLE void onAdd();
    Q_INVOKABLE void addTextField();
    Q_INVOKABLE void deleteField(int index);
    Q_INVOKABLE void changeNameVariant(const QString &text, int index);
    QCoro::Task<> onSave();
    QCoro::Task<> createVariant();
    QCoro::Task<QList<VariantCategory>> createCategory();
    QCoro::Task<> updateVariant();
    // An answer containing "already used" asks whether to force the edit instead of failing.
    QCoro::Task<> updateCategory(bool force = false);
    QCoro::Task<> showModalWarning(QString message);
    // Resets the form to an empty creation and closes the current screen.
    Q_INVOKABLE bool onBack();
    QCoro::Task<> deleteCategory(VariantCategory type);
    Q_INVOKABLE void setOpenSlideId(const QString &id);
    // An option's code: its name, "-" and six upper-case letters or digits.
    static QString optionCode(const QString &name);

    // --- starters for the variant screens (not waited for; failures are logged) ---
    int typeCount() const { return int(variantCategories.results.size()); }
    // The loaded type at index as its JSON map; empty beyond the list.
    Q_INVOKABLE QVariantMap typeAt(int index) const;
    // The list query, or a search of the text (10 a page, even for an empty text).
    Q_INVOKABLE void startGet();
    Q_INVOKABLE void startSearch(const QString &text);
    // The next page, while fewer types are loaded than the server counts, a next link exists and
    // no page is being read.
    Q_INVOKABLE bool startLoadMore();
    // Fills the form with the loaded type at index, opens it and reads the list again once it closes.
    Q_INVOKABLE void startEdit(int index);
    // The create button's form: no option row until one is added.
    Q_INVOKABLE void clearOptionDrafts();
    Q_INVOKABLE void startSave();
    // The confirmed deletion of a type (its JSON map); ignored while one runs.
    Q_INVOKABLE void startDelete(const QVariantMap &type);
    QString typeName() const { return typeNameField; }
    void setTypeName(const QString &text);
    QStringList optionNames() const { return optionNameFields; }
    bool isDeleting() const { return m_isDeleting; }

    // --- the multi-price form of a variation (index) or of all variations (none) ---
    void initialMultiPriceForm(std::optional<int> index = std::nullopt,
                               std::optional<QList<SellingPrice>> formSellingPrice = std::nullopt);
    Q_INVOKABLE void addMultiPrice();
    // A stored row's local copy is deleted only once the product is saved (applyRemovedRows).
    Q_INVOKABLE void removeMultiPrice(int index);
    // key: "price_method", "classification", "outlet", "selling_price" or "persen".
    void onChangeMultiPriceForm(const QString &key, const QJsonValue &value, int index);
    void calculateMultiPrice(const QString &mode, int index);
    Q_INVOKABLE void switchVariantMultiPrice(bool on, int index);
    void onSaveMultiPrice(std::optional<int> index = std::nullopt, bool fromProductForm = false);
    Q_INVOKABLE void clearAllFormMultiPrice(bool isClearSellingPrice = false);
    // The product was saved: delete the local copies of the stored rows removed in saved forms.
    void applyRemovedRows();
    const QList<SellingPrice> &removedRows() const { return m_removedRows; }
    // A saved row of the form: the method as type, quantity 1 to 999999999, the default unit and
    // the company currency.
    SellingPrice savedRow(const SellingPrice &formRow) const;

    QString priceMethod = QStringLiteral("fixed_price");
    QString priceMethodField;
    QString multiPriceNameField;
    QString multiPriceRangeField;
    QStringList classificationFields;
    QStringList outletFields;
    QStringList rateFields;
    QStringList priceFields;
    static const QList<QPair<QString, QString>> priceMethods; // name, type

    bool isLoading() const { return m_isLoading; }
    bool isLoadMore() const { return m_isLoadMore; }
    bool isEdit() const { return m_isEdit; }
    bool isSaving() const { return m_isSaving; }
    bool autovalidate() const { return m_autovalidate; }
    QString openSlideId() const { return m_openSlideId; }

    VariantRepository &repository() { return m_repository; }
    VariantCategories variantCategories;
    std::optional<VariantCategory> editedCategory;
    QStringList selectedOptionIds;
    QList<VariationForm> variationForms;
    QList<VariantCategory> categoryVariant;
    QList<VariantCategory> createdCategories;
    QList<Variant> optionDrafts{Variant{}};
    QList<SellingPrice> sellingPrices; // multi-price rows for all variations
    QList<SellingPrice> formSellingPrices;
    QList<ProductVariantModel> productItems;
    Product product;
    QString productName;
    double standardPrice = 0;

    // Texts of the form fields the screens bind; the price lists run index for index with variationForms.
    QStringList variationPriceFields{QString()};
    QStringList multiPriceVariation{QString()};
    QStringList optionNameFields{QString()};
    QString allPriceField;
    QString allPriceRangeField;
    QString typeNameField;
    QString standardPriceField;

    // Delay before stored items are matched to fresh variations.
    static constexpr int kMatchDelayMs = 600;

    // ---- what the variations list, the variant choice and the variation multi-price sheet read and call
    Q_PROPERTY(int variationCount READ variationCount NOTIFY variantListChanged)
    Q_PROPERTY(QString allPriceText READ allPriceText WRITE setAllPriceText NOTIFY variantListChanged)
    Q_PROPERTY(QString allPriceRange READ allPriceRange NOTIFY variantListChanged)
    Q_PROPERTY(bool hasAllRows READ hasAllRows NOTIFY variantListChanged)
    Q_PROPERTY(bool isProductUsed READ isProductUsed NOTIFY variantListChanged)
    Q_PROPERTY(QString productNameText READ productNameText WRITE setProductNameText NOTIFY variantListChanged)
    Q_PROPERTY(QStringList chosenOptionIds READ chosenOptionIds NOTIFY variantListChanged)
    Q_PROPERTY(QString sheetStandardPrice READ sheetStandardPrice WRITE setSheetStandardPrice NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QString sheetPriceMethod READ sheetPriceMethod NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QString sheetPriceMethodType READ sheetPriceMethodType NOTIFY multiPriceFormChanged)
    Q_PROPERTY(bool sheetPercentShown READ sheetPercentShown NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QString sheetNameField READ sheetNameField NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QString sheetRangeField READ sheetRangeField NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QStringList sheetClassificationFields READ sheetClassificationFields NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QStringList sheetOutletFields READ sheetOutletFields NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QStringList sheetPriceFields READ sheetPriceFields NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QStringList sheetPercentFields READ sheetPercentFields NOTIFY multiPriceFormChanged)
    Q_PROPERTY(QVariantList sheetRows READ sheetRows NOTIFY multiPriceFormChanged)
public:
    int variationCount() const { return int(variationForms.size()); }
    // The variation at index for its row: {name, amount, is_active, isMultiPrice, hasRows, priceField,
    // rangeField}; empty beyond the list.
    Q_INVOKABLE QVariantMap variationAt(int index) const;
    // A typed price of a variation: the field keeps the text, the variation its amount.
    Q_INVOKABLE void setVariationPrice(const QString &text, int index);
    QString allPriceText() const { return allPriceField; }
    void setAllPriceText(const QString &text);
    QString allPriceRange() const { return allPriceRangeField; }
    bool hasAllRows() const { return !sellingPrices.isEmpty(); }
    bool isProductUsed() const { return product.isUsed; }
    QString productNameText() const { return productName; }
    void setProductNameText(const QString &name);
    QStringList chosenOptionIds() const { return selectedOptionIds; }
    // The active variations' names joined by ", " (the all-variations sheet's title).
    Q_INVOKABLE QString activeVariationNames() const;
    // An amount field's edit: "." between thousands, "," before the decimals.
    Q_INVOKABLE QString editPrice(const QString &oldText, const QString &newText) const;

    // The variant choice: the type at index with its options and marks {id, name, isNewData,
    // allChosen, anyChosen, options: [{id, label, chosen}]}.
    Q_INVOKABLE QVariantMap choiceTypeAt(int index) const;
    Q_INVOKABLE void chooseAllAt(int index);
    // The type form opened from the choice, named after the product.
    Q_INVOKABLE void prepareCreateType();
    // The choice's save: generates the variations (warns when nothing is chosen), then back to the
    // variations list below, or opens it and closes with its result.
    Q_INVOKABLE void startSaveChoice();
    QCoro::Task<> saveChoice();

    // The position among all variations of the position-th active one (the product's items are the
    // active variations in order); -1 when there are fewer.
    int activeVariationAt(int position) const;
    // The multi-price sheet of a variation (index) or of all variations (index -1).
    Q_INVOKABLE void beginMultiPrice(int index);
    // The sheet closed: saved, or (any other close) cancelled, which clears the rows of all
    // variations too unless opened for an edit; a variation left without rows leaves multi-price.
    Q_INVOKABLE void finishMultiPrice(int index, bool saved, bool isEdit);
    Q_INVOKABLE void saveMultiPrice(int index, bool isFromForm);
    // kind "selling_price" or "persen" with the typed text; the text is kept by the row's field.
    Q_INVOKABLE void changeMultiPriceRow(const QString &kind, const QString &text, int row);
    // kind "price_method" ({type, name}), "classification" or "outlet" (the chosen record).
    Q_INVOKABLE void chooseMultiPrice(const QString &kind, const QVariantMap &chosen, int row);
    Q_INVOKABLE void recalculateMultiPrice() { calculateMultiPrice(QStringLiteral("changeList"), 0); }
    // The price methods as [{name, type}].
    Q_INVOKABLE QVariantList priceMethodList() const;
    QString sheetStandardPrice() const { return standardPriceField; }
    void setSheetStandardPrice(const QString &text);
    QString sheetPriceMethod() const { return priceMethodField; }
    QString sheetPriceMethodType() const { return priceMethod; }
    bool sheetPercentShown() const { return priceMethod != QLatin1String("fixed_price"); }
    QString sheetNameField() const { return multiPriceNameField; }
    QString sheetRangeField() const { return multiPriceRangeField; }
    QStringList sheetClassificationFields() const { return classificationFields; }
    QStringList sheetOutletFields() const { return outletFields; }
    QStringList sheetPriceFields() const { return priceFields; }
    QStringList sheetPercentFields() const { return rateFields; }
    QVariantList sheetRows() const;
    // ---- end of the screens' block

signals:
    void variantListChanged();
    void multiPriceFormChanged();
    void variantCreateFormChanged();
    // The variation list closes with this result.
    void variantApplied(const QVariantMap &result);

private:
    void applyItemMatches(const QList<ProductVariantModel> &items);
    QCoro::Task<> editFromList(VariantCategory type);
    QCoro::Task<> deleteFromList(VariantCategory type);

    VariantRepository m_repository;
    bool m_isLoading = false;
    bool m_isLoadMore = false;
    bool m_isEdit = false;
    bool m_isSaving = false;
    bool m_autovalidate = false;
    bool m_isDeleting = false;
    QString m_openSlideId;
    QList<SellingPrice> m_formRemovedRows; // removed in the open form
    QList<SellingPrice> m_removedRows;     // removed in saved forms, deleted when the product saves
};
