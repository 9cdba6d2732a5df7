// Promotions, customers, accounts, taxes, warehouses, payment methods, printers and transaction settings.
#include "localfixture.h"

namespace {
// Builds the smallest promotion the tests need. The product id stays unset, which is not the same
// as an empty id: promotionColumns() shows the two are stored differently.
ProductDiscount promo(const QString &id, bool active = true)
{
    ProductDiscount p;
    p.id = id;
    p.type = QStringLiteral("special");
    p.name = QStringLiteral("Promo ") + id;
    p.isActive = active;
    p.created.time = QStringLiteral("2026-01-01T00:00:00Z");
    p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

// Reads one raw column, so a test sees the stored text and not what the record reader makes of it.
// Table and column names cannot be bound in SQL, so they are put into the text; the id is bound.
// SQL NULL comes back as "<NULL>", because a null QString compares equal to an empty one and the
// two cases would look alike.
QString column(const QString &table, const QString &col, const QString &id)
{
    const QVariant v = LocalStore::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(col, table), {id});
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString();
}

// Every contact made here is a customer and not deleted; tests that need another state change the
// returned copy before storing it.
Contact contact(const QString &id, const QString &name, const QString &code)
{
    Contact c;
    c.id = id;
    c.name = name;
    c.code = code;
    c.isCustomer = true;
    c.created.time = QStringLiteral("2026-01-01T00:00:00Z");
    c.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return c;
}

// The creation day comes from the last character of the id: "m2" gives 2026-01-02T00:00:00Z. Ids
// must therefore end in a digit from 1 to 9 to give a real date, and the digit decides which
// method is the newer one.
PaymentMethodCore method(const QString &id, const QString &type, bool active = true)
{
    PaymentMethodCore m;
    m.id = id;
    m.type = type;
    m.name = QStringLiteral("Method ") + id;
    m.isActive = active;
    m.isCash = type == u"cash";
    m.created = Created{QStringLiteral("2026-01-0%1T00:00:00Z").arg(id.right(1)), {}};
    // The stamp has to be there: adding or editing a method without it throws, as paymentMethods()
    // checks.
    m.updated = Updated{QStringLiteral("2026-01-02T00:00:00Z")};
    return m;
}

// The kind is network on purpose. A printer without a stored device reads as bluetooth, so a lost
// device shows up as a changed kind.
PrinterSetting printer(const QString &id, const QString &type)
{
    PrinterSetting p;
    p.id = id;
    p.type = type;
    p.paperSize = QStringLiteral("80 x 10 mm");
    p.selectedPrinter.namePrinter = QStringLiteral("Printer ") + id;
    p.selectedPrinter.ip = QStringLiteral("192.168.1.20");
    p.selectedPrinter.typePrinter = PrinterConnectionKind::network;
    return p;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// test of the same name. Most tests write through DBProvider and read back through it; some change
// the table with plain SQL in between, to get column contents that the writer itself would not
// leave.
class TestLocalMaster : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row. The exact row
    // counts and the reused ids such as "p1" depend on starting from a fresh store each time.
    void init() { m_store.reset(); }

    void promotionColumns();
    void promotionRoundTripKeepsParts();
    void promotionMinimumSales_data();
    void promotionMinimumSales();
    void promotionRowsOfOlderFilesRead();
    void promotionListQuery();
    void activePromotionsLeaveOutDeleted();
    void activePromotionsReadAgainAfterAnEdit();
    void promotionEditAndDeleteOfUnknownId();
    void promotionWithMalformedJsonFailsTheList();
    void promotionColumnText_data();
    void promotionColumnText();
    void promotionsSharingPartsReadTheirOwn();

    void contactFlagsAndDefaults();
    void contactListAndDetail();
    void longSearchTextIsCut_data();
    void longSearchTextIsCut();
    void accountTaxWarehouseLists();
    void paymentMethods();
    void paymentMethodDeletedOnServerLeavesCheckout();

    void printers();
    void printerOfUnknownKindFailsTheList();
    void transactionSettings();

private:
    LocalStore m_store;
};

// Pins the text each part of a promotion is stored as. An unset part becomes empty text, not SQL
// NULL; column() would return "<NULL>" for the latter and the comparison would fail.
void TestLocalMaster::promotionColumns()
{
    DBProvider &db = DBProvider::db();
    ProductDiscount bare = promo(QStringLiteral("bare"));
    db.productDiscountAdd(bare);
    QCOMPARE(column("product_discount", "valid_date", "bare"), QString());
    QCOMPARE(column("product_discount", "valid_time", "bare"), QString());
    QCOMPARE(column("product_discount", "departments", "bare"), QString());
    // The one list here that is written as an empty JSON array when it has no entries, while the
    // departments column beside it holds empty text.
    QCOMPARE(column("product_discount", "restricted_departments", "bare"), QStringLiteral("[]"));
    QCOMPARE(column("product_discount", "discounted_products", "bare"), QString());
    QCOMPARE(column("product_discount", "unit", "bare"), QString());
    QCOMPARE(column("product_discount", "customer", "bare"), QString());
    QCOMPARE(column("product_discount", "customer_classification", "bare"), QString());
    QCOMPARE(column("product_discount", "currency", "bare"), QString());
    QCOMPARE(column("product_discount", "discount", "bare"), QString());
    QVERIFY(column("product_discount", "product", "bare").startsWith(QLatin1Char('{'))); // no id at all: stored as JSON

    ProductDiscount full = promo(QStringLiteral("full"));
    full.validDate.start = QStringLiteral("2026-01-01");
    full.restrictedDepartments = QJsonArray{QJsonObject{{"id", "o1"}}, QJsonObject{{"id", "o2"}}};
    full.product.id = QString(); // an empty id
    full.currency = QJsonObject{{"id", "c1"}, {"code", "IDR"}};
    full.discount.type = QStringLiteral("rate");
    full.discount.rate = 10;
    db.productDiscountAdd(full);
    // Once there are restricted departments, both columns carry the same text. They differ only
    // for the empty list, as the bare promotion above shows.
    QCOMPARE(column("product_discount", "departments", "full"), column("product_discount", "restricted_departments", "full"));
    // Only the start was set. A part with any value is written whole, so the unset end is stored
    // as an empty string.
    QVERIFY(column("product_discount", "valid_date", "full").contains(QStringLiteral("\"end\":\"\"")));
    QCOMPARE(column("product_discount", "product", "full"), QString());
    QVERIFY(column("product_discount", "currency", "full").contains(QStringLiteral("IDR")));
    QVERIFY(column("product_discount", "discount", "full").contains(QStringLiteral("rate")));
    QCOMPARE(column("product_discount", "is_active", "full"), QStringLiteral("1"));
}

// Compares the whole JSON of the promotion before and after storage, so a field lost on the way
// fails the test even if it has no check of its own.
void TestLocalMaster::promotionRoundTripKeepsParts()
{
    ProductDiscount p = promo(QStringLiteral("p1"));
    p.validDate = {QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")};
    p.validDay.monday = true;
    p.reward.type = QStringLiteral("discount");
    p.quota.allocation = 5;
    p.quota.reset = Reset{7, QStringLiteral("a"), QStringLiteral("b")};
    p.discount = Discount{QStringLiteral("amount"), 5000, 0};
    p.restrictedDepartments = QJsonArray{QJsonObject{{"id", "o1"}}};
    p.created.user.name = QStringLiteral("Admin"); // the acting user is not kept
    DBProvider::db().productDiscountAdd(p);
    const ProductDiscount back = DBProvider::db().productDiscountList(query()).first();
    QJsonObject expected = p.toJson();
    // The expected value differs from the input in this one key: the time survives, while the user
    // comes back with all three fields null. The name "Admin" set above must not reappear.
    expected.insert(QStringLiteral("created"), QJsonObject{{"time", "2026-01-01T00:00:00Z"}, {"user", QJsonObject{{"id", QJsonValue()}, {"name", QJsonValue()}, {"email", QJsonValue()}}}});
    QCOMPARE(back.toJson(), expected);
}

// Separates "no minimum" from "a minimum of 0". Only a promotion written without one reads back as
// absent; an empty or NULL column reads as a minimum that is present with amount 0.
void TestLocalMaster::promotionMinimumSales_data()
{
    QTest::addColumn<QString>("stored"); // what the column holds; "<write>" writes the promotion
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("amount");
    QTest::newRow("absent stays absent") << "<write>" << false << 0.0;
    QTest::newRow("empty text reads amount 0") << "" << true << 0.0;
    QTest::newRow("no value reads amount 0") << "<NULL>" << true << 0.0;
    QTest::newRow("stored amount") << "{\"amount\":50000}" << true << 50000.0;
}

void TestLocalMaster::promotionMinimumSales()
{
    QFETCH(QString, stored);
    QFETCH(bool, present);
    QFETCH(double, amount);
    DBProvider::db().productDiscountAdd(promo(QStringLiteral("p1")));
    if (stored != u"<write>") {
        // The table holds a single promotion, so the UPDATE needs no WHERE clause.
        QSqlQuery q(DBProvider::db().database());
        q.prepare(QStringLiteral("UPDATE product_discount SET minimum_sales = ?"));
        // A null QVariant of string type is bound as SQL NULL, which plain empty text would not
        // be.
        q.addBindValue(stored == u"<NULL>" ? QVariant(QMetaType::fromType<QString>()) : QVariant(stored));
        QVERIFY(q.exec());
    } else {
        // Absence is stored as the four-letter JSON text null, not as SQL NULL. This is what lets
        // the reader tell it from a column that was never filled.
        QCOMPARE(column("product_discount", "minimum_sales", "p1"), QStringLiteral("null"));
    }
    const ProductDiscount back = DBProvider::db().productDiscountList(query()).first();
    // Presence is checked first, since reading through an empty optional is undefined. The amount
    // matters only when a minimum is present.
    QCOMPARE(back.minimumSales.has_value(), present);
    if (present)
        QCOMPARE(back.minimumSales->amount, amount);
}

// NULL in these columns must read as an empty or default part and must not fail the list. Text
// that is present but malformed is treated differently, see
// promotionWithMalformedJsonFailsTheList().
void TestLocalMaster::promotionRowsOfOlderFilesRead()
{
    DBProvider::db().productDiscountAdd(promo(QStringLiteral("p1")));
    QSqlQuery(DBProvider::db().database())
        .exec(QStringLiteral("UPDATE product_discount SET restricted_products = NULL, restricted_departments = NULL, "
                             "reward = NULL, valid_time = NULL, valid_date = NULL, is_active = 2"));
    const QList<ProductDiscount> list = DBProvider::db().productDiscountList(query());
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first().restrictedProducts.isEmpty());
    QVERIFY(list.first().restrictedDepartments.isEmpty());
    QCOMPARE(list.first().reward.type, QString());
    QVERIFY(list.first().validTime.isEmpty());
    QVERIFY(!list.first().isActive); // anything but the integer 1 reads as false
}

void TestLocalMaster::promotionListQuery()
{
    DBProvider &db = DBProvider::db();
    // Stores 105 promotions to fill one page of 100 and leave 5 for the second. Numbers are padded
    // to three digits so that text order equals number order: without it "item-10" would sort
    // before "item-9". Even numbers are active, which makes 53 of them (0, 2, up to 104).
    for (int i = 0; i < 105; ++i) {
        ProductDiscount p = promo(QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')), i % 2 == 0);
        p.product.id = QStringLiteral("item-%1").arg(i, 3, 10, QLatin1Char('0'));
        // One single code contains "abc", with a letter on either side, so the search below has to
        // match inside the text and not just at its start.
        p.product.code = i == 7 ? QStringLiteral("xabcx") : QStringLiteral("code");
        db.productDiscountAdd(p);
    }
    QCOMPARE(db.productDiscountList(query(1, 100)).size(), 100);
    QCOMPARE(db.productDiscountList(query(2, 100)).size(), 5);
    // A filter and a search made of blanks count as not given. Used literally, the blank search
    // would narrow the result and the page would not be full.
    QCOMPARE(db.productDiscountList(query(1, 100, QStringLiteral("   "), {}, QStringLiteral("  "))).size(), 100);
    const QList<ProductDiscount> abc = db.productDiscountList(query(1, 100, QString(), {}, QStringLiteral("abc")));
    QCOMPARE(abc.size(), 1);
    QCOMPARE(abc.first().id, QStringLiteral("p007"));
    QCOMPARE(db.productDiscountList(query(1, 100, QStringLiteral("is_active=1"))).size(), 53);
    // Ordered by the stored product text: the promotions of one item lie together.
    const QList<ProductDiscount> page = db.productDiscountList(query(1, 100));
    for (int i = 1; i < page.size(); ++i)
        QVERIFY(page[i - 1].product.id.value_or(QString()) <= page[i].product.id.value_or(QString()));
}

// Deletion is a time stamp on the row, separate from the active flag. "gone" keeps isActive true,
// so the is_active=1 filter still returns it next to "live", whereas activeProductDiscounts() also
// looks at the stamp and returns "live" alone.
void TestLocalMaster::activePromotionsLeaveOutDeleted()
{
    DBProvider &db = DBProvider::db();
    db.productDiscountAdd(promo(QStringLiteral("live")));
    db.productDiscountAdd(promo(QStringLiteral("off"), false));
    ProductDiscount gone = promo(QStringLiteral("gone"));
    db.productDiscountAdd(gone);
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    QCOMPARE(db.productDiscountEdit(gone, gone.id), 1);
    QCOMPARE(db.productDiscountList(query(1, 100, QStringLiteral("is_active=1"))).size(), 2); // still listed
    const QList<ProductDiscount> active = db.activeProductDiscounts();
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.first().id, QStringLiteral("live"));
    // The stamp stays readable after the promotion has left the active list.
    QCOMPARE(db.productDiscountLastDeleted(), gone.deleted.time);
}

// The active promotions are read often; an edited row is read as it now is, every time.
void TestLocalMaster::activePromotionsReadAgainAfterAnEdit()
{
    DBProvider &db = DBProvider::db();
    ProductDiscount p = promo(QStringLiteral("p1"));
    p.name = QStringLiteral("Before");
    db.productDiscountAdd(p);
    db.productDiscountAdd(promo(QStringLiteral("p2")));
    // Read twice before the edit, so that anything kept from the first read is already in use when
    // the row changes. The edit must then show in the next read.
    QCOMPARE(db.activeProductDiscounts().first().name, QStringLiteral("Before"));
    QCOMPARE(db.activeProductDiscounts().first().name, QStringLiteral("Before"));
    p.name = QStringLiteral("After");
    p.reward.type = QStringLiteral("discount");
    // Changes both a plain column (the name) and a JSON column (the reward), since each could go
    // stale by itself.
    QCOMPARE(db.productDiscountEdit(p, p.id), 1);
    const QList<ProductDiscount> again = db.activeProductDiscounts();
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.first().name, QStringLiteral("After"));
    QCOMPARE(again.first().reward.type, QStringLiteral("discount"));
    // Switching the flag off must take the row out of the list as well; only p2 is left.
    p.isActive = false;
    QCOMPARE(db.productDiscountEdit(p, p.id), 1);
    QCOMPARE(db.activeProductDiscounts().size(), 1);
}

