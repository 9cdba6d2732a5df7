// The text indexes behind the item look-ups and the selling-price search: every answer equals the
// plain LIKE query on the same connection, row for row and in the same order, after any kind of write.
#include "localfixture.h"
#include "statementlog.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <functional>
#include <sqlite3.h>

namespace {

ProductVariantModel item(const QString &id, const QString &code, const QString &name, double price)
{
    ProductVariantModel v;
    v.id = id;
    v.code = code;
    v.name = name;
    v.unitPrice = v.unitPriceGross = price;
    v.isActive = v.isSalable = true;
    return v;
}

Product entry(const QString &id, const QString &code, const QString &name, const QList<ProductVariantModel> &items)
{
    Product p;
    p.id = id;
    p.code = code;
    p.name = name;
    p.products = items;
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

Product kopiSusu()
{
    return entry(QStringLiteral("p1"), QStringLiteral("K-001"), QStringLiteral("Kopi Susu Ü"),
                 {item(QStringLiteral("p1-1"), QStringLiteral("8991002000011"), QStringLiteral("Kopi Susu Ü"), 15000),
                  item(QStringLiteral("p1-2"), QStringLiteral("8991002000012"), QStringLiteral("Kopi Susu Ü Besar"), 18000)});
}

Product kopiSusuLower()
{
    return entry(QStringLiteral("p2"), QStringLiteral("K-002"), QStringLiteral("kopi susu ü"),
                 {item(QStringLiteral("p2-1"), QStringLiteral("8992002000021"), QStringLiteral("kopi susu ü"), 15000)});
}

Product kopiTubruk()
{
    return entry(QStringLiteral("p3"), QStringLiteral("K-003"), QStringLiteral("Kopi Tubruk"),
                 {item(QStringLiteral("p3-1"), QStringLiteral("8990003000011"), QStringLiteral("Kopi Tubruk"), 9000)});
}

Product newEntry(int n)
{
    const QString code = QStringLiteral("NEW-%1").arg(n, 4, 10, QLatin1Char('0'));
    return entry(QStringLiteral("p%1").arg(6 + n), code, QStringLiteral("Es Teh"),
                 {item(QStringLiteral("new-%1").arg(n), code, QStringLiteral("Es Teh"), 7000)});
}

// Entry n of a bulk download: one item whose unit is shared by the first `boxes` entries.
Product bulkEntry(int n, int boxes)
{
    ProductVariantModel v = item(QStringLiteral("bulk-item-%1").arg(n), QStringLiteral("BULK%1X").arg(n, 4, 10, QLatin1Char('0')),
                                 QStringLiteral("Bulk"), 1000);
    v.unit.name = n < boxes ? QStringLiteral("Box") : QStringLiteral("Tray");
    return entry(QStringLiteral("bulk-%1").arg(n), QStringLiteral("B%1").arg(n), QStringLiteral("Bulk"), {v});
}

// With the six entries of fillCatalogue, 1100 rows: a look-up names at most 550 of them.
constexpr int kBulk = 1094;
constexpr int kRowLimit = 550;

void fillBulk(int boxes)
{
    QList<Product> page;
    for (int i = 0; i < kBulk; ++i)
        page << bulkEntry(i, boxes);
    DBProvider::db().productAddAll(page);
}

Product withItemCode(Product p, const QString &code)
{
    p.products.first().code = code;
    return p;
}

// The catalogue in rowid order p3 (deleted), p2, p4, p5, p6 (no items), p1 (downloaded again).
void fillCatalogue()
{
    DBProvider &db = DBProvider::db();
    Product old = kopiTubruk();
    db.productAdd(old);
    old.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productEdit(old);
    db.productAdd(kopiSusu());
    db.productAdd(kopiSusuLower());
    db.productAdd(entry(QStringLiteral("p4"), QStringLiteral("T-001"), QStringLiteral("Teh \"Manis\""),
                        {item(QStringLiteral("p4-1"), QStringLiteral("TM-01"), QStringLiteral("Teh \"Manis\""), 8000)}));
    db.productAdd(entry(QStringLiteral("p5"), QStringLiteral("PR-50"), QStringLiteral("Promo"),
                        {item(QStringLiteral("p5-1"), QStringLiteral("PR_50"), QStringLiteral("Promo 50% off"), 5000)}));
    db.productAdd(entry(QStringLiteral("p6"), QStringLiteral("X-001"), QStringLiteral("Kopi kosong"), {}));
    db.productAdd(kopiSusu());
}

QStringList ids(const QList<Product> &list)
{
    QStringList out;
    for (const Product &p : list)
        out << p.id.value_or(QString());
    return out;
}

QStringList ids(const QList<SellingPrice> &list)
{
    QStringList out;
    for (const SellingPrice &p : list)
        out << p.id.value_or(QString());
    return out;
}

QStringList plainIds(const QString &sql, const QVariantList &args)
{
    QSqlQuery q(DBProvider::db().database());
    if (!q.prepare(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
    for (int i = 0; i < args.size(); ++i)
        q.bindValue(i, args.at(i));
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList out;
    while (q.next())
        out << q.value(QStringLiteral("id")).toString();
    return out;
}

// The look-up by item contents without an index.
QStringList plainChildren(const QString &search, const QString &code, ChildrenLookup lookup)
{
    QString sql = QStringLiteral("SELECT * FROM product_catalogs WHERE products LIKE ?");
    QVariantList args{QLatin1Char('%') + search + QLatin1Char('%')};
    if (!code.isEmpty()) {
        sql += QStringLiteral(" AND code = ?");
        args << code;
    }
    if (lookup == ChildrenLookup::Sellable)
        sql += QStringLiteral(" AND deleted_at IS NULL");
    return plainIds(sql, args);
}

QStringList plainPrices(const QString &search, int page, int perPage)
{
    return plainIds(QStringLiteral("SELECT * FROM selling_price WHERE (product LIKE ?) ORDER BY product ASC "
                                   "LIMIT ? OFFSET ?"),
                    {QLatin1Char('%') + search + QLatin1Char('%'), perPage, (page - 1) * perPage});
}

QueryParam searchFor(const QString &search, const QString &filter = QString())
{
    return query(1, 10, filter, {}, search);
}


using Change = std::function<void(DBProvider &)>;
using Expected = QList<QPair<QString, QStringList>>; // search, ids found (deleted entries included)

void writeByAnotherConnection(const QString &sql)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(DBProvider::filePath());
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

SellingPrice price(const QString &id, const ProductVariantModel &of, double amount)
{
    SellingPrice p;
    p.id = id;
    p.product = of;
    p.price.amount = amount;
    p.price.type = QStringLiteral("fixed_price");
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

// Three prices of p1-1 with the same item text, two of p2-1, one of p4-1, interleaved.
void fillPrices()
{
    DBProvider &db = DBProvider::db();
    const ProductVariantModel a = kopiSusu().products.first();
    const ProductVariantModel b = kopiSusuLower().products.first();
    const ProductVariantModel c = item(QStringLiteral("p4-1"), QStringLiteral("TM-01"), QStringLiteral("Teh \"Manis\""), 8000);
    db.sellingPriceAddAll({price(QStringLiteral("sp-a"), a, 14000), price(QStringLiteral("sp-b"), b, 14000),
                           price(QStringLiteral("sp-c"), a, 13000), price(QStringLiteral("sp-d"), b, 13000),
                           price(QStringLiteral("sp-e"), a, 12000), price(QStringLiteral("sp-f"), c, 7500)});
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestTextIndex : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store.reset();
        fillCatalogue();
    }

    void childrenCodeEqualsLike_data();
    void childrenCodeEqualsLike();
    void childrenCodeAfterWrites_data();
    void childrenCodeAfterWrites();
    void sharedPiecesEqualLike_data();
    void sharedPiecesEqualLike();
    void sharedPiecesAfterWrites();
    void sellingPricesEqualLike_data();
    void sellingPricesEqualLike();
    void sellingPricesAfterWrites();
    void productSearchEqualsLike_data();
    void productSearchEqualsLike();
    void productSearchAfterWrites_data() { childrenCodeAfterWrites_data(); }
    void productSearchAfterWrites();

private:
    LocalStore m_store;
};

void TestTextIndex::childrenCodeEqualsLike_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<QStringList>("found"); // deleted entries included, in rowid order

    QTest::newRow("barcode") << "8991002000012" << QString() << true << QStringList{"p1"};
    QTest::newRow("item id") << "p2-1" << QString() << true << QStringList{"p2"};
    QTest::newRow("part of a name in another case") << "KOPI s" << QString() << true << QStringList{"p2", "p1"};
    QTest::newRow("only in a key") << "purchasable" << QString() << true << QStringList{"p3", "p2", "p4", "p5", "p1"};
    QTest::newRow("a number") << "15000" << QString() << true << QStringList{"p2", "p1"};
    QTest::newRow("before an escaped quote") << "Teh \\" << QString() << true << QStringList{"p4"};
    QTest::newRow("non-ASCII letters compare exactly") << "susu Ü" << QString() << true << QStringList{"p1"};
    QTest::newRow("non-ASCII lower case") << "SUSU ü" << QString() << true << QStringList{"p2"};
    QTest::newRow("whole name and more") << "Kopi Susu Ü Besar Jumbo" << QString() << true << QStringList{};
    QTest::newRow("not there") << "8999999" << QString() << true << QStringList{};
    QTest::newRow("with the entry code") << "8991002" << "K-001" << true << QStringList{"p1"};
    QTest::newRow("quote") << "\"Manis" << QString() << false << QStringList{"p4"};
    QTest::newRow("underscore is a wildcard") << "kopi_susu" << QString() << false << QStringList{"p2", "p1"};
    QTest::newRow("percent is a wildcard") << "Kopi%Besar" << QString() << false << QStringList{"p1"};
    QTest::newRow("key with an underscore") << "unit_price" << QString() << false
                                            << QStringList{"p3", "p2", "p4", "p5", "p1"};
}

void TestTextIndex::childrenCodeEqualsLike()
{
    QFETCH(QString, search);
    QFETCH(QString, code);
    QFETCH(bool, indexed);
    QFETCH(QStringList, found);
    DBProvider &db = DBProvider::db();
    StatementLog log;
    const QString filter = code.isEmpty() ? QString() : QStringLiteral("scan_code=") + code;
    for (const ChildrenLookup lookup : {ChildrenLookup::IncludeDeleted, ChildrenLookup::Sellable}) {
        const QStringList rows = ids(db.getProductByChildrenCode(searchFor(search, filter), lookup));
        QCOMPARE(log.narrowed(QStringLiteral("product_catalogs")), indexed);
        QCOMPARE(rows, plainChildren(search, code, lookup));
        if (lookup == ChildrenLookup::IncludeDeleted)
            QCOMPARE(rows, found);
    }
}

// The product list's count and first page without the names in memory.
qint64 plainProductCount(const QString &search)
{
    QSqlQuery q(DBProvider::db().database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM product_catalogs WHERE deleted_at IS NULL AND "
                             "(name LIKE ? OR code LIKE ?)"));
    const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
    q.addBindValue(pattern);
    q.addBindValue(pattern);
    if (!q.exec() || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toLongLong();
}

QStringList plainProductPage(const QString &search)
{
    const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
    QStringList out = plainIds(QStringLiteral("SELECT * FROM product_catalogs WHERE deleted_at IS NULL AND is_add_on = 0 "
                                              "AND (name LIKE ? OR code LIKE ?) ORDER BY name ASC, code ASC LIMIT 10"),
                               {pattern, pattern});
    out.removeAll(QStringLiteral("p6")); // the list leaves out an entry without items
    return out;
}

void TestTextIndex::childrenCodeAfterWrites_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("new entry") << Change([](DBProvider &db) { db.productAdd(newEntry(1)); })
                               << Expected{{"NEW-0001", {"p7"}}, {"kopi s", {"p2", "p1"}}};
    QTest::newRow("page of entries") << Change([](DBProvider &db) { db.productAddAll({newEntry(1), newEntry(2)}); })
                                     << Expected{{"NEW-0002", {"p8"}}, {"es teh", {"p7", "p8"}}};
    QTest::newRow("edit changes the item list")
        << Change([](DBProvider &db) { db.productEdit(withItemCode(kopiSusuLower(), QStringLiteral("NEW-0001"))); })
        << Expected{{"NEW-0001", {"p2"}}, {"8992002000021", {}}};
    QTest::newRow("replace of an existing id")
        << Change([](DBProvider &db) { db.productAdd(withItemCode(kopiSusuLower(), QStringLiteral("NEW-0001"))); })
        << Expected{{"NEW-0001", {"p2"}}, {"8992002000021", {}}, {"kopi s", {"p1", "p2"}}};
    QTest::newRow("most entries replaced")
        << Change([](DBProvider &db) { db.productAddAll({kopiSusu(), kopiTubruk(), kopiSusuLower()}); })
        << Expected{{"kopi", {"p1", "p3", "p2"}}, {"8990003", {"p3"}}};
    QTest::newRow("delete") << Change([](DBProvider &db) { db.productDelete(kopiSusu()); })
                            << Expected{{"8991002000011", {}}, {"kopi s", {"p2"}}};
    QTest::newRow("store emptied") << Change([](DBProvider &db) {
        db.deleteAll();
        db.productAdd(newEntry(1));
    }) << Expected{{"kopi", {}}, {"NEW-0001", {"p7"}}};
    QTest::newRow("table emptied past the hook") << Change([](DBProvider &db) {
        QSqlQuery(db.database()).exec(QStringLiteral("DELETE FROM product_catalogs"));
        db.productAdd(newEntry(1));
        db.productAdd(withItemCode(kopiSusuLower(), QStringLiteral("NEW-0002")));
    }) << Expected{{"kopi", {"p2"}}, {"NEW-0001", {"p7"}}, {"8991002000011", {}}, {"8992002000021", {}}};
    QTest::newRow("rolled-back transaction") << Change([](DBProvider &db) {
        try {
            db.inTransaction([&] {
                db.productEdit(withItemCode(kopiSusu(), QStringLiteral("NEW-0001")));
                db.productAdd(newEntry(2));
                const QStringList inside = ids(db.getProductByChildrenCode(searchFor(QStringLiteral("NEW-000")),
                                                                           ChildrenLookup::IncludeDeleted));
                throw std::runtime_error(inside == QStringList{"p1", "p8"} ? "rolled back" : "missed");
            });
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("rolled back"));
        }
    }) << Expected{{"NEW-000", {}}, {"8991002000011", {"p1"}}};
    QTest::newRow("raw update on the store's connection") << Change([](DBProvider &db) {
        QSqlQuery(db.database()).exec(QStringLiteral("UPDATE product_catalogs SET products = "
                                                     "replace(products, 'p2-1', 'NEW-0001')"));
    }) << Expected{{"NEW-0001", {"p2"}}, {"p2-1", {}}};
    QTest::newRow("write by another connection") << Change([](DBProvider &) {
        writeByAnotherConnection(QStringLiteral("UPDATE product_catalogs SET products = "
                                                "replace(products, '8991002000011', 'NEW-0001') WHERE id = 'p1'"));
    }) << Expected{{"NEW-0001", {"p1"}}, {"8991002000011", {}}, {"kopi s", {"p2", "p1"}}};
    QTest::newRow("reopened after a write while closed") << Change([](DBProvider &db) {
        db.close();
        writeByAnotherConnection(QStringLiteral("UPDATE product_catalogs SET products = "
                                                "replace(products, '8991002000011', 'NEW-0001') WHERE id = 'p1'"));
        db.getProductByChildrenCode(searchFor(QStringLiteral("8991002")));
        db.productAdd(newEntry(2)); // seen by the reopened connection's hook
    }) << Expected{{"NEW-0001", {"p1"}}, {"NEW-0002", {"p8"}}, {"8991002000011", {}}};
    QTest::newRow("download past the list of written rows") << Change([](DBProvider &db) {
        QList<Product> page;
        for (int i = 0; i < 1100; ++i)
            page << entry(QStringLiteral("bulk-%1").arg(i), QStringLiteral("B%1").arg(i), QStringLiteral("Bulk"),
                          {item(QStringLiteral("bulk-item-%1").arg(i), QStringLiteral("BULK%1X").arg(i, 4, 10, QLatin1Char('0')),
                                QStringLiteral("Bulk"), 1000)});
        db.productAddAll(page);
    }) << Expected{{"BULK0007X", {"bulk-7"}}, {"kopi s", {"p2", "p1"}}};
}

void TestTextIndex::childrenCodeAfterWrites()
{
    QFETCH(Change, change);
    QFETCH(Expected, expected);
    DBProvider &db = DBProvider::db();
    // Built before the change, so that the change has to reach it.
    QCOMPARE(ids(db.getProductByChildrenCode(searchFor(QStringLiteral("8991002000011")))), QStringList{"p1"});
    change(db);
    if (QTest::currentTestFailed())
        return;
    StatementLog log;
    for (const auto &[search, found] : expected) {
        for (const ChildrenLookup lookup : {ChildrenLookup::IncludeDeleted, ChildrenLookup::Sellable}) {
            const QStringList rows = ids(db.getProductByChildrenCode(searchFor(search), lookup));
            QVERIFY2(log.narrowed(QStringLiteral("product_catalogs")), qPrintable(search));
            QCOMPARE(rows, plainChildren(search, QString(), lookup));
            if (lookup == ChildrenLookup::IncludeDeleted)
                QCOMPARE(rows, found);
        }
    }
}

void TestTextIndex::sharedPiecesEqualLike_data()
{
    QTest::addColumn<int>("boxes"); // bulk entries with the unit "Box", the others "Tray"
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("count"); // rows found, deleted entries included

    QTest::newRow("key in every row") << 600 << "purchasable" << false << kBulk + 5;
    QTest::newRow("part of a key") << 600 << "chasab" << false << kBulk + 5;
    QTest::newRow("value in every bulk row") << 600 << "bulk" << false << kBulk;
    QTest::newRow("unit in one row more than a look-up names") << kRowLimit + 1 << "box" << false << kRowLimit + 1;
    QTest::newRow("unit in as many rows as a look-up names") << kRowLimit << "box" << true << kRowLimit;
    QTest::newRow("the other unit") << kRowLimit + 1 << "TRAY" << true << kBulk - kRowLimit - 1;
    QTest::newRow("rare value") << 600 << "BULK0007X" << true << 1;
    QTest::newRow("rare value with a shared one around it") << 600 << "bulk-item-1093" << true << 1;
    QTest::newRow("value of the small entries") << 600 << "kopi s" << true << 2;
    QTest::newRow("not there") << 600 << "BULK9999X" << true << 0;
}

void TestTextIndex::sharedPiecesEqualLike()
{
    QFETCH(int, boxes);
    QFETCH(QString, search);
    QFETCH(bool, indexed);
    QFETCH(int, count);
    fillBulk(boxes);
    DBProvider &db = DBProvider::db();
    StatementLog log;
    for (const ChildrenLookup lookup : {ChildrenLookup::IncludeDeleted, ChildrenLookup::Sellable}) {
        const QStringList rows = ids(db.getProductByChildrenCode(searchFor(search), lookup));
        QCOMPARE(log.narrowed(QStringLiteral("product_catalogs")), indexed);
        QCOMPARE(rows, plainChildren(search, QString(), lookup));
        if (lookup == ChildrenLookup::IncludeDeleted)
            QCOMPARE(rows.size(), count);
    }
}

void TestTextIndex::sharedPiecesAfterWrites()
{
    DBProvider &db = DBProvider::db();
    fillBulk(kBulk);
    const auto same = [&](const QString &search, bool indexed, qsizetype count) {
        StatementLog log;
        const QStringList rows = ids(db.getProductByChildrenCode(searchFor(search), ChildrenLookup::IncludeDeleted));
        QVERIFY2(log.narrowed(QStringLiteral("product_catalogs")) == indexed, qPrintable(search));
        QCOMPARE(rows, plainChildren(search, QString(), ChildrenLookup::IncludeDeleted));
        QCOMPARE(rows.size(), count);
    };
    same(QStringLiteral("box"), false, kBulk);
    same(QStringLiteral("tray"), true, 0);

    // Rows read again after a write leave the shared pieces out and keep the new ones.
    db.inTransaction([&] {
        for (int i = 0; i < 600; ++i) {
            Product p = bulkEntry(i, 0);
            p.products.first().code = QStringLiteral("EDIT%1Y").arg(i, 4, 10, QLatin1Char('0'));
            QCOMPARE(db.productEdit(p), 1);
        }
    });
    same(QStringLiteral("edit0042y"), true, 1);
    same(QStringLiteral("BULK0042X"), true, 0);
    same(QStringLiteral("BULK0600X"), true, 1);
    same(QStringLiteral("box"), false, kBulk - 600);
    same(QStringLiteral("purchasable"), false, kBulk + 5);
    // Now in more rows than a look-up names, yet kept in each row's text until the table is read again.
    same(QStringLiteral("tray"), false, 600);
    same(QStringLiteral("EDIT05"), true, 100);
    db.productDelete(bulkEntry(0, 0));
    same(QStringLiteral("tray"), false, 599);
    same(QStringLiteral("edit0000y"), true, 0);
}

void TestTextIndex::sellingPricesEqualLike_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<QStringList>("found"); // in any order: ties of the item text stand as SQLite sorts them

