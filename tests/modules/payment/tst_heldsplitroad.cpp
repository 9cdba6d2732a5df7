// The held order and split bill road on the demo data at 1920x1080, as the desktop cashier goes
// it: SBK-009 in the grid's PLU cell, a variant and an add-on through the product menu, an amount
// off a line in the grid, F4 with a customer, the order reopened the next day from the open-orders
// list, split in two, both parts paid in one second for equal totals, and the upload through a
// stand-in that refuses a used number. Each step is a test function of its own on the same road,
// so a step that fails leaves the next ones to show what they can.
#include "modules/payment/controllers/paymentcontroller.h"

#include "backoffice.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "signedin.h"
#include "sync/sync.h"
#include "clockwait.h"
#include "wait.h"
#include "cashierprinter.h"

#include "app/live/liveorderneighbours.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/controllers/productpicker.h"
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/panelbuttonsactions.h"
#include "modules/order/screens/productmenuactions.h"
#include "modules/order/screens/productmenulivedialogs.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "modules/sales-invoice/screens/salesorderhandoff.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kHoney = QStringLiteral("Madu Hutan 500 ml");
const QString kCoffee = QStringLiteral("Kopi Susu Gula Aren");
const QString kNoodles = QStringLiteral("Mie Goreng Jawa");
const QString kEgg = QStringLiteral("Topping - Telur Mata Sapi");
// The demo catalogue's items and their prices.
const QString kHoneyItem = QStringLiteral("a42a0000-0000-4000-8000-000000042001");
const QString kLargeItem = QStringLiteral("194c27a8-57ed-5f5d-bab5-5388266b5ca3");
const QString kNoodlesItem = QStringLiteral("e8a9702d-1c6a-5771-ae98-9a285b554276");
const QString kEggItem = QStringLiteral("ad0de000-0000-4000-8000-000000000201");
const QMap<QString, double> kEntryPrice{
    {kHoneyItem, 42000}, {kLargeItem, 23000}, {kNoodlesItem, 25000}, {kEggItem, 4000}};
const QMap<QString, QString> kItemName{
    {kHoneyItem, kHoney}, {kLargeItem, QStringLiteral("Large")}, {kNoodlesItem, kNoodles}, {kEggItem, kEgg}};

const QDateTime kHoldDay(QDate(2026, 3, 2), QTime(19, 40));
const QDateTime kPayDay(QDate(2026, 3, 3), QTime(10, 15, 30));

QList<SalesInvoice> localSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

QString itemOf(const OrderItems &line)
{
    return line.product ? line.product->id : QString();
}

// "item name @ price" of each line whose price is not its entry's; empty when all are.
QStringList wrongPrices(const QList<OrderItems> &lines)
{
    QStringList out;
    for (const OrderItems &l : lines) {
        const QString id = itemOf(l);
        if (kEntryPrice.contains(id) && l.unitPrice.value_or(-1) != kEntryPrice.value(id))
            out << QStringLiteral("%1 @ %2").arg(kItemName.value(id)).arg(l.unitPrice.value_or(-1), 0, 'f', 0);
    }
    return out;
}

QStringList wrongPrices(const QJsonArray &lines)
{
    QStringList out;
    for (const QJsonValue &v : lines) {
        const QJsonObject l = v.toObject();
        const QString id = l.value(QStringLiteral("product")).toObject().value(QStringLiteral("id")).toString();
        // A held order's line carries its price with its product.
        const double price = l.contains(QStringLiteral("unit_price"))
                                 ? l.value(QStringLiteral("unit_price")).toDouble(-1)
                                 : l.value(QStringLiteral("product")).toObject().value(QStringLiteral("unit_price")).toDouble(-1);
        if (kEntryPrice.contains(id) && price != kEntryPrice.value(id))
            out << QStringLiteral("%1 @ %2").arg(kItemName.value(id)).arg(price, 0, 'f', 0);
    }
    return out;
}

QStringList itemsOf(const QList<OrderItems> &lines)
{
    QStringList out;
    for (const OrderItems &l : lines)
        out << kItemName.value(itemOf(l), itemOf(l));
    out.sort();
    return out;
}

