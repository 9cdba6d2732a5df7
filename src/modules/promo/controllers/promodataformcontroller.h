#pragma once

#include "core/models/common.h"
#include "records/outlet/outlet.h"
#include "records/product/product.h"
#include "records/promo/productdiscount.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class OutletsController;
class ProductDiscountRepository;

// The promotion create and edit form of the four kinds ("special", "by_quantity", "by_amount",
// "by_product"): its fields, the outlet and day choices, the required, bundle and reward rows, the
// checks, the request body, and the create, edit and delete calls. Every change ends with updated().
//
// Texts: each text field is a QString property named after its field ("nameController" holds the
// name's text); the screens write it back (WRITE) on every edit. Row fields are string lists, one
// entry per row, written through setRowText(family, index, text).
// Checks: the forms ("form", "required", "bundle", "reward") are checked here, not by the
// fields: fieldErrors maps a field's key to its message (absent when the field passes); the
// fields show fieldErrors[key] beneath them. Keys: "name", "description", "quotaAllocation",
// "quotaDayCycle", "startDate", "endDate", "startTime", "endTime", "discount", "minimumSales";
// "requiredName.i", "requiredQty.i"; "bundleName.i", "bundleQty.i"; "rewardName.i",
// "rewardQty.i", "rewardDiscount.i", "rewardMaxQty" (i the row); "requiredProducts" (a save of
// a kind with groups found none; cleared when a bundle is added).
class PromoDataFormController : public QObject
{
    Q_OBJECT
    // Busy and state flags
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY updated)
    Q_PROPERTY(bool isLoadingDetail READ isLoadingDetail NOTIFY updated)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY updated)
    Q_PROPERTY(bool isActive READ isActive NOTIFY updated)
    Q_PROPERTY(bool isMaxQtyEnabled READ isMaxQtyEnabled NOTIFY updated)
    Q_PROPERTY(QString promoId READ promoId NOTIFY updated)
    Q_PROPERTY(QString discountType READ discountType NOTIFY updated)
    Q_PROPERTY(QString outletError READ outletError NOTIFY updated)
    Q_PROPERTY(QString dayError READ dayError NOTIFY updated)
    // Main form texts: a screen's edit announces textsChanged only, so the chips and rows are not
    // rebuilt on every key; every update of the controller announces it too.
    Q_PROPERTY(QString nameController MEMBER nameController NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionController MEMBER descriptionController NOTIFY textsChanged)
    Q_PROPERTY(QString codeController MEMBER codeController NOTIFY textsChanged)
    Q_PROPERTY(QString quotaAllocationController MEMBER quotaAllocationController NOTIFY textsChanged)
    Q_PROPERTY(QString quotaDayCycleController MEMBER quotaDayCycleController NOTIFY textsChanged)
    Q_PROPERTY(QString startDateController MEMBER startDateController NOTIFY textsChanged)
    Q_PROPERTY(QString endDateController MEMBER endDateController NOTIFY textsChanged)
    Q_PROPERTY(QString startTimeController MEMBER startTimeController NOTIFY textsChanged)
    Q_PROPERTY(QString endTimeController MEMBER endTimeController NOTIFY textsChanged)
    Q_PROPERTY(QString discountController MEMBER discountController NOTIFY textsChanged)
    Q_PROPERTY(QString minimumSalesController MEMBER minimumSalesController NOTIFY textsChanged)
    Q_PROPERTY(QString maxQtyController MEMBER maxQtyController NOTIFY textsChanged)
    // The chosen dates ("yyyy-MM-dd") and hours ("HH:mm"), empty until chosen: the pickers' defaults.
    Q_PROPERTY(QString startDate READ startDateText NOTIFY updated)
    Q_PROPERTY(QString endDate READ endDateText NOTIFY updated)
    Q_PROPERTY(QString startTime READ startTimeText NOTIFY updated)
    Q_PROPERTY(QString endTime READ endTimeText NOTIFY updated)
    // Choices: the outlet page ({count, results: [{id, name, ...}]}), the chosen ids ("all" after
    // them once every outlet was chosen with the all chip), the day labels and the chosen labels.
    Q_PROPERTY(QVariantMap outlets READ outletsVariant NOTIFY updated)
    Q_PROPERTY(QStringList selectedOutlets READ selectedOutlets NOTIFY updated)
    Q_PROPERTY(QStringList dayOptions READ dayOptions CONSTANT)
    Q_PROPERTY(QStringList selectedDays READ selectedDays NOTIFY updated)
    // Rows as their records' JSON: groups {id, products: [{product, minimum_quantity}]}, reward
    // rows {id, code, name, discountType, quantity, amount, rate, product, discount}, bundle rows.
    Q_PROPERTY(QVariantList requiredProducts READ requiredProductsVariant NOTIFY updated)
    Q_PROPERTY(QStringList requiredNameControllers READ requiredNameControllers NOTIFY updated)
    Q_PROPERTY(QStringList requiredQtyControllers READ requiredQtyControllers NOTIFY updated)
    Q_PROPERTY(QVariantList rewardProducts READ rewardProductsVariant NOTIFY updated)
    Q_PROPERTY(QStringList rewardNameControllers READ rewardNameControllers NOTIFY updated)
    Q_PROPERTY(QStringList rewardQtyControllers READ rewardQtyControllers NOTIFY updated)
    Q_PROPERTY(QStringList rewardDiscountControllers READ rewardDiscountControllers NOTIFY updated)
    // One focus flag per reward row (true asks the row's field to take the focus).
    Q_PROPERTY(QVariantList rewardQtyFocusNodes READ rewardQtyFocusNodes NOTIFY updated)
    Q_PROPERTY(QVariantList rewardDiscountFocusNodes READ rewardDiscountFocusNodes NOTIFY updated)
    Q_PROPERTY(QVariantList bundleProducts READ bundleProductsVariant NOTIFY updated)
    Q_PROPERTY(QStringList bundleNameControllers READ bundleNameControllers NOTIFY updated)
    Q_PROPERTY(QStringList bundleQtyControllers READ bundleQtyControllers NOTIFY updated)
    Q_PROPERTY(bool isEditingBundle READ isEditingBundle NOTIFY updated)
    Q_PROPERTY(int editedBundleIndex READ editedBundleIndex NOTIFY updated)
    // Field messages of the last check (see above), and the form page's scroll position.
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY updated)
    Q_PROPERTY(double scrollController MEMBER scrollController NOTIFY scrollControllerChanged)