    QTest::newRow("item id") << "p1-1" << 1 << 10 << true << QStringList{"sp-a", "sp-c", "sp-e"};
    QTest::newRow("page cut between equal items") << "p1-1" << 2 << 2 << true << QStringList{"sp-e"};
    QTest::newRow("item id in another case") << "P2-1" << 1 << 10 << true << QStringList{"sp-b", "sp-d"};
    QTest::newRow("name across items") << "kopi" << 2 << 3 << true << QStringList{"sp-d", "sp-b"};
    QTest::newRow("non-ASCII letters compare exactly") << "Susu Ü" << 1 << 10 << true
                                                       << QStringList{"sp-a", "sp-c", "sp-e"};
    QTest::newRow("underscore is a wildcard") << "p1_1" << 1 << 10 << false << QStringList{"sp-a", "sp-c", "sp-e"};
    QTest::newRow("quote") << "\"Manis" << 1 << 10 << false << QStringList{"sp-f"};
}

void TestTextIndex::sellingPricesEqualLike()
{
    QFETCH(QString, search);
    QFETCH(int, page);
    QFETCH(int, perPage);
    QFETCH(bool, indexed);
    QFETCH(QStringList, found);
    fillPrices();
    StatementLog log;
    const QStringList rows = ids(DBProvider::db().sellingPriceList(query(page, perPage, QString(), {}, search)));
    QCOMPARE(log.narrowed(QStringLiteral("selling_price")), indexed);
    QCOMPARE(rows, plainPrices(search, page, perPage));
    QStringList sorted = rows;
    sorted.sort();
    found.sort();
    QCOMPARE(sorted, found);
}

