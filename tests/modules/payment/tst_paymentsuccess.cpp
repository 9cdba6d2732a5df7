// After a sale: the success dialog's amounts, its actions and where they lead (the open-orders
// count, the detail page and back, the tour's end), the e-mailed receipt over the notification
// service, and the digital-payment page's fee, countdown and status check against the stand-in.
#include "modules/payment/controllers/paymentcontroller.h"

#include "modules/drawer/fancydrawercontroller.h"
#include "recordingcart.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/analytics/analytic.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "records/sales-invoice/order.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets Fault be stored in a QVariant, which the "fault" column of emailedReceipt needs for
// QTest::addColumn and QFETCH. The macro specialises a global template, so it stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Fault)

namespace {

// Keeps the tracked events in the order they come. The other calls are swallowed, so a test can
// compare the number of events without sign-in details mixing in.
class RecordingAnalytics : public ProductAnalyticsClient
{
public:
    QList<QPair<QString, QVariantMap>> events;
    void track(const QString &event, const QVariantMap &properties) override { events.append({event, properties}); }
    void identify(const QString &) override {}
    void setPeopleProperty(const QString &, const QString &) override {}
    void registerSuperProperties(const QVariantMap &) override {}
    void reset() override {}
};

// The one page behind the routes registered here: the tests look at route names and at the dialogs
// pushed, not at what a route draws.
const QUrl kNone(QStringLiteral("qrc:/none.qml"));

// An approved, paid sale of 42,000 whose number follows from its id: "s1" becomes "INV-s1".
SalesInvoice saleOf(const QString &id, const QString &orderId = QString())
{
    QJsonObject json{{"id", id}, {"number", "INV-" + id}, {"customer", QJsonObject{{"name", "Budi"}}},
                     {"total_amount", 42000}, {"status", "approved"}, {"payment_status", "paid"}};
    // With no order id the "order" key is left out altogether, which is how openOrderCount gets a
    // sale without a held order.
    if (!orderId.isEmpty())
        json.insert("order", QJsonObject{{"id", orderId}});
    return SalesInvoice::fromJson(json);
}

// A sale waiting for its digital payment, as the stand-in holds it.
QJsonObject digitalSale(const QString &type, const QJsonObject &term, const QString &expired,
                        const QString &status = QStringLiteral("unpaid"))
{
    // The fee terms lie deep: payments[0], payment_method, digital_payment, provider,
    // transaction_term. Inside the term the charge is keyed by the same name as the method's type,
    // so type and term have to match for a fee to apply.
    return {{"id", "q1"},
            {"number", "INV-Q1"},
            {"total_amount", 100000},
            {"payment_status", status},
            {"payments", QJsonArray{QJsonObject{
                             {"amount_origin", 100000},
                             {"payment_method",
                              QJsonObject{{"type", type},
                                          {"name", type},
                                          {"account_number", "8808123456789"},
                                          {"expired", expired},
                                          {"digital_payment",
                                           QJsonObject{{"provider", QJsonObject{{"transaction_term", term}}}}}}}}}}};
}

} // namespace

