// A promotion with a daily quota the whole road on the demo data: saved from the promotion form,
// opened again for an edit, downloaded, claimed at checkout on a tablet after the server's quota
// check, paid in cash, printed, uploaded, and counted by the server as one use.
#include "modules/payment/controllers/paymentcontroller.h"

#include "cashpay.h"

#include "backoffice.h"
#include "cashierprinter.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "modules/order/controllers/orderneighbours.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "modules/promo/controllers/promodataformcontroller.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Follows one promotion from the form to the server's quota counters, checking it at the cart, the
// claim, the payment, the receipt and the upload on the way. The id the server gave the saved
// promotion ties the steps together: the edit, the earlier sales, the chip, the quota request and
// the final counters are looked up by it. A data row has its own database folder, preferences file
// and BackOffice, so use counted in one row does not reach the next. Navigator, container, upload
// calls and printer manager are shared by the process and are put back at the end of a row.
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kProduct = QStringLiteral("Cokelat Panas"); // 22,000 with 11 % tax
const QString kPromoName = QStringLiteral("Diskon Harga Dengan Minimal Pembelian Produk");
const QString kForm = QStringLiteral("/promo_data_form_view");

// Walks the office's request log and adds one for each entry whose method and path both match
// exactly. The log is cumulative, so a caller interested in one step has to take the count before
// and after it.
int requestsTo(const BackOffice &office, const QString &method, const QString &path)
{
    int n = 0;
    for (const LoggedRequest &r : office.requests())
        n += r.method == method && r.path == path;
    return n;
}

// The page size is far above the number of sales a row makes, so one page holds them all.
QList<SalesInvoice> localSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

} // namespace

class TestPromoQuotaRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Numbers the data rows, so that each gets its own database folder and preferences file inside
    // m_dir.
    int m_run = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const QString &name : {QStringLiteral("/home"), QStringLiteral("/order"), QStringLiteral("/printer"), kForm})
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
    }

    // The totals come from one product of 22,000 with 11 % tax. At full price that is 22,000 +
    // 2,420 = 24,420; with 20 % off it is 17,600 + 1,936 = 19,536.
    void aQuotaPromotionTheWholeRoad_data()
    {
        QTest::addColumn<int>("allocation");    // uses a day; 0: no quota
        QTest::addColumn<int>("usedToday");     // sales of today already carrying the promotion
        QTest::addColumn<bool>("applies");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("remainingAfter"); // as the server reports it once the sale is in
        QTest::newRow("a quota of 100 a day") << 100 << 0 << true << 19536.0 << 99;
        // The last free use of the day: 99 earlier sales plus this one make 100, so the promotion
        // still applies and nothing remains.
        QTest::newRow("a quota of 100 with 99 used today") << 100 << 99 << true << 19536.0 << 0;
        // An allocation of 0 means unlimited here, so the discount applies although the remaining
        // count is reported as 0.
        QTest::newRow("no quota") << 0 << 0 << true << 19536.0 << 0;
        // The single use is already spent, so the claim is refused, the full price stays and the
        // server's count does not move.
        QTest::newRow("a quota used up today") << 1 << 1 << false << 24420.0 << 0;
    }
    void aQuotaPromotionTheWholeRoad()
    {
        QFETCH(int, allocation);
        QFETCH(int, usedToday);
        QFETCH(bool, applies);
        QFETCH(double, total);
        QFETCH(int, remainingAfter);
        // The store is closed before its folder changes, so the row opens a new database instead
        // of going on with the previous one.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)), QStringLiteral("admin@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u1","name":"Admin"})"));
        RepositoryUploadCalls calls;
        // The check answers true at once, so whether an upload is tried does not depend on the
        // network of the machine running the test.
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        PlatformType::setOsOverride(Os::android);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        // The catalogue has to be in the local database before the product search below, and the
        // payment methods before checkout can offer cash.
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        QueryParam search;
        search.search = kProduct;
        const QList<Product> found = DBProvider::db().productList(search);
        // The search must give exactly one product, since the first hit is used for the form, the
        // cart and the price checks.
        QCOMPARE(found.size(), 1);
        const Product cokelat = found.first();
        const ProductVariantModel item = cokelat.products.first();

        // Saved from the form: 20 % off with one Cokelat Panas, valid today at the outlet.
        QString promoId;
        {
            PromoDataFormController form;
            waitTask(form.getOutlets());
            form.nameController = kPromoName;
            form.descriptionController = QStringLiteral("Beli 1 Cokelat Panas, diskon 20%");
            form.codeController = QStringLiteral("MINBELI00001");
            form.quotaAllocationController = QString::number(allocation);
            form.quotaDayCycleController = QStringLiteral("1");
            form.discountController = QStringLiteral("20");
            const QDate today = QDate::currentDate();
            // Yesterday to tomorrow, with hours from 00:00 to 23:59, keeps the promotion valid
            // even if the date changes while the row runs.
            form.onSelect(QStringLiteral("startDate"), today.addDays(-1));
            form.onSelect(QStringLiteral("endDate"), today.addDays(1));
            form.onSelect(QStringLiteral("startTime"), QTime(0, 0));
            form.onSelect(QStringLiteral("endTime"), QTime(23, 59));
            form.onSelect(QStringLiteral("outlet"), kPusat);
            form.onSelectAll(QStringLiteral("day"));
            form.onSelect(QStringLiteral("product"), item.toJson().toVariantMap(), 0);
            form.setRowText(QStringLiteral("requiredQty"), 0, QStringLiteral("1")); // as the quantity field types it
            form.onChangeQtyRestrictedProducts(0, 1, QStringLiteral("by_quantity"));
            // The form's page is put on the stack first because the save closes it and hands back
            // a result. The task kept in opened completes with that result.
            auto opened = Navigator::instance().push(kForm);
            waitTask(form.onCreatePromo(QStringLiteral("by_quantity")));
            // This comes before awaiting opened: if the save is rejected the page stays open, and
            // the await would have nothing to end it. The form's field errors are printed to show
            // which input was refused.
            QVERIFY2(Navigator::instance().currentName() != kForm,
                     qPrintable(QJsonDocument(QJsonObject::fromVariantMap(form.fieldErrors())).toJson()));
            QCOMPARE(waitTask(std::move(opened)).toString(), QStringLiteral("created"));
            // The id is found by name in the server's records, which also proves that the save
            // reached the server. If several records had the name, the last one would be taken.
            for (const QJsonObject &p : office.records(kSlug, QStringLiteral("promos"))) {
                if (p.value("name").toString() == kPromoName)
                    promoId = p.value("id").toString();
            }
            QVERIFY(!promoId.isEmpty());
        }
        // Opened again for an edit, it shows the product it needs, so a save keeps it.
        {
            // A new controller is used so that what it shows can only come from loading promoId,
            // not from values left over from the save.
            PromoDataFormController edit;
            waitTask(edit.initEditForm(promoId));
            QCOMPARE(edit.requiredNameControllers(), QStringList{kProduct});
            QCOMPARE(edit.requiredProducts().size(), 1);
            QCOMPARE(edit.requiredProducts().first().products.first().product.id, item.id);
        }
        // Sales of today that already used it, as other tills sent them.
        for (int i = 0; i < usedToday; ++i) {
            // These go straight into the server's records and not through this till's database.
            // The row with 99 uses adds OTHER-0 to OTHER-98, while the local store later holds
            // only the sale made here.
            office.insert(kSlug, QStringLiteral("sales_invoices"),
                          QJsonObject{{"number", QStringLiteral("OTHER-%1").arg(i)},
                                      {"status", "approved"},
                                      {"date", QDate::currentDate().toString(Qt::ISODate)},
                                      {"used_promos", QJsonArray{QJsonObject{{"parent_line_number", -1},
                                                                             {"promo", QJsonObject{{"id", promoId}}}}}}});
        }

        // Downloaded; one Cokelat Panas in the tablet's cart.
        waitTask(Sync::runSet(QStringLiteral("promos")));
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        FakeNetworkPrinter printer;
        QVERIFY(printer.isReady());
        // The till prints to a fixed port, so the printer must be listening on that same one or no
        // job would arrive.
        QCOMPARE(FakeNetworkPrinter::port, PrinterController::networkPort);
        storeCashierPrinter(printer.address());
        Navigator::instance().go(QStringLiteral("/order"));
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        ProductDiscountController *engine = ProductDiscountController::to();
        engine->clear();
        waitTask(cart->plusItems(cokelat));
        waitTask(engine->addChooseProduct(cokelat)); // as the tile's plus button does
        // Waiting for 22,000 plus 11 % tax makes sure the full price is in place before promotions
        // are looked up.
        QTRY_COMPARE(cart->total, 24420.0);
        waitTask(engine->getActiveDiscounts());
        PromoRef promo;
        // Other promotions may be eligible too, so the one under test is picked by id. The
        // reference itself is kept, because the claim is later checked by comparing with it.
        for (const PromoRef &p : engine->eligiblePromos()) {
            if (p->id == promoId)
                promo = p;
        }
        QVERIFY(promo);

        // Claimed with the payment screen's chip, after the server's quota check.
        Navigator::instance().go(PaymentController::route);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, 24420.0);
        // Requests for this promotion that were logged before the claim are subtracted, so only
        // the ones caused by the claim are judged.
        const int checksBefore = requestsTo(office, QStringLiteral("GET"), QStringLiteral("/promos/") + promoId);
        waitTask(engine->claimPromoPayment(promo));
        // A promotion with a quota costs exactly one request, also when the answer is that it is
        // used up. Without a quota the server is not asked.
        QCOMPARE(requestsTo(office, QStringLiteral("GET"), QStringLiteral("/promos/") + promoId) - checksBefore,
                 allocation > 0 ? 1 : 0);
        QCOMPARE(engine->claimedPaymentPromo() == promo, applies);
        QCOMPARE(promo->quota.remaining == -1, !applies); // a used-up chip is shown disabled
        QCOMPARE(checkout->total, total);

        // Paid in cash and printed.
        payInCash(checkout);
        // A failed check inside a helper function returns only from that helper. The row has to
        // stop here itself, or it would go on with a payment that did not happen.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(checkout->lastSale);
        const SalesInvoice sale = *checkout->lastSale;
        QCOMPARE(sale.totalAmount, total);
        QCOMPARE(sale.usedPromos.size(), applies ? 1 : 0);
        // The job arrives in pieces, so the receipt is decoded only after the paper cut command
        // that ends it has come in.
        QTRY_VERIFY(printer.received().endsWith(QByteArrayLiteral("\x1dV0")));
        ESCPOS_DECODE(items, printer.received());
        const QString receipt = EscPosDecoder::texts(items).join('\n');
        QCOMPARE(receipt.contains(QRegularExpression(QStringLiteral("Discount\\s+20\\.0%"))), applies);
        // Either a point or a comma is accepted between the thousands, so the check does not hang
        // on the number format.
        const QString shownTotal = applies ? QStringLiteral("19[.,]536") : QStringLiteral("24[.,]420");
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("Total\\s+") + shownTotal)), qPrintable(receipt));

        // Uploaded: the server counts the use.
        QTRY_VERIFY(requestsTo(office, QStringLiteral("POST"), QStringLiteral("/sales_invoices")) >= 1);
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000));
        // The sale must be marked as synced in the local store as well, not just received by the
        // server.
        QTRY_VERIFY(!localSales().isEmpty() && localSales().first().isSynced());
        const ProductDiscount onServer = waitTask(ProductDiscountRepository().getDetail(promoId));
        QCOMPARE(onServer.quota.allocation, double(allocation));
        // The sale made here adds one use only if the claim was accepted: 99 + 1 = 100 in the
        // second row, but 1 + 0 = 1 in the last.
        QCOMPARE(onServer.quota.used, double(usedToday + (applies ? 1 : 0)));
        QCOMPARE(onServer.quota.remaining, double(remainingAfter));

        // Uploads and downloads in the background use calls, office and printer, which are locals
        // of this function. They have to be finished before those objects go away.
        QVERIFY(QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000));
        // Upload was given a pointer to the local calls object, so it is taken back before the
        // function returns.
        Upload::setCalls(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        // The manager is a local too, and the next row installs its own.
        PrinterConnectionManager::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }
};

QTEST_MAIN(TestPromoQuotaRoad)
#include "tst_promoquotaroad.moc"
