// Selling-price rows: a nested record the server left blank is kept as the empty text, and a row
// that holds the whole text of a blank record (as the store used to write it) reads back the same.
#include "localfixture.h"

#include <QJsonDocument>

namespace {

// A price of item-a with the given nested parts as they came from the server.
SellingPrice price(const QString &id, const QJsonObject &parts)
{
    QJsonObject json = parts;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("product"), QJsonObject{{QStringLiteral("id"), QStringLiteral("item-a")}});
    json.insert(QStringLiteral("created"), QJsonObject{{QStringLiteral("time"), QStringLiteral("2026-01-01T00:00:00Z")}});
    json.insert(QStringLiteral("updated"), QJsonObject{{QStringLiteral("time"), QStringLiteral("2026-01-02T00:00:00Z")}});
    return SellingPrice::fromJson(json);
}

// The column as SQLite quotes it: '' for the empty text, NULL for none.
QString quoted(const QString &column, const QString &id)
{
    return LocalStore::scalar(QStringLiteral("SELECT quote(%1) FROM selling_price WHERE id = ?").arg(column), {id}).toString();
}

QString text(const QString &column, const QString &id)
{
    return LocalStore::scalar(QStringLiteral("SELECT %1 FROM selling_price WHERE id = ?").arg(column), {id}).toString();
}

// The price of the id as the till reads it, without its id.
QJsonObject readBack(const QString &id)
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.search = QStringLiteral("item-a");
    for (const SellingPrice &p : DBProvider::db().sellingPriceList(q)) {
        if (p.id == id) {
            QJsonObject json = p.toJson();
            json.remove(QStringLiteral("id"));
            return json;
        }
    }
    return {};
}

} // namespace

class TestPriceRows : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    void storedForm_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QJsonObject>("parts");
        QTest::addColumn<bool>("blank");

        const auto parts = [](const char *column, const QJsonObject &record) {
            return QJsonObject{{QString::fromLatin1(column), record}};
        };
        QTest::newRow("no customer group") << "customer_classification" << QJsonObject() << true;
        QTest::newRow("empty customer group") << "customer_classification" << parts("customer_classification", {}) << true;
        QTest::newRow("customer group")
            << "customer_classification"
            << parts("customer_classification", {{"id", "g1"}, {"name", "Grosir"}}) << false;
        QTest::newRow("no unit") << "unit" << QJsonObject() << true;
        QTest::newRow("unit with an empty id") << "unit" << parts("unit", {{"id", ""}}) << true;
        QTest::newRow("unit") << "unit" << parts("unit", {{"id", "u1"}, {"name", "Pcs"}}) << false;
        QTest::newRow("no price") << "price" << QJsonObject() << true;
        QTest::newRow("price") << "price" << parts("price", {{"amount", 9000}}) << false;
        QTest::newRow("no quantity range") << "quantity" << QJsonObject() << true;
        QTest::newRow("quantity range") << "quantity" << parts("quantity", {{"minimum", 1}, {"maximum", 10}}) << false;
    }

    // A blank part is the empty text; any other is the JSON of the part; the row reads back whole.
    void storedForm()
    {
        QFETCH(QString, column);
        QFETCH(QJsonObject, parts);
        QFETCH(bool, blank);
        const SellingPrice p = price(QStringLiteral("sp1"), parts);
        DBProvider::db().sellingPriceAdd(p);

        if (blank) {
            QCOMPARE(quoted(column, QStringLiteral("sp1")), QStringLiteral("''"));
        } else {
            const QJsonObject stored = QJsonDocument::fromJson(text(column, QStringLiteral("sp1")).toUtf8()).object();
            QCOMPARE(stored, p.toJson().value(column).toObject());
        }
        QJsonObject expected = p.toJson();
        expected.remove(QStringLiteral("id"));
        QCOMPARE(readBack(QStringLiteral("sp1")), expected);
    }

    void bothFormsReadAlike_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("older"); // what a row of an older store holds there

        const auto whole = [](const QByteArray &text) { return QVariant(QString::fromUtf8(text)); };
        QTest::newRow("customer group written whole")
            << "customer_classification" << whole(jsonText(ContactClassification::fromJson({})));
        QTest::newRow("unit written whole") << "unit" << whole(jsonText(Unit::fromJson({})));
        QTest::newRow("price written whole") << "price" << whole(jsonText(Price::fromJson({})));
        QTest::newRow("quantity range written whole") << "quantity" << whole(jsonText(QuantityModel::fromJson({})));
        QTest::newRow("unit as NULL") << "unit" << QVariant(QMetaType::fromType<QString>());
    }

    // The same blank price, kept as this store writes it and as an older one did, reads the same.
    void bothFormsReadAlike()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, older);
        DBProvider &db = DBProvider::db();
        db.sellingPriceAdd(price(QStringLiteral("now"), {}));
        db.sellingPriceAdd(price(QStringLiteral("before"), {}));
        db.exec(QStringLiteral("UPDATE selling_price SET %1 = ? WHERE id = 'before'").arg(column), {older});
        QCOMPARE(quoted(column, QStringLiteral("now")), QStringLiteral("''"));
        QVERIFY(quoted(column, QStringLiteral("before")) != QStringLiteral("''"));

        const QJsonObject now = readBack(QStringLiteral("now"));
        QVERIFY(!now.isEmpty());
        QCOMPARE(readBack(QStringLiteral("before")), now);
    }

private:
    LocalStore m_store;
};

QTEST_GUILESS_MAIN(TestPriceRows)
#include "tst_pricerows.moc"