// The fixture's members outlive each test, and the navigator, container, preferences and notifier
// are process-wide. A test therefore begins with open(), which rebuilds the state it relies on;
// only shownAmount and totalWithFee do without, as they call static functions.
class TestPaymentSuccess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started again by each open(), with the sales given there, so requests and faults are set up
    // after that call.
    SignedInOffice m_office;
    // Stands still until a test calls advance() or setNow(), so timers and the countdown move by
    // exact steps.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC)};
    RecordingAnalytics m_analytics;
    // Filled by the connection made in initTestCase and emptied by open().
    QList<Notifier::Snack> m_snacks;
    // Page and properties of each page pushed as a dialog, in order; a dialog that is shown again
    // adds a second entry.
    QList<QPair<QUrl, QVariantMap>> m_dialogs;
    // Runs of the single download step that initTestCase puts in place of the engine's own.
    int m_downloads = 0;
    // Null until the first open(), which replaces it; a pointer kept from an earlier open() must
    // not be used.
    RecordingCart *m_cart = nullptr;

    // The texts in the order shown, so one comparison checks both how many messages came and what
    // they say.
    QStringList snackTexts() const
    {
        QStringList out;
        for (const Notifier::Snack &s : m_snacks)
            out << s.text;
        return out;
    }

    // Signed in, a fresh store and stack: "/home" below "/payment" (with its argument).
    PaymentController *open(const QVariantMap &argument = {}, const QJsonArray &sales = {})
    {
        // A failed start is handed back as null, since QVERIFY returns without a value and cannot
        // be used in this function; the callers' QVERIFY(c) reports it.
        if (!m_office.start(QJsonObject{{"sales_invoices", sales}, {"orders", QJsonArray()}}))
            return nullptr;
        m_cart = RecordingCart::install();
        InstallSettings::instance().set("prod", "NOTIFICATION_URL", m_office->apiUrl() + "/notification-service");
        InstallSettings::instance().set("mail", "NO_REPLY_SENDER", "no-reply@mail.test");
        Config::reload();
        DBProvider::db().deleteAll(true);
        Navigator::instance().reset();
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        // Pushing the route runs its callback, PaymentController::to(), so the find() at the end
        // has a controller to return. The predicate stops the clearing at "/home", which stays
        // underneath for checkout to return to.
        Navigator::instance().clearAndPush(QStringLiteral("/payment"), argument,
                                           [](const QString &name) { return name == QLatin1String("/home"); });
        // Emptied last, so that whatever the set-up itself shows or tracks is not counted by the
        // test.
        m_snacks.clear();
        m_dialogs.clear();
        m_analytics.events.clear();
        return Container::instance().find<PaymentController>();
    }

