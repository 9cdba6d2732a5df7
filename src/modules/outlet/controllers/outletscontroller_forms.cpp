/*
 * Takes the edits of the outlet forms into the controller and sends them as a new outlet or as an
 * update. The setters change members and emit signals so that the pages redraw; they send nothing.
 * On saving, the typed texts arrive in an input map, while the switches and the receipt format are
 * read from the members. updateOutlet builds on an earlier getOutletData: it compares the input
 * with the loaded values, edits copies of the loaded entries and drops the detail once the save
 * has succeeded.
 */
#include "modules/outlet/controllers/outletscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/phonevalidator.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

namespace {

// A missing key reads as empty text, so a form may leave fields out.
QString textOf(const QVariantMap &input, const char *key)
{
    return input.value(QLatin1String(key)).toString();
}

// The phone as the forms send it: "-" when no number was entered.
QString phoneOf(const QVariantMap &input)
{
    // fillDetail shows "-" for an outlet without phones, so an empty phone field compares as
    // unchanged in updateOutlet.
    const QString phone = textOf(input, "phone");
    return phone.isEmpty() ? QStringLiteral("-") : phone;
}

// Serves a new outlet and, through editPrimary, a loaded one without a primary address. It has to
// be marked primary, because primaryOf throws on a filled list with no such entry.
Addresses newAddress(const QVariantMap &input)
{
    Addresses a;
    a.city = textOf(input, "city");
    a.completeAddress = textOf(input, "address");
    a.isPrimary = true;
    a.latitude = 1.0;
    a.longitude = 1.0;
    return a;
}

// Marked primary for the same reason as a new address: the next load looks for the mark.
ContactEntry newEntry(const QString &value)
{
    ContactEntry e;
    e.isPrimary = true;
    e.value = value;
    return e;
}

// The loaded entries with the primary one's value edited; one new primary entry when none is.
template<class Entry, class Edit>
QList<Entry> editPrimary(QList<Entry> entries, const Entry &fresh, Edit edit)
{
    // The list is a copy, so the loaded outlet is not altered. Given A (not primary) and B
    // (primary), only B is edited and A goes back as it was; an empty list yields just the fresh
    // entry.
    for (Entry &e : entries) {
        if (e.isPrimary) {
            edit(e);
            return entries;
        }
    }
    entries.append(fresh);
    return entries;
}

} // namespace

void OutletsController::setSwitch(const QString &key, bool on)
{
    // m_loadedSwitches is left alone on purpose: the difference between the two maps is how
    // updateOutlet notices a toggled switch.
    m_switches.insert(key, on);
    emit outletsDetailChanged();
    emit outletsListChanged();
}

void OutletsController::switchOutletLogo(bool on)
{
    m_outletLogoSwitch = on;
    emit outletsDetailChanged();
    emit outletsListChanged();
}

// The two flags and the format text describe one choice and must change together. The flags serve
// the display, while m_receiptFormat is what receiptEntries sends.
void OutletsController::simplePrinter()
{
    m_isSimpleReceipt = true;
    m_receiptFormat = QStringLiteral("simple");
    m_isCompleteReceipt = false;
    emit settingOutletPrinterChanged();
}

void OutletsController::completePrinter()
{
    m_isCompleteReceipt = true;
    m_receiptFormat = QStringLiteral("complete");
    m_isSimpleReceipt = false;
    emit settingOutletPrinterChanged();
}

void OutletsController::handleSeeMore()
{
    m_isSeeMore = !m_isSeeMore;
    emit settingOutletPrinterChanged();
}

void OutletsController::changePhoneNumber(const QVariantMap &phone)
{
    // The number is stored even when it fails validation; an empty m_phoneError is what marks it
    // as valid.
    m_phoneNumber = phone;
    // The validator gets both parts joined without a separator: dial code "+62" and number
    // "812345" become "+62812345".
    const QString number = phone.value(QStringLiteral("dialCode")).toString() + phone.value(QStringLiteral("number")).toString();
    m_phoneError = PhoneValidator::validate(number) ? QString() : QStringLiteral("Invalid phone number");
    emit outletsDetailChanged();
}

void OutletsController::setCreateText(const QString &field, const QString &text)
{
    m_createTexts.insert(field, text);
    emit createTextsChanged();
}

// Ends by closing through the Navigator, so it is meant for leaving the form, not merely for
// emptying it.
void OutletsController::clearTextEditingController()
{
    m_createTexts.clear();
    emit createTextsChanged();
    m_phoneNumber.clear();
    m_phoneError.clear();
    emit outletsDetailChanged();
    Navigator::instance().close();
}

// Builds one entry for each receipt key, also when its value is empty. Switches are written as
// "true" or "false", the only non-empty texts fillDetail accepts when it reads them back.
QList<OtherFields> OutletsController::receiptEntries(const QVariantMap &input) const
{
    QList<OtherFields> out;
    for (const QString &key : receiptKeys()) {
        QString value;
        if (key == u"receipt")
            value = m_receiptFormat;
        else if (key.startsWith(QLatin1String("is")))
            value = switchOn(key) ? QStringLiteral("true") : QStringLiteral("false");
        else
            value = input.value(key).toString();
        out.append(OtherFields{QString(), QString(), key, value});
    }
    return out;
}

void OutletsController::addOutletData(const QVariantMap &input)
{
    runDetached(addOutlet(input), QStringLiteral("outlet creation"));
}