void TestTextIndex::sellingPricesAfterWrites()
{
    DBProvider &db = DBProvider::db();
    fillPrices();
    const auto same = [&](const QString &search, qsizetype count) {
        StatementLog log;
        const QStringList rows = ids(db.sellingPriceList(query(1, 10, QString(), {}, search)));
        QVERIFY(log.narrowed(QStringLiteral("selling_price")));
        QCOMPARE(rows, plainPrices(search, 1, 10));
        QCOMPARE(rows.size(), count);
    };
    same(QStringLiteral("p1-1"), 3);
    SellingPrice moved = price(QStringLiteral("sp-b"), kopiSusu().products.first(), 14000);
    QCOMPARE(db.sellingPriceEdit(moved, QStringLiteral("sp-b")), 1);
    same(QStringLiteral("p1-1"), 4);
    same(QStringLiteral("p2-1"), 1);
    QCOMPARE(db.sellingPriceDeleted(price(QStringLiteral("sp-a"), {}, 0)), 1);
    same(QStringLiteral("p1-1"), 3);
    db.sellingPriceAdd(price(QStringLiteral("sp-d"), kopiSusu().products.first(), 11000)); // replaces sp-d
    same(QStringLiteral("p1-1"), 4);
    same(QStringLiteral("p2-1"), 0);
}

