/*
 * Loads one outlet from the repository and turns its model into the values the pages show: a map
 * of texts, a map of receipt switches, the parsed phone number and the logo file.
 * startGetOutletData runs the load detached and reports a failure, while getOutletData can be
 * awaited by a caller that handles the exceptions itself. After the read, entries with keys
 * foreign to the receipt are set aside, the logo is looked up, fillDetail spreads the model over
 * the maps and announceDetail emits the signals. The coroutines hold a QPointer to the controller
 * because it may be destroyed while they are suspended.
 */
#include "modules/outlet/controllers/outletscontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/http/interceptors.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/phonenumbers.h"
#include "ui/helpers/snackbarcenter.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <stdexcept>

namespace {

// The receipt switches by key, with their value on a new controller.
const QList<QPair<QString, bool>> &switchDefaults()
{
    // initSwitches and fillDetail both walk this list, so a switch left out here is neither seeded
    // nor read from an outlet. Its key belongs in receiptKeys() as well; otherwise getOutletData
    // takes the entry for a transaction field.
    static const QList<QPair<QString, bool>> defaults{
    {QStringLiteral("isOutletName"), true},
    {QStringLiteral("isOutletAddress"), false},
    {QStringLiteral("isOutletCity"), false},
    {QStringLiteral("isOutletEmail"), false},
    {QStringLiteral("isOutletPhone"), false},
    {QStringLiteral("isOutletFacebook"), false},
    {QStringLiteral("isOutletInstagram"), false},
    {QStringLiteral("isOutletTwitter"), false},
    {QStringLiteral("isOutletYoutube"), false},
    {QStringLiteral("isOutletNote"), false},
    {QStringLiteral("isCompanyName"), true},
    {QStringLiteral("isProductCode"), false}
    };
    return defaults;
}

// An empty entry turns these on, every other switch off.
bool emptyValueOf(const QString &key)
{
    // Asked only for an entry that exists but has no text. isProductCode therefore starts off on a
    // new controller, yet an empty entry for it turns it on.
    return key == u"isOutletName" || key == u"isCompanyName" || key == u"isProductCode";
}

// The first entry of the key, or none.
const OtherFields *entryOf(const Outlet &outlet, const QString &key)
{
    // The pointer aims into the outlet's own list, so it is valid only while that outlet lives and
    // the list stays unchanged.
    for (const OtherFields &f : outlet.otherFields) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

// Returns a reference into the list, to the first entry marked primary. A list without one throws,
// an empty list included, so callers test for emptiness first and treat that as a normal case.
template<class Entry>
const Entry &primaryOf(const QList<Entry> &entries, const char *what)
{
    for (const Entry &e : entries) {
        if (e.isPrimary)
            return e;
    }
    throw std::runtime_error(std::string("no primary ") + what);
}

// The HTTP layer itself warns about a refusal (400), a rejected session (401) and a request sent
// while offline; the pages add nothing to those.
bool warnedByHttpLayer(std::exception_ptr error)
{
    // Rethrowing is how the type of a held exception is found; the pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure &f) {
        // Without an answer from the server the user has been warned only if the device is
        // offline. While connected, such a failure returns false and the page has to show it.
        if (f.isSocketError() || !f.hasResponse())
            return !ConnectivityController::to()->isConnected();
        const Error e = LoggerInterceptor::resolveError(*f.response());
        if (e.code == 401)
            return true;
        // Two kinds of 400 are left to the page, known by their wording. A 400 saying "email
        // already used" gives false, a 400 with other text gives true, and a 500 gives false.
        return e.code == 400 && !e.message.contains(QStringLiteral("already used"))
               && !e.message.contains(QStringLiteral("The slug with value"));
    } catch (...) {
    }
    // Exceptions of other types, such as the one for a wrong outlet id, never passed the HTTP
    // layer, so nobody has shown them yet.
    return false;
}

// The server's own message where the answer carries one.
QString readFailureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure &f) {
        if (f.hasResponse()) {
            const QString message = LoggerInterceptor::resolveError(*f.response()).message;
            if (!message.isEmpty())
                return message;
        }
    } catch (...) {
    }
    // Reached for errors of other types, for requests without an answer and for answers with an
    // empty message.
    return failureText(error);
}

} // namespace

// The keys among an outlet's other fields that the receipt form owns. receiptEntries writes one
// entry per key in this order, and getOutletData sets aside entries with keys not listed. A key
// beginning with "is" is treated as a switch, so a new text key must not begin that way.
const QStringList &OutletsController::receiptKeys()
{
    static const QStringList keys{
        QStringLiteral("note"),           QStringLiteral("facebook"),          QStringLiteral("instagram"),
        QStringLiteral("twitter"),        QStringLiteral("youtube"),           QStringLiteral("receipt"),
        QStringLiteral("isOutletName"),   QStringLiteral("isOutletAddress"),   QStringLiteral("isOutletCity"),
        QStringLiteral("isOutletEmail"),  QStringLiteral("isOutletPhone"),     QStringLiteral("isOutletFacebook"),
        QStringLiteral("isOutletInstagram"), QStringLiteral("isOutletTwitter"), QStringLiteral("isOutletYoutube"),
        QStringLiteral("isOutletNote"),   QStringLiteral("isCompanyName"),     QStringLiteral("isProductCode")};
    return keys;
}

