// The settings half of the companies controller against the stand-in back office: the values it
// takes from the settings, what a save sends and stores, and the money format that follows a load.

#include "modules/company/controllers/companiescontroller.h"

#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/notifier.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QFile>
#include <QTest>

namespace {
// The type falls back to "string", so a row that means a number or a switch has to pass its own
// type. The value stays a QJsonValue, which keeps 2 and "2" apart in the stored settings.
QJsonObject setting(const QString &key, const QJsonValue &value, const QString &type = QStringLiteral("string"))
{
    return {{"key", key}, {"type", type}, {"value", value}};
}

// The settings PATCHed, in order, as "key type value".
QStringList patches(const BackOffice &office)
{
    // Order matters to the callers: entries follow the office's request log, so comparing two
    // lists also checks the sequence of the sends. Reads and PATCHes to other paths are left out.
    QStringList out;
    for (const LoggedRequest &r : office.requests()) {
        if (r.method != u"PATCH" || !r.path.startsWith(u"/company_settings/"))
            continue;
        const QJsonObject body = r.json().toObject();
        // QJsonDocument writes only arrays and objects, so the value is wrapped in a one-element
        // array and the brackets are cut off again. ["Bogor"] becomes "Bogor" with its quotes and
        // [false] becomes false, so a text "0" can't pass for a number 0.
        out << body.value("key").toString() + ' ' + body.value("type").toString() + ' '
                   + QString::fromUtf8(QJsonDocument(QJsonArray{body.value("value")}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
    return out;
}

// Builds a change set from a plain map so that data rows can name just the fields they touch. A
// key missing from the map leaves its field as default-constructed, while a key holding "" gives a
// present but empty text; the row about a text never stored depends on that difference.
CompaniesController::CompanyChanges changesOf(const QVariantMap &m)
{
    CompaniesController::CompanyChanges c;
    // Returns nullopt for an absent key instead of an empty string, because m.value() alone would
    // give the same empty text for both cases.
    const auto text = [&m](const char *key) {
        return m.contains(key) ? std::optional<QString>(m.value(key).toString()) : std::nullopt;
    };
    c.newCompanyName = text("name");
    c.newCompanyPhone = text("phone");
    c.newCompanyAddress = text("address");
    c.newCompanyCity = text("city");
    c.newCompanyPostalCode = text("postal");
    c.inventory = text("inventory");
    c.stock = text("stock");
    c.receivable = text("receivable");
    c.finalDiscount = text("finalDiscount");
    if (m.contains("after"))
        c.toleranceAfterReservation = m.value("after").toLongLong();
    if (m.contains("before"))
        c.toleranceBeforeReservation = m.value("before").toLongLong();
    return c;
}

// Kept as raw bytes because picture() writes them to a file and later compares the downloaded copy
// with them byte for byte.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
} // namespace

// Drives CompaniesController directly, with no page. There is no per-test init slot: each test
// calls start() first with the settings it needs, and most then build a local controller. The
// office, the snack list and the Preferences singleton are shared by the tests, so a new test must
// not count on an earlier one's state.
class TestCompaniesSettings : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // Holds the picture that picture() uploads; the directory lasts as long as the test object.
    QTemporaryDir m_dir;
    // Filled by the connection made in initTestCase() and emptied by start(), so a test sees only
    // the messages raised since its own start.
    QList<Notifier::Snack> m_snacks;

    // A fresh office with the company's settings; the client's stored company is its membership.
    void start(const QJsonArray &settings)
    {
        SignedInOffice::User user;
        user.email = QStringLiteral("owner@toko.test");
        QVERIFY(m_office.start(QJsonObject{{"company_settings", settings}}, user));
        // The office has to be running before this, since the membership is one of its own
        // records. It is read under an empty slug, unlike the settings, which are read under
        // kSlug.
        const QJsonObject membership = m_office->records(QString(), "user_companies").first();
        Preferences::instance()->setString("company", QString::fromUtf8(QJsonDocument(membership).toJson(QJsonDocument::Compact)));
        // Comes last so that requests and messages from the set-up are not counted by the test
        // that follows.
        m_office->clearRequests();
        m_snacks.clear();
    }

private slots:
    void initTestCase()
    {
        // Connected once for the whole run; connecting in start() would add a further connection
        // each time and record every message more than once.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
        // Done once, before any test; moneyFormatFollowsTheLoad() later checks the format through
        // GFunction.
        CompaniesController::installAsFormat();
    }

    void readers_data()
    {
        QTest::addColumn<QJsonArray>("settings");
        // The name of a controller property, read through QObject::property(). A misspelt name
        // yields an invalid QVariant, so the row fails rather than being skipped.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        // Makes a list with one setting of type "string"; rows that need another type or two
        // settings build their array themselves.
        const auto one = [](const QString &key, const QJsonValue &value) { return QJsonArray{setting(key, value)}; };
        // The leading 0 gives way to the country prefix: 0812345 becomes +62812345. The next two
        // rows show that a number already prefixed and an empty one are left alone.
        QTest::newRow("phone with 0 reads with +62") << one("company.phone", "0812345") << "companyPhone" << QVariant("+62812345");
        QTest::newRow("phone with +62 kept") << one("company.phone", "+62812345") << "companyPhone" << QVariant("+62812345");
        QTest::newRow("empty phone kept") << one("company.phone", "") << "companyPhone" << QVariant("");
        // The expected address appears in no setting: it is the one start() gives to the signed-in
        // user. Both "-" and "" count as having no address of its own.
        QTest::newRow("e-mail - is the company's") << one("company.email", "-") << "companyEmail" << QVariant("owner@toko.test");
        QTest::newRow("empty e-mail is the company's") << one("company.email", "") << "companyEmail" << QVariant("owner@toko.test");
        QTest::newRow("own e-mail") << one("company.email", "halo@toko.test") << "companyEmail" << QVariant("halo@toko.test");
        QTest::newRow("round digit 2") << one("format.number.round_digit", "2") << "roundDigit" << QVariant(2);
        QTest::newRow("round digit empty") << one("format.number.round_digit", "") << "roundDigit" << QVariant(0);
        // Only the leading number counts, so "2 digits" reads as 2, while the empty text in the
        // row above reads as 0.
        QTest::newRow("round digit \"2 digits\"") << one("format.number.round_digit", "2 digits") << "roundDigit" << QVariant(2);
        // Here the value is a JSON number with type "integer", and must read the same as the text
        // "2".
        QTest::newRow("round digit as a number") << QJsonArray{setting("format.number.round_digit", 2, "integer")} << "roundDigit"
                                                << QVariant(2);
        QTest::newRow("decimal separator") << one("format.number.decimal_separator", ",") << "decimalSeparator" << QVariant(",");
        QTest::newRow("name") << one("company.name", "Toko Demo") << "companyName" << QVariant("Toko Demo");
        QTest::newRow("postal code") << one("company.postal_code", "40111") << "companyPostalCode" << QVariant("40111");
        QTest::newRow("country") << one("company.country_name", "Indonesia") << "companyCountry" << QVariant("Indonesia");
        QTest::newRow("language") << one("language", "id") << "companyLanguage" << QVariant("id");
        // The same key twice in one answer: Bandung comes first, Bogor second, and Bogor is what
        // the reader must return.
        QTest::newRow("last of a key wins")
            << QJsonArray{setting("company.city", "Bandung"), setting("company.city", "Bogor")} << "companyCity" << QVariant("Bogor");
    }

    void readers()
    {
        QFETCH(QJsonArray, settings);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        start(settings);
        CompaniesController c;
        // The flag is already up on a new controller, before any load has begun, and goes down
        // only when the load has finished.
        QVERIFY(c.isLoadingSetting());
        waitTask(c.dataCompanySetting());
        QVERIFY(!c.isLoadingSetting());
        QCOMPARE(c.property(property.toLatin1()), value);
    }

    // Two loads without a clear hold each key twice; the later load's values win.
    void laterLoadWins()
    {
        start({setting("company.city", "Bandung")});
        CompaniesController c;
        waitTask(c.dataCompanySetting());
        // Changes the stored record between the two loads. Its id is looked up because the test's
        // own setting carries none.
        m_office->update(SignedInOffice::kSlug, "company_settings", m_office->records(SignedInOffice::kSlug, "company_settings").first().value("id").toString(),
                         {{"value", "Bogor"}});
        waitTask(c.dataCompanySetting());
        // One setting loaded twice gives two entries, Bandung and then Bogor: a load appends to
        // the list and does not replace it.
        QCOMPARE(c.companySettings().size(), 2);
        QCOMPARE(c.companyCity(), QStringLiteral("Bogor"));
        // Clearing empties only the raw list. The city taken from it stays, so the getters keep
        // their values until another load.
        c.clearListWhileGetData();
        QVERIFY(c.companySettings().isEmpty());
        QCOMPARE(c.companyCity(), QStringLiteral("Bogor"));
    }

    // Only what changed is sent, in the settings' order, with the save's reason (the stamp replaces
    // it on the wire); the company is read again at the end.
    void saving_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QStringList>("sent");
        // A QVariantMap sorts its keys (address, city, name, phone, postal), while the expected
        // order starts with name and phone. The order of the sends must therefore come from the
        // controller, not from the caller.
        const QVariantMap allTexts{{"postal", "40222"}, {"city", "Bogor"}, {"address", "Jl. Baru 2"},
                                   {"phone", "0811"},   {"name", "Toko Baru"}};
        // The comparison is exact, including the capital S in the postal code's type. The phone
        // goes out as given, 0811, without the +62 that the reader would put in front.
        QTest::newRow("texts in order")
            << allTexts
            << QStringList{"company.name string \"Toko Baru\"", "company.phone string \"0811\"", "company.address string \"Jl. Baru 2\"",
                           "company.city string \"Bogor\"", "company.postal_code String \"40222\""};
        QTest::newRow("unchanged texts send nothing")
            << QVariantMap{{"name", "Toko Demo"}, {"city", "Bandung"}, {"postal", "40111"}} << QStringList{};
        // The stored phone is 0812345, which reads as +62812345. The change is compared with that
        // reading, so the two count as equal and nothing is sent.
        QTest::newRow("phone 0812 compares as +62812") << QVariantMap{{"phone", "+62812345"}} << QStringList{};
        // saving() stores no address, and an empty text against a missing setting is no change.
        QTest::newRow("a text never stored, left empty") << QVariantMap{{"address", ""}} << QStringList{};
        // The switch is given as the text "0" but leaves as the JSON value false, with type
        // "boolean".
        QTest::newRow("stock 0") << QVariantMap{{"stock", "0"}} << QStringList{"inventory.is_allow_negative_stock boolean false"};
        // Again the keys are given in another order than they are sent. The text "1" becomes true,
        // the tolerances stay whole numbers, and the discount type remains a text.
        QTest::newRow("switches and tolerances")
            << QVariantMap{{"before", 10}, {"after", 15}, {"receivable", "1"}, {"finalDiscount", "after_taxes"}, {"inventory", "1"}}
            << QStringList{"sales_invoices.is_create_inventory_production boolean true", "default.final_discount.type string \"after_taxes\"",
                           "pos.is_allow_receivable boolean true", "additional_safe_time_for_reservation_in_minutes_after integer 15",
                           "additional_safe_time_for_reservation_in_minutes_before integer 10"};
    }

    void saving()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QStringList, sent);
        // These four values are the baseline that the rows' changes are compared with; the address
        // is left out on purpose for the row that needs it missing.
        start({setting("company.name", "Toko Demo"), setting("company.city", "Bandung"), setting("company.postal_code", "40111"),
               setting("company.phone", "0812345")});
        CompaniesController c;
        waitTask(c.dataCompanySetting());
        // Drops the load's own requests, so the log holds just what the save causes.
        m_office->clearRequests();
        waitTask(c.updateCompanyData(changesOf(changes)));
        QCOMPARE(patches(*m_office), sent);
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == u"PATCH")
                QCOMPARE(r.json().toObject().value("reason").toString(), QStringLiteral("Edited by Toko"));
        }
        // lastSentSetting() is dereferenced, so it is looked at only in rows that send something.
        // It holds the reason the controller gave, while the check above reads the one that
        // arrived.
        if (!sent.isEmpty())
            QCOMPARE(c.lastSentSetting()->reason, CompaniesController::editReason);
        // The company is read again even when no setting was sent, so the log has a last entry in
        // every row.
        const LoggedRequest last = m_office->requests().last();
        QCOMPARE(last.method + ' ' + last.path, "GET /user_companies/" + Company::stored()->id);
        QVERIFY(!c.isSaving());
        // The save also empties the loaded settings; a caller that needs the list again has to
        // load it.
        QVERIFY(c.companySettings().isEmpty());
        QVERIFY(m_snacks.isEmpty());
    }

    // Each answer is stored under its key by its JSON type.
    void answersStored()
    {
        start({});
        CompaniesController c;
        waitTask(c.updateCompanyData(changesOf({{"stock", "0"}, {"finalDiscount", "after_taxes"}, {"after", 15}, {"before", 10}})));
        Preferences *prefs = Preferences::instance();
        // Presence is checked first, and the read below defaults to true, so a key that was never
        // stored can't pass for a stored false.
        QVERIFY(prefs->contains("inventory.is_allow_negative_stock"));
        QCOMPARE(prefs->getBool("inventory.is_allow_negative_stock", true), false);
        QCOMPARE(prefs->getString("default.final_discount.type"), QStringLiteral("after_taxes"));
        QCOMPARE(prefs->getInt("additional_safe_time_for_reservation_in_minutes_after"), 15);
        QCOMPARE(prefs->getInt("additional_safe_time_for_reservation_in_minutes_before"), 10);
    }

    // The first refused change ends the save with its message: nothing after it is sent, what
    // went before stays stored, the company is not read again and no warning is raised here.
    void refusedChangeEndsTheSave()
    {
        start({});
        // The path is a pattern, hence the escaped dot. Only the address is refused; the name sent
        // before it goes through.
        m_office->addFault("PATCH", "/company_settings/company\\.address",
                           Fault{.status = 422, .body = "{\"error\":{\"code\":422,\"message\":\"The address is too long\"}}"});
        CompaniesController c;
        try {
            // waitTask() passes the task's failure on as an exception. If none comes, the next
            // line fails the test.
            waitTask(c.updateCompanyData(changesOf({{"name", "Toko Baru"}, {"address", "x"}, {"city", "Bogor"}})));
            QFAIL("a refused change must end the save");
        } catch (const FailureMessage &e) {
            QCOMPARE(e.text(), QStringLiteral("The address is too long"));
        }
        // The refused address is in the log because it did reach the office. The city, which comes
        // after it in the order, must not be.
        QCOMPARE(patches(*m_office), (QStringList{"company.name string \"Toko Baru\"", "company.address string \"x\""}));
        QCOMPARE(Preferences::instance()->getString("company.name"), QStringLiteral("Toko Baru"));
        QVERIFY(!m_office->requests().last().path.startsWith("/user_companies"));
        QVERIFY(!c.isSaving());
        QVERIFY(c.pendingChanges().isEmpty());
        QVERIFY(m_snacks.isEmpty());

        // Not waited for, a refusal shows its text once.
        m_office->addFault("PATCH", "/company_settings/.*", Fault{.status = 422, .body = "{\"error\":{\"code\":422,\"message\":\"Locked\"}}"});
        // Nobody awaits this save, so no caller can catch the failure; the message has to come
        // through the notifier, where the awaited save above raised none.
        c.startUpdateCompanyData(changesOf({{"inventory", "1"}}));
        QTRY_COMPARE(m_snacks.size(), 1);
        QCOMPARE(m_snacks.first().text, QStringLiteral("Locked"));
    }

    // A new picture is uploaded and its address saved; the preference keeps a downloaded copy's
    // path, which the next load shows.
    void picture()
    {
        start({setting("image_url", "")});
        const QString file = m_dir.filePath("new-logo.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(kPng);
        // Closed before the save, so that the buffered bytes are on disk when the file is read for
        // the upload.
        out.close();
        CompaniesController c;
        waitTask(c.dataCompanySetting());
        QCOMPARE(c.currentImage(), QString());
        CompaniesController::CompanyChanges changes;
        changes.newCompanyImage = file;
        waitTask(c.updateCompanyData(changes));
        const QStringList sent = patches(*m_office);
        QCOMPARE(sent.size(), 1);
        // Only the start of the address is checked, since the rest of the path is not known to the
        // test.
        QVERIFY2(sent.first().startsWith("image_url string \"" + m_office->apiUrl() + "/files/attachments/"), qPrintable(sent.first()));
        const QString stored = Preferences::instance()->getString("image_url");
        // The setting holds a web address while the preference under the same key holds a local
        // path, so the two must not be compared with each other.
        QVERIFY(!stored.startsWith("http"));
        QFile copy(stored);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), kPng);
        waitTask(c.dataCompanySetting());
        QCOMPARE(c.currentImage(), stored);

        // The same picture again is not uploaded a second time.
        m_office->clearRequests();
        // The path is now the stored copy's, which equals the current picture, so it counts as no
        // change and no image_url is sent.
        changes.newCompanyImage = stored;
        waitTask(c.updateCompanyData(changes));
        QVERIFY(patches(*m_office).isEmpty());
    }

    // Without a copy, the setting's picture is downloaded for the page.
    void pictureDownloaded()
    {
        start({setting("image_url", "/files/demo_logo.png")});
        CompaniesController c;
        waitTask(c.dataCompanySetting());
        QFile shown(c.currentImage());
        QVERIFY(shown.open(QIODevice::ReadOnly));
        // These are the first four bytes of the PNG signature, so an error text saved in place of
        // the picture would not pass.
        QVERIFY(shown.readAll().startsWith("\x89PNG"));
    }

    // After a load naming USD and two rounding digits, the shared money helpers follow.
    void moneyFormatFollowsTheLoad()
    {
        start({setting("base.currency.id", "840"), setting("format.number.round_digit", "2")});
        // The one test here that uses the shared instance instead of a local controller.
        CompaniesController &c = CompaniesController::to();
        waitTask(c.dataCompanySetting());
        // Polled because the currency may still be on its way when the load's task has ended.
        QTRY_COMPARE(c.currency().code.value_or(QString()), QStringLiteral("USD"));
        // Two digits are the upper limit, not a fixed width: 1234.5 shows as 1,234.5 and is not
        // padded to 1,234.50.
        QTRY_COMPARE(GFunction::formatCurrency(1234.5), QStringLiteral("$ 1,234.5"));
        QCOMPARE(GFunction::getRoundDigit(), 2);
        QCOMPARE(c.currency().id.value_or(QString()), QStringLiteral("840"));
    }
};

// Runs with a QCoreApplication, which needs no display, so nothing in this test may create a
// window.
QTEST_GUILESS_MAIN(TestCompaniesSettings)
#include "tst_companiessettings.moc"
