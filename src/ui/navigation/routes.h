#pragma once

#include <QString>
#include <array>

// The route names, written exactly as screens compare them (matched whole, case included).
namespace Routes {

inline const QString splash = QStringLiteral("/splash");
inline const QString onboarding = QStringLiteral("/onboarding");
inline const QString signin = QStringLiteral("/signin");
inline const QString signinOnpremise = QStringLiteral("/signin_onpremise");
inline const QString getStarted = QStringLiteral("/get_started");
inline const QString signup = QStringLiteral("/signup");
inline const QString signupStep2 = QStringLiteral("/signup_step2");
inline const QString signupStep3 = QStringLiteral("/signup_step3");
inline const QString forgotPassword = QStringLiteral("/forgot_password");
inline const QString companies = QStringLiteral("/companies");
inline const QString createFormView = QStringLiteral("/create-form-view");
inline const QString outlets = QStringLiteral("/outlets");
inline const QString outletsDetails = QStringLiteral("/outlets_details");
inline const QString outletsCreate = QStringLiteral("/outlets_create");
inline const QString home = QStringLiteral("/home");
inline const QString closeCashier = QStringLiteral("/close_cashier");
inline const QString cashierHistory = QStringLiteral("/cashier_history");
inline const QString products = QStringLiteral("/products");
inline const QString productProductDetailView = QStringLiteral("/product/product_detail_view");
inline const QString productProductsFormView = QStringLiteral("/product/products_form_view");
inline const QString productProductsVariantsSelected = QStringLiteral("/product/products_variants_selected");
inline const QString productProductsVariationsList = QStringLiteral("/product/products_variations_list");
inline const QString productProductsVariantsSelection = QStringLiteral("/product/products_variants_selection");
inline const QString productProductsAddonsSelection = QStringLiteral("/product/products_addons_selection");
inline const QString variantProductsVariantsFormView = QStringLiteral("/variant/products_variants_form_view");
inline const QString variantProductListIngredient = QStringLiteral("/variant_product_list_ingredient");
inline const QString ingredientsFormView = QStringLiteral("/ingredients_form_view");
inline const QString ingredientsComponentFormView = QStringLiteral("/ingredients_component_form_view");
inline const QString unitsFormView = QStringLiteral("/units_form_view");
inline const QString productCategoriesForm = QStringLiteral("/product_categories_form");
inline const QString order = QStringLiteral("/order");
inline const QString deepLinkingLoadingOrder = QStringLiteral("/deep_linking_loading_order");
inline const QString orderSummary = QStringLiteral("/order_summary");
inline const QString payment = QStringLiteral("/payment");
inline const QString qrisPayment = QStringLiteral("/qris_payment");
inline const QString accounts = QStringLiteral("/accounts");
inline const QString detailPaymentMethod = QStringLiteral("/detail_payment_method");
inline const QString addAccount = QStringLiteral("/add_account");
inline const QString editAccount = QStringLiteral("/edit_account");
inline const QString contacts = QStringLiteral("/contacts");
inline const QString addContact = QStringLiteral("/add_contact");
inline const QString editContact = QStringLiteral("/edit_contact");
inline const QString contactsFormView = QStringLiteral("/contacts_form_view");
inline const QString detailContact = QStringLiteral("/detail_contact");
inline const QString addon = QStringLiteral("/addon");
inline const QString addonCreate = QStringLiteral("/addon_create");
inline const QString addonTypeEdit = QStringLiteral("/addon_type_edit");
inline const QString addonDetail = QStringLiteral("/addon_detail");
inline const QString variantEmpty = QStringLiteral("/variant_empty");
inline const QString variantMaster = QStringLiteral("/variant_master");
inline const QString variantCreate = QStringLiteral("/variant_create");
inline const QString variantEdit = QStringLiteral("/variant_edit");
inline const QString variantEditType = QStringLiteral("/variant_edit_type");
inline const QString salesInvoices = QStringLiteral("/sales_invoices");
inline const QString salesInvoicesUnpostedView = QStringLiteral("/sales_invoices_unposted_view");
inline const QString salesInvoiceDetail = QStringLiteral("/sales_invoice_detail");
inline const QString salesOrderDetail = QStringLiteral("/sales_order_detail");
inline const QString salesOrderFilter = QStringLiteral("/sales_order_filter");
inline const QString cartInvoiceView = QStringLiteral("/cart_invoice_view");
inline const QString printerCreateView = QStringLiteral("/printer_create_view");
inline const QString printer = QStringLiteral("/printer");
inline const QString printerDiscovery = QStringLiteral("/printer_discovery");
inline const QString printerWifiDiscovery = QStringLiteral("/printer_wifi_discovery");
inline const QString printerBleClasicDiscovery = QStringLiteral("/printer_ble_clasic_discovery");
inline const QString printerBleDiscovery = QStringLiteral("/printer_ble_discovery");
inline const QString userManagement = QStringLiteral("/user_management");
inline const QString settingUser = QStringLiteral("/setting_user");
inline const QString userManagementCreate = QStringLiteral("/user_management_create");
inline const QString userManagementEdit = QStringLiteral("/user_management_edit");
inline const QString userManagementDetail = QStringLiteral("/user_management_detail");
inline const QString multiPriceCreate = QStringLiteral("/multi_price_create");
inline const QString multiPrice = QStringLiteral("/multi_price");
inline const QString contactClassificationCreate = QStringLiteral("/contact_classification_create");
inline const QString settingCompanyName = QStringLiteral("/setting_company_name");
inline const QString settingTransaction = QStringLiteral("/setting_transaction");
inline const QString barcodeSetting = QStringLiteral("/barcode_setting");
inline const QString settingOutlets = QStringLiteral("/setting_outlets");
inline const QString productProductsImport = QStringLiteral("/product/products_import");
inline const QString salesReport = QStringLiteral("/sales_report");
inline const QString customTimePicker = QStringLiteral("/custom_time_picker");
inline const QString bestSelling = QStringLiteral("/best_selling");
inline const QString stockInfo = QStringLiteral("/stock_info");
inline const QString ingredients = QStringLiteral("/ingredients");
inline const QString bestSellingCustomTimePicker = QStringLiteral("/best_selling_custom_time_picker");
inline const QString packageFormView = QStringLiteral("/package_form_view");
inline const QString notification = QStringLiteral("/notification");
inline const QString notificationDetail = QStringLiteral("/notification_detail");
inline const QString menuProductPortrait = QStringLiteral("/menu_product_portrait");
inline const QString paymentMethodView = QStringLiteral("/payment_method_view");
inline const QString paymentMethodPaymentEdcForm = QStringLiteral("/payment_method/payment_edc_form");
inline const QString paymentMethodQrisRegistrationView = QStringLiteral("/payment_method/qris_registration_view");
inline const QString paymentMethodEwalletRegistrationView = QStringLiteral("/payment_method/ewallet_registration_view");
inline const QString paymentMethodWithdrawalView = QStringLiteral("/payment_method/withdrawal_view");
inline const QString paymentMethodWithdrawHistory = QStringLiteral("/payment_method/withdraw_history");
inline const QString paymentMethodWithdrawHistoryDetail = QStringLiteral("/payment_method/withdraw_history_detail");
inline const QString paymentMethodUploadQrCode = QStringLiteral("/payment_method/upload_qr_code");
inline const QString setting = QStringLiteral("/setting");
inline const QString billPreview = QStringLiteral("/bill_preview");
inline const QString userInformation = QStringLiteral("/user_information");
inline const QString settingLanguage = QStringLiteral("/setting_language");
inline const QString settingCashier = QStringLiteral("/setting_cashier");
inline const QString managementUser = QStringLiteral("/management_user");
inline const QString accessRightsDescription = QStringLiteral("/access_rights_description");
inline const QString settingAccessRights = QStringLiteral("/setting_access_rights");
inline const QString settingDevice = QStringLiteral("/setting_device");
inline const QString settingUserManagement = QStringLiteral("/setting_user_management");
inline const QString accessRightsForm = QStringLiteral("/access_rights_form");
inline const QString manualSyncView = QStringLiteral("/manual_sync_view");
inline const QString masterData = QStringLiteral("/master_data");
inline const QString reportView = QStringLiteral("/report_view");
inline const QString promoData = QStringLiteral("/promo_data");
inline const QString promoDiscountListView = QStringLiteral("/promo_discount_list_view");
inline const QString promoDiscountDetailView = QStringLiteral("/promo_discount_detail_view");
inline const QString promoDataFormView = QStringLiteral("/promo_data_form_view");

// Every name of the table, in its order.
inline const std::array<QString, 114> all = {
    splash,
    onboarding,
    signin,
    signinOnpremise,
    getStarted,
    signup,
    signupStep2,
    signupStep3,
    forgotPassword,
    companies,
    createFormView,
    outlets,
    outletsDetails,
    outletsCreate,
    home,
    closeCashier,
    cashierHistory,
    products,
    productProductDetailView,
    productProductsFormView,
    productProductsVariantsSelected,
    productProductsVariationsList,
    productProductsVariantsSelection,
    productProductsAddonsSelection,
    variantProductsVariantsFormView,
    variantProductListIngredient,
    ingredientsFormView,
    ingredientsComponentFormView,
    unitsFormView,
    productCategoriesForm,
    order,
    deepLinkingLoadingOrder,
    orderSummary,
    payment,
    qrisPayment,
    accounts,
    detailPaymentMethod,
    addAccount,
    editAccount,
    contacts,
    addContact,
    editContact,
    contactsFormView,
    detailContact,
    addon,
    addonCreate,
    addonTypeEdit,
    addonDetail,
    variantEmpty,
    variantMaster,
    variantCreate,
    variantEdit,
    variantEditType,
    salesInvoices,
    salesInvoicesUnpostedView,
    salesInvoiceDetail,
    salesOrderDetail,
    salesOrderFilter,
    cartInvoiceView,
    printerCreateView,
    printer,
    printerDiscovery,
    printerWifiDiscovery,
    printerBleClasicDiscovery,
    printerBleDiscovery,
    userManagement,
    settingUser,
    userManagementCreate,
    userManagementEdit,
    userManagementDetail,
    multiPriceCreate,
    multiPrice,
    contactClassificationCreate,
    settingCompanyName,
    settingTransaction,
    barcodeSetting,
    settingOutlets,
    productProductsImport,
    salesReport,
    customTimePicker,
    bestSelling,
    stockInfo,
    ingredients,
    bestSellingCustomTimePicker,
    packageFormView,
    notification,
    notificationDetail,
    menuProductPortrait,
    paymentMethodView,
    paymentMethodPaymentEdcForm,
    paymentMethodQrisRegistrationView,
    paymentMethodEwalletRegistrationView,
    paymentMethodWithdrawalView,
    paymentMethodWithdrawHistory,
    paymentMethodWithdrawHistoryDetail,
    paymentMethodUploadQrCode,
    setting,
    billPreview,
    userInformation,
    settingLanguage,
    settingCashier,
    managementUser,
    accessRightsDescription,
    settingAccessRights,
    settingDevice,
    settingUserManagement,
    accessRightsForm,
    manualSyncView,
    masterData,
    reportView,
    promoData,
    promoDiscountListView,
    promoDiscountDetailView,
    promoDataFormView,
};

} // namespace Routes
