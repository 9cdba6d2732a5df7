// The create and edit forms of ContactsController: their state, checks and saving.
#include "modules/contact/controllers/contactscontroller.h"

#include "core/detached.h"
#include "core/gfunction/phonevalidator.h"
#include "core/lang.h"
#include "sync/sync.h"
#include "ui/helpers/phonenumbers.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

namespace {

// A code of four or more characters is not one the server takes: the name goes alone.
QString sentCountryCode(const Country &country)
{
    // Three characters still pass, so "ID" and "IDN" go as they are, while a four-letter code goes
    // as an empty string. An empty code stays empty.
    return country.code.size() <= 3 ? country.code : QString();
}

// Builds one address entry of a record. The primary flag matters beyond the send: primaryAddress
// and otherAddress pair a stored record's addresses with the form's two blocks by it. A new
// address passes an empty id.
Addresses formAddress(const QString &address, const QString &city, const QString &postalCode, const Country &country,
                      bool primary, const QString &type, const QString &id)
{
    Addresses a;
    a.completeAddress = address;
    a.city = city;
    a.postalCode = postalCode;
    a.countryCode = sentCountryCode(country);
    a.countryName = country.name;
    // The forms have no district or state field, so both go empty.
    a.district = QString();
    a.state = QString();
    a.id = id;
    a.isPrimary = primary;
    a.type = type;
    return a;
}

// The first address flagged primary, or nullptr when none is. The pointer leads into the contact's
// own list, so it holds only while that contact lives and its addresses stay unchanged.
const Addresses *primaryAddress(const Contact &c)
{
    for (const Addresses &a : c.addresses) {
        if (a.isPrimary)
            return &a;
    }
    return nullptr;
}

// The first address not flagged primary, whatever its type; nullptr when there is none. Of a
// primary address followed by two others, it gives the second entry.
const Addresses *otherAddress(const Contact &c)
{
    for (const Addresses &a : c.addresses) {
        if (!a.isPrimary)
            return &a;
    }
    return nullptr;
}

// The first phone flagged primary. checkPhone takes the number from it and setFieldContact the id,
// so both come from the same entry.
const Phones *primaryPhone(const Contact &c)
{
    for (const Phones &p : c.phones) {
        if (p.isPrimary)
            return &p;
    }
    return nullptr;
}

// No address gives a default Country, so loading a customer without one replaces the country of
// the customer edited before.
Country countryOf(const Addresses *a)
{
    Country c;
    if (a) {
        c.code = a->countryCode;
        c.name = a->countryName;
    }
    return c;
}

// Shows the failure and swallows it, so closeAfterSave goes on to close the form. A failure
// without a text shows the general "failed" message.
void reportDownloadFailure(std::exception_ptr error)
{
    const QString text = failureText(error);
    SnackbarQueue::instance()->warning(text.isEmpty() ? Lang::t(QStringLiteral("failed")) : text);
}

} // namespace

// A missing key gives an empty string, and the field's other keys are dropped.
FormPhone FormPhone::fromField(const QVariantMap &field)
{
    FormPhone p;
    p.isoCode = field.value(QStringLiteral("countryISOCode")).toString();
    p.dialCode = field.value(QStringLiteral("dialCode")).toString();
    p.number = field.value(QStringLiteral("number")).toString();
    return p;
}

QVariantMap FormPhone::toField() const
{
    return {{QStringLiteral("countryISOCode"), isoCode},
            {QStringLiteral("dialCode"), dialCode},
            {QStringLiteral("number"), number}};
}

// The result points into this object, so a write through it changes the form directly. It must not
// outlive the object.
QString *ContactFormFields::byName(const QString &name)
{
    // The parameter hides the member of the same name, hence this->name.
    const std::pair<const char *, QString *> fields[] = {
        {"name", &this->name},
        {"phone", &phone},
        {"email", &email},
        {"code", &code},
        {"contactPerson", &contactPerson},
        {"website", &website},
        {"taxId", &taxId},
        {"address", &address},
        {"city", &city},
        {"postalCode", &postalCode},
        {"country", &country},
        {"deliveryAddress", &deliveryAddress},
        {"deliveryCity", &deliveryCity},
        {"deliveryPostalCode", &deliveryPostalCode},
        {"deliveryCountry", &deliveryCountry},
    };
    for (const auto &[key, field] : fields) {
        if (name == QLatin1String(key))
            return field;
    }
    return nullptr;
}

const ContactFormFields &ContactsController::form(const QString &mode) const
{
    return isCreate(mode) ? createForm : editForm;
}