// Edit and delete return the number of rows they changed. An unknown id gives 0 without an error,
// and the edit must not insert the missing row: the list still holds one promotion.
void TestLocalMaster::promotionEditAndDeleteOfUnknownId()
{
    DBProvider &db = DBProvider::db();
    db.productDiscountAdd(promo(QStringLiteral("p1")));
    QCOMPARE(db.productDiscountEdit(promo(QStringLiteral("p2")), QStringLiteral("p2")), 0);
    QCOMPARE(db.productDiscountDeleted(promo(QStringLiteral("p2"))), 0);
    QCOMPARE(db.productDiscountList(query()).size(), 1);
}

// One unreadable part fails the whole list with DbError instead of leaving the row out or using a
// default. This covers text that is not JSON and also valid JSON of the wrong kind, here an array
// where an object is expected.
void TestLocalMaster::promotionWithMalformedJsonFailsTheList()
{
    DBProvider::db().productDiscountAdd(promo(QStringLiteral("p1")));
    QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("UPDATE product_discount SET reward = '{broken'"));
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().productDiscountList(query()));
    QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("UPDATE product_discount SET reward = '[1,2]'"));
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().productDiscountList(query()));
}

// Sets out which column texts count as one JSON object. Space, tab, carriage return and line feed
// may stand around it; anything else before or after it makes the text unreadable.
void TestLocalMaster::promotionColumnText_data()
{
    QTest::addColumn<QString>("stored"); // the reward column as some writer left it
    QTest::addColumn<QString>("type");   // the reward type read back; empty: the list fails
    const QString reward = QStringLiteral("{\"type\":\"discount\"}");
    QTest::newRow("object") << reward << "discount";
    QTest::newRow("JSON blanks around") << " \t\r\n" + reward + "\n " << "discount";
    QTest::newRow("second value after it") << reward + " {}" << "";
    QTest::newRow("closing bracket after it") << reward + "]" << "";
    QTest::newRow("unterminated") << QStringLiteral("{\"type\":\"discount\"") << "";
    // A vertical tab is a blank to many text functions but not to JSON, so trimming with a general
    // whitespace test would wrongly accept this row.
    QTest::newRow("blank that JSON does not allow") << "\v" + reward << "";
    // Blanks are not the same as an empty column: this fails, while a NULL reward reads as the
    // default one.
    QTest::newRow("blanks only") << "  " << "";
    // A reward has no absent state. The same text in the minimum_sales column is valid and means
    // there is no minimum.
    QTest::newRow("null") << "null" << "";
    QTest::newRow("text") << "\"discount\"" << "";
}

