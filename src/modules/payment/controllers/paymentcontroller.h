#pragma once
// Checkout: the payment lines and figures of the cart being paid, completing and storing the sale,
// printing it, the success dialogs, the e-mailed receipt and the digital-payment page.
//
// One instance lives as long as the "/payment" route (registered by the route, found by everyone
// else through to()). Plain fields change without a redraw; the reactive ones (the properties
// below) are redrawn by update() of their channel: "payment_section" -> paymentSectionChanged(),
// "promo_widget" -> promoWidgetChanged(), no channel -> updated() (every listener).
//
// The layouts follow PlatformType (desktop or not; tests use PlatformType::setOsOverride) and the
// window's size through Device (device class and orientation; tests call
// Device::instance()->setWindowSize or PlatformType::setWindowSize). Timers go through Clock.

#include "core/gfunction/debouncer.h"
#include "core/gfunction/orderline.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/product/controllers/promoneighbours.h"
#include "records/order/orderitems.h"
#include "records/order/ordertransaction.h"
#include "records/outlet/outlet.h"
#include "records/payment-methods/paymentmethodcore.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"
#include "records/warehouse/warehouse.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class OrdersController;
class ContactsController;
class SalesInvoiceController;
class PromoDataController;
class ConnectivityController;

class PaymentController : public QObject, public PromoCheckout
{
    Q_OBJECT
    // --- checkout fields (text fields of the screen, two-way)
    Q_PROPERTY(QString serviceAccountField MEMBER serviceAccountField NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString serviceRateField MEMBER serviceRateField NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString discountField MEMBER discountField NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString noteField MEMBER noteField NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString otherCostField MEMBER otherCostField NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString receiptEmailField MEMBER receiptEmailField NOTIFY paymentSectionChanged)
    // The field holding the keyboard focus by its handle's name ("note", "serviceAccount",
    // "serviceRate", "otherCost", "discount", "cashAmount", "edcReference", "edcAmount",
    // "editorNext"), empty for none; the screen binds its fields' focus to it and writes it back.
    Q_PROPERTY(QString focusedField MEMBER focusedField NOTIFY focusChanged)
    Q_PROPERTY(double scrollPosition MEMBER scrollPosition NOTIFY paymentSectionChanged)
    // --- payment methods and types
    Q_PROPERTY(QVariantList quickCashAmounts READ quickCashAmountsVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool hasCashPayment READ hasCashPayment NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantMap cashPayment READ cashPaymentVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantList edcPayments READ edcPaymentsVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantList otherPayments READ otherPaymentsVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethodsVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QStringList paymentTypes MEMBER paymentTypes NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString selectedType MEMBER selectedType NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantMap selectedMethod READ selectedMethodVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantList typeMethods READ typeMethodsVariant NOTIFY paymentSectionChanged)
    // --- flags
    Q_PROPERTY(bool isLoading MEMBER isLoading NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isSendingEmail MEMBER isSendingEmail NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isUseServiceCharge MEMBER isUseServiceCharge NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isPaying MEMBER isPaying NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isDiscountLocked MEMBER isDiscountLocked NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isAutoPrint MEMBER isAutoPrint NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isReceivable MEMBER isReceivable NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isAllowReceivable MEMBER isAllowReceivable NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isPrinting MEMBER isPrinting NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isCheckingPayment MEMBER isCheckingPayment NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded NOTIFY paymentSectionChanged)
    // The screen's start-up has ended: its reads, the desktop choice of cash and the second onInit.
    Q_PROPERTY(bool screenReady MEMBER screenReady NOTIFY paymentSectionChanged)
    // --- lines and figures
    Q_PROPERTY(QVariantList payItems READ payItemsVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(double cashTendered MEMBER cashTendered NOTIFY paymentSectionChanged)
    Q_PROPERTY(double total MEMBER total NOTIFY paymentSectionChanged)
    Q_PROPERTY(double totalWithoutFinalDiscount MEMBER totalWithoutFinalDiscount NOTIFY paymentSectionChanged)
    Q_PROPERTY(double subtotal MEMBER subtotal NOTIFY paymentSectionChanged)
    Q_PROPERTY(double totalTax MEMBER totalTax NOTIFY paymentSectionChanged)
    Q_PROPERTY(double serviceCharge MEMBER serviceCharge NOTIFY paymentSectionChanged)
    Q_PROPERTY(double finalDiscountAmount MEMBER finalDiscountAmount NOTIFY paymentSectionChanged)
    Q_PROPERTY(double finalDiscountRate MEMBER finalDiscountRate NOTIFY paymentSectionChanged)
    Q_PROPERTY(double downPayment MEMBER downPayment NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString serviceRateText MEMBER serviceRateText NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString discount READ discount NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString otherCostText MEMBER otherCostText NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString note MEMBER note NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString finalDiscountType MEMBER finalDiscountType NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString discountSymbol MEMBER discountSymbol NOTIFY paymentSectionChanged)
    Q_PROPERTY(QString serviceRateSymbol MEMBER serviceRateSymbol NOTIFY paymentSectionChanged)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantMap lastSale READ lastSaleVariant NOTIFY paymentSectionChanged)
    Q_PROPERTY(QVariantMap qrisSale READ qrisSaleVariant NOTIFY paymentSectionChanged)
    // --- keyboard highlights
    Q_PROPERTY(int highlightedType MEMBER highlightedType NOTIFY paymentSectionChanged)
    Q_PROPERTY(int highlightedQuickCash MEMBER highlightedQuickCash NOTIFY paymentSectionChanged)
    Q_PROPERTY(int highlightedEdc MEMBER highlightedEdc NOTIFY paymentSectionChanged)

public:
    // Registers (or finds) the cart, customer, sales-invoice, promotion-data and connectivity
    // controllers and hands itself to the promotion engine; reads nothing, sends nothing.
    explicit PaymentController(QObject *parent = nullptr);
    ~PaymentController() override;

