// Locally saved sales invoices and held orders: flag mapping, lists, edits and the refresh deletes.
#include "localfixture.h"

namespace {
// synced and isEdit stay unset, which the store takes as a copy from the server and writes as 1
// and 1. A test that wants a sale waiting to be sent must set synced to false itself. The number
// "N-" plus the id is what the search rows look for.
SalesInvoice invoice(const QString &id, const QString &date = QStringLiteral("2026-03-01"),
                     const QString &time = QStringLiteral("10:00:00"))
{
    SalesInvoice s;
    s.id = id;
    s.number = QStringLiteral("N-") + id;
    s.date = date;
    s.time = time;
    s.status = QStringLiteral("approved");
    return s;
}

// Unlike invoice(), this sets both flags, so by default the order is one that has not been sent.
// Passing true for synced makes it a row that the refresh deletes.
Order order(const QString &id, std::optional<bool> synced = false)
{
    Order o;
    o.id = id;
    o.synced = synced;
    o.isEdit = false;
    o.number = QStringLiteral("O-") + id;
    o.date = QStringLiteral("2026-03-01");
    o.time = QStringLiteral("09:00:00");
    return o;
}

// A flag has three states, and the data rows spell them as text: "missing" gives an unset
// optional, "true" gives true and other text gives false.
std::optional<bool> flagFrom(const QString &s)
{
    if (s == u"missing")
        return std::nullopt;
    return s == u"true";
}
} // namespace

class TestLocalDocuments : public QObject
{
    Q_OBJECT

private slots:
    // The reset before each data row matters for the flag tests, which read a column without a
    // WHERE clause and so need their row to be the single one in the table.
    void init() { m_store.reset(); }

    void invoiceFlags_data();
    void invoiceFlags();
    void orderFlags_data();
    void orderFlags();
    void checkoutSaleIsListedAsUnsent();
    void addReplacesTheWholeRow();
    void editMovesTheRowToTheServerId();
    void refreshDeletesOnlyAcceptedRows();
    void listsAreNotPagedAndOrdered();
    void searchIsBoundAndBracketed_data();
    void searchIsBoundAndBracketed();
    void orderKeepsItsAmountsAndDetails();
    void orderByIdOfUnknownIdFails();
    void failedInvoiceWriteIsReported();

private:
    LocalStore m_store;
};

// The first two columns are the flags as set on the document, the last two are the numbers
// expected in the table.
void TestLocalDocuments::invoiceFlags_data()
{
    QTest::addColumn<QString>("synced");
    QTest::addColumn<QString>("isEdit");
    QTest::addColumn<int>("syncedColumn");
    QTest::addColumn<int>("isEditColumn");
    QTest::newRow("server copy") << "missing" << "missing" << 1 << 1;
    QTest::newRow("made at checkout") << "false" << "false" << 0 << 0;
    QTest::newRow("edit of a synced sale") << "false" << "true" << 0 << 1;
    QTest::newRow("synced, not an edit") << "true" << "false" << 1 << 0;
    // An unset synced decides both columns: isEdit is written as 1 even though the document says
    // false. isEdit counts just when synced has a value.
    QTest::newRow("synced missing wins over isEdit false") << "missing" << "false" << 1 << 1;
}

// The flags are checked twice, first as raw columns and then through the list, so an error in
// writing cannot be hidden by a matching error in reading.
void TestLocalDocuments::invoiceFlags()
{
    QFETCH(QString, synced);
    QFETCH(QString, isEdit);
    QFETCH(int, syncedColumn);
    QFETCH(int, isEditColumn);
    SalesInvoice s = invoice(QStringLiteral("i1"));
    s.synced = flagFrom(synced);
    s.isEdit = flagFrom(isEdit);
    DBProvider::db().salesInvoiceAdd(s);
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT synced FROM sales_invoices")).toInt(), syncedColumn);
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT isEdit FROM sales_invoices")).toInt(), isEditColumn);
    const SalesInvoice back = DBProvider::db().getLocalSalesInvoice(query()).first();
    QCOMPARE(back.isSynced(), syncedColumn == 1);
    QCOMPARE(back.isEdited(), isEditColumn == 1);
}

