// The company profile pane of the settings menu over the companies controller and the stand-in
// back office: a save sends only what changed, pauses, removes a deleted logo, saves a non-empty
// domain and stays with "success"; a refusal stops it with one warning; the fields' limits.
#include "modules/settings/controllers/companyprofilecontroller.h"
#include "modules/company/controllers/companiescontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)

namespace {
const QString kSettings = QStringLiteral("/setting");

QJsonObject setting(const QString &key, const QString &value)
{
    return {{"key", key}, {"type", "string"}, {"value", value}};
}
} // namespace

class TestCompanyProfile : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // Moves only through advance(), so the pause inside a save lasts until the test ends it,
    // however slow the machine is.
    ManualClock m_clock;
    // Filled by the connection made in initTestCase() and emptied at the end of init(), so it
    // holds the current test's snacks only.
    QList<Notifier::Snack> m_snacks;
    std::unique_ptr<QQuickView> m_view;
    // open() sets both pointers and cleanup() does not clear them, so a test must call open()
    // before it uses either.
    CompaniesController *m_companies = nullptr;
    CompanyProfileController *m_profile = nullptr;

    void setReachable(bool online)
    {
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES",
                                        online ? QStringLiteral("127.0.0.1:%1").arg(m_office->port()) : unreachableAddress());
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "30000");
    }

    // The pane as the settings screen builds it, its load ended (with loaded, both reads done).
    bool open(bool online = true, bool loaded = true)
    {
        // The network state is set before the controllers and the view are built, so their first
        // load already meets it.
        setReachable(online);
        m_profile = CompanyProfileController::prepare();
        m_companies = &CompaniesController::to();
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 800);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/CompanyProfileView.qml")));
        if (m_view->status() != QQuickView::Ready)
            return false;
        m_view->show();
        // Clicks and keys go to this window, so it has to be exposed before a test sends them.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return false;
        // offline() passes loaded as false: the wait then ends when the load flag drops, whatever
        // was read.
        if (!loaded)
            return QTest::qWaitFor([this] { return !m_companies->isLoadingSetting(); }, 5000);
        return QTest::qWaitFor([this] { return !m_companies->isLoadingSetting() && m_companies->profileLoaded(); }, 5000);
    }

    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }
    // The name must exist in the loaded view, because the result of item() is used without a null
    // check.
    QString fieldText(const QString &field) const { return item(field)->property("text").toString(); }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        // mouseClick() takes window coordinates, so the item's centre is mapped to the scene
        // first.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void type(const QString &field, const QString &text)
    {
        // The named item is a wrapper; its "field" property holds the input that takes the focus
        // and the keys. Selecting all and deleting comes first, so an empty text leaves the field
        // empty, which is how saveStays() clears the domain.
        QQuickItem *input = item(field)->property("field").value<QQuickItem *>();
        input->forceActiveFocus();
        QTest::keySequence(m_view.get(), QKeySequence::SelectAll);
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        // One key event per character lets the field's limit act as it does on real typing. The
        // text must be Latin-1, since toLatin1() turns other characters into 0.
        for (const QChar ch : text)
            QTest::keyClick(m_view.get(), ch.toLatin1());
    }
    // "key=value" of each PATCH to the path prefix, in order.
    QStringList sent(const QString &prefix) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == u"PATCH" && r.path.startsWith(prefix))
                out << r.path.mid(prefix.size()) + '='
                           + r.json().toObject().value(r.path.startsWith("/store") ? "slug_alias" : "value").toString();
        }
        return out;
    }
    QStringList texts(Notifier::Kind kind) const
    {
        QStringList out;
        for (const Notifier::Snack &s : m_snacks)
            if (s.kind == kind)
                out << s.text;
        return out;
    }

