// The printer form's state and the stored printers of PrinterController.
#include "modules/printer/controllers/printercontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/printer/printercategories.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonObject>
#include <algorithm>

namespace {

// A free function that does not touch the controller, so the form may stay open for long without
// depending on the controller's lifetime. The argument is taken by value to live in the
// coroutine's frame.
QCoro::Task<QVariant> pushForm(QVariant argument)
{
    const QString route = PrinterController::formRoute;
    const QVariant result = co_await Navigator::instance().push(route, argument);
    co_return result;
}

// Turns a task with a result into one without, for runDetached. Taking the task by value keeps it
// owned until it finishes.
QCoro::Task<> discard(QCoro::Task<QVariant> task)
{
    co_await task;
}

QVariantMap categoryMap(const ProductCategory &category)
{
    return category.toJson().toVariantMap();
}

} // namespace

// --- the stored printers

void PrinterController::get()
{
    m_isLoading = true;
    emit printerListChanged();
    try {
        // If the read throws, the assignment never happens and the previous list stays on screen,
        // with the loading flag still cleared below.
        m_printerSettings = DBProvider::db().settingPrinterList();
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
    }
    m_isLoading = false;
    emit printerListChanged();
}

// Collects the form's fields into one record for both saving and editing. The typed name in
// m_nameText is not part of it. Without a chosen printer the record would hold a blank device,
// which submitForm prevents by checking first.
PrinterSetting PrinterController::formRecord(const QString &id) const
{
    PrinterSetting printer;
    printer.id = id;
    printer.selectedPrinter = m_selectedPrinter.value_or(SelectedPrinter());
    printer.type = m_choosedType;
    printer.paperSize = m_paperSize;
    printer.allReceipt = m_allPrintSetting;
    printer.orderTicket = m_orderTickets;
    printer.deliveryAddress = m_deliveryAddress;
    printer.productCategory = m_chosenCategories;
    return printer;
}

void PrinterController::savePrinterSetting()
{
    setIdSettingPrint(GFunction::generateCodeUUID());
    DBProvider::db().settingPrintersAdd(formRecord(m_idSettingPrint));
}

void PrinterController::editPrinterSetting()
{
    // The whole record is replaced, not just the changed fields, so loadForEdit must have filled
    // the form beforehand; a field it missed would be stored with whatever the form held.
    DBProvider::db().settingPrinterEdit(formRecord(m_idSettingPrint));
}

bool PrinterController::deleteSettingPrinter(const PrinterSetting &printer)
{
    // Tested before anything is changed, so a refused built-in printer keeps its record, its list
    // entry and its link.
    if (printer.selectedPrinter.vendorId == builtInVendorId) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("print_cant_deleted")));
        return false;
    }
    // The store comes first: when it throws, the link and the list entry are left alone and still
    // match what is stored.
    DBProvider::db().settingPrinterDelete(printer.id);
    runDetached(closeConnection(kindOf(printer.selectedPrinter.typePrinter)), QStringLiteral("closing a deleted printer"));
    // The entry is removed from the copy in memory, which spares a second read of the store.
    m_printerSettings.removeIf([&](const PrinterSetting &p) { return p.id == printer.id; });
    emit printerListChanged();
    return true;
}

bool PrinterController::removePrinter(const QVariantMap &printer)
{
    // QML cannot catch a C++ exception, so a store error becomes a warning and false. A built-in
    // printer gives false as well, with its own warning.
    try {
        return deleteSettingPrinter(PrinterSetting::fromJson(QJsonObject::fromVariantMap(printer)));
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
        return false;
    }
}

// --- the form

void PrinterController::clearData()
{
    // The empty id is what marks the form as a new printer: submitForm adds when it is empty and
    // edits otherwise.
    setIdSettingPrint(QString());
    setChoosedType(QStringLiteral("cashier"));
    setChoosedNameIp(QString());
    setChoosedIp(QString());
    setPaperSize(paperSize58);
    setAllPrintSetting(true);
    setOrderTickets(true);
    setDeliveryAddress(false);
    // With no category ticked, the next getProductCategory ticks every one, which is the starting
    // state of a new printer.
    m_chosenCategories.clear();
    m_selectedPrinter.reset();
    // Resets the flag alone; no link is closed here.
    m_isConnected = false;
    m_bleMode = false;
    m_reconnect = false;
    m_ipAddress.clear();
    m_port = QStringLiteral("9100");
    m_portNumber = networkPort;
    emit changed();
    emit printerFormChanged();
}

