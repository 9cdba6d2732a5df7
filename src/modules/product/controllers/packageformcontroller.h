#pragma once

#include "modules/product/controllers/multipricerows.h"
#include "records/addon/addon.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class ProductsRepository;
class Debouncer;

// The component of one package line: the catalogue entry (as an item carrying the entry's id, name,
// code and, from the picker, the unit) and the chosen variation, if any.
struct PackageChoice
{
    ProductVariantModel product;
    std::optional<ProductVariantModel> variant;
};

// One package line: its component (none for a new line), unit, quantity as shown and add-ons.
struct PackageLine
{
    std::optional<PackageChoice> product;
    Unit baseUnit;
    QString qty = QStringLiteral("1");
    QList<ProductVariantModel> addOns;

    // The line as the screens read it: {"product", "base_unit", "qty", "add_ons"}.
    QVariantMap toMap() const;
};

// The state of the package (bundle) form and every action of its screen: loading a stored
// package, the package lines with their pickers and add-on panels, category, tax, image, flags,
// and the save that creates or edits the package and waits for the catalogue downloads.
class PackageFormController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(QString initialCode READ initialCode NOTIFY changed)
    Q_PROPERTY(QString productId READ productId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString tax READ tax NOTIFY changed)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY changed)
    Q_PROPERTY(QString rangePrice READ rangePrice NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY changed)
    Q_PROPERTY(bool isSalable READ isSalable WRITE setIsSalable NOTIFY changed)
    Q_PROPERTY(QString productImage READ productImage NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool autovalidate READ autovalidate NOTIFY changed)
    Q_PROPERTY(bool hasSellingPrices READ hasSellingPrices NOTIFY changed)
    Q_PROPERTY(QVariantList listPackages READ listPackagesVariant NOTIFY changed)
    Q_PROPERTY(QStringList productNames READ productNames NOTIFY changed)
    Q_PROPERTY(QStringList baseUnitNames READ baseUnitNames NOTIFY changed)
    Q_PROPERTY(QStringList quantities READ quantities NOTIFY changed)
    Q_PROPERTY(QVariantList pendingAddOns READ pendingAddOnsVariant NOTIFY changed)
    // The add-on panel: the groups shown after the search, and the loading state.
    Q_PROPERTY(QVariantList filteredAddOns READ filteredAddOnsVariant NOTIFY changed)
    Q_PROPERTY(bool isLoadingAddOn READ isLoadingAddOn NOTIFY changed)
    // The multi-price sheet's working rows, and whether the sheet shows its rows section (always).
    Q_PROPERTY(MultiPriceRows *multiPrice READ multiPrice CONSTANT)
    Q_PROPERTY(bool isMultiPriceMode READ isMultiPriceMode NOTIFY changed)

