/*
 * Loads and switches payment methods and runs the forms that create or edit them. The start
 * functions launch coroutines detached; those call the repository, then update members and emit
 * signals for the view. Both forms share one set of members for texts, picture, selection and
 * restricted outlets, so they are filled before editing and emptied by resetForm on leaving.
 * Whether a save creates or edits depends on that state: m_selectedMethodId for the card terminal,
 * m_selectedPaymentMethod for the other form.
 */
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/jsonlist.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/payment-methods/repositories/paymentmethodrepository.h"
#include "modules/product/repositories/productsrepository.h"
#include "records/outlet/outlet.h"
#include "records/user/bankaccount.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <stdexcept>

// The list, the switch, the two forms, the picture and the outlet restriction.

const QString PaymentMethodController::edcFormRoute = QStringLiteral("/payment_method/payment_edc_form");
const QString PaymentMethodController::otherFormRoute = QStringLiteral("/payment_method/upload_qr_code");
const QUrl PaymentMethodController::pickImageDialogPage =
    QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/PaymentMethods/PickImageDialog.qml"));
const QUrl PaymentMethodController::pickImageSheetPage =
    QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/PaymentMethods/PickImageSheet.qml"));

namespace {

constexpr qint64 kMaxUncompressedBytes = 2000000;

// The current outlet's id from the "outlet" preference (empty without one).
QString currentOutletId()
{
    const QJsonObject outlet = Json::parseObject(Preferences::instance()->getString(QStringLiteral("outlet")).toUtf8());
    return Outlet::fromJson(outlet).id;
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

IdCodeNameGeneral outletRef(const QVariantMap &map)
{
    return IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(map));
}

} // namespace

// ---- list

