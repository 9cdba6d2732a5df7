// The customer create and edit forms of the customer book controller: how a record fills the
// edit form, what a save sends, and what the form does after the server accepted or refused it,
// over the stand-in back office.
#include "modules/contact/controllers/contactscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "recordingcart.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The code follows from the id: "c1" gets "C1". The record carries no phones, emails or addresses,
// so tests that need those start from stored() instead.
QJsonObject customer(const QString &id, const QString &name)
{
    return {{"id", id}, {"name", name}, {"code", id.toUpper()}, {"is_customer", true}, {"is_active", true}};
}

// Each text is built from one word, so a test can tell which address filled a field: "Main" gives
// "Main city", "Main code" and "Main country". The country code is "ID" for both, so it cannot
// tell two addresses apart; compare the country name for that.
Addresses address(const QString &id, bool primary, const QString &type, const QString &text)
{
    Addresses a;
    a.id = id;
    a.isPrimary = primary;
    a.type = type;
    a.completeAddress = text;
    a.city = text + QStringLiteral(" city");
    a.postalCode = text + QStringLiteral(" code");
    a.countryCode = QStringLiteral("ID");
    a.countryName = text + QStringLiteral(" country");
    return a;
}

Country country(const QString &code, const QString &name)
{
    Country c;
    c.code = code;
    c.name = name;
    return c;
}

// A customer as the server keeps it: addresses in creation order, two phones, a person, a group.
Contact stored()
{
    Contact c = Contact::fromJson(customer("c1", "Ani"));
    c.taxIdNumber = QStringLiteral("T-1");
    c.emails = {ContactEntry{"e1", true, "", "ani@toko.test"}};
    // The primary phone comes second and is written nationally. Code that simply took the first
    // entry would pick p1, and code that skipped the dial code would show the leading 0.
    c.phones = {ContactEntry{"p1", false, "", "+6281111111111"}, ContactEntry{"p2", true, "", "081234567890"}};
    c.contactPersons = {ContactPersons{"cp1", true, "", "", "Budi"}};
    c.otherFields = {OtherFields{"o1", "", "website", QStringLiteral("toko.test")}};
    c.addresses = {address("a1", true, "billing", "Main"), address("a2", false, "shipping", "Dock")};
    // The same id and name as the group that init() gives the office.
    ContactClassification group;
    group.id = QStringLiteral("g1");
    group.name = QStringLiteral("Member");
    c.classification = group;
    return c;
}

using AddressList = QList<Addresses>;

} // namespace

