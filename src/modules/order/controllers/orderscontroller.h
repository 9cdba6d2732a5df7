#pragma once
// The one order cart behind every order screen, panel and dialog and the checkout: the lines the
// cashier builds, their prices and totals, the product feed, the product-menu editor, the order
// header, floors and tables, the cashier shift and the split bill.

#include "modules/order/controllers/orderneighbours.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/product/controllers/promoneighbours.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "modules/settings/repositories/transactionsettingrepository.h"
#include "records/order/orderitems.h"
#include "records/outlet/cashiermanagement.h"
#include "records/outlet/outlet.h"
#include "records/printer/printersetting.h"
#include "records/product/product.h"
#include "records/sales-invoice/order.h"
#include "records/tax/tax.h"
#include "records/variant/variant.h"

#include <stdexcept>
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class CartGridModel;
class OrderFeedModel;

// One order type of the outlet setting: its code and whether it is enabled.
struct TypeOrder
{
    QString name; // "take_away", "free_table", "dine_in", "reservation" or "delivery"
    std::optional<bool> value;
    bool operator==(const TypeOrder &) const = default;
};

// A table's order that was paid on this device and waits for its upload: not taken again. what()
// is the text to show.
struct OrderPaidHere : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class OrdersController : public QObject, public PromoCart
{
    Q_OBJECT
    // --- outlet, settings and the signed-in user
    Q_PROPERTY(double serviceChargeRate MEMBER serviceChargeRate NOTIFY orderSectionChanged)
    Q_PROPERTY(int openOrderCount MEMBER openOrderCount NOTIFY salesOrderListChanged)
    Q_PROPERTY(bool isAddNewRow READ isAddNewRowFlag NOTIFY addNewRowChanged)
    Q_PROPERTY(bool holdingTypedAhead READ holdingTypedAhead NOTIFY holdingTypedAheadChanged)
    Q_PROPERTY(bool isAdmin READ isAdminFlag NOTIFY userRoleChanged)
    Q_PROPERTY(QString userName READ userNameText NOTIFY userRoleChanged)
    Q_PROPERTY(QString appVersion MEMBER appVersion NOTIFY updated)
    Q_PROPERTY(QString buildNumber MEMBER buildNumber NOTIFY updated)
    // --- product feed
    Q_PROPERTY(int totalProducts MEMBER totalProducts NOTIFY orderSectionChanged)
    Q_PROPERTY(QString category MEMBER category NOTIFY orderSectionChanged)
    Q_PROPERTY(QString searchValue MEMBER searchValue NOTIFY orderSectionChanged)
    Q_PROPERTY(bool hasFavorite MEMBER hasFavorite NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isLoading MEMBER isLoading NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isGrid MEMBER isGrid NOTIFY orderSectionChanged)
    Q_PROPERTY(QString productView MEMBER productView NOTIFY orderSectionChanged)
    Q_PROPERTY(QStringList viewChoices MEMBER viewChoices NOTIFY orderSectionChanged)
    Q_PROPERTY(QVariantList product READ productVariant NOTIFY orderSectionChanged)
    // The same entries as an item model: a view reads only the rows it shows.
    Q_PROPERTY(QObject *products READ productsObject CONSTANT)
    Q_PROPERTY(QVariantMap selectedProduct READ selectedProductVariant NOTIFY orderSectionChanged)
    Q_PROPERTY(QString searchController MEMBER searchController NOTIFY orderSectionChanged)
    Q_PROPERTY(bool searchFocusNode MEMBER searchFocusNode NOTIFY orderSectionChanged)
    // --- cart lines and totals
    Q_PROPERTY(QVariantList items READ itemsVariant NOTIFY orderSectionChanged)
    // The number of cart lines, child lines included, without converting them.
    Q_PROPERTY(int lineCount READ lineCount NOTIFY orderSectionChanged)
    Q_PROPERTY(QVariantList summaryItems READ summaryItemsVariant NOTIFY orderSectionChanged)
    Q_PROPERTY(double total MEMBER total NOTIFY orderSectionChanged)
    Q_PROPERTY(double subTotal MEMBER subTotal NOTIFY orderSectionChanged)
    Q_PROPERTY(double totalTax MEMBER totalTax NOTIFY orderSectionChanged)
    Q_PROPERTY(double serviceCharge MEMBER serviceCharge NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isChangingQuantity MEMBER isChangingQuantity NOTIFY orderSectionChanged)
    Q_PROPERTY(bool confirmChangeResult MEMBER confirmChangeResult NOTIFY orderSectionChanged)
    Q_PROPERTY(bool showAdditionalPay MEMBER showAdditionalPay NOTIFY orderSectionChanged)
    Q_PROPERTY(double summaryScrollController MEMBER summaryScrollController NOTIFY orderSectionChanged)
    // --- product menu
    Q_PROPERTY(QVariantList menuItems READ menuItemsVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QVariantList menuAddons READ menuAddonsVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(bool isEditModal MEMBER isEditModal NOTIFY orderModalSectionChanged)
    Q_PROPERTY(bool isEditAddons MEMBER isEditAddons NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QVariantMap variantsByCategory READ variantsByCategoryVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QVariantMap selectedVariantProduct READ selectedVariantProductVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QVariantMap selectedUnit READ selectedUnitVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QVariantMap selectedTax READ selectedTaxVariant NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString discountSymbol MEMBER discountSymbol NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString quantityText MEMBER quantityText NOTIFY orderModalSectionChanged)
    Q_PROPERTY(double menuLineTotal MEMBER menuLineTotal NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuQuantityController MEMBER menuQuantityController NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuDiscountController MEMBER menuDiscountController NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuNoteController MEMBER menuNoteController NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuPriceController MEMBER menuPriceController NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuUnitController MEMBER menuUnitController NOTIFY orderModalSectionChanged)
    Q_PROPERTY(QString menuTaxController MEMBER menuTaxController NOTIFY orderModalSectionChanged)
    // The product menu's tax field under the name the tax picker reads.
    Q_PROPERTY(QString taxText READ taxText WRITE setTaxText NOTIFY orderModalSectionChanged)
    // --- order header
    Q_PROPERTY(QString orderType MEMBER orderType NOTIFY orderSectionChanged)
    Q_PROPERTY(QString orderName MEMBER orderName NOTIFY orderSectionChanged)
    Q_PROPERTY(QString orderNameController MEMBER orderNameController NOTIFY orderSectionChanged)
    Q_PROPERTY(bool keepOrderType MEMBER keepOrderType NOTIFY orderSectionChanged)
    Q_PROPERTY(QString orderNumber MEMBER orderNumber NOTIFY updated)
    Q_PROPERTY(QString tableId MEMBER tableId NOTIFY orderSectionChanged)
    Q_PROPERTY(QString tableName MEMBER tableName NOTIFY orderSectionChanged)
    Q_PROPERTY(QString tableCode MEMBER tableCode NOTIFY orderSectionChanged)
    Q_PROPERTY(bool hasNoTable MEMBER hasNoTable NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isPrinting MEMBER isPrinting NOTIFY paymentSectionChanged)
    // --- floors and tables
    Q_PROPERTY(QVariantList floorItems MEMBER floorItems NOTIFY orderSectionChanged)
    Q_PROPERTY(QString selectedFloorLabel MEMBER selectedFloorLabel NOTIFY orderSectionChanged)
    Q_PROPERTY(int selectedFloorNumber MEMBER selectedFloorNumber NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isLoadingFloor MEMBER isLoadingFloor NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isLoadingTableOrder MEMBER isLoadingTableOrder NOTIFY orderSectionChanged)
    // --- cashier shift
    Q_PROPERTY(bool isCashierOpen MEMBER isCashierOpen NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isLoadingCashier MEMBER isLoadingCashier NOTIFY orderSectionChanged)
    Q_PROPERTY(bool showCashierOverlay MEMBER showCashierOverlay NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isCheckingCashier MEMBER isCheckingCashier NOTIFY orderSectionChanged)
    // --- split bill
    Q_PROPERTY(QStringList splitQuantityControllers MEMBER splitQuantityControllers NOTIFY paymentSectionChanged)
    Q_PROPERTY(double splitTotal MEMBER splitTotal NOTIFY paymentSectionChanged)
    // --- desktop grid
    Q_PROPERTY(QString editedRowIndex MEMBER editedRowIndex NOTIFY orderSectionChanged)
    Q_PROPERTY(bool isRemovingRow MEMBER isRemovingRow NOTIFY orderSectionChanged)

public:
    explicit OrdersController(QObject *parent = nullptr);
    ~OrdersController() override;

    // The one cart, registered for the whole process on first use; the promotion engine gets it as its cart.
    static OrdersController *to();

    // Update channels by name ("order_section", "order_modal_section", "payment_section",
    // "promo_widget", "sales_order_list", "modal_cashier_dashboard", "contact_section",
    // "contacts_list"); no names is the plain update that redraws every listener.
    void update(const QStringList &channels = {});

    // The neighbours the cart calls (the customer book, the engine, dialogs); not owned, never null.
    OrderNeighbours &neighbours() const { return *m_neighbours; }
    void setNeighbours(OrderNeighbours *neighbours);
    // The neighbours every new cart starts with; the app installs the live ones at start-up,
    // without them a cart has the harmless defaults. Not owned.
    static void setStartNeighbours(OrderNeighbours *neighbours);

    // --- PromoCart: the engine's view of the cart
    const QList<OrderItems> &cartItems() const override { return items; }
    QList<UsedPromo> &cartUsedPromos() override { return usedPromos; }
    double cartTotal() const override { return total; }
    void setCartTotal(double value) override;
    double cartLinesTotal() const override;
    QList<Product> cartProducts() const override { return product; }
    void setCartProductUnitPrice(const QString &itemId, double price) override;
    // The engine's recompute: recalculatePrice without keeping an empty cart's figures.
    Q_INVOKABLE void recalculatePrice() override { recalculatePrice(false); }

    // ===================================================================================
    // Fields. Plain ones change without a redraw; reactive ones (the properties above) are
    // redrawn by the update of their channel.

    // Collaborators.
    TransactionSettingRepository transactionSettingRepository;
    SalesOrderRepository salesOrderRepository;
    SalesOrderRepository orderCountRepository; // counts the open orders only
    PaymentRepository paymentRepository;
    // Shared with the shift read in flight, which may resume after the cart is gone.
    std::shared_ptr<SettingCashierRepository> settingCashierRepository = std::make_shared<SettingCashierRepository>();
    OutletsRepository outletsRepository;

    // Outlet, settings and the signed-in user.
    std::optional<Outlet> outlet;
    QList<TypeOrder> orderTypes;
    double serviceChargeRate = 0;
    QList<PrinterSetting> printers;
    int openOrderCount = 0;
    bool isAddNewRow = false;
    bool isAuthenticatedDiscount = false;
    bool isAuthenticatedPrice = false;
    std::optional<QString> userName;
    bool isAdmin = false;
    QString appVersion;
    QString buildNumber;

    // Product feed.
    QList<Product> product;
    // The feed's item model, made equal to product on every "order_section" update.
    OrderFeedModel *feedModel();
    int page = 1;
    int totalProducts = 0;
    QString category;
    QString searchValue;
    bool hasFavorite = false;
    bool isLoading = false;
    bool isLoadingMore = false;
    int androidVersion = 12;
    bool isGrid = false;
    QString productView; // "List" on desktop systems, "Grid" elsewhere (set by the constructor)
    QStringList viewChoices{QStringLiteral("Grid"), QStringLiteral("List")};
    Product selectedProduct;
    QString searchController;
    bool searchFocusNode = false;
    QString barcode;

    // Cart lines and totals.
    QList<OrderItems> items;
    QList<OrderItems> summaryItems;
    double summaryScrollController = 0; // the summary list's scroll position
    qint64 parentLineNumber = 1;
    qint64 lineNumber = 1;
    std::optional<OrderItems> lastAddedLine;
    QList<UsedPromo> usedPromos;
    double total = 0;
    double subTotal = 0;
    double totalTax = 0;
    double serviceCharge = 0; // the part of the total the outlet's service-charge rate adds
    double finalDiscount = 0; // what the claimed payment-time promotion takes off, as checkout takes it
    bool isChangingQuantity = false;
    bool confirmChangeResult = true;
    bool showAdditionalPay = true;
    QString discountText; // the `discount` getter's text: empty, nothing in the cart sets it

    // Product menu.
    QList<OrderItems> menuItems;
    QList<OrderItems> menuAddons;
    std::optional<OrderItems> orderItem;
    std::optional<Product> menuProduct;
    bool isEditModal = false;
    bool isEditAddons = false;
    QList<ProductVariantModel> variantProducts;
    QMap<QString, QList<Variant>> variantsByCategory;
    QVariantList selectedVariants;
    ProductVariantModel selectedVariantProduct;
    UnitConversions selectedUnit;
    Tax selectedTax;
    QString discountSymbol = QStringLiteral("%");
    QString quantityText;
    int quantityTimer = 0; // generation of the pending delayed quantity commit; 0: none
    double menuLineTotal = 0;
    QString menuQuantityController;
    QString menuDiscountController;
    QString menuNoteController;
    QString menuPriceController = QStringLiteral("0");
    QString menuUnitController;
    QString menuTaxController;
    QString spareTextController;

    // Order header.
    QString orderType = QStringLiteral("dine_in");
    QString orderName;
    QString orderNameController;
    bool keepOrderType = false;
    QString orderNumber;
    std::optional<Order> editedOrder;
    QString tableId;
    QString tableName;
    QString tableCode;
    bool hasNoTable = true;
    bool isPrinting = false;

    // Dine-in floors and tables.
    QList<QJsonObject> tables; // the floor's tables as the server sends them
    QList<int> tableSlots;
    QVariantList floorItems;
    QString selectedFloorLabel;
    int selectedFloorNumber = 1;
    bool isLoadingFloor = false;
    SalesOrders tableOrders;
    bool isLoadingTableOrder = false;

    // Cashier shift.
    CashierManagement cashierSummary;
    bool isCashierOpen = false;
    bool isLoadingCashier = false;
    bool showCashierOverlay = false;
    bool isCheckingCashier = false;

    // Split bill.
    QList<OrderItems> splitItems;
    QStringList splitQuantityControllers{QString()};
    QVariantList splitMarks;
    double splitTotal = 0;

    // Desktop grid.
    CartGridModel *gridStateManager = nullptr; // attached by the grid; not owned
    QVariantMap emptyGridRows;
    QVariantMap blankGridRows;
    QString editedRowIndex;
    bool isRemovingRow = false;

    // ===================================================================================
    // ---- cart core (K1): state and set-up, lines and numbering, price levels, totals

    // Set-up.
    // Outlet, order types, printers, service charge and the open-order count; a missing "outlet"
    // preference fails (std::runtime_error) and the fields keep their values.
    QCoro::Task<> getPrefs();
    // Open orders on the server, stored in "count_orders"; a failure is passed on.
    QCoro::Task<int> getOrderCount();
    // Makes sure the device's transaction settings exist and saves them to the server, to the
    // "outlet" preference and to the local table.
    QCoro::Task<> checkSettingTransaction();
    Q_INVOKABLE virtual void getUserRole();
    Q_INVOKABLE void getVersionInfo();
    Q_INVOKABLE void generateCode();
    // A sale of this cart is stored: its number is spent, so the next sale or held order gets a new one.
    // heldNow: the cart's held order as the sale left it (the unpaid rest of a split bill, or finished).
    void saleStored(const std::optional<Order> &heldNow = std::nullopt);
    Q_INVOKABLE void startGetPrefs();
    Q_INVOKABLE void startCheckSettingTransaction();

    // Lines and numbering.
    QCoro::Task<> plusItems(Product entry, Discount discount = {}, int index = 0, bool isReward = false,
                            QString promoName = {}, double quantity = 1) override;
    void replaceIfExistItems(const Product &entry);
    QCoro::Task<> minusItems(ProductVariantModel item, bool isReward = false) override;
    // The engine's unclaim: only the item's reward lines named promoName go.
    QCoro::Task<> minusRewardItems(ProductVariantModel item, QString promoName) override;
    QCoro::Task<> minusCustomItems(OrderItems line, ProductVariantModel item);
    // Removes the line and its child lines; a reward line instead unclaims its own promotion.
    QCoro::Task<> removePerItems(OrderItems line);
    void reconstructorLineNumber();
    // Renumbers one group for a partial bill: parents 1, 2, 3..., children after them; every line given back.
    QList<OrderItems> reconstructorLineNumberPerItems(QList<OrderItems> &lines);
    // Empties the cart; gives true.
    virtual bool clearAllItems(bool resetModeList = true);
    QCoro::Task<bool> confirmChange();
    Q_INVOKABLE void onSelectedOrderItem(const QString &orderTypeCode);
    static bool isDataExist(const QList<OrderItems> &lines, const QString &itemId, bool isParentLineNumberCheck = false);
    bool isExistItems(const Product &entry) const;
    QString setBorderColorItem(const Product &entry) const;
    bool showDetailQuantity() const;
    Q_INVOKABLE void updateItems();
    Q_INVOKABLE void setCursorOnRight();
    // The next free number: sorts the lines highest first and sets lineNumber past the highest.
    void nextLineNumber(QList<OrderItems> &lines);

    // Price levels and the stock gate.
    // Prices every cart and menu line of the line's item; with a reason gives the menu line.
    QCoro::Task<std::optional<OrderItems>> getMultiPrice(OrderItems line, QString reason = {});
    virtual void recalculareMultiPrice();
    virtual bool hasPassedControllingStock(const ProductVariantModel &item);
    void showModalOutOfStock();

    // Totals and summary.
    Q_INVOKABLE void recalculatePrice(bool withoutReset);
    void addSumaryOrder();
    void removeSummaryOrder(const ProductVariantModel &item, std::optional<bool> isReward = std::nullopt);
    void goToIndex();
    void recalculateTotalPerItems();
    QString getQuantity() const;
    int getTotalItems(const Product &entry) const;
    QString discount() const { return discountText; }

    // The one line-discount rule of the cart, the menu, the grid and the engine: the amount at
    // most the line's gross (unit price x quantity), the rate at most 100, rate 0 for a gross of 0.
    static void capLineDiscount(OrderItems &line);

    // The default tax rule: the item's selling taxes, or the outlet's default tax.
    QList<SellingTaxes> defaultTaxes(const ProductVariantModel &item) const;
    // The product reference of a new line.
    static ProductItems productReference(const ProductVariantModel &item, const Product &entry);

    // ---- end cart core (K1)

    // ---- product menu and variants (K2)
    // Bodies in orderscontroller_menu.cpp (menu lines, add-ons, line fields) and
    // orderscontroller_variants.cpp (the variant choice).

    // Menu lines, add-ons and saving.
    // Opens the menu for a catalogue entry: one pending parent line for selectedVariantProduct.
    virtual QCoro::Task<> addCounter(Product entry);
    // Raises the chosen item's pending line by one, or builds it; warns while no item is chosen.
    QCoro::Task<> plusMenuItems(Product entry);
    // Lowers the chosen item's pending line by one, or drops it at 1.
    QCoro::Task<> minusMenuItems();
    // An add-on option as a child line of the pending line, or one more of it.
    void addListItem(const ProductVariantModel &option);
    void removeListItem(const ProductVariantModel &option);
    // The cart lines whose parent is that line, in cart order.
    QList<OrderItems> getAddOnsItems(const OrderItems &line) const;
    // Loads a cart line and its child lines into the menu for editing.
    QCoro::Task<> addAllItems(OrderItems line, ProductVariantModel item);
    // Appends the pending lines to the cart as new lines.
    Q_INVOKABLE void addLineItems();
    // Puts the pending lines in place of the edited line and its child lines ("0" removes them).
    QCoro::Task<> replaceLineItems(OrderItems edited);
    Q_INVOKABLE virtual void clearAllChoosedItems();
    // The menu's back action: closes an open picker only, else the menu; always true.
    Q_INVOKABLE bool handleBackMenu();

    // Line fields of the pending line.
    // A complete number commits at once; an empty text or one ending in "." commits 3 s later.
    // Only the menus call this: the desktop grid edits its rows through setQuantityDesktop.
    QCoro::Task<> setQuantityInput(QString text, QString previousText, Product entry, int rowIndex = 0);
    QCoro::Task<> setQuantity(double quantity, Product entry);
    Q_INVOKABLE void openUnitPanel();
    // The unit picker's choices: the item's own unit, then the conversions into it.
    QList<UnitConversions> unitChoices() const;
    void selectProductBaseUnit(const UnitConversions &conversion);
    Q_INVOKABLE void openTaxPanel();
    void selectProductTax(const Tax &tax);
    Q_INVOKABLE void setDiscountItem(const QString &text);
    // Switches percent and amount and clears the menu's discount (the grid's row follows through
    // changeDiscountSymbolDesktop).
    Q_INVOKABLE void changeDiscountSymbol(const QString &shownSymbol);
    Q_INVOKABLE void setPriceItem(const QString &text);
    Q_INVOKABLE void setNoteItem(const QString &text);

    // Variant choice.
    void initVariant(const Product &entry, const std::optional<OrderItems> &editedLine);
    Q_INVOKABLE void resetSelectedVariants();
    // The phone chooser: recomputes every option's status, then chooses the matching item.
    QCoro::Task<> chooseVariant(Variant tapped);
    // The landscape chooser: one picked option per category.
    QCoro::Task<> selectVariant(IdCodeNameGeneral category, VariantOptions option, Product entry);
    // Makes the item the chosen one and fills the pending parent line from it (an empty item: none).
    QCoro::Task<> applyProductVariant(ProductVariantModel item);
    // The same for callers that do not wait (the product lists).
    virtual void setProductVariant(const ProductVariantModel &item);

    // What the menu screens call: records as the maps QML holds (an empty map: none); the
    // start* ones run the operation without waiting for it.
    Q_INVOKABLE void startAddCounter(const QVariantMap &entry);
    Q_INVOKABLE void startPlusMenuItems(const QVariantMap &entry);
    Q_INVOKABLE void startMinusMenuItems();
    Q_INVOKABLE void addListItem(const QVariantMap &option);
    Q_INVOKABLE void removeListItem(const QVariantMap &option);
    Q_INVOKABLE void startAddAllItems(const QVariantMap &line, const QVariantMap &item);
    Q_INVOKABLE void startReplaceLineItems(const QVariantMap &edited);
    Q_INVOKABLE void startSetQuantityInput(const QString &text, const QString &previousText, const QVariantMap &entry,
                                           int rowIndex);
    Q_INVOKABLE void selectProductBaseUnit(const QVariantMap &conversion);
    Q_INVOKABLE void selectProductTax(const QVariantMap &tax);
    Q_INVOKABLE void initVariant(const QVariantMap &entry, const QVariantMap &editedLine);
    Q_INVOKABLE void startChooseVariant(const QVariantMap &option);
    Q_INVOKABLE void startSelectVariant(const QVariantMap &category, const QVariantMap &option, const QVariantMap &entry);

    // The picker's chosen item and unit conversion of the menu (selectedVariantProduct, selectedUnit).
    virtual void setChosenItem(const ProductVariantModel &item);
    virtual void setChosenUnitConversion(const UnitConversions &conversion);
    QString taxText() const { return menuTaxController; }
    void setTaxText(const QString &name);

private:
    // The pending line of the chosen item (its product id is selectedVariantProduct's), or none.
    OrderItems *chosenMenuLine();
    OrderItems *menuLineNumbered(qint64 number);
    // A pending parent line for the chosen item, numbered lineNumber.
    OrderItems newMenuLine(const Product &entry, double quantity) const;
    void fillMenuLine(OrderItems &line, const ProductVariantModel &item) const;
    // newMenuLine added to the menu as the last line added and the parent of the add-ons to come.
    OrderItems appendMenuLine(const Product &entry, double quantity);
    // The pending line's discount kept within its gross, then its price lookup.
    QCoro::Task<std::optional<OrderItems>> priceMenuLine(OrderItems &line);
    // The product reference of a pending line (add-on lines carry no pictures).
    static ProductItems menuReference(const ProductVariantModel &item, bool withAttachments);
    QCoro::Task<> refillMenuLine(qint64 number, ProductVariantModel item);
    // Menu lines keep their discounts within their gross; then the menu's figures.
    void settleMenu();
    // The price lookup for a pending line that nobody waits for, ending with the menu's figures.
    void repriceMenuLine(const OrderItems &line);
    void scheduleQuantityCommit(double quantity, const Product &entry);
    int m_quantityGeneration = 0;

public:
    // ---- end product menu and variants (K2)

    // ---- held orders, kitchen, split (K3)
    // The split rows' marks, one per summary line: the line's product id while it is marked.
    Q_PROPERTY(QVariantList splitMarks MEMBER splitMarks NOTIFY updated)
public:
    // Held orders: the route of the checkout, which the hand-off opens.
    static inline const QString paymentRoute = QStringLiteral("/payment");

    // Keeps the cart as a held order ("on_process") in the local table, empties the cart and
    // starts the upload. False, with nothing stored and the cart as it was, when the outlet, the
    // store profile, a chosen customer or a line's unit or product is missing; a refused local
    // write is thrown (DbError) and the cart stays.
    QCoro::Task<bool> saveTransaction();
    // Loads a held order (or an open order of the order list) into the cart.
    QCoro::Task<> setParamsIntoValueTransaction(Order order);
    // The held order's row now stands under another id (its upload was answered): the cart follows.
    void followRekeyedOrder(const QString &oldId, const Order &now);
    // Replaces the cart lines by the order's lines; a reward line takes the name of the order's
    // "by_product" promotion that rewards its item.
    QCoro::Task<> sendLineItems(QList<LineItems> lines, QList<UsedPromo> promos = {});
    // Prepares the cart for a dine-in table; a taken table brings its open order from the server,
    // kept whole as the edited order. A failure is passed on after the flag is cleared.
    QCoro::Task<> getDetailOrder(bool isTableFree, QString tableCode, QString tableId);
    Q_INVOKABLE void setLoadingSummary(bool value);
    Q_INVOKABLE void startGetDetailOrder(bool isTableFree, const QString &tableCode, const QString &tableId);

    // The cart line as a held order's line, and back (the product looked up in the local store).
    static LineItems toOrderLine(const OrderItems &line);
    static OrderItems fromOrderLine(const LineItems &line, const QList<UsedPromo> &promos = {});
    // "dine_in_table_code" of a held order.
    QString heldTableCode() const;

    // Payment hand-off and kitchen tickets.
    static bool isKitchenPrinter(const PrinterSetting &printer);
    // Whether the local store holds a kitchen printer; false also redraws "payment_section".
    QCoro::Task<bool> checkAvailablePrinter();
    // The same answer at once, for the screens (the store is read on the spot).
    Q_INVOKABLE bool hasKitchenPrinter();
    // The way to payment ("pay", "split_bill") or to the held order (any other type, "save"),
    // offering the kitchen ticket first. from: "summary" when the order summary calls.
    QCoro::Task<> confirmPayment(QString type, QString from = {});
    // What the kitchen has not been told of since the held order was stored: new lines whole and
    // raised lines by the added quantity (a new child line brings its parent at the parent's own
    // added quantity, so the ticket shows where it goes).
    QList<OrderItems> checkIfItemsStillSame(const QList<OrderItems> &stored) const;
    // "print_order_kitchen": print or skip, then goes on with the type.
    QCoro::Task<> showPrintKitchenDialog(SalesInvoice ticket, QString type, QString from = {});
    void showSnackBarConfigurePrinter();
    // Sends the ticket to every kitchen printer of `printers`, 300 ms apart; a printer that fails
    // is reported once and the next one still gets its ticket. isPrinting is false at the end.
    QCoro::Task<> recursivePrinter(SalesInvoice ticket);
    Q_INVOKABLE void setShowAdditionalPay();
    // The kitchen ticket of the cart (all lines) or of the given lines.
    SalesInvoice kitchenTicket(const QList<OrderItems> &lines, const QString &number, const QString &date) const;
    Q_INVOKABLE void startConfirmPayment(const QString &type, const QString &from = {});
    Q_INVOKABLE void startSaveTransaction();

    // Split bill. Marks, steps and typing change no cart line: the marked rows are divided off
    // only when the split goes to payment (after the kitchen comparison), and joined back when
    // that payment is left unpaid.
    Q_INVOKABLE void clearFormSplitBill();
    // Marks row index with the line's product id; an empty mark unmarks it.
    Q_INVOKABLE void setRadioSplitBill(const QString &mark, int index);
    Q_INVOKABLE void plusSplitBlit(const QString &productId, int index);
    Q_INVOKABLE void minusSplitBlit(const QString &productId, int index);
    // The row's field as typed; the amount becomes price x quantity over the marked rows.
    Q_INVOKABLE void handleChangeQuantity(const QString &productId, int index, const QString &text);
    // The split to payment without a kitchen ticket; askCustomer runs when no customer is chosen.
    QCoro::Task<> sendSplitBill(std::function<void()> askCustomer);
    // QML: askCustomer is a function of the sheet's opener.
    Q_INVOKABLE void startSendSplitBill(const QVariant &askCustomer);
    // The amount of one row at its field's quantity (the line with its children, service charge in).
    double splitRowAmount(int index) const;

private:
    // One line divided for a split payment: the paid part's number and the rest's.
    struct SplitPart
    {
        qint64 paidLine = 0;
        qint64 restLine = 0;
    };
    QList<SplitPart> m_splitParts;
    QString splitMarkAt(int index) const;
    double splitFieldValue(int index) const;
    void refreshSplitTotal();
    // Divides the marked rows into the paid lines of splitItems; the rest stays in the cart.
    void divideSplitLines();
    // After the payment route: an unpaid split joins its divided lines back and leaves nothing.
    void settleSplitLines();
    // Opens "/payment" (or saves the held order) once the kitchen step is done.
    QCoro::Task<> continueWith(QString type, bool backAfterPayment);
    QList<PrinterSetting> kitchenPrinters() const;

public:
    // ---- end held orders, kitchen, split (K3)

    // ---- feed, order type, tables, cashier, grid (K4)
    // Called by the product picker, the drawer and the settings screens; bodies in orderscontroller_feed.cpp.
    virtual void checkIsAddNewRowCondition();
    virtual void selectProductBaseUnitDesktop(const UnitConversions &conversion, const Product &entry);
    virtual void initCashierState();
    // The grid's row for a new cart line (after its price lookup).
    virtual void handleAddRows(const OrderItems &line);
    // Rows of the desktop grid, its own blank row included (0 while no grid is attached).
    virtual int gridRowCount() const;
    // A tile tap raised the line of the item: its grid row follows (qty + 1, price, unit, total).
    virtual void raiseGridRow(const OrderItems &line, const ProductVariantModel &item);

    // Product feed (orderscontroller_feed.cpp). get loads page 1 of 16 rows, loadMore the next page;
    // both keep only the entries shown at the current outlet. A missing "outlet" preference fails.
    QCoro::Task<> get(QueryParam param = {});
    QCoro::Task<> loadMore();
    Q_INVOKABLE void startGet();
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE void setCategory(const QString &value) { category = value; }
    Q_INVOKABLE void setSearchValue(const QString &text) { searchValue = text; }
    Q_INVOKABLE void setGridList(bool on) { isGrid = on; }
    // An entry is shown with a salable and active item, at an outlet its restriction allows.
    static bool isShownAt(const Product &entry, const QString &outletId);
    // The entries a typed or scanned code finds: the entry's own code or an item's code, exactly
    // (with byScanCode the entry's own code only). A failing read warns and gives none.
    QList<Product> searchProductByCode(const QString &code, bool byScanCode = false);
    // The entry holding an item of exactly that id; cart lines find entries deleted since.
    static std::optional<Product> entryOfItem(const QString &itemId, bool includeDeleted = true);
    Q_INVOKABLE void updateBarcode(const QString &text);
    // Codes typed or scanned into the desktop grid whose look-up has not ended yet: the cart is
    // still being filled, and checkout waits for them (codeLookupsEnded when the last one ends).
    int pendingCodeLookups() const { return m_pendingCodeLookups; }
    void codeLookupStarted() { ++m_pendingCodeLookups; }
    void codeLookupEnded();
    // While the pay key waits for those look-ups, what is typed after it belongs to checkout:
    // the grid holds it ("pay" for the pay key, "\b" for Backspace, else the characters) and
    // checkout types it into its cash field once it has started.
    bool holdingTypedAhead() const { return m_holdingTypedAhead; }
    void setHoldingTypedAhead(bool on);
    Q_INVOKABLE void typeAhead(const QString &key) { m_typedAhead.append(key); }
    Q_INVOKABLE QStringList takeTypedAhead();
    Q_INVOKABLE void setHoldingTypedAheadOff() { setHoldingTypedAhead(false); }

    // Order type and the product-area view (orderscontroller_ordertype.cpp).
    Q_INVOKABLE void initDefaultOrderType();
    // Takes the order-type sheet's name when it is not blank; false leaves the sheet open.
    Q_INVOKABLE bool sendOrderType();
    Q_INVOKABLE QStringList provideDropdownItems() const;
    Q_INVOKABLE void onChangedDropDownItem(const QString &value);
    // Floors of the dining room and the active tables of the chosen floor.
    QCoro::Task<> getFloorList();
    QCoro::Task<> getTableList(int floorNumber);
    // "selectedFloorNumber" (a floor code) loads that floor's tables and shows its label;
    // "selectedFloor" (the tablet's label) sets the label only.
    QCoro::Task<> onChangeFloorDropdown(QString key, QVariant value);
    Q_INVOKABLE void startOnChangeFloorDropdown(const QString &key, const QVariant &value);
    // The floor's label: name, " - ", its table count and the word for table.
    static QString floorLabel(const QString &name, qint64 tableCount);
    // The tables of the chosen floor for the floor plan, as maps.
    Q_PROPERTY(QVariantList tableList READ tableListVariant NOTIFY orderSectionChanged)
    QVariantList tableListVariant() const;

    // Cashier shift.
    QCoro::Task<> refreshCashierState();
    // Online the server's current shift (kept in "cashierManagement"); offline the last one known.
    QCoro::Task<CashierManagement> getSummaryCashier();
    QCoro::Task<> getCashManagement();
    Q_INVOKABLE void handleModalCashier(bool isClose = false);
    Q_INVOKABLE void clearOverlay();
    static const QString cashierSheetPage;

    // Leaving the order screen: false on desktop systems, else true with the question asked.
    Q_INVOKABLE bool onBack();
    Q_INVOKABLE bool onExitApp();
    static const QString alertPage;

    // Desktop grid (orderscontroller_grid.cpp). The rows are made from the lines on every
    // "order_section" update; gridStateManager is the attached model, else one of the cart's own.
    CartGridModel *grid();
    Q_PROPERTY(QObject *gridRows READ gridObject CONSTANT)
    QObject *gridObject();
    void attachGrid(CartGridModel *model);
    void syncGrid();
    Q_INVOKABLE void handleRemoveCurrentRowButton();
    Q_INVOKABLE void removeListItemDesktop();
    // n and o are the typed and the previous texts of the row's "qty" cell.
    QCoro::Task<> setQuantityDesktop(QString n, QString o, Product entry, int row);
    Q_INVOKABLE void setDiscountItemDesktop(const QString &text, int row);
    // value: the grid's number as it is, or a typed text (its last word, "." grouping, "," decimal).
    void setPriceItemDesktop(const QVariant &value, const Product &entry, int row);
    // The price edit with "authenticated_price" on: applied only after an administrator's check.
    QCoro::Task<bool> setPriceItemDesktopAuthorized(QVariant value, Product entry, int row, QString email, QString password);
    // A tap on a row's "discount_symbol" cell showing shownSymbol: the other mode, the row's
    // discount back to 0 of it.
    Q_INVOKABLE void changeDiscountSymbolDesktop(const QString &shownSymbol, int row);
    void checkIsAuthenticatedPriceCondition();
    void checkIsAuthenticatedDiscountCondition();
    Q_INVOKABLE double totalDiscountDesktop() const;
    // An administrator's e-mail and password, checked with the server without signing in. A
    // refusal warns "Akses tidak valid", a server's error its message, no answer "no_connection";
    // once wanted says no, the result is dropped without a word.
    QCoro::Task<bool> verifySupervisor(QString email, QString password, std::function<bool()> wanted = {});
    // For QML: the same without waiting (entries as their JSON maps).
    Q_INVOKABLE void startGetFloorList();
    Q_INVOKABLE void startGetCashManagement();
    Q_INVOKABLE void startSetQuantityDesktop(const QString &n, const QString &o, const QVariantMap &entry, int row);
    Q_INVOKABLE void startSetPriceItemDesktop(const QVariant &value, const QVariantMap &entry, int row,
                                              const QString &email = QString(), const QString &password = QString());
    // ---- end feed, order type, tables, cashier, grid (K4)

    bool isAdminFlag() const { return isAdmin; }
    bool isAddNewRowFlag() const { return isAddNewRow; }
    QString userNameText() const { return userName.value_or(QString()); }
    void setAddNewRow(bool on);

signals:
    void updated();                       // the plain update: every listener
    void orderSectionChanged();           // "order_section"
    void orderModalSectionChanged();      // "order_modal_section"
    void paymentSectionChanged();         // "payment_section"
    void promoWidgetChanged();            // "promo_widget"
    void salesOrderListChanged();         // "sales_order_list"
    void modalCashierDashboardChanged();  // "modal_cashier_dashboard"
    void contactSectionChanged();         // "contact_section"
    void contactsListChanged();           // "contacts_list"
    void userRoleChanged();
    void addNewRowChanged();
    // The tablet summary list scrolls to its end (500 ms, ease curve).
    void summaryScrollToEnd();
    void codeLookupsEnded();
    void holdingTypedAheadChanged();

private:
    int m_pendingCodeLookups = 0;
    bool m_holdingTypedAhead = false;
    QStringList m_typedAhead;
    OrderFeedModel *m_feedModel = nullptr;
    QVariantList productVariant() const;
    QObject *productsObject();
    QVariantMap selectedProductVariant() const;
    QVariantList itemsVariant() const;
    int lineCount() const { return int(items.size()); }
    QVariantList summaryItemsVariant() const;
    QVariantList menuItemsVariant() const;
    QVariantList menuAddonsVariant() const;
    QVariantMap variantsByCategoryVariant() const;
    QVariantMap selectedVariantProductVariant() const;
    QVariantMap selectedUnitVariant() const;
    QVariantMap selectedTaxVariant() const;

    OrderNeighbours *m_neighbours = nullptr;
    std::unique_ptr<OrderNeighbours> m_defaultNeighbours;

    // ---- cart core (K1), private
    void addQty(const Product &entry, int index, bool forGrid);
    void addPackageComponents(const Product &entry, const OrderItems &parent);
    void computeTotals();
    // The stored outlet's service charge taken over, the totals worked out again when its rate changed.
    void followServiceCharge();
    // subTotal, totalTax, serviceCharge and finalDiscount from the lines (capped) and the claimed
    // payment-time promotion, the way checkout charges them; gives the total they make.
    double computeFigures(const QList<OrderItems> &lines);
    // A change's totals not yet worked out (they follow the lines a moment later): a save that
    // stores the totals works them out first.
    bool m_totalsPending = false;
    // When the computation last scheduled runs (ms since the epoch, on the clock).
    qint64 m_totalsDue = 0;
    // Tells the engine the total was set from the lines again.
    void paymentPromoFollows();
    // Tells the engine that a removed normal line's units left the order (a part unit counts whole).
    void forgetLineUnits(const OrderItems &line);
    // ---- end cart core (K1), private
};
