// The transaction settings page offscreen against the stand-in back office: the rows each edition
// and system shows, the final-discount choice, the failed load, and one switch's save as the back
// office receives it.
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Starts an office with a chosen outlet, edition and final discount, opens the transaction page on
// it, and reads rows, titles and switches by object name. Data runs from outletRecord() through
// the office to the page when it loads, and back as a PUT when a switch is toggled, where the test
// reads it from the office's log. The system, the edition and the server's faults have to be set
// before show(), because opening the page starts the load. init() empties the database and
// cleanup() drops the controllers, so that a page does not start from the previous test's outlet.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)

namespace {
// The names the tests look for, in the order used for every row comparison. A row left out of this
// list is ignored by shownRows() and dropped by ordered(), so a new row on the page has to be
// added here to be tested.
const QStringList kRows{"rowBarcode",      "rowNewRow",          "rowSelectCustomer",      "rowCustomer",
                        "rowDineIn",       "rowTakeAway",        "rowFreeTable",           "rowReservation",
                        "rowTolerance",    "rowWarehouse",       "rowTax",                 "rowTaxField",
                        "rowServiceCharge", "rowServiceChargeFields", "rowReceivable",     "rowStock",
                        "rowFinalDiscount", "rowAuthenticatedDiscount", "rowAuthenticatedPrice"};

// Holds the two kinds of settings an outlet has: typed values under "setting", where only
// reservation varies, and a list of key and text pairs under "other_fields". There is no "new_row"
// field, which leaves that switch off at the start.
QJsonObject outletRecord(bool reservation)
{
    const auto field = [](const QString &key, const QString &value) {
        // Values are text here, even for switches: select_customer is "true" as a string, not a
        // JSON boolean.
        return QJsonObject{{"id", "f-" + key}, {"type", "text"}, {"key", key}, {"value", value}};
    };
    return QJsonObject{
        {"id", "o1"},
        {"name", "Pusat"},
        {"code", "PST"},
        {"setting", QJsonObject{{"dine_in", true},
                                {"reservation", reservation},
                                {"is_use_tax", true},
                                {"tax", QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"rate", 11}}},
                                {"is_use_service_charge", true},
                                {"service_charge", QJsonObject{{"account", QJsonObject{{"id", "a1"}, {"name", "Service"}}},
                                                               {"rate", 5}}}}},
        {"other_fields", QJsonArray{field("select_customer", "true"), field("customer", "c1"), field("customer_name", "Budi"),
                                    field("note", "Thanks")}},
    };
}
} // namespace

class TestTransactionPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SignedInOffice m_office;

    bool startOffice(bool restaurant, bool reservation, const QString &finalDiscount = "before_taxes")
    {
        // The edition is an install setting read by the application, not part of the office's
        // data. It outlasts the test, so each call writes it for both editions.
        InstallSettings::instance().set("app", "APP_KEY", restaurant ? Config::restaurantAppKey : QString());
        SignedInOffice::User user;
        // The user's outlet and the office's department are built from the same arguments; a
        // difference would let the page show one before the load and another after it.
        user.outlet = QString::fromUtf8(QJsonDocument(outletRecord(reservation)).toJson(QJsonDocument::Compact));
        // The final discount is a setting of the company, not of the outlet, so it goes into a
        // separate collection.
        const QJsonArray settings{
            QJsonObject{{"id", "s1"}, {"key", "default.final_discount.type"}, {"type", "string"}, {"value", finalDiscount}}};
        return m_office.start(QJsonObject{{"departments", QJsonArray{outletRecord(reservation)}}, {"company_settings", settings}},
                              user);
    }

    static std::unique_ptr<QQuickView> show(const QSize &size)
    {
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/TransactionSettingView.qml")));
        if (view->status() != QQuickView::Ready) {
            for (const QQmlError &e : view->errors())
                qWarning() << e.toString();
            // The caller's QVERIFY(view) turns the null into a failure; the reasons have been
            // printed just above.
            return nullptr;
        }
        view->show();
        // If the window is not exposed in time, the view is destroyed on return and the caller
        // gets null.
        return QTest::qWaitForWindowExposed(view.get()) ? std::move(view) : nullptr;
    }

    static QStringList shownRows(QQuickItem *root)
    {
        QStringList out;
        for (const QString &name : kRows) {
            QQuickItem *row = findItem(root, name);
            // A row the page does not create and a row it hides are treated alike: both are left
            // out.
            if (row && row->isVisible())
                out << name;
        }
        return out;
    }

    static void click(QQuickView *view, QQuickItem *item)
    {
        // The item must not be null; its middle is converted to window coordinates, so it also has
        // to lie inside the window.
        QTest::mouseClick(view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before init() opens the database for the first time, so that its files go to the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        InstallSettings::instance().set("app", "APP_KEY", QString());
        // The override is process-wide; removing it gives back the real system.
        PlatformType::setOsOverride(std::nullopt);
        // Closed before m_dir is destroyed and removes the folder with the database in it.
        DBProvider::db().close();
    }
    void init()
    {
        // The database stays open across the tests, so its records are removed here; the outlet
        // "o1" of one row would otherwise meet the next, which uses the same id.
        DBProvider::db().deleteAll(true);
        ConnectivityController::to()->setConnected(true);
    }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    void rowsByEditionSystemAndReservation_data()
    {
        QTest::addColumn<bool>("restaurant");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("reservation");
        QTest::addColumn<QStringList>("rows");
        const QStringList common{"rowBarcode", "rowSelectCustomer", "rowCustomer", "rowWarehouse", "rowTax", "rowTaxField",
                                 "rowServiceCharge", "rowServiceChargeFields", "rowReceivable", "rowStock", "rowFinalDiscount"};
        // Sorts the expected names into the order of kRows, so the groups can simply be added
        // together. common + desktop has "rowNewRow" near the end; after sorting it stands second,
        // behind "rowBarcode", as in shownRows().
        const auto ordered = [](const QStringList &shown) {
            QStringList out;
            for (const QString &name : kRows)
                if (shown.contains(name))
                    out << name;
            return out;
        };
        const QStringList desktop{"rowNewRow", "rowAuthenticatedDiscount", "rowAuthenticatedPrice"};
        const QStringList orderTypes{"rowDineIn", "rowTakeAway", "rowFreeTable", "rowReservation"};
        // Both rows of the main edition have reservation on and still expect no order types and no
        // tolerance: the outlet's setting counts in the restaurant edition only.
        QTest::newRow("main edition, phone") << false << false << true << ordered(common);
        QTest::newRow("main edition, desktop") << false << true << true << ordered(common + desktop);
        // Without reservation the switch "rowReservation" is still there, so that it can be turned
        // on; what is missing is "rowTolerance", which the next row adds.
        QTest::newRow("restaurant, phone, no reservation") << true << false << false << ordered(common + orderTypes);
        QTest::newRow("restaurant, desktop, reservation")
            << true << true << true << ordered(common + desktop + orderTypes + QStringList{"rowTolerance"});
    }
    void rowsByEditionSystemAndReservation()
    {
        QFETCH(bool, restaurant);
        QFETCH(bool, desktop);
        QFETCH(bool, reservation);
        QFETCH(QStringList, rows);
        // The system is told to two places, PlatformType and Device, and they have to agree or the
        // row would describe a mixed device.
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        Device::instance()->setDesktopSystem(desktop);
        const QSize size = desktop ? QSize(1280, 800) : QSize(390, 844);
        Device::instance()->setWindowSize(size.width(), size.height());
        QVERIFY(startOffice(restaurant, reservation));
        auto view = show(size);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QQuickItem *list = findItem(root, "settingsList");
        QVERIFY(list);
        // The list appears once the load is done. After that the rows are final and are compared
        // once, without retries.
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(shownRows(root), rows);
        QVERIFY(findItem(root, "appBar")->isVisible());
    }

    // The current choice is shaded; a type the page does not know is the title and shades none.
    void finalDiscountChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shaded"); // "" for none
        // A known type has a translated title, an unknown one its stored text. Lang::t() runs
        // while the table is built, which is after initTestCase() has chosen English.
        QTest::newRow("after tax") << "after_taxes" << Lang::t("after_taxes") << "after_taxes";
        QTest::newRow("an unknown type") << "per_item" << "per_item" << "";
    }
    void finalDiscountChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, title);
        QFETCH(QString, shaded);
        PlatformType::setOsOverride(Os::android);
        QVERIFY(startOffice(false, false, stored));
        auto view = show(QSize(390, 844));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QTRY_VERIFY(findItem(root, "settingsList")->isVisible());
        QCOMPARE(findItem(root, "rowFinalDiscount")->property("title").toString(), title);
        for (const char *value : {"before_taxes", "after_taxes"}) {
            QQuickItem *choice = findItem(root, QStringLiteral("finalDiscount_") + QLatin1String(value));
            QVERIFY(choice);
            // Both choices are checked in each row: "after_taxes" must be shaded and
            // "before_taxes" not. For "per_item" neither name matches, so both must be unshaded.
            QCOMPARE(choice->property("current").toBool(), shaded == QLatin1String(value));
        }
    }

    // A failed load shows the failure and "try_again", never the settings; trying again shows them.
    void failedLoadOffersTryAgain()
    {
        PlatformType::setOsOverride(Os::android);
        QVERIFY(startOffice(false, false));
        // Added after the office starts and before the page opens, so the page's first load meets
        // it. It is used once, which lets the second load succeed.
        m_office->addFault("GET", "/departments/o1", Fault{.times = 1, .status = 500});
        auto view = show(QSize(390, 844));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QQuickItem *failed = findItem(root, "loadFailed");
        QTRY_VERIFY(failed->isVisible());
        // The list exists but is hidden, so no setting with a default value can be taken for the
        // outlet's own.
        QVERIFY(!findItem(root, "settingsList")->isVisible());
        click(view.get(), findItem(root, "loadTryAgain"));
        QTRY_VERIFY(findItem(root, "settingsList")->isVisible());
        QVERIFY(!failed->isVisible());
    }

    // A switch toggled on the page: the outlet's other fields as the back office received them.
    void switchSavesThroughThePage()
    {
        // A desktop system is needed, since "rowNewRow" is one of the rows that a phone does not
        // show.
        PlatformType::setOsOverride(Os::linux);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        QVERIFY(startOffice(false, false));
        auto view = show(QSize(1280, 800));
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QTRY_VERIFY(findItem(root, "settingsList")->isVisible());
        QQuickItem *control = findItem(root, "rowNewRowSwitch");
        QVERIFY(control);
        QVERIFY(!control->property("checked").toBool());
        // Cleared after the load and before the click, so that a PUT found below can come only
        // from the switch.
        m_office->clearRequests();
        click(view.get(), control);
        QJsonObject body;
        // The lambda is called afresh on each try and searches the whole log. It fills the outer
        // body, which is used after the wait; if several PUTs match, the last one counts.
        QTRY_VERIFY([&] {
            for (const LoggedRequest &r : m_office->requests())
                if (r.method == "PUT" && r.path == "/departments/o1")
                    body = r.json().toObject();
            return !body.isEmpty();
        }());
        // Turned into a map by key, so the checks do not depend on the order in which the page
        // sends the fields.
        QMap<QString, QString> fields;
        for (const QJsonValue &v : body.value("other_fields").toArray())
            fields.insert(v.toObject().value("key").toString(), v.toObject().value("value").toString());
        QCOMPARE(fields.value("new_row"), QString("true"));
        // The customer's name and the note were not touched on the page. Finding them beside the
        // new "new_row" shows that a save sends the whole list with the change merged in, not just
        // the changed field.
        QCOMPARE(fields.value("customer_name"), QString("Budi"));
        QCOMPARE(fields.value("note"), QString("Thanks"));
        // The switch is still on once the PUT has been logged, so what the page shows agrees with
        // what it sent.
        QVERIFY(control->property("checked").toBool());
    }
};

QTEST_MAIN(TestTransactionPage)
#include "tst_transactionpage.moc"
