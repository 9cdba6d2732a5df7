// A product the owner makes in the product form, on the demo data and the stand-in back office, as
// the till then sells it: saved, downloaded, chosen in the product menu (its variant tiles, its
// multiple prices), renamed, and named in the sales report once sold.
#include "modules/product/controllers/productsformcontroller.h"

#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/report/sales/productsoldsmodel.h"
#include "modules/report/sales/salesreportcontroller.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kSize = QStringLiteral("e45bec7e-301e-52a4-8ef9-fd61369147a1");
const QString kPcs = QStringLiteral("51517f73-ca0b-5223-abda-42d11c4c525c");
const QString kDus = QStringLiteral("111514b9-ae0a-54fd-ba68-f9c7494e274b");
// Routes of the test's own: the list stays at the bottom of the stack and the form is pushed on
// top of it, so closing the form has somewhere to return to.
const QString kList = QStringLiteral("/test/list");
const QString kForm = QStringLiteral("/test/product_form");

// The till's neighbours: the customer the cashier chose, nothing else.
struct Till : OrderNeighbours
{
    // Unset means that no customer was chosen, which is how init() leaves it. A case that needs a
    // group price sets it before the cart is opened.
    std::optional<Contact> customer;
    std::optional<Contact> chosenCustomer() const override { return customer; }
};

// A missing key and a value that is not a string both read as an empty string.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

} // namespace

