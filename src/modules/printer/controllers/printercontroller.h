#pragma once

#include "modules/printer/controllers/printticketcontroller.h"
#include "platform/printerconnections.h"
#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

// The one way to the receipt printers: finding devices of one kind, choosing and connecting one,
// the typed network printer, and the connection status shown to the user.
class PrinterController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString connectionKind READ connectionKindText NOTIFY changed)
    Q_PROPERTY(bool bleMode READ bleMode NOTIFY changed)
    Q_PROPERTY(bool reconnect READ reconnect NOTIFY changed)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(QVariantList devices READ devicesVariant NOTIFY changed)
    Q_PROPERTY(bool hasSelectedPrinter READ hasSelectedPrinter NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedPrinter READ selectedPrinterVariant NOTIFY changed)
    Q_PROPERTY(QString bluetoothStatus READ bluetoothStatusText NOTIFY changed)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY changed)
    Q_PROPERTY(QString port READ port NOTIFY changed)
    Q_PROPERTY(int portNumber READ portNumber WRITE setPortNumber NOTIFY changed)
    Q_PROPERTY(bool slidablePrinterList READ slidablePrinterList NOTIFY changed)
    Q_PROPERTY(QStringList networkAddresses READ networkAddresses NOTIFY changed)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY changed)
    // The address, port and printer-name fields of the screens.
    Q_PROPERTY(QString ipText READ ipText WRITE setIpText NOTIFY printerFormChanged)
    Q_PROPERTY(QString portText READ portText WRITE setPortText NOTIFY printerFormChanged)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY printerFormChanged)
    Q_PROPERTY(QString choosedIp READ choosedIp NOTIFY printerFormChanged)

