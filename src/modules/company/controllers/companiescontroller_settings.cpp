// The settings half of the companies controller: the company's settings and the values taken
// from them, their saving, the store profile and the profile page's picture and fields.
#include "modules/company/controllers/companiescontroller.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/company/repositories/companiesrepository.h"
#include "ui/helpers/phonenumbers.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QPointer>

namespace {
// Names both the server's setting and the local preference. The setting's value is an address, the
// preference's a file path.
const QString kImageUrl = QStringLiteral("image_url");

// Leaves the reason unset; the sending loop in updateCompanyData fills it in.
CompaniesSettingItem change(const QString &key, const QString &type, const QJsonValue &value)
{
    CompaniesSettingItem item;
    item.key = key;
    item.type = type;
    item.value = value;
    return item;
}

// Only the exact text "1" counts as on; "true", "0" and empty text are all off.
bool isOn(const QString &text)
{
    return text == u"1";
}
} // namespace

void CompaniesController::startSettings()
{
    // A constructor cannot wait, so the probe runs on its own and a page may open before it has
    // answered. The demo flag comes from the preferences and is there at once.
    runDetached(checkOnline(), QStringLiteral("companies: reachability"));
    getCurrency();
    checkDemoData();
}

QCoro::Task<> CompaniesController::checkOnline()
{
    QPointer<CompaniesController> self(this);
    const bool online = co_await GFunction::checkConnectivity();
    // setData may have finished a probe of its own in the meantime. The first answer stands, and
    // this one is dropped.
    if (!self || self->m_onlineKnown)
        co_return;
    self->m_online = online;
    self->m_onlineKnown = true;
    emit self->settingCompanyChanged();
}

// ---- reading -----------------------------------------------------------------------------------

std::optional<QString> CompaniesController::lastSettingText(const QString &key) const
{
    // The loop has no early exit because a later duplicate must replace an earlier one. The result
    // stays unset when the key is absent, which callers tell apart from a setting that is present
    // but empty.
    std::optional<QString> found;
    for (const CompaniesSettingItem &item : companySettings()) {
        if (item.key == key)
            found = item.valueText();
    }
    return found;
}

// Fills the shared settings list first, since each getter below takes its value from that list. An
// empty answer keeps the earlier values and still counts as read. A failure leaves m_settingsRead
// false, so profileLoaded stays false and onSave refuses to run.
QCoro::Task<> CompaniesController::dataCompanySetting()
{
    QPointer<CompaniesController> self(this);
    m_isLoadingSetting = true;
    m_settingsRead = false;
    emit settingCompanyChanged();
    try {
        const QList<CompaniesSettingItem> settings = co_await repo()->getCompanySetting();
        if (!self)
            co_return;
        setCompanySettings(settings);
        if (!settings.isEmpty()) {
            // This may download a file, so the controller is checked again afterwards. An
            // exception from it skips the getters below.
            co_await getCompanyImage();
            if (!self)
                co_return;
            getCompanyName();
            getCompanyAddress();
            getCompanyCity();
            getCompanyPostalCode();
            getCompanyCountry();
            getCompanyPhone();
            getCompanyEmail();
            getCompanyWebsite();
            getCompanyLanguage();
            // Only starts the request, so the load can finish while the earlier currency is still
            // the stored one.
            getCurrencyID();
            getRoundDigit();
            getDecimalSeparator();
            storeSettingsFormat();
            // Blank text and "-" both mean no phone and give an empty map. The number parsed is
            // the one getCompanyPhone has rewritten, so a setting of 0812 is parsed as +62812.
            const QString phone = m_companyPhone.value_or(QString()).trimmed();
            m_parsedPhone = phone.isEmpty() || phone == u"-" ? QVariantMap() : PhoneNumbers::parseNumber(phone, QString());
        }
        // Only a load that ran to its end counts: a save must not write values never read.
        m_settingsRead = true;
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "company settings not read:" << e.what();
    }
    if (!self)
        co_return;
    // Reached after success and failure alike, so the page stops waiting in both cases.
    m_isLoadingSetting = false;
    emit settingCompanyChanged();
}