private slots:
    void initTestCase()
    {
        // The app's drawer, as the app installs it.
        FancyDrawerController::installAsHost();
        QVERIFY(m_dir.isValid());
        // Points the store at the temporary folder before the first open() touches the database.
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        MixPanelAnalytic::setClient(&m_analytics);
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), kNone);
        nav.addRoute(QStringLiteral("/order"), kNone);
        nav.addRoute(QStringLiteral("/sales_invoice_detail"), kNone);
        // The callback stands in for the page's own creation of its controller: without it open()
        // would find none.
        nav.addRoute(QStringLiteral("/payment"), kNone, [](const QVariant &) { PaymentController::to(); });
        // Connected once for the whole run, not per test; connecting in open() would record each
        // message several times.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
        // Ordinary pages are passed over here; tests read those from the navigator's current name.
        connect(&nav, &Navigator::pagePushed, this,
                [this](const QUrl &page, const QVariantMap &properties, const QString &, bool dialog, int) {
                    if (dialog)
                        m_dialogs.append({page, properties});
                });
        // One step that merely counts, so tourHandOff can tell that the engine ran without
        // downloading anything.
        Sync::setDownloadSteps({Sync::Step{QStringLiteral("recorded"), QStringLiteral("recorded step"),
                                           [this]() -> QCoro::Task<> {
                                               ++m_downloads;
                                               co_return;
                                           }}});
    }
    void cleanupTestCase()
    {
        // Routes and controllers go first, while the clock and the analytics client are still in
        // place. Both are members of this object, so the global pointers to them are cleared
        // before it is destroyed.
        Navigator::instance().reset();
        Container::instance().reset();
        MixPanelAnalytic::setClient(nullptr);
        Clock::setInstance(nullptr);
    }
    // Runs before every data row, so a test that narrows the window need not widen it again.
    void init() { Device::instance()->setWindowSize(1280, 800); }

    void shownAmount_data()
    {
        QTest::addColumn<bool>("receivable");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("deficient");
        QTest::addColumn<double>("tendered");
        QTest::addColumn<double>("cashLine");
        QTest::addColumn<double>("shown");
        // Change is the cash handed over less the cash line: 50,000 - 42,000 = 8,000. With exact
        // cash, or no cash at all, the same sum gives 0.
        QTest::newRow("change of 50,000 on 42,000") << false << true << 0.0 << 50000.0 << 42000.0 << 8000.0;
        QTest::newRow("exact cash: hidden") << false << false << 0.0 << 42000.0 << 42000.0 << 0.0;
        QTest::newRow("card only: no change") << false << true << 0.0 << 0.0 << 0.0 << 0.0;
        // On a receivable sale the shortfall is shown in place of change: 30,000 paid of 42,000
        // leaves -12,000. Landscape gets it as a positive 12,000, portrait keeps the sign.
        QTest::newRow("receivable, landscape") << true << true << -12000.0 << 30000.0 << 30000.0 << 12000.0;
        QTest::newRow("receivable, portrait") << true << false << -12000.0 << 30000.0 << 30000.0 << -12000.0;
    }
    void shownAmount()
    {
        QFETCH(bool, receivable);
        QFETCH(bool, landscape);
        QFETCH(double, deficient);
        QFETCH(double, tendered);
        QFETCH(double, cashLine);
        QFETCH(double, shown);
        QCOMPARE(PaymentController::shownAmount(receivable, landscape, deficient, tendered, cashLine), shown);
    }

    // The layout follows the window; every opening reports the analytics event.
    void dialogByOrientation_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("labelKey");
        QTest::addColumn<double>("receivable");
        // "labelKey" tells whether the dialog's properties hold "hasLabelPrinter" at all, whatever
        // its value; the landscape page gets the key, the portrait page does not.
        QTest::newRow("desktop window") << QSizeF(1280, 800) << PaymentController::landscapeSuccessPage << true << 12000.0;
        QTest::newRow("tablet landscape") << QSizeF(1024, 768) << PaymentController::landscapeSuccessPage << true
                                          << 12000.0;
        QTest::newRow("phone") << QSizeF(390, 844) << PaymentController::portraitSuccessPage << false << -12000.0;
    }
    void dialogByOrientation()
    {
        QFETCH(QSizeF, window);
        QFETCH(QString, page);
        QFETCH(bool, labelKey);
        QFETCH(double, receivable);
        // Replaces the size set by init() before the dialog is asked for, as the window decides
        // between the two pages.
        Device::instance()->setWindowSize(window.width(), window.height());
        PaymentController *c = open();
        QVERIFY(c);
        // 30,000 paid in cash of 42,000: a receivable sale.
        c->total = 42000;
        c->cashTendered = 30000;
        // The cash line and the cash tendered both say 30,000, so the paid total is 30,000 and the
        // shortfall against 42,000 is 12,000.
        PaymentOrders cash;
        cash.amountOrigin = 30000;
        c->cashPayment = cash;
        // Run detached, because the dialog is still open during the checks below and the test
        // itself closes it at the end. Waiting for the task here would hold the test up.
        runDetached(c->showModalSuccess(saleOf("s1"), true), "dialog");
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().first, QUrl(page));
        const QVariantMap props = m_dialogs.first().second;
        QCOMPARE(props.value("sale").toMap().value("number").toString(), QStringLiteral("INV-s1"));
        QCOMPARE(props.value("isReceivableSale").toBool(), true);
        QCOMPARE(props.value("totalPaid").toDouble(), 30000.0);
        QCOMPARE(props.value("shownAmount").toDouble(), receivable);
        QCOMPARE(props.contains("hasLabelPrinter"), labelKey);
        // Exactly one event: open() emptied the list, so this one comes from showing the dialog.
        QCOMPARE(m_analytics.events.size(), 1);
        QCOMPARE(m_analytics.events.first().first, QStringLiteral("Modal Success Transaction"));
        QCOMPARE(m_analytics.events.first().second, (QVariantMap{{"event", "Show"}}));
        Navigator::instance().close();
    }

    // "count_orders" falls once per sale that finished a held order, never below 0; a preview
    // goes to the detail page and back to the dialog, which then starts the new transaction.
    void openOrderCount_data()
    {
        QTest::addColumn<qint64>("stored"); // -1: none stored
        QTest::addColumn<QString>("orderStatus"); // the held order's local row; "": no held order
        QTest::addColumn<qint64>("after");
        QTest::newRow("finished held order") << qint64(3) << "finished" << qint64(2);
        QTest::newRow("never below 0") << qint64(0) << "finished" << qint64(0);
        // The sale is paid but the order's local row is still "open", so the count of 3 must stay.
        QTest::newRow("a split part leaves it open") << qint64(3) << "open" << qint64(3);
        QTest::newRow("no held order") << qint64(3) << "" << qint64(3);
        // -1 on both sides: with nothing stored, finishing a held order must not create the key.
        QTest::newRow("no stored count") << qint64(-1) << "finished" << qint64(-1);
    }
    void openOrderCount()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, orderStatus);
        QFETCH(qint64, after);
        PaymentController *c = open();
        QVERIFY(c);
        if (stored >= 0)
            Preferences::instance()->setInt("count_orders", stored);
        QString orderId;
        if (!orderStatus.isEmpty()) {
            orderId = "o1";
            // The sale carries no more than the order's id, so the status that decides about the
            // count comes from this local row. Its id has to equal the one given to saleOf.
            Order held = Order::fromJson(QJsonObject{{"id", orderId}, {"number", "ORD-1"}, {"status", orderStatus}});
            DBProvider::db().orderInvoiceReplace(held);
        }
        runDetached(c->showModalSuccess(saleOf("s1", orderId), false), "dialog");
        QTRY_COMPARE(m_dialogs.size(), 1);

        // The dialog gives way to the detail page; closing that page lets the still running
        // showModalSuccess put the dialog up again.
        c->successPreview(true);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/sales_invoice_detail"));
        Navigator::instance().close();
        QTRY_COMPARE(m_dialogs.size(), 2); // the dialog again, for the same sale
        QCOMPARE(m_dialogs.last().second.value("sale").toMap().value("id").toString(), QStringLiteral("s1"));
        // Taken with the second dialog on the stack, so a smaller depth afterwards shows that it
        // has closed.
        const int depth = Navigator::instance().depth();
        c->successNewTransaction(true, true);
        QTRY_VERIFY(Navigator::instance().depth() < depth);
        // The dialog was shown twice for this sale, yet the count may fall only once: 3 becomes 2,
        // not 1.
        QCOMPARE(Preferences::instance()->contains("count_orders"), after >= 0);
        if (after >= 0)
            QCOMPARE(Preferences::instance()->getInt("count_orders"), after);
    }

    // The first sale reached from the get-started checklist ends the tour; its button downloads
    // through the engine (which sets and clears the sync flag itself) and goes home.
    void tourHandOff()
    {
        PaymentController *c = open(QVariantMap{{"isFromGetStarted", true}});
        QVERIFY(c);
        runDetached(c->showModalSuccess(saleOf("s1"), false), "dialog");
        QTRY_COMPARE(m_dialogs.size(), 1);
        c->successNewTransaction(true, true);
        // Checked at once, without waiting: the flag is already down when successNewTransaction
        // returns.
        QVERIFY(!c->isPaying);
        // The hand-off runs on the clock's next turn once checkout is left: the clock moves on
        // until the tour's sheet is asked for.
        QTRY_VERIFY_WITH_TIMEOUT((m_clock.advance(10), m_dialogs.size() >= 2), 10000);
        // The wait above accepts two or more dialogs; this rules out a second finish sheet.
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(m_dialogs.last().first, QUrl(PaymentController::finishTourPage));
        QVERIFY(Preferences::instance()->getBool("isGetStartedCompleted"));

        // Zeroed just before the button, so the 1 expected below can come only from the download
        // it starts.
        m_downloads = 0;
        // Closing with the result "home" is what tells the button from a plain close, which
        // tourEndsOnce uses to leave the sheet without downloading.
        Navigator::instance().close(QStringLiteral("home")); // the sheet's button
        QTRY_COMPARE(m_downloads, 1);
        QTRY_VERIFY(!ConnectivityController::to()->isSync());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        // The fallback of -1 keeps a missing key from passing as the stored index 0.
        QCOMPARE(Preferences::instance()->getInt("currentIndexDrawer", -1), qint64(0));
    }

    // The checklist's order screen keeps its argument for the sales after the first: the tour's
    // end follows the first sale only, not each later one on the same screen.
    void tourEndsOnce_data()
    {
        QTest::addColumn<QList<bool>>("tourAfter"); // per sale in turn: the finish sheet follows
        QTest::newRow("the first sale") << QList<bool>{true};
        QTest::newRow("the sale after it") << QList<bool>{true, false};
    }
    void tourEndsOnce()
    {
        QFETCH(QList<bool>, tourAfter);
        const QVariantMap fromChecklist{{"isFromGetStarted", true}};
        PaymentController *c = open(fromChecklist);
        QVERIFY(c);
        // Set after open() and before the first sale. Finishing a tour sets this preference, as
        // tourHandOff checks, and a true left over from there would change the first sale's
        // outcome.
        Preferences::instance()->setBool("isGetStartedCompleted", false); // a company before its first sale
        QList<bool> shown;
        for (int sale = 0; sale < tourAfter.size(); ++sale) {
            if (sale > 0) {
                // The last checkout's controller ends a moment after its route, as the next
                // checkout opens later than that in the app; the new one has a controller of its own.
                QTRY_COMPARE(Container::instance().find<PaymentController>(), nullptr);
                // A plain push and not open(), which would restart the office and wipe the state
                // that the second sale is meant to meet.
                Navigator::instance().push(QStringLiteral("/payment"), fromChecklist);
                c = Container::instance().find<PaymentController>();
                QVERIFY(c);
            }
            QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/payment"));
            // Emptied per sale, so the size checked below counts this sale's dialogs alone.
            m_dialogs.clear();
            runDetached(c->showModalSuccess(saleOf(QStringLiteral("s%1").arg(sale + 1)), false), "dialog");
            QTRY_COMPARE(m_dialogs.size(), 1);
            c->successNewTransaction(true, true);
            // Checkout is left; the hand-off runs on the clock's next turn.
            QTRY_VERIFY(Navigator::instance().currentName() != QStringLiteral("/payment"));
            // One step of 10 ms is enough for a waiting hand-off to run. It comes after checkout
            // is left, since the hand-off is not queued before that.
            m_clock.advance(10);
            // Two dialogs mean success followed by the finish sheet. For the second sale of {true,
            // false} the list stops at one, which gives false.
            shown << (m_dialogs.size() == 2 && m_dialogs.last().first == QUrl(PaymentController::finishTourPage));
            if (shown.last())
                Navigator::instance().close(); // the sheet closed by the back action: the screen stays
        }
        QCOMPARE(shown, tourAfter);
    }

    // The new transaction leaves through backTransaction's reset: a split bill's unpaid rest
    // stays in the cart, a whole cart is emptied.
    void newTransactionReset_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("split bill: the rest stays") << true;
        QTest::newRow("whole cart: emptied") << false;
    }
    void newTransactionReset()
    {
        QFETCH(bool, split);
        PaymentController *c = open();
        QVERIFY(c);
        // A cart line of one piece at 5,000, with the name serving as product id too.
        const auto line = [](qint64 n, const QString &name) {
            return OrderItems::fromJson(QJsonObject{{"line_number", n}, {"product", QJsonObject{{"id", name}, {"name", name}}},
                                                    {"quantity", 1}, {"unit_price", 5000}});
        };
        // In a split bill splitItems holds the part being paid and items the unpaid rest: Kopi is
        // paid for here and Teh must survive.
        m_cart->items = {line(1, "Teh")};
        if (split)
            m_cart->splitItems = {line(1, "Kopi")};
        runDetached(c->showModalSuccess(saleOf("s1"), false), "dialog");
        QTRY_COMPARE(m_dialogs.size(), 1);
        // Drops the calls recorded while opening, so a "clearAllItems" found below belongs to the
        // new transaction.
        m_cart->clearCalls();
        c->successNewTransaction(true, true);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        // Expected exactly when the bill is not split; clearing in the split case would lose the
        // unpaid rest.
        QCOMPARE(m_cart->callNames().contains("clearAllItems"), !split);
        if (split) {
            QCOMPARE(m_cart->items.size(), 1);
            QCOMPARE(m_cart->items.first().product->name, QStringLiteral("Teh"));
            QVERIFY(m_cart->splitItems.isEmpty());
        }
    }

    // A phone that came from the open-orders list goes on to the order screen once checkout is
    // left; a desktop system opened from there stays on the reset checkout.
    void fromOpenOrders_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("route");
        QTest::newRow("phone") << true << "/order";
        QTest::newRow("desktop") << false << "/payment";
    }
    void fromOpenOrders()
    {
        QFETCH(bool, phone);
        QFETCH(QString, route);
        // The phone case needs both the system and the narrow window; the desktop case runs on the
        // defaults.
        if (phone) {
            PlatformType::setOsOverride(Os::android);
            Device::instance()->setWindowSize(390, 844);
        }
        PaymentController *c = open(QVariantMap{{"from_sales_order_list", true}});
        QVERIFY(c);
        runDetached(c->showModalSuccess(saleOf("s1"), false), "dialog");
        QTRY_COMPARE(m_dialogs.size(), 1);
        // The first argument is true for the desktop case and false for the phone, in step with
        // the layout shown.
        c->successNewTransaction(!phone, true);
        QTRY_COMPARE(Navigator::instance().currentName(), route);
        // Whichever route is on top, "/home" must still lie at the bottom of the stack.
        QCOMPARE(Navigator::instance().stackNames().first(), QStringLiteral("/home"));
        // init() restores the window size but not the system, so the override is lifted here for
        // the tests that follow.
        PlatformType::setOsOverride(std::nullopt);
    }

    void emailedReceipt_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("sent") << Fault{.times = 0} << QStringList{"Email has been sent"};
        QTest::newRow("error answer")
            << Fault{.status = 400, .body = R"({"error":{"code":400,"message":"mail refused"}})"}
            << QStringList{"mail refused"};
        // The request arrives and its answer is lost; the user is then shown no message at all.
        QTest::newRow("connection lost") << Fault{.drop = Fault::DropAfterHandling} << QStringList{};
    }
    void emailedReceipt()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, shown);
        PaymentController *c = open();
        QVERIFY(c);
        QList<QJsonObject> mails;
        // Registered after open(), on the office that open() has just started. The route asks for
        // no slug, in line with the check below that the request carries none.
        m_office->route("POST", "/notification-service/send-email", [&mails](const Request &r) {
            mails << r.json().toObject();
            return Reply::json(QJsonObject{{"data", "queued"}});
        }, RouteOptions{.needsSlug = false});
        if (fault.times != 0)
            m_office->addFault("POST", "/notification-service/send-email", fault);
        c->receiptEmailField = QStringLiteral("budi@toko.test");
        // Made before the sending starts, so that the redraw at its beginning is counted too.
        QSignalSpy redraws(c, &PaymentController::paymentSectionChanged);
        runDetached(c->sendReceiptEmail(saleOf("s1")), "mail");
        // isSendingEmail is also false before the sending begins. Waiting for two redraws first,
        // one for the start and one for the end, keeps the next check from passing too early.
        QTRY_VERIFY(redraws.size() >= 2);
        QTRY_VERIFY(!c->isSendingEmail);
        // The outcome is told as the sending ends.
        QTRY_COMPARE_WITH_TIMEOUT(snackTexts(), shown, 10000);

        QList<LoggedRequest> sent;
        for (const LoggedRequest &r : m_office->requests())
            if (r.path.endsWith(u"/send-email"))
                sent << r;
        // One request in all three cases: a refused or broken sending is not tried again.
        QCOMPARE(sent.size(), 1);
        // The service gets the session's token but no company slug.
        QVERIFY(sent.first().headers.value("authorization").startsWith("Bearer "));
        QVERIFY(!sent.first().headers.contains("slug"));
        // The body is checked in this row alone, where the mail is sure to have reached the route
        // and mails.first() exists.
        if (QTest::currentDataTag() == QByteArray("sent")) {
            const QJsonObject mail = mails.first();
            QCOMPARE(mail.value("subject").toString(), QStringLiteral("Order From Budi"));
            QCOMPARE(mail.value("receiver").toString(), QStringLiteral("budi@toko.test"));
            // The address is the NO_REPLY_SENDER setting written by open().
            QCOMPARE(mail.value("sender").toObject(),
                     (QJsonObject{{"email", "no-reply@mail.test"}, {"name", "NeltoVEMO"}}));
            QVERIFY(mail.value("message").toString().contains("#INV-s1"));
        }
    }

    void emailNeedsCompanyAndSession()
    {
        PaymentController *c = open();
        QVERIFY(c);
        // Removed after open(), since signing in is what leaves the company in place.
        Preferences::instance()->remove("company");
        bool failed = false;
        try {
            // waitTask passes the task's exception on to the test. The failure must reach the
            // caller and still leave the sending flag down, or the page would go on showing it as
            // busy.
            waitTask(c->sendReceiptEmail(saleOf("s1")));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!c->isSendingEmail);
    }

    void totalWithFee_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonObject>("term");
        QTest::addColumn<double>("total");
        // The rate is in percent: 0.7 % of 100,000 is 700, so 100,700 is due. The other two types
        // add a flat amount instead.
        QTest::newRow("qris 0.7 %") << "qris" << QJsonObject{{"qris", QJsonObject{{"charge_rate", 0.7}}}} << 100700.0;
        QTest::newRow("virtual account 4,000")
            << "virtual_account" << QJsonObject{{"virtual_account", QJsonObject{{"charge_amount", 4000}}}} << 104000.0;
        QTest::newRow("retail outlet 2,500")
            << "retail_outlet" << QJsonObject{{"retail_outlet", QJsonObject{{"charge_amount", 2500}}}} << 102500.0;
        // Without terms for its type the sale costs its plain 100,000.
        QTest::newRow("no terms of its type") << "qris" << QJsonObject{} << 100000.0;
    }
    void totalWithFee()
    {
        QFETCH(QString, type);
        QFETCH(QJsonObject, term);
        QFETCH(double, total);
        const QJsonObject sale = digitalSale(type, term, QString());
        QCOMPARE(PaymentController::calculateTotalWithFee(sale.toVariantMap()), total);
        // With no payment line the result is 0, not the sale's total_amount of 100,000: the sum
        // starts from the payment line.
        QJsonObject noLine = sale;
        noLine.insert("payments", QJsonArray());
        QCOMPARE(PaymentController::calculateTotalWithFee(noLine.toVariantMap()), 0.0);
    }

    void countdown()
    {
        PaymentController *c = open();
        QVERIFY(c);
        // Set anew because earlier tests have moved the shared clock on.
        m_clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        // 3,909 seconds ahead, which is 1 hour, 5 minutes and 9 seconds. Minutes and seconds are
        // padded to two digits, hours are not.
        const QDateTime expiry = m_clock.now().addSecs(3600 + 5 * 60 + 9);
        c->qrisSale = SalesInvoice::fromJson(digitalSale("qris", {}, expiry.toString(Qt::ISODate)));
        QCOMPARE(c->countdownText(), QStringLiteral("1 hour(s) 05 minute(s) 09 second(s)"));
        QSignalSpy ticks(c, &PaymentController::countdownTick);
        c->startCountdown();
        // One tick per second: the first second gives 1, the next two bring it to 3.
        m_clock.advance(1000);
        QCOMPARE(ticks.size(), 1);
        QCOMPARE(c->countdownText(), QStringLiteral("1 hour(s) 05 minute(s) 08 second(s)"));
        m_clock.advance(2000);
        QCOMPARE(ticks.size(), 3);
        c->stopCountdown();
        // Three more seconds after the stop must leave the ticks at 3.
        m_clock.advance(3000);
        QCOMPARE(ticks.size(), 3);
        // Past the expiry the countdown rests at zero.
        m_clock.advance(2 * 3600 * 1000);
        // 6 + 7,200 seconds have passed, more than the 3,909 until expiry. The ticking has
        // stopped, so the text is worked out from the clock on each call, and it is held at zero
        // instead of going negative.
        QCOMPARE(c->countdownText(), QStringLiteral("0 hour(s) 00 minute(s) 00 second(s)"));
    }

    void copyVirtualAccount()
    {
        PaymentController *c = open();
        QVERIFY(c);
        c->qrisSale = SalesInvoice::fromJson(digitalSale("virtual_account", {}, QString()));
        c->copyAccountNumber();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8808123456789"));
        QCOMPARE(snackTexts(), QStringList{"Copied"});
        QCOMPARE(m_snacks.first().durationMs, 2000);
    }

    // Not paid yet: the warning and the page stays; paid: the dialog with the amount due rounded
    // down and no change; a lost connection only ends the waiting.
    void paymentStatus()
    {
        const QJsonObject unpaid = digitalSale("qris", {}, QString());
        Device::instance()->setWindowSize(390, 844);
        PaymentController *c = open({}, QJsonArray{unpaid});
        QVERIFY(c);
        c->qrisSale = SalesInvoice::fromJson(unpaid);
        // The odd 0.6 is there for the rounding: the dialog must report 100,700, where rounding to
        // the nearest would give 100,701.
        c->total = 100700.6;

        // Can be waited for, since an unpaid sale opens no dialog that would keep the task
        // running.
        waitTask(c->checkPaymentStatus());
        QVERIFY(!c->isCheckingPayment);
        QCOMPARE(snackTexts(), QStringList{"Transaksi belum lunas"});
        QCOMPARE(m_snacks.first().durationMs, 1300);
        QVERIFY(m_dialogs.isEmpty());

        Fault drop;
        drop.drop = Fault::DropBeforeHandling;
        drop.status = 0;
        m_office->addFault("GET", "/sales_invoices/q1", drop);
        m_snacks.clear();
        bool failed = false;
        // The exception goes through to the caller, while the checking flag is lowered and no
        // message appears.
        try {
            waitTask(c->checkPaymentStatus());
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!c->isCheckingPayment);
        QVERIFY(m_snacks.isEmpty());

        m_office->update(SignedInOffice::kSlug, "sales_invoices", "q1", QJsonObject{{"payment_status", "paid"}});
        // Detached this time, as a paid sale opens the success dialog and the task goes on until
        // that is closed.
        runDetached(c->checkPaymentStatus(), "status");
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().first, QUrl(PaymentController::portraitSuccessPage));
        const QVariantMap props = m_dialogs.first().second;
        QCOMPARE(props.value("totalPaid").toDouble(), 100700.0);
        QCOMPARE(props.value("shownAmount").toDouble(), 0.0);
        QCOMPARE(props.value("sale").toMap().value("payment_status").toString(), QStringLiteral("paid"));
        QVERIFY(m_snacks.isEmpty());
        m_cart->clearCalls();
        c->successNewTransaction(false, true);
        // The dialog's closing ends checkout with an empty cart.
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QVERIFY(m_cart->callNames().contains("clearAllItems"));
    }
};

// With Qt Gui linked, QTEST_MAIN creates the GUI application that the clipboard in
// copyVirtualAccount needs. The .moc include after it is required because the Q_OBJECT class is
// declared in this source and not in a header.
QTEST_MAIN(TestPaymentSuccess)
#include "tst_paymentsuccess.moc"