public:
    explicit PromoDataFormController(QObject *parent = nullptr);
    ~PromoDataFormController() override;

    // The one the promotion screens share, registered in the container when none is.
    static PromoDataFormController &to();

    // ---- state, loading and outlets

    // Loads the outlets (not waited for) and, for a new promotion, puts a fresh code into
    // codeController.
    Q_INVOKABLE void initForm();
    // Every page of the outlets the user may open; a failure keeps the previous page and passes on.
    QCoro::Task<> getOutlets();
    // Reads the promotion from the server and fills the form; a failure clears isLoadingDetail and
    // passes on, keeping what was filled. A validity date or quota cycle that cannot be read leaves
    // its field empty.
    QCoro::Task<> initEditForm(QString promoId);
    // The same for the list screen, which does not wait; a failure is logged.
    Q_INVOKABLE void startInitEditForm(const QString &promoId);
    // Empties the form for the next use (isActive, the chosen dates and hours and the outlets stay).
    Q_INVOKABLE void reset();
    // key "outlet" (id), "day" (label), "product" (item map, row index), "startDate"/"endDate"
    // ("yyyy-MM-dd", a QDate or a JS Date), "startTime"/"endTime" ("HH:mm" or a QTime),
    // "enableMaxQty" (bool). Any other key changes nothing.
    Q_INVOKABLE void onSelect(const QString &key, const QVariant &value, int index = 0);
    // key "outlet" or "day": all, or none when "all" is chosen.
    Q_INVOKABLE void onSelectAll(const QString &key);
    // key "discRateType" ("rate"/"amount") or "isActive" (bool).
    Q_INVOKABLE void onChange(const QString &key, const QVariant &value);

    // Row texts of the screens: family "requiredName", "requiredQty", "rewardName", "rewardQty",
    // "rewardDiscount", "bundleName", "bundleQty". Only the text changes; no update.
    Q_INVOKABLE void setRowText(const QString &family, int index, const QString &text);

    // ---- required and reward rows

    // Appends an empty group holding one empty row.
    void addRestrictedProducts();
    // "by_quantity": checks the rows; when they pass, one more row and group.
    Q_INVOKABLE void onAddingQtyProduct();
    // "by_quantity" (promoType): group position's first row takes the quantity; otherwise the
    // bundle sheet's row position does. No update.
    Q_INVOKABLE void onChangeQtyRestrictedProducts(int position, qint64 quantity,
                                                   const QString &promoType = QStringLiteral("by_product"));
    Q_INVOKABLE void onDeleteRestrictedProduct(int position, const QString &promoType = QStringLiteral("by_product"));
    // Loads group position into the bundle sheet; rows are the group's products as JSON.
    Q_INVOKABLE void onSelectEditRestrictedProduct(int position, const QString &id, const QVariantList &rows);
    void onSelectEditRestrictedProduct(int position, const QString &id, const QList<PromoProducts> &rows);
    Q_INVOKABLE void onAddingBundleProduct();
    // item: a sellable item as JSON (ProductVariantModel).
    Q_INVOKABLE void onSelectProducts(int position, const QVariantMap &item);
    void onSelectProducts(int position, const ProductVariantModel &item);
    Q_INVOKABLE void onDeleteBundleProduct(int position);
    // The sheet's valid rows become a new group, or group editedBundleIndex; the sheet closes.
    Q_INVOKABLE void onSubmitRestrictedProduct();
    Q_INVOKABLE void onEditRestrictedProduct();
    Q_INVOKABLE void resetPickedBundleRestrictedProducts();
    Q_INVOKABLE void resetRestrictedProducts();
    Q_INVOKABLE void onAddingDiscountedProduct();
    Q_INVOKABLE void onSelectDiscountedProduct(int position, const QVariantMap &item);
    void onSelectDiscountedProduct(int position, const ProductVariantModel &item);
    // what: "qty", "discount", "amount" (unit switched to money) or "rate" (switched to percent).
    Q_INVOKABLE void onChangeDiscountedProduct(int position, const QString &what, const QString &text);
    Q_INVOKABLE void onDeleteDiscountedProduct(int position);
    // Checks one form and fills fieldErrors; true when it passes. "form": the main form of the kind;
    // "required": the "by_quantity" rows; "bundle": the bundle sheet's rows; "reward": the reward
    // rows and, when the reward is optional, the maximum quantity.
    Q_INVOKABLE bool validate(const QString &formKey, const QString &kind = QString());

    // ---- request body, save and delete

    // The body of a create or edit of the kind; throws FormatError on a text that is no number
    // or a rate above 100.
    QJsonObject bodyReq(const QString &kind) const;
    // Checks, then creates or edits; on success the promotions are downloaded, the form closes
    // with "created" or "updated" and resets. A failure before the server accepted passes on.
    QCoro::Task<> onCreatePromo(QString kind);
    QCoro::Task<> onEditPromo(QString kind);
    // Save as the form's button does: edit when promoId is set, else create; ignored while saving.
    Q_INVOKABLE void save(const QString &kind);
    // Deletes on the server, downloads, drops the local row; returns "deleted". A failure shows
    // the warning bar, closes the question and passes on.
    QCoro::Task<QString> onDeletePromo(ProductDiscount promo);

    // Number of a form text: after its last space, points dropped, comma read as the decimal
    // point ("Rp 1.250,5" is 1250.5); nothing when it is no number.
    static std::optional<double> readNumber(const QString &text);

    // Read side
    bool isSaving() const { return m_isSaving; }
    bool isLoadingDetail() const { return m_isLoadingDetail; }
    bool isDeleting() const { return m_isDeleting; }
    bool isActive() const { return m_isActive; }
    bool isMaxQtyEnabled() const { return m_isMaxQtyEnabled; }
    QString promoId() const { return m_promoId; }
    QString discountType() const { return m_discountType; }
    QString outletError() const { return m_outletError; }
    QString dayError() const { return m_dayError; }
    std::optional<QDate> startDate() const { return m_startDate; }
    std::optional<QDate> endDate() const { return m_endDate; }
    std::optional<QTime> startTime() const { return m_startTime; }
    std::optional<QTime> endTime() const { return m_endTime; }
    QString startDateText() const;
    QString endDateText() const;
    QString startTimeText() const;
    QString endTimeText() const;
    const Outlets &outlets() const { return m_outlets; }
    QVariantMap outletsVariant() const;
    QStringList selectedOutlets() const { return m_selectedOutlets; }
    QStringList dayOptions() const { return m_dayOptions; }
    QStringList selectedDays() const { return m_selectedDays; }
    const QList<RestrictedProducts> &requiredProducts() const { return m_requiredProducts; }
    QVariantList requiredProductsVariant() const;
    QStringList requiredNameControllers() const { return m_requiredNameControllers; }
    QStringList requiredQtyControllers() const { return m_requiredQtyControllers; }
    const QList<DiscountedProducts> &rewardProducts() const { return m_rewardProducts; }
    QVariantList rewardProductsVariant() const;
    QStringList rewardNameControllers() const { return m_rewardNameControllers; }
    QStringList rewardQtyControllers() const { return m_rewardQtyControllers; }
    QStringList rewardDiscountControllers() const { return m_rewardDiscountControllers; }
    QVariantList rewardQtyFocusNodes() const { return m_rewardQtyFocusNodes; }
    QVariantList rewardDiscountFocusNodes() const { return m_rewardDiscountFocusNodes; }
    const QList<PromoProducts> &bundleProducts() const { return m_bundleProducts; }
    QVariantList bundleProductsVariant() const;
    QStringList bundleNameControllers() const { return m_bundleNameControllers; }
    QStringList bundleQtyControllers() const { return m_bundleQtyControllers; }
    bool isEditingBundle() const { return m_isEditingBundle; }
    int editedBundleIndex() const { return m_editedBundleIndex; }
    QVariantMap fieldErrors() const { return m_fieldErrors; }

    // Text fields (written by the screens)
    QString nameController;
    QString descriptionController;
    QString codeController;
    QString quotaAllocationController;
    QString quotaDayCycleController;
    QString startDateController;
    QString endDateController;
    QString startTimeController;
    QString endTimeController;
    QString discountController;
    QString minimumSalesController;
    QString maxQtyController;
    double scrollController = 0;