void TestLocalMaster::promotionColumnText()
{
    QFETCH(QString, stored);
    QFETCH(QString, type);
    DBProvider::db().productDiscountAdd(promo(QStringLiteral("p1")));
    QSqlQuery q(DBProvider::db().database());
    q.prepare(QStringLiteral("UPDATE product_discount SET reward = ?"));
    // Bound as a value, so quotes and control characters reach the column unchanged.
    q.addBindValue(stored);
    QVERIFY(q.exec());
    // An empty type marks a row that must fail. The test ends here because there is no list left
    // to look at.
    if (type.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().activeProductDiscounts());
        return;
    }
    const QList<ProductDiscount> list = DBProvider::db().activeProductDiscounts();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().reward.type, type);
}

void TestLocalMaster::promotionsSharingPartsReadTheirOwn()
{
    // Neighbouring rows with equal and with different texts in the same columns.
    DBProvider &db = DBProvider::db();
    // Rows 0 and 1 have the same reward text, row 2 has another, and row 3 returns to the first.
    // If a reader reused a parsed part from a neighbouring row without comparing the text, row 2
    // or row 3 would get the wrong reward.
    const QStringList types{QStringLiteral("discount"), QStringLiteral("discount"), QStringLiteral("product"),
                            QStringLiteral("discount")};
    for (int i = 0; i < types.size(); ++i) {
        ProductDiscount p = promo(QStringLiteral("p%1").arg(i));
        p.reward.type = types.at(i);
        // Row 2 alone is valid on Monday and row 3 alone has a minimum, so a value carried over to
        // the next row or back to an earlier one is noticed.
        p.validDay.monday = i == 2;
        if (i == 3)
            p.minimumSales = MinimumSales{500};
        db.productDiscountAdd(p);
    }
    const QList<ProductDiscount> list = db.activeProductDiscounts();
    QCOMPARE(list.size(), types.size());
    for (const ProductDiscount &p : list) {
        // The row number is taken from the id ("p2" gives 2), so the check does not depend on the
        // order of the list.
        const int i = p.id.mid(1).toInt();
        QCOMPARE(p.reward.type, types.at(i));
        QCOMPARE(p.validDay.monday, i == 2);
        QCOMPARE(p.minimumSales.has_value(), i == 3);
    }
}