    // The registered instance, registered in the current route scope when none is.
    static PaymentController *to();
    // The route and its page.
    static const QString route;
    static const QString page;

    // Update channels by name ("payment_section", "promo_widget"); no names: every listener.
    void update(const QStringList &channels = {});
    QString discount() const { return discountText; }

    // ===================================================================================
    // Fields, in the order of the controller's state.
    // Collaborators: registered in the container (not owned), and repositories of its own.
    OrdersController *ordersController = nullptr;
    ContactsController *contactsController = nullptr;
    SalesInvoiceController *salesInvoiceController = nullptr;
    PromoDataController *promoDataController = nullptr;
    ConnectivityController *connectivityController = nullptr;
    SettingCashierRepository settingCashierRepository;
    PaymentRepository paymentRepository;
    CompaniesRepository companiesRepository;
    // Checkout fields.
    QString serviceAccountField;
    QString serviceRateField;
    QString discountField;
    QString noteField;
    QString otherCostField;
    QString receiptEmailField;
    QString focusedField;
    double scrollPosition = 0;
    Debouncer autoPrintDebouncer{800};
    // Methods, types and payment lines.
    QList<double> quickCashAmounts;
    std::optional<PaymentOrders> cashPayment;
    QList<PaymentOrders> edcPayments;
    QList<PaymentOrders> otherPayments;
    QList<PaymentMethodCore> paymentMethods;
    QStringList paymentTypes;
    QString selectedType;
    PaymentMethodCore selectedMethod;
    QList<PaymentMethodCore> typeMethods;
    // Flags.
    bool isLoading = false;
    bool isSendingEmail = false;
    bool isUseServiceCharge = false;
    bool isPaying = false;
    bool isDiscountLocked = false;
    // The cart lines being paid: the cart's split-bill lines or its lines (the cart's own list,
    // not a copy); none until onInit.
    QList<OrderItems> *payItems = nullptr;
    double cashTendered = 0;
    double total = 0;
    double totalWithoutFinalDiscount = 0;
    double subtotal = 0;
    double totalTax = 0;
    double serviceCharge = 0;
    double finalDiscountAmount = 0;
    double finalDiscountRate = 0;
    double downPayment = 0;
    QString serviceRateText;
    QString discountText; // read through discount()
    QString otherCostText;
    QString note;
    QString finalDiscountType = QStringLiteral("before_taxes");
    std::optional<Outlet> outlet;
    std::optional<Warehouse> warehouse;
    bool isAutoPrint = true;
    bool isReceivable = false;
    bool isAllowReceivable = false;
    bool isPrinting = false;
    std::optional<SalesInvoice> lastSale;
    std::optional<Order> order;
    SalesInvoice qrisSale;
    QString discountSymbol = QStringLiteral("%");
    QString serviceRateSymbol = QStringLiteral("%");
    bool isCheckingPayment = false;
    bool isExpanded = false;
    bool screenReady = false;
    int highlightedType = 0;
    int highlightedQuickCash = 0;
    int highlightedEdc = 0;

