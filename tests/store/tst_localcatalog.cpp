// The catalogue tables: units, categories, add-on items and links, selling prices and catalogue entries.
#include "localfixture.h"

namespace {
// The defaults give an active base unit, so a test names these flags just where it departs from
// that. No deletion time is set here. A test that needs a deleted unit has to call both unitAdd
// and unitEdit, because the add does not store that time.
Unit unit(const QString &id, const QString &name, const QString &code, bool base = true, bool active = true)
{
    Unit u;
    u.id = id;
    u.name = name;
    u.code = code;
    u.isBase = base;
    u.isActive = active;
    u.created.time = QStringLiteral("2026-01-01T00:00:00Z");
    u.updated.time = QStringLiteral("2026-01-02T00:00:00Z");
    return u;
}

// The name is built from the code, so the text of the code also turns up in the item's name. The
// price of 15000 is the value productListRules reads back as 15000.0.
ProductVariantModel item(const QString &id, const QString &code)
{
    ProductVariantModel v;
    v.id = id;
    v.code = code;
    v.name = QStringLiteral("Item ") + code;
    v.unitPrice = 15000;
    return v;
}

// Items are numbered from 0 and take id and code from the entry: product("p1", "Tea", "8991002")
// holds one item with id p1-item0 and code 8991002-0. The childrenCode rows search for such texts,
// so a change of the pattern breaks them. With items = 0 the item list is empty, and productList
// leaves such an entry out.
Product product(const QString &id, const QString &name, const QString &code, int items = 1)
{
    Product p;
    p.id = id;
    p.name = name;
    p.code = code;
    for (int i = 0; i < items; ++i)
        p.products.append(item(id + QStringLiteral("-item%1").arg(i), code + QStringLiteral("-%1").arg(i)));
    p.created.time = QStringLiteral("2026-01-01T00:00:00Z");
    p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

// The order of the list is kept, so a comparison of the result checks the sorting as well as the
// content.
QStringList ids(const QList<Unit> &list)
{
    QStringList out;
    for (const Unit &u : list)
        out << u.id;
    return out;
}

// The id of a Product is optional. An unset one becomes an empty string, so it shows up as a
// mismatch in a comparison instead of being skipped.
QStringList ids(const QList<Product> &list)
{
    QStringList out;
    for (const Product &p : list)
        out << p.id.value_or(QString());
    return out;
}
} // namespace

class TestLocalCatalog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row. The cases
    // depend on starting with empty tables: lastStamps begins by expecting no units, and the exact
    // counts elsewhere would be off if rows were carried over.
    void init() { m_store.reset(); }

    void unitAddReplacesTheWholeRow();
    void editOfUnknownIdChangesNothing();
    void unitPaging();
    void unitSearch_data();
    void unitSearch();
    void unitCountAndLookups();
    void lastStamps();
    void categorySearchesNamesOnly();
    void categoryCountLeavesOutAddOns();
    void addOnItemsAndLinks();
    void sellingPrices();
    void productListRules();
    void productPagesAreCutByRows();
    void productCountCountsAddOnsNotDeleted();
    void childrenCode_data();
    void childrenCode();
    void productEditAndAdd();
    void productBatchIsOneTransaction();

private:
    LocalStore m_store;
};

// After the edit the row is marked deleted and the list is empty. The second unitAdd uses the same
// id while u still carries its deletion time, yet deleted_at ends up NULL. So an add brings a
// deleted unit back and does not write deleted.time; storing a deletion takes unitEdit.
void TestLocalCatalog::unitAddReplacesTheWholeRow()
{
    DBProvider &db = DBProvider::db();
    Unit u = unit(QStringLiteral("u1"), QStringLiteral("Kilogram"), QStringLiteral("kg"));
    db.unitAdd(u);
    u.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    // The edit returns the number of rows it changed.
    QCOMPARE(db.unitEdit(u), 1);
    QCOMPARE(db.unitList(query()).size(), 0);
    u.name = QStringLiteral("Kilo");
    db.unitAdd(u);
    QVERIFY(LocalStore::scalar(QStringLiteral("SELECT deleted_at FROM units WHERE id = 'u1'")).isNull());
    QCOMPARE(db.unitList(query()).first().name, QStringLiteral("Kilo"));
    QCOMPARE(db.unitList(query()).first().created.time, u.created.time);
}

