// A list that asks for includes gets the references its records hold by id as the stored records
// they name (the sale's customer, its lines' products and units, its payments' methods); other
// answers keep the records as stored.

#include "backoffice.h"
#include "testclient.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Must equal the slug spelled inside the fixture's raw JSON, which cannot refer to this constant;
// the client header and the direct store lookup both rely on the match.
const QString Slug = QStringLiteral("kopi-kita");

QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "kopi-kita", "name": "Kopi Kita"}],
        "users": [{"email": "owner@kopikita.test", "password": "x", "companies": ["kopi-kita"]}],
        "data": {"kopi-kita": {
            "contacts": [{"id": "c1", "code": "CUS-1", "name": "Budi", "is_customer": true}],
            "units": [{"id": "u-pcs", "name": "pcs"}, {"id": "u-cup", "name": "Gelas"}],
            "payment_methods": [{"id": "pm-cash", "name": "Tunai", "type": "cash", "is_cash": true}],
            "products": [{"id": "p-top", "name": "Roti Bakar", "unit": {"id": "u-pcs", "name": "pcs"}}],
            "vemo/product_catalogs": [{"id": "cat1", "name": "Kopi Susu", "products": [
                {"id": "p-kopi", "name": "Kopi Susu", "unit": {"id": "u-pcs", "name": "pcs"}}]}],
            "orders": [],
            "sales_invoices": [
                {"id": "s1", "number": "INV-1", "customer": {"id": "c1"},
                 "line_items": [
                    {"line_number": 1, "quantity": 1, "product": {"id": "p-kopi", "unit": {"id": "u-cup"}}},
                    {"line_number": 2, "quantity": 2, "product": {"id": "p-top", "unit": {"id": null}}},
                    {"line_number": 3, "quantity": 1, "product": {"id": "p-gone", "unit": {"id": "u-pcs"}}}],
                 "payments": [{"amount_origin": 5000, "payment_method": {"id": "pm-cash"}},
                              {"amount_origin": 100, "payment_method": {"id": "pm-gone"}}]},
                {"id": "s2", "number": "INV-2", "customer": {"id": "c1", "name": "Budi Lama"},
                 "line_items": [{"line_number": 1, "product": {"id": "p-kopi", "name": "Kopi Lama"},
                                 "unit": {"name": "Cangkir"}}],
                 "payments": []}
            ]
        }}
    })").object();
}

// Returns the first match, or an empty object when no record has the number.
QJsonObject byNumber(const QJsonArray &results, const QString &number)
{
    for (const QJsonValue &v : results) {
        if (v.toObject().value(QStringLiteral("number")).toString() == number)
            return v.toObject();
    }
    return {};
}