signals:
    void updated();
    void textsChanged();
    void scrollControllerChanged();
    // A load of the outlets ended (a second getOutlets waits for the running one).
    void outletsSettled();

private:
    QCoro::Task<> savePromo(QString kind, bool edit);
    QStringList *rowFamily(const QString &family);
    // Steps 3 to 13 of loading: the loaded promotion spread over the fields.
    void fill(const ProductDiscount &promo);
    void selectRequiredProduct(const ProductVariantModel &item, int index);
    // Field checks of each form; each replaces the messages of its own fields.
    void setErrors(const QString &prefix, const QVariantMap &errors);
    bool validateMain(const QString &kind);
    bool validateRequiredRows();
    bool validateBundleRows();
    bool validateRewardRows();

    // Both shared with the calls in flight, which may resume after the form is gone.
    std::shared_ptr<ProductDiscountRepository> m_repository;
    std::shared_ptr<OutletsController> m_outletsController;
    // The outlet controller keeps only the latest of overlapping reads, so loads never overlap.
    bool m_isLoadingOutlets = false;
    bool m_outletsFailed = false;

    bool m_isSaving = false;
    bool m_isLoadingDetail = false;
    bool m_isDeleting = false;
    bool m_isActive = true;
    bool m_isMaxQtyEnabled = false;
    QString m_promoId;
    QString m_discountType = QStringLiteral("rate");
    QString m_outletError;
    QString m_dayError;
    std::optional<QDate> m_startDate;
    std::optional<QDate> m_endDate;
    std::optional<QTime> m_startTime;
    std::optional<QTime> m_endTime;
    Outlets m_outlets;
    QStringList m_selectedOutlets;
    QStringList m_dayOptions;
    QStringList m_selectedDays;
    QList<RestrictedProducts> m_requiredProducts;
    QStringList m_requiredNameControllers{QString()};
    QStringList m_requiredQtyControllers{QString()};
    QList<DiscountedProducts> m_rewardProducts{DiscountedProducts()};
    QStringList m_rewardNameControllers{QString()};
    QStringList m_rewardQtyControllers{QString()};
    QStringList m_rewardDiscountControllers{QString()};
    QVariantList m_rewardQtyFocusNodes{false};
    QVariantList m_rewardDiscountFocusNodes{false};
    QList<PromoProducts> m_bundleProducts{PromoProducts()};
    QStringList m_bundleNameControllers{QString()};
    QStringList m_bundleQtyControllers{QString()};
    bool m_isEditingBundle = false;
    int m_editedBundleIndex = 0;
    QVariantMap m_fieldErrors;
};