    // ===================================================================================
    // ---- B1: set-up, types, figures, quick cash, lines, leaving
    // Set-up. onInit: starts getPrefs, takes the cart's held order and lines, recalculates.
    Q_INVOKABLE void onInit();
    // Preferences and local settings: down payment, outlet, auto print, receivable flag, service
    // charge, final-discount type, warehouse. A server error of the settings read is shown; any
    // other failure is passed on.
    QCoro::Task<> getPrefs();
    // The active, typed methods of the local store, this outlet's only; a failure is passed on.
    QCoro::Task<> get();
    void renderPayments(const QList<PaymentMethodCore> &methods);
    // The company's "pos.is_allow_receivable" from the server, kept in the preference; a
    // failure is passed on and the stored value stays.
    QCoro::Task<> getIsAllowReceivable();
    // The screen's start-up reads in order (get, getIsAllowReceivable, getPrefs); each failure
    // is logged and the rest still runs.
    QCoro::Task<> startUp();
    Q_INVOKABLE void startStartUp();
    // Chooses a payment type; refused with a warning below its digital-payment minimum.
    Q_INVOKABLE void setTypePayment(const QString &type);
    // A held order handed to checkout; every listener is told.
    void setOrderData(const Order &order);
    // The held order's row now stands under another id (its upload was answered): checkout follows.
    void followRekeyedOrder(const QString &oldId, const Order &now);
    // The digital-payment minimum of a type, if its first method's account names one.
    std::optional<double> minimumOf(const QString &type) const;
    // Whether a method may be used at the current outlet (no restriction, or this outlet's id).
    bool isAllowedHere(const PaymentMethodCore &method) const;
    // Figures.
    Q_INVOKABLE void recalculate() override;
    void initDenomination();
    QList<double> getFastPrices() const;
    static QList<double> getFastPrices(double total);
    static QList<double> getCurrencyDenomination(double amount);
    static QList<double> fastPrices(double amount, QList<double> collected, QList<double> candidates);
    Q_INVOKABLE double sumTotalPayment() const;
    Q_INVOKABLE double sumDeficient() const;
    Q_INVOKABLE double totalDeficient() const;
    // Cash handed over beyond the cash line, 0 when none.
    Q_INVOKABLE double change() const;
    // The receivable rule: the paid total covers the total, or both receivable flags are on.
    Q_INVOKABLE bool canPay() const;
    // The pay button reads "save_as_receivable": the switch is on and something is still due.
    Q_INVOKABLE bool isSavingAsReceivable() const;
    // The cash method this outlet may use (the first of "cash"), if any.
    std::optional<PaymentMethodCore> cashMethod() const;
    // The cart lines being paid as figures.
    QList<OrderLine> payLines() const;
    // Checkout fields.
    Q_INVOKABLE void changeValueInput(const QString &text, const QString &key);
    Q_INVOKABLE void changeDiscountSymbol(const QString &symbol);
    Q_INVOKABLE void openAccountSheet();
    // The service-charge account chosen in the sheet ({"id", "code", "name"}).
    Q_INVOKABLE void selectServiceAccount(const QVariantMap &account);
    Q_INVOKABLE void onChangeReceivableTransaction(bool on);
    Q_INVOKABLE void onSetExpand(bool on);
    Q_INVOKABLE void requestFocus(const QString &handle);
    Q_INVOKABLE void clearFocus(const QString &handle);
    // Payment lines.
    Q_INVOKABLE void removeEdcPayment(const QString &methodId);
    Q_INVOKABLE void removeOtherPayment(const QString &methodId);
    Q_INVOKABLE void highlightNextItem(int count);
    Q_INVOKABLE void highlightPreviousItem();
    // Leaving: the reset of the cart (split-aware), fields, lines, held order and promotions.
    QCoro::Task<> backTransaction(bool clearCart = true, bool fromSalesOrderList = false);
    Q_INVOKABLE void startBackTransaction(bool clearCart = true, bool fromSalesOrderList = false);
    Q_INVOKABLE void clearPayment();
    // PromoCheckout: a payment-time claim sets these.
    void setPromoTotals(double total, double totalBeforeDiscount) override;
    void setPromoDiscount(const QString &text, const QString &symbol) override;
    // ---- end B1