// An edit is an update and not an insert: with an id that is not stored it returns 0 and adds no
// row. The return value is how a caller can tell that nothing matched.
void TestLocalCatalog::editOfUnknownIdChangesNothing()
{
    DBProvider &db = DBProvider::db();
    db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("Kilogram"), QStringLiteral("kg")));
    QCOMPARE(db.unitEdit(unit(QStringLiteral("nope"), QStringLiteral("X"), QStringLiteral("x"))), 0);
    ProductCategory c;
    c.id = QStringLiteral("nope");
    QCOMPARE(db.productCategoryEdit(c), 0);
    QCOMPARE(db.productEdit(product(QStringLiteral("nope"), QStringLiteral("X"), QStringLiteral("X"))), 0);
    QCOMPARE(db.unitList(query()).size(), 1);
    // The table is counted directly, because productList hides some rows and an empty list alone
    // would not prove that nothing was inserted.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT COUNT(*) FROM product_catalogs")).toInt(), 0);
}

// Pages count from 1 and the list is sorted by name. With 25 units and 10 to a page, page 3 skips
// 20 rows and holds the last 5, Unit 20 to Unit 24.
void TestLocalCatalog::unitPaging()
{
    // The numbers in the names are padded to two digits so that text order equals number order.
    // Unpadded, "Unit 2" would sort after "Unit 10" and the first names of the pages would differ.
    for (int i = 0; i < 25; ++i)
        DBProvider::db().unitAdd(unit(QStringLiteral("u%1").arg(i), QStringLiteral("Unit %1").arg(i, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("c%1").arg(i)));
    const QList<Unit> third = DBProvider::db().unitList(query(3, 10));
    QCOMPARE(third.size(), 5);
    QCOMPARE(third.first().name, QStringLiteral("Unit 20"));
    QCOMPARE(DBProvider::db().unitList(query(2, 10)).first().name, QStringLiteral("Unit 10"));
}

// The filter is an SQL condition with placeholders, args holds the values for them, and search is
// free text looked up in name and code. The expected ids refer to the five units that unitSearch
// stores: u3 is left out as it is not a base unit, and u5 because it is deleted.
void TestLocalCatalog::unitSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("name or code, any case") << QString() << QVariantList{} << "kg" << QStringList{"u2", "u1"}; // ordered by name
    QTest::newRow("filter and search") << "is_active = ?" << QVariantList{1} << "KG" << QStringList{"u1"};
    // The code of u1 is "kg" but the unit is active, so it must stay out. The name and code
    // conditions are alternatives and have to be grouped before they are joined to the filter;
    // ungrouped, a match on the last alternative alone would let u1 in.
    QTest::newRow("search cannot widen the filter") << "is_active = ?" << QVariantList{0} << "kg" << QStringList{"u2"};
    // A search of spaces alone counts as no search. The three units left come in name order: Box,
    // Kilogram, o'clock.
    QTest::newRow("blank search is ignored") << QString() << QVariantList{} << "   " << QStringList{"u2", "u1", "u4"};
    QTest::newRow("quote matches literally") << QString() << QVariantList{} << "o'clock" << QStringList{"u4"};
    // Taken as a plain value, the text occurs in no name or code. Pasted into the statement, its
    // quotes would end the string and add a condition that is true for each row.
    QTest::newRow("injection text finds nothing") << QString() << QVariantList{} << "x' OR '1'='1" << QStringList{};
}

void TestLocalCatalog::unitSearch()
{
    QFETCH(QString, filter);
    QFETCH(QVariantList, args);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    DBProvider &db = DBProvider::db();
    db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("Kilogram"), QStringLiteral("kg")));
    db.unitAdd(unit(QStringLiteral("u2"), QStringLiteral("Box"), QStringLiteral("KG-BOX"), true, false));
    db.unitAdd(unit(QStringLiteral("u3"), QStringLiteral("Kg pack"), QStringLiteral("kgp"), false)); // not a base unit
    db.unitAdd(unit(QStringLiteral("u4"), QStringLiteral("o'clock"), QStringLiteral("oc")));
    Unit deleted = unit(QStringLiteral("u5"), QStringLiteral("Old kg"), QStringLiteral("okg"));
    db.unitAdd(deleted);
    // The deletion time goes in with an edit after the add, since the add would not store it.
    deleted.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.unitEdit(deleted);
    QCOMPARE(ids(db.unitList(query(1, 10, filter, args, search))), expected);
}

