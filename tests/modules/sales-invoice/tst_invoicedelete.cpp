// Deleting a completed sale after an administrator's sign-in, over the stand-in back office: the
// field rules send nothing, a non-administrator is refused, an administrator's sign-in deletes the
// sale and reloads the list, and no answer at all leaves the dialog waiting for another try. A role
// record of another account grants nothing, and a deletion the server refuses or does not confirm
// keeps the dialog, says why and leaves the local row as it was.
#include "modules/sales-invoice/screens/invoicedeletecheck.h"

#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"

#include "signedinoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAdmin = QStringLiteral("super@toko.test");
const QString kAdminPassword = QStringLiteral("super123");
const QString kCashier = QStringLiteral("kasir@toko.test");
const QString kCashierPassword = QStringLiteral("kasir123");

// The same record seeds the office, the local store and the dialog's sale property, so all three
// agree on the id s1. It is marked synced, which the test later expects to find unchanged after a
// failed deletion.
QJsonObject postedSale()
{
    return {{"id", "s1"},          {"number", "INV-1"},    {"date", "2026-03-05"},
            {"time", "10:00:00"},  {"status", "approved"}, {"total_amount", 10000},
            {"customer", QJsonObject{{"name", "Budi"}}}, {"synced", true}, {"isEdit", true}};
}
} // namespace

// Lets a Fault be a test data column, which is carried as a QVariant. The macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Fault)

class TestInvoiceDelete : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_warnings;
    QStringList m_successes;

    // Counts logged requests by path prefix, so "/sales_invoices" also matches a path such as
    // "/sales_invoices/s1". The method is compared too, which keeps the DELETE out of the count of
    // list reads.
    int count(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += (r.method == method && r.path.startsWith(path)) ? 1 : 0;
        return n;
    }