    // ---- B2: completing a sale, printing
    // The pay action: refuses (negative total, short payment) or completes with total. The guard
    // blocks every other press until a new transaction; a refused or failed completion frees it.
    QCoro::Task<> payNow();
    // The pay button: sets isPaying, and pays when the button is enabled.
    Q_INVOKABLE void pressPay();
    // Completes the sale: built, stored, then the cart settles and the print and dialog start.
    QCoro::Task<> pay(double amount);
    // Builds the sale (kept in lastSale).
    QCoro::Task<SalesInvoice> paymentOrder(double amount);
    bool isCompleting = false; // the pay guard
    // Printing at checkout.
    QCoro::Task<> printerRequest(SalesInvoice sale, QString role, bool isAutomatic = false);
    QCoro::Task<> printBleRequest(PrinterSetting printer, SalesInvoice sale);
    void showSnackBarConfigurePrinter(const SalesInvoice &sale);
    Q_INVOKABLE bool checkAvailablePrinter() const;
    Q_INVOKABLE void onChangeAutoPrint(bool on);
    // The success dialogs' Print ("cashier") and Print label ("label") of lastSale.
    Q_INVOKABLE void startPrinterRequest(const QString &role);
    // A stored printer answers a role when it has that role (or "cashier&kitchen") and, unless
    // it is a USB device, an address to reach it by.
    static bool fitsRole(const PrinterSetting &printer, const QString &role);
    // The automatic-printing switch saved to the outlet on the server and in "outlet".
    QCoro::Task<> saveAutoPrint(bool on);
    // ---- end B2

    // ---- B3: payment-line editors
    // The checkout screen's start-up, in its order: the receivable switch off; on desktop systems
    // the discount lock from the cart's setting and the promotions read; onInit again 250 ms later;
    // the reads (startUp); the promotion engine's base for payment-time promotions, with no claim;
    // recalculate 800 ms later; on desktop systems cash chosen without lines. Then screenStarted().
    // screenReady once both the reads and the second onInit have run.
    QCoro::Task<> runScreenStartUp(bool desktop);
    Q_INVOKABLE void startScreen(bool desktop);
    // What an editor opens with for a type and the line it is given (empty for none): the keys
    // "chosenMethod" (empty without one), "edcReference", "edcValue", "otherValue", "amountText",
    // "edcAmountText" and "edcReferenceText".
    Q_INVOKABLE QVariantMap prefill(const QString &type, const QVariantMap &line) const;
    // A typed amount regrouped ("150.000"); the cash field has no cap.
    Q_INVOKABLE QString formatAmount(const QString &oldText, const QString &newText) const;
    // A capped field's edit: regrouped when it reads as a plain number not above |deficient|,
    // otherwise refused (the old text is given back). An empty text is taken.
    Q_INVOKABLE QString capAmount(const QString &oldText, const QString &newText, double deficient) const;
    // The number a typed amount stands for; 0 for a blank text.
    Q_INVOKABLE double amountOf(const QString &text) const;
    // The writes. Cash: capped at what the other lines leave due, the whole amount kept as tendered,
    // the outlet's cash method on the line. Card terminal and other: false (nothing written) without
    // a method; the lines of the changed line's method (of none, for a new line) give way to the new one.
    Q_INVOKABLE void handleAddCashMethod(double cashValue);
    Q_INVOKABLE bool handleAddEdcMethod(const QVariantMap &method, const QString &reference, double amount,
                                        const QVariantMap &line = {});
    Q_INVOKABLE bool handleAddOtherMethod(const QVariantMap &method, double amount, const QVariantMap &line = {});
    // The dialog's title: EDC, QRIS, or the type's words capitalised ("Virtual Account").
    Q_INVOKABLE static QString handleTitle(const QString &type);
    Q_INVOKABLE void highlightNextItemCash(int count);
    Q_INVOKABLE void highlightPreviousItemCash();
    Q_INVOKABLE void highlightNextItemEdc(int count);
    Q_INVOKABLE void highlightPreviousItemEdc();
private:
    void screenStepRan();
    int screenSteps = 0;
    // Keeps the held order being paid on its row when the upload moves it to the server's id.
    void followHeldOrder();

signals:
    // The start-up has run its reads; desktop systems then open the cash panel.
    void screenStarted();

public:
    // ---- end B3