// The input is taken by value because addOutletData returns while this coroutine may still be
// suspended; a reference to the caller's map could dangle.
QCoro::Task<> OutletsController::addOutlet(QVariantMap input)
{
    QPointer<OutletsController> self(this);
    m_isLoadingDetail = true;
    emit outletsDetailChanged();
    Outlet outlet;
    outlet.name = textOf(input, "name");
    outlet.code = GFunction::getNumberCode();
    outlet.addresses = {newAddress(input)};
    outlet.phones = {newEntry(phoneOf(input))};
    outlet.emails = {newEntry(textOf(input, "email"))};
    outlet.otherFields = receiptEntries(input);
    // Stays empty on success, and the code after the request branches on that.
    QString failure;
    try {
        co_await m_repository->addOutlet(outlet);
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    m_isLoadingDetail = false;
    Navigator::instance().close();
    // The list is reloaded only when an outlet was added. The form has been closed in both cases,
    // so a failure is told in the snackbar.
    if (failure.isEmpty())
        load(10);
    else
        SnackbarQueue::instance()->info(failure, 4000);
    emit outletsDetailChanged();
    emit outletsListChanged();
}

void OutletsController::updateOutletData(const QVariantMap &input)
{
    runDetached(updateOutlet(input), QStringLiteral("outlet update"));
}

// Sends the edited outlet only if something differs from the load. The input is by value for the
// same reason as in addOutlet.
QCoro::Task<> OutletsController::updateOutlet(QVariantMap input)
{
    QPointer<OutletsController> self(this);
    // A copy, because m_detail may be replaced or reset while the request runs. Without a loaded
    // detail an empty outlet takes its place.
    const Outlet loaded = m_detail.value_or(Outlet());
    const Setting loadedSetting = loaded.setting.value_or(Setting());
    // Texts are compared with what the load displayed, not with the stored entries. A phone stored
    // as "0812345" is shown as "+62812345", and getting that back counts as unchanged.
    bool unchanged = textOf(input, "name") == loaded.name && textOf(input, "address") == outletAddress()
                     && phoneOf(input) == outletPhone() && textOf(input, "city") == outletCity()
                     && textOf(input, "email") == outletEmail() && textOf(input, "note") == outletNote()
                     && textOf(input, "facebook") == outletFacebook() && textOf(input, "instagram") == outletInstagram()
                     && textOf(input, "twitter") == outletTwitter() && textOf(input, "youtube") == outletYoutube()
                     && m_receiptFormat == outletReceipt() && m_outletLogoSwitch == loadedSetting.isPrintProfileImage;
    for (const QString &key : receiptKeys()) {
        if (key.startsWith(QLatin1String("is")))
            unchanged = unchanged && switchOn(key) == loadedSwitch(key);
    }
    // Leaves before m_isSaving is set, so there is no flag to clear and no request is made.
    if (unchanged) {
        SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("no_data_change")));
        emit settingOutletPrinterChanged();
        co_return;
    }
    m_isSaving = true;
    emit settingOutletPrinterChanged();

    Outlet outlet;
    outlet.id = textOf(input, "id");
    outlet.name = textOf(input, "name");
    outlet.code = textOf(input, "code");
    outlet.reason = QStringLiteral("edited from VEMO f&b");
    // The loaded entries stay (coordinates, postal code, further phones); only the primary ones are edited.
    outlet.addresses = editPrimary(loaded.addresses, newAddress(input), [&](Addresses &a) {
        a.city = textOf(input, "city");
        a.completeAddress = textOf(input, "address");
    });
    // The load shows a national "0..." number in its +62 form; an untouched phone keeps the text as typed.
    outlet.phones = editPrimary(loaded.phones, newEntry(phoneOf(input)), [&](ContactEntry &e) {
        if (phoneOf(input) != outletPhone())
            e.value = phoneOf(input);
    });
    outlet.emails = editPrimary(loaded.emails, newEntry(textOf(input, "email")),
                                [&](ContactEntry &e) { e.value = textOf(input, "email"); });
    outlet.otherFields = receiptEntries(input);
    // The entries set aside by getOutletData follow the receipt ones, so the update carries them
    // along instead of leaving them out.
    outlet.otherFields.append(m_transactionFields);
    // Starts from the loaded setting so that its other values survive; only the logo switch is
    // overwritten.
    Setting setting = loadedSetting;
    setting.isPrintProfileImage = m_outletLogoSwitch;
    outlet.setting = setting;

    QString failure;
    try {
        co_await m_repository->updateOutlet(outlet);
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    // On a failure the detail and the set-aside entries are kept and the form is not closed, so
    // the user can save again.
    if (!failure.isEmpty()) {
        m_isSaving = false;
        SnackbarQueue::instance()->info(failure, 4000);
        emit settingOutletPrinterChanged();
        co_return;
    }
    // The saved detail is dropped here; the next getOutletData fills it again from the server.
    m_transactionFields.clear();
    m_detail.reset();
    m_isSaving = false;
    QueryParam first;
    first.page = 1;
    first.perPage = 10;
    first.search = QString();
    // The first page of the list is fetched before the form closes, and the controller may be gone
    // afterwards, hence the second check.
    co_await get(first);
    if (!self)
        co_return;
    Navigator::instance().close();
    emit settingOutletPrinterChanged();
    emit outletsDetailChanged();
}