class TestContactsForm : public QObject
{
    Q_OBJECT
private:
    // Holds the local database for the whole run. The directory is removed when this object goes,
    // which is why cleanupTestCase() closes the database first.
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    // Returns the matching requests in the order the office logged them. The prefix takes in both
    // /contacts and /contacts/c1, but not /contact_classifications, so reading the groups does not
    // disturb the counts.
    QList<LoggedRequest> contactRequests(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith("/contacts"))
                out.append(r);
        }
        return out;
    }

    // The form's route over a first one, as the create and edit screens open it.
    static int openForm()
    {
        // Goes on top of the /home that init() opened. The depth returned counts the open form, so
        // a closed form shows as depth - 1 and one still open as the same depth.
        Navigator::instance().go(QStringLiteral("/form"));
        return Navigator::instance().depth();
    }

    // Leaves the city, the country and the delivery street untouched, so a test can also see how
    // unfilled fields are sent. No group is chosen either.
    static void fillCreateForm(ContactsController &c)
    {
        c.createForm.name = QStringLiteral("Cici");
        c.createForm.code = QStringLiteral("C53202407");
        c.createForm.email = QStringLiteral("cici@toko.test");
        c.createForm.contactPerson = QStringLiteral("Dodi");
        c.createForm.website = QStringLiteral("cici.test");
        c.createForm.taxId = QStringLiteral("T-9");
        c.createForm.address = QStringLiteral("Jl. Satu");
        // The only delivery field that is filled. The creation test relies on it: the second
        // address must go out with this code although its street is empty.
        c.createForm.deliveryPostalCode = QStringLiteral("40111");
        // The national part has no leading 0, since the dial code stands in front of it: "+62" and
        // "81234567890" are posted as "+6281234567890".
        c.changePhoneNumber(FormPhone{"ID", "+62", "81234567890"}, QStringLiteral("create"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before init() first touches the database, so the tests work on files in the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/form"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        const QJsonObject groups{{"id", "g1"}, {"name", "Member"}};
        // Runs before each data row, so every row meets the same two customers and one group,
        // whatever an earlier row created or edited.
        QVERIFY(m_office.start(QJsonObject{{"contacts", QJsonArray{customer("c1", "Ani"), customer("c2", "Budi")}},
                                           {"contact_classifications", QJsonArray{groups}}}));
        // The database, the snackbar queue, the container and the navigator are shared by the
        // whole process. What one row leaves in them would otherwise show up in the next, for
        // example as a customer already stored or a message already queued.
        DBProvider::db().deleteAll(true);
        SnackbarQueue::instance()->reset();
        // The recording cart takes the place of the orders controller, so the old one leaves the
        // container first. A test later finds it there under OrdersController and reads which
        // calls it received.
        Container::instance().remove<OrdersController>();
        RecordingCart::install();
        Container::instance().remove<ContactsController>();
        Navigator::instance().reset();
        // Gives the form a route to return to; openForm() relies on it.
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void thePhoneOfARecordIsItsFirstPrimaryOne_data()
    {
        QTest::addColumn<QList<ContactEntry>>("phones");
        QTest::addColumn<QString>("phone");
        QTest::newRow("a national number gets the Indonesian dial code")
            << QList<ContactEntry>{{"p1", true, "", "081234567890"}} << "+6281234567890";
        QTest::newRow("a number with + stays")
            << QList<ContactEntry>{{"p1", true, "", "+447911123456"}} << "+447911123456";
        // The rewriting does not test the length: "0813" loses its 0 and becomes "+62813". Short
        // numbers are refused elsewhere, by changePhoneNumber().
        QTest::newRow("the first primary, not the first")
            << QList<ContactEntry>{{"p1", false, "", "+447911123456"}, {"p2", true, "", "0813"}} << "+62813";
        // There is no falling back to a phone that is not primary, even when it is the only one.
        QTest::newRow("none primary") << QList<ContactEntry>{{"p1", false, "", "0812"}} << "";
        QTest::newRow("an empty primary") << QList<ContactEntry>{{"p1", true, "", ""}} << "";
        QTest::newRow("no phones") << QList<ContactEntry>{} << "";
    }

    void thePhoneOfARecordIsItsFirstPrimaryOne()
    {
        QFETCH(QList<ContactEntry>, phones);
        QFETCH(QString, phone);
        ContactsController c;
        Contact record;
        record.phones = phones;
        c.checkPhone(record);
        QCOMPARE(c.phone(), phone);
    }

    // The record holds one text per phone, so the country has to be found from the number itself:
    // a leading 0 means Indonesia, while "+442079460958" splits into GB, "+44" and "2079460958".
    void theEditFormShowsThePhoneAsCountryAndNationalNumber_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("number");
        QTest::newRow("0812...") << "081234567890" << "ID" << "+62" << "81234567890";
        QTest::newRow("+44...") << "+442079460958" << "GB" << "+44" << "2079460958";
    }

    void theEditFormShowsThePhoneAsCountryAndNationalNumber()
    {
        QFETCH(QString, value);
        QFETCH(QString, iso);
        QFETCH(QString, dial);
        QFETCH(QString, number);
        ContactsController c;
        Contact record = stored();
        // Replaces both phones of stored(), so the number checked can only come from this value.
        record.phones = {ContactEntry{"p1", true, "", value}};
        c.setFieldContact(record);
        QVERIFY(c.phoneNumberEdit());
        // The ISO code is checked here only; the lines below look at the national number and at
        // the dial code joined to it.
        QCOMPARE(c.phoneNumberEdit()->toField(), FormPhone({iso, dial, number}).toField());
        QCOMPARE(c.editForm.phone, number);
        // The save sends the international form even when the record held a national one:
        // "081234567890" is shown as "81234567890" and goes back as "+6281234567890".
        QCOMPARE(c.editRecord().phones.first().value, dial + number);
    }

    // Filled by the rule the save uses, so an unchanged save writes each address back onto itself.
    void theEditFormPairsItsAddressesAsTheSaveDoes_data()
    {
        QTest::addColumn<AddressList>("addresses");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("delivery");
        const Addresses billing = address("a1", true, "billing", "Main");
        const Addresses shipping = address("a2", false, "shipping", "Dock");
        // This row and the next expect the same result from opposite orders: the primary mark
        // decides which fields an address fills, not its place in the list.
        QTest::newRow("primary first") << AddressList{billing, shipping} << "Main" << "Dock";
        QTest::newRow("primary second") << AddressList{shipping, billing} << "Main" << "Dock";
        // A lone address fills one half of the form and leaves the other empty; it is not copied
        // into both.
        QTest::newRow("a lone primary fills the main fields") << AddressList{billing} << "Main" << "";
        QTest::newRow("a lone other one fills the delivery fields") << AddressList{shipping} << "" << "Dock";
        QTest::newRow("no addresses") << AddressList{} << "" << "";
    }

    void theEditFormPairsItsAddressesAsTheSaveDoes()
    {
        QFETCH(AddressList, addresses);
        QFETCH(QString, main);
        QFETCH(QString, delivery);
        ContactsController c;
        c.setFieldContact(stored()); // a customer shown before leaves nothing behind
        Contact record = stored();
        record.addresses = addresses;
        c.setFieldContact(record);
        QCOMPARE(c.editForm.address, main);
        // The expected texts are derived from the row's word by the pattern of address(): "Main"
        // must give "Main city". An empty word means the whole half is empty, which also catches
        // texts left from the customer shown before.
        QCOMPARE(c.editForm.city, main.isEmpty() ? QString() : main + " city");
        QCOMPARE(c.editForm.country, main.isEmpty() ? QString() : main + " country");
        QCOMPARE(c.countryAddressEdit().code, main.isEmpty() ? QString() : "ID");
        QCOMPARE(c.editForm.deliveryAddress, delivery);
        QCOMPARE(c.editForm.deliveryPostalCode, delivery.isEmpty() ? QString() : delivery + " code");
        // Compares the name because both addresses have the code "ID"; a delivery country taken
        // from the main address would go unnoticed by its code.
        QCOMPARE(c.countryDeliveryEdit().name, delivery.isEmpty() ? QString() : delivery + " country");

        // Each address goes back with its own id and type; a missing one goes as a new one.
        const Contact sent = c.editRecord();
        // Both addresses are sent in every row, main first, even for a record that had none or
        // listed the shipping one first. The reads at 0 and 1 below depend on this.
        QCOMPARE(sent.addresses.size(), 2);
        const Addresses &sentMain = sent.addresses.at(0);
        const Addresses &sentDelivery = sent.addresses.at(1);
        QVERIFY(sentMain.isPrimary);
        QVERIFY(!sentDelivery.isPrimary);
        QCOMPARE(sentMain.type, QStringLiteral("billing"));
        QCOMPARE(sentDelivery.type, QStringLiteral("shipping"));
        // In the row with only the shipping address the ids are "" and "a2". Giving the empty main
        // address the id "a2" would overwrite the delivery address on the server.
        QCOMPARE(sentMain.id, main.isEmpty() ? QString() : "a1");
        QCOMPARE(sentDelivery.id, delivery.isEmpty() ? QString() : "a2");
        QCOMPARE(sentMain.completeAddress, main);
        QCOMPARE(sentDelivery.completeAddress, delivery);
    }

    void theEditSendsTheIdsOfWhatTheFormShows_data()
    {
        QTest::addColumn<QList<ContactEntry>>("phones");
        QTest::addColumn<QString>("phoneId");
        QTest::newRow("the primary phone, not the first")
            << QList<ContactEntry>{{"p1", false, "", "+6281111111111"}, {"p2", true, "", "081234567890"}} << "p2";
        // The form shows no phone here, so p1 must not be sent. With that id, the save would
        // replace a number the user has not seen.
        QTest::newRow("no primary phone: a new one") << QList<ContactEntry>{{"p1", false, "", "+6281111111111"}} << "";
        QTest::newRow("no phones") << QList<ContactEntry>{} << "";
    }

    void theEditSendsTheIdsOfWhatTheFormShows()
    {
        QFETCH(QList<ContactEntry>, phones);
        QFETCH(QString, phoneId);
        ContactsController c;
        Contact record = stored();
        record.phones = phones;
        c.setFieldContact(record);
        const Contact sent = c.editRecord();
        // One phone goes out even when the record had none; it then has an empty id, like any new
        // entry.
        QCOMPARE(sent.phones.size(), 1);
        QCOMPARE(sent.phones.first().id, phoneId);
        QCOMPARE(sent.contactPersons.first().id, QStringLiteral("cp1"));
        QCOMPARE(sent.contactPersons.first().name, QStringLiteral("Budi"));
        QCOMPARE(sent.emails.first().id, QStringLiteral("e1"));
        QCOMPARE(sent.id, QStringLiteral("c1"));
    }

    void theEditFormTakesTheGroupOrNone()
    {
        ContactsController c;
        c.setFieldContact(stored());
        QCOMPARE(c.classificationText(), QStringLiteral("Member"));
        QCOMPARE(c.contactClassification()->id, QStringLiteral("g1"));
        // The customer with a group was shown first on purpose: loading one without a group has to
        // remove "Member", or the next save would put this customer into the previous one's group.
        Contact noGroup = stored();
        noGroup.classification.reset();
        c.setFieldContact(noGroup);
        QCOMPARE(c.classificationText(), QString());
        QVERIFY(!c.contactClassification());
        QVERIFY(!c.editRecord().classification);
    }

    void aCountryCodeOfFourOrMoreIsSentEmpty_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sent");
        QTest::newRow("2") << "ID" << "ID";
        QTest::newRow("3") << "IDN" << "IDN";
        // A longer code is dropped as a whole, not cut to three letters: "IDNA" gives "", not
        // "IDN".
        QTest::newRow("4") << "IDNA" << "";
    }

    void aCountryCodeOfFourOrMoreIsSentEmpty()
    {
        QFETCH(QString, code);
        QFETCH(QString, sent);
        ContactsController c;
        // The first call sets the country of the main address, the second that of the delivery
        // address; both are read back from createRecord() below.
        c.sendParamCountry(country(code, "Indonesia"), QStringLiteral("create"));
        c.sendParamCountryB(country(code, "Indonesia"), QStringLiteral("create"));
        // Comes before the choice of a country because it fills the edit form's country from the
        // record. In the reverse order the chosen country would be replaced by "Main country".
        c.setFieldContact(stored());
        c.sendParamCountry(country(code, "Indonesia"), QStringLiteral("edit"));
        for (const Contact &record : {c.createRecord(), c.editRecord()}) {
            QCOMPARE(record.addresses.first().countryCode, sent);
            // Only the code is dropped; the name is still sent next to the empty code.
            QCOMPARE(record.addresses.first().countryName, QStringLiteral("Indonesia"));
        }
        QCOMPARE(c.createRecord().addresses.at(1).countryCode, sent);
    }

    void thePhoneCheckMarksTheFormsNumber_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantMap>("phone");
        QTest::addColumn<QString>("error");
        const QVariantMap valid{{"countryISOCode", "ID"}, {"dialCode", "+62"}, {"number", "81234567890"}};
        // The same country as the valid number, so the length of the national part alone makes the
        // difference.
        const QVariantMap tooShort{{"countryISOCode", "ID"}, {"dialCode", "+62"}, {"number", "812"}};
        const QVariantMap noDigits{{"countryISOCode", "ID"}, {"dialCode", "+62"}, {"number", ""}};
        QTest::newRow("edit, valid") << "edit" << valid << "";
        QTest::newRow("edit, too short") << "edit" << tooShort << "Invalid phone number";
        QTest::newRow("create, no digits") << "create" << noDigits << "Invalid phone number";
        QTest::newRow("create, valid") << "create" << valid << "";
    }

    void thePhoneCheckMarksTheFormsNumber()
    {
        QFETCH(QString, mode);
        QFETCH(QVariantMap, phone);
        QFETCH(QString, error);
        ContactsController c;
        c.changePhoneNumber(phone, mode);
        QCOMPARE(c.errorPhone(), error);
        // The number is kept in the form even when it is marked invalid, so the user can correct
        // what was typed. The expected value is therefore the given one in every row.
        const FormPhone given = FormPhone::fromField(phone);
        QCOMPARE(mode == u"create" ? c.phoneNumber() : c.phoneNumberEdit(), std::optional<FormPhone>(given));
        QVERIFY(!(mode == u"create" ? c.phoneNumberEdit() : c.phoneNumber())); // the other form's stays none
    }

    void clearingEmptiesTheTextsAndKeepsTheChoices()
    {
        ContactsController c;
        fillCreateForm(c);
        c.sendParamCountry(country("ID", "Indonesia"), QStringLiteral("create"));
        c.switchCondition(true);
        c.switchConditionIsActive(false);
        // Comes after the switch to inactive and takes the active state from the record, which is
        // why isActive() is true at the end. It also sets the group to "Member", which the
        // clearing below has to remove.
        c.setFieldContact(stored());
        // Marks the edit form's number. The error text is one for both forms, so it is still there
        // after the create form is cleared.
        c.changePhoneNumber(FormPhone{"ID", "+62", "812"}, QStringLiteral("edit"));

        c.clearFieldCreate(QStringLiteral("create"));
        QCOMPARE(c.createForm, ContactFormFields());
        QVERIFY(!c.phoneNumber());
        // The group is shared by the two forms: this one came from the edited customer, yet
        // clearing the create form removes it.
        QVERIFY(!c.contactClassification());
        QCOMPARE(c.classificationText(), QString());
        // Country and delivery switch are choices, not texts, and outlast the clearing; the next
        // customer typed starts with them.
        QCOMPARE(c.countryAddress().name, QStringLiteral("Indonesia"));
        QVERIFY(c.isDeliveryAddress());
        QCOMPARE(c.errorPhone(), QStringLiteral("Invalid phone number"));
        QVERIFY(c.phoneNumberEdit()); // the edit form is another one
        QCOMPARE(c.editForm.name, QStringLiteral("Ani"));

        c.clearFieldCreate(QStringLiteral("edit"));
        QCOMPARE(c.editForm, ContactFormFields());
        QVERIFY(!c.phoneNumberEdit());
        // The identity of the edited customer stays too; only the typed texts and the phone number
        // are gone.
        QCOMPARE(c.idEdit, QStringLiteral("c1"));
        QCOMPARE(c.contactEdit().id, QStringLiteral("c1"));
        QCOMPARE(c.countryAddressEdit().name, QStringLiteral("Main country"));
        QVERIFY(c.isActive()); // the edited customer's
    }

    void theNewCustomersGroupIsTheServersFirst()
    {
        ContactsController c;
        waitTask(c.getCustomerClasification());
        QCOMPARE(c.contactClassification()->id, QStringLiteral("g1"));
        QCOMPARE(c.classificationText(), QStringLiteral("Member"));
        QCOMPARE(c.contactClassifications().results.size(), 1);
        // Taken as the last request, so nothing else may be asked between the call and this line.
        const LoggedRequest asked = m_office->requests().last();
        QCOMPARE(asked.path, QStringLiteral("/contact_classifications"));
        // A page of one entry is asked for, so the server's order decides which group a new
        // customer gets. The office holds a single group, so the size checked above would not show
        // this on its own.
        QVERIFY(asked.query.contains("page=1&per_page=1"));
    }

    void aCreationPostsBothAddressesChoosesTheCustomerAndEmptiesTheForm()
    {
        ContactsController c;
        fillCreateForm(c);
        const int depth = openForm();
        waitTask(c.addData());

        const QList<LoggedRequest> posts = contactRequests("POST");
        // Exactly one, since a second request would make a second customer.
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json().toObject();
        const QJsonArray addresses = body.value("addresses").toArray();
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(addresses.at(0)["type"], QJsonValue("billing"));
        QCOMPARE(addresses.at(0)["is_primary"], QJsonValue(true));
        QCOMPARE(addresses.at(0)["complete_address"], QJsonValue("Jl. Satu"));
        QCOMPARE(addresses.at(1)["type"], QJsonValue("shipping"));
        QCOMPARE(addresses.at(1)["is_primary"], QJsonValue(false));
        // An unfilled text is sent as an empty string and not left out, next to the postal code
        // that was filled.
        QCOMPARE(addresses.at(1)["complete_address"], QJsonValue(""));
        QCOMPARE(addresses.at(1)["postal_code"], QJsonValue("40111"));
        QCOMPARE(body.value("phones").toArray().at(0)["value"], QJsonValue("+6281234567890"));
        // Comparing the whole object also shows that no id or other key goes with a new field.
        QCOMPARE(body.value("other_fields").toArray().at(0).toObject(),
                 (QJsonObject{{"key", "website"}, {"value", "cici.test"}}));
        // Without a group the key is still sent, holding an object whose id is null.
        QCOMPARE(body.value("classification"), QJsonValue(QJsonObject{{"id", QJsonValue::Null}}));
        QCOMPARE(body.value("is_customer"), QJsonValue(true));

        // The server's customer is the sale's, stored by the download; the form is empty and closed.
        QVERIFY(c.choosedCustomer());
        const QString id = c.choosedCustomer()->id;
        // Neither seeded id will do: the chosen customer has to be the new one, with an id of its
        // own.
        QVERIFY(!id.isEmpty() && id != u"c1" && id != u"c2");
        QCOMPARE(c.choosedCustomer()->name, QStringLiteral("Cici"));
        // The whole list is compared: choosing the customer makes the cart work out its prices
        // once and calls nothing else on it.
        QCOMPARE(qobject_cast<RecordingCart *>(Container::instance().find<OrdersController>())->callNames(), QStringList{"recalculareMultiPrice"});
        QVERIFY(DBProvider::db().contactDetail(id));
        QCOMPARE(c.createForm, ContactFormFields());
        QVERIFY(!c.phoneNumber());
        QVERIFY(!c.isLoadingSave());
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        // The list may still be on its way when addData() is done, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(c.contacts().has_value()); // the server's first page read again
    }

    void anEditLeavesTheSalesCustomerAlone()
    {
        ContactsController c;
        // The sale's customer is the one about to be edited. The edit must change the server's and
        // the stored record while the sale keeps the name it had, "Ani".
        c.chooseCustomer(Contact::fromJson(customer("c1", "Ani")));
        c.setFieldContact(Contact::fromJson(customer("c1", "Ani")));
        c.editForm.name = QStringLiteral("Ani Baru");
        const int depth = openForm();
        waitTask(c.editData());
        const QList<LoggedRequest> puts = contactRequests("PUT");
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().path, QStringLiteral("/contacts/c1"));
        QCOMPARE(puts.first().json()["name"], QJsonValue("Ani Baru"));
        QCOMPARE(c.choosedCustomer()->name, QStringLiteral("Ani"));
        // The stored record has the new name, though nothing in this test wrote it there directly:
        // it arrives with the download after the save.
        QCOMPARE(DBProvider::db().contactDetail("c1")->name, QStringLiteral("Ani Baru"));
        QCOMPARE(c.editForm, ContactFormFields());
        QVERIFY(!c.isLoadingSave());
        QCOMPARE(Navigator::instance().depth(), depth - 1);
    }

    // Once the server has the customer the form closes, so a second save cannot make a second one.
    void aFailedDownloadAfterAnAcceptedSaveClosesTheFormAndIsReportedAlone_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("create") << true;
        QTest::newRow("edit") << false;
    }

    void aFailedDownloadAfterAnAcceptedSaveClosesTheFormAndIsReportedAlone()
    {
        QFETCH(bool, create);
        // Only reading fails; POST and PUT still reach the office, so the save is accepted and the
        // download after it is not.
        m_office->addFault("GET", "/contacts", Fault{.times = -1, .status = 500, .body = R"({"error": {"message": "Down"}})"});
        ContactsController c;
        // Both forms are filled in either row, so one body serves create and edit; the row picks
        // which of them is saved and checked.
        fillCreateForm(c);
        c.setFieldContact(Contact::fromJson(customer("c1", "Ani")));
        const int depth = openForm();
        waitTask(create ? c.addData() : c.editData()); // the save itself succeeded: nothing passed on

        QCOMPARE(contactRequests(create ? "POST" : "PUT").size(), 1);
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        QCOMPARE(create ? c.createForm : c.editForm, ContactFormFields());
        QVERIFY(!c.isLoadingSave());
        // The text is the message from the fault's body. It concerns the download, as the save
        // itself raised nothing.
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Down"));
        // The sale gets its new customer even though the download failed. An edit does not choose
        // one, so there is nothing to check then.
        if (create)
            QCOMPARE(c.choosedCustomer()->name, QStringLiteral("Cici"));
    }

    void aRefusedSaveKeepsTheFormOpenWithItsFields_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("create") << true;
        QTest::newRow("edit") << false;
    }

    void aRefusedSaveKeepsTheFormOpenWithItsFields()
    {
        QFETCH(bool, create);
        // The pattern covers the create path /contacts as well as the edit path /contacts/c1, so
        // one fault serves both rows.
        m_office->addFault(create ? "POST" : "PUT", "/contacts.*",
                           Fault{.status = 400, .body = R"({"error": {"code": 400, "message": "Code is used", "detail": {}}})"});
        ContactsController c;
        fillCreateForm(c);
        c.setFieldContact(stored());
        // A copy taken before the save, so that a field lost or altered by the refusal shows up in
        // the comparison below.
        const ContactFormFields before = create ? c.createForm : c.editForm;
        const int depth = openForm();
        bool failed = false;
        try {
            // Unlike a failed download, a refused save is passed on to the caller, besides being
            // shown in a snackbar. If nothing is thrown, or the message is another one, the flag
            // stays false and the test fails.
            waitTask(create ? c.addData() : c.editData());
        } catch (const ServerError &e) {
            failed = e.error().message == u"Code is used";
        }
        QVERIFY(failed);
        QCOMPARE(create ? c.createForm : c.editForm, before);
        QVERIFY(!c.isLoadingSave());
        // The form is still open, so the user can change the code and save again.
        QCOMPARE(Navigator::instance().depth(), depth);
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), QStringLiteral("Code is used"));
        QCOMPARE(c.choosedCustomer()->id, QString()); // still the empty record it started with
    }

    // The screens' code from a name, on 5 March 2024 at 10:11:07.
    void theCodeOfANameByForm_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // "budi" gives B, then day 5, month 3, year 2024 and second 07. Day and month have no
        // leading zero, the seconds do.
        QTest::newRow("a name starting with b") << "create" << "budi" << "B53202407";
        QTest::newRow("the first character only, upper-cased") << "edit" << "ani budi" << "A53202407";
        // The code kept is the "X1" already in the create form. The edit form has "X2", but with
        // an empty name it gets the date part without a letter.
        QTest::newRow("create: an empty name keeps the code") << "create" << "" << "X1";
        QTest::newRow("edit: an empty name gives the date part") << "edit" << "" << "53202407";
    }

    void theCodeOfANameByForm()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(QString, code);
        ManualClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 7)));
        Clock::setInstance(&clock);
        ContactsController c;
        c.createForm.code = QStringLiteral("X1");
        c.editForm.code = QStringLiteral("X2");
        const QString made = c.codeForName(mode, name);
        // Must come before the comparison: a failing QCOMPARE returns at once, and the shared
        // clock would then point to a local object that no longer exists.
        Clock::setInstance(nullptr);
        QCOMPARE(made, code);
    }
};

QTEST_MAIN(TestContactsForm)
#include "tst_contactsform.moc"