// The receipt's text as one line of words: a name the paper wraps still reads whole.
QString flat(const QString &text)
{
    return text.simplified();
}

} // namespace

class TestHeldSplitRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock{kHoldDay};
    LiveOrderNeighbours m_neighbours;
    std::unique_ptr<BackOffice> m_office;
    std::unique_ptr<RepositoryUploadCalls> m_calls;
    std::unique_ptr<FakeConnectionManager> m_manager;
    std::unique_ptr<FakeNetworkPrinter> m_printer;
    std::unique_ptr<DesktopGridActions> m_grid;
    std::unique_ptr<PanelButtonsActions> m_bar;
    std::unique_ptr<ProductPicker> m_picker;
    // What the road carries from one step to the next.
    QString m_heldId;
    QString m_heldNumber;
    QList<SalesInvoice> m_paid;    // the sales as each pay press made them
    QList<QByteArray> m_receipts;  // the receipt job of each part
    int m_backPresses = 0;         // backs needed after a sale to reach the order screen again

    OrdersController *cart() { return OrdersController::to(); }
    CartGridModel *rows() { return cart()->grid(); }

    // Runs the event loop with the manual clock moving until the condition holds (10 s at most).
    bool until(const std::function<bool()> &condition) { return untilOnClock(m_clock, condition); }
    // The timers of the cart's last change (its totals follow after 500 ms) have run.
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            m_clock.advance(100);
            QCoreApplication::processEvents();
        }
    }

    const OrderItems *lineOf(const QString &itemId)
    {
        for (const OrderItems &l : std::as_const(cart()->items)) {
            if (itemOf(l) == itemId)
                return &l;
        }
        return nullptr;
    }

    Product entryNamed(const QString &name)
    {
        QueryParam search;
        search.search = name;
        for (const Product &p : DBProvider::db().productList(search)) {
            if (p.name == name)
                return p;
        }
        return {};
    }

    // A row of the desktop product list (F3) tapped: the picker opens the menu as a side sheet;
    // the sheet's actions are made from the entry it is handed.
    std::unique_ptr<ProductMenuActions> openMenu(const QString &name, int *sheet)
    {
        const Product entry = entryNamed(name);
        if (entry.products.isEmpty())
            return nullptr;
        QVariantMap handed;
        *sheet = 0;
        const QMetaObject::Connection shown = connect(
            &Navigator::instance(), &Navigator::pagePushed, this,
            [&](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int id) {
                if (dialog && page.toString() == ProductMenuLiveDialogs::landscapePage) {
                    *sheet = id;
                    handed = props.value(QStringLiteral("product")).toMap();
                }
            });
        m_picker->tapDesktopRow(entry.toJson().toVariantMap());
        const bool opened = until([&] { return *sheet != 0; });
        disconnect(shown);
        if (!opened)
            return nullptr;
        auto actions = std::make_unique<ProductMenuActions>();
        actions->setProductMap(handed);
        actions->prepareVariants(); // the sheet's first build
        settle();
        return actions;
    }

    // The sheet's Save, then the sheet closes and the picker's clean-up runs.
    void saveMenu(ProductMenuActions &actions, int sheet)
    {
        actions.save(false);
        Navigator::instance().answer(sheet);
        settle();
    }

    // The checkout opened on "/payment": cash for the whole amount, as the quick cash writes it.
    PaymentController *checkoutWithCash()
    {
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        checkout->setTypePayment(QStringLiteral("cash"));
        const std::optional<PaymentMethodCore> cash = checkout->cashMethod();
        if (!cash)
            return nullptr;
        PaymentOrders line;
        line.isCash = true;
        line.paymentMethod = *cash;
        line.amountOrigin = checkout->total;
        checkout->cashPayment = line;
        checkout->cashTendered = checkout->total;
        checkout->recalculate();
        return checkout;
    }

    // F1 on the checkout at the given moment; the sale is kept, the receipt job read, and the
    // success dialog's "new transaction" taken back to the order screen.
    bool payAt(PaymentController *checkout, const QDateTime &moment)
    {
        int success = 0;
        const QMetaObject::Connection dialog = connect(
            &Navigator::instance(), &Navigator::pagePushed, this,
            [&](const QUrl &, const QVariantMap &, const QString &, bool isDialog, int id) {
                if (isDialog && success == 0)
                    success = id;
            });
        const qsizetype jobs = m_printer->connections().size();
        m_clock.setNow(moment);
        checkout->pressPay(); // what F1 runs
        if (!checkout->lastSale) {
            disconnect(dialog);
            return false;
        }
        m_paid << *checkout->lastSale;
        const bool printed = QTest::qWaitFor([&] { return m_printer->connections().size() > jobs; }, 10000);
        const bool asked = until([&] { return success != 0; });
        disconnect(dialog);
        // The whole job, however it was cut into writes.
        QByteArray job;
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray now = printed ? m_printer->connections().value(jobs) : QByteArray();
                const bool still = now.size() == job.size() && !now.isEmpty();
                job = now;
                return still && readEscPos(job).ok();
            },
            3000);
        m_receipts << job;
        if (asked)
            checkout->successNewTransaction(true, true); // "new transaction" on the landscape dialog
        settle();
        // A cashier left on a payment screen goes back to the order screen.
        for (int back = 0; back < 3 && Navigator::instance().currentName() == PaymentController::route; ++back) {
            ++m_backPresses;
            Navigator::instance().close();
            settle();
        }
        return printed && asked;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const QString &name : {QStringLiteral("/home"), QStringLiteral("/order"), QStringLiteral("/printer"),
                                    QStringLiteral("/products"), Routes::orderSummary, Routes::salesInvoices})
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        OrdersController::setStartNeighbours(&m_neighbours);
        PlatformType::setOsOverride(Os::linux);
        Device::instance()->setDesktopSystem(true);
        PlatformType::setWindowSize(QSizeF(1920, 1080));

        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db")));
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        QVERIFY(m_office->loadDemoData());
        BackOffice *office = m_office.get();
        office->refuseUsedSaleNumbers();
        const std::optional<QJsonObject> pusat = office->find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(*office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        m_calls = std::make_unique<RepositoryUploadCalls>();
        m_calls->setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(m_calls.get());
        ProductMenuLiveDialogs::install();
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));

        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("contacts")));
        waitTask(Sync::runSet(QStringLiteral("product_prices")));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        // From here the day and the second are the test's.
        Clock::setInstance(&m_clock);

        m_manager = std::make_unique<FakeConnectionManager>();
        PrinterConnectionManager::setInstance(m_manager.get());
        m_printer = std::make_unique<FakeNetworkPrinter>();
        QVERIFY(m_printer->isReady());
        storeCashierPrinter(m_printer->address());

        // The order screen is up: the grid built, the shift open.
        waitTask(cart()->getPrefs());
        m_grid = std::make_unique<DesktopGridActions>();
        m_bar = std::make_unique<PanelButtonsActions>();
        m_picker = std::make_unique<ProductPicker>();
        // The bar's start stores the outlet's device settings (the demo's Pusat adds a new row per
        // product); the grid's start reads them.
        m_bar->start();
        QVERIFY(until([] {
            const QList<TransactionSetting> settings = DBProvider::db().settingTransactionGet();
            return std::any_of(settings.cbegin(), settings.cend(),
                               [](const TransactionSetting &s) { return s.key == u"new_row"; });
        }));
        m_grid->start();
        QVERIFY2(cart()->isAddNewRow, "the demo outlet's grid adds a new row per product");
        if (!Preferences::instance()->contains(QStringLiteral("store_profiles")))
            Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        m_grid->loadGrid();
        cart()->isCashierOpen = true;
    }

    void cleanupTestCase()
    {
        // What the pays started (the uploads, the product downloads) ends before the store is closed.
        (void)QTest::qWaitFor([] { return !Upload::isRunning() && Sync::runningSets() == 0; }, 10000);
        m_picker.reset();
        m_bar.reset();
        m_grid.reset();
        Upload::setCalls(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    // SBK-009 typed into the entry row's PLU cell.
    void aCodeInThePluCell()
    {
        m_grid->commit(QStringLiteral("plu"), rows()->rowCount() - 1, QStringLiteral("SBK-009"));
        QVERIFY(until([this] { return cart()->items.size() == 1; }));
        QCOMPARE(itemOf(cart()->items.first()), kHoneyItem);
        QCOMPARE(cart()->items.first().unitPrice.value_or(-1), 42000.0);
        settle();
    }

    // F3's product in its variant "Large", then one with an add-on: the new lines at their items'
    // prices, and every earlier line still at its own.
    void productsByTheMenuKeepEveryPrice()
    {
        int sheet = 0;
        std::unique_ptr<ProductMenuActions> menu = openMenu(kCoffee, &sheet);
        QVERIFY2(menu, "the product menu opens for the variant entry");
        QVERIFY(!menu->variantBlocks().isEmpty());
        const QVariantMap block = menu->variantBlocks().first().toMap();
        QVariantMap large;
        for (const QVariant &o : block.value(QStringLiteral("options")).toList()) {
            if (o.toMap().value(QStringLiteral("name")).toString() == u"Large")
                large = o.toMap();
        }
        QVERIFY(!large.isEmpty());
        menu->selectVariant(block.value(QStringLiteral("category")).toMap(), large);
        QVERIFY(until([this] { return cart()->selectedVariantProduct.id.value_or(QString()) == kLargeItem; }));
        settle();
        QVERIFY(menu->showSave());
        saveMenu(*menu, sheet);
        QVERIFY(lineOf(kLargeItem));
        const QStringList afterVariant = wrongPrices(cart()->items);

        menu = openMenu(kNoodles, &sheet);
        QVERIFY2(menu, "the product menu opens for the entry with add-ons");
        QVariantMap egg;
        for (const QVariant &o : menu->addonOptions()) {
            if (o.toMap().value(QStringLiteral("name")).toString() == kEgg)
                egg = o.toMap();
        }
        QVERIFY(!egg.isEmpty());
        cart()->addListItem(egg); // the add-on tile's tap
        settle();
        saveMenu(*menu, sheet);
        QVERIFY(lineOf(kNoodlesItem));
        QVERIFY(lineOf(kEggItem));
        QCOMPARE(cart()->items.size(), 4);

        QVERIFY2(afterVariant.isEmpty(), qPrintable("after the variant's save: " + afterVariant.join(", ")));
        QVERIFY2(wrongPrices(cart()->items).isEmpty(),
                 qPrintable("after the add-on's save: " + wrongPrices(cart()->items).join(", ")));
        // The grid shows what the lines hold.
        QCOMPARE(rows()->row(rows()->rowOfLine(lineOf(kHoneyItem)->lineNumber.value_or(0))).value("price").toDouble(),
                 lineOf(kHoneyItem)->unitPrice.value_or(-1));
    }

    // An amount off the honey line through the grid's discount cell, its kind switched to the
    // currency: so much that the split's two parts (honey and coffee; the noodles with the egg)
    // come to the same total.
    void anAmountOffALine()
    {
        const OrderItems *honey = lineOf(kHoneyItem);
        QVERIFY2(honey && lineOf(kLargeItem) && lineOf(kNoodlesItem) && lineOf(kEggItem), "the four lines are in the cart");
        const auto totalOf = [this](const QStringList &ids) {
            QList<OrderLine> lines;
            for (const OrderItems &l : std::as_const(cart()->items)) {
                if (ids.contains(itemOf(l)))
                    lines << OrderLine::fromJson(l.toJson());
            }
            return GFunction::finalCalculate(0, lines, 0, QStringLiteral("total"), true, cart()->serviceChargeRate);
        };
        const double first = totalOf({kHoneyItem, kLargeItem});
        const double second = totalOf({kNoodlesItem, kEggItem});
        const double off = first - second;
        QVERIFY2(off > 0 && off < 42000, qPrintable(QString::number(off)));

        const int row = rows()->rowOfLine(honey->lineNumber.value_or(0));
        QVERIFY(row >= 0);
        if (rows()->row(row).value(QStringLiteral("discount_symbol")).toString() != GFunction::getCurrencySymbol())
            m_grid->symbolTapped(row);
        QCOMPARE(rows()->row(row).value(QStringLiteral("discount_symbol")).toString(), GFunction::getCurrencySymbol());
        m_grid->commit(QStringLiteral("discount"), row, QString::number(off, 'f', 0));
        settle();
        honey = lineOf(kHoneyItem);
        QVERIFY(honey);
        QCOMPARE(honey->discount.type, QStringLiteral("amount"));
        QCOMPARE(honey->discount.amount, std::round(off));
        QCOMPARE(totalOf({kHoneyItem, kLargeItem}), totalOf({kNoodlesItem, kEggItem}));
        QVERIFY2(wrongPrices(cart()->items).isEmpty(), qPrintable(wrongPrices(cart()->items).join(", ")));
    }

    // F4 with a customer chosen: the order is held and uploaded as in process.
    void holdWithACustomer()
    {
        QVERIFY2(!cart()->items.isEmpty(), "the cart holds the road's lines");
        QueryParam firstPage;
        firstPage.perPage = 1;
        const QList<Contact> customers = DBProvider::db().contactList(firstPage);
        QVERIFY(!customers.isEmpty());
        ContactsController::to()->chooseCustomer(customers.first());
        settle();
        const int before = int(m_office->records(kSlug, QStringLiteral("orders")).size());
        m_bar->hold();
        QVERIFY(until([this] { return cart()->items.isEmpty(); }));
        QVERIFY(until([this, before] { return m_office->records(kSlug, QStringLiteral("orders")).size() > before; }));
        (void)QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
        const QJsonObject held = m_office->records(kSlug, QStringLiteral("orders")).last();
        m_heldId = held.value(QStringLiteral("id")).toString();
        m_heldNumber = held.value(QStringLiteral("number")).toString();
        QCOMPARE(held.value(QStringLiteral("status")).toString(), QStringLiteral("on_process"));
        QVERIFY2(wrongPrices(held.value(QStringLiteral("line_items")).toArray()).isEmpty(),
                 qPrintable("held order on the stand-in: " +
                            wrongPrices(held.value(QStringLiteral("line_items")).toArray()).join(", ")));
    }

    // The next morning F6's open orders, as the screen first asks for them, list the order; the
    // row's tap hands it into the cart.
    void reopenFromTheListTheNextDay()
    {
        QVERIFY2(!m_heldId.isEmpty(), "an order was held");
        m_clock.setNow(kPayDay);
        const QList<Order> listed = waitTask(SalesOrderController::to()->initialData());
        std::optional<Order> order;
        for (const Order &o : listed) {
            if (o.id == m_heldId)
                order = o;
        }
        const bool wasListed = order.has_value();
        if (!order) {
            // The road goes on with the order as the server holds it.
            order = Order::fromJson(*m_office->find(kSlug, QStringLiteral("orders"), m_heldId));
        }
        SalesOrderHandOff handOff;
        QVERIFY(waitTask(handOff.redirect(*order)));
        QVERIFY(until([this] { return cart()->items.size() == 4 && cart()->editedOrder; }));
        settle();
        QCOMPARE(cart()->editedOrder->id, m_heldId);
        QVERIFY2(wasListed, "the open-orders list of the next day lists the order held the day before");
        QVERIFY2(wrongPrices(cart()->items).isEmpty(), qPrintable("reopened: " + wrongPrices(cart()->items).join(", ")));
    }

    // The split sheet marks honey and coffee; that part is paid, then F1 pays the rest, both in
    // the same second.
    void splitInTwoAndPayBoth()
    {
        QVERIFY2(cart()->editedOrder, "the held order is in the cart");
        QSignalSpy sheet(m_bar.get(), &PanelButtonsActions::splitBillRequested);
        m_bar->startIsItemsExist(QStringLiteral("split"));
        QVERIFY(until([&] { return sheet.size() == 1; }));
        for (int i = 0; i < cart()->summaryItems.size(); ++i) {
            const QString id = itemOf(cart()->summaryItems.at(i));
            if (id == kHoneyItem || id == kLargeItem)
                cart()->setRadioSplitBill(id, i);
        }
        const double firstPart = cart()->splitTotal;
        QVERIFY(firstPart > 0);
        cart()->startSendSplitBill(QVariant());
        QVERIFY(until([] { return Navigator::instance().currentName() == PaymentController::route; }));
        QCOMPARE(itemsOf(cart()->splitItems), (QStringList{QStringLiteral("Large"), kHoney}));
        PaymentController *checkout = checkoutWithCash();
        QVERIFY(checkout);
        QVERIFY(checkout->canPay());
        QVERIFY2(payAt(checkout, kPayDay), "the first part is paid, printed and done");
        QCOMPARE(itemsOf(m_paid.last().lineItems), (QStringList{QStringLiteral("Large"), kHoney}));

        // The rest: F1 on the order screen.
        QVERIFY(until([] { return Navigator::instance().currentName() != PaymentController::route; }));
        until([this] { return cart()->items.size() == 2; });
        const int backsAfterFirst = m_backPresses;
        QCOMPARE(itemsOf(cart()->items), (QStringList{kNoodles, kEgg}));
        if (!ContactsController::to()->choosedCustomer() || ContactsController::to()->choosedCustomer()->id.isEmpty()) {
            QueryParam firstPage;
            firstPage.perPage = 1;
            ContactsController::to()->chooseCustomer(DBProvider::db().contactList(firstPage).first());
        }
        settle();
        m_bar->pay();
        QVERIFY(until([] { return Navigator::instance().currentName() == PaymentController::route; }));
        checkout = checkoutWithCash();
        QVERIFY(checkout);
        QVERIFY2(payAt(checkout, kPayDay), "the rest is paid, printed and done");
        QCOMPARE(itemsOf(m_paid.last().lineItems), (QStringList{kNoodles, kEgg}));

        QCOMPARE(m_paid.size(), 2);
        QCOMPARE(m_paid.at(0).date, m_paid.at(1).date);
        QCOMPARE(m_paid.at(0).time, m_paid.at(1).time);
        QCOMPARE(m_paid.at(0).totalAmount, m_paid.at(1).totalAmount);
        QVERIFY2(m_paid.at(0).number != m_paid.at(1).number,
                 qPrintable("both parts are numbered " + m_paid.at(0).number));
        QVERIFY2(m_paid.at(0).number != m_heldNumber,
                 qPrintable("the split part takes the held order's number " + m_heldNumber));
        QVERIFY2(backsAfterFirst == 0, "the paid part's new transaction comes back to the order with the rest");
        QVERIFY2(m_backPresses == 0, "the rest's new transaction comes back to the order screen");
        QVERIFY(cart()->items.isEmpty());
        for (const SalesInvoice &sale : std::as_const(m_paid))
            QVERIFY2(wrongPrices(sale.lineItems).isEmpty(), qPrintable(sale.number + ": " + wrongPrices(sale.lineItems).join(", ")));
    }

    // The uploads: the stand-in holds each part once under its own number, the device both rows.
    void theUploadKeepsBothSales()
    {
        QVERIFY2(m_paid.size() == 2, "both parts were paid");
        for (int round = 0; round < 4; ++round) {
            (void)QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
            const QList<SalesInvoice> rows = localSales();
            if (std::all_of(rows.cbegin(), rows.cend(), [](const SalesInvoice &s) { return s.isSynced(); }))
                break;
            try {
                waitTask(Upload::postLocalTransaction());
            } catch (const std::exception &) {
                // the walk ends on a failure without an answer; the next one goes on
            }
        }
        (void)QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);

        const QList<QJsonObject> onServer = m_office->records(kSlug, QStringLiteral("sales_invoices"));
        QList<QJsonObject> ours;
        for (const QJsonObject &s : onServer) {
            const QString number = s.value(QStringLiteral("number")).toString();
            if (number == m_paid.at(0).number || number == m_paid.at(1).number)
                ours << s;
        }
        QCOMPARE(ours.size(), 2);

        const QList<SalesInvoice> rows = localSales();
        QStringList localIds;
        for (const SalesInvoice &s : rows)
            localIds << s.number + QStringLiteral(" ") + itemsOf(s.lineItems).join(QStringLiteral(" + "));
        QCOMPARE(rows.size(), 2);
        for (const SalesInvoice &mine : std::as_const(m_paid)) {
            bool kept = false;
            for (const SalesInvoice &s : rows)
                kept = kept || (s.number == mine.number && itemsOf(s.lineItems) == itemsOf(mine.lineItems));
            QVERIFY2(kept, qPrintable("the device keeps its sale " + mine.number + " as paid; it holds " +
                                      localIds.join(", ")));
        }
        QStringList numbers;
        for (const SalesInvoice &mine : std::as_const(m_paid)) {
            QList<QJsonObject> copies;
            for (const QJsonObject &s : std::as_const(ours)) {
                if (s.value(QStringLiteral("number")).toString() == mine.number)
                    copies << s;
            }
            QCOMPARE(copies.size(), 1);
            QStringList items;
            for (const QJsonValue &l : copies.first().value(QStringLiteral("line_items")).toArray())
                items << kItemName.value(l.toObject().value("product").toObject().value("id").toString());
            items.sort();
            QCOMPARE(items, itemsOf(mine.lineItems));
            QVERIFY2(wrongPrices(copies.first().value(QStringLiteral("line_items")).toArray()).isEmpty(),
                     qPrintable(mine.number + " on the stand-in: " +
                                wrongPrices(copies.first().value(QStringLiteral("line_items")).toArray()).join(", ")));
            numbers << mine.number;
        }
        QVERIFY2(numbers.at(0) != numbers.at(1), qPrintable("both sales are numbered " + numbers.at(0)));
        for (const SalesInvoice &s : rows)
            QVERIFY2(s.isSynced(), qPrintable(s.number + " waits: " + s.errorMessage));
    }

    // The paid held order is finished on the server and the open orders leave it out.
    void theHeldOrderIsFinishedThere()
    {
        QVERIFY2(!m_heldId.isEmpty(), "an order was held");
        (void)QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
        const std::optional<QJsonObject> stored = m_office->find(kSlug, QStringLiteral("orders"), m_heldId);
        QVERIFY(stored);
        QCOMPARE(stored->value(QStringLiteral("status")).toString(), QStringLiteral("finished"));
        SalesOrderRepository orders;
        QueryParam open = SalesOrderController::firstPage();
        open.filter = QStringLiteral("&status=on_process");
        const SalesOrders page = waitTask(orders.get(open));
        for (const Order &o : page.results)
            QVERIFY2(o.id != m_heldId, "the open orders the server lists leave the paid order out");
    }

    // Each part's receipt names its lines; the variant line by its entry's name with the variant.
    void theReceiptsNameEveryLine_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("honey and coffee") << 0 << QStringList{kHoney, kCoffee + QStringLiteral(" Large")};
        QTest::newRow("noodles with the egg") << 1 << QStringList{kNoodles, kEgg};
    }
    void theReceiptsNameEveryLine()
    {
        QFETCH(int, part);
        QFETCH(QStringList, names);
        QVERIFY2(part < m_receipts.size() && !m_receipts.at(part).isEmpty(), "the part's receipt was printed");
        ESCPOS_DECODE(items, m_receipts.at(part));
        const QString receipt = flat(EscPosDecoder::texts(items).join('\n'));
        QVERIFY2(receipt.contains(QStringLiteral("Receipt Code : ") + m_paid.value(part).number), qPrintable(receipt));
        for (const QString &name : names) {
            // The variant's name may stand after the entry's with a separator.
            const QStringList words = name.split(u' ');
            QString pattern;
            for (const QString &w : words)
                pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\W{1,3}")) + QRegularExpression::escape(w);
            QVERIFY2(receipt.contains(QRegularExpression(pattern)), qPrintable(name + " in: " + receipt));
        }
    }
};

QTEST_MAIN(TestHeldSplitRoad)
#include "tst_heldsplitroad.moc"