// Both maps get the same value, so a switch counts as unchanged until setSwitch alters m_switches
// alone.
void OutletsController::initSwitches()
{
    for (const auto &[key, initial] : switchDefaults()) {
        m_switches.insert(key, initial);
        m_loadedSwitches.insert(key, initial);
    }
}

// Uses only the id of the given outlet; the rest comes from the answer. Throws when the read fails
// or the answer carries another id. Trouble with the logo or with filling the detail is handled
// inside, and the caller then sees a normal return.
QCoro::Task<> OutletsController::getOutletData(Outlet outlet)
{
    QPointer<OutletsController> self(this);
    m_isLoadingDetail = true;
    emit outletsDetailChanged();
    Outlet loaded;
    try {
        loaded = co_await m_repository->getOutletSetting(outlet.id);
    } catch (...) {
        // The flag is cleared before the exception travels on, or the page would stay in its
        // loading state.
        if (self) {
            m_isLoadingDetail = false;
            emit outletsDetailChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    // Checked before m_detail is assigned, so a mismatched answer leaves the previous detail in
    // place.
    if (loaded.id != outlet.id) {
        m_isLoadingDetail = false;
        emit outletsDetailChanged();
        throw std::runtime_error("the answer holds another outlet than " + outlet.id.toStdString());
    }
    m_detail = loaded;
    // Entries the form does not know are kept by key and value, and updateOutlet appends them to
    // what it sends. An entry "note" is skipped here because receiptEntries writes it anew;
    // keeping it too would send it twice.
    m_transactionFields.clear();
    for (const OtherFields &f : loaded.otherFields) {
        if (!receiptKeys().contains(f.key))
            m_transactionFields.append(OtherFields{QString(), QString(), f.key, f.value});
    }

    // With a path already in the preferences, neither the company settings nor the image is
    // fetched.
    const QString logoPath = Preferences::instance()->getString(QStringLiteral("image_url"));
    if (logoPath.isEmpty()) {
        try {
            CompaniesRepository companies;
            // The settings must be there before getCompanyImage, which searches m_companySettings
            // for the image address.
            m_companySettings = co_await companies.getCompanySetting();
            if (!self)
                co_return;
            co_await getCompanyImage();
        } catch (...) {
            // A missing logo is only logged; the outlet is still filled and shown.
            qWarning() << "Error get company image";
        }
        if (!self)
            co_return;
    } else {
        m_logoFile = logoPath;
    }

    try {
        fillDetail(loaded);
    } catch (...) {
        // fillDetail clears the flag as its last step, so after a throw it has to be cleared here.
        m_isLoadingDetail = false;
        SnackbarQueue::instance()->info(failureText(std::current_exception()), 4000);
    }
    announceDetail();
}

void OutletsController::startGetOutletData(const QVariantMap &outlet)
{
    // The lambda captures nothing: its parameters are copied into the coroutine frame, whereas
    // captures would die with the closure when startGetOutletData returns.
    auto read = [](QPointer<OutletsController> self, Outlet wanted) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            co_await self->getOutletData(wanted);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure || !self)
            co_return;
        const QString text = readFailureText(failure);
        qWarning().noquote() << "outlet" << wanted.id << "not read:" << text;
        // Keeps one failure from being shown twice. The signal below is emitted either way, so
        // listeners learn of the failed read even when no new message appears.
        if (!warnedByHttpLayer(failure))
            SnackbarQueue::instance()->warning(text);
        emit self->outletReadFailed(wanted.id);
    };
    runDetached(read(this, Outlet::fromJson(QJsonObject::fromVariantMap(outlet))), QStringLiteral("outlet read"));
}

void OutletsController::clearOutletReceipt()
{
    // fillDetail writes this text only when the outlet has a "receipt" entry, so removing it here
    // is what gets rid of a format left by an earlier load.
    m_texts.remove(QStringLiteral("outletReceipt"));
    emit outletsDetailChanged();
}

