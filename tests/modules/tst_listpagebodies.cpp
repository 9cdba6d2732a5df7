// Every list read of the feature repositories, answered 200 with a body that is no list page (an
// empty object, an array of numbers, a long run of text, a proxy's HTML page): each must fail
// as a dropped connection does, never hand its caller an empty page to mirror.

#include "signedinoffice.h"
#include "wait.h"

#include "core/container.h"
#include "core/http/dioservice.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/accounting/repositories/accountrepository.h"
#include "modules/accounting/repositories/businessesrepository.h"
#include "modules/accounting/repositories/setpagerepository.h"
#include "modules/accounting/repositories/subclassificationsrepository.h"
#include "modules/company/form/companiesformcontroller.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/contact/repositories/contactclassificationrepository.h"
#include "modules/contact/repositories/contactsrepository.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/payment-methods/repositories/paymentmethodrepository.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/product-attributes/repositories/addonrepositories.h"
#include "modules/product-attributes/repositories/productaddonsrepository.h"
#include "modules/product-attributes/repositories/productcategoriesrepository.h"
#include "modules/product-attributes/repositories/unitsrepository.h"
#include "modules/product-attributes/repositories/variantrepository.h"
#include "modules/product/repositories/inventorystockrepository.h"
#include "modules/product/repositories/orderrepository.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "modules/product/repositories/productsrepository.h"
#include "modules/product/repositories/sellingpricesrepository.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "modules/settings/repositories/transactionsettingrepository.h"
#include "modules/user-management/repositories/usermanagementrepository.h"
#include "modules/user-role/repositories/userrolerepository.h"
#include "ui/helpers/snackbarcenter.h"

#include <QTest>
#include <functional>