// Orders treat unset flags the other way round from invoices: they become 0 and 0. An order
// without flags thus counts as unsent and is kept by the refresh, while an invoice without flags
// counts as synced.
void TestLocalDocuments::orderFlags_data()
{
    QTest::addColumn<QString>("synced");
    QTest::addColumn<QString>("isEdit");
    QTest::addColumn<int>("syncedColumn");
    QTest::addColumn<int>("isEditColumn");
    QTest::newRow("missing flags are written as 0") << "missing" << "missing" << 0 << 0;
    QTest::newRow("saved by the cart") << "false" << "false" << 0 << 0;
    QTest::newRow("held order saved again") << "false" << "true" << 0 << 1;
    QTest::newRow("server copy marked synced") << "true" << "true" << 1 << 1;
}

void TestLocalDocuments::orderFlags()
{
    QFETCH(QString, synced);
    QFETCH(QString, isEdit);
    QFETCH(int, syncedColumn);
    QFETCH(int, isEditColumn);
    Order o = order(QStringLiteral("o1"));
    o.synced = flagFrom(synced);
    o.isEdit = flagFrom(isEdit);
    DBProvider::db().orderInvoiceReplace(o);
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT synced FROM orders")).toInt(), syncedColumn);
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT isEdit FROM orders")).toInt(), isEditColumn);
    const Order back = DBProvider::db().getOrderInvoiceById(QStringLiteral("o1"));
    QCOMPARE(back.isSynced(), syncedColumn == 1);
    QCOMPARE(back.isEdited(), isEditColumn == 1);
}

void TestLocalDocuments::checkoutSaleIsListedAsUnsent()
{
    SalesInvoice sale = invoice(QStringLiteral("local-1"));
    sale.synced = false;
    sale.isEdit = false;
    DBProvider::db().salesInvoiceAdd(sale);
    DBProvider::db().salesInvoiceAdd(invoice(QStringLiteral("server-1")));
    // The filter leaves out server-1, whose unset flag was stored as 1.
    const QList<SalesInvoice> unsent = DBProvider::db().getLocalSalesInvoice(query(1, 10, QStringLiteral("synced != ?"), {1}));
    QCOMPARE(unsent.size(), 1);
    QCOMPARE(unsent.first().id, QStringLiteral("local-1"));
    QVERIFY(!unsent.first().isSynced());
    QVERIFY(!unsent.first().isEdited());
}

// The second document has the same id but no error message, no description and no flags. Both
// texts come back empty and the row turns from unsent to synced, so an add merges nothing from the
// old row.
void TestLocalDocuments::addReplacesTheWholeRow()
{
    SalesInvoice s = invoice(QStringLiteral("i1"));
    s.synced = false;
    s.errorMessage = QStringLiteral("refused");
    s.description = QStringLiteral("no ice");
    DBProvider::db().salesInvoiceAdd(s);
    SalesInvoice again = invoice(QStringLiteral("i1"));
    DBProvider::db().salesInvoiceAdd(again);
    const QList<SalesInvoice> rows = DBProvider::db().salesInvoiceList(query());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().errorMessage, QString());
    QCOMPARE(rows.first().description, QString());
    QVERIFY(rows.first().isSynced());
}

// After an upload the local row takes on the server's id. The second argument is the old id, under
// which the row is looked up. One row afterwards means it was changed in place; an insert would
// have left two.
void TestLocalDocuments::editMovesTheRowToTheServerId()
{
    SalesInvoice local = invoice(QStringLiteral("local-uuid"));
    local.synced = false;
    local.isEdit = false;
    DBProvider::db().salesInvoiceAdd(local);
    SalesInvoice copy = invoice(QStringLiteral("server-id"));
    DineInTables table;
    table.id = QStringLiteral("t7");
    table.name = QStringLiteral("Table 7");
    copy.dineInTables = {table};
    QCOMPARE(DBProvider::db().salesInvoiceEdit(copy, QStringLiteral("local-uuid")), 1);
    const QList<SalesInvoice> rows = DBProvider::db().salesInvoiceList(query());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, QStringLiteral("server-id"));
    QCOMPARE(rows.first().dineInTables.size(), 1);
    QCOMPARE(rows.first().dineInTables.first().name, QStringLiteral("Table 7"));
    // The copy has no flags set, and the edit writes that as synced, just as an add does.
    QVERIFY(rows.first().isSynced());
    QCOMPARE(DBProvider::db().salesInvoiceEdit(copy, QStringLiteral("nobody")), 0);
}