    // ---- B4: side panels, administrator check
    // The promotion chips ("promo_widget") and the administrator dialog's state.
    Q_PROPERTY(QVariantList promoChips READ promoChips NOTIFY promoWidgetChanged)
    Q_PROPERTY(bool isCheckingPromoQuota READ isCheckingPromoQuota NOTIFY promoWidgetChanged)
    Q_PROPERTY(bool isVerifyingAdmin READ verifyingAdmin NOTIFY adminVerificationChanged)
    Q_PROPERTY(bool isAdminPasswordHidden READ adminPasswordHidden WRITE setAdminPasswordHidden
                   NOTIFY adminVerificationChanged)
    // The promotion engine, whose signals redraw the chips.
    Q_PROPERTY(QObject *promoEngine READ promoEngine CONSTANT)
    // Payment panel. A chip's label for a type ("EDC", "Cash", "Other" ...).
    Q_INVOKABLE static QString chipLabel(const QString &type);
    // A chip tap after the type is chosen (or refused): every line and the tendered cash cleared;
    // gives the line the editor opens with ("edc": the amount due, no method), else an empty map.
    Q_INVOKABLE QVariantMap chooseChip(const QString &type);
    // A line row's edit: every line cleared; gives the line back for the editor.
    Q_INVOKABLE QVariantMap editLine(const QVariantMap &line);
    void clearPaymentLines();
    // A line row's name: "EDC - " and the bank code, or the method's name.
    Q_INVOKABLE static QString lineName(const QVariantMap &line);
    // The receivable row: its box, a tap on the row, and F8 (nothing while isPaying).
    Q_INVOKABLE bool isReceivableTicked() const;
    Q_INVOKABLE void tapReceivableRow();
    Q_INVOKABLE void pressReceivableKey();
    Q_INVOKABLE void tapAutoPrintRow();
    // The payment-method screen from the add-new link or the empty state; reloads when it closes.
    QCoro::Task<> openPaymentMethodView();
    Q_INVOKABLE void startOpenPaymentMethodView();
    // Promotion chips: the engine's promotions claimable at payment as {"index", "id", "name",
    // "claimed", "usedUp"}; a tap claims or releases one (used-up ones take none).
    QVariantList promoChips() const;
    bool isCheckingPromoQuota() const;
    QObject *promoEngine() const;
    Q_INVOKABLE void claimPromoPayment(const QString &promoId);
    // The promotion panel's tour step starts itself (phones and tablets, not closed before).
    Q_INVOKABLE bool shouldStartPromoTour(bool isFromGetStarted) const;
    Q_INVOKABLE void finishPromoTour();
    // Other-information fields. A percent text as the field keeps it: above 100 refused (the
    // previous text stays), "100." made "100".
    Q_INVOKABLE static QString acceptPercentText(const QString &previous, const QString &text);
    // The other-cost field's grouping while typing.
    Q_INVOKABLE static QString formatCurrencyInput(const QString &oldText, const QString &newText);
    Q_INVOKABLE void changeDiscountInput(const QString &text);
    Q_INVOKABLE void changeOtherCostInput(const QString &text);
    Q_INVOKABLE void toggleDiscountSymbol();
    // The final-discount field asks for an administrator (desktop, "authenticated_discount", locked).
    Q_INVOKABLE bool needsAdminForDiscount() const;
    Q_INVOKABLE void tapDiscountField();
    // The summary breakdown rows in the order of finalDiscountType: {"key", "label", "value"}.
    Q_INVOKABLE QVariantList breakdownRows() const;
    // Administrator check: the alert, the sign-in dialog over it, and the check. E-mail and
    // password are used for the two requests only, never stored or logged.
    Q_INVOKABLE void handleUpdateForbidden();
    Q_INVOKABLE void temporaryLogin();
    QCoro::Task<bool> verifyAdministrator(QString email, QString password);
    Q_INVOKABLE void startVerifyAdministrator(const QString &email, const QString &password);
    Q_INVOKABLE static QString validateAdminEmail(const QString &email);
    Q_INVOKABLE static QString validateAdminPassword(const QString &password);
    bool verifyingAdmin() const { return isVerifyingAdmin; }
    bool adminPasswordHidden() const { return isAdminPasswordHidden; }
    void setAdminPasswordHidden(bool hidden);
    static const QString adminAlertPage;
    static const QString adminSignInPage;
    bool isVerifyingAdmin = false;
    bool isAdminPasswordHidden = true;

private:
    void setVerifyingAdmin(bool on);
    static void closeAdminRoute(const QString &name);
    QString m_adminAlertRoute;  // the alert's route while it is shown
    QString m_adminSignInRoute; // the sign-in dialog's route while it is shown

public:
    // ---- end B4

