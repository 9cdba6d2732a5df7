// The accounts controller over the stand-in back office: what a creation, an edit and a deletion
// send, how the list pages on, and the local list of live accounts.
#include "modules/accounting/controllers/accountscontroller.h"

#include "core/lang.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "wait.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The code is "1" put before the id, so "a00" carries "1a00", the pair the edit cases hand to
// editData.
QJsonObject accountDoc(const QString &id, const QString &name, bool isCash = true, const QString &alias = {})
{
    return {{"id", id}, {"name", name}, {"code", "1" + id}, {"alias_name", alias}, {"is_cash", isCash},
            {"is_active", true}};
}

// Ids are padded to two digits but names are not: i = 7 gives "a07" and "Cash 7". The padding
// keeps text order equal to number order up to a hundred accounts.
QJsonArray accounts(int n)
{
    QJsonArray out;
    for (int i = 0; i < n; ++i)
        out.append(accountDoc(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Cash %1").arg(i)));
    return out;
}

// Name and alias are filled in on purpose: the creation case expects both to arrive empty, which
// proves something only if they were set here.
SubClassification cashSub()
{
    SubClassification s;
    s.id = QStringLiteral("sc-1100");
    s.code = 1100;
    s.name = QStringLiteral("Cash");
    s.aliasName = QStringLiteral("Kas");
    return s;
}

// With the default of ten per page, 25 accounts arrive as 10, 10 and 5.
QueryParam firstPage(int perPage = 10)
{
    QueryParam q;
    q.perPage = perPage;
    q.search = QString();
    return q;
}
} // namespace

// Each case builds its own controller, so no list, flag or highlight carries over; what the cases
// share is the office, the database and the message queue, which init() resets. Results are
// checked from outside: in the office's request log, the controller's getters, the local table and
// the message bars.
class TestAccountsController : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    // Matches by the start of the path, so a write to "/accounts/b-1" counts as well as a read of
    // "/accounts".
    QList<LoggedRequest> sent(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith("/accounts"))
                out.append(r);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before init(), the first to use the database, so that its file lands in the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // Closed here because m_dir removes its folder when the test object is destroyed, which comes
    // later.
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        // The server starts with a00 to a02 while the local table is emptied below, so a local row
        // can only come from a download or from the case itself.
        QVERIFY(m_office.start(QJsonObject{{"accounts", accounts(3)}}));
        DBProvider::db().deleteAll(true);
        // The queue is one instance for the whole process; a message left from an earlier case
        // would otherwise be read by top() or bottom().
        SnackbarQueue::instance()->reset();
    }

    void creationSendsANewCashAccountAndStoresItThroughTheDownload()
    {
        AccountsController c;
        c.sendParamSubclassification(cashSub());
        c.switchConditionIsActive(false);
        waitTask(c.addData(QStringLiteral("Petty cash")));

        const QList<LoggedRequest> posts = sent("POST");
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json().toObject();
        // The form supplies only a name, so the code is made on this side: exactly nine digits,
        // none of them zero. "123456789" passes, "102345678" does not.
        QVERIFY(QRegularExpression("^[1-9]{9}$").match(body.value("code").toString()).hasMatch());
        QCOMPARE(body.value("is_cash"), QJsonValue(true));
        QCOMPARE(body.value("is_active"), QJsonValue(false));
        // A missing key reads as undefined, which is not equal to an empty string, so this also
        // proves that the key is sent.
        QCOMPARE(body.value("id"), QJsonValue(""));
        QCOMPARE(body.value("alias_name"), QJsonValue(""));
        QVERIFY(!body.contains("created"));
        QVERIFY(!body.contains("updated"));
        // Unlike created and updated, which are left out, deleted is present as an empty object.
        QCOMPARE(body.value("deleted"), QJsonValue(QJsonObject()));
        // Only the chosen sub-classification's id and code go; the rest at its defaults.
        const QJsonObject sub = body.value("subclassification").toObject();
        QCOMPARE(sub.value("id"), QJsonValue("sc-1100"));
        QCOMPARE(sub.value("code"), QJsonValue(1100));
        QCOMPARE(sub.value("name"), QJsonValue(""));
        QCOMPARE(sub.value("alias_name"), QJsonValue(""));
        QCOMPARE(sub.value("classification"),
                 QJsonValue(QJsonObject{{"id", QJsonValue::Null}, {"code", QJsonValue::Null}, {"name", QJsonValue::Null}}));
        // Five keys are checked above; the total also catches a key added to or dropped from the
        // rest.
        QCOMPARE(sub.size(), 10);

        QVERIFY(!c.isSaving());
        // Three seeded accounts plus the created one; as the table began empty, addData's task
        // must not end before the download has written all four.
        QCOMPARE(DBProvider::db().getTotalAccountCount(), 4); // the download stored the new one
    }

    void aFailedDownloadAfterACreationIsReportedOnItsOwn()
    {
        // Only GET fails, so the POST goes through and the error falls on the download that
        // follows it.
        m_office->addFault("GET", "/accounts", Fault{.times = -1, .status = 500, .body = R"({"error": {"message": "Down"}})"});
        AccountsController c;
        // waitTask rethrows what a task throws, as the refused writes below show, so merely
        // getting past this line is part of the check.
        waitTask(c.addData(QStringLiteral("Petty cash"))); // the server has it: no failure to the form
        QCOMPARE(sent("POST").size(), 1);
        QVERIFY(!c.isSaving());
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Down"));
    }

    void refusedWritesGoToTheFormAndClearTheBusyFlag_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("create") << "POST";
        QTest::newRow("edit") << "PUT";
    }

    void refusedWritesGoToTheFormAndClearTheBusyFlag()
    {
        QFETCH(QString, method);
        // The pattern needs its tail because an edit goes to "/accounts/a00", not to the bare path
        // a creation uses.
        m_office->addFault(method, "/accounts.*", Fault{.status = 400, .body = R"({"error": {"message": "No"}})"});
        AccountsController c;
        bool failed = false;
        try {
            if (method == u"POST")
                waitTask(c.addData(QStringLiteral("Petty cash")));
            else
                waitTask(c.editData(QStringLiteral("Kas"), QStringLiteral("a00"), QStringLiteral("1a00")));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!c.isSaving());
        QCOMPARE(DBProvider::db().getTotalAccountCount(), 0); // no download ran
    }

    void anEditKeepsTheAccountsOwnCashFlagAndAlias_data()
    {
        QTest::addColumn<bool>("isCash");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("fromLocalTable");
        QTest::newRow("bank account in the list") << false << "BCA 123" << false;
        QTest::newRow("cash account in the list") << true << "" << false;
        QTest::newRow("bank account stored only") << false << "BCA 123" << true;
    }

    // editData is given only a name, an id and a code, so the cash flag and alias must be looked
    // up: in the loaded list, or in the local table when the list lacks the account. The bank rows
    // use false, the opposite of what a creation sends, so a creation's default would show up
    // here.
    void anEditKeepsTheAccountsOwnCashFlagAndAlias()
    {
        QFETCH(bool, isCash);
        QFETCH(QString, alias);
        QFETCH(bool, fromLocalTable);
        const QJsonObject bank = accountDoc("b-1", "Bank", isCash, alias);
        // Becomes the fourth account on the server, still within the first page of ten.
        m_office->insert(SignedInOffice::kSlug, "accounts", bank);
        AccountsController c;
        if (fromLocalTable)
            DBProvider::db().accountAdd(Account::fromJson(bank));
        else
            waitTask(c.get(firstPage()));
        c.sendParamSubclassification(cashSub());
        // Taken as a baseline because the rows differ: two of them have already read the list, the
        // third has not.
        const qsizetype reads = sent("GET").size();
        waitTask(c.editData(QStringLiteral("Bank Central"), QStringLiteral("b-1"), QStringLiteral("1b-1")));

        const QList<LoggedRequest> puts = sent("PUT");
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().path, QStringLiteral("/accounts/b-1"));
        const QJsonObject body = puts.first().json().toObject();
        QCOMPARE(body.value("is_cash"), QJsonValue(isCash));
        QCOMPARE(body.value("alias_name"), QJsonValue(alias));
        QCOMPARE(body.value("name"), QJsonValue("Bank Central"));
        QVERIFY(body.value("reason").toString().startsWith("Edited")); // the request layer's reason
        QVERIFY(!c.isSaving());
        // Polls instead of comparing once, since the new read may reach the office after
        // editData's task has ended.
        QTRY_COMPARE(sent("GET").size(), reads + 1); // the list is read again
    }

    void theLocalListLeavesOutAccountsTheServerDeleted()
    {
        DBProvider &db = DBProvider::db();
        for (const QJsonValue &v : accounts(3))
            db.accountAdd(Account::fromJson(v.toObject()));
        // Reuses the id of a stored row, so accountEdit marks that row as deleted instead of
        // adding another. The row stays in the table, and the list has to filter it out by its
        // deletion time.
        Account gone = Account::fromJson(accountDoc("a01", "Cash 1"));
        gone.deleted.time = QStringLiteral("2026-02-01T00:00:00");
        db.accountEdit(gone);

        AccountsController c;
        // Not wrapped in waitTask: the results are expected as soon as the call returns.
        c.getLocal(firstPage(1)); // page and size are not used locally
        QCOMPARE(c.accounts().results.size(), 2);
        QCOMPARE(c.accounts().results.at(0).id, QStringLiteral("a00"));
        QCOMPARE(c.accounts().results.at(1).id, QStringLiteral("a02"));
        QCOMPARE(c.count(), 2); // so the list asks for no further page
        QVERIFY(!c.isLoading());
    }

    void theLocalWarehouseListLeavesOutDeletedOnes()
    {
        DBProvider &db = DBProvider::db();
        for (const char *id : {"w1", "w2"}) {
            Warehouse w;
            w.id = QString::fromLatin1(id);
            w.name = QStringLiteral("Store ") + w.id;
            db.warehouseAdd(w);
        }
        Warehouse gone;
        gone.id = QStringLiteral("w2");
        gone.name = QStringLiteral("Store w2");
        gone.deleted.time = QStringLiteral("2026-02-01T00:00:00");
        db.warehouseEdit(gone);
        const QList<Warehouse> live = db.warehouseList(firstPage());
        QCOMPARE(live.size(), 1);
        QCOMPARE(live.first().id, QStringLiteral("w1"));
        // The total follows the same rule as the list: two rows are stored, one is counted.
        QCOMPARE(db.getTotalWarehouseCount(), 1);
    }

    void nextPagesAppendUntilTheLastLinksToNone()
    {
        // Starts the office again with 25 accounts in place of the three from init().
        QVERIFY(m_office.start(QJsonObject{{"accounts", accounts(25)}}));
        AccountsController c;
        waitTask(c.get(firstPage()));
        QCOMPARE(c.accounts().results.size(), 10);
        QCOMPARE(c.count(), 25);
        waitTask(c.loadMore());
        waitTask(c.loadMore());
        QCOMPARE(c.accounts().results.size(), 25);
        QCOMPARE(c.accounts().results.last().id, QStringLiteral("a24"));
        const qsizetype asked = sent("GET").size();
        waitTask(c.loadMore()); // the last page: nothing is asked
        QCOMPARE(sent("GET").size(), asked);
        QVERIFY(!c.isLoadingMore());
    }

    void anEmptyNextLinkAsksForNothing()
    {
        // The reply counts 30 but brings one row, so a controller that went by the count would ask
        // again; the next link has to decide.
        m_office->route("GET", "/accounts", [](const Request &) {
            return Reply::json(parse(R"({"count": 30, "links": {"next": ""}, "results": [{"id": "a", "name": "A"}]})"));
        });
        AccountsController c;
        waitTask(c.get(firstPage()));
        QCOMPARE(c.accounts().results.size(), 1);
        // Counts requests to every path, not just accounts, because a blank link could lead
        // anywhere.
        const qsizetype asked = m_office->requests().size();
        waitTask(c.loadMore());
        QCOMPARE(m_office->requests().size(), asked);
    }

    void aFailedNextPageLeavesTheListUsable()
    {
        QVERIFY(m_office.start(QJsonObject{{"accounts", accounts(25)}}));
        AccountsController c;
        waitTask(c.get(firstPage()));
        m_office->addFault("GET", "/accounts", Fault{.status = 500});
        // Whether loadMore throws is left open; the case is about the state it leaves behind.
        try {
            waitTask(c.loadMore());
        } catch (const std::exception &) {
        }
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(c.accounts().results.size(), 10);
        waitTask(c.loadMore()); // a later try reads it
        // Twenty shows that the failed page was asked for again: skipping on to the third would
        // add five rows and give 15.
        QCOMPARE(c.accounts().results.size(), 20);
    }

    void aFailedFirstPageKeepsTheListAndShowsTheFailure()
    {
        AccountsController c;
        waitTask(c.get(firstPage()));
        m_office->addFault("GET", "/accounts", Fault{.status = 400, .body = R"({"error": {"message": "Slow down"}})"});
        // In contrast to a refused write, a failed read does not throw; it ends normally and is
        // reported in a message bar.
        waitTask(c.get(firstPage()));
        QCOMPARE(c.accounts().results.size(), 3);
        QVERIFY(!c.isLoading());
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), QStringLiteral("Slow down"));
    }

    void theHighlightStaysWithinTheRows()
    {
        AccountsController c;
        // With no rows there is nothing to move to, and the index must stay 0 rather than become 1
        // or -1.
        c.highlightNextItem(0);
        QCOMPARE(c.highlightedIndex(), 0);
        // One call more than there are rows: four over three rows must end at 2, the last index,
        // without wrapping round to 0.
        for (int i = 0; i < 4; ++i)
            c.highlightNextItem(3);
        QCOMPARE(c.highlightedIndex(), 2);
        for (int i = 0; i < 4; ++i)
            c.highlightPreviousItem();
        QCOMPARE(c.highlightedIndex(), 0);
    }

    void deletionNamesTheAccountOrPassesTheRefusalOn()
    {
        AccountsController c;
        const Account cash = Account::fromJson(accountDoc("a00", "Cash 0"));
        waitTask(c.remove(cash));
        QCOMPARE(sent("DELETE").size(), 1);
        QCOMPARE(m_office->records(SignedInOffice::kSlug, "accounts").size(), 2);
        // The expected text is built through Lang::t, so the check holds in whichever language is
        // active.
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(),
                 QStringLiteral("\"Cash 0\" ") + Lang::t("delete_success"));

        m_office->addFault("DELETE", "/accounts.*", Fault{.status = 400, .body = R"({"error": {"message": "In use"}})"});
        const Account other = Account::fromJson(accountDoc("a01", "Cash 1"));
        // A refusal has two outcomes, both checked: the caller gets the ServerError, and the
        // server's message appears in the bottom bar, where success uses the top one.
        QVERIFY_THROWS_EXCEPTION(ServerError, waitTask(c.remove(other)));
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("In use"));
    }
};

// Supplies main() with the application object whose event loop the waits need. The .moc include
// after it is required because a Q_OBJECT class is defined in this source rather than in a header.
QTEST_MAIN(TestAccountsController)
#include "tst_accountscontroller.moc"