namespace {

// One list read; `next` is an address on the office for the reads that follow a next link.
using Read = std::function<QCoro::Task<>(QString next)>;

// One row of the table: a label for the test output and the coroutine that performs the read. The
// coroutine gives nothing back, since the test only asks whether the read finished or threw.
struct ListRead
{
    // Points at a string literal, so it stays valid for the whole run. It is passed to addRow as
    // an argument and not as the format, so a percent sign in a label would do no harm.
    const char *name;
    Read run;
    bool emptyPageIsAnAnswer = true; // false: the caller asked for one record, so none is a failure too
};

// The test data carries an index into this list instead of the entry itself, because a
// std::function is no handy column type. That works only while the list stays the same between the
// data function and the test, which the constant static gives.
const QList<ListRead> &listReads()
{
    // Each lambda creates its repository inside the coroutine, so the object lives in the
    // coroutine's frame until the awaited read is over. The lambdas capture nothing and take the
    // address by value, so a suspended read holds no reference to a caller's string. A first-page
    // read leaves its address parameter unnamed and ignores it. To cover a new list read, add a
    // line here; the data function picks it up by itself.
    static const QList<ListRead> reads{
        {"sales invoices", [](QString) -> QCoro::Task<> { SalesInvoicesRepository r; co_await r.get(QueryParam{}); }},
        {"sales invoices, next page",
         [](QString next) -> QCoro::Task<> { SalesInvoicesRepository r; co_await r.loadMore(next); }},
        {"sale by number", [](QString) -> QCoro::Task<> { PaymentRepository r; co_await r.findByNumber("INV-1"); }},
        {"sales orders", [](QString) -> QCoro::Task<> { SalesOrderRepository r; co_await r.get(QueryParam{}); }},
        {"sales orders, next page",
         [](QString next) -> QCoro::Task<> { SalesOrderRepository r; co_await r.loadMore(next); }},
        {"sales order by number",
         [](QString) -> QCoro::Task<> { SalesOrderRepository r; co_await r.findByNumber("SO-1"); }},
        {"promotions", [](QString) -> QCoro::Task<> { ProductDiscountRepository r; co_await r.get(QueryParam{}); }},
        {"promotions, next page",
         [](QString next) -> QCoro::Task<> { ProductDiscountRepository r; co_await r.loadMore(next, false); }},
        {"payment methods", [](QString) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.get(QueryParam{}); }},
        {"payment methods, next page",
         [](QString next) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.loadMore(next); }},
        {"banks", [](QString) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.getGlobalBanks(QueryParam{}); }},
        {"banks, next page",
         [](QString next) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.loadMoreBank(next); }},
        {"digital-payment accounts",
         [](QString) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.getDigitalPayment(); }},
        {"balance summaries",
         [](QString) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.getMutationSummary(); }},
        {"balance movements", [](QString) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.getMutations(); }},
        {"balance movements, next page",
         [](QString next) -> QCoro::Task<> { PaymentMethodRepository r; co_await r.loadMoreMutations(next); }},
        {"units", [](QString) -> QCoro::Task<> { UnitsRepository r; co_await r.get(QueryParam{}); }},
        {"units, next page",
         [](QString next) -> QCoro::Task<> { UnitsRepository r; co_await r.loadMore(next, false); }},
        {"product add-on links",
         [](QString) -> QCoro::Task<> { ProductAddonsRepository r; co_await r.get(QueryParam{}); }},
        {"product add-on links, next page",
         [](QString next) -> QCoro::Task<> { ProductAddonsRepository r; co_await r.loadMore(next); }},
        {"categories", [](QString) -> QCoro::Task<> { ProductCategoriesRepository r; co_await r.get(QueryParam{}); }},
        {"categories, next page",
         [](QString next) -> QCoro::Task<> { ProductCategoriesRepository r; co_await r.loadMore(next, false); }},
        {"add-on groups", [](QString) -> QCoro::Task<> { AddonRepositories r; co_await r.getAddon(QueryParam{}); }},
        {"add-on groups, next page",
         [](QString next) -> QCoro::Task<> { AddonRepositories r; co_await r.loadMore(next); }},
        {"variant types", [](QString) -> QCoro::Task<> { VariantRepository r; co_await r.get(QueryParam{}); }},
        {"variant types, next page",
         [](QString next) -> QCoro::Task<> { VariantRepository r; co_await r.loadMore(next); }},
        {"company users", [](QString) -> QCoro::Task<> { UserRepository r; co_await r.getUsers(QString()); }},
        {"company users, next page",
         [](QString next) -> QCoro::Task<> { UserRepository r; co_await r.loadmoreUsers(next); }},
        {"outlets", [](QString) -> QCoro::Task<> { OutletsRepository r; co_await r.get(QueryParam{}); }},
        {"outlets, next page", [](QString next) -> QCoro::Task<> { OutletsRepository r; co_await r.loadmore(next); }},
        {"shifts",
         [](QString) -> QCoro::Task<> {
             // Spelled out over several lines because this read takes a date range and a third
             // text, left null here, where its neighbours take a QueryParam. The dates have no
             // bearing on the answer, which the test's fault supplies.
             SettingCashierRepository r;
             co_await r.get("2026-03-01", "2026-03-02", QString());
         }},
        {"business types", [](QString) -> QCoro::Task<> { BusinessesRepository r; co_await r.get(QueryParam{}); }},
        {"business types, next page",
         [](QString next) -> QCoro::Task<> { BusinessesRepository r; co_await r.loadmore(next); }},
        {"taxes", [](QString) -> QCoro::Task<> { TaxesRepository r; co_await r.get(QueryParam{}); }},
        {"warehouses, next page",
         [](QString next) -> QCoro::Task<> { WarehouseRepository r; co_await r.loadMore(next); }},
        {"account subclassifications",
         [](QString) -> QCoro::Task<> { SubClassificationsRepository r; co_await r.get(QueryParam{}); }},
        {"account subclassifications, next page",
         [](QString next) -> QCoro::Task<> { SubClassificationsRepository r; co_await r.loadmore(next); }},
        {"accounts", [](QString) -> QCoro::Task<> { AccountRepository r; co_await r.get(QueryParam{}); }},
        {"accounts, next page", [](QString next) -> QCoro::Task<> { AccountRepository r; co_await r.loadMore(next); }},
        {"companies", [](QString) -> QCoro::Task<> { CompaniesRepository r; co_await r.get(QueryParam{}); }},
        {"companies, next page",
         [](QString next) -> QCoro::Task<> { CompaniesRepository r; co_await r.loadmore(next); }},
        {"company settings", [](QString) -> QCoro::Task<> { CompaniesRepository r; co_await r.getCompanySetting(); }},
        {"company setting by key",
         [](QString) -> QCoro::Task<> {
             // A lookup by key is still a list read underneath. It keeps the default flag, so an
             // empty page means that the key has no entry and must not throw.
             CompaniesRepository r;
             co_await r.getCompanySettingByKey("pos.is_allow_receivable");
         }},
        {"the company form's company",
         [](QString) -> QCoro::Task<> { CompaniesFormController c; co_await c.getDetailCompany("c1"); }},
        {"contacts", [](QString) -> QCoro::Task<> { ContactsRepository r; co_await r.get(QueryParam{}); }},
        {"contacts, next page", [](QString next) -> QCoro::Task<> { ContactsRepository r; co_await r.loadMore(next); }},
        {"contact classifications",
         [](QString) -> QCoro::Task<> { ContactClassificationRepository r; co_await r.get(QueryParam{}); }},
        {"contact classifications, next page",
         [](QString next) -> QCoro::Task<> { ContactClassificationRepository r; co_await r.loadmore(next); }},
        {"inventory stocks", [](QString) -> QCoro::Task<> { InventoryStockRepository r; co_await r.get("p1"); }},
        {"catalogue", [](QString) -> QCoro::Task<> { OrderRepository r; co_await r.get(QueryParam{}); }},
        {"catalogue, next page",
         [](QString next) -> QCoro::Task<> { OrderRepository r; co_await r.loadMore(next, false); }},
        {"catalogue by code",
         [](QString) -> QCoro::Task<> { ProductsRepository r; co_await r.getProduct("p1?code=K-1"); }},
        {"ingredients",
         [](QString) -> QCoro::Task<> { ProductsRepository r; co_await r.getProductIngredient(QueryParam{}); }},
        {"selling prices", [](QString) -> QCoro::Task<> { SellingPricesRepository r; co_await r.get(QueryParam{}); }},
        {"selling prices, next page",
         [](QString next) -> QCoro::Task<> { SellingPricesRepository r; co_await r.loadMore(next, false); }},
        {"managed users", [](QString) -> QCoro::Task<> { UserManagementRepository r; co_await r.get(QueryParam{}); }},
        {"managed users, next page",
         [](QString next) -> QCoro::Task<> { UserManagementRepository r; co_await r.loadmore(next); }},
        {"super admins", [](QString) -> QCoro::Task<> { UserManagementRepository r; co_await r.getUserSuperAdmin(); }},
        {"roles", [](QString) -> QCoro::Task<> { UserRoleRepository r; co_await r.get(QueryParam{}); }},
        {"roles, next page", [](QString next) -> QCoro::Task<> { UserRoleRepository r; co_await r.loadmore(next); }},
        {"transaction setting by key",
         [](QString) -> QCoro::Task<> {
             TransactionSettingRepository r;
             co_await r.getInfoCompanyByKey("pos.is_allow_receivable");
         }},
        {"sold entries read again",
         [](QString) -> QCoro::Task<> {
             // The read starts from lines already sold, so it needs one with a catalogue id to ask
             // about. The list constructor makes a single default line, and only its id is filled
             // in.
             QList<OrderItems> lines(1);
             lines[0].product->catalog.id = QStringLiteral("c1");
             RepositoryUploadCalls calls;
             // The lines are a local of the coroutine, so they outlive the awaited call that works
             // on them. The flag after this lambda is false because the read wants the entry of a
             // known id: a well-formed page without it is a failure as well, and the row that
             // expects success is left out.
             co_await calls.refreshProducts(lines);
         },
         false},
    };
    return reads;
}

