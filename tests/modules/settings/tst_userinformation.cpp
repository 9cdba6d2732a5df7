// The user information page over the user controller and the stand-in back office: the phone it
// loads and sends, the desktop phone check, a refused save or upload (one message, the page
// stays with the input), and the page leaving after a save on its route but staying in the
// settings menu's pane.
#include "modules/settings/controllers/userinformationcontroller.h"
#include "modules/account/controllers/usercontroller.h"
#include "modules/settings/settingsroutes.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)

namespace {
// The route under the page. init() opens it first, so a page that leaves after a save has this
// name to come back to.
const QString kSettings = QStringLiteral("/setting");
}
Q_DECLARE_METATYPE(Fault)

class TestUserInformation : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // Time moves only by advance(), so a delayed message can be brought on at once instead of
    // waited for.
    ManualClock m_clock;
    QTemporaryDir m_dir;
    // Filled by the connection made in initTestCase(), which lasts for the whole run. init() and
    // open() empty it, so a case sees only its own messages.
    QList<Notifier::Snack> m_snacks;
    // Null in the cases that work on the controller alone; item(), click() and typeName() need a
    // show() before them.
    std::unique_ptr<QQuickView> m_view;

    // Opens the route over the settings screen and reads the record, with the phone stored so.
    UserInformationController *open(const QString &storedPhone)
    {
        // "r-ana" is the id of the record that init() stores, so this changes the signed-in user's
        // own phone before the controller reads it.
        m_office->update(SignedInOffice::kSlug, "user_roles", "r-ana", QJsonObject{{"mobile_phone", storedPhone}});
        Navigator::instance().go(Routes::userInformation);
        // Looked up after the route is opened: cleanup() empties the container, and no line here
        // puts the controller in by hand.
        UserInformationController *ctl = Container::instance().find<UserInformationController>();
        waitTask(ctl->setData());
        // The read itself is dropped from both logs, so a later check for no GET means that
        // nothing was read again.
        m_office->clearRequests();
        m_snacks.clear();
        return ctl;
    }
    QList<LoggedRequest> sent(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method)
                out << r;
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
    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        // A failed check returns from this helper only. The case is marked as failed, but its next
        // line still runs.
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void typeName(const QString &text)
    {
        // The page's field wraps the real text input and hands it out as "field"; the keys need
        // the focus on that inner item.
        QQuickItem *input = item("nameField")->property("field").value<QQuickItem *>();
        input->forceActiveFocus();
        // Select all and Delete make the typed text replace the old one. With an empty text the
        // loop sends nothing and the field is just cleared.
        QTest::keySequence(m_view.get(), QKeySequence::SelectAll);
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        for (const QChar ch : text)
            QTest::keyClick(m_view.get(), ch.toLatin1());
    }
    // The page on a desktop window, as its route or as the settings menu's pane shows it.
    bool show(bool asRoute)
    {
        m_view = std::make_unique<QQuickView>();
        // Has to come before setSource(), which loads the page at once and must already find the
        // modules it imports.
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 800);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/UserInformation.qml")));
        if (m_view->status() != QQuickView::Ready)
            return false;
        // Set after loading but before the window shows, so the page is first seen in the wanted
        // form. This one property is all that differs between the route and the pane.
        m_view->rootObject()->setProperty("showAppbar", asRoute);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get())
               && QTest::qWaitFor([this] { return item("saveButton") && item("saveButton")->isVisible(); }, 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The clock is a member of this object, so cleanupTestCase() takes it out again before the
        // object goes away.
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        registerSettingsRoutes(Navigator::instance());
        Navigator::instance().addRoute(kSettings, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().setRemovalDelay(60000);
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void init()
    {
        Navigator::instance().reset();
        SignedInOffice::User user;
        user.email = QStringLiteral("ana@toko.test");
        user.company = QStringLiteral(R"({"slug":"toko.demo","email":"ana@toko.test","company":{"name":"Toko"}})");
        const QJsonObject record{{"id", "r-ana"}, {"email", "ana@toko.test"}, {"name", "Ana"}, {"mobile_phone", ""}};
        QVERIFY(m_office.start(QJsonObject{{"user_roles", QJsonArray{record}}}, user));
        // The port is known only once the office has started. With this address the reachability
        // check asks the local office and not the network.
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", QStringLiteral("127.0.0.1:%1").arg(m_office->port()));
        InstallSettings::instance().set("reachability", "TIMEOUT_MS", "30000");
        // Linux has no phone check, so an empty phone can be saved. phoneCheck() changes the
        // system, and this line puts it back for the next row.
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        Navigator::instance().go(kSettings);
        m_snacks.clear();
    }

    void cleanup()
    {
        // The view goes first, while the route stack and the controllers its page is bound to
        // still exist.
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The number the field starts with and what a save sends: a national number gets +62, an
    // international one stays, none starts on Indonesia and goes as "-". Without a new picture the
    // record keeps its own.
    void phoneLoadedAndSent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sent");
        // Traced: "0812345678" loses its leading 0 and shows as "812345678" under ID; the save
        // puts +62 in front and sends "+62812345678".
        QTest::newRow("national") << "0812345678" << "ID" << "812345678" << "+62812345678";
        QTest::newRow("Singapore") << "+6591234567" << "SG" << "91234567" << "+6591234567";
        QTest::newRow("none") << "" << "ID" << "" << "-";
        QTest::newRow("a dash") << "-" << "ID" << "" << "-";
    }
    void phoneLoadedAndSent()
    {
        QFETCH(QString, stored);
        UserInformationController *ctl = open(stored);
        // QTEST compares with the named column of the current row.
        QTEST(ctl->phoneCountry(), "country");
        QTEST(ctl->phoneText(), "field");
        QCOMPARE(ctl->nameText(), QStringLiteral("Ana"));
        QCOMPARE(ctl->emailText(), QStringLiteral("ana@toko.test"));

        QVERIFY(waitTask(ctl->onSave(true)));
        const QList<LoggedRequest> puts = sent("PUT");
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json().toObject();
        QTEST(body.value("mobile_phone").toString(), "sent");
        QCOMPARE(body.value("name").toString(), QStringLiteral("Ana"));
        // Compared as a value, so a body without the key would fail: the empty list has to be
        // sent.
        QCOMPARE(body.value("attachments"), QJsonValue(QJsonArray()));
        // A picture goes up by POST, as refusedUpload() shows, so none may be logged here.
        QVERIFY(sent("POST").isEmpty());
    }

    // Windows and macOS check the number's length (9 refused, 10 pass) and refuse an empty one;
    // the other systems check neither.
    void phoneCheck_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        for (const char *os : {"windows", "macos"}) {
            // "812345678" has 9 characters and is refused; the row below adds one digit and passes
            // with an empty error text.
            QTest::addRow("%s, 9 characters", os) << os << "812345678" << UserInformationController::phoneInvalidText;
            QTest::addRow("%s, 10 characters", os) << os << "8123456789" << QString();
            QTest::addRow("%s, empty", os) << os << "" << UserInformationController::phoneRequiredText;
        }
        QTest::newRow("linux, 9 characters") << "linux" << "812345678" << QString();
        QTest::newRow("linux, empty") << "linux" << "" << QString();
        QTest::newRow("android, empty") << "android" << "" << QString();
    }
    void phoneCheck()
    {
        QFETCH(QString, os);
        QFETCH(QString, text);
        // phoneError() answers by the device's system, so it is set before the controller is made.
        Device::instance()->setOs(os);
        UserInformationController ctl;
        QTEST(ctl.phoneError(text), "error");
    }

    // A refused save shows one warning (the request layer's for a refusal, the server's text
    // otherwise), reads nothing again and leaves the typed name.
    void refusedSaveStays_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 400 << "The name is taken";
        QTest::newRow("server failure") << 500 << "Server down";
    }
    void refusedSaveStays()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        UserInformationController *ctl = open("0812345678");
        // Differs from the stored "Ana", so the check at the end can tell kept input from a record
        // read again.
        ctl->setNameText("Ana Baru");
        const QByteArray body = QStringLiteral(R"({"error":{"code":%1,"message":"%2"}})").arg(status).arg(message).toUtf8();
        m_office->addFault("PUT", "/users/.*", Fault{.status = status, .body = body});
        QVERIFY(!waitTask(ctl->onSave(true)));
        m_clock.advance(5000); // the request layer's warning comes late
        // The whole list is compared, so a second warning, from the controller on top of the
        // request layer, would fail the case.
        QCOMPARE(texts(Notifier::Kind::Warning), QStringList{message});
        QCOMPARE(sent("PUT").size(), 1);
        QVERIFY(sent("GET").isEmpty());
        QCOMPARE(ctl->nameText(), QStringLiteral("Ana Baru"));
        QVERIFY(!UserController::to()->savingProfile());
    }

    // A picture the server refuses: its one message, no PUT; the picture stays picked.
    void refusedUpload()
    {
        UserInformationController *ctl = open("0812345678");
        const QString big = m_dir.filePath("big.png");
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2 * 1024 * 1024 + 1 = 2097153 bytes, one more than 2 MiB. The bytes are no real image;
        // the size is what matters.
        file.write(QByteArray(2 * 1024 * 1024 + 1, 'x'));
        file.close();
        UserController::to()->setProfileImage(big);
        QVERIFY(!waitTask(ctl->onSave(true)));
        m_clock.advance(5000);
        // Counts messages of every kind, not just warnings, so nothing else may be shown beside
        // the upload's own text.
        QCOMPARE(m_snacks.size(), 1);
        QCOMPARE(m_snacks.first().text, QStringLiteral("Upload failed, photo size is too large"));
        QCOMPARE(sent("POST").size(), 1);
        QVERIFY(sent("PUT").isEmpty());
        QVERIFY(!UserController::to()->savingProfile());
        QCOMPARE(UserController::to()->profileImage(), big);
    }

    // After a save its own route closes; in the settings menu's pane the page stays with
    // "success" and the saved name.
    void saveLeavesOrStays_data()
    {
        QTest::addColumn<bool>("asRoute");
        QTest::newRow("its route") << true;
        QTest::newRow("the settings pane") << false;
    }
    void saveLeavesOrStays()
    {
        QFETCH(bool, asRoute);
        // Both rows start on the same route, so the different ending comes from showAppbar alone.
        Navigator::instance().go(Routes::userInformation);
        QVERIFY(show(asRoute));
        // The name arrives with the record some time after the page shows. Typing before that
        // could be overwritten by the load.
        QTRY_COMPARE(item("nameField")->property("text").toString(), QStringLiteral("Ana"));
        QCOMPARE(item("appBar")->isVisible(), asRoute);
        typeName("Ana Baru");
        m_office->clearRequests();
        click("saveButton");
        QTRY_COMPARE(sent("PUT").size(), 1);
        // Waits for the save and for the read that may follow it; only then are the route and the
        // messages final.
        QTRY_VERIFY(!UserController::to()->savingProfile() && !UserController::to()->loadingProfile());
        QCOMPARE(sent("PUT").first().json().toObject().value("name").toString(), QStringLiteral("Ana Baru"));
        QTRY_COMPARE(Navigator::instance().currentName(), asRoute ? kSettings : Routes::userInformation);
        // On its own route the page closes without a "success" message; in the pane that message
        // is the sign that the save went through.
        QCOMPARE(texts(Notifier::Kind::Success), asRoute ? QStringList{} : QStringList{Lang::t("success")});
        if (!asRoute)
            QCOMPARE(item("nameField")->property("text").toString(), QStringLiteral("Ana Baru"));
    }

    // An empty name is refused with "field_required"; from then on the form checks every change.
    void emptyNameRefused()
    {
        Navigator::instance().go(Routes::userInformation);
        QVERIFY(show(true));
        QTRY_COMPARE(item("nameField")->property("text").toString(), QStringLiteral("Ana"));
        typeName("");
        // Clearing the field shows no error yet: before the first save the form does not check
        // while typing.
        QCOMPARE(item("nameField")->property("errorText").toString(), QString());
        m_office->clearRequests();
        click("saveButton");
        QTRY_COMPARE(item("nameField")->property("errorText").toString(), Lang::t("field_required"));
        QCOMPARE(Container::instance().find<UserInformationController>()->validationMode(), UserInformationController::alwaysMode);
        // One letter removes the error without another save, which shows that each change is now
        // checked.
        typeName("B");
        QCOMPARE(item("nameField")->property("errorText").toString(), QString());
        QVERIFY(sent("PUT").isEmpty());
        QCOMPARE(Navigator::instance().currentName(), Routes::userInformation);
    }
};

QTEST_MAIN(TestUserInformation)
#include "tst_userinformation.moc"