ContactFormFields &ContactsController::form(const QString &mode)
{
    return isCreate(mode) ? createForm : editForm;
}

QString ContactsController::fieldText(const QString &mode, const QString &name) const
{
    // byName hands out a writable pointer and so is not const; this const method looks the field
    // up in a copy and returns the text by value before the copy goes.
    ContactFormFields copy = form(mode);
    const QString *field = copy.byName(name);
    return field ? *field : QString();
}

void ContactsController::setFieldText(const QString &mode, const QString &name, const QString &text)
{
    // An unknown name changes nothing. No signal is emitted here, so a bound property is not read
    // again because of a typed text.
    if (QString *field = form(mode).byName(name))
        *field = text;
}

void ContactsController::setClassificationText(const QString &text)
{
    // Changes the shown text only. The records send m_contactClassification, which stays as it
    // was.
    m_classificationText = text;
    emit contactFormSectionChanged();
}

void ContactsController::setLoadingSave(bool saving)
{
    m_isLoadingSave = saving;
    emit contactFormSectionChanged();
}

QCoro::Task<> ContactsController::getCustomerClasification()
{
    // The controller may be destroyed while the request is suspended; the guarded pointer then
    // reads null and no member is touched after the wait.
    QPointer<ContactsController> self(this);
    QueryParam first = firstServerPage(1);
    ContactClassifications page = co_await m_classificationRepository.get(first);
    if (!self)
        co_return;
    m_contactClassifications = page;
    // An empty answer keeps the group and text already held. A failed request throws out of the
    // wait above, before anything is changed.
    if (!page.results.isEmpty()) {
        m_contactClassification = page.results.first();
        m_classificationText = page.results.first().name;
    }
    emit contactFormSectionChanged();
}

void ContactsController::setContactClassification(const ContactClassification &classification)
{
    m_contactClassification = classification;
    m_classificationText = classification.name;
    emit contactFormSectionChanged();
    Navigator::instance().close();
}

// The country kept here is what the record sends, code and name alike. The form's "country" text
// does not reach the record, so changing that text alone changes nothing in the save.
void ContactsController::sendParamCountry(const Country &country, const QString &mode)
{
    (isCreate(mode) ? m_countryAddress : m_countryAddressEdit) = country;
    emit contactFormSectionChanged();
}

void ContactsController::sendParamCountryB(const Country &country, const QString &mode)
{
    (isCreate(mode) ? m_countryDelivery : m_countryDeliveryEdit) = country;
    emit contactFormSectionChanged();
}

void ContactsController::switchCondition(bool deliveryAddress)
{
    m_isDeliveryAddress = deliveryAddress;
    emit contactFormSectionChanged();
}

void ContactsController::switchConditionIsActive(bool active)
{
    m_isActive = active;
    emit contactFormSectionChanged();
}

void ContactsController::setOpenCountrySheet(bool open)
{
    m_isOpenCountrySheet = open;
    emit contactFormSectionChanged();
}

void ContactsController::changePhoneNumber(const QVariantMap &phone, const QString &mode)
{
    // An empty map means no phone at all and is stored as nullopt, not as a phone of three empty
    // strings.
    changePhoneNumber(phone.isEmpty() ? std::nullopt : std::optional<FormPhone>(FormPhone::fromField(phone)), mode);
}

// The number is stored even when it fails the check; only errorPhone tells the difference. No
// phone also counts as invalid.
void ContactsController::changePhoneNumber(const std::optional<FormPhone> &phone, const QString &mode)
{
    (isCreate(mode) ? m_phoneNumber : m_phoneNumberEdit) = phone;
    // Digits are looked for in the national part alone. With dial code "+62" and an empty number,
    // complete() is "+62", which has digits although nothing was typed; hasDigit stays false and
    // the error is set.
    bool hasDigit = false;
    if (phone) {
        for (QChar c : phone->number)
            hasDigit = hasDigit || c.isDigit();
    }
    // hasDigit is true only when a phone is present, so the short circuit also keeps the empty
    // optional from being dereferenced.
    const bool valid = hasDigit && PhoneValidator::validate(phone->complete());
    m_errorPhone = valid ? QString() : QStringLiteral("Invalid phone number");
    redrawAll();
}

void ContactsController::checkPhone(const Contact &contact)
{
    // Cleared before the early return, so a contact without a primary phone does not keep the
    // previous one's number. "0812345" becomes "+62812345"; a value that starts otherwise is taken
    // unchanged.
    m_phone.clear();
    const Phones *primary = primaryPhone(contact);
    if (!primary || primary->value.isEmpty())
        return;
    // A national number: Indonesia's dial code in place of the leading 0.
    m_phone = primary->value.startsWith(u'0') ? QStringLiteral("+62") + primary->value.mid(1) : primary->value;
}

