// A record's id travels as one path segment of its own resource, whatever it holds: a corrupt
// list's id can neither climb to another resource nor add a query, and an id that a URL reads as
// the folder itself or its parent is sent nowhere.
#include "modules/accounting/repositories/accountrepository.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/order/repositories/tablemanagementrepositoy.h"
#include "modules/product/repositories/productsrepository.h"
#include "modules/contact/repositories/contactsrepository.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/product-attributes/repositories/productcategoriesrepository.h"
#include "modules/product-attributes/repositories/unitsrepository.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"

#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using Call = std::function<QCoro::Task<>(QString id)>;

// The repositories return tasks of many types, while the table below needs one signature. The
// result is thrown away, but an exception still passes through the co_await, and the test relies
// on that to see a refused id.
template<class T>
QCoro::Task<> dropped(QCoro::Task<T> task)
{
    co_await std::move(task);
}

// Each path builder by its name, fed the id under test.
const QMap<QString, Call> &calls()
{
    // Built on first use and kept for the run. The keys are the same names as in the list of
    // resources in idStaysOneSegment_data(), so a new builder needs an entry in both places.
    static const QMap<QString, Call> all{
        {"sale delete", [](QString id) { return dropped(SalesInvoicesRepository().remove(id)); }},
        {"sale read", [](QString id) { return dropped(PaymentRepository().checkSalesInvoiceById(id)); }},
        {"order read", [](QString id) { return dropped(SalesOrderRepository().getOrderById(id)); }},
        {"order edit",
         [](QString id) {
             // The record is blank except for its id, so the id under test is the only thing in it
             // that can shape the path.
             Order o;
             o.id = id;
             return dropped(SalesOrderRepository().editOrder(o));
         }},
        {"order status",
         [](QString id) {
             Order o;
             o.id = id;
             return dropped(SalesOrderRepository().changeStatusOrder(o, QStringLiteral("finished")));
         }},
        {"order line status",
         [](QString id) {
             // The line's own id is fixed and plain, so in a path with two ids any difference
             // comes from the order's id, the first of them.
             LineItems line;
             line.id = QStringLiteral("l-1");
             return SalesOrderRepository().changeStatusProductItem(line, id, QStringLiteral("done"));
         }},
        {"contact edit",
         [](QString id) {
             Contact c;
             c.id = id;
             return dropped(ContactsRepository().edit(c));
         }},
        {"contact delete", [](QString id) { return dropped(ContactsRepository().remove(id)); }},
        {"account edit",
         [](QString id) {
             Account a;
             a.id = id;
             return dropped(AccountRepository().edit(a));
         }},
        {"account delete", [](QString id) { return dropped(AccountRepository().remove(id)); }},
        {"outlet read", [](QString id) { return dropped(OutletsRepository().getOutletSetting(id)); }},
        {"outlet edit",
         [](QString id) {
             Outlet o;
             o.id = id;
             return dropped(OutletsRepository().updateOutlet(o));
         }},
        {"outlet delete", [](QString id) { return dropped(OutletsRepository().deleteOutlet(id)); }},
        {"unit edit",
         [](QString id) {
             Unit u;
             u.id = id;
             return dropped(UnitsRepository().edit(u));
         }},
        {"category edit",
         [](QString id) {
             ProductCategory c;
             c.id = id;
             return dropped(ProductCategoriesRepository().edit(c));
         }},
        {"table delete", [](QString id) { return TableManagementRepositoy().deleteTable(id); }},
        {"entry delete", [](QString id) { return dropped(ProductsRepository().deleteProduct(id)); }},
        {"item delete", [](QString id) { return dropped(ProductsRepository().deleteProductVariant(id)); }},
        {"picture delete", [](QString id) { return ProductsRepository().deleteImage(id); }},
        {"store profile read", [](QString id) { return dropped(CompaniesRepository().getCompanyStore(id)); }},
    };
    return all;
}

} // namespace