// The company's format and the user's language are read under separate handlers, so a failure of
// the first does not stop the second. The stored values are put in force after each part, whether
// or not its read succeeded.
QCoro::Task<> CompaniesController::loadSessionFormat()
{
    QPointer<CompaniesController> self(this);
    Preferences *prefs = Preferences::instance();
    try {
        // A repository local to the coroutine lives in its frame, so it survives both requests
        // even when the controller does not.
        CompaniesRepository companies;
        const QList<CompaniesSettingItem> settings = co_await companies.getCompanySetting();
        if (!self)
            co_return;
        if (!settings.isEmpty()) {
            setCompanySettings(settings);
            getRoundDigit();
            getDecimalSeparator();
            storeSettingsFormat();
            getCompanyLanguage();
            if (m_companyLanguage && !m_companyLanguage->isEmpty())
                prefs->setString(Lang::companyLanguageKey, *m_companyLanguage);
            const QString currencyId = lastSettingText(QStringLiteral("base.currency.id")).value_or(QString());
            if (!currencyId.isEmpty()) {
                // Waited for, unlike in dataCompanySetting, so that the new currency is stored
                // before loadStored runs. Only the preferences are touched after this wait, which
                // is why the controller is not checked until the handler has been left.
                const Currency currency = co_await companies.getCurrency(currencyId);
                prefs->setString(QStringLiteral("currency"), Json::compact(currency.toJson()));
            }
        }
    } catch (...) {
        qCWarning(lcApp).noquote() << "company format not read:" << failureText(std::current_exception());
    }
    if (!self)
        co_return;
    loadStored();
    try {
        const QJsonValue answer = co_await UserRepository().getLanguageSetting();
        // An answer that yields no language code is ignored, and the language kept earlier stays.
        if (answer.isObject() && !Lang::codeOfSetting(Json::compact(answer.toObject())).isEmpty())
            prefs->setString(Lang::userLanguageKey, Json::compact(answer.toObject()));
    } catch (...) {
        qCWarning(lcApp).noquote() << "the user's language not read:" << failureText(std::current_exception());
    }
    Lang::instance()->applyStored();
}

void CompaniesController::getCompanyName()
{
    // A setting that is present but empty replaces the name with empty text. updateCompanyData
    // also calls this getter through a member pointer, just before it compares the old text with
    // the new.
    if (const auto v = lastSettingText(QStringLiteral("company.name")))
        m_companyName = v;
}

void CompaniesController::getCompanyAddress()
{
    if (const auto v = lastSettingText(QStringLiteral("company.address")))
        m_companyAddress = v;
}

void CompaniesController::getCompanyCity()
{
    if (const auto v = lastSettingText(QStringLiteral("company.city")))
        m_companyCity = v;
}

void CompaniesController::getCompanyPostalCode()
{
    if (const auto v = lastSettingText(QStringLiteral("company.postal_code")))
        m_companyPostalCode = v;
}

void CompaniesController::getCompanyCountry()
{
    if (const auto v = lastSettingText(QStringLiteral("company.country_name")))
        m_companyCountry = v;
}

void CompaniesController::getCompanyWebsite()
{
    if (const auto v = lastSettingText(QStringLiteral("company.website")))
        m_companyWebsite = v;
}

void CompaniesController::getCompanyLanguage()
{
    // This key has no "company." prefix, unlike its neighbours.
    if (const auto v = lastSettingText(QStringLiteral("language")))
        m_companyLanguage = v;
}

void CompaniesController::getCompanyPhone()
{
    const auto v = lastSettingText(QStringLiteral("company.phone"));
    if (!v)
        return;
    // A leading 0 becomes +62, so 08123 is held as +628123; other numbers stay as they are. The
    // held phone can therefore differ from the text of the setting.
    m_companyPhone = v->startsWith(QLatin1Char('0')) ? QStringLiteral("+62") + v->mid(1) : *v;
}