// Shows which fields of a contact survive storage: flags and emails do, while the reason and the
// other fields are dropped and read back empty.
void TestLocalMaster::contactFlagsAndDefaults()
{
    DBProvider &db = DBProvider::db();
    Contact c = contact(QStringLiteral("c1"), QStringLiteral("Budi"), QStringLiteral("C-001"));
    c.isSupplier = true;
    c.reason = QStringLiteral("edited");
    c.otherFields = {OtherFields{QStringLiteral("1"), QString(), QStringLiteral("website"), QStringLiteral("x.id")}};
    c.emails = {ContactEntry{QStringLiteral("e1"), true, QStringLiteral("work"), QStringLiteral("b@x.id")}};
    db.contactAdd(c);
    QCOMPARE(db.contactEdit(c), 1);
    std::optional<Contact> back = db.contactDetail(QStringLiteral("c1"));
    // QVERIFY leaves the test function when it fails, so the lines below never read through an
    // empty optional.
    QVERIFY(back);
    QVERIFY(back->isSupplier);
    QVERIFY(!back->isEmployee);
    QCOMPARE(back->reason, QString());
    QVERIFY(back->otherFields.isEmpty());
    QCOMPARE(back->emails.first().value, QStringLiteral("b@x.id"));
    QVERIFY(back->classification); // a contact without a group is stored with the empty group
    QCOMPARE(back->classification->id, QString());

    // NULL columns must read like empty ones: no emails, and a classification that is present but
    // blank, the same state a contact without a group has after writing.
    QSqlQuery(db.database()).exec(QStringLiteral("UPDATE contacts SET emails = NULL, classification = NULL"));
    back = db.contactDetail(QStringLiteral("c1"));
    QVERIFY(back->emails.isEmpty());
    QVERIFY(back->classification);
    QCOMPARE(back->classification->name, QString());
}