private slots:
    void initTestCase()
    {
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // Only the route's name matters here; the pane itself is loaded by open(), not by the
        // navigator.
        Navigator::instance().addRoute(kSettings, QUrl(QStringLiteral("qrc:/none.qml")));
        // Connected once for the whole run; connecting in init() would record each snack several
        // times from the second test on.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }
    // The clock is a member of this object, so the global pointer to it must be dropped before the
    // object goes.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void init()
    {
        Navigator::instance().reset();
        SignedInOffice::User user;
        user.email = QStringLiteral("owner@toko.test");
        QVERIFY(m_office.start(QJsonObject{{"company_settings",
                                            QJsonArray{setting("company.name", "Toko Demo"), setting("company.address", "Jl. Merdeka 10"),
                                                       setting("company.city", "Bandung"), setting("company.postal_code", "40111"),
                                                       setting("company.phone", "0812345"), setting("image_url", "/files/demo_logo.png")}}},
                               user));
        // The signed-in user's membership becomes the opened company in the preferences. The id
        // nested in its "company" object is reused for the store profile, which ties the domain
        // "tokodemo" to that company.
        const QJsonObject membership = m_office->records(QString(), "user_companies").first();
        Preferences::instance()->setString("company", QString::fromUtf8(QJsonDocument(membership).toJson(QJsonDocument::Compact)));
        const QString detail = membership.value("company").toObject().value("id").toString();
        m_office->insert(SignedInOffice::kSlug, "store_profiles", QJsonObject{{"id", detail}, {"slug_alias", "tokodemo"}});
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        Navigator::instance().go(kSettings);
        // Cleared last, so that requests and snacks from the preparation above do not count in the
        // tests.
        m_office->clearRequests();
        m_snacks.clear();
    }

    void cleanup()
    {
        // The view goes before the container is reset, so no QML item outlives the controllers it
        // reads.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Only changed settings go, never the phone; the pause comes before the picture removal and the
    // domain; a non-empty domain is saved even unchanged, an emptied one is not; then "success"
    // and the pane stays with the saved values.
    void saveStays_data()
    {
        QTest::addColumn<QString>("city");   // "" leaves the field
        QTest::addColumn<QString>("domain"); // "-" empties it, "" leaves it
        QTest::addColumn<bool>("deleteLogo");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("afterPause");
        // The rows with "=tokodemo" show the domain going out though nobody touched it; the
        // emptied row expects no request after the pause.
        QTest::newRow("nothing changed") << "" << "" << false << QStringList{} << QStringList{"=tokodemo"};
        QTest::newRow("the city and the domain")
            << "Bogor" << "toko-bogor" << false << QStringList{"company.city=Bogor"} << QStringList{"=toko-bogor"};
        QTest::newRow("the domain emptied") << "" << "-" << false << QStringList{} << QStringList{};
        // Removing the logo is a PATCH of image_url with an empty value. It belongs to the second
        // list because it waits for the pause, unlike the other settings.
        QTest::newRow("the logo deleted") << "" << "" << true << QStringList{} << QStringList{"image_url=", "=tokodemo"};
    }
    void saveStays()
    {
        QFETCH(QString, city);
        QFETCH(QString, domain);
        QFETCH(bool, deleteLogo);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, afterPause);
        QVERIFY(open());
        // The server is local, yet online() also depends on the machine having a network
        // interface, so without one the test is skipped rather than failed.
        if (!m_companies->online())
            QSKIP("no network interface is up on this machine");
        // Typing has to wait until the loaded domain has reached the field.
        QTRY_COMPARE(fieldText("slugAliasField"), QStringLiteral("tokodemo"));
        if (!city.isEmpty())
            type("cityField", city);
        if (!domain.isEmpty())
            type("slugAliasField", domain == u"-" ? QString() : domain);
        if (deleteLogo) {
            m_companies->deleteCompanyImage();
            // The icon appearing in the logo's place shows that the pane has taken in the
            // deletion.
            QTRY_VERIFY(item("storeIcon")->isVisible());
        }
        // Counted before the click, because other timers may already be pending; a higher count
        // afterwards means the save has reached its pause.
        const int timers = m_clock.pendingTimers();
        click("saveButton");
        QTRY_VERIFY(m_clock.pendingTimers() > timers);
        QVERIFY(m_profile->isSaving());
        // Checked while the clock stands still: the changed settings are out, and the domain must
        // not be.
        QCOMPARE(sent("/company_settings/"), settings);
        QVERIFY(sent("/store_profiles/").isEmpty());
        m_clock.advance(CompanyProfileController::pauseMs);
        QTRY_VERIFY(!m_profile->isSaving());
        // Logo removal and domain go into one list so that their order is compared too, which
        // sent() cannot do with its single prefix. The profile's id is left out, hence
        // "=tokodemo".
        QStringList later;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method != u"PATCH")
                continue;
            if (r.path == u"/company_settings/image_url")
                later << "image_url=" + r.json().toObject().value("value").toString();
            else if (r.path.startsWith("/store_profiles/"))
                later << "=" + r.json().toObject().value("slug_alias").toString();
        }
        QCOMPARE(later, afterPause);
        // Looks at the whole save once it has ended, so a phone sent after the pause would be
        // caught as well.
        for (const QString &s : sent("/company_settings/"))
            QVERIFY2(!s.startsWith("company.phone"), qPrintable(s));
        QCOMPARE(texts(Notifier::Kind::Success), QStringList{Lang::t("success")});
        QCOMPARE(Navigator::instance().currentName(), kSettings);
        QVERIFY(item("profileForm")->isVisible());
        if (!city.isEmpty())
            QCOMPARE(fieldText("cityField"), city);
        // The preferences must lose their own image_url entry, not just the server's record.
        if (deleteLogo)
            QVERIFY(!Preferences::instance()->contains("image_url"));
    }

    // The first refusal ends the save with one warning, the server's text; nothing after it goes,
    // and the typed values stay.
    void refusalStops_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("unprocessable") << 422;
        QTest::newRow("server failure") << 500;
    }
    void refusalStops()
    {
        QFETCH(int, status);
        const QByteArray body = QStringLiteral(R"({"error":{"code":%1,"message":"The city is unknown"}})").arg(status).toUtf8();
        // The path is a regular expression, hence the escaped dot. Only the city's PATCH is
        // refused; the reads and the other settings are answered normally.
        m_office->addFault("PATCH", "/company_settings/company\\.city", Fault{.status = status, .body = body});
        QVERIFY(open());
        if (!m_companies->online())
            QSKIP("no network interface is up on this machine");
        type("cityField", "Atlantis");
        click("saveButton");
        QTRY_VERIFY(!m_profile->isSaving());
        // Lets any timer left behind by the stopped save fire, so that a late request or snack
        // would show in the checks below.
        m_clock.advance(5000);
        QCOMPARE(texts(Notifier::Kind::Warning), QStringList{"The city is unknown"});
        QVERIFY(texts(Notifier::Kind::Success).isEmpty());
        QVERIFY(sent("/store_profiles/").isEmpty());
        QCOMPARE(fieldText("cityField"), QStringLiteral("Atlantis"));
        QCOMPARE(Navigator::instance().currentName(), kSettings);
    }

    // Typed past their limits, the fields keep 150, 100, 150, 60 and 10 characters.
    void fieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("name") << "nameField" << 150;
        QTest::newRow("domain") << "slugAliasField" << 100;
        QTest::newRow("address") << "addressField" << 150;
        QTest::newRow("city") << "cityField" << 60;
        QTest::newRow("postal code") << "postalCodeField" << 10;
    }
    void fieldLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QVERIFY(open());
        if (!m_companies->online())
            QSKIP("no network interface is up on this machine");
        // Five characters too many are typed: for the postal code 15 go in and 10 must remain.
        // type() clears the seeded text first, so it does not count towards the limit.
        type(field, QString(limit + 5, QLatin1Char('a')));
        QCOMPARE(fieldText(field).size(), limit);
    }

    // Offline: the warning, the no-connection view and no save bar.
    void offline()
    {
        // There is no skip here, as the test expects to be offline anyway.
        QVERIFY(open(false, false));
        QTRY_COMPARE(texts(Notifier::Kind::Warning), QStringList{Lang::t("no_connection")});
        QVERIFY(!m_companies->online());
        QVERIFY(item("profileOffline")->isVisible());
        QVERIFY(!item("profileForm")->isVisible());
        QVERIFY(!item("profileBottomBar")->isVisible());
    }
};

// The test shows a window and sends input to it, so it needs a GUI application object.
QTEST_MAIN(TestCompanyProfile)
#include "tst_companyprofile.moc"