// The count and the list follow different rules. The count takes u1 and the deleted u3 and leaves
// out u2, which is not a base unit, so it gives 2. The list also drops u3 and gives 1. The total
// therefore cannot be used as the length of the list.
void TestLocalCatalog::unitCountAndLookups()
{
    DBProvider &db = DBProvider::db();
    db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("Kilogram"), QStringLiteral("kg")));
    db.unitAdd(unit(QStringLiteral("u2"), QStringLiteral("Pack"), QStringLiteral("pk"), false));
    Unit deleted = unit(QStringLiteral("u3"), QStringLiteral("Gone"), QStringLiteral("g"));
    deleted.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.unitAdd(deleted);
    db.unitEdit(deleted);
    QCOMPARE(db.getTotalUnitCount(), 2); // deleted base units are counted
    QCOMPARE(db.unitList(query()).size(), 1);
    // A lookup by id is not limited to base units: u2 is found here although unitList leaves it
    // out.
    const Unit back = db.getUnitById(QStringLiteral("u2"));
    QVERIFY(!back.isBase);
    QVERIFY(back.isActive);
    QVERIFY(!back.deleted.time);
    // An unknown id throws instead of returning a blank unit, so callers have to expect DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, db.getUnitById(QStringLiteral("nope")));
}

// The tables answer differently when there is no stamp. Units throw on an empty table and give
// nullopt when rows exist but none is deleted. Categories give nullopt for a row without a
// creation time. Products and selling prices return the text "No Data", which a caller must tell
// apart from a real time.
void TestLocalCatalog::lastStamps()
{
    DBProvider &db = DBProvider::db();
    QVERIFY_THROWS_EXCEPTION(DbError, db.unitLastCreated()); // empty table
    QVERIFY(!db.unitAvailable());
    Unit a = unit(QStringLiteral("u1"), QStringLiteral("A"), QStringLiteral("a"));
    a.created.time = QStringLiteral("2026-01-05T00:00:00Z");
    Unit b = unit(QStringLiteral("u2"), QStringLiteral("B"), QStringLiteral("b"));
    b.created.time = QStringLiteral("2026-01-09T00:00:00Z");
    db.unitAdd(a);
    db.unitAdd(b);
    QVERIFY(db.unitAvailable());
    // The stamps are texts in one fixed format, so the greatest text is also the latest time:
    // 2026-01-09 wins over 2026-01-05.
    QCOMPARE(db.unitLastCreated(), QStringLiteral("2026-01-09T00:00:00Z"));
    QCOMPARE(db.unitLastDeleted(), std::nullopt);
    b.deleted.time = QStringLiteral("2026-03-01T00:00:00Z");
    db.unitEdit(b);
    QCOMPARE(db.unitLastDeleted(), std::optional<QString>(QStringLiteral("2026-03-01T00:00:00Z")));

    Unit noStamps;
    noStamps.id = QStringLiteral("u9");
    // Emptying the optional makes the column NULL, so u9 is a stored row that has no time to
    // offer.
    noStamps.created.time.reset();
    noStamps.updated.time.reset();
    db.unitAdd(noStamps);
    QCOMPARE(db.unitLastCreated(), QStringLiteral("2026-01-09T00:00:00Z")); // NULL sorts below every text

    ProductCategory c;
    c.id = QStringLiteral("c1");
    c.created.time.reset();
    db.productCategoryAdd(c);
    QCOMPARE(db.productCategoryLastCreated(), std::nullopt);

    Product p = product(QStringLiteral("p1"), QStringLiteral("Tea"), QStringLiteral("T1"));
    p.created.time.reset();
    db.productAdd(p);
    QCOMPARE(db.productLastCreated(), QStringLiteral("No Data"));
    QCOMPARE(db.productLastDeleted(), QStringLiteral("No Data"));
    SellingPrice price;
    price.id = QStringLiteral("sp1");
    price.updated.time.reset();
    db.sellingPriceAdd(price);
    QCOMPARE(db.sellingPriceLastUpdated(), QStringLiteral("No Data"));
}

