// The company profile page ("/setting_company_name") shown offscreen over the real companies
// controller and the stand-in back office: what it loads, what a save sends, and its ways out.

#include "modules/company/companyroutes.h"
#include "modules/company/controllers/companiescontroller.h"

#include "core/clock.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"
#include "unreachable.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in as static plugins. Without these imports the engine could not load
// the types the page uses.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CompanyPlugin)

namespace {
const QString kRoute = QStringLiteral("/setting_company_name");
// Entered before the page in init(), so it lies underneath; tests take being back here as the sign
// that the page has closed.
const QString kSettings = QStringLiteral("/setting");

// Every setting this test needs is a text, so the type is fixed.
QJsonObject setting(const QString &key, const QString &value)
{
    return {{"key", key}, {"type", "string"}, {"value", value}};
}
} // namespace
Q_DECLARE_METATYPE(Fault)

class TestCompaniesSettingView : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // Installed as the process clock in initTestCase(). Timers set on it run only when a test
    // advances it, which keeps the page's pause from slowing the run.
    ManualClock m_clock;
    QList<Notifier::Snack> m_snacks;
    // Made anew by open() and destroyed by cleanup(), so each test has its own engine and page.
    std::unique_ptr<QQuickView> m_view;
    // Not owned here: open() fetches it from the container. Use it only between open() and the end
    // of the test, as cleanup() resets the container.
    CompaniesController *m_controller = nullptr;

    // The probe reaches the stand-in (online) or a port where nothing answers (offline).
    void setReachable(bool online)
    {
        // The probe is pointed at the office's current port, so this has to run after the office
        // has started.
        QString address = QStringLiteral("127.0.0.1:%1").arg(m_office->port());
        if (!online) {
            address = unreachableAddress();
        }
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", address);
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "30000");
    }

    // Opens the route over the settings menu and shows its page until its load has ended (with
    // loaded, until both reads are done).
    bool open(bool online = true, bool loaded = true)
    {
        // Set before the route is entered, so the page's first look at the connection already
        // meets the wanted state.
        setReachable(online);
        Navigator::instance().go(kRoute);
        // Looked up after go(), because the page and the test must share one controller; a local
        // one would never see what the page does.
        m_controller = Container::instance().find<CompaniesController>();
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Company/CompaniesSettingView.qml")));
        if (m_view->status() != QQuickView::Ready)
            return false;
        m_view->resize(1280, 800);
        m_view->show();
        // Clicks and keys are sent to the window, so it has to be exposed before a test can use
        // them.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return false;
        // For tests where a read fails or the page is offline, profileLoaded() may never turn
        // true, so only the settings load is awaited. The extra 200 ms lets the rest settle, and
        // the comma expression then yields true.
        if (!loaded)
            return QTest::qWaitFor([this] { return !m_controller->isLoadingSetting(); }, 5000) && (QTest::qWait(200), true);
        return QTest::qWaitFor([this] { return !m_controller->isLoadingSetting() && m_controller->profileLoaded(); }, 5000);
    }

    // The sliding panel has gone: taps reach the page again.
    bool panelClosed() const
    {
        // A cover that can't be found counts as not closed, so a renamed item fails the test
        // instead of passing unnoticed.
        QQuickItem *cover = item("panelCover");
        return cover && !cover->isVisible();
    }

    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }

    // Sends a real mouse press at the item's centre, so whatever lies on top receives it: a panel
    // still open would swallow the tap. The item must be visible but need not be enabled, which
    // lets a test click a disabled button and check that nothing happens.
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Replaces a field's text by typing.
    void type(const QString &field, const QString &text)
    {
        // The named item wraps the actual text input, which it exposes as its "field" property;
        // focus and keys have to go to that inner item.
        QQuickItem *input = item(field)->property("field").value<QQuickItem *>();
        input->forceActiveFocus();
        QTest::keySequence(m_view.get(), QKeySequence::SelectAll);
        // Typing replaces the selection, but an empty text has no key to do so, hence Delete.
        // Other characters pass through toLatin1(), so only Latin-1 text can be typed here.
        if (text.isEmpty())
            QTest::keyClick(m_view.get(), Qt::Key_Delete);
        else
            for (const QChar ch : text)
                QTest::keyClick(m_view.get(), ch.toLatin1());
    }

    QString fieldText(const QString &field) const { return item(field)->property("text").toString(); }

    // Lists the matching requests as "rest of path=value": a PATCH of Bogor to
    // /company_settings/company.city, with the prefix /company_settings/, gives
    // "company.city=Bogor". An emptied value shows as "image_url=". For GETs only the number of
    // entries is of use.
    QStringList sent(const QString &method, const QString &prefix) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            // Store profile requests carry their text under "slug_alias", company settings under
            // "value".
            if (r.method == method && r.path.startsWith(prefix))
                out << r.path.mid(prefix.size()) + '=' + r.json().toObject().value(r.path.startsWith("/store") ? "slug_alias" : "value").toString();
        }
        return out;
    }

    // Saves and lets the page's pause before the picture and alias steps pass.
    void save()
    {
        // Counted before the click, so that a timer set by this save can be told from those
        // already waiting.
        const int timers = m_clock.pendingTimers();
        click("bottomSave");
        // The clock must not move until the pause's timer exists: advancing too early would leave
        // the timer waiting and the save would never end. A save that ends without a pause is let
        // through by the second condition.
        QTRY_VERIFY(m_clock.pendingTimers() > timers || !m_controller->profileSaving());
        m_clock.advance(2000);
        QTRY_VERIFY(!m_controller->profileSaving());
    }