void CompaniesController::getCompanyEmail()
{
    const auto v = lastSettingText(QStringLiteral("company.email"));
    if (!v)
        return;
    // Empty text or "-" means the setting has no address, so the stored company's e-mail is used.
    // Without a stored company, that of a default Company is.
    if (v->isEmpty() || *v == u"-")
        m_companyEmail = Company::stored().value_or(Company()).email;
    else
        m_companyEmail = v;
}

void CompaniesController::getCurrencyID()
{
    const QString id = lastSettingText(QStringLiteral("base.currency.id")).value_or(QString());
    // Without an id there is nothing to ask for, and the stored currency stays.
    if (id.isEmpty())
        return;
    runDetached(getCurrencyAPI(id), QStringLiteral("company currency"));
}

QCoro::Task<> CompaniesController::getCompanyImage()
{
    QPointer<CompaniesController> self(this);
    const QString stored = Preferences::instance()->getString(kImageUrl);
    // A stored path wins without any request, even when the setting names another picture.
    // storeAnswer and clearImageProfile are what replace or remove it.
    if (!stored.isEmpty()) {
        m_currentImage = stored;
        co_return;
    }
    const std::optional<QString> address = lastSettingText(kImageUrl);
    if (!address)
        co_return;
    // An empty setting means the company has no picture, whereas an absent one, handled above,
    // leaves the current picture alone.
    if (address->isEmpty()) {
        m_currentImage.reset();
        co_return;
    }
    const QString url = *address;
    // The downloaded path is held only in the controller here; the preference is written by
    // storeAnswer after a save.
    const QString file = co_await GFunction::urlToFile(url);
    if (self)
        self->m_currentImage = file;
}

QCoro::Task<> CompaniesController::getCurrencyAPI(QString id)
{
    QPointer<CompaniesController> self(this);
    const Currency currency = co_await repo()->getCurrency(id);
    // The preference is shared by the whole program, so it is written even if the controller has
    // gone. Only the refresh below needs the controller.
    Preferences::instance()->setString(QStringLiteral("currency"), Json::compact(currency.toJson()));
    if (self)
        self->getCurrency();
}

Currency CompaniesController::currency() const
{
    // Parsed from the preference at each call, so a currency stored since the last call is seen
    // without a signal.
    return Currency::fromJson(Json::parseObject(Preferences::instance()->getString(QStringLiteral("currency")).toUtf8()));
}

void CompaniesController::checkDemoData()
{
    m_isDemo = Preferences::instance()->getBool(QStringLiteral("isDemo"), false);
    emit settingCompanyChanged();
}

// ---- saving ------------------------------------------------------------------------------------

