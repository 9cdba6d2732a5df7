// The customer book controller: the customer of the sale and its default from the transaction
// settings, the cart's repricing, the local and server lists with their paging, the highlight,
// and the deletion, over the local store and the stand-in back office.
#include "modules/contact/controllers/contactscontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "recordingcart.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Settings = QList<QPair<QString, QString>>;

QJsonObject customer(const QString &id, const QString &name, const QString &code = QString())
{
    return {{"id", id}, {"name", name}, {"code", code.isEmpty() ? id.toUpper() : code}, {"is_customer", true},
            {"is_active", true}};
}

void storeSettings(const Settings &settings)
{
    for (const auto &[key, value] : settings)
        DBProvider::db().settingTransactionSave(TransactionSetting{key, value});
}

QStringList namesOf(const QList<Contact> &rows)
{
    QStringList out;
    for (const Contact &c : rows)
        out << c.name;
    return out;
}

QueryParam localPage(const QString &search = QString(), int perPage = 10)
{
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    q.search = search;
    return q;
}

RecordingCart *cart()
{
    return qobject_cast<RecordingCart *>(Container::instance().find<OrdersController>());
}

} // namespace

class TestContactsController : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    QList<LoggedRequest> contactRequests(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith("/contacts"))
                out.append(r);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"contacts", QJsonArray{customer("c1", "Ani"), customer("c2", "Budi")}}}));
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_transactions"));
        SnackbarQueue::instance()->reset();
        Container::instance().remove<OrdersController>();
        Container::instance().remove<ContactsController>();
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void theDefaultCustomerComesFromTheTransactionSettings_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        const Settings on{{"select_customer", "true"}, {"customer", "c-9"}, {"customer_name", "Walk-in"}};
        QTest::newRow("on, an id not stored: that id and the name of the setting")
            << on << true << "c-9" << "Walk-in" << "";
        QTest::newRow("on, a stored id: the stored customer")
            << Settings{{"select_customer", "true"}, {"customer", "s1"}, {"customer_name", "Old name"}} << true << "s1"
            << "Stored" << "ST1";
        QTest::newRow("on, no name row: an empty name")
            << Settings{{"select_customer", "true"}, {"customer", "c-9"}} << true << "c-9" << "" << "";
        QTest::newRow("on, no customer row: the empty record stays")
            << Settings{{"select_customer", "true"}} << true << "" << "" << "";
        QTest::newRow("off: none") << Settings{{"select_customer", "false"}, {"customer", "c-9"}} << false << "" << ""
                                   << "";
        QTest::newRow("no rows at all: the empty record stays") << Settings{} << true << "" << "" << "";
        QTest::newRow("other rows only: off, none") << Settings{{"new_row", "true"}} << false << "" << "" << "";
    }

    void theDefaultCustomerComesFromTheTransactionSettings()
    {
        QFETCH(Settings, settings);
        QFETCH(bool, chosen);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, code);
        DBProvider::db().contactAdd(Contact::fromJson(customer("s1", "Stored", "ST1")));
        storeSettings(settings);

        ContactsController c;
        QVERIFY(c.choosedCustomer().has_value()); // an empty record, not none, at the start
        c.getCustomerDataFromTransactionSetting();
        QCOMPARE(c.choosedCustomer().has_value(), chosen);
        if (chosen) {
            const Contact &got = *c.choosedCustomer();
            QCOMPARE(got.id, id);
            QCOMPARE(got.name, name);
            QCOMPARE(got.code, code);
            if (id != u"s1") { // built from the settings: every other field at its default
                Contact expected;
                expected.id = id;
                expected.name = name;
                QCOMPARE(got.toJson(), expected.toJson());
            }
        }
    }

    void anUnreadableSettingsTableShowsTheStoresTextAndKeepsTheCustomer()
    {
        storeSettings({{"select_customer", "true"}, {"customer", "c-9"}});
        ContactsController c;
        c.chooseCustomer(Contact::fromJson(customer("c2", "Budi")));
        QSqlQuery sql(DBProvider::db().database());
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE setting_transactions RENAME TO settings_away")));
        c.getCustomerDataFromTransactionSetting();
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE settings_away RENAME TO setting_transactions")));
        QCOMPARE(c.choosedCustomer()->id, QStringLiteral("c2"));
        QVERIFY(SnackbarQueue::instance()->top().value("text").toString().contains("setting_transactions"));
    }

    void clearingBringsBackTheDefaultOrNone_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("option on: the default customer again") << "true" << true;
        QTest::newRow("option off: none, and it stays none") << "false" << false;
    }

    void clearingBringsBackTheDefaultOrNone()
    {
        QFETCH(QString, option);
        QFETCH(bool, chosen);
        storeSettings({{"select_customer", option}, {"customer", "c-9"}, {"customer_name", "Walk-in"}});
        ContactsController *c = ContactsController::to();
        c->chooseCustomer(Contact::fromJson(customer("c2", "Budi")));
        c->setFinishTransaction(true);
        c->setTypePayment(QStringLiteral("pay"));
        c->setCustomerFromHeldOrder(true);

        c->clearChoosedCustomer();
        QCOMPARE(c->choosedCustomer().has_value(), chosen);
        if (chosen)
            QCOMPARE(c->choosedCustomer()->id, QStringLiteral("c-9"));
        QVERIFY(!c->isFinishTransaction());
        QVERIFY(!c->isCustomerFromHeldOrder());
        c->clearChoosedCustomer();
        QCOMPARE(c->choosedCustomer().has_value(), chosen);
    }

    void registeringReadsTheDefaultCustomerOnce()
    {
        storeSettings({{"select_customer", "true"}, {"customer", "c-9"}, {"customer_name", "Walk-in"}});
        ContactsController *c = ContactsController::to();
        QCOMPARE(c->choosedCustomer()->name, QStringLiteral("Walk-in"));
        c->chooseCustomer(Contact::fromJson(customer("c2", "Budi")));
        QCOMPARE(ContactsController::to(), c); // the registered one, its choice kept
        QCOMPARE(c->choosedCustomer()->id, QStringLiteral("c2"));
    }

    void choosingAsksTheCartToReprice_data()
    {
        QTest::addColumn<bool>("cartRegistered");
        QTest::newRow("the cart registered lazily") << false;
        QTest::newRow("the registered cart") << true;
    }

    void choosingAsksTheCartToReprice()
    {
        QFETCH(bool, cartRegistered);
        OrdersController *registered = cartRegistered ? RecordingCart::install() : nullptr;
        ContactsController c;
        QSignalSpy section(&c, &ContactsController::contactSectionChanged);
        QSignalSpy list(&c, &ContactsController::contactsListChanged);
        c.chooseCustomer(Contact::fromJson(customer("c2", "Budi")));
        // Without a cart the choice registers the one cart; a registered one is asked to reprice.
        QVERIFY(Container::instance().find<OrdersController>());
        if (registered) {
            QCOMPARE(cart(), registered);
            QCOMPARE(cart()->callNames(), QStringList{"recalculareMultiPrice"});
        }
        QCOMPARE(c.choosedCustomer()->name, QStringLiteral("Budi"));
        QCOMPARE(section.count(), 1);
        QCOMPARE(list.count(), 1);
    }

    void theHighlightStaysWithinTheRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("expected");
        QTest::newRow("next on the last of 5 stays") << 5 << 4 << true << 4;
        QTest::newRow("next below the last moves") << 5 << 3 << true << 4;
        QTest::newRow("next with no rows stays") << 0 << 0 << true << 0;
        QTest::newRow("previous at 0 stays") << 5 << 0 << false << 0;
        QTest::newRow("previous above 0 moves") << 5 << 2 << false << 1;
    }

    void theHighlightStaysWithinTheRows()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(bool, next);
        QFETCH(int, expected);
        ContactsController c;
        for (int i = 0; i < start; ++i)
            c.highlightNextItem(count);
        QCOMPARE(c.highlightIndex(), start);
        next ? c.highlightNextItem(count) : c.highlightPreviousItem();
        QCOMPARE(c.highlightIndex(), expected);
    }

    // A search's next pages keep the search; its count leaves out deleted rows and other names.
    void theLocalPagesKeepTheirSearchAndCountOnlyLiveMatches()
    {
        DBProvider &db = DBProvider::db();
        for (int i = 1; i <= 14; ++i)
            db.contactAdd(Contact::fromJson(customer(QStringLiteral("t%1").arg(i), QStringLiteral("Toko %1").arg(i, 2, 10, QLatin1Char('0')))));
        for (int i = 1; i <= 12; ++i)
            db.contactAdd(Contact::fromJson(customer(QStringLiteral("w%1").arg(i), QStringLiteral("Warung %1").arg(i, 2, 10, QLatin1Char('0')))));
        Contact gone = Contact::fromJson(customer("t3", "Toko 03"));
        gone.deleted.time = QStringLiteral("2026-02-01T00:00:00");
        db.contactEdit(gone);

        ContactsController c;
        c.getLocal(localPage(QStringLiteral("toko")));
        QCOMPARE(c.totalContactsLocal(), 13);
        QCOMPARE(c.contactsLocal().size(), 10);
        QVERIFY(!c.isLoading());
        c.loadMoreLocal();
        QCOMPARE(c.pageLocal(), 2);
        QCOMPARE(namesOf(c.contactsLocal()).mid(10), (QStringList{"Toko 12", "Toko 13", "Toko 14"}));
        QVERIFY(!namesOf(c.contactsLocal()).contains("Toko 03"));
        QVERIFY(!c.isLoadingMore());

        // Without a search, the whole live table; the table's own count still holds every row.
        c.getLocal(localPage());
        QCOMPARE(c.totalContactsLocal(), 25);
        QCOMPARE(c.pageLocal(), 1);
        QCOMPARE(db.getTotalContactCount(), 26);
        c.loadMoreLocal();
        c.loadMoreLocal();
        QCOMPARE(c.contactsLocal().size(), 25);
        QCOMPARE(namesOf(c.contactsLocal()).last(), QStringLiteral("Warung 12"));
    }

    void aFailedLocalReadKeepsTheRowsAndClearsItsFlag()
    {
        DBProvider &db = DBProvider::db();
        for (int i = 1; i <= 12; ++i)
            db.contactAdd(Contact::fromJson(customer(QStringLiteral("t%1").arg(i), QStringLiteral("Toko %1").arg(i, 2, 10, QLatin1Char('0')))));
        ContactsController c;
        c.getLocal(localPage());
        QCOMPARE(c.contactsLocal().size(), 10);

        QSqlQuery sql(db.database());
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE contacts RENAME TO contacts_away")));
        c.loadMoreLocal();
        QVERIFY(!c.isLoadingMore()); // the next scroll tries again
        QCOMPARE(c.pageLocal(), 1);
        QCOMPARE(c.contactsLocal().size(), 10);
        QVERIFY(!SnackbarQueue::instance()->top().value("text").toString().isEmpty());

        c.getLocal(localPage(QStringLiteral("toko")));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.contactsLocal().size(), 10);
        QVERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty()); // the warning bar
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE contacts_away RENAME TO contacts")));

        c.loadMoreLocal();
        QCOMPARE(c.contactsLocal().size(), 12);
    }

    void theServerListPagesOnAndAFailedReadIsSilent()
    {
        for (int i = 3; i <= 12; ++i)
            m_office->insert(SignedInOffice::kSlug, "contacts", customer(QStringLiteral("c%1").arg(i), QStringLiteral("Z %1").arg(i, 2, 10, QLatin1Char('0'))));
        ContactsController c;
        QueryParam q = localPage(QString(), 5);
        waitTask(c.getAPI(q));
        QVERIFY(c.contacts().has_value());
        QCOMPARE(c.contacts()->results.size(), 5);
        QCOMPARE(c.contacts()->count, 12);
        QVERIFY(!c.isLoading());
        waitTask(c.loadMoreAPI());
        QCOMPARE(c.contacts()->results.size(), 10);
        QCOMPARE(c.contacts()->results.at(5).name, QStringLiteral("Z 06"));
        QVERIFY(!c.isLoadingMore());

        m_office->addFault("GET", "/contacts", Fault{.status = 500, .body = R"({"error": {"message": "Down"}})"});
        waitTask(c.loadMoreAPI());
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(c.contacts()->results.size(), 10);
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), QStringLiteral("Down"));

        SnackbarQueue::instance()->reset();
        m_office->addFault("GET", "/contacts", Fault{.status = 500, .body = R"({"error": {"message": "Down"}})"});
        waitTask(c.getAPI(q));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.contacts()->results.size(), 10); // the page held stays
        QCOMPARE(SnackbarQueue::instance()->pendingCount(), 0);
    }

    // The demo's customers as the app reads the server's list: the edit form shows the e-mail and
    // the phone each one holds.
    void theDemoCustomersShowWhatTheyHold()
    {
        QFile file(QStringLiteral(":/backoffice/demo.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray demo =
            QJsonDocument::fromJson(file.readAll())["data"]["toko-demo.demo"]["contacts"].toArray();
        QVERIFY(demo.size() > 2);
        for (const QJsonValue &customer : demo)
            m_office->insert(SignedInOffice::kSlug, "contacts", customer.toObject());
        ContactsController c;
        waitTask(c.getAPI(localPage(QString(), 100)));
        QVERIFY(c.contacts().has_value());
        int withBoth = 0;
        for (const QJsonValue &v : demo) {
            const QJsonObject held = v.toObject();
            const auto read = std::find_if(c.contacts()->results.cbegin(), c.contacts()->results.cend(),
                                           [&held](const Contact &r) { return r.id == held["id"].toString(); });
            QVERIFY2(read != c.contacts()->results.cend(), qPrintable(held["name"].toString()));
            c.setFieldContact(*read);
            const QString name = held["name"].toString();
            QCOMPARE(c.fieldText("edit", "name"), name);
            QVERIFY2(c.fieldText("edit", "email") == held["email"].toString(), qPrintable(name));
            const QString phone = held["mobile_phone"].toString();
            // The form shows the national number after its dial code.
            QVERIFY2(phone.isEmpty() ? c.fieldText("edit", "phone").isEmpty() : phone.endsWith(c.fieldText("edit", "phone")) &&
                                                                                   !c.fieldText("edit", "phone").isEmpty(),
                     qPrintable(name + ": " + c.fieldText("edit", "phone")));
            withBoth += !phone.isEmpty() && !held["email"].toString().isEmpty();
        }
        QVERIFY(withBoth > 0);
    }

    void deletingShowsTheNameAndReloadsTheFirst20()
    {
        ContactsController c;
        Navigator::instance().go(QStringLiteral("/home"), {}, true); // the confirmation dialog's place
        const int depth = Navigator::instance().depth();
        waitTask(c.remove(Contact::fromJson(customer("c2", "Budi"))));
        QCOMPARE(contactRequests("DELETE").size(), 1);
        QCOMPARE(contactRequests("DELETE").first().path, QStringLiteral("/contacts/c2"));
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(),
                 QStringLiteral("\"Budi\" ") + Lang::t(QStringLiteral("delete_success")));
        QTRY_COMPARE(contactRequests("GET").size(), 1);
        QVERIFY(contactRequests("GET").first().query.contains("page=1&per_page=20"));
        QVERIFY(m_office->find(SignedInOffice::kSlug, "contacts", "c2")->contains("deleted"));
        QTRY_COMPARE(c.contacts()->results.size(), 1);
    }

    void aRefusedDeletionShowsTheServersMessageAndPassesOn()
    {
        m_office->addFault("DELETE", "/contacts/c2",
                           Fault{.status = 400, .body = R"({"error": {"code": 400, "message": "Customer is used", "detail": {}}})"});
        ContactsController c;
        Navigator::instance().go(QStringLiteral("/home"), {}, true);
        const int depth = Navigator::instance().depth();
        bool failed = false;
        try {
            waitTask(c.remove(Contact::fromJson(customer("c2", "Budi"))));
        } catch (const ServerError &e) {
            failed = e.error().message == u"Customer is used";
        }
        QVERIFY(failed);
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Customer is used"));
        QTest::qWait(50);
        QCOMPARE(contactRequests("GET").size(), 0); // nothing refreshed
    }

    void theDetailSectionsFlip()
    {
        ContactsController c;
        QSignalSpy detail(&c, &ContactsController::contactDetailSectionChanged);
        c.changeOpenGeneralDetail();
        c.changeOpenAddressDetail();
        c.changeOpenAddressDetail();
        QVERIFY(c.isOpenGeneralDetail());
        QVERIFY(!c.isOpenAddressDetail());
        QVERIFY(!c.isOpenOtherDataDetail());
        QCOMPARE(detail.count(), 3);
    }
};

QTEST_MAIN(TestContactsController)
#include "tst_contactscontroller.moc"