private slots:
    void initTestCase()
    {
        // Comes before any page is opened, so that the timers started later all use the manual
        // clock.
        Clock::setInstance(&m_clock);
        registerCompanyRoutes(Navigator::instance());
        // The menu's own page is never shown; only its route name is compared, so the address need
        // not lead to a real page.
        Navigator::instance().addRoute(kSettings, QUrl(QStringLiteral("qrc:/none.qml")));
        // The closed page's controller stays while the test still looks at the page.
        Navigator::instance().setRemovalDelay(60000);
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }

    // The clock is a member of this object, so it is taken out before the object is destroyed and
    // leaves no dangling pointer behind.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void init()
    {
        Navigator::instance().reset();
        SignedInOffice::User user;
        user.email = QStringLiteral("owner@toko.test");
        // The phone is stored although the page has no field for it, so that a save sending it by
        // mistake would show in the list of PATCHes.
        QVERIFY(m_office.start(QJsonObject{{"company_settings",
                                            QJsonArray{setting("company.name", "Toko Demo"), setting("company.address", "Jl. Merdeka 10"),
                                                       setting("company.city", "Bandung"), setting("company.postal_code", "40111"),
                                                       setting("company.phone", "0812345"),
                                                       setting("image_url", "/files/demo_logo.png")}}},
                               user));
        const QJsonObject membership = m_office->records(QString(), "user_companies").first();
        Preferences::instance()->setString("company", QString::fromUtf8(QJsonDocument(membership).toJson(QJsonDocument::Compact)));
        // The store profile is kept under the id of the company inside the membership, not under
        // the membership's own id; loadAndSave() expects the alias to be sent to that same id.
        const QString detail = membership.value("company").toObject().value("id").toString();
        m_office->insert(SignedInOffice::kSlug, "store_profiles", QJsonObject{{"id", detail}, {"slug_alias", "tokodemo"}});
        // Puts the menu beneath the page. Without it a closing page would have nothing to return
        // to.
        Navigator::instance().go(kSettings);
        m_office->clearRequests();
        m_snacks.clear();
    }

    void cleanup()
    {
        // The view goes first, since its page still uses the controller that the container holds.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The fields fill from the settings and the store profile; the phone, which the page does not
    // show, is never sent; the alias is saved after the settings; the page then closes with "success".
    void loadAndSave()
    {
        QVERIFY(open());
        // online() can be false even though the office answers, on a machine with no network
        // interface; the page would then show its offline state and have no form to test.
        if (!m_controller->online())
            QSKIP("no network interface is up on this machine");
        QCOMPARE(fieldText("nameField"), QStringLiteral("Toko Demo"));
        QCOMPARE(fieldText("addressField"), QStringLiteral("Jl. Merdeka 10"));
        QCOMPARE(fieldText("cityField"), QStringLiteral("Bandung"));
        QCOMPARE(fieldText("postalCodeField"), QStringLiteral("40111"));
        // Polled, unlike the fields above, so the alias may appear slightly later.
        QTRY_COMPARE(fieldText("slugAliasField"), QStringLiteral("tokodemo"));
        QVERIFY(item("companyImage")->isVisible());
        QVERIFY(!item("storeIcon")->isVisible());
        QVERIFY(item("bottomSave")->isEnabled());

        type("cityField", "Bogor");
        type("slugAliasField", "toko-bogor");
        save();
        // The whole list is compared, so this also proves that the unchanged name, address and
        // postal code, and the hidden phone, were not sent.
        QCOMPARE(sent("PATCH", "/company_settings/"), QStringList{"company.city=Bogor"});
        QCOMPARE(sent("PATCH", "/store_profiles/"), QStringList{Company::stored()->company.id + "=toko-bogor"});
        QCOMPARE(Navigator::instance().currentName(), kSettings);
        // Two requests were sent, yet the user gets a single message.
        QCOMPARE(m_snacks.size(), 1);
        QCOMPARE(m_snacks.first().kind, Notifier::Kind::Success);
        QCOMPARE(m_snacks.first().text, Lang::t("success"));
    }

    // A refused change shows one warning with the server's message; nothing after it is sent and
    // the page stays open with what was typed.
    void refusedSaveStaysOpen()
    {
        m_office->addFault("PATCH", "/company_settings/company\\.city",
                           Fault{.status = 422, .body = R"({"error":{"code":422,"message":"The city is unknown"}})"});
        QVERIFY(open());
        type("cityField", "Atlantis");
        // Clicked directly instead of through save(): the refusal ends the save before the pause,
        // so the clock need not be moved.
        click("bottomSave");
        QTRY_VERIFY(!m_controller->profileSaving());
        QCOMPARE(m_snacks.size(), 1);
        QCOMPARE(m_snacks.first().kind, Notifier::Kind::Warning);
        QCOMPARE(m_snacks.first().text, QStringLiteral("The city is unknown"));
        QVERIFY(sent("PATCH", "/store_profiles/").isEmpty());
        QCOMPARE(Navigator::instance().currentName(), kRoute);
        QCOMPARE(fieldText("cityField"), QStringLiteral("Atlantis"));
    }

    // Save stays off until the settings and the store profile are both read; fields are filled
    // only after both.
    void saveWaitsForBothReads_data()
    {
        QTest::addColumn<QString>("failing"); // "" : none
        QTest::addColumn<bool>("saveOn");
        QTest::newRow("both read") << "" << true;
        QTest::newRow("settings unread") << "/company_settings" << false;
        QTest::newRow("store profile unread") << "/store_profiles/.*" << false;
    }

    void saveWaitsForBothReads()
    {
        QFETCH(QString, failing);
        QFETCH(bool, saveOn);
        if (!failing.isEmpty())
            m_office->addFault("GET", failing, Fault{.times = -1, .status = 500, .body = R"({"error":{"code":500,"message":"down"}})"});
        // Waits for the settings load alone, because in the failing rows the profile never counts
        // as loaded.
        QVERIFY(open(true, false));
        QCOMPARE(item("bottomSave")->isEnabled(), saveOn);
        // In the last row the settings were read well and only the store profile failed, yet the
        // name field must stay empty too.
        QCOMPARE(fieldText("nameField"), saveOn ? QStringLiteral("Toko Demo") : QString());
        // In the failing rows the button is disabled and the click does nothing. In the first row
        // the save does run, but no field was changed, so no PATCH is expected there either.
        click("bottomSave");
        QTest::qWait(100);
        QCOMPARE(sent("PATCH", "/").size(), 0);
        // Checked only where saving is off, since a save with nothing to send may go on to close
        // the page.
        if (!saveOn)
            QCOMPARE(Navigator::instance().currentName(), kRoute);
    }

    // Offline the page says so and offers to try again, which reads again without testing the
    // connection: the page stays offline, with nothing to save.
    void offline()
    {
        QVERIFY(open(false, false));
        QVERIFY(!m_controller->online());
        QVERIFY(item("profileOffline")->isVisible());
        QVERIFY(!item("profileForm")->isVisible());
        QVERIFY(!item("bottomSave")->isEnabled());
        // Collects the text of the panel's direct children; those without a text property add an
        // empty string, which does no harm to the search below.
        QStringList texts;
        for (QQuickItem *child : item("profileOffline")->childItems())
            texts << child->property("text").toString();
        QVERIFY(texts.contains(Lang::t("no_connection")));
        QCOMPARE(item("tryAgainButton")->property("text").toString(), Lang::t("try_again"));

        // Taken before the click and compared as a difference, because opening the page may
        // already have read the settings.
        const qsizetype reads = sent("GET", "/company_settings").size();
        // The office can be reached again from here on. That the page still shows itself offline
        // after the second read proves that trying again does not repeat the probe.
        setReachable(true);
        click("tryAgainButton");
        QTRY_COMPARE(sent("GET", "/company_settings").size(), reads + 1);
        QTRY_VERIFY(!m_controller->isLoadingSetting());
        QVERIFY(m_controller->isReload());
        QVERIFY(item("profileOffline")->isVisible());
    }

    // The picker's delete shows the store icon; cancelling keeps the company picture, saving
    // empties it on the server.
    void deletedPicture_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("delete, then cancel") << false;
        QTest::newRow("delete, then save") << true;
    }

    void deletedPicture()
    {
        QFETCH(bool, saved);
        QVERIFY(open());
        if (!m_controller->online())
            QSKIP("no network interface is up on this machine");
        Preferences *prefs = Preferences::instance();
        // Gives the preference a value first, so that both outcomes can be told apart: saving has
        // to remove it, cancelling has to leave it.
        prefs->setString("image_url", m_controller->currentImage());
        // Calls the page's own function, so the test does not depend on where the picture has to
        // be tapped.
        QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "openPickImageSheet"));
        // The item may not exist until the panel is open, so it is checked for null before its
        // visibility is read.
        QTRY_VERIFY(item("pickDelete") && item("pickDelete")->isVisible());
        QTest::qWait(300); // the panel slides up
        click("pickDelete");
        QTRY_VERIFY(item("storeIcon")->isVisible());
        QVERIFY(!item("companyImage")->isVisible());
        // While the cover is up it would take the click meant for the save or cancel button below.
        QTRY_VERIFY(panelClosed());
        if (saved) {
            save();
            // Deleting is sent as an empty text under the same key, not as a request to remove the
            // setting.
            QCOMPARE(sent("PATCH", "/company_settings/"), QStringList{"image_url="});
            QVERIFY(!prefs->contains("image_url"));
            QCOMPARE(Navigator::instance().currentName(), kSettings);
        } else {
            click("bottomCancel");
            QCOMPARE(Navigator::instance().currentName(), kSettings);
            QVERIFY(sent("PATCH", "/").isEmpty());
            // The mark has to be dropped on cancel, or a later save could empty the picture after
            // all.
            QVERIFY(!m_controller->isDeleteImage());
            QVERIFY(prefs->contains("image_url"));
        }
    }

    // The picture shown: the picked one, else the current one; the store icon after a delete or
    // when the company has none.
    void pictureShown_data()
    {
        QTest::addColumn<bool>("companyPicture");
        // Carried out in the order given: "delete" followed by "pick" must end with the picked
        // picture, so a pick overrides an earlier delete.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown"); // "current", "picked" or "icon"
        QTest::newRow("the company's") << true << QStringList{} << "current";
        QTest::newRow("picked") << true << QStringList{"pick"} << "picked";
        QTest::newRow("deleted") << true << QStringList{"delete"} << "icon";
        QTest::newRow("picked after a delete") << true << QStringList{"delete", "pick"} << "picked";
        QTest::newRow("none") << false << QStringList{} << "icon";
        QTest::newRow("none, picked") << false << QStringList{"pick"} << "picked";
    }

    void pictureShown()
    {
        QFETCH(bool, companyPicture);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        if (!companyPicture) {
            // Empties the setting's value but leaves the setting in place, and does so before the
            // page opens, so the first load already finds no picture.
            for (const QJsonObject &s : m_office->records(SignedInOffice::kSlug, "company_settings")) {
                if (s.value("key").toString() == u"image_url")
                    m_office->update(SignedInOffice::kSlug, "company_settings", s.value("id").toString(), {{"value", ""}});
            }
        }
        QVERIFY(open());
        const QString current = m_controller->currentImage();
        // Confirms the row's starting point, so a failed picture download is reported here and not
        // as a wrong picture further down.
        QCOMPARE(current.isEmpty(), !companyPicture);
        // Has to outlive the checks below, because the picked file disappears together with the
        // directory.
        QTemporaryDir dir;
        const QString picked = dir.filePath("picked.png");
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
        file.close();
        for (const QString &step : steps) {
            // The controller is called directly, past the picker. Any step other than "pick" is
            // taken as a delete.
            if (step == u"pick")
                m_controller->setCompanyImage(picked);
            else
                m_controller->deleteCompanyImage();
        }
        QQuickItem *image = item("companyImage");
        QCOMPARE(item("storeIcon")->isVisible(), shown == u"icon");
        QCOMPARE(image->isVisible(), shown != u"icon");
        // The page holds the picture as a file address and the controller as a path, so the
        // address is turned back into a path before comparing.
        if (shown != u"icon")
            QCOMPARE(image->property("source").toUrl().toLocalFile(), shown == u"picked" ? picked : current);
    }

    // An emptied alias is not sent: the stored one stays.
    void emptyAliasSendsNoStoreProfile()
    {
        QVERIFY(open());
        if (!m_controller->online())
            QSKIP("no network interface is up on this machine");
        // Waits until the alias is filled in; otherwise a late load could put it back after the
        // field was emptied.
        QTRY_COMPARE(fieldText("slugAliasField"), QStringLiteral("tokodemo"));
        type("slugAliasField", QString());
        // Makes sure the empty text reached the controller, so the missing request below is its
        // decision and not a lost keystroke.
        QCOMPARE(m_controller->slugAliasField(), QString());
        save();
        QVERIFY(sent("PATCH", "/store_profiles/").isEmpty());
        // Leaving the alias out is not an error: the save still ends well and closes the page.
        QCOMPARE(Navigator::instance().currentName(), kSettings);
    }

    // A picked picture left by the back gesture sends nothing and is forgotten.
    void backForgetsThePick()
    {
        QVERIFY(open());
        QTemporaryDir dir;
        const QString picked = dir.filePath("picked.png");
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
        file.close();
        m_controller->setCompanyImage(picked);
        // Shows that the pick was registered, without which the checks after going back would
        // prove nothing.
        QVERIFY(m_controller->isChangeImage());
        QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "back"));
        QCOMPARE(Navigator::instance().currentName(), kSettings);
        QVERIFY(!m_controller->isChangeImage());
        QCOMPARE(m_controller->pickedImage(), QString());
        // Going back also drops the loaded settings, not just the picked picture.
        QVERIFY(m_controller->companySettings().isEmpty());
        // Gives a request started by the back step time to reach the log before its absence is
        // checked.
        QTest::qWait(50);
        QVERIFY(sent("PATCH", "/").isEmpty() && sent("POST", "/").isEmpty());
    }
};

// A QQuickView needs a GUI application, which this macro creates.
QTEST_MAIN(TestCompaniesSettingView)
#include "tst_companiessettingview.moc"