QCoro::Task<> CompaniesController::updateCompanyData(CompanyChanges changes)
{
    // Works in three stages: collect the changes, send them one by one, then read the company
    // again. A failure is held until the saving flag is lowered and the pending list emptied, and
    // only then thrown on.
    QPointer<CompaniesController> self(this);
    m_isSaving = true;
    m_pendingChanges.clear();
    emit settingCompanyChanged();
    std::exception_ptr failure;
    try {
        // The setting takes an address, not a file, so the picture is uploaded before its change
        // can be queued. An empty path, or the picture already shown, is skipped.
        if (changes.newCompanyImage && !changes.newCompanyImage->isEmpty()
            && *changes.newCompanyImage != m_currentImage.value_or(QString())) {
            const QString picture = *changes.newCompanyImage;
            const QString address = co_await uploadAttachment(picture);
            if (!self)
                co_return;
            m_pendingChanges << change(kImageUrl, QStringLiteral("string"), address);
        }
        // A text is sent only when it differs from the value read; one never read counts as empty.
        const auto text = [this](const std::optional<QString> &given, void (CompaniesController::*read)(),
                                 const std::optional<QString> &current, const QString &key, const QString &type) {
            // A member left unset returns before its getter runs. The current value is passed by
            // reference, so the comparison sees what the getter has just refreshed. With a stored
            // name "A", a given "A" queues nothing and "B" queues one change.
            if (!given)
                return;
            (this->*read)();
            if (current.value_or(QString()) != *given)
                m_pendingChanges << change(key, type, *given);
        };
        text(changes.newCompanyName, &CompaniesController::getCompanyName, m_companyName, QStringLiteral("company.name"),
             QStringLiteral("string"));
        // The comparison uses the rewritten number: with a setting of 0812, a given +62812 counts
        // as unchanged, while 0812 is sent.
        text(changes.newCompanyPhone, &CompaniesController::getCompanyPhone, m_companyPhone, QStringLiteral("company.phone"),
             QStringLiteral("string"));
        text(changes.newCompanyAddress, &CompaniesController::getCompanyAddress, m_companyAddress,
             QStringLiteral("company.address"), QStringLiteral("string"));
        text(changes.newCompanyCity, &CompaniesController::getCompanyCity, m_companyCity, QStringLiteral("company.city"),
             QStringLiteral("string"));
        text(changes.newCompanyPostalCode, &CompaniesController::getCompanyPostalCode, m_companyPostalCode,
             QStringLiteral("company.postal_code"), QStringLiteral("String"));
        // From here on a value is queued whenever it is given, without comparing it with the
        // current setting.
        if (changes.inventory)
            m_pendingChanges << change(QStringLiteral("sales_invoices.is_create_inventory_production"), QStringLiteral("boolean"),
                                       isOn(*changes.inventory));
        if (changes.stock)
            m_pendingChanges << change(QStringLiteral("inventory.is_allow_negative_stock"), QStringLiteral("boolean"),
                                       isOn(*changes.stock));
        if (changes.finalDiscount)
            m_pendingChanges << change(QStringLiteral("default.final_discount.type"), QStringLiteral("string"),
                                       *changes.finalDiscount);
        if (changes.receivable)
            m_pendingChanges << change(QStringLiteral("pos.is_allow_receivable"), QStringLiteral("boolean"),
                                       isOn(*changes.receivable));
        if (changes.toleranceAfterReservation)
            m_pendingChanges << change(QStringLiteral("additional_safe_time_for_reservation_in_minutes_after"),
                                       QStringLiteral("integer"), *changes.toleranceAfterReservation);
        if (changes.toleranceBeforeReservation)
            m_pendingChanges << change(QStringLiteral("additional_safe_time_for_reservation_in_minutes_before"),
                                       QStringLiteral("integer"), *changes.toleranceBeforeReservation);

        // The loop walks a copy, because the member list can be emptied by clearListWhileGetData
        // during a wait, which would invalidate the iteration.
        const QList<CompaniesSettingItem> pending = m_pendingChanges;
        for (const CompaniesSettingItem &pendingItem : pending) {
            // An undefined or null value goes out as empty text.
            CompaniesSettingItem send = change(pendingItem.key, pendingItem.type,
                                               pendingItem.value.isUndefined() || pendingItem.value.isNull()
                                                   ? QJsonValue(QString())
                                                   : pendingItem.value);
            send.reason = editReason;
            // Stays set after the save ends, so after a refusal it names the setting that was
            // refused.
            m_lastSent = send;
            const QString key = send.key;
            const CompaniesRepository::SettingUpdate outcome = co_await repo()->sendCompanySetting(key, send);
            if (!self)
                co_return;
            // The first refusal ends the save, so nothing after it goes out as if it had been kept.
            if (!outcome.answer)
                throw FailureMessage(outcome.failure);
            // The repository took the answer only as the setting sent: it is kept under the key sent.
            const QJsonValue value = outcome.answer->value(QStringLiteral("value"));
            // Each answer is stored before the next change goes out. If the third of five is
            // refused, the first two stay stored here, as the server has accepted them.
            co_await storeAnswer(key, value);
            if (!self)
                co_return;
        }
        // Reached only when no change was refused, and also when there was nothing to send.
        co_await getCompanyData();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isSaving = false;
    if (failure) {
        // Only the unsent changes are dropped after a failure; the settings read stay in place. A
        // success goes on to clear both.
        m_pendingChanges.clear();
        emit settingCompanyChanged();
        std::rethrow_exception(failure);
    }
    clearListWhileGetData();
    emit settingCompanyChanged();
}

QCoro::Task<> CompaniesController::storeAnswer(QString key, QJsonValue value)
{
    Preferences *prefs = Preferences::instance();
    if (key.isEmpty())
        co_return;
    // The preference keeps a downloaded copy's path, never the address: its readers open a file.
    if (key == kImageUrl) {
        if (value.isString() && !value.toString().isEmpty()) {
            const QString url = value.toString();
            const QString file = co_await GFunction::urlToFile(url);
            prefs->setString(kImageUrl, file);
        } else {
            // An empty answer means there is no picture any more. Without the removal,
            // getCompanyImage would go on finding the old path.
            prefs->remove(kImageUrl);
        }
        co_return;
    }
    // The JSON type picks the preference's type. JSON has a single number type, so a whole number
    // is recognised by surviving the trip through qint64: 15 is stored as an integer, "15" as text
    // and true as a boolean.
    if (value.isString())
        prefs->setString(key, value.toString());
    else if (value.isDouble() && value.toDouble() == double(qint64(value.toDouble())))
        prefs->setInt(key, qint64(value.toDouble()));
    else
        prefs->setBool(key, value.toBool(false));
}

void CompaniesController::startUpdateCompanyData(CompanyChanges changes)
{
    QPointer<CompaniesController> self(this);
    // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
    // coroutine's frame, whereas captures would die with the lambda when this function returns,
    // possibly while the save is still waiting.
    auto run = [](QPointer<CompaniesController> controller, CompanyChanges wanted) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            if (controller)
                co_await controller->updateCompanyData(wanted);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            Notifier::instance()->warning(failureText(failure));
    };
    runDetached(run(self, std::move(changes)), QStringLiteral("company settings update"));
}