void ContactsController::setFieldContact(const Contact &contact)
{
    // The whole record is kept because editRecord takes from it the ids and address types that the
    // form does not show.
    m_contactEdit = contact;
    idEdit = contact.id;
    editForm.name = contact.name;
    editForm.code = contact.code;
    m_contactClassification = contact.classification;
    m_classificationText = contact.classification ? contact.classification->name : QString();

    // Must run before m_phone is read below; an empty m_phone afterwards means there is no phone
    // to show.
    checkPhone(contact);
    const Phones *shownPhone = primaryPhone(contact);
    m_phoneEditId = shownPhone ? shownPhone->id : QString();
    if (!m_phone.isEmpty()) {
        const QVariantMap parsed = PhoneNumbers::parseNumber(m_phone, QString());
        m_phoneNumberEdit = FormPhone::fromField(parsed);
        // The text field gets the national digits only; the dial code stays in m_phoneNumberEdit,
        // from which the save builds the full number.
        editForm.phone = m_phoneNumberEdit->number;
    } else {
        // Drops the phone of a customer edited earlier, which would otherwise go out with this
        // one.
        m_phoneNumberEdit.reset();
        editForm.phone.clear();
    }

    // Of each list the form shows the first entry, or an empty text for an empty list. editRecord
    // sends the email and contact person back under the id of that same first entry.
    editForm.email = contact.emails.isEmpty() ? QString() : contact.emails.first().value;
    editForm.contactPerson = contact.contactPersons.isEmpty() ? QString() : contact.contactPersons.first().name;
    editForm.website = contact.otherFields.isEmpty() ? QString() : contact.otherFields.first().value.value_or(QString());

    // As the save pairs them: main with the primary address, delivery with the first other one.
    const Addresses *main = primaryAddress(contact);
    const Addresses *delivery = otherAddress(contact);
    editForm.address = main ? main->completeAddress : QString();
    editForm.city = main ? main->city : QString();
    editForm.postalCode = main ? main->postalCode : QString();
    editForm.country = main ? main->countryName : QString();
    m_countryAddressEdit = countryOf(main);
    editForm.deliveryAddress = delivery ? delivery->completeAddress : QString();
    editForm.deliveryCity = delivery ? delivery->city : QString();
    editForm.deliveryPostalCode = delivery ? delivery->postalCode : QString();
    editForm.deliveryCountry = delivery ? delivery->countryName : QString();
    m_countryDeliveryEdit = countryOf(delivery);

    editForm.taxId = contact.taxIdNumber;
    m_isActive = contact.isActive;
    emit contactFormSectionChanged();
}

// Clears the form of either mode. The group, its text and the saving flag are shared by both
// forms, so they go whichever form is cleared.
void ContactsController::clearFieldCreate(const QString &mode)
{
    form(mode) = ContactFormFields();
    (isCreate(mode) ? m_phoneNumber : m_phoneNumberEdit).reset();
    m_classificationText.clear();
    m_contactClassifications = ContactClassifications();
    m_contactClassification.reset();
    m_isLoadingSave = false;
    emit contactFormSectionChanged();
}

// Leaves the contact's id unset and gives its email, phone and address entries empty ids, as the
// customer is new.
Contact ContactsController::createRecord() const
{
    const ContactFormFields &f = createForm;
    Contact c;
    c.name = f.name;
    c.code = f.code;
    c.isCustomer = true;
    c.isSupplier = false;
    c.isEmployee = false;
    c.isActive = m_isActive;
    c.classification = m_contactClassification;
    c.taxIdNumber = f.taxId;
    c.emails = {ContactEntry{QString(), true, QString(), f.email}};
    // The phone comes from the parsed number, not from the form's "phone" text. With no parsed
    // number the entry still goes, with an empty value, just as a blank email does.
    c.phones = {ContactEntry{QString(), true, QString(), m_phoneNumber ? m_phoneNumber->complete() : QString()}};
    ContactPersons person;
    person.name = f.contactPerson;
    c.contactPersons = {person};
    OtherFields website;
    website.key = QStringLiteral("website");
    website.value = f.website;
    c.otherFields = {website};
    // Both addresses go, whatever the delivery switch says.
    c.addresses = {formAddress(f.address, f.city, f.postalCode, m_countryAddress, true, QStringLiteral("billing"), QString()),
                   formAddress(f.deliveryAddress, f.deliveryCity, f.deliveryPostalCode, m_countryDelivery, false,
                               QStringLiteral("shipping"), QString())};
    return c;
}