// Built once: the same ten megabytes serve every read.
const QByteArray &longText()
{
    // The phrase is 27 bytes long, so the division gives 388361 repeats, or 10485747 bytes, just
    // under ten mebibytes. QByteArray shares its data between copies, so the many test rows that
    // hold this text do not multiply it.
    static const QByteArray text = QByteArray("Lorem ipsum dolor sit amet ").repeated(10 * 1024 * 1024 / 27);
    return text;
}

// The counterpart to the bad bodies: nothing in it but the full shape of a page, with a count of
// zero, null links and an empty results array. If a reader came to need another field of the page,
// the rows that use this body would start to fail, and the field belongs here.
const QByteArray kEmptyPage = R"({"count": 0, "links": {"first": null, "last": null, "next": null, "previous": null},
    "page_context": {"page": 1, "per_page": 10, "total_pages": 1, "total_page": 1}, "results": []})";

// The page speaks of a 502 but is sent with status 200, so a reader that trusts the status alone
// would take it for a success. Only the body tells that it is no answer from the office.
const QByteArray kHtmlPage = "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>"
                             "<body><center><h1>502 Bad Gateway</h1></center><hr><center>proxy</center>"
                             "</body></html>\n";

} // namespace

// A single data-driven test does all the work. The office is started once for the whole class and
// shared by every row, so the faults and the request log have to be emptied between rows.
class TestListPageBodies : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;