// The refresh may remove accepted documents but must keep those still waiting, together with the
// error message that tells why they were refused.
void TestLocalDocuments::refreshDeletesOnlyAcceptedRows()
{
    DBProvider &db = DBProvider::db();
    SalesInvoice waiting = invoice(QStringLiteral("waiting"));
    waiting.synced = false;
    waiting.errorMessage = QStringLiteral("stock is not enough");
    db.salesInvoiceAdd(waiting);
    db.salesInvoiceAdd(invoice(QStringLiteral("accepted-1")));
    db.salesInvoiceAdd(invoice(QStringLiteral("accepted-2")));

    // "success" is returned although the waiting row is kept, so the text does not tell whether a
    // row was deleted. Of the three rows just accepted-1 goes, which leaves 2.
    QCOMPARE(db.removeSyncSalesById(QStringLiteral("waiting")), QStringLiteral("success"));
    QCOMPARE(db.removeSyncSalesById(QStringLiteral("accepted-1")), QStringLiteral("success"));
    QCOMPARE(db.salesInvoiceList(query()).size(), 2);
    QCOMPARE(db.removeAllSyncSalesInvoices(), QStringLiteral("success"));
    const QList<SalesInvoice> left = db.salesInvoiceList(query());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().id, QStringLiteral("waiting"));
    QCOMPARE(left.first().errorMessage, QStringLiteral("stock is not enough"));

    db.orderInvoiceReplace(order(QStringLiteral("held"), false));
    db.orderInvoiceReplace(order(QStringLiteral("sent"), true));
    QCOMPARE(db.removeAllSyncOrderInvoices(), QStringLiteral("success"));
    const QList<Order> orders = db.getOrderInvoiceList(query());
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.first().id, QStringLiteral("held"));
    // Deleting by the document itself (the upload's replacement) is not limited.
    QCOMPARE(db.orderInvoiceDelete(orders.first()), 1);
    QCOMPARE(db.salesInvoiceDelete(left.first()), 1);
}

// The lists ignore the page and return all 25 rows; page 3 with 10 to a page would hold 5. The two
// lists sort differently: getLocalSalesInvoice by date and time, salesInvoiceList by creation
// time, both newest first.
void TestLocalDocuments::listsAreNotPagedAndOrdered()
{
    DBProvider &db = DBProvider::db();
    QCOMPARE(db.getLocalOrderInvoice(query()).size(), 0);
    for (int i = 0; i < 25; ++i) {
        // The dates repeat in steps of five, from 03-01 to 03-05, and the time grows with i. Rows
        // that share a date can thus be ordered by time alone.
        SalesInvoice s = invoice(QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("2026-03-%1").arg(1 + i % 5, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("10:%1:00").arg(i, 2, 10, QLatin1Char('0')));
        // The last two digits fall from 99 to 75 as i grows, so i00 has the greatest stamp and
        // comes first by creation. By date and time it comes last, which keeps the two orders
        // apart.
        s.created.time = QStringLiteral("2026-04-01T00:00:%1").arg(99 - i);
        db.salesInvoiceAdd(s);
    }
    const QList<SalesInvoice> byDate = db.getLocalSalesInvoice(query(3, 10));
    QCOMPARE(byDate.size(), 25);
    // Date and time have a fixed width, so joining them gives texts that compare in time order.
    for (int i = 1; i < byDate.size(); ++i)
        QVERIFY(byDate[i - 1].date + byDate[i - 1].time >= byDate[i].date + byDate[i].time);
    const QList<SalesInvoice> byCreated = db.salesInvoiceList(query(3, 10));
    QCOMPARE(byCreated.size(), 25);
    QCOMPARE(byCreated.first().id, QStringLiteral("i00"));
    QCOMPARE(byCreated.last().id, QStringLiteral("i24"));
    QCOMPARE(db.salesInvoiceList(query(1, 10, QStringLiteral("status = ?"), {QStringLiteral("approved")})).size(), 25);
}

// a and b are unsent, c is synced, and the test always filters on unsent rows. The search covers
// the customer name, the number and the table code.
void TestLocalDocuments::searchIsBoundAndBracketed_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("customer name with a quote") << "O'Brien" << QStringList{"a"};
    QTest::newRow("number") << "N-b" << QStringList{"b"};
    QTest::newRow("injection text matches literally") << "' OR 1=1 --" << QStringList{};
    // Both a and c have "Table" in their table code. c must stay out, which needs the alternatives
    // of the search grouped before they are joined to the filter.
    QTest::newRow("search does not widen the filter") << "Table" << QStringList{"a"};
}