private slots:
    // The database folder is set before the first DBProvider::db() call in this class, so the rows
    // go to the temporary folder. The notifier is connected once for the whole run; init() empties
    // the two lists between cases.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator::instance().addRoute("/home", QUrl("qrc:/none.qml"));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Success ? m_successes : m_warnings) << s.text;
        });
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // Runs before every data row. Shared state is reset before the office starts, then the local
    // store is emptied and given exactly one sale, which is why the test can expect 0 or 1 rows.
    // The message lists are cleared last, so anything announced during the preparation does not
    // count against the case.
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{postedSale()}}}));
        m_office.addAdministratorAndCashier(kAdmin, kAdminPassword, kCashier, kCashierPassword);
        DBProvider::db().deleteAll(true);
        DBProvider::db().salesInvoiceAdd(SalesInvoice::fromJson(postedSale()));
        m_warnings.clear();
        m_successes.clear();
    }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Each row gives the credentials, the answers the office is made to give, and the outcome
    // expected. Rows that fail a field rule expect no "/me" request; rows that get past the rules
    // expect exactly one, even when its answer is dropped or the password is wrong.
    void signInThenDelete_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("dropped");     // no answer to the sign-in at all
        QTest::addColumn<int>("signIns");      // "/me" requests sent
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("refused");     // the sign-in dialog closes (valid account, no administrator)
        QTest::addColumn<QString>("warning");  // "": none; "*": any
        QTest::addColumn<QByteArray>("roleAnswer");  // non-empty: the role lookup's 200 answer
        QTest::addColumn<Fault>("deleteAnswer");     // times 0: the stand-in deletes
        // Marks the rows that add no fault to the deletion: the test takes times 0 as "nothing to
        // install". The failing rows leave times at its default, which must not be 0 for their
        // fault to be added.
        const Fault deletes{.times = 0};
        const QByteArray ownRole;
        // A valid administrator role, but under another address than the cashier's. The row that
        // answers the cashier's role lookup with it must still end in a refusal.
        const QByteArray adminRole = R"({"id":"r-super","email":"super@toko.test","role":{"id":"admin","is_admin":true}})";
        QTest::newRow("administrator deletes") << kAdmin << kAdminPassword << false << 1 << true << false << "" << ownRole << deletes;
        QTest::newRow("cashier is refused") << kCashier << kCashierPassword << false << 1 << false << true
                                            << "Akses tidak valid" << ownRole << deletes;
        QTest::newRow("wrong password keeps the dialog") << kAdmin << "salah123" << false << 1 << false << false
                                                         << "Invalid email or password" << ownRole << deletes;
        QTest::newRow("five characters send nothing") << kAdmin << "super" << false << 0 << false << false << "" << ownRole << deletes;
        QTest::newRow("bad address sends nothing") << "super.toko" << kAdminPassword << false << 0 << false << false << "" << ownRole << deletes;
        QTest::newRow("no answer keeps the dialog") << kAdmin << kAdminPassword << true << 1 << false << false << "*" << ownRole << deletes;
        // The address differs from the administrator's only in letter case, so both the sign-in
        // and the match with the role record have to ignore case for this row to delete.
        QTest::newRow("administrator in capitals deletes") << "SUPER@Toko.test" << kAdminPassword << false << 1 << true << false
                                                           << "" << ownRole << deletes;
        QTest::newRow("cashier answered with the administrator's role is refused")
            << kCashier << kCashierPassword << false << 1 << false << true << "Akses tidak valid" << adminRole << deletes;
        // The message inside the error body is what the cashier has to see, word for word.
        QTest::newRow("refused deletion keeps the dialog and the row")
            << kAdmin << kAdminPassword << false << 1 << false << false << "sale is closed" << ownRole
            << Fault{.status = 422, .body = R"({"error":{"code":422,"message":"sale is closed"}})"};
        // The HTTP status is 200 but the body carries code 403, so the status alone must not count
        // as a deletion. The expected warning is the general text, not the body's "not allowed".
        QTest::newRow("deletion answered without its code keeps the dialog and the row")
            << kAdmin << kAdminPassword << false << 1 << false << false << Lang::t("something_wrong") << ownRole
            << Fault{.status = 200, .body = R"({"code":403,"message":"not allowed"})"};
        QTest::newRow("deletion answered with HTML keeps the dialog and the row")
            << kAdmin << kAdminPassword << false << 1 << false << false << "*" << ownRole
            << Fault{.status = 200, .body = "<html>ok</html>"};
        // The sale may be gone at the office, but no answer confirms it, so the local row has to
        // stay. The request itself still counts as one DELETE in the log.
        QTest::newRow("dropped deletion keeps the dialog and the row")
            << kAdmin << kAdminPassword << false << 1 << false << false << "*" << ownRole
            << Fault{.drop = Fault::DropAfterHandling};
    }
    void signInThenDelete()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, dropped);
        QFETCH(int, signIns);
        QFETCH(bool, deleted);
        QFETCH(bool, refused);
        QFETCH(QString, warning);
        QFETCH(QByteArray, roleAnswer);
        QFETCH(Fault, deleteAnswer);
        // Faults are added after init() has started the office and before the sign-in, so they are
        // in place for the first request they match. The role fault matches any path under
        // "/users/".
        if (!roleAnswer.isEmpty())
            m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/users/.*"), Fault{.status = 200, .body = roleAnswer});
        // Also used for the request count below: a deletion that fails has still been sent once.
        const bool deleteFails = deleteAnswer.times != 0;
        if (deleteFails)
            m_office->addFault(QStringLiteral("DELETE"), QStringLiteral("^/sales_invoices/s1$"), deleteAnswer);
        // Drops a single "/me" request. The test expects it in the office's log all the same, so
        // signIns is 1 in this row.
        if (dropped) {
            Fault f;
            f.times = 1;
            f.drop = Fault::DropBeforeHandling;
            m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/me$"), f);
        }
        SalesInvoiceController::to();
        InvoiceDeleteCheck check;
        check.setProperty("sale", postedSale().toVariantMap());
        // Both spies are set up before the call, since the signals may come while verifyAndDelete
        // is still running.
        QSignalSpy deletedSpy(&check, &InvoiceDeleteCheck::deleted);
        QSignalSpy refusedSpy(&check, &InvoiceDeleteCheck::refused);
        // A baseline, because the list may already have been read before the deletion. Only a
        // count above it proves a reload.
        const int listReadsBefore = count("GET", "/sales_invoices");

        QSignalSpy listed(SalesInvoiceController::to(), &SalesInvoiceController::salesInvoiceListChanged);
        QCOMPARE(waitTask(check.verifyAndDelete(email, password)), deleted);
        // The number of list changes up to the end of the call. A change beyond this number is
        // taken as the reloaded list arriving.
        const qsizetype listedAfterDelete = listed.size();
        QVERIFY(!check.verifying()); // the loading flag never stays set
        QCOMPARE(count("GET", "/me"), signIns);
        // The condition reads as (deleted || deleteFails) ? 1 : 0. A refused cashier, a failed
        // sign-in and a broken field rule all expect no DELETE at all.
        QCOMPARE(count("DELETE", "/sales_invoices/s1"), deleted || deleteFails ? 1 : 0);
        QCOMPARE(deletedSpy.size(), deleted ? 1 : 0);
        QCOMPARE(refusedSpy.size(), refused ? 1 : 0);
        if (deleted) {
            // Compares the whole list, so a second success message would fail the row as well.
            QCOMPARE(m_successes, QStringList{Lang::t("success") + " " + Lang::t("delete") + " " + Lang::t("data")});
            // The list is read again from the server.
            QTRY_VERIFY(count("GET", "/sales_invoices") > listReadsBefore);
            // The reload ends (its list is shown) before the office goes with the next case.
            QTRY_VERIFY(listed.size() > listedAfterDelete);
            // The list can change before the loading flag drops. Waiting for both keeps a running
            // request from reaching into the next case, whose init() resets the container and
            // starts the office again.
            QTRY_VERIFY(!SalesInvoiceController::to()->isLoading());
        }
        // The local row goes only with a confirmed deletion; otherwise it is left as it was.
        const QList<SalesInvoice> rows = DBProvider::db().getLocalSalesInvoice(QueryParam{});
        // Checked before first() below, which must not be called on an empty list.
        QCOMPARE(rows.size(), deleted ? 0 : 1);
        if (!deleted) {
            // A failed deletion must not turn the row into an unsent sale or leave an error text
            // on it, which would show it as waiting for upload.
            QVERIFY(rows.first().isSynced());
            QCOMPARE(rows.first().errorMessage, QString());
            QVERIFY(m_successes.isEmpty());
        }
        // "*" accepts any warning, and a text must equal the last one shown. An empty text demands
        // silence only when nothing was deleted, as with the five-character password; after a
        // deletion, warnings are not looked at.
        if (warning == "*")
            QVERIFY(!m_warnings.isEmpty());
        else if (!warning.isEmpty())
            QCOMPARE(m_warnings.last(), warning);
        else if (!deleted)
            QVERIFY(m_warnings.isEmpty());
    }
};

QTEST_MAIN(TestInvoiceDelete)
#include "tst_invoicedelete.moc"