// Each case runs against its own back office, database folder and settings file, all made in
// init(). The helpers below play the till's part: createShirt() fills the store through the form,
// localEntry() reads it back, and openMenu() and sellVariant() put the entry in a cart.
class TestProductFormRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Held by pointer because init() replaces it and cleanup() destroys it while the test object
    // lives on.
    std::unique_ptr<BackOffice> m_office;
    Till m_till;
    // Raised before use, so the first run gets the folder "1" and the settings file "p1.ini". Qt
    // Test calls init() for every data row as well, so rows of one case don't share a store
    // either.
    int m_run = 0;

    // The catalogue entry of that name in the till's store.
    Product localEntry(const QString &name)
    {
        // The search narrows the list and the equality below decides, so an entry whose name
        // merely resembles the wanted one is not returned. At most 50 results are asked for,
        // enough as long as the names searched are distinctive.
        QueryParam query;
        query.search = name;
        query.perPage = 50;
        for (const Product &p : DBProvider::db().productList(query))
            if (p.name == name)
                return p;
        // No match gives an entry without items, which the callers catch by comparing the number
        // of products.
        return {};
    }
    // An item made from a variation is named by the entry and the option, for example "Kaos Polos
    // Uji Large", so the full name has to be passed. With no match the returned item has no id.
    ProductVariantModel itemNamed(const Product &entry, const QString &name)
    {
        for (const ProductVariantModel &item : entry.products)
            if (item.name == name)
                return item;
        return {};
    }
    // The form opened on top of the list (an entry: its edit).
    QCoro::Task<QVariant> openForm(ProductsFormController &c, const std::optional<Product> &entry = std::nullopt)
    {
        // The push gives a task that finishes when the form's route closes, carrying the answer of
        // that close. It has to be taken here, before the form is filled and submitted.
        auto closed = Navigator::instance().push(kForm);
        if (entry)
            c.setFormData(ProductListActions::withItemPrices(*entry).toJson().toVariantMap());
        else
            waitTask(c.setDefaultBaseUnit());
        // Handed back unfinished: waiting here would block, since the route closes through the
        // caller's later handleSubmit(). A QCoro task can't be copied, so the callers move it into
        // waitTask() and wait for it once.
        return closed;
    }
    void chooseCategoryAndUnit(ProductsFormController &c)
    {
        c.selectProductCategory({{"id", "b01282c4-76c2-59bc-8a09-18a98fc8c65b"}, {"name", "Makanan Ringan"}});
        c.selectProductBaseUnit(QVariantMap{{"id", kPcs}, {"name", "pcs"}, {"code", "pcs"}});
    }
    // "Kaos Polos Uji" in Size Small and Large at 50,000 and 65,000, saved through the form.
    void createShirt()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        c.setName(QStringLiteral("Kaos Polos Uji"));
        chooseCategoryAndUnit(c);
        // Switching variants on opens the variations route. The check after it runs the event loop
        // until that route is on top, because closing sooner would close the form instead.
        c.startSetIsEnabledVariant(true);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/product/products_variations_list"));
        VariantCategory size = VariantCategory::fromJson(*m_office->find(kSlug, "product_variant_categories", kSize));
        // Cuts the back office's size category down to the two options the shirt uses. remove_if
        // keeps the order of what remains, and the count after it proves that both options were in
        // the demo data.
        size.options.erase(std::remove_if(size.options.begin(), size.options.end(),
                                          [](const Variant &v) { return v.name != u"Small" && v.name != u"Large"; }),
                           size.options.end());
        QCOMPARE(size.options.size(), 2);
        VariationForm small(true, "Small");
        small.amount = 50000;
        VariationForm large(true, "Large");
        large.amount = 65000;
        // Stands in for the variations page: closes its route with the result the page would give.
        // The form picks this up through the event loop, so the item count is awaited before
        // submitting; an earlier submit could save the product without its two items.
        Navigator::instance().close(VariantController::variantResult({small, large}, {size}));
        QTRY_COMPARE(c.itemCount(), 2);
        waitTask(c.handleSubmit());
        // A newly made product closes the form with true, whereas an edit closes it without a
        // value.
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));
    }
    // A cart on the order screen's menu, the entry's pending line open.
    std::unique_ptr<OrdersController> openMenu(const Product &entry, const ProductVariantModel &item = {})
    {
        // The neighbours are set first so that the line is priced with the customer already in
        // m_till, which outlives the cart. The item is applied before the entry is added; the
        // default empty item leaves the choice of variant open.
        auto cart = std::make_unique<OrdersController>();
        cart->setNeighbours(&m_till);
        cart->clearAllChoosedItems();
        waitTask(cart->applyProductVariant(item));
        waitTask(cart->addCounter(entry));
        return cart;
    }
    // The landscape chooser's tile of that option, tapped, then Simpan: the line it adds.
    OrderItems sellVariant(const Product &entry, const QString &optionName)
    {
        auto cart = openMenu(entry);
        cart->resetSelectedVariants();
        // Takes the first variant type alone, so the entry must have at least one, as the shirt
        // from createShirt() does.
        const Variation axis = Variation::fromJson(entry.variants.first().toObject());
        QStringList tiles;
        VariantOptions tapped;
        for (const VariantOptions &o : axis.options) {
            tiles << o.name;
            if (o.name == optionName)
                tapped = o;
        }
        // On failure QCOMPARE leaves its function with a plain return, which doesn't fit one that
        // returns OrderItems. The lambda gives it a void function to leave; the failure is
        // recorded and the helper carries on.
        [&] { QCOMPARE(tiles, (QStringList{"Small", "Large"})); }();
        waitTask(cart->selectVariant(axis.category, tapped, entry));
        // The tap must have resolved to a stored item. If no tile bears the option's name,
        // `tapped` is still empty here.
        [&] { QVERIFY(cart->selectedVariantProduct.id.has_value()); }();
        cart->addLineItems();
        // An empty cart gives a line without a product, so the callers check line.product before
        // they read it.
        return cart->items.isEmpty() ? OrderItems{} : cart->items.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // The cases drive the controllers directly, so these routes matter for their names and the
        // answers they close with, not for their pages.
        Navigator::instance().addRoute(kList, QUrl("qrc:/test/List.qml"));
        Navigator::instance().addRoute(kForm, QUrl("qrc:/test/Form.qml"));
        Navigator::instance().addRoute(QStringLiteral("/product/products_variations_list"), QUrl("qrc:/test/Variations.qml"));
        // The downloads a save awaits, as the app runs them; the categories, which it leaves
        // running after the form closed, would outlive the test's office.
        ProductsFormController::setDownloader([](QString key) -> QCoro::Task<> {
            // The key is taken by value so that the coroutine keeps its own copy across the
            // co_await. For the skipped key the task finishes without downloading.
            if (key != u"product_categories")
                co_await Sync::runSet(key);
        });
    }
    void init()
    {
        // Drops the controllers and routes of the previous run before the store and office they
        // might use are replaced.
        Container::instance().reset();
        Navigator::instance().reset();
        // A new folder means an empty store. Several runs create "Kaos Polos Uji", and in a shared
        // store localEntry() could return the one from an earlier run.
        DBProvider::setDatabaseFolder(m_dir.filePath(QString::number(++m_run)));
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        QVERIFY(m_office->loadDemoData());
        const std::optional<QJsonObject> pusat = m_office->find(kSlug, "departments", kPusat);
        // Checked here because the department is dereferenced for the sign-in just below.
        QVERIFY(pusat);
        signInTo(*m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(m_run)), QStringLiteral("admin@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        // The company's currency as the app keeps it after the start.
        Preferences::instance()->setString("currency", R"({"id":"360","code":"IDR","symbol":"Rp","name":"Indonesian Rupiah"})");
        Preferences::instance()->setString("default_unit_id", kPcs);
        // The till belongs to the test object and survives the case, so a Member left here would
        // change the price of the next line sold.
        m_till.customer.reset();
        Navigator::instance().go(kList);
    }
    void cleanup()
    {
        // Registered controllers go first, while the office and the database still exist, then the
        // office, and the database is closed last.
        Container::instance().reset();
        m_office.reset();
        DBProvider::db().close();
    }
    void cleanupTestCase()
    {
        // The downloader is set for the whole class, not for one form, so it is cleared once after
        // the last case.
        ProductsFormController::setDownloader({});
        Navigator::instance().reset();
    }

    // Each variation is a tile named by its option, and the tile sells its own item at its price.
    void aCreatedVariantSellsAtItsPrice_data()
    {
        // The prices are the amounts createShirt() enters for the two options; change them
        // together.
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("price");
        QTest::newRow("Small") << "Small" << 50000.0;
        QTest::newRow("Large") << "Large" << 65000.0;
    }
    void aCreatedVariantSellsAtItsPrice()
    {
        QFETCH(QString, option);
        QFETCH(double, price);
        createShirt();
        const Product entry = localEntry(QStringLiteral("Kaos Polos Uji"));
        // The shirt is one catalogue entry with two items, one for each option.
        QCOMPARE(entry.products.size(), 2);
        for (const ProductVariantModel &item : entry.products)
            QCOMPARE(item.unit.name, QStringLiteral("pcs"));
        const OrderItems line = sellVariant(entry, option);
        QVERIFY(line.product.has_value());
        // For the option "Small" this looks up "Kaos Polos Uji Small", proving that the tile sold
        // its own item and not merely one at the same price.
        QCOMPARE(line.product->id, itemNamed(entry, "Kaos Polos Uji " + option).id.value_or(QString()));
        QCOMPARE(line.unitPrice.value_or(0), price);
        QCOMPARE(line.unit ? line.unit->id : QString(), kPcs);

        // The phone chooser groups the tiles under the variant type and picks the same item.
        auto cart = openMenu(entry);
        cart->initVariant(entry, std::nullopt);
        QCOMPARE(cart->variantsByCategory.keys(), QStringList{"Size"});
        for (const Variant &v : cart->variantsByCategory.value("Size"))
            if (v.name == option)
                waitTask(cart->chooseVariant(v));
        // Read from the pending line: choosing the variant is enough to price it, without adding
        // it to the cart.
        QCOMPARE(cart->menuItems.first().unitPrice.value_or(0), price);
    }

    // A rename keeps everything else of the entry: the form shows its category and unit, and the
    // till still offers its variants and the unit conversion set in the back office.
    void aRenameKeepsTheRest()
    {
        createShirt();
        const Product created = localEntry(QStringLiteral("Kaos Polos Uji"));
        // The back office gives each item a carton of 12, dimensions, a description and a minimum stock.
        QJsonObject stored = *m_office->find(kSlug, "vemo/product_catalogs", created.id.value_or(QString()));
        // Values read from a QJsonArray are copies, so the changed items are gathered in a new
        // array, which then replaces "products" as a whole.
        QJsonArray items;
        for (const QJsonValue &v : stored.value("products").toArray()) {
            QJsonObject item = v.toObject();
            // The id is built from the item's own id, so the two items get different conversions.
            // One dus counts as 12 pcs.
            item.insert("unit_conversions", QJsonArray{QJsonObject{
                                                {"id", "conv-" + text(item, "id")},
                                                {"unit", *m_office->find(kSlug, "units", kDus)},
                                                {"target", *m_office->find(kSlug, "units", kPcs)},
                                                {"conversion", 12}, {"conversion_value", 12}}});
            item.insert("length", 30);
            item.insert("weight", 180);
            item.insert("description", "Katun 30s");
            item.insert("minimum_stock", 5);
            items.append(item);
        }
        m_office->update(kSlug, "vemo/product_catalogs", created.id.value_or(QString()), {{"products", items}});
        // Brings the back office's change into the local store. Without it the form would open on
        // the entry as it was first saved, and the case would not show that the added fields
        // survive.
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));

        ProductsFormController c;
        auto closed = openForm(c, localEntry(QStringLiteral("Kaos Polos Uji")));
        QCOMPARE(c.category(), QStringLiteral("Makanan Ringan"));
        QCOMPARE(c.baseUnit(), QStringLiteral("pcs"));
        c.setName(QStringLiteral("Kaos Polos Baru"));
        QVERIFY(c.validate());
        waitTask(c.handleSubmit());
        // An edit closes with an empty value, unlike the true of a new product.
        QCOMPARE(waitTask(std::move(closed)), QVariant());

        // Looked up by the id from before the rename, so this also shows that the same record was
        // changed.
        const QJsonObject after = *m_office->find(kSlug, "vemo/product_catalogs", created.id.value_or(QString()));
        for (const QJsonValue &v : after.value("products").toArray()) {
            const QJsonObject item = v.toObject();
            QCOMPARE(item.value("length").toDouble(), 30.0);
            QCOMPARE(item.value("weight").toDouble(), 180.0);
            QCOMPARE(text(item, "description"), QStringLiteral("Katun 30s"));
            QCOMPARE(item.value("minimum_stock").toDouble(), 5.0);
        }
        const Product renamed = localEntry(QStringLiteral("Kaos Polos Baru"));
        QCOMPARE(renamed.products.size(), 2);
        // The items are renamed along with their entry: "Kaos Polos Uji Large" has become "Kaos
        // Polos Baru Large".
        const ProductVariantModel large = itemNamed(renamed, QStringLiteral("Kaos Polos Baru Large"));
        QCOMPARE(large.unit.name, QStringLiteral("pcs"));
        QCOMPARE(large.unitConversions.size(), 1);
        QCOMPARE(sellVariant(renamed, QStringLiteral("Large")).unitPrice.value_or(0), 65000.0);
        // The item is passed this time, so the unit choices are those of the Large item, whose
        // carton has to be among them.
        auto cart = openMenu(renamed, large);
        QStringList units;
        for (const UnitConversions &u : cart->unitChoices())
            units << u.unit.name;
        QVERIFY2(units.contains(QStringLiteral("dus")), qPrintable(units.join(u',')));
    }

    // Two multiple prices made in the form, a Member's and a Reseller's, price the line by the
    // customer chosen; the standard price stays for everyone else.
    void formMultiPricesPriceTheLine_data()
    {
        // The group is the id of the customer's classification; the empty one leaves the till
        // without a customer and expects the standard price.
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("price");
        QTest::newRow("member") << "d2-g1" << 9000.0;
        QTest::newRow("reseller") << "d2-g2" << 7500.0;
        QTest::newRow("no group") << "" << 10000.0;
    }
    void formMultiPricesPriceTheLine()
    {
        QFETCH(QString, group);
        QFETCH(double, price);
        ProductsFormController c;
        auto closed = openForm(c);
        c.setName(QStringLiteral("Keripik Uji"));
        chooseCategoryAndUnit(c);
        // Prices are typed with a dot between the thousands: "10.000" is ten thousand, the 10000.0
        // expected in the row without a group.
        c.setPrice(QStringLiteral("10.000"));
        c.initialMultiPriceForm();
        // Two rows are added before they are filled, since the changes below address them by
        // index, 0 for the Member and 1 for the Reseller.
        c.addMultiPrice();
        c.addMultiPrice();
        const QVariantMap everywhere{{"id", ""}, {"name", Lang::t("all_outlet")}};
        c.onChangeMultiPriceForm("classification", QVariantMap{{"id", "d2-g1"}, {"name", "Member"}}, 0);
        c.onChangeMultiPriceForm("outlet", everywhere, 0);
        c.onChangeMultiPriceForm("selling_price", "9.000", 0);
        c.onChangeMultiPriceForm("classification", QVariantMap{{"id", "d2-g2"}, {"name", "Reseller"}}, 1);
        c.onChangeMultiPriceForm("outlet", everywhere, 1);
        c.onChangeMultiPriceForm("selling_price", "7.500", 1);
        // The multiple prices are saved into the form before the form itself is submitted.
        QVERIFY(c.onSaveMultiPrice());
        waitTask(c.handleSubmit());
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));

        const Product entry = localEntry(QStringLiteral("Keripik Uji"));
        QCOMPARE(entry.products.size(), 1);
        if (!group.isEmpty()) {
            Contact customer;
            customer.classification = ContactClassification::fromJson(QJsonObject{{"id", group}});
            m_till.customer = customer;
        }
        auto cart = openMenu(entry, entry.products.first());
        // In the reseller row, for instance, the customer has "d2-g2", the group of form row 1, so
        // the line costs the 7500 typed there and not the standard 10000.
        QCOMPARE(cart->menuItems.first().unitPrice.value_or(0), price);
    }

    // The demo's own seeded multiple prices price the line too: the bread's reseller price.
    void seededMultiPricesPriceTheLine()
    {
        // No form is saved in this case, so both the catalogue and its prices have to be
        // downloaded before the bread can be found and priced.
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("product_prices")));
        const Product bread = localEntry(QStringLiteral("Roti Tawar Gandum"));
        QCOMPARE(bread.products.size(), 1);
        Contact customer;
        customer.classification = ContactClassification::fromJson(QJsonObject{{"id", "d2-g2"}});
        m_till.customer = customer;
        auto cart = openMenu(bread, bread.products.first());
        // This price comes from the demo data and not from a value entered here, so it has to
        // follow that data.
        QCOMPARE(cart->menuItems.first().unitPrice.value_or(0), 15500.0);
    }

    // A created product and a variant line, sold and uploaded as the till sends them: the sales
    // report names both.
    void theReportNamesWhatWasSold()
    {
        createShirt();
        const Product shirt = localEntry(QStringLiteral("Kaos Polos Uji"));
        const OrderItems large = sellVariant(shirt, QStringLiteral("Large"));
        QVERIFY(large.product.has_value());
        SalesInvoice sale;
        sale.id = QStringLiteral("local-1");
        sale.number = QStringLiteral("INV-ROAD-1");
        sale.type = QStringLiteral("sales_invoices");
        sale.status = QStringLiteral("approved");
        sale.paymentStatus = QStringLiteral("paid");
        // The day comes from the office's clock, in local time, and the report is asked for that
        // same single day; a different date would leave the sale out of its range.
        sale.date = m_office->now().toLocalTime().date().toString(Qt::ISODate);
        sale.time = QStringLiteral("10:00:00");
        sale.department = *m_office->find(kSlug, "departments", kPusat);
        OrderItems line = large;
        line.quantity = 2;
        sale.lineItems = {line};
        // Two Large shirts at 65,000 make 130,000; keep this in step with the quantity and with
        // the price in createShirt().
        sale.totalAmount = 130000;
        PaymentRepository payments;
        waitTask(payments.postAPIOrder(sale));

        SalesReportController report;
        // The report is read after the upload has finished, with the same date as start and end.
        waitTask(report.nextTimePicker(sale.date, sale.date));
        QStringList names;
        for (int i = 0; i < report.rows()->count(); ++i)
            names << report.rows()->data(report.rows()->index(i), ProductSoldsModel::NameRole).toString();
        // The names found are joined into the failure message, so a failed run shows what the
        // report listed instead.
        QVERIFY2(names.contains(QStringLiteral("Kaos Polos Uji Large")), qPrintable(names.join(u'|')));
        QVERIFY2(!names.contains(QStringLiteral("-")), qPrintable(names.join(u'|')));
    }
};

// Runs with a QCoreApplication and no window system; its event loop still serves the waits and the
// office's replies.
QTEST_GUILESS_MAIN(TestProductFormRoad)
#include "tst_productformroad.moc"