void TestLocalCatalog::categorySearchesNamesOnly()
{
    DBProvider &db = DBProvider::db();
    ProductCategory drinks;
    drinks.id = QStringLiteral("c1");
    drinks.name = QStringLiteral("Drinks");
    drinks.isSalable = true;
    drinks.isTrackedAsInventory = true;
    db.productCategoryAdd(drinks);
    ProductCategory food;
    food.id = QStringLiteral("drinks-code"); // the text in another column must not match
    food.name = QStringLiteral("Food");
    db.productCategoryAdd(food);
    // The lower-case text finds "Drinks", so case does not matter. The Food row holds the same
    // text in its id, and one result shows that the id is not searched.
    const QList<ProductCategory> found = db.productCategoryList(query(1, 10, QString(), {}, QStringLiteral("drink")));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().id, QStringLiteral("c1"));
    QVERIFY(found.first().isSalable);
    QVERIFY(found.first().isTrackedAsInventory);
    QVERIFY(!found.first().isActive);
    // Neither category sets isAddOn, and both match 0. The add therefore writes an unset flag as
    // 0; a NULL would not equal 0 in SQL and the row would drop out of this filter.
    QCOMPARE(db.productCategoryList(query(1, 10, QStringLiteral("is_add_on = ?"), {0})).size(), 2);
    QCOMPARE(db.getProductCategoryById(QStringLiteral("drinks-code")).name, QStringLiteral("Food"));
}

void TestLocalCatalog::categoryCountLeavesOutAddOns()
{
    DBProvider &db = DBProvider::db();
    for (int i = 0; i < 3; ++i) {
        ProductCategory c;
        c.id = QStringLiteral("c%1").arg(i);
        // c1 becomes the add-on category, while c0 and c2 start out as ordinary ones.
        c.isAddOn = i == 1;
        db.productCategoryAdd(c);
    }
    // The flag is set to NULL by direct SQL to get a row unlike those the add writes, where the
    // flag is 0 or 1.
    QSqlQuery(db.database()).exec(QStringLiteral("UPDATE product_categories SET is_add_on = NULL WHERE id = 'c2'"));
    // Just c0 counts. c1 is an add-on, and c2 falls out because a comparison with NULL is not true
    // in SQL.
    QCOMPARE(db.getTotalProductCategoryCount(), 1);
}

// The first half covers add-on items, which have their own table add_ons. The second half covers
// links, each of which ties one add-on item to a parent catalogue entry.
void TestLocalCatalog::addOnItemsAndLinks()
{
    DBProvider &db = DBProvider::db();
    Product sugar = product(QStringLiteral("a1"), QStringLiteral("Sugar"), QStringLiteral("S"));
    sugar.isAddOn = true;
    db.addOnsAdd(sugar);
    QVERIFY(db.addOnsAvailable());
    QCOMPARE(db.getTotalAddOnsCount(), 1);
    sugar.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    QCOMPARE(db.addOnsEdit(sugar), 1);
    QCOMPARE(db.addOnsLastDeleted(), sugar.deleted.time);
    // Neither the add nor the edit fills the status column, so readers of it have to cope with
    // NULL.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT status FROM add_ons")).isNull(), true);
    // addOnsEdit with a deletion time just marks the row; addOnsDelete takes it out of the table,
    // and the count drops from 1 to 0.
    QCOMPARE(db.addOnsDelete(QStringLiteral("a1")), 1);
    QCOMPARE(db.getTotalAddOnsCount(), 0);

    // l1 and l2 hang on coffee and l3 on tea. l2 is then marked deleted, so the filter on coffee
    // leaves l1 as the one link to be listed.
    for (const char *id : {"l1", "l2", "l3"}) {
        ProductAddon link;
        link.id = QString::fromLatin1(id);
        // The view compares the characters. Comparing the plain pointer with the literal would
        // compare addresses.
        link.parentCatalog = product(id == QByteArrayView("l3") ? QStringLiteral("tea") : QStringLiteral("coffee"),
                                     QStringLiteral("Coffee"), QStringLiteral("C"));
        link.addOn = item(QStringLiteral("milk"), QStringLiteral("M"));
        db.productAddonAdd(link);
        if (link.id == u"l2") {
            link.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
            db.productAddonEdit(link);
        }
    }
    const QList<ProductAddon> links =
        db.productAddonList(query(1, 10, QStringLiteral("id_parent_catalog = ?"), {QStringLiteral("coffee")}, QString()));
    QCOMPARE(links.size(), 1); // the link marked deleted is left out
    QCOMPARE(links.first().id, std::optional<QString>(QStringLiteral("l1")));
    QCOMPARE(links.first().addOn.id, std::optional<QString>(QStringLiteral("milk")));
    // The parent entry comes back with its item list, not just its id.
    QCOMPARE(links.first().parentCatalog.products.size(), 1);
}