void CompaniesController::clearListWhileGetData()
{
    // The settings are held in the repository and in the format base, so both are cleared. Values
    // already taken from them, such as the name or phone, stay.
    m_companiesRepo->clearSettings();
    setCompanySettings({});
    m_pendingChanges.clear();
}

QCoro::Task<QString> CompaniesController::uploadAttachment(QString file)
{
    const QJsonValue answer = co_await repo()->uploadImage(file);
    // The stand-in and the server answer the attachment, or a list holding it.
    const QJsonObject attachment = answer.isArray() ? answer.toArray().first().toObject() : answer.toObject();
    // An empty list, an answer that is not an object and a missing url all end up as empty text
    // here, so one check covers them.
    const QString address = attachment.value(QStringLiteral("url")).toString();
    if (address.isEmpty())
        throw FailureMessage(CompaniesRepository::uploadFailedText);
    co_return address;
}

// ---- store profile and picture -----------------------------------------------------------------

QCoro::Task<Profile> CompaniesController::getCompanyStore()
{
    QPointer<CompaniesController> self(this);
    const Company company = Company::stored().value_or(Company());
    m_storedCompany = company;
    // Lowered until the answer is in, which keeps onSave from running meanwhile. If the request
    // throws, it stays lowered.
    m_storeRead = false;
    // The id of the nested company record, not the outer membership id that getCompanyData sends.
    const QString id = company.company.id;
    const Profile profile = co_await repo()->getCompanyStore(id);
    if (self) {
        self->m_profile = profile;
        self->m_slugAlias = profile.slugAlias;
        self->m_storeRead = true;
        emit self->settingCompanyChanged();
    }
    co_return profile;
}