public:
    using Kind = PrinterConnectionManager::Kind;
    using BluetoothStatus = PrinterConnectionManager::BluetoothStatus;
    using LinkStatus = PrinterConnectionManager::LinkStatus;

    // Every network printer is reached on this port, whatever port was typed for it.
    static constexpr quint16 networkPort = 9100;
    static constexpr std::chrono::milliseconds networkTimeout{5000};

    explicit PrinterController(QObject *parent = nullptr);
    ~PrinterController() override;

    // The registered instance, registered (and started with onInit) when none is.
    static PrinterController *to();
    static Kind kindOf(PrinterConnectionKind kind);

    // On Windows the search starts with USB; fills the port field and listens to the three
    // status streams (in place of any earlier listeners).
    void onInit();
    // Ends the searches and the listeners, and empties the address and port fields.
    void onClose();

    // Lists the devices of the current kind as they are found.
    Q_INVOKABLE void scan();
    // "typePrinter" (a kind's name), "bleLowEnergy", "reconnect" or "slidablePrinterList".
    Q_INVOKABLE void onChange(const QString &key, const QVariant &value);
    // Chooses the device, or, while one is chosen, clears the choice.
    QCoro::Task<> selectDevice(SelectedPrinter device);
    // Connects the chosen device; true once it is connected. A failure shows one warning.
    QCoro::Task<bool> connectDevice();
    QCoro::Task<> disconnect();
    QCoro::Task<> setIpAddress(QString text);
    QCoro::Task<> setPort(QString text);
    Q_INVOKABLE void setPrinterIP(const QString &text);

    // Connects one device by its kind (network printers on port 9100, within 5 s); a failure
    // shows "failed_to_connect_to_printer" with the device's name, once.
    QCoro::Task<bool> connectPrinter(SelectedPrinter device);
    // Closes the connection of the kind; the "none" that follows is no failure to report.
    QCoro::Task<> closeConnection(Kind kind);

    // --- printing: each is false when the printer could not be reached or lost the link during
    // the job (the warning with its name shown once), true otherwise, also when there was nothing
    // to print. A document that cannot be built throws before anything is sent.
    // The sale's document by the printer's role: the customer receipt, the whole kitchen ticket,
    // or for any other role ("label") nothing.
    QCoro::Task<bool> printTrx(SalesInvoice invoice, PrinterSetting printer);
    // The kitchen ticket of the printer's categories; nothing, and no connection, when none is its.
    QCoro::Task<bool> printKitchen(SalesInvoice invoice, PrinterSetting printer);
    // The closed shift's report (virtual so a screen's test can record the call).
    virtual QCoro::Task<bool> printCloseCashier(PrinterSetting printer, CashierManagement shift);
    // The test page on the chosen device; throws std::logic_error when none is chosen.
    QCoro::Task<bool> testPrintBle();
    // The network test print of the address search: it sends nothing.
    Q_INVOKABLE void printWifiRequest();

    // QML starters of the operations above.
    Q_INVOKABLE void startSelectDevice(const QVariantMap &device);
    Q_INVOKABLE void startConnectDevice();
    Q_INVOKABLE void startDisconnect();
    Q_INVOKABLE void startSetIpAddress(const QString &text);
    Q_INVOKABLE void startSetPort(const QString &text);

    Kind connectionKind() const { return m_connectionKind; }
    bool bleMode() const { return m_bleMode; }
    bool reconnect() const { return m_reconnect; }
    bool isConnected() const { return m_isConnected; }
    const QList<SelectedPrinter> &devices() const { return m_devices; }
    const std::optional<SelectedPrinter> &selectedPrinter() const { return m_selectedPrinter; }
    bool hasSelectedPrinter() const { return m_selectedPrinter.has_value(); }
    BluetoothStatus bluetoothStatus() const { return m_bluetoothStatus; }
    QString ipAddress() const { return m_ipAddress; }
    QString port() const { return m_port; }
    int portNumber() const { return m_portNumber; }
    void setPortNumber(int number);
    bool slidablePrinterList() const { return m_slidablePrinterList; }
    QStringList networkAddresses() const { return m_networkAddresses; }
    bool isSearching() const { return m_isSearching; }
    QString ipText() const { return m_ipText; }
    QString portText() const { return m_portText; }
    QString nameText() const { return m_nameText; }
    void setIpText(const QString &text);
    void setPortText(const QString &text);
    void setNameText(const QString &text);
    QString choosedIp() const { return m_choosedIp; }

    // --- the printer form and the stored printers
    Q_PROPERTY(QVariantList printerSettings READ printerSettingsVariant NOTIFY printerListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY printerListChanged)
    Q_PROPERTY(QString idSettingPrint READ idSettingPrint WRITE setIdSettingPrint NOTIFY printerFormChanged)
    Q_PROPERTY(QString choosedType READ choosedType WRITE setChoosedType NOTIFY printerFormChanged)
    Q_PROPERTY(QString choosedNameIp READ choosedNameIp WRITE setChoosedNameIp NOTIFY printerFormChanged)
    Q_PROPERTY(QString paperSize READ paperSize WRITE setPaperSize NOTIFY printerFormChanged)
    Q_PROPERTY(QStringList paperSizes READ paperSizes NOTIFY printerFormChanged)
    Q_PROPERTY(bool allPrintSetting READ allPrintSetting WRITE setAllPrintSetting NOTIFY printerFormChanged)
    Q_PROPERTY(bool orderTickets READ orderTickets WRITE setOrderTickets NOTIFY printerFormChanged)
    Q_PROPERTY(bool deliveryAddress READ deliveryAddress WRITE setDeliveryAddress NOTIFY printerFormChanged)
    Q_PROPERTY(QVariantList productCategories READ productCategoriesVariant NOTIFY printerFormChanged)
    Q_PROPERTY(QVariantList chosenCategories READ chosenCategoriesVariant NOTIFY printerFormChanged)
    Q_PROPERTY(bool isLoadingCategory READ isLoadingCategory NOTIFY printerFormChanged)

    // The route of the printer form.
    static inline const QString formRoute = QStringLiteral("/printer_create_view");
    // Stored printers of this vendor id come with the device and cannot be deleted.
    static inline const QString builtInVendorId = QStringLiteral("sunmi_printer_android");
    static inline const QString paperSize58 = QStringLiteral("50 x 100 mm");
    static inline const QString paperSize80 = QStringLiteral("80 x 10 mm");
    static inline const QString paperSizeLabel = QStringLiteral("20 x 30 mm");

    // Reads the stored printers; a store that refuses shows its message.
    Q_INVOKABLE void get();
    // Stores the form as a new printer under a new time-based id; throws DbError when refused.
    void savePrinterSetting();
    // Rewrites the printer idSettingPrint with the form; throws DbError when refused.
    void editPrinterSetting();
    // Deletes the stored printer and closes its kind's connection; the built-in printer is refused
    // with a warning (false). Throws DbError when the store refuses.
    bool deleteSettingPrinter(const PrinterSetting &printer);
    // The form and the device choice back to a new printer's values.
    Q_INVOKABLE void clearData();
    // Offers the all-categories entry and every category that is not an add-on, by name; with
    // none ticked yet, ticks them all. A store that refuses shows its message.
    Q_INVOKABLE void getProductCategory();
    void changeProductCategory(const ProductCategory &category);
    static bool isDataExist(const QList<std::optional<ProductCategory>> &categories, const QString &id);
    // The role sheet's choice: the role, and the paper sizes it prints on with the first chosen.
    Q_INVOKABLE void chooseType(const QString &role);
    // The form's "next": needs a device and a printer name; stores the form (new or edited), then
    // resets it and reloads the list. False, with a warning, when nothing was stored.
    Q_INVOKABLE bool submitForm();
    // Puts a stored printer into the form and the device choice, for editing.
    void loadForEdit(const PrinterSetting &printer);
    // Every way to add a printer: the form opened from a reset state (its result: "success" once saved).
    QCoro::Task<QVariant> openAddForm(QVariant argument = {});
    // The list's edit: the form opened on the stored printer, not reset.
    QCoro::Task<QVariant> openEditForm(PrinterSetting printer);

    // QML forms of the operations above (printers and categories as their JSON maps).
    Q_INVOKABLE bool removePrinter(const QVariantMap &printer);
    Q_INVOKABLE void toggleCategory(const QVariantMap &category);
    Q_INVOKABLE bool isChosenCategory(const QString &id) const { return isDataExist(m_chosenCategories, id); }
    Q_INVOKABLE void addPrinter(const QVariant &argument = {});
    Q_INVOKABLE void editPrinter(const QVariantMap &printer);

    const QList<PrinterSetting> &printerSettings() const { return m_printerSettings; }
    bool isLoading() const { return m_isLoading; }
    QString idSettingPrint() const { return m_idSettingPrint; }
    void setIdSettingPrint(const QString &id);
    QString choosedType() const { return m_choosedType; }
    void setChoosedType(const QString &role);
    QString choosedNameIp() const { return m_choosedNameIp; }
    void setChoosedNameIp(const QString &name);
    void setChoosedIp(const QString &ip);
    QString paperSize() const { return m_paperSize; }
    Q_INVOKABLE void setPaperSize(const QString &size);
    QStringList paperSizes() const { return m_paperSizes; }
    bool allPrintSetting() const { return m_allPrintSetting; }
    void setAllPrintSetting(bool on);
    bool orderTickets() const { return m_orderTickets; }
    void setOrderTickets(bool on);
    bool deliveryAddress() const { return m_deliveryAddress; }
    void setDeliveryAddress(bool on);
    const QList<ProductCategory> &productCategories() const { return m_productCategories; }
    const QList<std::optional<ProductCategory>> &chosenCategories() const { return m_chosenCategories; }
    bool isLoadingCategory() const { return m_isLoadingCategory; }

    Q_SIGNAL void printerListChanged(); // "printer_list"