// Items split the rows unevenly: sp0 to sp10 belong to item-a and sp11 to item-b. The search text
// is the item's id here, so item-a gives 11 rows, 10 on page 1 and 1 on page 2.
void TestLocalCatalog::sellingPrices()
{
    DBProvider &db = DBProvider::db();
    for (int i = 0; i < 12; ++i) {
        SellingPrice p;
        p.id = QStringLiteral("sp%1").arg(i);
        p.product = item(i < 11 ? QStringLiteral("item-a") : QStringLiteral("item-b"), QStringLiteral("A"));
        p.price.amount = 1000 * i;
        p.price.type = QStringLiteral("fixed_price");
        p.quantity.minimum = i;
        db.sellingPriceAdd(p);
    }
    QCOMPARE(db.sellingPriceList(query(1, 10, QString(), {}, QStringLiteral("item-a"))).size(), 10);
    QCOMPARE(db.sellingPriceList(query(2, 10, QString(), {}, QStringLiteral("item-a"))).size(), 1);
    // An empty price text and a NULL department have to read back as zero amount, zero rate, empty
    // type and empty department instead of making the list fail.
    QSqlQuery(db.database()).exec(QStringLiteral("UPDATE selling_price SET price = '', department = NULL WHERE id = 'sp11'"));
    const QList<SellingPrice> b = db.sellingPriceList(query(1, 10, QString(), {}, QStringLiteral("item-b")));
    QCOMPARE(b.size(), 1);
    QCOMPARE(b.first().price.amount, 0.0);
    QCOMPARE(b.first().price.type, QString());
    QCOMPARE(b.first().price.rate, 0);
    QVERIFY(b.first().department.isEmpty());
    SellingPrice edited = b.first();
    edited.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    // The second argument is the id of the row to change.
    QCOMPARE(db.sellingPriceEdit(edited, QStringLiteral("sp11")), 1);
    QCOMPARE(db.sellingPriceLastDeleted(), QStringLiteral("2026-02-01T00:00:00Z"));
    QCOMPARE(db.sellingPriceList(query(1, 10, QString(), {}, QStringLiteral("item-b"))).size(), 1); // still listed
    QCOMPARE(db.sellingPriceDeleted(edited), 1);
}

// Four entries have a code starting with LT, and one of them may be listed: p2 is an add-on, p3 is
// deleted and p4 has no items. p5 serves for the filters and for the quote in a code.
void TestLocalCatalog::productListRules()
{
    DBProvider &db = DBProvider::db();
    db.productAdd(product(QStringLiteral("p1"), QStringLiteral("Latte"), QStringLiteral("LT1")));
    Product addOn = product(QStringLiteral("p2"), QStringLiteral("Latte syrup"), QStringLiteral("LT2"));
    addOn.isAddOn = true;
    db.productAdd(addOn);
    Product gone = product(QStringLiteral("p3"), QStringLiteral("Latte old"), QStringLiteral("LT3"));
    db.productAdd(gone);
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productEdit(gone);
    Product blank = product(QStringLiteral("p4"), QStringLiteral("Latte blank"), QStringLiteral("LT4"), 0);
    db.productAdd(blank);
    Product fav = product(QStringLiteral("p5"), QStringLiteral("Mocha"), QStringLiteral("M'1"));
    fav.isFavorite = true;
    fav.category.id = QStringLiteral("cat-1");
    db.productAdd(fav);

    // An empty item list is stored without any text, not as the text of an empty list.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT products FROM product_catalogs WHERE id = 'p4'")).toString(), QString());
    // "lt" does not occur in the name Latte, so p1 is found through its code and regardless of
    // case.
    QCOMPARE(ids(db.productList(query(1, 10, QString(), {}, QStringLiteral("lt")))), QStringList{"p1"});
    QCOMPARE(ids(db.productList(query(1, 10, QStringLiteral("is_favorite = ?"), {1}))), QStringList{"p5"});
    QCOMPARE(ids(db.productList(query(1, 10, QStringLiteral("id_product_category = ?"), {QStringLiteral("cat-1")}))),
             QStringList{"p5"});
    QCOMPARE(ids(db.productList(query(1, 10, QString(), {}, QStringLiteral("M'1")))), QStringList{"p5"});
    const Product back = db.productList(query(1, 10, QStringLiteral("id = ?"), {QStringLiteral("p5")})).first();
    QCOMPARE(back.category.id, QStringLiteral("cat-1"));
    QVERIFY(back.isFavorite);
    QVERIFY(!back.deleted.time);
    QCOMPARE(back.products.first().unitPrice, 15000.0);
}

