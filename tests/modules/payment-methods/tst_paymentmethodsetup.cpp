// The payment-method setup over the stand-in back office: the list, the switch with its body by
// type and what follows the answer, the two forms' saves, the picture, the outlet restriction,
// leaving a form, and a deletion on the server reaching the local table.
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QSqlQuery>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outlet the user is signed in to. method() gives its rows another one, o-lain, so a request
// body shows which of the two was used.
const QString kOutlet = QStringLiteral("o-pusat");
const QString kOutletJson = QStringLiteral(R"({"id":"o-pusat","name":"Pusat","code":"PST"})");

// An account as the office stores it, with its own id and a named bank. A terminal method that has
// it can be switched without going through the form.
const QJsonObject kBankAccount{{"id", "ba-1"},
                               {"number", "8800123456"},
                               {"name", "Budi"},
                               {"bank", QJsonObject{{"id", 14}, {"code", "BCA"}, {"name", "BANK CENTRAL ASIA"}}}};

// A stored method; patch replaces its top-level keys.
QJsonObject method(const QString &id, const QString &type, bool active, const QJsonObject &patch = {})
{
    // The is_cash flag compares the type exactly, so a method of type "CASH" is stored with
    // is_cash false and only its type text marks it as cash.
    QJsonObject m{{"id", id},
                  {"code", id.toUpper()},
                  {"name", QStringLiteral("Method ") + id},
                  {"type", type},
                  {"description", ""},
                  {"department", QJsonObject{{"id", "o-lain"}, {"name", "Lain"}}},
                  {"restricted_departments", QJsonArray{}},
                  {"is_cash", type == u"cash"},
                  {"is_active", active},
                  {"image_url", ""},
                  {"created", QJsonObject{{"time", "2026-01-05T08:00:00Z"}}},
                  {"updated", QJsonObject{{"time", "2026-01-05T08:00:00Z"}}}};
    // insert() replaces the whole value and merges nothing: a patch holding a department must give
    // all of that object's keys.
    for (auto it = patch.begin(); it != patch.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// Both sides of a comparison are sorted lists, so a body is checked for exactly its set of keys, a
// missing one and an extra one alike.
QStringList keysOf(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// The twelve keys of the method form as sent: a PUT also carries the request layer's "reason",
// a POST loses the null stamps to it.
QStringList formKeys(const QString &method)
{
    // These ten keys are common to both requests. A POST is compared with just these ten, a PUT
    // with thirteen: the ten, the two stamps and the reason.
    QStringList k{"type", "name", "description", "department", "restricted_departments", "account", "channel",
                  "bank_account", "is_cash", "is_active"};
    if (method == u"PUT")
        k << "created" << "updated" << "reason";
    k.sort();
    return k;
}

} // namespace

// The cases share one database folder, one navigator and one message queue, which init() empties
// before each of them. A case then fills the office, acts on the controller, and reads the result
// from the office's request log, the controller and the local table.
class TestPaymentMethodSetup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the controller below goes before the office it
    // talks to, and the database folder above goes last.
    SignedInOffice m_office;
    std::unique_ptr<PaymentMethodController> m_c;
    QStringList m_shown; // every message raised since the case began

    // Matches by the start of the path: "/payment_methods" finds the list as well as
    // "/payment_methods/m1", and "/" finds every request of that kind. Counts in the cases depend
    // on how narrow the start is.
    QList<LoggedRequest> requests(const QString &method, const QString &pathStart) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(pathStart))
                out << r;
        }
        return out;
    }

    // The office holds the methods, the local table too, and the controller has the first page.
    void start(const QJsonArray &methods)
    {
        SignedInOffice::User me;
        me.outlet = kOutletJson;
        QVERIFY(m_office.start(QJsonObject{{"payment_methods", methods}}, me));
        // The local rows are written straight from the same JSON, without a download, so that the
        // office and the till agree before the case acts.
        for (const QJsonValue &m : methods)
            DBProvider::db().addPaymentMethods(PaymentMethodCore::fromJson(m.toObject()));
        m_c = std::make_unique<PaymentMethodController>();
        waitTask(m_c->get());
        // All methods must fit on the first page. The server gives ten rows a page, so a case with
        // more than ten sets up the office itself.
        QCOMPARE(m_c->paymentMethods().results.size(), methods.size());
        // Forgets the requests made while signing in and loading, so the counts in a case cover
        // only what the case set off.
        m_office->clearRequests();
    }

    // A column of the local row, whether the row is active or not.
    static QVariant localColumn(const QString &id, const QString &column)
    {
        QSqlQuery q(DBProvider::db().database());
        // A column name cannot be a bound value, so it is put into the statement as text; the id
        // is bound. The query has no condition on is_active, because switched-off rows are looked
        // up too.
        q.prepare(QStringLiteral("SELECT %1 FROM payment_methods WHERE id = ?").arg(column));
        q.addBindValue(id);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    // The server's refusal reaches the message bars two seconds after its answer: the case that
    // provoked it waits for it, so that it never lands in a later case.
    void waitForServerWarning(const QString &text)
    {
        // The limit is far above the two seconds the message takes, so a slow machine does not
        // fail the case.
        QTRY_VERIFY_WITH_TIMEOUT(m_shown.contains(text), 15000);
    }

    void fillEdcForm()
    {
        // The form needs both the bank and its name: the check looks at the name field, while the
        // id 14 in the sent body comes from the selected bank. The fields are assigned directly,
        // so no check runs while filling.
        Bank bank;
        bank.id = 14;
        bank.name = QStringLiteral("BANK CENTRAL ASIA");
        m_c->setSelectedBank(bank);
        m_c->bankNameController = bank.name;
        m_c->accountNumberController = QStringLiteral("123456");
        m_c->accountHolderNameController = QStringLiteral("Ana");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before init() first opens the database, so that the tables are made in the
        // temporary folder and not where the till keeps its own.
        DBProvider::setDatabaseFolder(m_dir.path());
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_shown << s.text; });
        // The cases look only at the names on the route stack, so the routes need no real screen
        // behind them.
        for (const QString &name : QStringList{"/home", PaymentMethodController::edcFormRoute, PaymentMethodController::otherFormRoute})
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase()
    {
        // The controller goes before the database is closed, so nothing is left that could still
        // use it.
        m_c.reset();
        DBProvider::db().close();
    }

    void init()
    {
        // Messages such as "Success" and "This field is required" are compared as text, so the
        // language has to be fixed.
        Lang::instance()->setLanguage(QStringLiteral("en"));
        DBProvider::db().deleteAll(true);
        SnackbarQueue::instance()->reset();
        m_shown.clear();
        Navigator::instance().reset();
        // Gives the stack a bottom screen: a form that closes has somewhere to return to, and a
        // dialog shows as a depth of two.
        Navigator::instance().go(QStringLiteral("/home"));
        // Picking a picture takes a different way by platform; the override makes every machine
        // take the desktop one.
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanup()
    {
        m_c.reset();
        // The override is global, so it is lifted even when the case has failed; cleanup() runs
        // either way.
        PlatformType::setOsOverride(std::nullopt);
    }

    // The PUT body by type, in any letter case; the answer replaces the list row and the local row.
    void switchSendsTheBodyOfItsType_data()
    {
        // Cash and terminal methods send the whole form when switched, the other types only their
        // outlet and the new state. The mixed-case rows show that the choice ignores letter case.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("wholeForm");

        QTest::newRow("cash") << "cash" << true;
        QTest::newRow("CASH") << "CASH" << true;
        QTest::newRow("edc") << "edc" << true;
        QTest::newRow("Edc") << "Edc" << true;
        QTest::newRow("qris") << "qris" << false;
        QTest::newRow("other") << "other" << false;
        QTest::newRow("virtual_account") << "virtual_account" << false;
    }
    void switchSendsTheBodyOfItsType()
    {
        QFETCH(QString, type);
        QFETCH(bool, wholeForm);
        // The type is lowered first, so that the "Edc" row gets its bank account too.
        const QJsonObject extra = type.toLower() == u"edc" ? QJsonObject{{"bank_account", kBankAccount}}
                                                           : QJsonObject{{"image_url", "https://cdn.test/qr.png"}};
        // The second method is only a bystander: its local row must still be active at the end.
        start({method("m1", type, true, extra), method("m2", "cash", true)});

        m_c->changeSwitch(QStringLiteral("m1"), false);
        QCOMPARE(m_c->selectedMethodId(), QStringLiteral("m1"));
        QCOMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(false)); // at once
        // changeSwitch() returns before the office has answered. This runs the event loop until
        // the answer has been taken in, and only then are the request and the rows settled.
        QTRY_VERIFY(!m_c->isSwitching());

        const QList<LoggedRequest> puts = requests("PUT", "/payment_methods/");
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].path, QStringLiteral("/payment_methods/m1"));
        const QJsonObject body = puts[0].json().toObject();
        if (wholeForm) {
            // A partial body would not do here: all thirteen keys are expected, not only the
            // changed flag.
            QCOMPARE(keysOf(body), formKeys("PUT"));
            QCOMPARE(body.value("is_active"), QJsonValue(false));
        } else {
            // The method's own outlet, not the current one.
            QCOMPARE(keysOf(body), (QStringList{"department", "is_active", "reason"}));
            // Only the outlet's id is sent; its name "Lain" is left out.
            QCOMPARE(body.value("department").toObject(), QJsonObject({{"id", "o-lain"}}));
            QCOMPARE(body.value("is_active"), QJsonValue(false));
        }

        const QJsonObject server = *m_office->find(SignedInOffice::kSlug, "payment_methods", "m1");
        // The whole row is compared with the server's, not just the flag. The server's JSON goes
        // through the same record first, so both sides have the same defaults filled in.
        QCOMPARE(m_c->rowOf("m1")->toJson(), PaymentMethodCore::fromJson(server).toJson());
        QCOMPARE(localColumn("m1", "is_active").toInt(), 0);
        QCOMPARE(localColumn("m2", "is_active").toInt(), 1);
    }

    // A refused switch returns to where it was and leaves the local row alone.
    void failedSwitchReturns()
    {
        start({method("m1", "qris", true)});
        Fault refuse;
        refuse.status = 400;
        refuse.body = R"({"error":{"code":400,"message":"Tidak bisa"}})";
        // The pattern covers any method id, and the fault is added after start() so that it meets
        // only the switch.
        m_office->addFault("PUT", "/payment_methods/.*", refuse);

        m_c->changeSwitch(QStringLiteral("m1"), false);
        // The row shows the wished state before the refusal arrives; the return to true further
        // down is therefore a real change back.
        QCOMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(false));
        QTRY_VERIFY(!requests("PUT", "/payment_methods/m1").isEmpty());
        QTRY_VERIFY(!m_c->isSwitching());
        QCOMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(true));
        QCOMPARE(localColumn("m1", "is_active").toInt(), 1);
        waitForServerWarning(QStringLiteral("Tidak bisa"));
    }

    // A digital method without an outlet fails before sending, and its switch returns.
    void switchWithoutAnOutletSendsNothing()
    {
        QJsonObject m = method("m1", "qris", false);
        // A digital type sends the method's own outlet, so without one there is no body to build,
        // and the current outlet must not take its place.
        m.remove("department");
        start({m});
        m_c->changeSwitch(QStringLiteral("m1"), true);
        QTRY_COMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(false));
        QVERIFY(!m_c->isSwitching());
        QVERIFY(requests("PUT", "/payment_methods").isEmpty());
    }

    // The switch of a method that cannot work yet opens its form instead of sending.
    void switchOpensAFormWhenNeeded_data()
    {
        // The route column is the form expected to open; empty means that the switch is sent.
        // "active" is the state before the tap.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("withBank");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("route");

        const QString edc = PaymentMethodController::edcFormRoute;
        const QString other = PaymentMethodController::otherFormRoute;
        QTest::newRow("edc without a bank account") << "edc" << false << "" << false << edc;
        // A terminal method without a bank account opens its form in either direction. An other
        // method without a picture does so only when switched on, as the rows below show.
        QTest::newRow("EDC without a bank account, on") << "EDC" << false << "" << true << edc;
        QTest::newRow("edc with a bank account switches") << "edc" << true << "" << false << "";
        QTest::newRow("inactive other without a picture") << "other" << false << "" << false << other;
        QTest::newRow("active other without a picture switches") << "other" << false << "" << true << "";
        QTest::newRow("inactive other with a picture switches")
            << "other" << false << "https://cdn.test/qr.png" << false << "";
        QTest::newRow("qris switches") << "qris" << false << "" << false << "";
    }
    void switchOpensAFormWhenNeeded()
    {
        QFETCH(QString, type);
        QFETCH(bool, withBank);
        QFETCH(QString, image);
        QFETCH(bool, active);
        QFETCH(QString, route);
        QJsonObject patch{{"image_url", image}};
        if (withBank)
            patch.insert("bank_account", kBankAccount);
        start({method("m1", type, active, patch)});

        // The tap asks for the opposite of the present state, and the answer names the opened form
        // or is empty when the switch was sent.
        QCOMPARE(m_c->onSwitchTapped(QStringLiteral("m1"), !active), route);
        if (route.isEmpty()) {
            // With no form to open, a single PUT is all there is to check; everything after this
            // concerns an opened form.
            QTRY_COMPARE(requests("PUT", "/payment_methods/m1").size(), 1);
            return;
        }
        QTRY_COMPARE(Navigator::instance().currentName(), route);
        QCOMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(active)); // the switch stays
        // The two forms are told their method differently: the terminal form by its id alone, the
        // other form by the whole record.
        if (route == PaymentMethodController::edcFormRoute)
            QCOMPARE(m_c->selectedMethodId(), QStringLiteral("m1"));
        else
            QCOMPARE(m_c->selectedPaymentMethodRecord()->id, std::optional<QString>("m1"));
        // Closing the form reloads the list.
        Navigator::instance().close();
        // start() cleared the log, so the one GET found here is the reload caused by closing the
        // form.
        QTRY_COMPARE(requests("GET", "/payment_methods").size(), 1);
        QVERIFY(requests("PUT", "/payment_methods").isEmpty());
    }

    // The card-terminal form: its checks, a new method posted, an edited one put whole.
    void edcFormNeedsItsFields()
    {
        start({});
        // An incomplete form is no exception: the task ends normally, leaving the errors on the
        // fields and sending nothing.
        waitTask(m_c->addEDCPayment());
        for (const char *field : {"bankName", "accountNumber", "accountHolderName"})
            QCOMPARE(m_c->fieldErrors().value(field).toString(), QStringLiteral("This field is required"));
        QCOMPARE(m_c->autovalidateMode(), PaymentMethodController::OnUserInteraction);
        QVERIFY(requests("POST", "/payment_methods").isEmpty());

        // From now on each edit checks again.
        m_c->setText(QStringLiteral("accountNumberController"), QStringLiteral("1"));
        // The new check clears the error of the field that was filled and keeps the one of the
        // bank name, which is still empty.
        QVERIFY(!m_c->fieldErrors().contains("accountNumber"));
        QVERIFY(m_c->fieldErrors().contains("bankName"));
    }

    // A name that finds no bank leaves the bank empty, so the form cannot be saved.
    void initialBankWithoutAMatch()
    {
        start({});
        waitTask(m_c->initialBank(QStringLiteral("Tidak Ada Bank")));
        QVERIFY(m_c->bankNameController.isEmpty());
        // The other two fields are filled so that the missing bank is the only reason left for the
        // check to fail.
        m_c->accountNumberController = QStringLiteral("1");
        m_c->accountHolderNameController = QStringLiteral("Ana");
        QVERIFY(!m_c->validateEdcForm());
        QVERIFY(m_c->fieldErrors().contains("bankName"));
    }

    void edcFormSaves_data()
    {
        // The selected id decides between the two saves: empty posts a new method, m1 puts the
        // existing one.
        QTest::addColumn<QString>("selectedId");
        QTest::newRow("new method") << "";
        QTest::newRow("edit of m1") << "m1";
    }
    void edcFormSaves()
    {
        QFETCH(QString, selectedId);
        start({method("m1", "edc", true)});
        m_c->setSelectedMethodId(selectedId);
        // Added before saving to show both that the restriction travels in the body and that the
        // form drops it afterwards.
        m_c->addRestrictedOutlet(IdCodeNameGeneral{QStringLiteral("o-2"), QJsonValue("DGO"), QStringLiteral("Dago")});
        fillEdcForm();

        waitTask(m_c->addEDCPayment());

        const QList<LoggedRequest> sent = selectedId.isEmpty() ? requests("POST", "/payment_methods")
                                                               : requests("PUT", "/payment_methods/m1");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent[0].json().toObject();
        QCOMPARE(keysOf(body), formKeys(sent[0].method));
        QCOMPARE(body.value("type").toString(), QStringLiteral("edc"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("BANK CENTRAL ASIA"));
        QCOMPARE(body.value("is_active"), QJsonValue(true));
        QCOMPARE(body.value("is_cash"), QJsonValue(false));
        QCOMPARE(body.value("department").toObject().value("id").toString(), kOutlet);
        const QJsonObject account = body.value("bank_account").toObject();
        // The form sends the account without an id. Of the bank only the id 14 counts: its name
        // must come out empty, while the method itself takes the bank's name as its own.
        QVERIFY(!account.contains("id"));
        QCOMPARE(account.value("number").toString(), QStringLiteral("123456"));
        QCOMPARE(account.value("name").toString(), QStringLiteral("Ana"));
        QCOMPARE(account.value("bank").toObject().value("id"), QJsonValue(14));
        QCOMPARE(account.value("bank").toObject().value("name").toString(), QString());
        QCOMPARE(body.value("restricted_departments").toArray().size(), 1);

        if (selectedId.isEmpty()) {
            QCOMPARE(DBProvider::db().paymentMethodsList().size(), 1); // a new method waits for the download
            QCOMPARE(localColumn("m1", "name").toString(), QStringLiteral("Method m1"));
        } else {
            QCOMPARE(m_c->rowOf("m1")->isActive, std::optional<bool>(true));
            QCOMPARE(localColumn("m1", "name").toString(), QStringLiteral("BANK CENTRAL ASIA"));
        }
        // The form is left reset, and says so.
        QVERIFY(m_c->selectedMethodId().isEmpty());
        QVERIFY(m_c->bankNameController.isEmpty());
        QVERIFY(m_c->restrictedDepartmentList().isEmpty());
        QVERIFY(!m_c->isSaving());
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), QStringLiteral("Success"));
    }

    void edcSaveRefusedKeepsTheForm()
    {
        start({});
        Fault refuse;
        refuse.status = 400;
        refuse.body = R"({"error":{"code":400,"message":"Sudah ada"}})";
        m_office->addFault("POST", "/payment_methods", refuse);
        fillEdcForm();
        // A refusal by the office comes out of the task as an exception, unlike an incomplete
        // form. The fields keep their text, so the user can correct them and save again.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(m_c->addEDCPayment()));
        QVERIFY(!m_c->isSaving());
        QCOMPARE(m_c->accountNumberController, QStringLiteral("123456"));
        waitForServerWarning(QStringLiteral("Sudah ada"));
    }

    // The other-method form: created switched off, edited switched on; the picture uploaded only
    // when a file was picked.
    void otherFormSaves_data()
    {
        // "active" follows "edit": a new method starts switched off, and an edited one is switched
        // on by the save.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("active");

        QTest::newRow("new with a picked file") << false << true << false;
        QTest::newRow("edit keeping its picture") << true << false << true;
        QTest::newRow("edit with a new file") << true << true << true;
    }
    void otherFormSaves()
    {
        QFETCH(bool, edit);
        QFETCH(bool, picked);
        QFETCH(bool, active);
        const QString present = QStringLiteral("https://cdn.test/qr-lama.png");
        start({method("m1", "other", true, {{"image_url", present}})});
        // Brings in m1's picture and makes the save a PUT. Without this call the same form posts a
        // new method.
        if (edit)
            m_c->setDetailPaymentMethodOf(QStringLiteral("m1"));
        QString file = m_dir.filePath(QStringLiteral("qr.png"));
        if (picked) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 64 bytes are far below the limit for compression, so the file is uploaded under its
            // own name.
            f.write(QByteArray(64, 'x'));
            f.close();
            m_c->setProductImage(file);
        }
        m_c->nameController = QStringLiteral("QR Toko");

        // True means only that the checks passed and the save has begun; the upload and the
        // request go on until isUploading() falls.
        QVERIFY(m_c->saveOtherPayment());
        QTRY_VERIFY(!m_c->isUploading());

        const QList<LoggedRequest> uploads = requests("POST", "/attachments");
        QCOMPARE(uploads.size(), picked ? 1 : 0);
        const QList<LoggedRequest> sent = edit ? requests("PUT", "/payment_methods/m1") : requests("POST", "/payment_methods");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent[0].json().toObject();
        QCOMPARE(body.value("is_active"), QJsonValue(active));
        QCOMPARE(body.value("type").toString(), QStringLiteral("other"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("QR Toko"));
        QCOMPARE(body.value("department").toObject(), QJsonObject({{"id", kOutlet}}));
        const QString image = body.value("image_url").toString();
        // After an upload the body holds the address the office gave the file, not the local path.
        // Without one, the address already stored is sent unchanged.
        if (picked)
            QVERIFY2(image.contains("/files/attachments/") && image.endsWith("qr.png"), qPrintable(image));
        else
            QCOMPARE(image, present);
        QVERIFY(m_c->imagePath().isEmpty());
        QVERIFY(!m_c->hasSelectedPaymentMethod());
    }

    void otherFormRefusesBeforeSending_data()
    {
        // The two checks answer in different places: a missing picture raises a message bar and
        // marks no field, a missing name marks its field and raises no bar.
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("nameError");

        QTest::newRow("no picture") << "" << "QR" << "Anda belum menambahkan QR Code di atas" << false;
        QTest::newRow("no name") << "https://cdn.test/qr.png" << "" << "" << true;
    }
    void otherFormRefusesBeforeSending()
    {
        QFETCH(QString, image);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QFETCH(bool, nameError);
        start({});
        if (!image.isEmpty())
            m_c->setProductImage(image);
        m_c->nameController = name;
        QVERIFY(!m_c->saveOtherPayment());
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), warning);
        QCOMPARE(m_c->fieldErrors().contains("name"), nameError);
        // Refused before sending; a save sent anyway would reach the office within this.
        QTest::qWait(50);
        // The start "/" covers every POST, so an upload begun too early would be found as well as
        // the save itself.
        QVERIFY(requests("POST", "/").isEmpty());
    }

    // A picked desktop file above 2,000,000 bytes goes through compression first.
    void bigPicturesAreCompressed_data()
    {
        // The limit itself still passes: 2,000,000 bytes are used as they are, and one byte more
        // is compressed.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("2,000,000 bytes") << qint64(2000000) << false;
        QTest::newRow("2,000,001 bytes") << qint64(2000001) << true;
    }
    void bigPicturesAreCompressed()
    {
        QFETCH(qint64, size);
        QFETCH(bool, compressed);
        PaymentMethodController c;
        QStringList seen;
        // Notes the path and answers with another name; no picture is shrunk. The path is taken by
        // value because a coroutine keeps its own copy of such a parameter.
        c.setImageCompressor([&seen](QString path) -> QCoro::Task<QString> {
            seen << path;
            co_return path + QStringLiteral(".small");
        });
        const QString file = m_dir.filePath(QStringLiteral("big.jpg"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Gives the file its exact size without writing any picture data, since only the size
        // matters here.
        QVERIFY(f.resize(size));
        f.close();

        const QString used = waitTask(c.prepareFile(file));
        QCOMPARE(seen.size(), compressed ? 1 : 0);
        QCOMPARE(used, compressed ? file + QStringLiteral(".small") : file);
    }

    // The desktop picker's answer becomes the picture; a cancel changes nothing.
    void desktopPick()
    {
        PaymentMethodController c;
        c.setProductImage(QStringLiteral("https://cdn.test/lama.png"));
        // An invalid answer is what a cancelled dialog gives.
        runPick(c, QVariant());
        QCOMPARE(c.imagePath(), QStringLiteral("https://cdn.test/lama.png"));
        const QString file = m_dir.filePath(QStringLiteral("pick.png"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("png");
        f.close();
        runPick(c, QUrl::fromLocalFile(file).toString());
        // The dialog answers with a file URL, but the controller keeps the plain local path, which
        // is why it does not count as an image address below.
        QCOMPARE(c.imagePath(), file);
        QVERIFY(!c.isValidImageUrl());
    }

    void restrictions()
    {
        PaymentMethodController c;
        // An outlet's code may be text or a number; the two outlets use one of each.
        const IdCodeNameGeneral a{QStringLiteral("o-1"), QJsonValue("A"), QStringLiteral("A")};
        const IdCodeNameGeneral b{QStringLiteral("o-2"), QJsonValue(2), QStringLiteral("B")};
        c.addRestrictedOutlet(a);
        c.addRestrictedOutlet(b);
        // Adding an outlet already in the list has no effect, so three calls leave two entries.
        c.addRestrictedOutlet(a);
        QCOMPARE(c.restrictedDepartmentList().size(), 2);

        // A method's own list may hold an id twice; removing takes every entry of it.
        PaymentMethodCore m;
        // A list set on the record does not go through the check for doubles, so the controller
        // starts with three entries. Removing a takes out two of them and leaves b.
        m.restrictedDepartments = {a, b, a};
        c.clearRestrictedOutlet();
        c.setDetailPaymentMethod(m);
        c.removeRestrictedOutlet(a);
        QCOMPARE(c.restrictedDepartmentList().size(), 1);
        QCOMPARE(c.restrictedDepartmentList().first().id, std::optional<QString>("o-2"));
        c.clearRestrictedOutlet();
        QVERIFY(c.restrictedDepartmentList().isEmpty());
    }

    // Leaving a form returns its state to the start and closes the form; the rest stays.
    void handleBackResets()
    {
        // Puts the form on top of /home, so that closing it can be seen at the end as a return to
        // /home.
        Navigator::instance().go(PaymentMethodController::otherFormRoute);
        PaymentMethodController c;
        PaymentMethodCore m;
        m.id = QStringLiteral("m1");
        m.name = QStringLiteral("QR");
        m.imageUrl = QStringLiteral("https://cdn.test/qr.png");
        m.restrictedDepartments = {IdCodeNameGeneral{QStringLiteral("o-1"), QJsonValue(), QStringLiteral("A")}};
        // Fills the picture, the name, the restrictions and the selected record in one call; the
        // lines after it set what belongs to the other form.
        c.setDetailPaymentMethod(m);
        c.setSelectedMethodId(QStringLiteral("m1"));
        c.bankNameController = QStringLiteral("BCA");
        c.accountNumberController = QStringLiteral("1");
        c.accountHolderNameController = QStringLiteral("Ana");
        c.withdrawAmountController = QStringLiteral("1.000");
        c.bankSearchController = QStringLiteral("bc");
        c.emailController = QStringLiteral("a@b.test");
        c.validateEdcForm();

        QVERIFY(c.handleBack());
        QVERIFY(c.selectedMethodId().isEmpty());
        QVERIFY(c.restrictedDepartmentList().isEmpty());
        QVERIFY(!c.hasSelectedBank());
        QVERIFY(!c.hasSelectedPaymentMethod());
        QVERIFY(c.imagePath().isEmpty());
        QVERIFY(c.nameController.isEmpty() && c.bankNameController.isEmpty() && c.accountNumberController.isEmpty()
                && c.accountHolderNameController.isEmpty() && c.withdrawAmountController.isEmpty());
        QCOMPARE(c.withdrawalType(), WithdrawalType::all);
        QCOMPARE(c.autovalidateMode(), PaymentMethodController::Disabled);
        QVERIFY(c.fieldErrors().isEmpty());
        QCOMPARE(c.bankSearchController, QStringLiteral("bc"));
        QCOMPARE(c.emailController, QStringLiteral("a@b.test"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
    }

    void loadMoreAppendsThePage()
    {
        QJsonArray many;
        // Twelve methods with ids m00 to m11, the numbers padded to two digits. The first page
        // brings ten of them and the second the remaining two.
        for (int i = 0; i < 12; ++i)
            many.append(method(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), "cash", true));
        // The server's own page size is 10.
        SignedInOffice::User me;
        me.outlet = kOutletJson;
        QVERIFY(m_office.start(QJsonObject{{"payment_methods", many}}, me));
        PaymentMethodController c;
        waitTask(c.get());
        QCOMPARE(c.paymentMethods().results.size(), 10);
        QVERIFY(!c.isLoading());
        waitTask(c.loadMore());
        QCOMPARE(c.paymentMethods().results.size(), 12);
        QCOMPARE(c.paymentMethodCount(), 12);
        QVERIFY(c.paymentMethodsNext().isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.loadMore())); // no next page: nothing sent
        // The flag has to fall even when the call throws; otherwise the list would seem to be
        // loading for good.
        QVERIFY(!c.isLoadingMore());
    }

    // One instance in the container; a second screen takes the same one.
    void oneSharedController()
    {
        PaymentMethodController *first = PaymentMethodController::to();
        QVERIFY(first);
        QCOMPARE(PaymentMethodController::to(), first);
    }

    // A method deleted on the server leaves the local table with the next download.
    void deletedMethodLeavesTheTill()
    {
        SignedInOffice::User me;
        me.outlet = kOutletJson;
        QVERIFY(m_office.start(QJsonObject{{"payment_methods", QJsonArray{method("m1", "cash", true), method("m2", "edc", true)}}},
                               me));
        // Fills the local table, which init() left empty, by the download itself. The helper
        // start() would write the rows directly and prove nothing about it.
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        QCOMPARE(DBProvider::db().paymentMethodsList().size(), 2);

        QVERIFY(m_office->remove(SignedInOffice::kSlug, "payment_methods", "m2"));
        // The second download no longer brings m2. The local row must go with it, or the till
        // would still offer a method the office has dropped.
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        const QList<PaymentMethodCore> left = DBProvider::db().paymentMethodsList();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().id, std::optional<QString>("m1"));
    }

private:
    // Runs the desktop picker, answering its dialog with `answer`.
    void runPick(PaymentMethodController &c, const QVariant &answer)
    {
        bool done = false;
        // Parameters, not captures: the coroutine outlives the lambda object it was started from.
        auto task = [](PaymentMethodController &c, bool &done) -> QCoro::Task<> {
            co_await c.openPickImagePanel();
            done = true;
        }(c, done);
        // init() leaves a depth of one, so two means that the dialog is open. Closing any earlier
        // would take /home off the stack and leave the picker waiting.
        QTRY_VERIFY(Navigator::instance().depth() >= 2);
        // The value handed to close() is what the waiting picker receives as the user's choice.
        Navigator::instance().close(answer);
        // The coroutine holds references to c and done, so the function must not return before it
        // has finished.
        QTRY_VERIFY(done);
    }
};

QTEST_MAIN(TestPaymentMethodSetup)
#include "tst_paymentmethodsetup.moc"
