// The language page's controller against the stand-in back office: which language an opening
// applies and caches, and what a tap sends and keeps.
#include "modules/settings/controllers/settinglanguagecontroller.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "unreachable.h"
#include "wait.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// Sets up a cached record, a reachability address or a server fault, runs the language controller,
// then compares four things: the language in Lang, the controller's locale, the record kept in
// Preferences and the requests the test office logged. Lang, Preferences and InstallSettings are
// shared by the whole process, so a test puts the state it depends on in place before it builds
// its controller. The office has to be running before its port, records or faults are used, which
// is why init() starts it first.
const QString kLang = QStringLiteral("lang");

// Builds the cached form of a language record as compact JSON. record("id") gives
// {"id":"language","key":"language","value":"id"}, where the first "id" is a field name and the
// last is the language code.
QString record(const QString &value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"id", "language"}, {"key", "language"}, {"value", value}}).toJson(QJsonDocument::Compact));
}

// The language code of the cached record, "<none>" without one.
QString cachedCode()
{
    if (!Preferences::instance()->contains(kLang))
        return "<none>";
    return QJsonDocument::fromJson(Preferences::instance()->getString(kLang).toUtf8()).object().value("value").toString();
}
} // namespace

// The private slots are the tests. QTest runs init() before each of them, and again before each
// row that a _data partner supplies.
class TestSettingLanguage : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

    void setReachable(bool on)
    {
        // The port is read from the running office, so start() must come first. The office keeps
        // running when the address is the unreachable one, so its log can still show that no
        // request came.
        const QString address = on ? QStringLiteral("127.0.0.1:%1").arg(m_office->port()) : unreachableAddress();
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
    }

    QList<LoggedRequest> sent(const QString &method) const
    {
        // Returns a copy of the log as it is now. A wait such as QTRY_COMPARE has to call sent()
        // again on each try, as the tests do, to see later requests.
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == u"/user_settings/language")
                out << r;
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(m_office.start(QJsonObject{}));
        // The server's record says "id" while the application starts in "en", so taking over the
        // server's answer shows up as a change.
        m_office->update(SignedInOffice::kSlug, "user_settings", "language", {{"value", "id"}});
        Lang::instance()->setLanguage("en");
        setReachable(true);
    }
    void cleanupTestCase()
    {
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), QString());
        Lang::instance()->setLanguage("en");
    }

    void opening_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("cached"); // the preference "lang", none when empty
        QTest::addColumn<bool>("serverFails");
        QTest::addColumn<QString>("before"); // the application's language before the opening
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QString>("cachedAfter");
        QTest::addColumn<int>("gets");
        // Starting in "id" makes the fall back to "en" visible; had the row started in English,
        // doing nothing would pass as well.
        QTest::newRow("offline, nothing cached: English, stored nowhere") << false << "" << false << "id" << "en" << "<none>" << 0;
        QTest::newRow("online, nothing cached: the server's, cached") << true << "" << false << "en" << "id" << "id" << 1;
        QTest::newRow("cached: no question asked") << true << record("id") << false << "en" << "id" << "id" << 0;
        // Only the applied language is mapped: "us" in the cache gives "en" in Lang, and the
        // cached record still reads "us" afterwards.
        QTest::newRow("cached \"us\" is English") << false << record("us") << false << "id" << "en" << "us" << 0;
        QTest::newRow("cached text without a code counts as none") << false << "{}" << false << "id" << "en" << "" << 0;
        // The one GET is counted although it fails. Staying in "id" shows that a refusal does not
        // lead to the English used when offline.
        QTest::newRow("the server's refusal applies nothing") << true << "" << true << "id" << "id" << "<none>" << 1;
    }
    void opening()
    {
        QFETCH(bool, online);
        QFETCH(QString, cached);
        QFETCH(bool, serverFails);
        QFETCH(QString, before);
        QFETCH(QString, applied);
        QFETCH(QString, cachedAfter);
        QFETCH(int, gets);
        setReachable(online);
        // A row with no cached text must leave the key unwritten, because cachedCode() tells a
        // missing key from an unusable text.
        if (!cached.isEmpty())
            Preferences::instance()->setString(kLang, cached);
        if (serverFails)
            m_office->addFault("GET", "/user_settings/language", Fault{.times = 1, .status = 500, .body = R"({"error":{"message":"Down"}})"});
        Lang::instance()->setLanguage(before);
        SettingLanguageController c;
        // The controller reports Lang's language as soon as it is built, so setLanguage() has to
        // come before the constructor.
        QCOMPARE(c.locale(), before);
        // Waiting for the whole opening lets the comparisons below run once, without retries.
        waitTask(c.getPrefs());
        QCOMPARE(Lang::instance()->language(), applied);
        QCOMPARE(c.locale(), applied);
        QCOMPARE(cachedCode(), cachedAfter);
        QCOMPARE(sent("GET").size(), gets);
    }

    // A tap applies at once and sends the PUT, also for the language already shown; the answer is cached.
    void tapSavesTheLanguage_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("tapped");
        QTest::newRow("another language") << "en" << "id";
        QTest::newRow("the language already chosen") << "en" << "en";
    }
    void tapSavesTheLanguage()
    {
        QFETCH(QString, current);
        QFETCH(QString, tapped);
        Lang::instance()->setLanguage(current);
        // Cache and language agree at the start, so the "en" to "en" row would show no PUT if the
        // controller skipped a choice that changes nothing.
        Preferences::instance()->setString(kLang, record(current));
        SettingLanguageController c;
        c.choose(tapped);
        // Compared without a wait: no event loop runs between the tap and this line, so the change
        // must happen inside choose() itself.
        QCOMPARE(Lang::instance()->language(), tapped); // before the server answers
        QCOMPARE(c.locale(), tapped);
        QTRY_COMPARE(sent("PUT").size(), 1);
        const QJsonObject body = sent("PUT").first().json().toObject();
        QCOMPARE((QStringList{body.value("key").toString(), body.value("value").toString(), body.value("type").toString()}),
                 (QStringList{"language", tapped, "string"}));
        // The office logs the PUT before the controller has handled the answer, so the cache needs
        // a wait of its own.
        QTRY_COMPARE(cachedCode(), tapped);
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "user_settings", "language")->value("value").toString(), tapped);
    }

    // Applying and caching are separate steps: the language moves to "id" at once, the 422 answer
    // stops the cache write, and the record stays "en".
    void refusedSaveKeepsTheCacheAndTheLanguage()
    {
        Preferences::instance()->setString(kLang, record("en"));
        m_office->addFault("PUT", "/user_settings/language", Fault{.times = 1, .status = 422, .body = R"({"error":{"message":"No"}})"});
        SettingLanguageController c;
        waitTask(c.changeLanguage("id"));
        QCOMPARE(Lang::instance()->language(), QString("id"));
        QCOMPARE(cachedCode(), QString("en"));
    }

    // A tap while the opening still waits for the server's older record: the tap wins, and its
    // answer stays the cache.
    void tapDuringTheOpeningWins()
    {
        m_office->addFault("GET", "/user_settings/language", Fault{.times = 1, .delayMs = 300});
        SettingLanguageController c;
        QCoro::Task<> opening = c.getPrefs();
        // The tap must come after the GET has reached the office; otherwise the two would not
        // overlap. The 300 ms delay then holds the answer back while the tap is saved.
        QTRY_COMPARE(sent("GET").size(), 1);
        waitTask(c.changeLanguage("en"));
        // The opening is finished before anything is compared, so a late answer has had its chance
        // to overwrite the tap. The task is moved because it cannot be copied.
        waitTask(std::move(opening));
        QCOMPARE(Lang::instance()->language(), QString("en"));
        QCOMPARE(c.locale(), QString("en"));
        QCOMPARE(cachedCode(), QString("en"));
    }
};

QTEST_MAIN(TestSettingLanguage)
#include "tst_settinglanguage.moc"