public:
    // A master-data download the save waits for; tests replace it.
    using SetDownloader = std::function<QCoro::Task<>(QString setKey)>;
    static void setDownloader(SetDownloader downloader);

    // The form's own sheets (dialog routes; the product picker answers with the choice).
    static const QString productPickerPage;
    static const QString addOnPanelPage;

    explicit PackageFormController(QObject *parent = nullptr);
    ~PackageFormController() override;

    // The registered controller.
    static PackageFormController &to();

    // --- loading and reset
    void setFormData(const Product &entry);
    Q_INVOKABLE void setFormDataMap(const QVariantMap &entry);
    Q_INVOKABLE void clearAllData();

    // --- the package lines
    Q_INVOKABLE void addProductInPackage();
    Q_INVOKABLE void removeProductInPackage(int line);
    // The picker's choice {"product": item, "variant": item or ""}: resets unit, quantity and add-ons.
    Q_INVOKABLE void selectProduct(const QVariantMap &choice, int line);
    // An emptied quantity is kept as "0".
    Q_INVOKABLE void changeQtyListPackages(int line, const QString &text);
    Q_INVOKABLE void selectBaseUnit(const QVariantMap &unit, int line);
    // The id the product picker marks for the line: the variation's, else the entry's, else "".
    Q_INVOKABLE QString choiceId(int line) const;

    // --- the pickers (sheets); each clears the shared search text when it closes
    Q_INVOKABLE void openProductPanel(int line);
    Q_INVOKABLE void openBaseUnitPanel(int line);
    Q_INVOKABLE void openProductTaxPanel();
    Q_INVOKABLE void openCategoryPanel();
    Q_INVOKABLE void openPickImagePanel();
    // The product picker's empty state: the catalogue downloaded, then its first page read again.
    Q_INVOKABLE void downloadThenList(const QString &search);
    QCoro::Task<> downloadCatalogueThenList(QString search);
    QCoro::Task<> productPanel(int line);
    QCoro::Task<> baseUnitPanel(int line);
    QCoro::Task<> taxPanel();
    QCoro::Task<> categoryPanel();
    QCoro::Task<> imagePanel();
    // The package has one tax at most: a second replaces the first.
    Q_INVOKABLE void selectProductTax(const QVariantMap &tax);
    Q_INVOKABLE void selectCategory(const QVariantMap &category);
    Q_INVOKABLE void setProductImage(const QString &path);
    Q_INVOKABLE void removeProductImage();

    // --- the add-on panel of a line
    Q_INVOKABLE void openAddOnPanel(int line);
    QCoro::Task<> addOnPanel(int line);
    // Loads the entry's add-on groups; a failure leaves the panel without groups and says why.
    QCoro::Task<> getAddOns(QString catalogId);
    Q_INVOKABLE void startGetAddOns(int line);
    // Chooses the option for the line, or unchooses it when it is chosen.
    Q_INVOKABLE void selectAddOn(const QVariantMap &option, int line);
    Q_INVOKABLE bool isAddOnChosen(const QString &optionId, int line) const;
    // The shown group is ticked when every one of its options is chosen for the line.
    Q_INVOKABLE bool isGroupChosen(int group, int line) const;
    // Ticked: every option unchosen; otherwise every option chosen.
    Q_INVOKABLE void toggleGroup(int group, int line);
    // Filters the groups by name 500 ms after the last call.
    Q_INVOKABLE void handleSearchPanel(const QString &text);
    // The panel's "Simpan": the line's add-ons become its pending choice.
    Q_INVOKABLE void saveAddOns(int line);
    // The chip's close mark: the add-on leaves the line and its pending choice.
    Q_INVOKABLE void removeAddOn(int line, const QString &optionId);
    // The panel's "try_again": filters again with a search text, otherwise loads the groups again.
    Q_INVOKABLE void retryAddOns(int line);

    // --- the code's camera scan
    // The scanned code replaces the typed one; no camera, a cancel or a failure keeps it.
    Q_INVOKABLE void scanBarcode();
    QCoro::Task<> scanCode();

    // --- the multi-price sheet: working rows apart from the saved ones, which change on Save
    // Fills the sheet from the saved multi-prices (a row without an outlet shows "all_data").
    Q_INVOKABLE void initialMultiPriceForm();
    Q_INVOKABLE void addMultiPrice();
    // Only the working row goes: the saved prices and the local store are left alone.
    Q_INVOKABLE void removeMultiPrice(int row);
    // The working rows become the saved multi-prices, in the company's default unit; false when
    // a shown field is empty.
    Q_INVOKABLE bool onSaveMultiPrice(bool standardFieldsShown = true);
    Q_INVOKABLE void clearAllFormMultiPrice(bool isClearSellingPrice = false);
    // Every way out but Save: the saved multi-prices go too when there were none as it opened.
    Q_INVOKABLE void cancelMultiPrice();
    MultiPriceRows *multiPrice() { return &m_multiPrice; }
    bool isMultiPriceMode() const;

    // --- saving
    // Checks, uploads a picked image, creates or edits the package and waits for the downloads;
    // true when the form closed.
    QCoro::Task<bool> saveData();
    Q_INVOKABLE void startSave();
    // The cancel and back actions: the form is emptied and the screen left.
    Q_INVOKABLE void leave();

    // The amount formatter of the price and quantity fields ("#,##0.#", decimal comma).
    Q_INVOKABLE QString editAmount(const QString &oldText, const QString &newText) const;
    // A shown amount read back: the last blank-separated word, "." dropped, "," as decimal point.
    static double readPrice(const QString &text);
    // A shown quantity as a whole number; none when it is not one ("1,5").
    static std::optional<qint64> readQuantity(const QString &text);
    // The package as it is sent.
    Product buildPackage(double price, const std::optional<AttachmentModel> &upload) const;
    static PackagesModel packageOf(const PackageLine &line, qint64 quantity);

    // --- state
    const Product &product() const { return m_product; }
    bool isEdit() const { return m_isEdit; }
    QString initialCode() const { return m_initialCode; }
    QString productId() const { return m_productId; }
    QString name() const { return m_name; }
    void setName(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    QString category() const { return m_category; }
    QString tax() const { return m_tax; }
    QString price() const { return m_price; }
    void setPrice(const QString &text);
    QString rangePrice() const { return m_rangePrice; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isActive() const { return m_isActive; }
    Q_INVOKABLE bool setIsActive(bool on);
    bool isSalable() const { return m_isSalable; }
    Q_INVOKABLE bool setIsSalable(bool on);
    QString productImage() const { return m_productImage; }
    bool isLoading() const { return m_isLoading; }
    bool autovalidate() const { return m_autovalidate; }
    bool hasSellingPrices() const { return !sellingPrices.isEmpty(); }
    const QList<PackageLine> &lines() const { return m_lines; }
    QVariantList listPackagesVariant() const;
    QStringList productNames() const { return m_productNames; }
    QStringList baseUnitNames() const { return m_baseUnitNames; }
    QStringList quantities() const { return m_qtys; }
    const QList<QList<ProductVariantModel>> &pendingAddOns() const { return m_pendingAddOns; }
    QVariantList pendingAddOnsVariant() const;
    const QList<AddonCatalog> &productAddOns() const { return m_productAddOns; }
    const QList<AddonCatalog> &filteredAddOns() const { return m_filteredAddOns; }
    QVariantList filteredAddOnsVariant() const;
    bool isLoadingAddOn() const { return m_isLoadingAddOn; }

    // The package's saved multi-prices.
    QList<SellingPrice> sellingPrices;

signals:
    // The form (both tabs and the bottom bar) and the open add-on panel redraw.
    void changed();
    // The multi-price sheet redraws.
    void multiPriceFormChanged();

private:
    bool validLine(int line) const;
    void appendLine(PackageLine line, const QString &name);
    void filterAddOns();
    // A picker sheet's choice; its create button opens the create route and then the sheet again.
    QCoro::Task<QVariantMap> pickFrom(QString sheet, QString createRoute);
    QCoro::Task<> downloadAll();
    static QCoro::Task<> download(QString setKey);

    std::unique_ptr<ProductsRepository> m_repository;
    std::unique_ptr<Debouncer> m_debounce;
    Product m_product;
    bool m_isEdit = false;
    QString m_initialCode;
    QString m_productId;
    // The package's and its item's codes drawn for an empty code field, kept for the next save.
    QStringList m_drawnCodes;
    // The code of a create whose answer was lost or unclear: looked up before creating again.
    std::optional<QString> m_unsureCode;
    QString m_name;
    QString m_code;
    QString m_category;
    QString m_tax;
    QString m_price;
    QString m_rangePrice;
    QString m_searchText;
    bool m_isActive = true;
    bool m_isSalable = true;
    QString m_productImage;
    bool m_isLoading = false;
    bool m_autovalidate = false;
    QList<PackageLine> m_lines;
    QStringList m_productNames;
    QStringList m_baseUnitNames;
    QStringList m_qtys;
    QList<QList<ProductVariantModel>> m_pendingAddOns;
    QList<AddonCatalog> m_productAddOns;
    QList<AddonCatalog> m_filteredAddOns;
    bool m_isLoadingAddOn = false;
    quint64 m_addOnLoad = 0;
    MultiPriceRows m_multiPrice;
    bool m_sheetOpenedEmpty = true;
};