QTEST_GUILESS_MAIN(TestTextIndex)
#include "tst_textindex.moc"

void TestTextIndex::productSearchEqualsLike_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<qint64>("count"); // entries not deleted
    QTest::addColumn<bool>("inMemory");

    QTest::newRow("part of a name in another case") << "KOPI s" << qint64(2) << true;
    QTest::newRow("a code") << "k-00" << qint64(2) << true; // K-003 is deleted
    QTest::newRow("name or code") << "o" << qint64(4) << true;
    QTest::newRow("non-ASCII letters compare exactly") << "susu Ü" << qint64(1) << true;
    QTest::newRow("non-ASCII lower case") << "SUSU ü" << qint64(1) << true;
    QTest::newRow("a space before") << " susu" << qint64(2) << true;
    QTest::newRow("only a deleted entry") << "tubruk" << qint64(0) << true;
    QTest::newRow("not there") << "kopi susu ü besar" << qint64(0) << true;
    QTest::newRow("a quote") << "\"Manis" << qint64(1) << true;
    QTest::newRow("underscore is a wildcard") << "kopi_susu" << qint64(2) << false;
    QTest::newRow("percent is a wildcard") << "K%1" << qint64(1) << false;
    QTest::newRow("the end of a name and the start of its code") << "besark-0" << qint64(0) << true;
}

