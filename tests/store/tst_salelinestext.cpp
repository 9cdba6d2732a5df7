// The sale lines' stored text against Qt's compact text of the lines' toJson(): the same bytes, so
// rows written by earlier versions and by this one read, search and compare alike.
#include "core/json.h"
#include "core/jsonlist.h"
#include "localfixture.h"
#include "records/sales-invoice/salesinvoice.h"
#include "records/sales-invoice/salesinvoicejsonwriter.h"

#include <QJsonDocument>
#include <cmath>
#include <limits>

// Checks that lineItemsText() gives exactly the characters QJsonDocument gives for the same sale
// lines. The expected text is computed in each test by qtText(), so no stored copy has to be kept
// up to date. Lines come from two sources: lists collected out of the fixture files and read into
// records, and lines built by hand for edge cases. Both are compared in memory, and a mismatch is
// reported through parting(). A last test sends a sale through the database, adding, editing and
// reading it, and applies the same comparison to the stored column.
Q_DECLARE_METATYPE(OrderItems)

namespace {

// The reference side of each comparison. QJsonObject keeps its keys sorted, so a writer that
// matches this text has to emit its fields in key order too.
QString qtText(const QList<OrderItems> &lines)
{
    return QString::fromUtf8(QJsonDocument(JsonList::write(lines)).toJson(QJsonDocument::Compact));
}

// A file that can't be opened aborts the whole run. One that isn't a JSON object yields an empty
// object, which fixtureLines_data() then rejects because it holds no lines.
QJsonObject readObject(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Every "line_items" list anywhere in the document (a sale's own and its held orders').
void collectLines(const QJsonValue &v, QList<QJsonArray> &out)
{
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == u"line_items" && it.value().isArray())
                out << it.value().toArray();
            // Also descends into a list that was just collected, so "line_items" nested inside a
            // line become entries of their own.
            collectLines(it.value(), out);
        }
    } else if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            collectLines(e, out);
    }
}

// The first place two texts part, to make a failure readable.
QByteArray parting(const QString &mine, const QString &qt)
{
    // When one text is a prefix of the other, i stops at the shorter length. The excerpt starts up
    // to 60 characters earlier: a difference at 100 shows characters 40 to 159 of both texts, one
    // at 10 starts from 0.
    qsizetype i = 0;
    while (i < mine.size() && i < qt.size() && mine.at(i) == qt.at(i))
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 60);
    return ("at " + QByteArray::number(i) + "\n ours: " + mine.mid(from, 120).toUtf8() + "\n Qt's: " +
            qt.mid(from, 120).toUtf8());
}