QCoro::Task<> PaymentMethodController::get(QueryParam param)
{
    QPointer<PaymentMethodController> self(this);
    PaymentMethods page;
    try {
        page = co_await m_repository->get(param);
    } catch (...) {
        // A failed load clears only the loading flag; the rows shown before stay in place.
        if (self) {
            m_isLoading = false;
            emit paymentMethodListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_paymentMethods = std::move(page);
    m_isLoading = false;
    emit paymentMethodListChanged();
}

QCoro::Task<> PaymentMethodController::loadMore()
{
    // The link is copied before the first suspension, so a list replaced during the request can't
    // change which page is asked for. Without a link the task fails instead of finishing quietly,
    // which is why startLoadMore checks first.
    const QString next = m_paymentMethods.links.next.value_or(QString());
    if (next.isEmpty())
        throw std::runtime_error("no next page of payment methods");
    QPointer<PaymentMethodController> self(this);
    m_isLoadingMore = true;
    emit paymentMethodListChanged();
    PaymentMethods page;
    try {
        page = co_await m_repository->loadMore(next);
    } catch (...) {
        if (self) {
            m_isLoadingMore = false;
            emit paymentMethodListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_paymentMethods.appendPage(std::move(page));
    m_isLoadingMore = false;
    emit paymentMethodListChanged();
}

void PaymentMethodController::startGet()
{
    runDetached(get(QueryParam()), QStringLiteral("payment-method list"));
}

void PaymentMethodController::startLoadMore()
{
    // loadMore sets m_isLoadingMore before it first suspends, so repeated calls while a page is on
    // its way end here.
    if (m_isLoadingMore || paymentMethodsNext().isEmpty())
        return;
    runDetached(loadMore(), QStringLiteral("payment-method list next page"));
}

// ---- switch

void PaymentMethodController::changeSwitch(const QString &id, bool value)
{
    // The row shows the new position before the server has answered; switchRow takes it back if
    // the request fails.
    PaymentMethodCore *row = rowOf(id);
    if (!row)
        return;
    m_selectedMethodId = id;
    // Kept as an optional so that a row whose state was unset returns to unset, not to false.
    const std::optional<bool> before = row->isActive;
    row->isActive = value;
    runDetached(switchRow(*row, before), QStringLiteral("payment-method switch"));
    emit paymentMethodListChanged();
}

// Takes the row by value: the list may be replaced while the request runs, and a pointer or
// reference into it would then dangle.
QCoro::Task<> PaymentMethodController::switchRow(PaymentMethodCore sent, std::optional<bool> before)
{
    QPointer<PaymentMethodController> self(this);
    try {
        co_await changePaymentMethodStatus(sent);
    } catch (...) {
        // The switch returns to where it was, unless a later switch of the row moved it since.
        if (self) {
            // Looked up again by id, because the row may have moved or gone during the wait.
            // Example: a row goes from off to on and the request fails; it still reads on, equal
            // to what was sent, so it returns to off. Had it been switched off again meanwhile,
            // the values would differ and it would be left alone.
            PaymentMethodCore *row = rowOf(sent.id.value_or(QString()));
            if (row && row->isActive == sent.isActive)
                row->isActive = before;
            emit paymentMethodListChanged();
        }
        throw;
    }
}

// Serves both the list's switch and the saving of an edited card-terminal method, so the whole
// record is sent and the whole answer is taken over.
QCoro::Task<PaymentMethodCore> PaymentMethodController::changePaymentMethodStatus(PaymentMethodCore method)
{
    QPointer<PaymentMethodController> self(this);
    m_isSwitching = true;
    emit paymentMethodListChanged();
    PaymentMethodCore answer;
    try {
        answer = co_await m_repository->switchPaymentMethod(method);
    } catch (...) {
        if (self) {
            m_isSwitching = false;
            emit paymentMethodListChanged();
        }
        throw;
    }
    // The write to the local table below stands outside the self checks, so it also happens when
    // the controller was destroyed during the request.
    if (self) {
        if (PaymentMethodCore *row = rowOf(answer.id.value_or(QString())))
            *row = answer;
    }
    // Checkout reads its methods from the local table, so the row follows at once.
    DBProvider::db().paymentMethodEdit(answer);
    if (self) {
        m_isSwitching = false;
        emit paymentMethodListChanged();
    }
    co_return answer;
}

// Decides whether a tap switches the row or first has to open a form for missing details. Returns
// the route of the form it opened, or an empty string when the row was switched or not found.
QString PaymentMethodController::onSwitchTapped(const QString &id, bool value)
{
    PaymentMethodCore *row = rowOf(id);
    if (!row)
        return {};
    // Lowercased so that "EDC" and "edc" take the same path.
    const QString type = row->type.value_or(QString()).toLower();
    if (type == u"edc" && !row->bankAccount) {
        // edcRecord puts this id into the record, which makes the later save an edit of this row
        // instead of a new method.
        m_selectedMethodId = id;
        startInitialBank(row->name.value_or(QString()));
        emit paymentMethodListChanged();
        runDetached(openFormAndReload(edcFormRoute), QStringLiteral("card-terminal form"));
        return edcFormRoute;
    }
    // Applies only to a method that is off and has no picture. One that is already on falls
    // through to changeSwitch, so it can be switched off without a picture.
    if (type == u"other" && row->imageUrl.isEmpty() && !row->isActive.value_or(false)) {
        setDetailPaymentMethod(*row);
        runDetached(openFormAndReload(otherFormRoute), QStringLiteral("other-method form"));
        return otherFormRoute;
    }
    changeSwitch(id, value);
    return {};
}

// The list is reloaded whatever happened in the form, as the result of push is not read.
QCoro::Task<> PaymentMethodController::openFormAndReload(QString route)
{
    QPointer<PaymentMethodController> self(this);
    co_await Navigator::instance().push(route);
    if (!self)
        co_return;
    co_await get(QueryParam());
}

// ---- card-terminal form

void PaymentMethodController::setValue(const PaymentMethodCore &method)
{
    // A method without an account leaves the form's fields as they are; callers that want a
    // suggested bank use startInitialBank instead.
    if (!method.bankAccount)
        return;
    const account::BankAccount account = account::BankAccount::fromJson(*method.bankAccount);
    Bank bank;
    bank.id = account.bank.id;
    bank.code = account.bank.code;
    bank.name = account.bank.name;
    bank.imageUrl = account.bank.imageUrl;
    m_selectedBank = bank;
    // Adds to the list instead of replacing it, so the list has to be empty beforehand; resetForm
    // empties it when a form is left.
    m_restrictedDepartments.append(method.restrictedDepartments);
    bankNameController = bank.name;
    accountHolderNameController = account.name;
    accountNumberController = account.number;
    emit textsChanged();
    emit updated();
}

void PaymentMethodController::setValueOf(const QString &id)
{
    if (const PaymentMethodCore *row = rowOf(id))
        setValue(*row);
}

// Preselects a bank for a method that has no account yet by searching with the given text and
// taking the first hit. With no hit the form stays unchanged and the user has to pick a bank.
QCoro::Task<> PaymentMethodController::initialBank(QString text)
{
    QPointer<PaymentMethodController> self(this);
    QueryParam param;
    param.search = text;
    const Banks banks = co_await m_repository->getGlobalBanks(param);
    if (!self || banks.results.isEmpty())
        co_return;
    m_selectedBank = banks.results.first();
    bankNameController = m_selectedBank->name;
    emit textsChanged();
    emit updated();
}

void PaymentMethodController::startInitialBank(const QString &text)
{
    runDetached(initialBank(text), QStringLiteral("card-terminal bank"));
}

// Takes pointers to the texts together with the keys under which the view finds their errors. It
// goes through the whole list instead of stopping at the first gap, so each empty field is marked
// at once. Text of spaces only counts as empty.
bool PaymentMethodController::checkRequired(const QList<std::pair<QString, const QString *>> &fields)
{
    // Errors of the previous check go first; otherwise a field filled in since would stay marked
    // and the result would stay false.
    m_fieldErrors.clear();
    for (const auto &[key, text] : fields) {
        if (text->trimmed().isEmpty())
            m_fieldErrors.insert(key, Lang::t(QStringLiteral("field_required")));
    }
    emit updated();
    return m_fieldErrors.isEmpty();
}

bool PaymentMethodController::validateEdcForm()
{
    return checkRequired({{QStringLiteral("bankName"), &bankNameController},
                          {QStringLiteral("accountNumber"), &accountNumberController},
                          {QStringLiteral("accountHolderName"), &accountHolderNameController}});
}

// Builds the record from the form's members. The bank's name is an editable text, so it can be
// filled while no bank is selected; validateEdcForm would accept that, and the exception stops it
// here.
PaymentMethodCore PaymentMethodController::edcRecord() const
{
    if (!m_selectedBank)
        throw std::runtime_error("no bank chosen for the card-terminal method");
    account::BankAccount account;
    account.number = accountNumberController;
    account.name = accountHolderNameController;
    account.bank.id = m_selectedBank->id;
    Outlet outlet;
    outlet.id = currentOutletId();

    PaymentMethodCore m;
    // Empty for a new method; addEDCPayment reads this to choose between adding and editing.
    m.id = m_selectedMethodId;
    m.type = QStringLiteral("edc");
    m.name = bankNameController;
    m.department = outlet.toJson();
    m.bankAccount = account.toJson();
    m.isCash = false;
    m.isActive = true;
    m.restrictedDepartments = m_restrictedDepartments;
    return m;
}

QCoro::Task<> PaymentMethodController::addEDCPayment()
{
    // From the first failed save on, setText repeats the check on edits, so errors disappear as
    // the fields are filled.
    if (!validateEdcForm()) {
        m_autovalidateMode = OnUserInteraction;
        emit updated();
        co_return;
    }
    // Built before m_isSaving is set: if edcRecord throws, the flag stays off and the form can be
    // saved again.
    const PaymentMethodCore record = edcRecord();
    QPointer<PaymentMethodController> self(this);
    m_isSaving = true;
    emit updated();
    try {
        // An edit goes through changePaymentMethodStatus so that the row in the list and the local
        // table take over the answer as well.
        if (record.id.value_or(QString()).isEmpty())
            co_await m_repository->addPayment(record);
        else
            co_await changePaymentMethodStatus(record);
    } catch (...) {
        // After a failure the form stays open with its texts, ready for another attempt.
        if (self) {
            m_isSaving = false;
            emit updated();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isSaving = false;
    m_selectedMethodId.clear();
    handleBack();
    SnackbarQueue::instance()->success(Lang::t(QStringLiteral("success")));
}

void PaymentMethodController::startAddEDCPayment()
{
    if (m_isSaving)
        return;
    runDetached(addEDCPayment(), QStringLiteral("card-terminal save"));
}

// ---- other-method form

void PaymentMethodController::setDetailPaymentMethod(const PaymentMethodCore &method)
{
    // Having a value here is what makes uploadImage edit this method instead of adding one.
    m_selectedPaymentMethod = method;
    nameController = method.name.value_or(QString());
    m_restrictedDepartments.append(method.restrictedDepartments);
    // The existing picture's web address takes the place of a file path, so saving without
    // choosing a new picture uploads nothing.
    m_imagePath = method.imageUrl;
    emit textsChanged();
    emit updated();
}

void PaymentMethodController::setDetailPaymentMethodOf(const QString &id)
{
    if (const PaymentMethodCore *row = rowOf(id))
        setDetailPaymentMethod(*row);
}

QCoro::Task<> PaymentMethodController::openPickImagePanel()
{
    QPointer<PaymentMethodController> self(this);
    if (PlatformType::isDesktop()) {
        const QUrl page = pickImageDialogPage;
        const QVariant picked = co_await Navigator::instance().showDialog(page);
        const QString path = QUrl(picked.toString()).isLocalFile() ? QUrl(picked.toString()).toLocalFile()
                                                                   : picked.toString();
        if (path.isEmpty() || !self)
            co_return; // cancelled
        // Preparing the file may take another wait, hence the second check of self before the path
        // is stored.
        const QString prepared = co_await prepareFile(path);
        if (self)
            setProductImage(prepared);
        co_return;
    }
    // The sheet hands its file to setProductImage, which closes it.
    const QUrl sheet = pickImageSheetPage;
    const QVariantMap properties{{QStringLiteral("title"), Lang::t(QStringLiteral("select_image"))}};
    co_await Navigator::instance().showDialog(sheet, properties);
}

void PaymentMethodController::startOpenPickImagePanel()
{
    runDetached(openPickImagePanel(), QStringLiteral("payment-method picture"));
}

void PaymentMethodController::setProductImage(const QString &path)
{
    m_imagePath = path;
    emit updated();
    // On the desktop openPickImagePanel has already awaited its dialog's answer, so only the sheet
    // used elsewhere has to be closed here.
    if (!PlatformType::isDesktop())
        Navigator::instance().close();
}

QCoro::Task<QString> PaymentMethodController::prepareFile(QString path)
{
    const qint64 size = QFileInfo(path).size();
    qInfo().noquote() << QStringLiteral("SIZE image ") + QString::number(size);
    // The limit is inclusive: 2000000 bytes go through unchanged, 2000001 are compressed.
    // QFileInfo gives size 0 for a file that doesn't exist, so such a path is returned as it came.
    if (size <= kMaxUncompressedBytes)
        co_return path;
    QString compressed = co_await m_compress(path);
    co_return compressed;
}

void PaymentMethodController::setImageCompressor(std::function<QCoro::Task<QString>(QString)> compress)
{
    // An empty function restores the default, so prepareFile can call m_compress without testing
    // it once this has run.
    m_compress = compress ? std::move(compress) : std::function<QCoro::Task<QString>(QString)>(
                                                      &GFunction::rotateAndCompressAndSaveImage);
}

bool PaymentMethodController::isValidImageUrl() const
{
    return isWebAddress(m_imagePath);
}

// Saves the other-method form in up to two requests: a local picture is uploaded first, and the
// address in its answer then goes into the method's body. If either request fails, the flag is
// cleared and the form keeps its contents.
QCoro::Task<> PaymentMethodController::uploadImage()
{
    QPointer<PaymentMethodController> self(this);
    m_isUploading = true;
    emit updated();
    const QString outletId = currentOutletId();
    try {
        QString address = m_imagePath;
        if (!isWebAddress(m_imagePath)) {
            const QString file = m_imagePath;
            const AttachmentModel attachment = co_await m_productsRepository->uploadProductImage(file);
            address = attachment.url.value_or(QString());
        }
        // Needed before the body is built, because the name, the restricted outlets and the
        // selected method are read from the controller only now, after the upload.
        if (!self)
            co_return;
        QJsonObject body{{QStringLiteral("name"), nameController},
                         {QStringLiteral("type"), QStringLiteral("other")},
                         {QStringLiteral("department"), QJsonObject{{QStringLiteral("id"), outletId}}},
                         {QStringLiteral("is_active"), true},
                         {QStringLiteral("is_cash"), false},
                         {QStringLiteral("image_url"), address},
                         {QStringLiteral("restricted_departments"), JsonList::write(m_restrictedDepartments)}};
        // insert replaces the value already stored under the key, so true becomes false for a new
        // method. An edit keeps true: a method that was off and had no picture, opened by
        // onSwitchTapped, is sent as active once its form is saved.
        if (!m_selectedPaymentMethod) {
            body.insert(QStringLiteral("is_active"), false); // a new method starts switched off
            co_await m_repository->addOtherPayment(body);
        } else {
            const QString id = m_selectedPaymentMethod->id.value_or(QString());
            co_await m_repository->editPaymentMethod(body, id);
        }
    } catch (...) {
        if (self) {
            m_isUploading = false;
            emit updated();
        }
        throw;
    }
    if (!self)
        co_return;
    m_isUploading = false;
    handleBack();
}

void PaymentMethodController::startUploadImage()
{
    // uploadImage sets m_isUploading before it first suspends, so a second tap can't start a
    // second save.
    if (m_isUploading)
        return;
    runDetached(uploadImage(), QStringLiteral("other-method save"));
}

// True means that the save was started, not that it succeeded; its outcome comes later, through
// the signals and the closing of the form.
bool PaymentMethodController::saveOtherPayment()
{
    if (m_isUploading)
        return false;
    // Checked before the name, so with both missing the user gets the warning about the picture
    // and the name isn't marked yet.
    if (m_imagePath.isEmpty()) {
        SnackbarQueue::instance()->warning(QStringLiteral("Anda belum menambahkan QR Code di atas"));
        return false;
    }
    if (!checkRequired({{QStringLiteral("name"), &nameController}}))
        return false;
    startUploadImage();
    return true;
}

// ---- outlet restriction

void PaymentMethodController::addRestrictedOutlet(const IdCodeNameGeneral &outlet)
{
    // An outlet counts as present when its id matches, whatever its name, so the list gains no
    // second entry for it. The signal is sent even when nothing was added.
    for (const IdCodeNameGeneral &o : m_restrictedDepartments) {
        if (o.id == outlet.id) {
            emit updated();
            return;
        }
    }
    m_restrictedDepartments.append(outlet);
    emit updated();
}

void PaymentMethodController::removeRestrictedOutlet(const IdCodeNameGeneral &outlet)
{
    // Compares ids only, so the outlet passed in needs no matching name or code.
    m_restrictedDepartments.removeIf([&](const IdCodeNameGeneral &o) { return o.id == outlet.id; });
    emit updated();
}

void PaymentMethodController::addRestrictedOutletJson(const QVariantMap &outlet)
{
    addRestrictedOutlet(outletRef(outlet));
}

void PaymentMethodController::removeRestrictedOutletJson(const QVariantMap &outlet)
{
    removeRestrictedOutlet(outletRef(outlet));
}

void PaymentMethodController::clearRestrictedOutlet()
{
    m_restrictedDepartments.clear();
    emit updated();
}

// ---- leaving a form

void PaymentMethodController::resetForm()
{
    // Both forms are emptied together, since they share the restricted outlets; anything left
    // would show up in the next form opened. The bank search text and the email text are not part
    // of this and keep their values.
    bankNameController.clear();
    m_selectedBank.reset();
    accountNumberController.clear();
    accountHolderNameController.clear();
    m_isSaving = false;
    m_selectedMethodId.clear();
    m_restrictedDepartments.clear();
    m_isEditDigitalPayment = false;
    withdrawAmountController.clear();
    m_imagePath.clear();
    m_withdrawalType = WithdrawalType::all;
    // Stops setText from checking again; otherwise the next new form would show errors at the
    // first key pressed.
    m_autovalidateMode = Disabled;
    m_fieldErrors.clear();
    m_selectedPaymentMethod.reset();
    nameController.clear();
    emit textsChanged();
    emit paymentMethodListChanged();
    emit updated();
}

bool PaymentMethodController::handleBack()
{
    // Reset comes before closing, so the members are already empty when the next screen is shown.
    // The save functions end here too, which is why they have to read the form before this call.
    resetForm();
    leaveForm();
    return true;
}

void PaymentMethodController::leaveForm()
{
    // Snackbars are not routes here, so one back step always closes the form.
    Navigator::instance().close();
}

// Lets the view write a text by the member's name; an unknown name changes nothing and emits
// nothing. Example: after a failed save, typing an account number stores it and runs
// validateEdcForm, which rebuilds the errors of all three card-terminal fields.
void PaymentMethodController::setText(const QString &field, const QString &text)
{
    QString PaymentMethodController::*target = nullptr;
    if (field == u"nameController")
        target = &PaymentMethodController::nameController;
    else if (field == u"bankNameController")
        target = &PaymentMethodController::bankNameController;
    else if (field == u"accountNumberController")
        target = &PaymentMethodController::accountNumberController;
    else if (field == u"accountHolderNameController")
        target = &PaymentMethodController::accountHolderNameController;
    else if (field == u"bankSearchController")
        target = &PaymentMethodController::bankSearchController;
    else if (field == u"withdrawAmountController")
        target = &PaymentMethodController::withdrawAmountController;
    else if (field == u"emailController")
        target = &PaymentMethodController::emailController;
    if (!target)
        return;
    this->*target = text;
    emit textsChanged();
    // Once a save failed its checks, every edit checks the card-terminal fields again.
    if (m_autovalidateMode == OnUserInteraction && field != u"bankSearchController" && field != u"emailController"
        && field != u"withdrawAmountController" && field != u"nameController")
        validateEdcForm();
}