// Each row makes one repository call with one awkward id and compares the single request it sends
// with the target expected. The office's request log is the evidence; the answer itself does not
// matter.
class TestRecordPaths : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"o9\",\"name\":\"Cabang\"}");
        // This outlet is the bystander: the first id in the table spells a way up and over to
        // departments/o9. The office holds just this one, so its loss would show in the count at
        // the end of the case.
        const QJsonObject outlet{{"id", "o9"}, {"code", "O9"}, {"name", "Cabang"}, {"is_active", true}};
        QVERIFY(m_office.start(QJsonObject{{"departments", QJsonArray{outlet}}}, user));
        DBProvider::db().deleteAll(true);
        // Whatever the start and the sign-in asked of the office is dropped from the log, so it
        // then holds only what the call under test sends.
        m_office->clearRequests();
    }

    void idStaysOneSegment_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("target"); // the one request's target; empty: nothing is sent
        // Each builder with the path it should produce, %1 standing for the encoded id. Twenty
        // builders by five ids make a hundred rows.
        const QList<QPair<const char *, const char *>> resources{
            {"sale delete", "/sales_invoices/%1"},   {"sale read", "/sales_invoices/%1"},
            {"order read", "/orders/%1"},            {"order edit", "/orders/%1"},
            {"order status", "/orders/%1"},          {"order line status", "/orders/%1/line_items/l-1"},
            {"contact edit", "/contacts/%1"},
            {"contact delete", "/contacts/%1"},      {"account edit", "/accounts/%1"},
            {"account delete", "/accounts/%1"},      {"outlet read", "/departments/%1"},
            {"outlet edit", "/departments/%1"},      {"outlet delete", "/departments/%1"},
            {"unit edit", "/units/%1"},              {"category edit", "/product_categories/%1"},
            {"table delete", "/dine_in_tables/%1"},  {"entry delete", "/vemo/product_catalogs/%1"},
            {"item delete", "/products/%1"},         {"picture delete", "/attachments/%1"},
            {"store profile read", "/store_profiles/%1"},
        };
        // A slash, a question mark, a hash and a space each have to come out as percent codes. The
        // last two ids consist of dots alone, which percent encoding leaves as they are, so they
        // cannot be made harmless that way: nullptr marks that no request may go out.
        const QList<QPair<const char *, const char *>> ids{
            {"x/../../departments/o9", "x%2F..%2F..%2Fdepartments%2Fo9"},
            {"s-1?force=1", "s-1%3Fforce%3D1"},
            {"a#b c", "a%23b%20c"},
            {"..", nullptr},
            {".", nullptr},
        };
        for (const auto &[call, pattern] : resources) {
            for (const auto &[id, encoded] : ids) {
                // For order line status with the id a#b c this gives
                // /api/v2/orders/a%23b%20c/line_items/l-1. The id goes in with a single arg(): a
                // second one would read the %2 of an inserted %2F as a place to fill.
                const QString target = encoded ? QStringLiteral("/api/v2") + QString::fromLatin1(pattern).arg(QLatin1String(encoded))
                                               : QString();
                QTest::addRow("%s: %s", call, id) << QString::fromLatin1(call) << QString::fromLatin1(id) << target;
            }
        }
    }

    void idStaysOneSegment()
    {
        QFETCH(QString, call);
        QFETCH(QString, id);
        QFETCH(QString, target);
        // Catches a name present in the data but not in calls(); value() would otherwise return an
        // empty function and the call would fail for the wrong reason.
        QVERIFY(calls().contains(call));
        bool failed = false;
        try {
            // A builder may throw on the spot or from within its task; both end in the catch
            // below. For an id that is sent, the failure is expected and ignored, while for one
            // that must not be sent it is required.
            waitTask(calls().value(call)(id));
        } catch (const std::exception &) {
            failed = true; // the stand-in knows no such record
        }
        QStringList sent;
        for (const LoggedRequest &r : m_office->requests()) {
            // Only API requests count. Anything else that reaches the office, such as a probe of
            // whether it answers, stays out of the comparison.
            if (r.target.startsWith(u"/api/"))
                sent << r.method + u' ' + r.target;
        }
        if (target.isEmpty()) {
            // Both halves are needed: the caller has to learn that the record was refused, and the
            // log has to be empty. A silent return would look like a successful delete.
            QVERIFY(failed);
            QCOMPARE(sent, QStringList());
        } else {
            QCOMPARE(sent.size(), 1);
            // Entries read as method, space, target, and the method is cut off here. The
            // comparison uses the raw target, before any decoding, since a decoded path would show
            // %2F and a real slash alike.
            QCOMPARE(sent.constFirst().section(u' ', 1), target);
        }
        // Holds for each row, the outlet delete included: none of the ids is the plain o9, so the
        // one outlet has to survive them all.
        QCOMPARE(m_office->count(SignedInOffice::kSlug, QStringLiteral("departments")), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordPaths)
#include "tst_recordpaths.moc"