// Throws when a filled address, phone or e-mail list has no primary entry, when a switch holds
// anything but true, false or nothing, and when the phone number cannot be parsed. getOutletData
// catches these and shows the text.
void OutletsController::fillDetail(const Outlet &outlet)
{
    if (outlet.addresses.isEmpty()) {
        m_texts.insert(QStringLiteral("outletAddress"), QString());
        m_texts.insert(QStringLiteral("outletCity"), QString());
    } else {
        const Addresses &address = primaryOf(outlet.addresses, "address");
        m_texts.insert(QStringLiteral("outletAddress"), address.completeAddress);
        m_texts.insert(QStringLiteral("outletCity"), address.city);
    }
    if (outlet.phones.isEmpty()) {
        m_texts.insert(QStringLiteral("outletPhone"), QStringLiteral("-"));
    } else {
        // Works on a copy, so the model keeps the number as stored: "0812345" is shown as
        // "+62812345" while outlet.phones still holds "0812345".
        QString phone = primaryOf(outlet.phones, "phone").value;
        // Numbers kept in the national form are Indonesian.
        if (phone.startsWith(QLatin1Char('0')))
            phone = QStringLiteral("+62") + phone.mid(1);
        m_texts.insert(QStringLiteral("outletPhone"), phone);
    }
    m_texts.insert(QStringLiteral("outletEmail"),
                   outlet.emails.isEmpty() ? QString() : primaryOf(outlet.emails, "e-mail").value);

    const QList<QPair<QString, QString>> texts{{QStringLiteral("note"), QStringLiteral("outletNote")},
                                               {QStringLiteral("facebook"), QStringLiteral("outletFacebook")},
                                               {QStringLiteral("instagram"), QStringLiteral("outletInstagram")},
                                               {QStringLiteral("twitter"), QStringLiteral("outletTwitter")},
                                               {QStringLiteral("youtube"), QStringLiteral("outletYoutube")}};
    // A missing entry writes an empty text, so nothing of a previously shown outlet stays behind
    // in these fields.
    for (const auto &[key, member] : texts) {
        const OtherFields *entry = entryOf(outlet, key);
        m_texts.insert(member, entry ? entry->value.value_or(QString()) : QString());
    }
    if (const OtherFields *receipt = entryOf(outlet, QStringLiteral("receipt")))
        m_texts.insert(QStringLiteral("outletReceipt"), receipt->value.value_or(QString()));

    for (const auto &switchDefault : switchDefaults()) {
        const QString &key = switchDefault.first;
        const OtherFields *entry = entryOf(outlet, key);
        // Without an entry both maps keep what they held, which is the default on a first load.
        if (!entry)
            continue;
        const QString value = entry->value.value_or(QString());
        // Starts from the meaning of an empty value, and only the exact texts "true" and "false"
        // override it. The comparison is case-sensitive, so "True" throws.
        bool on = emptyValueOf(key);
        if (value == QLatin1String("true"))
            on = true;
        else if (value == QLatin1String("false"))
            on = false;
        else if (!value.isEmpty())
            throw FailureMessage(QStringLiteral("%1: \"%2\" is neither true nor false").arg(key, value));
        // Written to both maps so that updateOutlet sees no change right after a load.
        m_switches.insert(key, on);
        m_loadedSwitches.insert(key, on);
    }

    const QString phone = m_texts.value(QStringLiteral("outletPhone"));
    if (phone != QLatin1String("-") && !phone.isEmpty()) {
        const QVariantMap parsed = PhoneNumbers::parseNumber(phone, QString());
        // An empty international form is taken as the sign that parsing failed.
        if (parsed.value(QStringLiteral("international")).toString().isEmpty())
            throw FailureMessage(QStringLiteral("The phone number %1 cannot be read").arg(phone));
        m_phoneNumber = parsed;
        m_phoneNumberText = parsed.value(QStringLiteral("number")).toString();
    } else {
        // "-" stands for an outlet without a phone, the same text phoneOf gives for an empty
        // input.
        m_phoneNumber.clear();
        m_phoneNumberText = QStringLiteral("-");
    }
    qCDebug(lcApp).noquote() << "outlet" << outlet.id << "loaded:" << m_texts << m_switches;

    m_receiptFormat = QStringLiteral("complete");
    m_isSimpleReceipt = false;
    m_isCompleteReceipt = true;
    m_isLoadingDetail = false;
}

void OutletsController::announceDetail()
{
    emit settingOutletPrinterChanged();
    emit outletsDetailChanged();
    emit outletsListChanged();
}

// Takes the logo path from the preferences or else fetches the first "image_url" of the loaded
// company settings. When neither gives anything, m_logoFile stays as it was.
QCoro::Task<> OutletsController::getCompanyImage()
{
    QPointer<OutletsController> self(this);
    const QString path = Preferences::instance()->getString(QStringLiteral("image_url"));
    if (!path.isEmpty()) {
        m_logoFile = path;
        co_return;
    }
    QString url;
    for (const CompaniesSettingItem &item : m_companySettings) {
        if (item.key == QLatin1String("image_url")) {
            url = item.value.toString();
            break;
        }
    }
    if (url.isEmpty())
        co_return;
    const QString file = co_await GFunction::urlToFile(url);
    if (self)
        m_logoFile = file;
}

QVariantMap OutletsController::detailOutletVariant() const
{
    // Gives an empty map before the first load and after updateOutlet has dropped the detail.
    return m_detail ? m_detail->toJson().toVariantMap() : QVariantMap();
}

QVariantList OutletsController::transactionFieldsVariant() const
{
    QVariantList out;
    for (const OtherFields &f : m_transactionFields)
        out.append(f.toJson().toVariantMap());
    return out;
}