signals:
    void changed();            // every view without a channel
    void printerFormChanged(); // "printer_form"

private:
    void subscribe();
    void redrawAll();
    void onBluetoothStatus(BluetoothStatus status);
    void onLinkStatus(Kind kind, LinkStatus status);
    // A "none" while this side connects or closes that kind is its own doing, reported by the caller.
    bool isOwnChange(Kind kind) const { return m_quiet[int(kind)] > 0; }
    void warnFailed(const QString &name);
    QCoro::Task<> replaceSelection(SelectedPrinter device);
    QString connectionKindText() const;
    QVariantList devicesVariant() const;
    QVariantMap selectedPrinterVariant() const;
    QString bluetoothStatusText() const { return statusName(m_bluetoothStatus); }

    PrinterConnectionManager *m_manager;
    Kind m_connectionKind = Kind::bluetooth;
    bool m_bleMode = false;
    bool m_reconnect = false;
    bool m_isConnected = false;
    QList<SelectedPrinter> m_devices;
    std::optional<SelectedPrinter> m_selectedPrinter;
    BluetoothStatus m_bluetoothStatus = BluetoothStatus::none;
    QString m_ipAddress;
    QString m_port = QStringLiteral("9100");
    int m_portNumber = 9100;
    bool m_slidablePrinterList = false;
    QStringList m_networkAddresses;
    bool m_isSearching = false;
    QString m_ipText;
    QString m_portText;
    QString m_nameText;
    QString m_choosedIp;

    // A new search ends the earlier one, so the list holds the devices of one kind only.
    std::unique_ptr<PrinterDiscovery> m_discovery;
    QMetaObject::Connection m_bluetoothListener;
    QMetaObject::Connection m_usbListener;
    QMetaObject::Connection m_networkListener;
    int m_quiet[3] = {0, 0, 0}; // by kind: calls of this side connecting or closing it
    // By kind: the live link was opened for a job (a network printer may end it after the job).
    bool m_linkForJob[3] = {false, false, false};

    // --- printing
    friend class PrintTicketController;
    QCoro::Task<bool> printDocument(QByteArray bytes, SelectedPrinter device);
    void listenToBluetoothForKitchen();
    PrintTicketController *m_printTicketController;
    QMetaObject::Connection m_kitchenListener;

    // --- the printer form and the stored printers
    PrinterSetting formRecord(const QString &id) const;
    QVariantList printerSettingsVariant() const;
    QVariantList productCategoriesVariant() const;
    QVariantList chosenCategoriesVariant() const;

    QList<PrinterSetting> m_printerSettings;
    bool m_isLoading = false;
    QString m_idSettingPrint;
    QString m_choosedType = QStringLiteral("cashier");
    QString m_choosedNameIp = QStringLiteral("Unamed");
    QString m_paperSize = paperSize58;
    QStringList m_paperSizes{paperSize58, paperSize80};
    bool m_allPrintSetting = true;
    bool m_orderTickets = true;
    bool m_deliveryAddress = false;
    QList<ProductCategory> m_productCategories;
    QList<std::optional<ProductCategory>> m_chosenCategories;
    bool m_isLoadingCategory = false;
};