OrderItems taxedLine(qint64 number, std::optional<qint64> parent)
{
    OrderItems l = OrderItems::fromJson(QJsonObject{
        {"line_number", number}, {"quantity", 1 + number % 3}, {"unit_price", 5000 + 250 * (number % 17)},
        {"product", QJsonObject{{"id", QStringLiteral("item-%1").arg(number)}, {"name", QStringLiteral("Menu %1").arg(number)}}},
        {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
        {"taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"rate", 11}}}}});
    l.parentLineNumber = parent;
    if (number % 3 == 0)
        l.discount = Discount{QStringLiteral("rate"), 500, 10};
    return l;
}

QString tricky()
{
    // The NUL lands in the middle of the text, so a writer that stops at a terminator would lose
    // everything after it. 0x1f is the last control character JSON requires to be escaped; 0x7f
    // lies outside that range.
    QString s = QStringLiteral("say \"hi\" \\ back/slash\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f) + QChar(0);
    s += QString::fromUtf8("é ñ Ω 中文 😀 €");
    s += QChar(0x2028);
    return s;
}

// Surrogates without their partner: Qt writes them as escapes, not as UTF-8.
QString loneSurrogates()
{
    QString s = QStringLiteral("a");
    s += QChar(0xd83d); // high, then a letter
    s += QLatin1Char('x');
    // This letter keeps 0xd83d and 0xde00 apart; side by side they would form a valid pair and no
    // longer test the escape. For the same reason 0xd800 has to stay behind 0xdc00. Standing last,
    // it also covers looking for a partner past the end of the text.
    s += QChar(0xde00); // low on its own
    s += QChar(0xdc00);
    s += QChar(0xd800); // high at the end
    return s;
}

} // namespace

class TestSaleLinesText : public QObject
{
    Q_OBJECT

private slots:
    void fixtureLines_data();
    void fixtureLines();
    void edgeLines_data();
    void edgeLines();
    void storedRowKeepsQtsText();

private:
    LocalStore m_store;
};

void TestSaleLinesText::fixtureLines_data()
{
    QTest::addColumn<QJsonArray>("lines");
    const QStringList files{
        QStringLiteral(LOCAL_FIXTURES "/server/sales_invoice.json"), QStringLiteral(LOCAL_FIXTURES "/server/order.json"),
        QStringLiteral(SYNC_FIXTURES "/sale_stored.json"),          QStringLiteral(SYNC_FIXTURES "/sale_post_body.json"),
        QStringLiteral(SYNC_FIXTURES "/sale_put_body.json"),        QStringLiteral(SYNC_FIXTURES "/order_stored.json"),
        QStringLiteral(SYNC_FIXTURES "/order_body.json")};
    for (const QString &path : files) {
        QList<QJsonArray> found;
        collectLines(readObject(path), found);
        // Without this a fixture that lost its lines would merely add no rows, and the test would
        // go on passing with less covered.
        QVERIFY2(!found.isEmpty(), qPrintable(path));
        for (int i = 0; i < found.size(); ++i)
            QTest::addRow("%s #%d", qPrintable(QFileInfo(path).fileName()), i) << found.at(i);
    }
}

void TestSaleLinesText::fixtureLines()
{
    QFETCH(QJsonArray, lines);
    // Both texts are made from the records, not from the fixture's own JSON, so whatever reading
    // changes or drops affects both sides alike.
    const QList<OrderItems> records = JsonList::read<OrderItems>(lines);
    const QString mine = lineItemsText(records);
    const QString qt = qtText(records);
    QVERIFY2(mine == qt, parting(mine, qt).constData());
}

void TestSaleLinesText::edgeLines_data()
{
    QTest::addColumn<QList<OrderItems>>("lines");

    QTest::newRow("no lines") << QList<OrderItems>{};
    QTest::newRow("default line") << QList<OrderItems>{OrderItems{}};
    QTest::newRow("line read from nothing") << QList<OrderItems>{OrderItems::fromJson({})};
    {
        // A default line holds a product and a unit, as the rows below rely on when they use ->
        // without setting them; here they are taken away.
        OrderItems l;
        l.product.reset();
        l.unit.reset();
        l.unitPrice.reset();
        QTest::newRow("no product, unit or price") << QList<OrderItems>{l};
    }
    {
        // Present but empty beside absent: "" and null are told apart.
        OrderItems l;
        // QString() is a null string, QStringLiteral("") an empty one that is not null, and
        // reset() leaves no value at all. False and 0 are set explicitly as well, since they must
        // not be mistaken for absent.
        l.id = QString();
        l.status = QStringLiteral("");
        l.isTakeAway = false;
        l.lineNumber = 0;
        l.parentLineNumber = 0;
        l.product->catalog = CatalogModel{QString(), QStringLiteral(""), std::nullopt};
        l.product->productCategory.created.time.reset();
        l.product->productCategory.deleted.time = QString();
        l.unit->updated.time.reset();
        l.unit->created.user = StampUser{QStringLiteral("u"), std::nullopt, QString()};
        l.product->attachments = {std::nullopt, AttachmentModel{}, AttachmentModel{QStringLiteral("a1"), std::nullopt,
                                                                                   QStringLiteral("png"), QString()}};
        QTest::newRow("empty and null fields") << QList<OrderItems>{l};
    }
    {
        OrderItems l;
        l.description = tricky();
        // Five characters, quote, backslash, quote, backslash, backslash, each of which needs an
        // escape, so ten are written between the enclosing quotes.
        l.note = QStringLiteral("\"\\\"\\\\");
        l.promoName = loneSurrogates();
        // Edges of the UTF-8 lengths: 0x80 and 0x7ff are the first and last two-byte characters,
        // 0x800 the first of three bytes. 0xfffe and 0xffff are noncharacters but not surrogates,
        // so they don't fall under the lone surrogate case.
        l.parentProductId = QString(QChar(0x7ff)) + QChar(0x800) + QChar(0x80) + QChar(0xfffe) + QChar(0xffff);
        l.status = tricky();
        l.id = loneSurrogates();
        l.product->name = QStringLiteral("Es Teh \"Manis\"\t½");
        l.product->catalog.name = tricky();
        l.product->productCategory.name = loneSurrogates();
        l.unit->name = QString::fromUtf8("㎏");
        l.unit->created.user.email = tricky();
        l.taxes = {SellingTaxes{tricky(), QStringLiteral("t\\1"), loneSurrogates(), 11}};
        l.discount.type = QStringLiteral("ra\"te");
        QTest::newRow("quotes, escapes and unicode") << QList<OrderItems>{l};
    }
    {
        QList<OrderItems> lines;
        // Around 2^53 = 9007199254740992 doubles begin to step by 2, so the next one up is
        // 9007199254740994. JSON has no NaN or infinity, and Qt writes null for them.
        const double numbers[] = {0.1, 1e-7, 123456.789, -2.5e-10, 1e6, 1e15, 4.5e15, 1e16, 9007199254740992.0,
                                  9007199254740994.0, 1e20, 1e300, -0.0, -1234.5, 12345678901234567890.0,
                                  3600.0000000001, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
        for (double n : numbers) {
            OrderItems l;
            l.quantity = n;
            l.unitPrice = n;
            l.discount.amount = n;
            // The opposite sign runs each number through both ways, -0.0 as 0.0 for instance.
            l.discount.rate = -n;
            lines << l;
        }
        OrderItems l;
        l.lineNumber = std::numeric_limits<qint64>::max();
        l.parentLineNumber = std::numeric_limits<qint64>::min();
        // -9007199254740993 has no exact double; a detour through one would write
        // -9007199254740992. The qint64 limits above catch the same loss.
        l.taxes = {SellingTaxes{{}, {}, {}, -9007199254740993}, SellingTaxes{}};
        lines << l;
        QTest::newRow("big, small and fractional numbers") << lines;
    }
    {
        OrderItems l;
        // Free-form JSON mixing objects, plain values and empty containers. "b" is given before
        // "a" although QJsonObject sorts them, so the order in the source is not the order in the
        // text.
        l.variants = QJsonArray{QJsonObject{{"name", "Size"}, {"options", QJsonArray{"S", "M", 1.5, QJsonValue::Null}},
                                            {"b", true}, {"a", tricky()}},
                                "plain", 2, QJsonArray{}, QJsonObject{}};
        l.product->variants = QJsonArray{QJsonObject{{"id", "v1"}, {"price", 0.3}}};
        QTest::newRow("variants kept as received") << QList<OrderItems>{l};
    }
    {
        QList<OrderItems> lines;
        for (qint64 n = 1; n <= 60; n += 2) {
            lines << taxedLine(n, std::nullopt) << taxedLine(n + 1, n);
        }
        QTest::newRow("taxed parents with add-ons") << lines;
    }
}

void TestSaleLinesText::edgeLines()
{
    QFETCH(QList<OrderItems>, lines);
    const QString mine = lineItemsText(lines);
    const QString qt = qtText(lines);
    QVERIFY2(mine == qt, parting(mine, qt).constData());
}

// Added and then edited, the row holds the lines as Qt writes them and every other part as before.
void TestSaleLinesText::storedRowKeepsQtsText()
{
    // The row checks below expect exactly one sale in the table, so the store has to start empty.
    m_store.reset();
    SalesInvoice sale = SalesInvoice::fromJson(readObject(QStringLiteral(SYNC_FIXTURES "/sale_stored.json")));
    // With a single line, first() and last() would be the same one, and removeFirst() further down
    // would leave nothing to edit.
    QVERIFY(sale.lineItems.size() > 1);
    sale.lineItems.first().note = tricky();
    sale.lineItems.last().promoName = loneSurrogates();

    const auto checkRow = [](const SalesInvoice &s) {
        QSqlQuery q(DBProvider::db().database());
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM sales_invoices")));
        QVERIFY(q.next());
        const QJsonObject j = s.toJson();
        const QString stored = q.value(QStringLiteral("line_items")).toString();
        QVERIFY2(stored == qtText(s.lineItems), parting(stored, qtText(s.lineItems)).constData());
        for (const char *col : {"customer", "orders", "dine_in_tables", "used_promos", "final_discount", "others",
                                "other_fields", "warehouse", "department", "payments", "down_payment", "billing_address"})
            QCOMPARE(q.value(QLatin1String(col)).toString(), Json::compact(j.value(QLatin1String(col))));
        QCOMPARE(q.value(QStringLiteral("number")).toString(), s.number);
        QCOMPARE(q.value(QStringLiteral("total_amount")).toDouble(), s.totalAmount);
        // A second row would mean the edit added a sale instead of changing the stored one.
        QVERIFY(!q.next());
    };

    DBProvider::db().salesInvoiceAdd(sale);
    checkRow(sale);
    // A failed check inside the lambda returns only from the lambda, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    // Fewer lines and a changed one, so the column must be rewritten in full. The last line, with
    // its lone surrogates, stays in the sale and goes through the edit as well.
    sale.lineItems.removeFirst();
    sale.lineItems.first().description = QStringLiteral("edited \"line\"");
    sale.totalAmount = 12345.5;
    QCOMPARE(DBProvider::db().salesInvoiceEdit(sale, sale.id), 1);
    checkRow(sale);

    const QList<SalesInvoice> back = DBProvider::db().getLocalSalesInvoice(QueryParam{});
    QCOMPARE(back.size(), 1);
    // Comparing texts covers every field that toJson() writes, including the surrogates, which
    // must survive being escaped, stored and parsed again.
    QCOMPARE(qtText(back.first().lineItems), qtText(sale.lineItems));
}

QTEST_GUILESS_MAIN(TestSaleLinesText)
#include "tst_salelinestext.moc"