void PrinterController::chooseType(const QString &role)
{
    setChoosedType(role);
    // The sizes have no signal of their own. They are set before setPaperSize, whose signal makes
    // the views read the new list and the new choice together. For "label" that is the single
    // label size; for another role, two sizes with the 58 one chosen.
    if (role == u"label")
        m_paperSizes = {paperSizeLabel};
    else
        m_paperSizes = {paperSize58, paperSize80};
    setPaperSize(m_paperSizes.first());
}

void PrinterController::getProductCategory()
{
    m_isLoadingCategory = true;
    emit printerFormChanged();
    m_productCategories.clear();
    // Pages gather in a local list, so a failure halfway leaves the offered list empty and not
    // partly filled. The ticked categories are untouched in that case.
    QList<ProductCategory> read;
    try {
        // Every category is offered, page by page, so none is left out of a kitchen printer.
        QueryParam query;
        query.perPage = 100;
        query.filter = QStringLiteral("is_add_on = ?");
        query.filterArgs = {0};
        for (;; ++query.page) {
            const QList<ProductCategory> page = DBProvider::db().productCategoryList(query);
            read += page;
            // A page that is not full is the last one. 250 categories are read as 100, 100 and 50;
            // exactly 200 need a third, empty page to end the loop.
            if (page.size() < query.perPage)
                break;
        }
    } catch (const DbError &e) {
        m_isLoadingCategory = false;
        emit printerFormChanged();
        Notifier::instance()->warning(e.message());
        return;
    }
    // The all-categories entry goes in first, so it heads the list and is ticked along with the
    // rest below.
    m_productCategories.append(PrinterCategories::all());
    m_productCategories += read;
    // Filled only when empty, so the picks of a printer loaded for editing survive the reading of
    // the categories.
    if (m_chosenCategories.isEmpty()) {
        for (const ProductCategory &category : std::as_const(m_productCategories))
            m_chosenCategories.append(category);
    }
    m_isLoadingCategory = false;
    emit printerFormChanged();
}

bool PrinterController::isDataExist(const QList<std::optional<ProductCategory>> &categories, const QString &id)
{
    // An empty optional never matches, not even when the id asked for is empty.
    return std::any_of(categories.cbegin(), categories.cend(),
                       [&](const std::optional<ProductCategory> &c) { return c && c->id == id; });
}

void PrinterController::changeProductCategory(const ProductCategory &category)
{
    // Keeps the all-categories entry in step with single unticks. With all, A, B and C ticked,
    // tapping A leaves B and C, because "all" would no longer be true. Tapping "all" while it is
    // ticked clears everything.
    const QString &all = PrinterCategories::allId;
    const auto untick = [this](const QString &id) {
        m_chosenCategories.removeIf([&](const std::optional<ProductCategory> &c) { return c && c->id == id; });
    };
    if (isDataExist(m_chosenCategories, category.id)) {
        if (category.id != all && isDataExist(m_chosenCategories, all)) {
            untick(category.id);
            untick(all);
        } else if (category.id == all) {
            m_chosenCategories.clear();
        } else {
            untick(category.id);
        }
    } else if (category.id == all) {
        // Cleared before refilling, so categories that were already ticked do not appear twice.
        m_chosenCategories.clear();
        for (const ProductCategory &offered : std::as_const(m_productCategories))
            m_chosenCategories.append(offered);
    } else {
        // Ticking the last missing category does not bring the all-categories entry back; that
        // takes a tap on the entry itself.
        m_chosenCategories.append(category);
    }
    emit printerFormChanged();
}

void PrinterController::toggleCategory(const QVariantMap &category)
{
    changeProductCategory(ProductCategory::fromJson(QJsonObject::fromVariantMap(category)));
}

bool PrinterController::submitForm()
{
    // Both checks come before the store is touched, so a refusal here leaves the form as the user
    // filled it in.
    if (!m_selectedPrinter) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("choose_printer")));
        return false;
    }
    // Not trimmed: a name of blanks passes, and the stored name is the device's own anyway.
    if (m_nameText.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("fill_printer_name")));
        return false;
    }
    try {
        // A stored printer's id was put here by loadForEdit, and clearData empties it for a new
        // one.
        if (m_idSettingPrint.isEmpty())
            savePrinterSetting();
        else
            editPrinterSetting();
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
        return false;
    }
    // Must follow the store call, since formRecord reads the id, device and categories that this
    // wipes. On an error the return above skips it and the input stays for another try.
    clearData();
    get();
    return true;
}