// "line_items/0/product/name" in a record.
QJsonValue at(const QJsonObject &doc, const QString &path)
{
    // A missing key, a wrong type or an index past the end gives Undefined and the walk goes on
    // from there, so a path broken anywhere ends as Undefined instead of failing.
    QJsonValue v = doc;
    for (const QString &part : path.split(u'/')) {
        bool index = false;
        const int i = part.toInt(&index);
        // A part that parses as a number is an array index, anything else an object key:
        // "line_items/0/unit" takes the array, its first element, then that element's unit. A key
        // made of digits could not be reached this way.
        v = index ? v.toArray().at(i) : v.toObject().value(part);
    }
    return v;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets a newly seeded server
// and no row sees what another changed.
class TestBackOfficeReferences : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bo = std::make_unique<BackOffice>();
        m_bo->seed(fixture());
        QVERIFY(m_bo->listen());
        m_client = std::make_unique<TestClient>(m_bo.get());
        // The token comes straight from the server, so these tests do not depend on the sign-in
        // exchange.
        m_client->token = m_bo->issueToken(QStringLiteral("owner@kopikita.test"));
        m_client->slug = Slug;
    }
    // The client holds a plain pointer to the server, so it goes first.
    void cleanup()
    {
        m_client.reset();
        m_bo.reset();
    }

    void expanded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("expected");
        const QString sales = QStringLiteral("/sales_invoices?includes[line_items,others,other_fields,payments]=true");
        const QString plain = QStringLiteral("/sales_invoices?per_page=10");
        // Undefined is not equal to null, so these rows demand that the key is absent, not merely
        // empty.
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("customer") << sales << "INV-1" << "customer/name" << QJsonValue("Budi");
        QTest::newRow("customer keeps its id") << sales << "INV-1" << "customer/id" << QJsonValue("c1");
        QTest::newRow("catalogue item") << sales << "INV-1" << "line_items/0/product/name" << QJsonValue("Kopi Susu");
        // The line says u-cup while the catalogue item says u-pcs; the line's own choice has to
        // win, in the product and in the line's unit below.
        QTest::newRow("sold unit over the item's") << sales << "INV-1" << "line_items/0/product/unit/name"
                                                   << QJsonValue("Gelas");
        QTest::newRow("line names the sold unit") << sales << "INV-1" << "line_items/0/unit/name" << QJsonValue("Gelas");
        QTest::newRow("stored product") << sales << "INV-1" << "line_items/1/product/name" << QJsonValue("Roti Bakar");
        // A null unit id on the line counts as no choice, so the unit comes from the stored
        // product: pcs.
        QTest::newRow("no sold unit: the item's") << sales << "INV-1" << "line_items/1/unit/name" << QJsonValue("pcs");
        QTest::newRow("unknown product stays by id") << sales << "INV-1" << "line_items/2/product/name" << none;
        QTest::newRow("its known unit still named") << sales << "INV-1" << "line_items/2/product/unit/name"
                                                    << QJsonValue("pcs");
        QTest::newRow("payment method type") << sales << "INV-1" << "payments/0/payment_method/type" << QJsonValue("cash");
        QTest::newRow("payment method name") << sales << "INV-1" << "payments/0/payment_method/name" << QJsonValue("Tunai");
        QTest::newRow("unknown method stays by id") << sales << "INV-1" << "payments/1/payment_method/type" << none;
        QTest::newRow("a named customer is kept") << sales << "INV-2" << "customer/name" << QJsonValue("Budi Lama");
        QTest::newRow("a named product is kept") << sales << "INV-2" << "line_items/0/product/name" << QJsonValue("Kopi Lama");
        QTest::newRow("a line's own unit is kept") << sales << "INV-2" << "line_items/0/unit/name" << QJsonValue("Cangkir");
        // The plain path does have a query, which shows that expansion hangs on the includes and
        // not on there being parameters.
        QTest::newRow("no includes: by id") << plain << "INV-1" << "customer/name" << none;
        QTest::newRow("no includes: no line unit") << plain << "INV-1" << "line_items/0/unit" << none;
        QTest::newRow("no includes: method by id") << plain << "INV-1" << "payments/0/payment_method/type" << none;
    }
    void expanded()
    {
        QFETCH(QString, path);
        QFETCH(QString, number);
        QFETCH(QString, field);
        QFETCH(QJsonValue, expected);
        const HttpResult r = m_client->get(path);
        QCOMPARE(r.status, 200);
        const QJsonObject sale = byNumber(r.object().value(QStringLiteral("results")).toArray(), number);
        // Without this check a sale missing from the answer would pass each row that expects
        // Undefined.
        QVERIFY(!sale.isEmpty());
        QCOMPARE(at(sale, field), expected);
    }

    // One record and the stored copy stay as posted.
    void recordsStayAsStored()
    {
        const HttpResult one = m_client->get(QStringLiteral("/sales_invoices/s1"));
        QCOMPARE(one.status, 200);
        // The whole object is compared, so even one added key fails.
        QCOMPARE(at(one.object(), QStringLiteral("customer")), QJsonValue(QJsonObject{{"id", "c1"}}));
        // The answer is thrown away: the request is there to run the expansion, so that the lookup
        // after it would reveal expanded references written back into the store.
        m_client->get(QStringLiteral("/sales_invoices?includes[line_items]=true"));
        const auto stored = m_bo->find(Slug, QStringLiteral("sales_invoices"), QStringLiteral("s1"));
        QVERIFY(stored);
        QCOMPARE(at(*stored, QStringLiteral("payments/0/payment_method")), QJsonValue(QJsonObject{{"id", "pm-cash"}}));
    }

private:
    // Declared before the client so that it also outlives it when members are destroyed in reverse
    // order.
    std::unique_ptr<BackOffice> m_bo;
    std::unique_ptr<TestClient> m_client;
};

QTEST_GUILESS_MAIN(TestBackOfficeReferences)
#include "tst_backoffice_references.moc"