// The page is cut from the stored rows first, and entries without items are dropped afterwards.
// Page 1 covers p00 to p09 and loses p02, p05 and p08, which leaves 7; page 2 covers p10 to p14
// and keeps 5. A page with fewer than 10 entries is therefore no sign of the last page.
void TestLocalCatalog::productPagesAreCutByRows()
{
    DBProvider &db = DBProvider::db();
    for (int i = 0; i < 15; ++i) {
        const bool empty = i == 2 || i == 5 || i == 8;
        db.productAdd(product(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')),
                              QStringLiteral("Product %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("C%1").arg(i),
                              empty ? 0 : 1));
    }
    QCOMPARE(db.productList(query(1, 10)).size(), 7);
    const QList<Product> second = db.productList(query(2, 10));
    QCOMPARE(second.size(), 5);
    QCOMPARE(second.first().id, std::optional<QString>(QStringLiteral("p10")));
}

// The count includes add-ons, which productList hides. For "latte" it takes p1 and p2 and skips
// the deleted p3, giving 2. A caller that wants entries without add-ons has to pass the is_add_on
// filter, which leaves p1.
void TestLocalCatalog::productCountCountsAddOnsNotDeleted()
{
    DBProvider &db = DBProvider::db();
    db.productAdd(product(QStringLiteral("p1"), QStringLiteral("Latte"), QStringLiteral("LT1")));
    Product addOn = product(QStringLiteral("p2"), QStringLiteral("Latte syrup"), QStringLiteral("LT2"));
    addOn.isAddOn = true;
    db.productAdd(addOn);
    Product gone = product(QStringLiteral("p3"), QStringLiteral("Latte old"), QStringLiteral("LT3"));
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productAdd(gone);
    db.productEdit(gone);
    QCOMPARE(db.getTotalProductCount(query(1, 10, QString(), {}, QStringLiteral("latte"))), 2);
    QCOMPARE(db.getTotalProductCount(query(1, 10, QStringLiteral("is_add_on = ?"), {0})), 1);
}

// The lookup finds catalogue entries by the code or id of an item inside them. Its filter is not
// an SQL condition as in the other lists but carries a code after "scan_code=". includeDeleted
// chooses between selling, where deleted entries must not turn up, and lines already in a cart,
// which still need their entry.
void TestLocalCatalog::childrenCode_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("includeDeleted");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("barcode of an item") << "8991002-0" << QString() << false << QStringList{"p1"};
    QTest::newRow("item of a deleted entry is not sold") << "GONE-0" << QString() << false << QStringList{};
    QTest::newRow("item id of a line already in the cart") << "p3-item0" << QString() << true << QStringList{"p3"};
    QTest::newRow("product-code match") << "8991002" << "scan_code=8991002" << false << QStringList{"p1"};
    // The text after "scan_code=" has to be taken whole. The code is A=B, held by the item of p5,
    // and cutting at the second equals sign would lose part of it.
    QTest::newRow("code with an equals sign") << "A=B" << "scan_code=A=B" << false << QStringList{"p5"};
    // Add-ons (p2) and entries without items (p4) are included here, unlike in productList.
    QTest::newRow("empty search lists every row") << "" << QString() << true << QStringList{"p1", "p2", "p3", "p4", "p5"};
    QTest::newRow("empty search for selling leaves deleted out") << "" << QString() << false
                                                                << QStringList{"p1", "p2", "p4", "p5"};
    QTest::newRow("quote matches literally") << "O'K" << QString() << false << QStringList{"p4"};
}