void TestTextIndex::productSearchEqualsLike()
{
    QFETCH(QString, search);
    QFETCH(qint64, count);
    QFETCH(bool, inMemory);
    DBProvider &db = DBProvider::db();
    StatementLog log;
    QCOMPARE(db.getTotalProductCount(searchFor(search)), count);
    QCOMPARE(!log.ran(QStringLiteral("SELECT COUNT(*) FROM product_catalogs")), inMemory);
    QCOMPARE(db.getTotalProductCount(searchFor(search)), plainProductCount(search));
    QCOMPARE(ids(db.productList(searchFor(search))), plainProductPage(search));
}

void TestTextIndex::productSearchAfterWrites()
{
    QFETCH(Change, change);
    DBProvider &db = DBProvider::db();
    const QStringList searches{"kopi", "k-00", "NEW-000", "es teh", "bulk", "B10", "promo"};
    // Read before the change, so that the change has to reach the names in memory.
    for (const QString &search : searches)
        QCOMPARE(db.getTotalProductCount(searchFor(search)), plainProductCount(search));
    change(db);
    if (QTest::currentTestFailed())
        return;
    for (const QString &search : searches) {
        QVERIFY2(db.getTotalProductCount(searchFor(search)) == plainProductCount(search), qPrintable(search));
        QCOMPARE(ids(db.productList(searchFor(search))), plainProductPage(search));
    }
}