QCoro::Task<QJsonValue> CompaniesController::saveDomainSlugAlias(QString alias)
{
    QPointer<CompaniesController> self(this);
    const Company company = Company::stored().value_or(Company());
    m_storedCompany = company;
    const QString id = company.company.id;
    const QJsonValue answer = co_await repo()->saveDomainSlugAlias(alias, id);
    if (self) {
        // A later resetCompanyImage now goes back to this picture instead of the one before it.
        self->m_savedImage = self->m_pickedImage;
        emit self->settingCompanyChanged();
    }
    co_return answer;
}

QCoro::Task<QJsonValue> CompaniesController::clearImageProfile()
{
    QPointer<CompaniesController> self(this);
    const QJsonValue answer = co_await repo()->deleteImage();
    // Removed only after the server has answered; a request that throws leaves the pictures here
    // untouched.
    Preferences::instance()->remove(kImageUrl);
    if (self) {
        // The reset copies the saved picture into the picked one, so both are emptied after it.
        self->resetCompanyImage();
        self->m_currentImage.reset();
        self->m_pickedImage.reset();
        self->m_savedImage.reset();
        emit self->settingCompanyChanged();
    }
    co_return answer;
}

void CompaniesController::deleteCompanyImage()
{
    // Nothing is sent yet: the flag makes onSave call clearImageProfile later. A picture picked
    // earlier stays held, but the flag keeps it from being uploaded.
    m_isChangeImage = true;
    m_isDeleteImage = true;
    m_currentImage.reset();
    emit settingCompanyChanged();
}

void CompaniesController::setCompanyImage(const QString &file)
{
    m_pickedImage = file;
    m_isChangeImage = true;
    // Picking a picture withdraws a deletion that has not been saved yet.
    m_isDeleteImage = false;
    emit settingCompanyChanged();
}

void CompaniesController::resetCompanyImage()
{
    m_isChangeImage = false;
    m_isDeleteImage = false;
    // Goes back to the picture of the last save, or to none when nothing has been saved yet.
    m_pickedImage = m_savedImage;
    emit settingCompanyChanged();
}

QCoro::Task<> CompaniesController::getCompanyData()
{
    // The outer id of the stored company, its membership, and not the id of the nested company
    // record.
    const QString id = Company::stored().value_or(Company()).id;
    // A company stored without its membership id cannot be read again.
    if (id.isEmpty())
        co_return;
    co_await repo()->getCompanyData(id);
}

void CompaniesController::setVisibleCountry()
{
    // Goes one way: the controller has no call that hides the country again.
    m_visibleCountry = true;
    emit settingCompanyChanged();
}

// ---- the profile page --------------------------------------------------------------------------

QCoro::Task<> CompaniesController::setData()
{
    QPointer<CompaniesController> self(this);
    // Lowered before the first wait, so the page cannot save while an earlier profile still looks
    // loaded.
    m_storeRead = false;
    emit settingCompanyChanged();
    // A page opened before the start's probe has answered waits for one of its own.
    if (!m_onlineKnown) {
        const bool online = co_await GFunction::checkConnectivity();
        if (!self)
            co_return;
        m_online = online;
        m_onlineKnown = true;
    }
    // A settings failure is logged inside this call and the store profile is still read. A failure
    // of the store read instead ends the load before the fields are filled.
    co_await dataCompanySetting();
    if (!self)
        co_return;
    co_await getCompanyStore();
    if (!self)
        co_return;
    // The fields are copies, so typing does not alter the values that the save compares them with.
    // Each load overwrites what was typed before.
    m_nameField = companyName();
    m_addressField = companyAddress();
    m_cityField = companyCity();
    m_postalCodeField = companyPostalCode();
    // A blank alias leaves the field as it was.
    if (!m_slugAlias.trimmed().isEmpty())
        m_slugAliasField = m_slugAlias;
    emit formChanged();
}