void TestLocalDocuments::searchIsBoundAndBracketed()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    SalesInvoice a = invoice(QStringLiteral("a"));
    a.synced = false;
    a.customer.name = QStringLiteral("Sean O'Brien");
    a.dineInTableCode = QStringLiteral("Table 1");
    SalesInvoice b = invoice(QStringLiteral("b"));
    b.synced = false;
    SalesInvoice c = invoice(QStringLiteral("c"));
    c.dineInTableCode = QStringLiteral("Table 2"); // synced: the filter leaves it out
    for (const SalesInvoice &s : {a, b, c})
        DBProvider::db().salesInvoiceAdd(s);
    QStringList ids;
    for (const SalesInvoice &s :
         DBProvider::db().getLocalSalesInvoice(query(1, 10, QStringLiteral("synced != ?"), {1}, search)))
        ids << s.id;
    QCOMPARE(ids, expected);
    // No orders are stored, so the result is empty; the call shows that the order search takes the
    // same texts without failing.
    QCOMPARE(DBProvider::db().getLocalOrderInvoice(query(1, 10, QString(), {}, search)).size(), 0);
}

// Amounts, sizes and the nested payment method, seller and line items must survive the way into
// the table and back. The half in 125000.5 would be lost if the total were kept as a whole number.
void TestLocalDocuments::orderKeepsItsAmountsAndDetails()
{
    Order o = order(QStringLiteral("o1"));
    o.totalAmount = 125000.5;
    o.totalLength = 12;
    o.totalHeight = 7;
    o.subtotal = 110000;
    o.paymentMethod.method.name = QStringLiteral("Transfer");
    o.paymentMethod.method.id = 7;
    o.seller.id = QStringLiteral("store-1");
    LineItems line;
    line.id = QStringLiteral("l1");
    line.lineNumber = 1;
    line.quantity = 2;
    line.product.unitPrice = 50000;
    o.lineItems = {line};
    DBProvider::db().orderInvoiceReplace(o);
    const Order back = DBProvider::db().getOrderInvoiceById(QStringLiteral("o1"));
    QCOMPARE(back.totalAmount, 125000.5);
    QCOMPARE(back.totalLength, 12.0);
    QCOMPARE(back.totalHeight, 7.0);
    QCOMPARE(back.subtotal, 110000.0);
    QCOMPARE(back.paymentMethod.method.name, std::optional<QString>(QStringLiteral("Transfer")));
    QCOMPARE(back.seller.id, QStringLiteral("store-1"));
    QCOMPARE(back.lineItems.size(), 1);
    QCOMPARE(back.lineItems.first().product.unitPrice, 50000.0);
    QVERIFY(!back.isSynced());

    o.status = QStringLiteral("finished");
    o.id = QStringLiteral("server-o1");
    // The order moves from o1 to server-o1, as invoices do, and its new status is then found under
    // the new id.
    QCOMPARE(DBProvider::db().orderInvoiceEdit(o, QStringLiteral("o1")), 1);
    QCOMPARE(DBProvider::db().getOrderInvoiceById(QStringLiteral("server-o1")).status, QStringLiteral("finished"));
}

// An unknown id throws, so a caller does not get a blank order that it might take for a real one.
void TestLocalDocuments::orderByIdOfUnknownIdFails()
{
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().getOrderInvoiceById(QStringLiteral("nope")));
}

// A failed write has to do two things: throw DbError to the caller and pass a text to the
// reporter. The text names the table and has at most 300 characters.
void TestLocalDocuments::failedInvoiceWriteIsReported()
{
    QString reported;
    DBProvider::setSqlErrorReporter([&](const QString &text) { reported = text; });
    // Without its table, the next write to sales_invoices is bound to fail.
    QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DROP TABLE sales_invoices"));
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().salesInvoiceAdd(invoice(QStringLiteral("x"))));
    QVERIFY(reported.contains(QStringLiteral("sales_invoices")));
    QVERIFY(reported.size() <= 300);
    // The text is cleared so that the check after the edit cannot pass on the report left by the
    // add.
    reported.clear();
    // A statement that fails throws, whereas an id that matches no row just gives 0.
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().salesInvoiceEdit(invoice(QStringLiteral("x")), QStringLiteral("x")));
    QVERIFY(!reported.isEmpty());
    // The reporter refers to the local string, so it is taken off before that string goes out of
    // scope.
    DBProvider::setSqlErrorReporter({});
}

QTEST_GUILESS_MAIN(TestLocalDocuments)
#include "tst_localdocuments.moc"
