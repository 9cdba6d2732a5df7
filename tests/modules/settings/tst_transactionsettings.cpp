/*
 * Runs the transaction settings controller and its repository against a test back office, a
 * temporary database folder and a fake camera, then checks what was sent, what was stored and what
 * the page shows. A typical test gets a controller from loaded(), changes a setting, and compares
 * the PUTs to /departments/ or the PATCHes to /company_settings/ with the "outlet" preference and
 * the settings table. Device type, connection, clock and download steps are process-wide state, so
 * they are set up before each test row and the overrides are undone after it. Dialogs and sheets
 * are answered with whatever the test put in m_answer beforehand. The order inside a test matters:
 * what a load depends on is set before loaded(), what only a save should meet is set after it.
 */
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "modules/settings/repositories/transactionsettingrepository.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "platform/camera.h"
#include "signedinoffice.h"
#include "modules/accounting/controllers/accountscontroller.h"
#include "modules/accounting/controllers/taxcontroller.h"
#include "modules/company/repositories/companiesrepository.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Listed in the order the outlet record holds them, because the expected key lists are built by
// appending this one and are compared in order.
const QStringList kReceiptKeys{"note", "receipt", "isOutletName"};

// Builds one entry of "other_fields"; the id is derived from the key, so "note" gets "f-note".
// Switches are text here too: on is "true", not a JSON boolean.
QJsonObject field(const QString &key, const QString &value)
{
    return QJsonObject{{"id", "f-" + key}, {"type", "text"}, {"key", key}, {"value", value}};
}

// The current outlet: tax and service charge on, three receipt entries, and one desktop key that
// another device wrote.
QJsonObject outletRecord()
{
    // The three stamps are put into the tax so that bodyCleansTaxAndServiceCharge has something to
    // find removed: the body sent may keep just code, id, name and rate.
    const QJsonObject stamp{{"time", "2026-01-01T00:00:00Z"}};
    return QJsonObject{
        {"id", "o1"},
        {"name", "Pusat"},
        {"code", "PST"},
        {"setting",
         QJsonObject{{"dine_in", true},
                     {"take_away", true},
                     {"is_use_tax", true},
                     {"tax", QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"code", "PPN"}, {"rate", 11},
                                         {"created", stamp}, {"updated", stamp}, {"deleted", stamp}}},
                     {"is_use_service_charge", true},
                     {"service_charge", QJsonObject{{"account", QJsonObject{{"id", "a1"}, {"code", "4-100"}, {"name", "Service"}}},
                                                    {"rate", 5}}}}},
        {"other_fields", QJsonArray{field("note", "Thanks"), field("receipt", "simple"), field("isOutletName", "true"),
                                    field("new_row", "true")}},
    };
}

// The signed-in user's outlet is passed as JSON text, the same form in which the tests read the
// "outlet" preference back.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Keeps order and duplicates, so comparing the result with an expected list also catches a key
// sent twice or out of place.
QStringList keysOf(const QJsonArray &fields)
{
    QStringList out;
    for (const QJsonValue &v : fields)
        out << v.toObject().value("key").toString();
    return out;
}

// Gives the value of the first entry with this key.
QString valueOf(const QJsonArray &fields, const QString &key)
{
    for (const QJsonValue &v : fields)
        if (v.toObject().value("key").toString() == key)
            return v.toObject().value("value").toString();
    // A marker instead of an empty string, so that a missing key can't pass for an entry whose
    // value is empty.
    return "<none>";
}

// Reads the rows from the database on each call and not through the controller, so a test sees
// what was really stored.
QString tableValue(const QString &key)
{
    for (const TransactionSetting &s : DBProvider::db().settingTransactionGet())
        if (s.key == key)
            return s.value;
    return "<none>";
}
} // namespace

