// Every stored record, read from a server-shaped fixture, survives a store and a read-back with the
// values its table keeps.
#include "core/json.h"
#include "localfixture.h"
#include <QJsonDocument>

namespace {

// Reads one server fixture by its bare name. A missing file ends the whole test program through
// qFatal, and text that does not parse to a JSON object comes back as an empty one.
QJsonObject fixture(const QString &name)
{
    // LOCAL_FIXTURES has to be a string literal, because the compiler joins it to "/server/"
    // before QStringLiteral takes the result.
    QFile f(QStringLiteral(LOCAL_FIXTURES "/server/") + name + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The first path at which two JSON values differ, or an empty text.
QString difference(const QJsonValue &a, const QJsonValue &b, const QString &path = QStringLiteral("$"))
{
    if (a.isObject() && b.isObject()) {
        const QJsonObject oa = a.toObject(), ob = b.toObject();
        // Taking the keys of both sides catches a key that only one of them has. Walking the keys
        // of one side would miss those held by the other alone.
        QStringList keys = oa.keys() + ob.keys();
        keys.removeDuplicates();
        for (const QString &k : keys) {
            // Presence is tested before the values, so a key that is absent differs from a key
            // that holds null.
            if (!oa.contains(k) || !ob.contains(k))
                return path + QLatin1Char('.') + k + (oa.contains(k) ? QStringLiteral(" missing after") : QStringLiteral(" extra after"));
            // The path grows with each level, so a failure names the exact spot, such as
            // $.category.id or $.products[0].code.
            const QString d = difference(oa.value(k), ob.value(k), path + QLatin1Char('.') + k);
            if (!d.isEmpty())
                return d;
        }
        return {};
    }
    if (a.isArray() && b.isArray()) {
        const QJsonArray aa = a.toArray(), ab = b.toArray();
        // Sizes are compared first, so the index below is valid in both arrays. Order counts too:
        // the same elements in another order are a difference.
        if (aa.size() != ab.size())
            return path + QStringLiteral(" sizes %1 and %2").arg(aa.size()).arg(ab.size());
        for (int i = 0; i < aa.size(); ++i) {
            const QString d = difference(aa.at(i), ab.at(i), path + QStringLiteral("[%1]").arg(i));
            if (!d.isEmpty())
                return d;
        }
        return {};
    }
    // Numbers are compared as doubles with no tolerance: 7 and 7.0 agree, while 12000.5 has to
    // come back exactly.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble() ? QString() : path + QStringLiteral(": %1 vs %2").arg(a.toDouble()).arg(b.toDouble());
    // Reached by texts, booleans, nulls and values of two different kinds. The text "7" and the
    // number 7 therefore differ.
    return a == b ? QString() : path + QStringLiteral(": ") + Json::compact(a) + QStringLiteral(" vs ") + Json::compact(b);
}

// The stamps as a row keeps them: the time only, not the acting user.
QJsonObject timeOnlyCreated(const QJsonValue &created)
{
    // Going through Created, instead of building an object by hand, gives the same keys a record
    // read back writes, with the fields other than the time at their defaults.
    Created c;
    c.time = created.toObject().value(QStringLiteral("time")).toString();
    return c.toJson();
}

// What the record should read back as: its own output, with the parts the table does not keep at their defaults.
template<class T>
QJsonObject expectedBack(const T &original, const QStringList &notKept)
{
    // The start is the parsed record's own output, not the fixture's text. A field that fromJson
    // does not take up is therefore outside this comparison; tests that compare with fixture()
    // directly cover that as well.
    QJsonObject expected = original.toJson();
    // A record parsed from an empty object shows what each field looks like when nothing was
    // stored for it.
    const QJsonObject empty = T::fromJson({}).toJson();
    for (const QString &k : notKept) {
        // A key that the empty record still writes is set to that default. A key it leaves out has
        // to go, or difference() would report it as present on one side only.
        if (empty.contains(k))
            expected.insert(k, empty.value(k));
        else
            expected.remove(k);
    }
    // A "created" listed in notKept already has its default from the loop above and must stay so.
    // Otherwise the stamp is cut down to its time.
    if (expected.contains(QStringLiteral("created")) && expected.value(QStringLiteral("created")).isObject() &&
        !notKept.contains(QStringLiteral("created")))
        expected.insert(QStringLiteral("created"), timeOnlyCreated(expected.value(QStringLiteral("created"))));
    return expected;
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in: here that is the
// test itself, and the failure is reported at the test's line. The do/while makes it one
// statement, usable after an if without braces.
#define COMPARE_JSON(actual, expected)                                                                                \
    do {                                                                                                              \
        const QString d = difference(actual, expected);                                                               \
        QVERIFY2(d.isEmpty(), qPrintable(d));                                                                         \
    } while (false)

} // namespace

class TestLocalRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function, so every test starts from a reset store. The
    // checks for exactly one record read back rely on this.
    void init() { m_store.reset(); }

    void unit();
    void category();
    void product();
    void sellingPrice();
    void productAddon();
    void promotion();
    void contact();
    void account();
    void tax();
    void warehouse();
    void paymentMethod();
    void printer();
    void transactionSetting();
    void salesInvoice();
    void order();

private:
    LocalStore m_store;
};

void TestLocalRoundTrip::unit()
{
    const Unit u = Unit::fromJson(fixture(QStringLiteral("unit")));
    DBProvider::db().unitAdd(u);
    COMPARE_JSON(DBProvider::db().getUnitById(u.id).toJson(), expectedBack(u, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::category()
{
    const ProductCategory c = ProductCategory::fromJson(fixture(QStringLiteral("category")));
    DBProvider::db().productCategoryAdd(c);
    COMPARE_JSON(DBProvider::db().getProductCategoryById(c.id).toJson(), expectedBack(c, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::product()
{
    const Product p = Product::fromJson(fixture(QStringLiteral("product")));
    // The checks further down take first() of this list, so the fixture has to hold exactly one
    // item.
    QCOMPARE(p.products.size(), 1);
    DBProvider::db().productAdd(p);
    const QList<Product> back = DBProvider::db().productList(query());
    QCOMPARE(back.size(), 1);
    // Listed here are the keys that come back at their defaults. The category is not among them,
    // as its id does survive; it is set apart below.
    QJsonObject expected = expectedBack(p, {"is_use_add_on", "is_force_update", "isNewData", "quantity", "unit",
                                            "selling_taxes", "selling_prices", "deleted"});
    // The row knows its category by id only.
    ProductCategory category;
    category.id = p.category.id;
    expected.insert(QStringLiteral("category"), category.toJson());
    COMPARE_JSON(back.first().toJson(), expected);
    // The stored item list is the items' own JSON, item id first.
    const QString stored = LocalStore::scalar(QStringLiteral("SELECT products FROM product_catalogs")).toString();
    // The order of keys can only be checked on the raw text: QJsonObject sorts its keys, so a
    // parsed copy no longer shows which one was written first.
    QVERIFY(stored.startsWith(QStringLiteral("[{\"id\":\"item-latte-l\"")));
    COMPARE_JSON(QJsonDocument::fromJson(stored.toUtf8()).array(), JsonList::write(p.products));
    // The item found by its barcode is the whole item as downloaded.
    const QList<Product> scanned = DBProvider::db().getProductByChildrenCode(query(1, 10, QString(), {}, QStringLiteral("8991002000011")));
    QCOMPARE(scanned.size(), 1);
    COMPARE_JSON(scanned.first().products.first().toJson(), p.products.first().toJson());
}

void TestLocalRoundTrip::sellingPrice()
{
    const SellingPrice sp = SellingPrice::fromJson(fixture(QStringLiteral("selling_price")));
    DBProvider::db().sellingPriceAdd(sp);
    // Here the search text is the id of the item the price belongs to, not the id of the price.
    const QList<SellingPrice> back = DBProvider::db().sellingPriceList(query(1, 10, QString(), {}, QStringLiteral("item-latte-l")));
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(sp, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::productAddon()
{
    const ProductAddon link = ProductAddon::fromJson(fixture(QStringLiteral("product_addon")));
    DBProvider::db().productAddonAdd(link);
    // This read selects through a filter instead: the ? is filled from the argument list, and the
    // search text stays empty.
    const QList<ProductAddon> back = DBProvider::db().productAddonList(
        query(1, 10, QStringLiteral("id_parent_catalog = ?"), {QStringLiteral("prod-latte")}, QString()));
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(link, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::promotion()
{
    const ProductDiscount promo = ProductDiscount::fromJson(fixture(QStringLiteral("promotion")));
    DBProvider::db().productDiscountAdd(promo);
    // The read returns active promotions only as far as this test sees it, so the fixture has to
    // count as active or the size check fails first.
    const QList<ProductDiscount> back = DBProvider::db().activeProductDiscounts();
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(promo, {QStringLiteral("deleted")}));
    // The same 28 columns are listed by name in tst_localschema.cpp, so a new column means
    // changing both tests.
    QCOMPARE(LocalStore::columns(QStringLiteral("product_discount")).size(), 28);
}

void TestLocalRoundTrip::contact()
{
    const Contact c = Contact::fromJson(fixture(QStringLiteral("contact")));
    // Checked before anything is stored: a failure here points at fromJson, a failure of the same
    // number below points at the table.
    QCOMPARE(c.creditLimit, 150000.0);
    DBProvider::db().contactAdd(c);
    const std::optional<Contact> back = DBProvider::db().contactDetail(c.id);
    // Has to come before back is dereferenced, which is undefined for an empty optional.
    QVERIFY(back);
    COMPARE_JSON(back->toJson(), expectedBack(c, {"reason", "other_fields", "deleted"}));
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT credit_limit FROM contacts")).toDouble(), 150000.0);
}

void TestLocalRoundTrip::account()
{
    const Account a = Account::fromJson(fixture(QStringLiteral("account")));
    DBProvider::db().accountAdd(a);
    const QList<Account> back = DBProvider::db().accountList(query());
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(),
                 expectedBack(a, {"reason", "subclassification", "created", "updated", "deleted"}));
    // The comparison above sets "created" to its default, so the stored time is checked in its
    // column. The fixture must carry a time, since the optional is dereferenced.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT created_at FROM accounts")).toString(), *a.created.time);
}

void TestLocalRoundTrip::tax()
{
    const Tax t = Tax::fromJson(fixture(QStringLiteral("tax"))); // "deleted": [] reads as the default stamp
    QVERIFY(!t.deleted.time);
    DBProvider::db().taxAdd(t);
    const QList<Tax> back = DBProvider::db().taxList(query());
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(t, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::warehouse()
{
    const Warehouse w = Warehouse::fromJson(fixture(QStringLiteral("warehouse")));
    DBProvider::db().warehouseAdd(w);
    const QList<Warehouse> back = DBProvider::db().warehouseList(query());
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(w, {QStringLiteral("deleted")}));
}

void TestLocalRoundTrip::paymentMethod()
{
    const PaymentMethodCore m = PaymentMethodCore::fromJson(fixture(QStringLiteral("payment_method")));
    DBProvider::db().addPaymentMethods(m);
    const QList<PaymentMethodCore> back = DBProvider::db().paymentMethodsList();
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), expectedBack(m, {"account_number", "account_holder_name", "expired", "deleted"}));
    // at(1) needs at least two departments in the fixture. The code is compared as a JSON number,
    // so a 7 that came back as the text "7" would fail.
    QCOMPARE(back.first().restrictedDepartments.at(1).code, QJsonValue(7)); // a code held as it came
}

void TestLocalRoundTrip::printer()
{
    const PrinterSetting p = PrinterSetting::fromJson(fixture(QStringLiteral("printer")));
    DBProvider::db().settingPrintersAdd(p);
    const QList<PrinterSetting> back = DBProvider::db().settingPrinterList();
    QCOMPARE(back.size(), 1);
    COMPARE_JSON(back.first().toJson(), p.toJson());
    // Comparing with the fixture as well covers the parsing: a field lost by fromJson would be
    // missing from both sides of the comparison above.
    COMPARE_JSON(back.first().toJson(), fixture(QStringLiteral("printer")));
}

void TestLocalRoundTrip::transactionSetting()
{
    const TransactionSetting t = TransactionSetting::fromJson(fixture(QStringLiteral("transaction_setting")));
    DBProvider::db().settingTransactionSave(t);
    COMPARE_JSON(DBProvider::db().settingTransactionGet().first().toJson(), fixture(QStringLiteral("transaction_setting")));
}

void TestLocalRoundTrip::salesInvoice()
{
    const SalesInvoice inv = SalesInvoice::fromJson(fixture(QStringLiteral("sales_invoice")));
    QVERIFY(!inv.synced); // a server copy carries no bookkeeping flags
    DBProvider::db().salesInvoiceAdd(inv);

    const QStringList columns = LocalStore::columns(QStringLiteral("sales_invoices"));
    QCOMPARE(columns.size(), 49);
    for (const QString &c : columns) {
        // A column name cannot be bound as a query argument, so it is put into the SQL text. The
        // table holds one row, which makes the scalar the answer for that row.
        const bool isNull = LocalStore::scalar(QStringLiteral("SELECT %1 IS NULL FROM sales_invoices").arg(c)).toBool();
        // One condition checks both ways: id_customer has to be NULL and each other column has to
        // hold a value. The message names the column that breaks this.
        QVERIFY2(isNull == (c == u"id_customer"), qPrintable(c));
    }
    // Flags the invoice leaves unset are stored as 1, so a server copy counts as already sent.
    // Orders differ: theirs are stored as 0, as order() expects.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT synced FROM sales_invoices")).toInt(), 1);
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT isEdit FROM sales_invoices")).toInt(), 1);

    const QList<SalesInvoice> back = DBProvider::db().getLocalSalesInvoice(query());
    QCOMPARE(back.size(), 1);
    QJsonObject expected = expectedBack(inv, {"order", "exchange_rate", "total_paid_origin", "total_paid", "total_other"});
    // The held orders inside keep their own stamps and users: they travel as the order's JSON.
    expected.insert(QStringLiteral("orders"), JsonList::write(inv.orders));
    COMPARE_JSON(back.first().toJson(), expected);
    QCOMPARE(back.first().totalAmount, 12000.5);
    QCOMPARE(back.first().usedPromos.first().promo.id, QStringLiteral("promo-1"));
}

void TestLocalRoundTrip::order()
{
    const Order o = Order::fromJson(fixture(QStringLiteral("order")));
    DBProvider::db().orderInvoiceReplace(o);
    const QStringList columns = LocalStore::columns(QStringLiteral("orders"));
    QCOMPARE(columns.size(), 38);
    // Unlike sales_invoices, this table has no exception: the fixture has to lead to a value in
    // each of the 38 columns.
    for (const QString &c : columns)
        QVERIFY2(!LocalStore::scalar(QStringLiteral("SELECT %1 IS NULL FROM orders").arg(c)).toBool(), qPrintable(c));

    const Order back = DBProvider::db().getOrderInvoiceById(QStringLiteral("order-1"));
    QJsonObject expected = expectedBack(o, {QStringLiteral("expired_time")});
    // Orders write missing bookkeeping flags as 0.
    expected.insert(QStringLiteral("synced"), false);
    expected.insert(QStringLiteral("isEdit"), false);
    COMPARE_JSON(back.toJson(), expected);
    QCOMPARE(back.totalHeight, 12.0);
    // The id is an optional number, so one that was lost would show as empty and fail instead of
    // passing for 0.
    QCOMPARE(back.paymentMethod.method.id, std::optional<double>(7));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalRoundTrip)
#include "tst_localroundtrip.moc"