void TestLocalCatalog::childrenCode()
{
    QFETCH(QString, search);
    QFETCH(QString, filter);
    QFETCH(bool, includeDeleted);
    QFETCH(QStringList, expected);
    DBProvider &db = DBProvider::db();
    db.productAdd(product(QStringLiteral("p1"), QStringLiteral("Tea"), QStringLiteral("8991002")));
    Product addOn = product(QStringLiteral("p2"), QStringLiteral("Sugar"), QStringLiteral("SUG"));
    addOn.isAddOn = true;
    db.productAdd(addOn);
    Product gone = product(QStringLiteral("p3"), QStringLiteral("Old"), QStringLiteral("GONE"));
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productAdd(gone);
    db.productEdit(gone);
    db.productAdd(product(QStringLiteral("p4"), QStringLiteral("Okay"), QStringLiteral("O'K"), 0));
    Product eq = product(QStringLiteral("p5"), QStringLiteral("Eq"), QStringLiteral("B"));
    // Just the item's code changes; the entry itself keeps the code B.
    eq.products.first().code = QStringLiteral("A=B");
    db.productAdd(eq);
    if (search == u"O'K") {
        // The item list of p4 is blank: give it an item whose code holds the quote.
        Product ok = product(QStringLiteral("p4"), QStringLiteral("Okay"), QStringLiteral("O'K"));
        ok.products.first().code = QStringLiteral("O'K");
        // Adding p4 again replaces the stored row, so its blank item list gives way to one with an
        // item.
        db.productAdd(ok);
    }
    QueryParam p = query(1, 10, filter, {}, search);
    QStringList found = ids(db.getProductByChildrenCode(
        p, includeDeleted ? ChildrenLookup::IncludeDeleted : ChildrenLookup::Sellable));
    // Sorting makes the comparison independent of the order in which the lookup returns entries;
    // the expected lists are written in id order.
    found.sort();
    QCOMPARE(found, expected);
}

// One entry goes through its whole life: stored under a local id, moved to the server's id, marked
// deleted, brought back by another add and finally removed.
void TestLocalCatalog::productEditAndAdd()
{
    DBProvider &db = DBProvider::db();
    Product p = product(QStringLiteral("local"), QStringLiteral("Tea"), QStringLiteral("T"));
    db.productAdd(p);
    // productAdd leaves is_use_add_on as NULL.
    QVERIFY(LocalStore::scalar(QStringLiteral("SELECT is_use_add_on FROM product_catalogs")).isNull());
    p.id = QStringLiteral("server");
    p.name = QStringLiteral("Green tea");
    // The second argument names the row by its old id, while p already holds the new one. The list
    // shows a single id afterwards, so the row was moved and not copied. Without that argument, as
    // in the next edit, the row is found by p's own id.
    QCOMPARE(db.productEdit(p, QStringLiteral("local")), 1);
    QCOMPARE(ids(db.productList(query())), QStringList{"server"});
    p.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productEdit(p);
    QCOMPARE(db.productList(query()).size(), 0);
    QCOMPARE(db.productLastDeleted(), QStringLiteral("2026-02-01T00:00:00Z"));
    db.productAdd(p); // a new download of the entry clears the deletion
    QCOMPARE(db.productList(query()).size(), 1);
    QCOMPARE(db.productDelete(p), 1);
    QVERIFY(!db.productAvailable());
}

void TestLocalCatalog::productBatchIsOneTransaction()
{
    DBProvider &db = DBProvider::db();
    QList<Product> page{product(QStringLiteral("p1"), QStringLiteral("A"), QStringLiteral("A")),
                        product(QStringLiteral("p2"), QStringLiteral("B"), QStringLiteral("B"))};
    db.productAddAll(page);
    QCOMPARE(db.productList(query()).size(), 2);
    // A failure inside the page leaves none of the page behind.
    db.productDelete(page.first());
    // Both entries must be gone first, so that productAvailable below can be true just if the
    // aborted transaction left p1 behind.
    db.productDelete(page.last());
    // The exception comes out of inTransaction with its own type after the rollback, so the caller
    // still learns why the work stopped.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.inTransaction([&] {
        db.productAdd(page.first());
        throw std::runtime_error("download aborted");
    }));
    QVERIFY(!db.productAvailable());
}

// The guiless main needs no display. The moc file is included below because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalCatalog)
#include "tst_localcatalog.moc"