// The search "ab" ignores case and looks in both name and code: "Abdul" matches by name and "xAB"
// by code. "AB-9" would match too, but that contact is deleted and the list leaves it out.
void TestLocalMaster::contactListAndDetail()
{
    DBProvider &db = DBProvider::db();
    db.contactAdd(contact(QStringLiteral("c1"), QStringLiteral("Abdul"), QStringLiteral("C-1")));
    db.contactAdd(contact(QStringLiteral("c2"), QStringLiteral("Zed"), QStringLiteral("xAB")));
    Contact gone = contact(QStringLiteral("c3"), QStringLiteral("Gone"), QStringLiteral("AB-9"));
    db.contactAdd(gone);
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.contactEdit(gone);
    // The quote in the id would end the string early if the id were pasted into the SQL text, so
    // this row checks that ids are passed as values.
    db.contactAdd(contact(QStringLiteral("it's"), QStringLiteral("Quote"), QStringLiteral("Q")));
    const QList<Contact> ab = db.contactList(query(1, 10, QString(), {}, QStringLiteral("ab")));
    QCOMPARE(ab.size(), 2);
    QCOMPARE(ab.first().id, QStringLiteral("c1"));
    // The total counts every stored contact, the deleted one included, so it is one more than the
    // list can return.
    QCOMPARE(db.getTotalContactCount(), 4);
    // Three contacts are not deleted; with two to a page, the second page has one.
    QCOMPARE(db.contactList(query(2, 2)).size(), 1);
    QVERIFY(!db.contactDetail(QStringLiteral("nobody")));
    QCOMPARE(db.contactDetail(QStringLiteral("it's"))->name, QStringLiteral("Quote"));
    // The filter's placeholder takes its value from the list after it, and the search is applied
    // on top. All contacts here are customers, so it is the search that narrows the result to one.
    QCOMPARE(db.contactList(query(1, 10, QStringLiteral("is_customer = ?"), {1}, QStringLiteral("quote"))).size(), 1);
}