QCoro::Task<> CompaniesController::onSave()
{
    // A second press during a save, or one made before both reads are done, does nothing.
    if (m_profileSaving || !profileLoaded())
        co_return;
    QPointer<CompaniesController> self(this);
    m_profileSaving = true;
    emit settingCompanyChanged();
    std::exception_ptr failure;
    try {
        CompanyChanges changes;
        // A picture deleted after it was picked is not uploaded only to be removed.
        if (m_pickedImage && !m_isDeleteImage)
            changes.newCompanyImage = m_pickedImage;
        // The page has no phone field: the stored phone is left as it is.
        changes.newCompanyName = m_nameField;
        changes.newCompanyAddress = m_addressField;
        changes.newCompanyCity = m_cityField;
        changes.newCompanyPostalCode = m_postalCodeField;
        co_await updateCompanyData(changes);
        if (!self)
            co_return;
        // The page stays marked as saving during this pause, so another save or a cancel is still
        // refused.
        co_await Clock::instance()->sleep(2000);
        if (!self)
            co_return;
        // The removal has its own request and follows the settings, so a refused setting leaves
        // the picture on the server.
        if (m_isDeleteImage) {
            co_await clearImageProfile();
            if (!self)
                co_return;
        }
        // An empty field sends nothing, so emptying it keeps the alias the store already has.
        if (!m_slugAliasField.isEmpty()) {
            const QString alias = m_slugAliasField;
            co_await saveDomainSlugAlias(alias);
            if (!self)
                co_return;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_profileSaving = false;
    emit settingCompanyChanged();
    // After a failure the page stays open with its fields, ready for another try. Steps the server
    // had already accepted are not undone.
    if (failure) {
        Notifier::instance()->warning(failureText(failure));
        co_return;
    }
    // Closing the page can destroy this controller, so nothing after it touches a member.
    Navigator::instance().close();
    Notifier::instance()->success(Lang::t(QStringLiteral("success")));
}

void CompaniesController::loadProfile()
{
    // Callers in QML cannot wait for a task, so the load runs on its own and reports through the
    // signals.
    runDetached(setData(), QStringLiteral("company profile"));
}

void CompaniesController::reloadProfile()
{
    // Set before the load, because setData emits settingCompanyChanged as it starts and that
    // signal announces this flag too.
    m_isReload = true;
    loadProfile();
}

void CompaniesController::saveProfile()
{
    runDetached(onSave(), QStringLiteral("company profile save"));
}

void CompaniesController::cancelProfile()
{
    // Ignored during a save: closing the page could take the controller away between two requests.
    if (m_profileSaving)
        return;
    resetCompanyImage();
    Navigator::instance().close();
}

void CompaniesController::leaveProfile()
{
    // Besides the picture, this drops the settings read and the loading flag. The clearing comes
    // before the close, which can destroy the controller.
    resetCompanyImage();
    m_isLoadingSetting = false;
    clearListWhileGetData();
    emit settingCompanyChanged();
    Navigator::instance().close();
}

void CompaniesController::setField(QString &field, const QString &text)
{
    // Unchanged text emits nothing, so a field bound in both directions does not keep triggering
    // itself.
    if (field == text)
        return;
    field = text;
    emit formChanged();
}

void CompaniesController::setNameField(const QString &text)
{
    // The five field setters share setField and differ only in the member they pass, so a new
    // field needs the same call to be announced.
    setField(m_nameField, text);
}

void CompaniesController::setAddressField(const QString &text)
{
    setField(m_addressField, text);
}

void CompaniesController::setCityField(const QString &text)
{
    setField(m_cityField, text);
}

void CompaniesController::setPostalCodeField(const QString &text)
{
    setField(m_postalCodeField, text);
}

void CompaniesController::setSlugAliasField(const QString &text)
{
    setField(m_slugAliasField, text);
}