// Builds a fresh record from the edit form and takes from the loaded one only ids and address
// types. It relies on setFieldContact having run for the same customer.
Contact ContactsController::editRecord() const
{
    const ContactFormFields &f = editForm;
    const Contact &was = m_contactEdit;
    Contact c;
    c.id = idEdit;
    c.name = f.name;
    c.code = f.code;
    c.taxIdNumber = f.taxId;
    c.isCustomer = true;
    c.isSupplier = false;
    c.isEmployee = false;
    c.isActive = m_isActive;
    c.classification = m_contactClassification;
    const QString emailId = was.emails.isEmpty() ? QString() : was.emails.first().id;
    c.emails = {ContactEntry{emailId, true, QString(), f.email}};
    // The phone the form shows, so its number is not written over another phone.
    c.phones = {ContactEntry{m_phoneEditId, true, QString(), m_phoneNumberEdit ? m_phoneNumberEdit->complete() : QString()}};
    ContactPersons person;
    person.id = was.contactPersons.isEmpty() ? QString() : was.contactPersons.first().id;
    person.name = f.contactPerson;
    c.contactPersons = {person};
    OtherFields website;
    website.key = QStringLiteral("website");
    website.value = f.website;
    c.otherFields = {website};
    const Addresses *main = primaryAddress(was);
    const Addresses *delivery = otherAddress(was);
    // A stored type is kept and the default fills in only for a missing address or an empty type:
    // a primary address of type "office" stays "office", one without a type becomes "billing".
    const QString mainType = main && !main->type.isEmpty() ? main->type : QStringLiteral("billing");
    const QString deliveryType = delivery && !delivery->type.isEmpty() ? delivery->type : QStringLiteral("shipping");
    c.addresses = {formAddress(f.address, f.city, f.postalCode, m_countryAddressEdit, true, mainType,
                               main ? main->id : QString()),
                   formAddress(f.deliveryAddress, f.deliveryCity, f.deliveryPostalCode, m_countryDeliveryEdit, false,
                               deliveryType, delivery ? delivery->id : QString())};
    return c;
}

QCoro::Task<> ContactsController::addData()
{
    QPointer<ContactsController> self(this);
    setLoadingSave(true);
    // Built before the wait, so typing during the request does not alter what is sent.
    Contact record = createRecord();
    QJsonValue answer;
    try {
        answer = co_await m_repository.add(record);
    } catch (...) {
        // The text is read first because the failure is reported even when the controller is gone;
        // only the saving flag needs it alive.
        const QString text = failureText(std::current_exception());
        if (self)
            setLoadingSave(false);
        SnackbarQueue::instance()->info(text, 4000);
        throw;
    }
    if (!self)
        co_return;
    // The answer is used rather than the sent record, which has no id set.
    chooseCustomer(Contact::fromJson(answer.toObject()));
    const QString mode = QStringLiteral("create");
    co_await closeAfterSave(mode);
}

// Saves like addData, but leaves the sale's chosen customer alone and does not use the server's
// answer.
QCoro::Task<> ContactsController::editData()
{
    QPointer<ContactsController> self(this);
    redrawAll();
    Contact record = editRecord();
    setLoadingSave(true);
    try {
        co_await m_repository.edit(record);
    } catch (...) {
        const QString text = failureText(std::current_exception());
        if (self) {
            setLoadingSave(false);
            redrawAll();
        }
        SnackbarQueue::instance()->info(text, 4000);
        throw;
    }
    if (!self)
        co_return;
    const QString mode = QStringLiteral("edit");
    co_await closeAfterSave(mode);
}

// The mode is taken by value, so the coroutine holds its own copy across the waits.
QCoro::Task<> ContactsController::closeAfterSave(QString mode)
{
    QPointer<ContactsController> self(this);
    // Not waited for, so the reload of the first ten customers neither delays the closing nor
    // stops it by failing.
    runDetached(getAPI(firstServerPage(10)), QStringLiteral("customers reload"));
    // The server has the customer now: whatever the download does, the form clears and closes,
    // so a second save cannot make a second customer.
    try {
        // Waited for, so the saving flag set by the caller stays on until the download ends.
        co_await Sync::runSet(QStringLiteral("contacts"));
    } catch (...) {
        reportDownloadFailure(std::current_exception());
    }
    if (!self)
        co_return;
    // Clears only the form that was saved; the other mode's texts and phone stay.
    clearFieldCreate(mode);
    setLoadingSave(false);
    redrawAll();
    // Comes last, and is skipped when the controller was destroyed during the download.
    Navigator::instance().close();
}