// A search past SQLite's LIKE pattern limit is cut to the length the lists match, in every list.
void TestLocalMaster::longSearchTextIsCut_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table"); // SQLite checks the pattern only against a row
    // Pairs the name of a list with the table it reads. The name is also the key into the calls
    // table of longSearchTextIsCut(), so a new list must be entered in both places with the same
    // spelling.
    const QList<QPair<const char *, const char *>> lists{
        {"units", "units"}, {"product categories", "product_categories"}, {"product add-ons", "product_addons"},
        {"selling prices", "selling_price"}, {"products", "product_catalogs"}, {"product count", "product_catalogs"},
        {"products by item code", "product_catalogs"}, {"local sales invoices", "sales_invoices"},
        {"sales invoices", "sales_invoices"}, {"local orders", "orders"}, {"orders", "orders"},
        {"promotions", "product_discount"}, {"contacts", "contacts"}, {"accounts", "accounts"}, {"taxes", "taxes"},
        {"warehouses", "warehouses"}};
    for (const auto &[list, table] : lists)
        QTest::newRow(list) << QString::fromLatin1(list) << QString::fromLatin1(table);
}

void TestLocalMaster::longSearchTextIsCut()
{
    QFETCH(QString, list);
    QFETCH(QString, table);
    DBProvider &db = DBProvider::db();
    QSqlQuery bare(db.database());
    // The table name cannot be bound and is therefore put into the text; it comes from the fixed
    // rows above.
    QVERIFY2(bare.exec(QStringLiteral("INSERT INTO %1 (id) VALUES ('bare-row')").arg(table)), qPrintable(bare.lastError().text()));
    // The stored name is 5 + 600 = 605 characters long. The search repeats it and adds 60000 more,
    // which passes SQLite's default limit of 50000 bytes for a LIKE pattern. The contact can match
    // only if the cut removes every "z", that is, at 605 characters or fewer.
    const QString longName = QStringLiteral("Budi ") + QString(600, QLatin1Char('u'));
    db.contactAdd(contact(QStringLiteral("c1"), longName, QStringLiteral("C-1")));
    const QueryParam q = query(1, 10, QString(), {}, longName + QString(60000, QLatin1Char('z')));
    // Each entry runs one list with the same long search and returns its number of rows, which
    // lets very different calls share one check.
    const QHash<QString, std::function<qsizetype()>> calls{
        {"units", [&] { return db.unitList(q).size(); }},
        {"product categories", [&] { return db.productCategoryList(q).size(); }},
        {"product add-ons", [&] { return db.productAddonList(q).size(); }},
        {"selling prices", [&] { return db.sellingPriceList(q).size(); }},
        {"products", [&] { return db.productList(q).size(); }},
        {"product count", [&] { return qsizetype(db.getTotalProductCount(q)); }},
        {"products by item code", [&] { return db.getProductByChildrenCode(q).size(); }},
        {"local sales invoices", [&] { return db.getLocalSalesInvoice(q).size(); }},
        {"sales invoices", [&] { return db.salesInvoiceList(q).size(); }},
        {"local orders", [&] { return db.getLocalOrderInvoice(q).size(); }},
        {"orders", [&] { return db.getOrderInvoiceList(q).size(); }},
        {"promotions", [&] { return db.productDiscountList(q).size(); }},
        {"contacts", [&] { return db.contactList(q).size(); }},
        {"accounts", [&] { return db.accountList(q).size(); }},
        {"taxes", [&] { return db.taxList(q).size(); }},
        {"warehouses", [&] { return db.warehouseList(q).size(); }},
    };
    // Starts below zero, so the check after the call passes only if a result really arrived.
    qsizetype found = -1;
    try {
        // A name that is not in the table gives an empty function. Calling it throws
        // std::bad_function_call, which is caught below and fails the row with a message.
        found = calls.value(list)();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QVERIFY(found >= 0);
    // The cut text is the start of the stored name, so the contact is still found.
    if (list == u"contacts")
        QCOMPARE(found, 1);
}

void TestLocalMaster::accountTaxWarehouseLists()
{
    DBProvider &db = DBProvider::db();
    for (int i = 0; i < 15; ++i) {
        Account a;
        a.id = QStringLiteral("a%1").arg(i);
        a.name = QStringLiteral("Cash %1").arg(i, 2, 10, QLatin1Char('0'));
        a.code = QStringLiteral("1-%1").arg(i);
        a.isCash = true;
        a.subclassification.id = QStringLiteral("sub");
        db.accountAdd(a);
    }
    const QList<Account> accounts = db.accountList(query(1, 10, QString(), {}, QStringLiteral("cash")));
    // The query asks for 10 per page, yet all 15 accounts come back.
    QCOMPARE(accounts.size(), 15); // not paged
    QVERIFY(accounts.first().isCash);
    // The subclassification was stored with the id "sub", but the list does not fill it in.
    QVERIFY(accounts.first().subclassification.id.isEmpty());
    QCOMPARE(db.getTotalAccountCount(), 15);

    Tax vat;
    vat.id = QStringLiteral("t1");
    vat.name = QStringLiteral("VAT");
    vat.code = QStringLiteral("PPN");
    vat.rate = 11;
    vat.created.time = QStringLiteral("2026-01-01T00:00:00Z");
    db.taxAdd(vat);
    // A copy of the first tax, so it has the same code and would match the search "ppn". Only its
    // deletion stamp keeps it out of the list, while the total still counts both.
    Tax old = vat;
    old.id = QStringLiteral("t2");
    old.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.taxAdd(old);
    db.taxEdit(old);
    const QList<Tax> taxes = db.taxList(query(1, 10, QString(), {}, QStringLiteral("ppn")));
    QCOMPARE(taxes.size(), 1);
    QCOMPARE(taxes.first().rate, 11);
    QCOMPARE(taxes.first().created.time, vat.created.time);
    QCOMPARE(db.getTotalTaxCount(), 2);

    // "Main  store" has two blanks in a row and "Back store" only one. The blank search below
    // depends on that difference.
    for (const auto &[id, name] : {std::pair{"w1", "Main  store"}, std::pair{"w2", "Back store"}}) {
        Warehouse w;
        w.id = QString::fromLatin1(id);
        w.name = QString::fromLatin1(name);
        db.warehouseAdd(w);
    }
    QCOMPARE(db.warehouseList(query(1, 10, QStringLiteral("nonsense filter ("))).size(), 2); // the filter is not used
    // Blanks are searched for literally here, unlike in the promotion list: two blanks match only
    // the name that contains two in a row.
    const QList<Warehouse> blanks = db.warehouseList(query(1, 10, QString(), {}, QStringLiteral("  ")));
    QCOMPARE(blanks.size(), 1);
    QCOMPARE(blanks.first().id, QStringLiteral("w1"));
    QCOMPARE(db.warehouseList(query(1, 1)).first().name, QStringLiteral("Back store"));
}

// The list returns active methods only, so m3 is missing. The cash method comes before the qris
// one although it was added later.
void TestLocalMaster::paymentMethods()
{
    DBProvider &db = DBProvider::db();
    db.addPaymentMethods(method(QStringLiteral("m1"), QStringLiteral("qris")));
    db.addPaymentMethods(method(QStringLiteral("m2"), QStringLiteral("cash")));
    db.addPaymentMethods(method(QStringLiteral("m3"), QStringLiteral("edc"), false));
    // A missing bank account is stored as the JSON text null and reads back as absent.
    QCOMPARE(column("payment_methods", "bank_account", "m1"), QStringLiteral("null"));
    const QList<PaymentMethodCore> list = db.paymentMethodsList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].type, std::optional<QString>(QStringLiteral("cash")));
    QCOMPARE(list[1].type, std::optional<QString>(QStringLiteral("qris")));
    // These times follow from the ids in method(): m2 was created on the second and m1 on the
    // first.
    QCOMPARE(list[0].created->time, std::optional<QString>(QStringLiteral("2026-01-02T00:00:00Z")));
    QCOMPARE(list[1].created->time, std::optional<QString>(QStringLiteral("2026-01-01T00:00:00Z")));
    QVERIFY(!list[0].bankAccount);
    QVERIFY(*list[0].isCash);

    QSqlQuery(db.database()).exec(QStringLiteral("UPDATE payment_methods SET restricted_departments = NULL"));
    QVERIFY(db.paymentMethodsList().first().restrictedDepartments.isEmpty());

    // Without an update stamp both calls throw and neither may leave a trace. The rows are counted
    // with plain SQL because the list would not show the inactive m3.
    PaymentMethodCore noStamp = method(QStringLiteral("m4"), QStringLiteral("other"));
    noStamp.updated.reset();
    QVERIFY_THROWS_EXCEPTION(DbError, db.addPaymentMethods(noStamp));
    QVERIFY_THROWS_EXCEPTION(DbError, db.paymentMethodEdit(noStamp));
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT COUNT(*) FROM payment_methods")).toInt(), 3);
}

