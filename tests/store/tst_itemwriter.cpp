// The direct writer of catalogue items and selling prices, which the store uses for its bulk
// rows, against the records' own toJson(): the same values, spelled as Qt spells them.
#include "core/json.h"
#include "core/jsonlist.h"
#include "records/product/product.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// JSON written with single quotes, to keep the cases readable.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).object();
}

QJsonObject readObject(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonObject serverFixture(const char *name)
{
    return readObject(QStringLiteral(LOCAL_FIXTURES "/server/") + QLatin1String(name) + QStringLiteral(".json"));
}

// One compact JSON value starting at text[i], with every object's members put in key order and
// every string and number kept exactly as written. Qt writes objects in key order, so this makes
// the writer's text comparable with Qt's while keeping the spelling of each value.
QByteArray sortedValue(const QByteArray &text, qsizetype &i);

QByteArray stringToken(const QByteArray &text, qsizetype &i)
{
    const qsizetype start = i++;
    while (i < text.size() && text.at(i) != '"')
        i += text.at(i) == '\\' ? 2 : 1;
    ++i;
    return text.mid(start, i - start);
}

QByteArray sortedValue(const QByteArray &text, qsizetype &i)
{
    if (i >= text.size())
        return "<end>";
    const char c = text.at(i);
    if (c == '"')
        return stringToken(text, i);
    if (c != '{' && c != '[') {
        const qsizetype start = i;
        while (i < text.size() && !QByteArrayView(",]}").contains(text.at(i)))
            ++i;
        return text.mid(start, i - start);
    }
    const bool isObject = c == '{';
    const char close = isObject ? '}' : ']';
    QList<std::pair<QByteArray, QByteArray>> members; // key token (empty in a list), value text
    ++i;
    while (i < text.size() && text.at(i) != close) {
        QByteArray key;
        if (isObject) {
            key = stringToken(text, i);
            ++i; // the colon
        }
        members.append({key, sortedValue(text, i)});
        if (i < text.size() && text.at(i) == ',')
            ++i;
    }
    ++i;
    if (isObject)
        std::stable_sort(members.begin(), members.end(), [](const auto &a, const auto &b) {
            return QString::fromUtf8(a.first.mid(1, a.first.size() - 2)) < QString::fromUtf8(b.first.mid(1, b.first.size() - 2));
        });
    QByteArray out(1, c);
    for (qsizetype m = 0; m < members.size(); ++m) {
        if (m)
            out += ',';
        if (isObject)
            out += members.at(m).first + ':';
        out += members.at(m).second;
    }
    return out + close;
}

QByteArray sortedKeys(const QByteArray &text)
{
    qsizetype i = 0;
    const QByteArray out = sortedValue(text, i);
    return i == text.size() ? out : out + "<trailing " + text.mid(i) + '>';
}

QByteArray qtText(const QJsonValue &v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// A stored text as the store reads it back. Both sides are read from text: Qt reads a large whole
// number as an integer, a record writes it as a double, and the two never compare equal.
QJsonValue readBack(const QByteArray &text, QJsonParseError *error = nullptr)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text, error);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// One text the store writes: its column, the direct writer's text and the record's toJson().
struct Written
{
    const char *column;
    QByteArray text;
    QJsonValue expected;
    bool sortedByText = false; // the rows are listed in the order of this text
};

// The texts the store writes for a catalogue entry, an item (as a promotion's item) and a selling price.
QList<Written> entryTexts(const Product &p)
{
    return {{"products", jsonText(p.products), JsonList::write(p.products)}};
}

QList<Written> itemTexts(const ProductVariantModel &item)
{
    return {{"item", jsonText(item), item.toJson(), true}};
}

QList<Written> priceTexts(const SellingPrice &p)
{
    return {{"product", jsonText(p.product.get()), p.product->toJson(), true},
            {"customer_classification", jsonText(p.customerClassification), p.customerClassification.toJson()},
            {"price", jsonText(p.price), p.price.toJson()},
            {"quantity", jsonText(p.quantity), p.quantity.toJson()},
            {"unit", jsonText(p.unit), p.unit.toJson()}};
}

enum class Kind { Entry, Item, Price };

QList<Written> texts(Kind kind, const QJsonObject &json)
{
    switch (kind) {
    case Kind::Entry:
        return entryTexts(Product::fromJson(json));
    case Kind::Item:
        return itemTexts(ProductVariantModel::fromJson(json));
    case Kind::Price:
        return priceTexts(SellingPrice::fromJson(json));
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestItemWriter : public QObject
{
    Q_OBJECT

private slots:
    void sameAsRecord_data();
    void sameAsRecord();
    void numbersSpelledAsQt_data();
    void numbersSpelledAsQt();
};

void TestItemWriter::sameAsRecord_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QJsonObject>("json");

    const QJsonObject entry = serverFixture("product");
    const QJsonObject price = serverFixture("selling_price");
    const QJsonObject addon = serverFixture("product_addon");
    QTest::newRow("server entry") << Kind::Entry << entry;
    QTest::newRow("server item") << Kind::Item << serverFixture("item");
    QTest::newRow("server selling price") << Kind::Price << price;
    QTest::newRow("server add-on group") << Kind::Entry << addon.value("parent_catalog").toObject();
    QTest::newRow("server add-on option") << Kind::Item << addon.value("add_on").toObject();
    QTest::newRow("server promotion item") << Kind::Item << serverFixture("promotion").value("product").toObject();
    QTest::newRow("every entry item as an item") << Kind::Item << entry.value("products").toArray().at(0).toObject();

    const QJsonObject demo = readObject(QStringLiteral(DEMO_FIXTURE)).value("data").toObject().constBegin().value().toObject();
    const QJsonArray demoEntries = demo.value("vemo/product_catalogs").toArray();
    QVERIFY(!demoEntries.isEmpty());
    for (const QJsonValue &v : demoEntries)
        QTest::addRow("demo entry %s", qPrintable(v["code"].toString())) << Kind::Entry << v.toObject();
    const QJsonArray demoPrices = demo.value("product_prices").toArray();
    QVERIFY(!demoPrices.isEmpty());
    for (const QJsonValue &v : demoPrices)
        QTest::addRow("demo price %s", qPrintable(v["id"].toString())) << Kind::Price << v.toObject();

    // Nulls: unset ids and texts, an attachment list with an empty entry, no catalogue reference.
    QTest::newRow("nulls in an item")
        << Kind::Item
        << parse("{'id':null,'description':null,'catalog':null,'attachments':[null,{'id':null,'name':'a.png','url':null}],"
                 "'selling_prices':[{'id':null,'product':null,'currency':null,'department':null}]}");
    QTest::newRow("nulls in a selling price")
        << Kind::Price << parse("{'id':null,'product':null,'customer_classification':null,'price':null,'unit':null}");
    QTest::newRow("nulls in an entry") << Kind::Entry << parse("{'products':[null,{'id':null}],'id':null}");
    // Empty lists and objects, kept-as-received parts included.
    QTest::newRow("empty item") << Kind::Item << QJsonObject{};
    QTest::newRow("empty lists")
        << Kind::Item
        << parse("{'unit_conversions':[],'variants':[],'add_ons':[],'selling_taxes':[],'selling_prices':[],'attachments':[]}");
    QTest::newRow("entry without items") << Kind::Entry << parse("{'products':[]}");
    QTest::newRow("empty selling price") << Kind::Price << parse("{'currency':{},'department':{}}");
    // Texts the writer escapes or passes through.
    QTest::newRow("unicode and escapes")
        << Kind::Item
        << parse("{'id':'i1','name':'Kopi \\u2615 caf\\u00e9 \\ud83d\\ude00','code':'tab\\tquote\\\" back\\\\slash /',"
                 "'description':'line\\nbreak\\r\\b\\f\\u0001\\u001f\\u007f\\u2028 end','reason':'\\u00e9t\\u00e9',"
                 "'title':'\\u0645\\u0631\\u062d\\u0628\\u0627','status':'',"
                 "'variants':[{'name':'Ukuran \\u2615','options':[{'id':'o1','price':0.1}]}],"
                 "'unit':{'id':'u1','name':'g\\u00e9las'},'catalog':{'id':'c','name':'\\ud83c\\udf75 Teh'}}");
    QTest::newRow("unicode in a selling price")
        << Kind::Price
        << parse("{'product':{'name':'Es \\u2744'},'customer_classification':{'name':'Pelanggan \\u2605',"
                 "'description':'a\\tb'},'price':{'type':'fixed \\u00e9'},'unit':{'name':'\\u30ab\\u30c3\\u30d7'},"
                 "'currency':{'symbol':'Rp\\u00a0'}}");
    // Numbers and flags given as text are read as numbers and flags, and written as such.
    QTest::newRow("numbers as text")
        << Kind::Item
        << parse("{'unit_price':'15000','unit_price_gross':' 16650.5 ','weight':'0.25','minimum_stock':'7',"
                 "'is_active':'true','is_salable':'1','quantity':{'available':'3','on_hand':'4.5'},"
                 "'selling_taxes':[{'id':'t','rate':'11'}],"
                 "'unit_conversions':[{'id':'uc','conversion':'12','conversion_value':'0.5'}]}");
    QTest::newRow("numbers as text in a selling price")
        << Kind::Price
        << parse("{'price':{'amount':'9000.75','rate':'5'},'quantity':{'minimum':'1','maximum':'10'},"
                 "'customer_classification':{'termOfPayment':{'dueDays':'30'}}}");
    QTest::newRow("values of the wrong kind")
        << Kind::Item
        << parse("{'id':12,'code':12.5,'name':true,'unit_price':'abc','weight':[1],'variants':{'a':1},"
                 "'unit_conversions':{'a':1},'attachments':[1,'x'],'catalog':'c'}");
}

void TestItemWriter::sameAsRecord()
{
    QFETCH(Kind, kind);
    QFETCH(QJsonObject, json);
    for (const Written &w : texts(kind, json)) {
        QJsonParseError error{};
        QCOMPARE(readBack(w.text, &error), readBack(qtText(w.expected)));
        QVERIFY2(error.error == QJsonParseError::NoError, w.column);
        // The text is what the store keeps, searches and sorts: each value is spelled as Qt spells it.
        QCOMPARE(sortedKeys(w.text), qtText(w.expected));
        // Rows listed by an item's text start with its id, so the rows of one item stay together.
        if (w.sortedByText)
            QVERIFY2(w.text.startsWith(R"({"id":)"), w.column);
    }
}

void TestItemWriter::numbersSpelledAsQt_data()
{
    QTest::addColumn<double>("number");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("fraction") << 0.1;
    QTest::newRow("small") << 1e-7;
    QTest::newRow("tiniest") << 5e-324;
    QTest::newRow("negative whole") << -15000.0;
    QTest::newRow("money") << 123456789.125;
    QTest::newRow("last exact whole") << 9007199254740991.0;
    QTest::newRow("two to the 53") << 9007199254740992.0;
    QTest::newRow("beyond exact wholes") << 18014398509481984.0;
    QTest::newRow("1e16") << 1e16;
    QTest::newRow("1e20") << 1e20;
    QTest::newRow("largest") << 1.7976931348623157e308;
}

// Numbers reach the store through the records, never through a text: the writer spells each as Qt does.
void TestItemWriter::numbersSpelledAsQt()
{
    QFETCH(double, number);
    ProductVariantModel item;
    item.weight = number;
    item.unitPrice = -number;
    item.quantity.available = number;
    SellingPrice price;
    price.price.amount = number;
    price.quantity.maximum = number;
    price.product = item;
    QList<Written> all = itemTexts(item);
    all += priceTexts(price);
    for (const Written &w : all) {
        QCOMPARE(readBack(w.text), readBack(qtText(w.expected)));
        QCOMPARE(sortedKeys(w.text), qtText(w.expected));
    }
}

QTEST_GUILESS_MAIN(TestItemWriter)
#include "tst_itemwriter.moc"