private slots:
    // Runs once, before any row. The office starts without collections, because the rows bring
    // their own bodies. A failed check here makes Qt Test skip the test functions, so no read runs
    // without an office.
    void initTestCase()
    {
        SignedInOffice::User user;
        // Gives the signed-in user an outlet, so that reads which depend on the current one have
        // an id to work with.
        user.outlet = QStringLiteral(R"({"id":"o1","name":"Pusat"})");
        QVERIFY(m_office.start(QJsonObject{}, user));
    }
    // Qt Test calls this before each data row, not just once per test function.
    void init()
    {
        // The fault of the row before has no limit on its uses. Left in place, it could answer
        // this row's read with the wrong body.
        m_office->clearFaults();
        // The test expects a log of exactly one request, so the entries of earlier rows, and those
        // of the sign-in, must be gone.
        m_office->clearRequests();
    }
    void cleanupTestCase()
    {
        // The queue and the container are process-wide instances that outlive this object. They
        // are reset here because QTEST_MAIN still has the application object alive at this point,
        // which is no longer so once main has returned.
        m_office->clearFaults();
        SnackbarQueue::instance()->reset();
        Container::instance().reset();
    }

    // Each read over each body; a well-formed empty page beside them shows the read itself works.
    void aBodyThatIsNoPageFailsTheRead_data()
    {
        // The column types must match those in the QFETCH lines of the test exactly, or Qt Test
        // stops the run.
        QTest::addColumn<int>("read");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("refused");
        struct Body
        {
            const char *name;
            QByteArray bytes;
        };
        // The four bodies fail at different stages: an object without any of a page's fields,
        // valid JSON that is not an object, text that is not JSON at all and is large besides, and
        // markup.
        const QList<Body> hostile{{"{}", QByteArray("{}")},
                                  {"[1,2,3]", QByteArray("[1,2,3]")},
                                  {"10 MB of text", longText()},
                                  {"an HTML page", kHtmlPage}};
        // An ordinary read yields five rows, four refused and one accepted. A read whose flag is
        // false yields only the four refused ones. The labels join both names, for example "units:
        // [1,2,3]", so a failing row can be run alone by its tag.
        for (int i = 0; i < listReads().size(); ++i) {
            const ListRead &read = listReads().at(i);
            for (const Body &body : hostile)
                QTest::addRow("%s: %s", read.name, body.name) << i << body.bytes << true;
            // Without this row a read that threw on everything would pass the four others. The
            // accepted page proves that the failure comes from the body.
            if (read.emptyPageIsAnAnswer)
                QTest::addRow("%s: an empty page", read.name) << i << kEmptyPage << false;
        }
    }
    void aBodyThatIsNoPageFailsTheRead()
    {
        QFETCH(int, read);
        QFETCH(QByteArray, body);
        QFETCH(bool, refused);
        // The empty path makes the fault stand for whatever address the read asks for, as the
        // reads go to many. The count of -1 keeps it in force after its first use, so a read that
        // tried again would meet the same body and show up in the request count.
        m_office->addFault("GET", "", Fault{.times = -1, .status = 200, .body = body});
        // Doubles as the flag for the outcome: empty means that the read finished, anything else
        // means that it threw.
        QString failure;
        try {
            // waitTask runs the coroutine to its end and lets its exception through. The address
            // lies on the test office, so a read that follows it arrives there and is logged.
            // First-page reads receive it too and drop it.
            waitTask(listReads().at(read).run(m_office->apiUrl() + "/next?page=2"));
        } catch (...) {
            // The catch takes any type, since the test does not care which exception a repository
            // throws. An exception without a text would look like success, so it gets a
            // placeholder.
            failure = failureText(std::current_exception());
            if (failure.isEmpty())
                failure = QStringLiteral("(a failure without a text)");
        }
        // Guards against a hollow pass. A read that threw before asking anything would satisfy the
        // refused rows with a count of 0, and one that repeated itself or went on to another page
        // would show 2.
        QCOMPARE(m_office->requests().size(), 1);
        // The two messages help in opposite cases: a refused row has no failure text to print,
        // while an accepted row prints the text of the failure that should not have happened.
        if (refused)
            QVERIFY2(!failure.isEmpty(), "the body was read as an empty page");
        else
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The class is declared in this source file, so the moc output has to be included below it for the
// signals and slots code to be compiled in.
QTEST_MAIN(TestListPageBodies)
#include "tst_listpagebodies.moc"