void TestLocalMaster::paymentMethodDeletedOnServerLeavesCheckout()
{
    DBProvider &db = DBProvider::db();
    PaymentMethodCore m = method(QStringLiteral("m1"), QStringLiteral("qris"));
    db.addPaymentMethods(m);
    db.addPaymentMethods(method(QStringLiteral("m2"), QStringLiteral("cash")));
    // The method stays active; the stamp alone takes it off the list.
    m.deleted = Deleted{QStringLiteral("2026-02-01T00:00:00Z")};
    QCOMPARE(db.paymentMethodEdit(m), 1);
    QCOMPARE(db.paymentMethodsList().size(), 1);
    QCOMPARE(db.paymentMethodLastDeleted(), std::optional<QString>(QStringLiteral("2026-02-01T00:00:00Z")));
    // Adding an id that already exists replaces the row. The new one has no deletion stamp, so the
    // method is listed again.
    db.addPaymentMethods(method(QStringLiteral("m1"), QStringLiteral("qris"))); // restored on the server
    QCOMPARE(db.paymentMethodsList().size(), 2);
}

void TestLocalMaster::printers()
{
    DBProvider &db = DBProvider::db();
    QVERIFY(db.settingPrinterList().isEmpty());
    PrinterSetting a = printer(QStringLiteral("a"), QStringLiteral("cashier"));
    // A paper size of blanks only is read back as empty.
    a.paperSize = QStringLiteral("   ");
    db.settingPrintersAdd(a);
    PrinterSetting b = printer(QStringLiteral("b"), QStringLiteral("kitchen"));
    ProductCategory drinks;
    drinks.id = QStringLiteral("c1");
    // A list of categories may have an empty entry. It must keep its place and read back as empty,
    // not be dropped, so the size stays 2.
    b.productCategory = {drinks, std::nullopt};
    db.settingPrintersAdd(b);
    db.settingPrintersAdd(printer(QStringLiteral("c"), QStringLiteral("label")));

    a.type = QStringLiteral("cashier&kitchen");
    QCOMPARE(db.settingPrinterEdit(a), 1); // an edit keeps the place
    QList<PrinterSetting> list = db.settingPrinterList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].id, QStringLiteral("a"));
    QCOMPARE(list[0].type, QStringLiteral("cashier&kitchen"));
    QCOMPARE(list[0].paperSize, QString());
    QVERIFY(list[0].productCategory.isEmpty());
    QVERIFY(list[0].selectedPrinter.typePrinter == PrinterConnectionKind::network);
    QCOMPARE(list[1].productCategory.size(), 2);
    QVERIFY(!list[1].productCategory[1]);

    db.settingPrintersAdd(printer(QStringLiteral("a"), QStringLiteral("cashier"))); // a replace moves it to the end
    list = db.settingPrinterList();
    QCOMPARE(list.last().id, QStringLiteral("a"));

    // After the replace the order is b, c, a, so b is the first printer in the list read next.
    QSqlQuery(db.database()).exec(QStringLiteral("UPDATE setting_printers SET selected_printer = NULL WHERE id = 'b'"));
    const PrinterSetting carried = db.settingPrinterList().first();
    QCOMPARE(carried.id, QStringLiteral("b"));
    // Without a stored device the defaults apply: bluetooth and no address. The printer was saved
    // as network, so this cannot be a leftover of the old value.
    QVERIFY(carried.selectedPrinter.typePrinter == PrinterConnectionKind::bluetooth);
    QCOMPARE(carried.selectedPrinter.ip, QString());
    QCOMPARE(db.settingPrinterDelete(QStringLiteral("nobody")), 0);
    QCOMPARE(db.settingPrinterDelete(QStringLiteral("b")), 1);
}