    // ---- B5: success dialogs, e-mail, QRIS
    // The sale-success dialog of a completed sale (landscape or portrait by the window); a closing
    // without a result leaves checkout through backTransaction.
    QCoro::Task<> showModalSuccess(SalesInvoice sale, bool isReceivableSale);
    // The amount a dialog shows: the change (cash handed over beyond the cash line, never below 0),
    // or the receivable: its size in landscape, the negative deficit in portrait.
    static double shownAmount(bool isReceivableSale, bool landscape, double deficient, double cashTendered,
                              double cashLine);
    // Lowers "count_orders" once per sale that finished a held order, never below 0.
    void decreaseCountOrder(const SalesInvoice &sale);
    // The dialogs' actions: preview, and a new transaction (from its button, or a tap elsewhere).
    Q_INVOKABLE void successPreview(bool landscape);
    Q_INVOKABLE void successNewTransaction(bool landscape, bool fromButton);
    // The sale's detail page, then the dialog again.
    QCoro::Task<> redirectDetailTransaksi(SalesInvoice sale);
    // The closing sheet of the guided tour after the first sale; its button (closing it with
    // "home") downloads and goes home. Checkout has been left by then, so nothing here needs it.
    static void handleModalFinishTour();
    // The e-mailed receipt of a sale to receiptEmailField; fails before sending without a stored
    // company or session token.
    QCoro::Task<> sendReceiptEmail(SalesInvoice sale);
    QCoro::Task<> sendEmail(QString html, SalesInvoice sale);
    Q_INVOKABLE void startSendReceiptEmail();
    // The digital-payment page: the status check, the total with its fee, the countdown.
    QCoro::Task<> checkPaymentStatus();
    Q_INVOKABLE void startCheckPaymentStatus();
    static double totalWithFee(const SalesInvoice &sale);
    Q_INVOKABLE static double calculateTotalWithFee(const QVariantMap &sale);
    // "1 hour(s) 05 minute(s) 09 second(s)" to the expiry of qrisSale's payment, at the clock's now.
    Q_INVOKABLE QString countdownText() const;
    // One tick (countdownTick) a second until stopped.
    Q_INVOKABLE void startCountdown();
    Q_INVOKABLE void stopCountdown();
    // Puts the virtual-account number on the clipboard and says "copied".
    Q_INVOKABLE void copyAccountNumber();
    static const QString landscapeSuccessPage;
    static const QString portraitSuccessPage;
    static const QString finishTourPage;
    // The dialog on screen and what its closing leads to.
    enum class SuccessKind { Checkout, Qris };
    struct SuccessState
    {
        SuccessKind kind = SuccessKind::Checkout;
        SalesInvoice sale;
        bool fromSalesOrderList = false;
        bool fromGetStarted = false;
        bool isReceivableSale = false;
        // Set by the new-transaction action before it closes the dialog.
        bool newTransaction = false;
        bool landscape = false;
    };
    SuccessState success;
    // The success dialog's page for the state's orientation and what it is handed.
    static QUrl successPage(const SuccessState &state);
    static QVariantMap successProperties(const SuccessState &state, double totalPaid, double shown,
                                         bool hasLabelPrinter);
    // After a new transaction's reset: the desktop's recount and stock warning, then the order
    // screen's settings and the tour's end.
    static void finishNewTransaction(const SuccessState &state, QPointer<OrdersController> orders);
    static QCoro::Task<> reloadAfterNewTransaction(QPointer<OrdersController> orders, bool fromGetStarted);
    QString countLoweredForSale; // the sale whose dialog lowered "count_orders" already
    quint64 countdownGeneration = 0;
    // ---- end B5

    // QML views of the record fields.
    QVariantList quickCashAmountsVariant() const;
    bool hasCashPayment() const { return cashPayment.has_value(); }
    QVariantMap cashPaymentVariant() const;
    QVariantList edcPaymentsVariant() const;
    QVariantList otherPaymentsVariant() const;
    QVariantList paymentMethodsVariant() const;
    QVariantMap selectedMethodVariant() const;
    QVariantList typeMethodsVariant() const;
    QVariantList payItemsVariant() const;
    bool hasOrder() const { return order.has_value(); }
    QVariantMap lastSaleVariant() const;
    QVariantMap qrisSaleVariant() const;

signals:
    void updated();               // the plain update: every listener
    void paymentSectionChanged(); // "payment_section"
    void promoWidgetChanged();    // "promo_widget"
    void focusChanged();
    // B4: the administrator check ended (unlocked or not); its dialog's state changed.
    void adminVerificationFinished(bool unlocked);
    void adminVerificationChanged();
    // B5: the countdown's one-second tick.
    void countdownTick();
};