void PrinterController::loadForEdit(const PrinterSetting &printer)
{
    const SelectedPrinter &device = printer.selectedPrinter;
    setIdSettingPrint(printer.id);
    setChoosedIp(device.ip);
    // Sets the device choice directly, without connecting and without closing an earlier link.
    m_selectedPrinter = device;
    setNameText(device.namePrinter);
    // A missing or blank port becomes 9100, while a stored "9101" gives 9101.
    m_portNumber = device.port.trimmed().isEmpty() ? int(networkPort) : device.port.toInt();
    setChoosedType(printer.type);
    setPaperSize(printer.paperSize);
    setChoosedNameIp(device.namePrinter);
    setAllPrintSetting(printer.allReceipt);
    setOrderTickets(printer.orderTicket);
    setDeliveryAddress(printer.deliveryAddress);
    // Copied as stored, including empty optionals, which formRecord would write back unchanged.
    m_chosenCategories = printer.productCategory;
    emit changed();
    emit printerFormChanged();
}

// --- opening the form

QCoro::Task<QVariant> PrinterController::openAddForm(QVariant argument)
{
    // After an edit left without saving the form still names that printer: adding starts afresh.
    clearData();
    // This is a plain function and not a coroutine, so the reset is complete by the time the
    // caller gets the task. The task itself no longer uses the controller.
    return pushForm(std::move(argument));
}

QCoro::Task<QVariant> PrinterController::openEditForm(PrinterSetting printer)
{
    // Fills the form before the page is pushed, so the page opens on the printer's values.
    loadForEdit(printer);
    return pushForm(QVariant());
}

void PrinterController::addPrinter(const QVariant &argument)
{
    // The form's result is dropped; a caller that needs it awaits openAddForm instead.
    runDetached(discard(openAddForm(argument)), QStringLiteral("opening the printer form"));
}

void PrinterController::editPrinter(const QVariantMap &printer)
{
    runDetached(discard(openEditForm(PrinterSetting::fromJson(QJsonObject::fromVariantMap(printer)))),
                QStringLiteral("opening a stored printer"));
}

// --- fields

void PrinterController::setIdSettingPrint(const QString &id)
{
    // As in the setters below, the signal goes out even when the value is unchanged. clearData and
    // loadForEdit therefore notify the views once per field, at moments when later fields still
    // hold their old values.
    m_idSettingPrint = id;
    emit printerFormChanged();
}

void PrinterController::setChoosedType(const QString &role)
{
    m_choosedType = role;
    emit printerFormChanged();
}

void PrinterController::setChoosedNameIp(const QString &name)
{
    m_choosedNameIp = name;
    emit printerFormChanged();
}

void PrinterController::setChoosedIp(const QString &ip)
{
    m_choosedIp = ip;
    emit printerFormChanged();
}

void PrinterController::setPaperSize(const QString &size)
{
    // Stored as given, without a check against m_paperSizes.
    m_paperSize = size;
    emit printerFormChanged();
}

void PrinterController::setAllPrintSetting(bool on)
{
    m_allPrintSetting = on;
    emit printerFormChanged();
}

void PrinterController::setOrderTickets(bool on)
{
    m_orderTickets = on;
    emit printerFormChanged();
}

void PrinterController::setDeliveryAddress(bool on)
{
    m_deliveryAddress = on;
    emit printerFormChanged();
}

QVariantList PrinterController::printerSettingsVariant() const
{
    // The maps have the JSON form that removePrinter and editPrinter read back, so QML can hand an
    // entry over as it got it.
    QVariantList list;
    for (const PrinterSetting &p : m_printerSettings)
        list.append(p.toJson().toVariantMap());
    return list;
}

QVariantList PrinterController::productCategoriesVariant() const
{
    QVariantList list;
    for (const ProductCategory &c : m_productCategories)
        list.append(categoryMap(c));
    return list;
}

QVariantList PrinterController::chosenCategoriesVariant() const
{
    QVariantList list;
    for (const std::optional<ProductCategory> &c : m_chosenCategories)
        list.append(c ? QVariant(categoryMap(*c)) : QVariant());
    return list;
}