// A kind the reader does not know is an error, not a reason to fall back to bluetooth. The
// fallback is for a missing device or kind only, and one such printer fails the whole list.
void TestLocalMaster::printerOfUnknownKindFailsTheList()
{
    DBProvider::db().settingPrintersAdd(printer(QStringLiteral("a"), QStringLiteral("cashier")));
    QSqlQuery(DBProvider::db().database())
        .exec(QStringLiteral("UPDATE setting_printers SET selected_printer = '{\"type_printer\":\"serial\"}'"));
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().settingPrinterList());
}

// A setting is identified by its key: saving "customer" a second time replaces c1 with c2, so
// three saves leave two rows.
void TestLocalMaster::transactionSettings()
{
    DBProvider &db = DBProvider::db();
    db.settingTransactionSave({QStringLiteral("customer"), QStringLiteral("c1")});
    db.settingTransactionSave({QStringLiteral("select_customer"), QStringLiteral("true")});
    db.settingTransactionSave({QStringLiteral("customer"), QStringLiteral("c2")});
    const QList<TransactionSetting> all = db.settingTransactionGet();
    // The size is checked on the list itself, because the hash filled below would silently merge
    // two rows with the same key.
    QCOMPARE(all.size(), 2);
    QHash<QString, QString> byKey;
    for (const TransactionSetting &t : all)
        byKey.insert(t.key, t.value);
    QCOMPARE(byKey.value(QStringLiteral("customer")), QStringLiteral("c2"));
    QCOMPARE(byKey.value(QStringLiteral("select_customer")), QStringLiteral("true"));
}

// Runs with a core application and no GUI, so the tests need no display. The moc file is included
// after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestLocalMaster)
#include "tst_localmaster.moc"