// One object serves all tests: the members below live for the whole run, and init() and cleanup()
// bring them back to a known state around each data row.
class TestTransactionSettings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Handed to PlatformCamera by address, so cleanupTestCase() has to take it out again before
    // this object goes away.
    FakeCamera m_camera;
    // Holds the texts of warning snacks in the order shown. Comparing it with a one-element list
    // therefore also proves that no second warning came.
    QStringList m_warnings;
    QStringList m_questions;
    // What the next dialog or sheet is answered with: a bool for a question, a row as a map for a
    // picker. Set it before the call that opens the dialog.
    QVariant m_answer;
    // Owned here while Clock keeps the raw pointer, so the pointer must be cleared before this is
    // reset.
    std::unique_ptr<ManualClock> m_clock;

    // Filters the request log for outlet saves. Requests are counted when the back office logged
    // them, whether or not the save was then accepted.
    QList<LoggedRequest> puts() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == "PUT" && r.path.startsWith("/departments/"))
                out << r;
        return out;
    }

    // The same for company settings, which go out as one PATCH per key, with the key as the last
    // part of the path.
    QList<LoggedRequest> patches() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == "PATCH" && r.path.startsWith("/company_settings/"))
                out << r;
        return out;
    }

    // Timers move only when the test says so.
    ManualClock *manualClock()
    {
        // The tests call this after loaded(), so the load runs on the normal clock and just the
        // edits that follow are timed by advance().
        m_clock = std::make_unique<ManualClock>();
        Clock::setInstance(m_clock.get());
        return m_clock.get();
    }

    // Returns a controller whose first get() has ended. A load that failed also ends normally
    // here; the caller tells the two apart with loadFailed().
    std::unique_ptr<TransactionSettingController> loaded()
    {
        auto c = std::make_unique<TransactionSettingController>();
        waitTask(c->get());
        return c;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Done before init() first uses DBProvider::db(), so that the tables are created in the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        PlatformCamera::setInstance(&m_camera);
        // Connected once for the whole run, since this object outlives the single tests; init()
        // empties the list instead of connecting again, which would record each warning twice.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
        connect(&Navigator::instance(), &Navigator::pagePushed, this,
                [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
                    // Ordinary pages are pushed through the same signal but expect no answer.
                    if (!dialog)
                        return;
                    // Picker sheets pass here as well as questions, so m_questions is compared
                    // just in the test that opens a question.
                    m_questions << props.value("message").toString();
                    // Copied now, so a test that changes m_answer after the push doesn't change
                    // the answer already on its way.
                    const QVariant answer = m_answer;
                    // The signal is emitted while the push is still running. Answering from the
                    // event loop lets the code that opened the dialog get to the point where it
                    // waits for the answer.
                    QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
                });
    }
    void cleanupTestCase()
    {
        // The process-wide pointer is cleared while m_camera still exists.
        PlatformCamera::setInstance(nullptr);
        // An empty override gives the real platform back.
        PlatformType::setOsOverride(std::nullopt);
        // Closed before m_dir is destroyed, because the temporary folder is deleted with it and an
        // open database file can block that on some systems.
        DBProvider::db().close();
    }

    void init()
    {
        // The navigator outlives each test, so pages left open by the one before are dropped
        // first.
        Navigator::instance().reset();
        m_warnings.clear();
        m_questions.clear();
        m_answer = QVariant();
        m_camera.setPresent(true);
        // Tests run as a phone unless they say otherwise. A desktop test must override this before
        // loaded(), because the device type decides which keys are read.
        PlatformType::setOsOverride(Os::android);
        ConnectivityController::to()->setConnected(true);
        // All three values differ from what the controller shows when the company lacks the key
        // (off, off and "before_taxes"). A test that sees them therefore knows that they were
        // really read from the server.
        const QJsonArray settings{QJsonObject{{"id", "s1"}, {"key", "inventory.is_allow_negative_stock"}, {"type", "boolean"}, {"value", true}},
                                  QJsonObject{{"id", "s2"}, {"key", "pos.is_allow_receivable"}, {"type", "boolean"}, {"value", true}},
                                  QJsonObject{{"id", "s3"}, {"key", "default.final_discount.type"}, {"type", "text"}, {"value", "after_taxes"}}};
        SignedInOffice::User user;
        // The stored outlet and the server's outlet start out equal, so a later difference comes
        // from the test itself.
        user.outlet = compact(outletRecord());
        QVERIFY(m_office.start(QJsonObject{{"departments", QJsonArray{outletRecord()}}, {"company_settings", settings}}, user));
        DBProvider::db().deleteAll(true);
    }
    void cleanup()
    {
        // The order counts: after the reset the pointer held by Clock would refer to a destroyed
        // object.
        Clock::setInstance(nullptr);
        m_clock.reset();
        // The sheet page and the download steps are static, so they would otherwise stay in force
        // for the next test.
        TransactionSettingController::setCustomerSheetPage(QUrl());
        Sync::setDownloadSteps({});
    }

    void loadReadsOutletCompanySettingsAndTable()
    {
        auto c = loaded();
        // Name and rate are joined for display: "PPN" with rate 11 gives "PPN (11%)".
        QCOMPARE(c->taxText(), QString("PPN (11%)"));
        QCOMPARE(c->serviceChargeAccountText(), QString("Service"));
        QCOMPARE(c->serviceChargeRateText(), QString("5"));
        QCOMPARE(c->finalDiscount(), QString("after_taxes"));
        QVERIFY(c->isAllowNegativeStock());
        QVERIFY(c->isAllowReceivable());
        // The load copies the outlet's other fields into the settings table, which was empty
        // before it.
        QCOMPARE(tableValue("note"), QString("Thanks"));
        QVERIFY(!c->isAddNewRow()); // a desktop key is not read on a phone
    }

    void saveSendsDeviceKeysThenEveryOtherKeyOnce_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<QStringList>("expected");
        const QStringList phone = TransactionSettingController::phoneKeys;
        // On a phone "new_row" is not one of the device's own keys, so it comes last, where the
        // loaded outlet held it. On the desktop it belongs to desktopKeys and must not appear a
        // second time after the receipt keys.
        QTest::newRow("phone: another device's desktop key is carried") << int(Os::android)
                                                                        << phone + kReceiptKeys + QStringList{"new_row"};
        QTest::newRow("desktop") << int(Os::linux) << TransactionSettingController::desktopKeys + kReceiptKeys;
    }
    void saveSendsDeviceKeysThenEveryOtherKeyOnce()
    {
        QFETCH(int, os);
        QFETCH(QStringList, expected);
        // QFETCH has no use for the enum directly, so the data column carries it as an int and it
        // is cast back here, before the load reads it.
        PlatformType::setOsOverride(Os(os));
        auto c = loaded();
        // Saved twice on purpose: the second save starts from the outlet the first one stored, so
        // a key that is doubled or lost on the way round shows up in the second body.
        waitTask(c->saveTransaction());
        waitTask(c->saveTransaction());
        const QList<LoggedRequest> sent = puts();
        QCOMPARE(sent.size(), 2);
        const QJsonArray fields = sent.last().json().toObject().value("other_fields").toArray();
        QCOMPARE(keysOf(fields), expected);
        // The outlet record has no such entry; a switch without a stored value is sent as the text
        // "false".
        QCOMPARE(valueOf(fields, "use_nelRefNumber"), QString("false"));
        QCOMPARE(valueOf(fields, "note"), QString("Thanks"));
        // The stored outlet and the table hold the same list.
        const Outlet stored = Outlet::fromJson(QJsonDocument::fromJson(Preferences::instance()->getString("outlet").toUtf8()).object());
        // Equal sizes show that the stored outlet got the merged list, not just the device's own
        // keys.
        QCOMPARE(stored.otherFields.size(), expected.size());
        QCOMPARE(tableValue("use_nelRefNumber"), QString("false"));
    }

    void bodyCleansTaxAndServiceCharge_data()
    {
        QTest::addColumn<bool>("useTax");
        QTest::addColumn<QString>("taxId");
        QTest::addColumn<bool>("useCharge");
        QTest::addColumn<QString>("accountId");
        // QJsonObject::keys() returns sorted names, so these lists are written in alphabetical
        // order.
        QTest::addColumn<QStringList>("taxKeys");     // empty: no "tax"
        QTest::addColumn<QStringList>("accountKeys"); // empty: no "service_charge"
        const QStringList tax{"code", "id", "name", "rate"};
        const QStringList account{"code", "id", "name"};
        QTest::newRow("both on") << true << "t1" << true << "a1" << tax << account;
        QTest::newRow("tax off") << false << "t1" << true << "a1" << QStringList{} << account;
        // An id of one space counts as no tax at all, although the switch is on: the whole "tax"
        // object is left out, not sent with an empty id.
        QTest::newRow("blank tax id") << true << " " << true << "a1" << QStringList{} << account;
        QTest::newRow("charge off") << true << "t1" << false << "a1" << tax << QStringList{};
        QTest::newRow("blank account id") << true << "t1" << true << "" << tax << QStringList{};
    }
    void bodyCleansTaxAndServiceCharge()
    {
        QFETCH(bool, useTax);
        QFETCH(QString, taxId);
        QFETCH(bool, useCharge);
        QFETCH(QString, accountId);
        QFETCH(QStringList, taxKeys);
        QFETCH(QStringList, accountKeys);
        // QJsonObject hands out copies of nested objects, so each changed level has to be inserted
        // into its parent again, from the innermost outwards.
        QJsonObject outlet = outletRecord();
        QJsonObject setting = outlet.value("setting").toObject();
        setting.insert("is_use_tax", useTax);
        setting.insert("is_use_service_charge", useCharge);
        QJsonObject tax = setting.value("tax").toObject();
        tax.insert("id", taxId);
        setting.insert("tax", tax);
        QJsonObject charge = setting.value("service_charge").toObject();
        // "parent" is an extra key that has to be gone from the body, since the expected account
        // keys are code, id and name.
        charge.insert("account", QJsonObject{{"id", accountId}, {"code", "4-100"}, {"name", "Service"}, {"parent", "x"}});
        setting.insert("service_charge", charge);
        outlet.insert("setting", setting);

        // The body is built by a static function from plain values, so neither a load nor a
        // request is needed. The second argument replaces the outlet's other fields: of the four
        // in the record none is carried over, and the result holds just the "note" given here.
        const QJsonObject body = TransactionSettingRepository::outletBody(outlet, {{"note", "n"}});
        const QJsonObject sent = body.value("setting").toObject();
        QCOMPARE(sent.contains("tax"), !taxKeys.isEmpty());
        if (!taxKeys.isEmpty())
            QCOMPARE(sent.value("tax").toObject().keys(), taxKeys);
        QCOMPARE(sent.contains("service_charge"), !accountKeys.isEmpty());
        if (!accountKeys.isEmpty()) {
            QCOMPARE(sent.value("service_charge").toObject().value("account").toObject().keys(), accountKeys);
            QCOMPARE(sent.value("service_charge").toObject().value("rate").toInt(), 5);
        }
        // The default is true so that a missing "selected" fails as well; the key has to be
        // present and false.
        QCOMPARE(body.value("selected").toBool(true), false);
        QCOMPARE(keysOf(body.value("other_fields").toArray()), QStringList{"note"});
    }

    void dineInStaysWhenNoOtherOrderType_data()
    {
        QTest::addColumn<bool>("takeAway");
        QTest::addColumn<bool>("dineIn");
        QTest::newRow("take away on: dine in may go") << true << false;
        QTest::newRow("every other type off: dine in stays") << false << true;
    }
    void dineInStaysWhenNoOtherOrderType()
    {
        QFETCH(bool, takeAway);
        QFETCH(bool, dineIn);
        auto c = loaded();
        // Take away is the only other order type that the outlet record turns on. With it off, the
        // next call finds dine in as the last type left and keeps it on; with it on, dine in can
        // be turned off.
        c->setOrderTypes("take_away", takeAway);
        c->setOrderTypes("dine_in", false);
        QCOMPARE(c->outletSetting().dineIn, dineIn);
        // Both calls return before their saves have ended, so the signal can still be caught by a
        // spy created here.
        QSignalSpy settled(c.get(), &TransactionSettingController::savesSettled);
        QTRY_VERIFY(settled.count() > 0);
        // The refused change is still followed by a save, so both rows send two PUTs; the second
        // one carries dine in as it stands after the rule.
        QCOMPARE(puts().size(), 2);
        const QJsonObject sent = puts().last().json().toObject().value("setting").toObject();
        QCOMPARE(sent.value("dine_in").toBool(), dineIn);
    }

    void barcodeSwitchAsksFirst_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("sent"); // "" for nothing sent
        // The answer is ready to say yes, which shows that a missing camera ends the switch
        // whatever the user would answer.
        QTest::newRow("no camera") << false << QVariant(true) << "camera_not_found" << "";
        QTest::newRow("camera, Ok") << true << QVariant(true) << "barcode_warning" << "true";
        // Cancelling is not the same as no camera: the outlet is still saved, with the switch as
        // "false".
        QTest::newRow("camera, cancel") << true << QVariant(false) << "barcode_warning" << "false";
    }
    void barcodeSwitchAsksFirst()
    {
        QFETCH(bool, camera);
        QFETCH(QVariant, answer);
        QFETCH(QString, question);
        QFETCH(QString, sent);
        m_camera.setPresent(camera);
        m_answer = answer;
        auto c = loaded();
        waitTask(c->switchBarcodeDefault(true));
        // A list of one also shows that the user was asked exactly once. The navigator gets the
        // translated text, hence Lang::t.
        QCOMPARE(m_questions, QStringList{Lang::t(question)});
        QCOMPARE(c->isBarcodeDefault(), sent == "true");
        if (sent.isEmpty()) {
            QVERIFY(puts().isEmpty());
            return;
        }
        QCOMPARE(puts().size(), 1);
        QCOMPARE(valueOf(puts().last().json().toObject().value("other_fields").toArray(), "barcode_transaction"), sent);
    }

    // Keys the company does not have: the switches show off; only the receivable preference is written.
    void missingCompanySettings()
    {
        for (const char *id : {"s1", "s2", "s3"})
            m_office->remove(SignedInOffice::kSlug, "company_settings", id);
        // Both preferences start as true so that the different treatment shows: after the load the
        // stock one is still true although its switch is off, while the receivable one has become
        // false.
        Preferences::instance()->setBool("inventory.is_allow_negative_stock", true);
        Preferences::instance()->setBool("pos.is_allow_receivable", true);
        auto c = loaded();
        QVERIFY(!c->isAllowNegativeStock());
        QVERIFY(Preferences::instance()->getBool("inventory.is_allow_negative_stock"));
        QVERIFY(!c->isAllowReceivable());
        QVERIFY(Preferences::instance()->contains("pos.is_allow_receivable"));
        // With true as the default, a false result can only come from a value that was written.
        QVERIFY(!Preferences::instance()->getBool("pos.is_allow_receivable", true));
        QCOMPARE(c->finalDiscount(), QString("before_taxes"));
    }

    void offlineSaveStaysLocal()
    {
        PlatformType::setOsOverride(Os::linux);
        // Set before the load, so the load too has to work from what is stored on the device.
        ConnectivityController::to()->setConnected(false);
        auto c = loaded();
        // Whatever signing in and loading sent is dropped, so an empty log speaks for the switch
        // alone.
        m_office->clearRequests();
        waitTask(c->switchIsAddNewRow(false));
        ConnectivityController::to()->setConnected(true);
        QVERIFY(m_office->requests().isEmpty());
        // The record had "true" for this key, so the change did reach the table without the
        // server.
        QCOMPARE(tableValue("new_row"), QString("false"));
        const Outlet stored = Outlet::fromJson(QJsonDocument::fromJson(Preferences::instance()->getString("outlet").toUtf8()).object());
        QStringList keys;
        for (const OtherFields &f : stored.otherFields)
            keys << f.key;
        // The list stored offline has the same keys in the same order as the one an online desktop
        // save sends.
        QCOMPARE(keys, TransactionSettingController::desktopKeys + kReceiptKeys);
    }

    void refusedSavePutsSwitchAndStoredOutletBack()
    {
        auto c = loaded();
        const QString before = Preferences::instance()->getString("outlet");
        // The fault applies once. Its message is what the user has to see, so the warning below is
        // compared with "Down" and not with a general text.
        m_office->addFault("PUT", "/departments/o1", Fault{.times = 1, .status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        c->setOrderTypes("take_away", false);
        // setOrderTypes() starts the save and returns, so the warning has to be waited for. Once
        // it has appeared, the values below must already be back.
        QTRY_COMPARE(m_warnings, QStringList{"Down"});
        QVERIFY(c->outletSetting().takeAway);
        QCOMPARE(Preferences::instance()->getString("outlet"), before);
        // Neither the outlet record nor init() provides this key, so a row for it could only come
        // from the save, and a refused save may not write rows.
        QCOMPARE(tableValue("barcode_transaction"), QString("<none>"));
    }

    // A load that did not end well (the outlet, or one company setting, could not be read) leaves
    // the stored settings as they were, whatever is switched: the page shows the failure instead.
    void nothingWrittenUntilALoadSucceeds_data()
    {
        QTest::addColumn<QString>("failingPath");
        QTest::newRow("the outlet") << "/departments/o1";
        QTest::newRow("a company setting") << "/company_settings";
    }
    void nothingWrittenUntilALoadSucceeds()
    {
        QFETCH(QString, failingPath);
        // Rows that a save from a controller without loaded values would overwrite with its
        // defaults.
        DBProvider::db().settingTransactionSave({"barcode_transaction", "true"});
        DBProvider::db().settingTransactionSave({"customer", "c1"});
        DBProvider::db().settingTransactionSave({"customer_name", "Budi"});
        const QString storedOutlet = Preferences::instance()->getString("outlet");
        // One failure only, so that the second get() further down succeeds against the same
        // server.
        m_office->addFault("GET", failingPath, Fault{.times = 1, .status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        auto c = loaded();
        QVERIFY(c->loadFailed());
        QVERIFY(!c->loadError().isEmpty());
        QVERIFY(!c->isLoading());

        // From here each way to change or save a setting is tried in turn: outlet saves, a device
        // switch, both kinds of company setting and the tolerances. None may send anything, and
        // none may fail the test by throwing.
        waitTask(c->saveTransaction());
        c->setOrderTypes("take_away", false);
        waitTask(c->switchIsAddNewRow(true));
        c->changeAllowNegativeStock(false);
        waitTask(c->saveAllowNegativeStock());
        c->setFinalDicount("before_taxes");
        waitTask(c->saveReservationTolerance("before", 5));
        waitTask(c->saveTransaction());
        QVERIFY(puts().isEmpty());
        QVERIFY(patches().isEmpty());
        QCOMPARE(Preferences::instance()->getString("outlet"), storedOutlet);
        QCOMPARE(tableValue("barcode_transaction"), QString("true"));
        QCOMPARE(tableValue("customer"), QString("c1"));
        QCOMPARE(tableValue("customer_name"), QString("Budi"));

        // "try_again": a load that succeeds shows the stored values and saves them as they are.
        waitTask(c->get());
        QVERIFY(!c->loadFailed());
        // The outlet on the server has no barcode entry, so this value can only come from the row
        // stored above; the failed load and the attempts after it have left it intact.
        QVERIFY(c->isBarcodeDefault());
        waitTask(c->saveTransaction());
        // The log was not cleared, so a count of one also confirms that nothing was held back
        // during the failure and sent after the successful load.
        QCOMPARE(puts().size(), 1);
        const QJsonArray fields = puts().last().json().toObject().value("other_fields").toArray();
        QCOMPARE(valueOf(fields, "barcode_transaction"), QString("true"));
        QCOMPARE(valueOf(fields, "customer_name"), QString("Budi"));
    }

    // The accounting module's lists feed the sheets (local taxes, the server's accounts); the
    // row a sheet answers goes into the setting.
    void pickersFillTheSetting_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentPath"); // inside "setting", "/"-separated
        QTest::addColumn<QString>("sentId");
        // The last three columns follow the value to its end: the text on the page, the place in
        // the body and the id expected there.
        QTest::newRow("tax") << "taxes" << QVariantMap{{"id", "t2"}, {"name", "PB1"}, {"code", "PB1"}, {"rate", 10}}
                             << "PB1 (10%)" << "tax/id" << "t2";
        QTest::newRow("account") << "accounts" << QVariantMap{{"id", "a2"}, {"code", "4-200"}, {"name", "Fees"}}
                                 << "Fees" << "service_charge/account/id" << "a2";
    }
    void pickersFillTheSetting()
    {
        QFETCH(QString, resource);
        QFETCH(QVariantMap, record);
        QFETCH(QString, text);
        QFETCH(QString, sentPath);
        QFETCH(QString, sentId);
        QVariantMap row;
        if (resource == "taxes") {
            // Taxes come from the local table, which init() has emptied, so the list holds just
            // this record.
            DBProvider::db().taxAdd(Tax::fromJson(QJsonObject::fromVariantMap(record)));
            TaxController taxes;
            taxes.get();
            QCOMPARE(taxes.taxes().size(), 1);
            // Turned into a map because that is the form in which a sheet answers with the chosen
            // row.
            row = QJsonObject(taxes.taxes().first().toJson()).toVariantMap();
        } else {
            // Accounts are asked from the server, so the record is put there and one page is
            // fetched.
            m_office->insert(SignedInOffice::kSlug, resource, QJsonObject::fromVariantMap(record));
            AccountsController accounts;
            QueryParam first;
            first.page = 1;
            first.perPage = 10;
            waitTask(accounts.get(first));
            QCOMPARE(accounts.count(), 1);
            row = accounts.accountAt(0);
        }
        QCOMPARE(row.value("id").toString(), sentId);

        auto c = loaded();
        m_answer = row;
        // Created before the sheet is opened, because the save may settle before the lines below
        // are reached.
        QSignalSpy settled(c.get(), &TransactionSettingController::savesSettled);
        waitTask(resource == "taxes" ? c->openTaxSheet() : c->openAccountSheet());
        QCOMPARE(resource == "taxes" ? c->taxText() : c->serviceChargeAccountText(), text);
        QTRY_VERIFY(settled.count() > 0);
        // Walks down one level per part: "service_charge/account/id" goes through the charge and
        // the account to the id. A missing level gives an empty object, so the walk ends in an
        // empty string and the comparison fails.
        QJsonValue v = puts().last().json().toObject().value("setting");
        for (const QString &part : sentPath.split('/'))
            v = v.toObject().value(part);
        QCOMPARE(v.toString(), sentId);
    }

    // A customer or warehouse answered by its sheet is saved; a warehouse also restarts the
    // download in full, the same warehouse again included.
    void chosenCustomerOrWarehouseIsSaved_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("storedId"); // the warehouse stored before, "" for none
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<int>("downloads");
        QTest::newRow("customer") << "customer" << "" << "customer" << 0;
        QTest::newRow("warehouse") << "warehouse" << "" << "warehouse" << 1;
        QTest::newRow("the same warehouse again") << "warehouse" << "w9" << "warehouse" << 1;
    }
    void chosenCustomerOrWarehouseIsSaved()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, storedId);
        QFETCH(QString, idKey);
        QFETCH(int, downloads);
        // Stored before the load, so the controller already has w9 when the sheet answers w9
        // again. The download must run even though nothing changed.
        if (!storedId.isEmpty()) {
            DBProvider::db().settingTransactionSave({"warehouse", storedId});
            DBProvider::db().settingTransactionSave({"warehouse_name", "Gudang"});
        }
        int ran = 0;
        // Replaces the real download with one step that just counts its runs; cleanup() removes
        // it.
        Sync::setDownloadSteps({Sync::Step{"products", "products", [&ran]() -> QCoro::Task<> {
                                               ++ran;
                                               co_return;
                                           }}});
        // Starts as true to show the difference: choosing a customer leaves the mark alone,
        // choosing a warehouse leaves it false.
        Preferences::instance()->setBool("isProductSyncComplete", true);
        TransactionSettingController::setCustomerSheetPage(QUrl("qrc:/customers.qml"));
        auto c = loaded();
        m_answer = QVariantMap{{"id", "w9"}, {"name", "Gudang"}};
        if (sheet == "customer")
            m_answer = QVariantMap{{"id", "c7"}, {"name", "Sari"}};
        waitTask(sheet == "customer" ? c->openCustomerTypeSheet() : c->openWarehouseTypeSheet());
        QCOMPARE(puts().size(), 1);
        const QJsonArray fields = puts().last().json().toObject().value("other_fields").toArray();
        // Each choice is stored as two entries, the id under the plain key and the name under the
        // key with "_name" added, for example "warehouse" = "w9" and "warehouse_name" = "Gudang".
        QCOMPARE(valueOf(fields, idKey), m_answer.toMap().value("id").toString());
        QCOMPARE(valueOf(fields, idKey + "_name"), m_answer.toMap().value("name").toString());
        QCOMPARE(tableValue(idKey), m_answer.toMap().value("id").toString());
        QCOMPARE(ran, downloads);
        QCOMPARE(Preferences::instance()->getBool("isProductSyncComplete"), downloads == 0);
    }

    // Typed one edit at a time: each edit either stands or leaves the text before it.
    void rateEntryFilter_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1, 5, 0: the edit to 150 is refused") << QStringList{"1", "15", "150"} << "15";
        // At 100 no decimals can follow, so the mark is dropped at once instead of waiting for a
        // digit.
        QTest::newRow("100. becomes 100") << QStringList{"1", "10", "100", "100."} << "100";
        QTest::newRow("100, becomes 100") << QStringList{"1", "10", "100", "100,"} << "100";
        QTest::newRow("a comma is the decimal mark") << QStringList{"7", "7,", "7,5"} << "7,5";
        QTest::newRow("a point is the decimal mark") << QStringList{"1", "12", "12.", "12.5"} << "12.5";
        QTest::newRow("a second mark is refused") << QStringList{"7", "7,", "7,5", "7,5."} << "7,5";
        // The mark was already dropped at "100,", so the last edit is judged against "100": 100.5
        // is above the limit and "100" stays.
        QTest::newRow("just over 100 is refused") << QStringList{"1", "10", "100", "100,", "100,5"} << "100";
        QTest::newRow("letters are refused") << QStringList{"5", "5a"} << "5";
        QTest::newRow("cleared") << QStringList{"5", ""} << "";
    }
    void rateEntryFilter()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, shown);
        // No load is needed: the filter works from the text before and the text after the edit.
        TransactionSettingController c;
        QString text;
        // The accepted text is passed on as the previous one, so a refused edit leaves no trace:
        // "1", "15", "150" ends with "15".
        for (const QString &edit : std::as_const(edits))
            text = c.filterRate(text, edit);
        QCOMPARE(text, shown);
    }

    void rateStoredAfterTheLastEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored"); // the loaded 5 when the text is not stored
        QTest::newRow("comma") << "7,5" << 7.5;
        QTest::newRow("point") << "7.5" << 7.5;
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("cleared: the stored rate stays") << "" << 5.0;
    }
    void rateStoredAfterTheLastEdit()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        auto c = loaded();
        // Swapped in before the first edit, because the delay must be started on the clock that
        // the test moves.
        ManualClock *clock = manualClock();
        // The 9 must never be stored. Its 500 ms would end at 500, but the second edit at 300
        // starts the wait again: at 799 the rate is still 5, and at 800 the typed value is taken.
        c->editServiceChargeRate("9");
        clock->advance(300);
        c->editServiceChargeRate(typed);
        clock->advance(499);
        QCOMPARE(c->outletSetting().serviceCharge.rate.toDouble(), 5.0);
        clock->advance(1);
        QCOMPARE(c->outletSetting().serviceCharge.rate.toDouble(), stored);
        // The text stays as typed: "7,5" is stored as the number 7.5 but not rewritten in the
        // entry.
        QCOMPARE(c->serviceChargeRateText(), typed);
        // The loaded rate of 5 marks the row with the cleared entry: the stored value stays and no
        // save is sent.
        if (stored == 5.0) {
            QVERIFY(puts().isEmpty());
            return;
        }
        QTRY_COMPARE(puts().size(), 1);
        const QJsonObject charge = puts().last().json().toObject().value("setting").toObject().value("service_charge").toObject();
        QCOMPARE(charge.value("rate").toDouble(), stored);
    }

    void toleranceSavedAfterTheLastEdit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("key"); // "" for nothing sent
        const QString before = "additional_safe_time_for_reservation_in_minutes_before";
        const QString after = "additional_safe_time_for_reservation_in_minutes_after";
        QTest::newRow("before, 15") << "before" << "15" << false << true << before;
        QTest::newRow("after, 20") << "after" << "20" << false << true << after;
        QTest::newRow("submitted: at once") << "after" << "30" << true << true << after;
        // Empty text and text that is not a whole number are dropped when the wait ends, and also
        // when they are submitted directly.
        QTest::newRow("empty") << "before" << "" << false << true << "";
        QTest::newRow("letters") << "before" << "1a" << false << true << "";
        QTest::newRow("submitted letters") << "after" << "x" << true << true << "";
        QTest::newRow("offline") << "before" << "15" << false << false << "";
    }
    void toleranceSavedAfterTheLastEdit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, submitted);
        QFETCH(bool, online);
        QFETCH(QString, key);
        auto c = loaded();
        ManualClock *clock = manualClock();
        // Switched after the load, so that the offline row still begins with settings loaded from
        // the server.
        ConnectivityController::to()->setConnected(online);
        m_office->clearRequests();
        c->editTolerance(kind, "1");
        clock->advance(100);
        // The "1" typed first must not be sent. The wait here is 600 ms from the last edit: typed
        // at 100, nothing at 699, sent at 700.
        c->editTolerance(kind, typed);
        if (submitted) {
            // Submitting sends without moving the clock. It also has to end the wait begun by the
            // edit, or the advance of 1000 below would bring a second PATCH.
            c->submitTolerance(kind, typed);
        } else {
            clock->advance(599);
            QVERIFY(patches().isEmpty());
            clock->advance(1);
        }
        if (!key.isEmpty()) {
            QTRY_COMPARE(patches().size(), 1);
            QCOMPARE(patches().first().path, "/company_settings/" + key);
            const QJsonObject body = patches().first().json().toObject();
            QCOMPARE(body.value("type").toString(), QString("integer"));
            // In JSON the value has to be a number; the text "15" would fail here although it
            // reads the same.
            QVERIFY(body.value("value").isDouble());
            QCOMPARE(body.value("value").toInt(), typed.toInt());
        }
        // Nothing else is pending: a later save through the same route is the only other one.
        clock->advance(1000);
        ConnectivityController::to()->setConnected(true);
        // Counted before the extra save. That save is waited for, which gives an unwanted request
        // time to arrive; an empty log alone might be just too early a look.
        const int sent = patches().size();
        waitTask(c->saveReservationTolerance("after", 1));
        QCOMPARE(patches().size(), sent + 1);
        QCOMPARE(sent, key.isEmpty() ? 0 : 1);
    }

    // The company switches are stored on the server only, and only while online; the final
    // discount's preference follows once the server has it.
    void companySwitchesOnlyOnline_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("key"); // "" for nothing sent
        QTest::newRow("stock") << "stock" << true << "inventory.is_allow_negative_stock";
        QTest::newRow("receivable") << "receivable" << true << "pos.is_allow_receivable";
        QTest::newRow("final discount") << "final" << true << "default.final_discount.type";
        QTest::newRow("stock offline") << "stock" << false << "";
        QTest::newRow("final discount offline") << "final" << false << "";
    }
    void companySwitchesOnlyOnline()
    {
        QFETCH(QString, what);
        QFETCH(bool, online);
        QFETCH(QString, key);
        // Given a known value first, so that the offline row can show that it was not touched.
        Preferences::instance()->setString("finalDiscount", "after_taxes");
        auto c = loaded();
        ConnectivityController::to()->setConnected(online);
        m_office->clearRequests();
        if (what == "stock") {
            // Stock and receivable take two steps, one that flips the switch and one that sends
            // it. The final discount is set and sent by a single call, which is why there is no
            // task to wait for in that branch.
            c->changeAllowNegativeStock(false);
            waitTask(c->saveAllowNegativeStock());
            QVERIFY(!c->isAllowNegativeStock());
        } else if (what == "receivable") {
            c->onChangeAllowReceivable(false);
            waitTask(c->saveAllowReceivable());
        } else {
            c->setFinalDicount("before_taxes");
            QCOMPARE(c->finalDiscount(), QString("before_taxes"));
            // The preference is written after the server's answer, so it follows some time later,
            // and offline not at all.
            if (online)
                QTRY_COMPARE(Preferences::instance()->getString("finalDiscount"), QString("before_taxes"));
        }
        ConnectivityController::to()->setConnected(true);
        if (key.isEmpty()) {
            // A later online save is the only one that arrives.
            waitTask(c->saveReservationTolerance("after", 1));
            QCOMPARE(patches().size(), 1);
            // The controller already shows "before_taxes", but the preference keeps the old value
            // because the server never got the new one.
            QCOMPARE(Preferences::instance()->getString("finalDiscount"), QString("after_taxes"));
            return;
        }
        QTRY_COMPARE(patches().size(), 1);
        QCOMPARE(patches().first().path, "/company_settings/" + key);
    }

    // Each entry waits on its own: typing in the other one does not drop the first one's save.
    void bothTolerancesTypedTogetherAreSaved()
    {
        auto c = loaded();
        ManualClock *clock = manualClock();
        m_office->clearRequests();
        c->editTolerance("before", "15");
        clock->advance(100);
        c->editTolerance("after", "20");
        // The clock goes from 100 to 700: "before" is due at 600 and "after" at 700, so both waits
        // end within this one step. A wait shared by the two entries would let just the second one
        // through.
        clock->advance(600);
        QTRY_COMPARE(patches().size(), 2);
        QStringList paths;
        for (const LoggedRequest &r : patches())
            paths << r.path + "=" + QString::number(r.json().toObject().value("value").toInt());
        // The two saves may arrive in either order, so the paths are sorted before they are
        // compared.
        paths.sort();
        QCOMPARE(paths, (QStringList{"/company_settings/additional_safe_time_for_reservation_in_minutes_after=20",
                                     "/company_settings/additional_safe_time_for_reservation_in_minutes_before=15"}));
    }

    void savesRunOneAtATimeNewestLast()
    {
        PlatformType::setOsOverride(Os::linux);
        auto c = loaded();
        // The first PUT is held for 200 ms so that the next two changes are surely made while it
        // is running.
        m_office->addFault("PUT", "/departments/o1", Fault{.times = 1, .delayMs = 200});
        int inFlight = 0, most = 0;
        // Counts PUTs received but not yet answered and keeps the highest number; two saves
        // overlapping would make it 2. The controller is the context object, so the connections
        // end with this test while the back office lives on.
        connect(m_office.get(), &BackOffice::requestReceived, c.get(), [&](const LoggedRequest &r) {
            if (r.method == "PUT")
                most = std::max(most, ++inFlight);
        });
        connect(m_office.get(), &BackOffice::requestAnswered, c.get(), [&](const LoggedRequest &r, qint64) {
            if (r.method == "PUT")
                --inFlight;
        });
        // All three are started before any is waited for; waiting for each in turn would leave
        // nothing to overlap.
        auto first = c->switchIsAddNewRow(true);
        auto second = c->switchIsAuthenticatedPrice(true);
        auto third = c->switchIsAuthenticatedDiscount(true);
        waitTask(std::move(first));
        waitTask(std::move(second));
        waitTask(std::move(third));
        QCOMPARE(most, 1);
        QCOMPARE(puts().size(), 2); // the two changes made during the first save go in one
        const QJsonArray fields = puts().last().json().toObject().value("other_fields").toArray();
        QCOMPARE(valueOf(fields, "authenticated_price"), QString("true"));
        QCOMPARE(valueOf(fields, "authenticated_discount"), QString("true"));
    }

    // A 200 answer that is not this outlet holding the settings sent is no save: the page says so
    // and puts everything back, as it does for a refusal.
    void saveAnsweredWithoutTheSettings_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("list") << QByteArray("[1,2,3]");
        QTest::newRow("html") << QByteArray("<html><body>OK</body></html>");
        QTest::newRow("another outlet") << QByteArray(R"({"id":"o2","other_fields":[]})");
        // The right id is not enough: without the settings in the answer the save can't be
        // confirmed.
        QTest::newRow("the outlet without the settings") << QByteArray(R"({"id":"o1","name":"Pusat","other_fields":[]})");
        QTest::newRow("other fields as text") << QByteArray(R"({"id":"o1","other_fields":"saved"})");
    }
    void saveAnsweredWithoutTheSettings()
    {
        QFETCH(QByteArray, answer);
        auto c = loaded();
        const QString before = Preferences::instance()->getString("outlet");
        // The status is 200, so it is the body alone that makes the save fail; the user gets the
        // general text because the server gave no message.
        m_office->addFault("PUT", "/departments/o1", Fault{.times = 1, .status = 200, .body = answer});
        c->setOrderTypes("take_away", false);
        QTRY_COMPARE(m_warnings, QStringList{Lang::t("something_wrong")});
        QVERIFY(c->outletSetting().takeAway);
        QCOMPARE(Preferences::instance()->getString("outlet"), before);
        QCOMPARE(tableValue("barcode_transaction"), QString("<none>"));
    }

    // The rows and the stored outlet are written together: a store that fails part way leaves
    // the earlier rows and the outlet as they were.
    void failedRowWriteLeavesRowsAndOutlet()
    {
        PlatformType::setOsOverride(Os::linux);
        auto c = loaded();
        const QString before = Preferences::instance()->getString("outlet");
        QSqlQuery q(DBProvider::db().database());
        // The trigger makes one particular row fail. RAISE(ABORT) undoes just the statement that
        // ran into it, so rows written earlier in the same save disappear only if the save as a
        // whole is rolled back.
        QVERIFY(q.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON setting_transactions WHEN NEW.key = 'warehouse_name' "
                       "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
        waitTask(c->switchIsAddNewRow(false));
        // Dropped before the checks, because a failed check leaves the function at once and the
        // trigger would then break the tests that follow.
        QVERIFY(q.exec("DROP TRIGGER refuse_row"));
        // The server did get the save; it is the local store that failed afterwards.
        QCOMPARE(puts().size(), 1);
        QCOMPARE(tableValue("barcode_transaction"), QString("<none>"));
        // The value from the load, not the "false" that was being saved.
        QCOMPARE(tableValue("new_row"), QString("true"));
        QCOMPARE(Preferences::instance()->getString("outlet"), before);
    }

    // A company switch answered with another setting, or with no setting at all, is a failed save:
    // nothing lands in the preferences (not the named key, not the one sent) and the switch goes back.
    void companySwitchAnsweredWithAnotherSetting_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("the next start's server")
            << QByteArray("{\"key\":\"localUrl\",\"type\":\"string\",\"value\":\"http://203.0.113.9\"}");
        QTest::newRow("the session's token") << QByteArray(R"({"key":"access_token","value":"stolen"})");
        QTest::newRow("another company setting") << QByteArray(R"({"key":"pos.is_allow_receivable","type":"boolean","value":false})");
        // Even the right key doesn't count as an answer when there is no value to compare with the
        // one sent.
        QTest::newRow("the key sent without a value") << QByteArray(R"({"key":"inventory.is_allow_negative_stock"})");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("list") << QByteArray("[1,2,3]");
        QTest::newRow("html") << QByteArray("<html>saved</html>");
    }
    void companySwitchAnsweredWithAnotherSetting()
    {
        QFETCH(QByteArray, answer);
        Preferences *prefs = Preferences::instance();
        // Given a value of its own, so that the row whose answer names this key would visibly
        // overwrite it.
        prefs->setString("localUrl", "http://127.0.0.1:9");
        const QStringList keys{"localUrl", "access_token", "pos.is_allow_receivable", "inventory.is_allow_negative_stock"};
        auto c = loaded();
        QMap<QString, QString> before;
        for (const QString &k : keys)
            before.insert(k, prefs->contains(k) ? prefs->getString(k) : "<none>");
        // The pattern matches whichever setting is patched, and one answer is enough for the
        // single save made here.
        m_office->addFault("PATCH", "/company_settings/.*", Fault{.times = 1, .status = 200, .body = answer});
        c->changeAllowNegativeStock(false);
        bool failed = false;
        // This save reports its failure to the caller by throwing as well as by a warning, so the
        // test has to catch it to go on to the checks.
        try {
            waitTask(c->saveAllowNegativeStock());
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(patches().size(), 1);
        QVERIFY(c->isAllowNegativeStock());
        QCOMPARE(m_warnings, QStringList{CompaniesRepository::unclearAnswerText});
        for (const QString &k : keys)
            QCOMPARE(prefs->contains(k) ? prefs->getString(k) : "<none>", before.value(k));
        // The preferences outlive this test, so the address set above is taken out again.
        prefs->remove("localUrl");
    }
};

// Supplies main() with an application object, which the timers, signals and requests above need
// for their event loop. The .moc include after it is required because the class with Q_OBJECT is
// defined in a source file.
QTEST_MAIN(TestTransactionSettings)
#include "tst_transactionsettings.moc"
