// The database file: creation at version 42, the upgrades of older files and the wipe.
#include "localfixture.h"

#include "store/bulkwriter.h"

#include <sys/stat.h>

namespace {

// The indexes the item and price look-ups read.
QStringList lookupIndexNames()
{
    // The names come back sorted, so two results can be compared as lists, whatever order the
    // indexes were built in.
    QStringList names;
    QSqlQuery q(DBProvider::db().database());
    // In LIKE a bare _ matches any single character, so each one is escaped to stand for itself.
    // The doubled backslash is C++ spelling: SQLite receives \_ and ESCAPE '\'.
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND (name = 'selling_price_by_item' OR "
                          "name = 'product_catalogs_by_code' OR name LIKE 'product\\_catalogs\\_%items' ESCAPE '\\' OR "
                          "name LIKE 'product\\_catalogs\\_item\\_%' ESCAPE '\\') ORDER BY name"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Builds an entry with one item. For id "last" and code "999" the entry has the code LAST, and its
// item has the id v-last and the code 999.
Product entryWithItemCode(const QString &id, const QString &code)
{
    Product p;
    p.id = id;
    // The entry's own code differs from its item's code, so a look-up by item code can find the
    // entry only through its items.
    p.code = id.toUpper();
    p.name = id;
    ProductVariantModel v;
    v.id = QStringLiteral("v-") + id;
    v.code = code;
    v.name = id;
    p.products = {v};
    return p;
}

} // namespace

// The tests share the one DBProvider::db() but each makes its own LocalStore, because several have
// to set the system and write an old file before the first opening.
class TestLocalSchema : public QObject
{
    Q_OBJECT

private slots:
    // Closing before each test, and before each data row, makes the next database() open that
    // test's own file and not go on with the connection left by the last one.
    void init() { DBProvider::db().close(); }

    void lookupIndexesOfAnOlderFile_data();
    void lookupIndexesOfAnOlderFile();

    void newFileHasTheTablesOfVersion42();
    void fileNameFollowsTheSystem_data();
    void fileNameFollowsTheSystem();
    void upgrade_data();
    void upgrade();
    void upgradeKeepsDevicesThatStillReadAsOne();
    void upgradeOfPrintersWithoutDeviceColumn();
    void failedUpgradeLeavesTheFileAsItWas();
    void versionAboveCurrentRunsNoStep();
    void storeFilesAreOwnerOnly_data();
    void storeFilesAreOwnerOnly();
    void deleteAllKeepsPrintersAndUnsentDocuments();
    void deleteAllDiscardsUnsentDocumentsWhenConfirmed();
};

void TestLocalSchema::newFileHasTheTablesOfVersion42()
{
    LocalStore store;
    store.reset();
    // Both orders count: the tables stand in the order they are created, the columns in the order
    // of their table. Moving either one fails the test even when nothing is missing.
    const QList<QPair<QString, QString>> expected{
        {"units", "id,name,code,is_active,is_base,updated_at,created_at,deleted_at"},
        {"product_categories",
         "id,name,is_active,is_purchasable,is_salable,is_tracked_as_inventory,is_add_on,updated_at,created_at,deleted_at"},
        {"product_addons", "id,id_parent_catalog,parent_catalog,id_add_on,add_on,updated_at,created_at,deleted_at"},
        {"product_discount",
         "id,name,type,code,description,is_discount_for_other_product,is_active,discounted_products,departments,"
         "valid_date,valid_time,valid_day,restricted_products,restricted_departments,reward,minimum_sales,quota,product,"
         "unit,customer,customer_classification,currency,quantity,amount,discount,updated_at,created_at,deleted_at"},
        {"product_catalogs",
         "id,name,code,status,description,unit_price_gross,unit_price,products,packages,variants,add_ons,is_use_add_on,"
         "is_add_on,attachments,is_active,is_package,is_favorite,is_used,id_product_category,restricted_departments,"
         "updated_at,created_at,deleted_at"},
        {"selling_price",
         "id,product,customer_classification,department,currency,price,quantity,unit,updated_at,created_at,deleted_at"},
        {"taxes", "id,name,code,rate,updated_at,created_at,deleted_at"},
        {"currencies", "id,name,code,symbol,unit,fractional,is_base,is_active,updated_at,created_at,deleted_at"},
        {"accounts", "id,name,code,alias_name,is_cash,is_active,id_currency,updated_at,created_at,deleted_at"},
        {"contacts",
         "id,name,code,bussiness_id_number,tax_id_number,is_customer,is_supplier,is_employee,is_active,is_synced,"
         "credit_limit,emails,phones,addresses,contact_persons,classification,updated_at,created_at,deleted_at"},
        {"payment_methods",
         "id,type,code,name,description,department,restricted_departments,account,channel,bank_account,image_url,"
         "digital_payment,is_cash,is_active,is_default,updated_at,created_at,deleted_at"},
        {"warehouses", "id,code,name,is_active,updated_at,created_at,deleted_at"},
        {"orders",
         "id,synced,isEdit,error_message,number,date,time,type,order_type,customer,department,status,seat_count,"
         "dine_in_table_code,dine_in_tables,dine_in_time,description,seller,buyer,line_items,used_promos,totalLength,"
         "totalWidth,totalHeight,totalWeight,totalAmount,paymentMethod,subtotal,shippingAddress,deliveryService,"
         "proofOfPaymentUrl,waybill,waybillManifests,others,down_payment,billing_address,updated_at,created_at"},
        {"sales_invoices",
         "id,synced,isEdit,error_message,type,status,id_customer,payment_status,customer,orders,is_recalculated,"
         "order_type,dine_in_table_code,dine_in_tables,date,time,number,description,delivery_dates,line_amount_type,"
         "line_items,used_promos,final_discount,others,other_fields,warehouse,department,payments,down_payment,"
         "billing_address,subtotal_origin,subtotal,total_discount_origin,total_discount,subtotal_before_tax_origin,"
         "subtotal_before_tax,total_tax_origin,total_tax,total_cash_amount_origin,total_cash_amount,total_amount_origin,"
         "total_amount,receivable_origin,receivable,balance_origin,balance,pos_payment_amount,updated_at,created_at"},
        {"setting_printers", "id,selected_printer,type,paper_size,all_receipt,order_ticket,delivery_address,product_category"},
        {"add_ons",
         "id,name,code,category,status,description,unit,unit_price_gross,unit_price,products,quantity,attachments,"
         "is_active,is_add_on,is_used,id_product_category,updated_at,created_at,deleted_at"},
        {"setting_transactions", "key,value"},
    };
    QSqlQuery q(DBProvider::db().database());
    // The rowid order of sqlite_master gives the order of creation. SQLite's own tables are listed
    // too, so an AUTOINCREMENT column, which brings sqlite_sequence, would fail the comparison.
    QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")));
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    QStringList expectedTables;
    for (const auto &t : expected)
        expectedTables << t.first;
    // Comparing the whole list also catches a table too many, which the loop over the expected
    // tables below would not notice.
    QCOMPARE(tables, expectedTables);
    for (const auto &t : expected)
        QCOMPARE(LocalStore::columns(t.first).join(QLatin1Char(',')), t.second);
    // user_version is a number SQLite keeps in the file's header for the application's use. The
    // upgrade tests read the same number.
    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA user_version")).toInt(), 42);
    // tst_localroundtrip.cpp checks the same two counts, 38 and 49, so a column added to either
    // table has to be added there as well.
    QCOMPARE(LocalStore::columns(QStringLiteral("orders")).size(), 38);
    QCOMPARE(LocalStore::columns(QStringLiteral("sales_invoices")).size(), 49);
}

void TestLocalSchema::fileNameFollowsTheSystem_data()
{
    QTest::addColumn<Os>("os");
    QTest::addColumn<QString>("name");
    // Desktop systems share one file name and phones share another. A changed name would make an
    // installed application open a new, empty file beside the old one.
    QTest::newRow("linux") << Os::linux << "nelto_vemo.db";
    QTest::newRow("windows") << Os::windows << "nelto_vemo.db";
    QTest::newRow("android") << Os::android << "nelto_vemo_resto.db";
    QTest::newRow("ios") << Os::ios << "nelto_vemo_resto.db";
}

void TestLocalSchema::fileNameFollowsTheSystem()
{
    QFETCH(Os, os);
    QFETCH(QString, name);
    LocalStore store;
    // The system has to be set before the name is asked for, because fileName() follows it.
    store.reset(os);
    QCOMPARE(DBProvider::fileName(), name);
    QVERIFY(QFile::exists(QDir(store.folder()).filePath(name)));
}

void TestLocalSchema::upgrade_data()
{
    // Phones and desktops count their older versions differently: the oldest layout is 33 on a
    // phone and 4 on a desktop, and the layout with promotions is 41 and 10. Both end at 42, so a
    // number alone does not tell the layout.
    QTest::addColumn<Os>("os");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("promotionColumns"); // the promotion table after the upgrade

    // An upgraded table differs from a new one: the six later columns stand at the end and
    // valid_period stays, which gives 23 + 6 = 29 columns against 28 in a new file. Code that went
    // by column position would read one of the two wrongly.
    const QString olderPlusSix = QStringLiteral(
        "id,name,type,code,description,is_discount_for_other_product,is_active,discounted_products,departments,"
        "valid_period,valid_day,quota,product,unit,customer,customer_classification,currency,quantity,amount,discount,"
        "updated_at,created_at,deleted_at,valid_date,valid_time,restricted_products,restricted_departments,reward,"
        "minimum_sales");
    QTest::newRow("phone 41: columns and rebuild only") << Os::android << "layout_with_promotions.sql" << 41 << olderPlusSix;
    // This layout has no promotion table at all, yet it ends with the same columns as the upgraded
    // ones, not with those of a new file.
    QTest::newRow("phone 35: promotion table") << Os::android << "layout_no_promotions.sql" << 35 << olderPlusSix;
    QTest::newRow("phone 33: payment column and promotion table") << Os::android << "layout_oldest.sql" << 33 << olderPlusSix;
    QTest::newRow("desktop 4: payment column and promotion table") << Os::linux << "layout_oldest.sql" << 4 << olderPlusSix;
    QTest::newRow("desktop 10: columns and rebuild only") << Os::windows << "layout_with_promotions.sql" << 10 << olderPlusSix;
}

void TestLocalSchema::upgrade()
{
    QFETCH(Os, os);
    QFETCH(QString, layout);
    QFETCH(int, version);
    QFETCH(QString, promotionColumns);
    LocalStore store;
    // Has to come before filePath(), since the file name depends on the system. Otherwise the old
    // file could be written under a name that database() does not open.
    PlatformType::setOsOverride(os);
    LocalStore::writeOldFile(DBProvider::filePath(), layout, version);
    // Opening is what runs the upgrade; no separate call starts it.
    DBProvider::db().database();

    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA user_version")).toInt(), 42);
    QCOMPARE(LocalStore::columns(QStringLiteral("product_discount")).join(QLatin1Char(',')), promotionColumns);
    QVERIFY(LocalStore::columns(QStringLiteral("payment_methods")).contains(QStringLiteral("restricted_departments")));
    QVERIFY(LocalStore::columns(QStringLiteral("sales_invoices")).contains(QStringLiteral("used_promos")));
    QVERIFY(LocalStore::columns(QStringLiteral("orders")).contains(QStringLiteral("used_promos")));
    QVERIFY(LocalStore::columns(QStringLiteral("product_catalogs")).contains(QStringLiteral("restricted_departments")));
    // The full list in order shows more than a contains() would: the renamed column stands in the
    // old one's place, and is_track_as_inventory is gone.
    QCOMPARE(LocalStore::columns(QStringLiteral("product_categories")).join(QLatin1Char(',')),
             QStringLiteral("id,name,is_active,is_purchasable,is_salable,is_tracked_as_inventory,is_add_on,updated_at,"
                            "created_at,deleted_at"));
    QCOMPARE(LocalStore::columns(QStringLiteral("setting_printers")).join(QLatin1Char(',')),
             QStringLiteral("id,selected_printer,type,paper_size,all_receipt,order_ticket,delivery_address,product_category"));
    // The category keeps its inventory flag under the new name; an unsent sale survives.
    QVERIFY(DBProvider::db().getProductCategoryById(QStringLiteral("cat-1")).isTrackedAsInventory);
    // Each old layout brings one sale and three printers, and all of them have to be there after
    // the upgrade.
    QCOMPARE(DBProvider::db().getLocalSalesInvoice(query()).size(), 1);
    QCOMPARE(DBProvider::db().settingPrinterList().size(), 3);
    // A migrated file serves the writers of every family.
    ProductDiscount promo;
    promo.id = QStringLiteral("promo-new");
    promo.isActive = true;
    DBProvider::db().productDiscountAdd(promo);
    // The layout with promotions already holds an active one, so the new one makes 1 + 1 = 2. The
    // other layouts start with none and end with 1.
    QCOMPARE(DBProvider::db().activeProductDiscounts().size(), layout == u"layout_with_promotions.sql" ? 2 : 1);
}

void TestLocalSchema::upgradeKeepsDevicesThatStillReadAsOne()
{
    LocalStore store;
    PlatformType::setOsOverride(Os::android);
    LocalStore::writeOldFile(DBProvider::filePath(), QStringLiteral("layout_with_promotions.sql"), 41);
    // This first read also opens the file, and so runs the upgrade from 41.
    const QList<PrinterSetting> printers = DBProvider::db().settingPrinterList();
    QCOMPARE(printers.size(), 3);
    // Looking printers up by id keeps the checks free of the list's order. An id that is not there
    // would give a default printer, so the values checked on p-bt also prove it was found.
    QHash<QString, PrinterSetting> byId;
    for (const PrinterSetting &p : printers)
        byId.insert(p.id, p);
    // The device that still reads as one keeps its connection; the others get the default device.
    QCOMPARE(byId[QStringLiteral("p-bt")].selectedPrinter.ip, QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(byId[QStringLiteral("p-bt")].selectedPrinter.namePrinter, QStringLiteral("RPP02"));
    QCOMPARE(byId[QStringLiteral("p-bt")].type, QStringLiteral("cashier"));
    QVERIFY(byId[QStringLiteral("p-bt")].allReceipt);
    // Asked of the table itself, because a NULL device reads back as the default one and the list
    // alone could not tell it from a default device that had been stored.
    QVERIFY(LocalStore::scalar(QStringLiteral("SELECT selected_printer FROM setting_printers WHERE id = 'p-odd'")).isNull());
    QVERIFY(LocalStore::scalar(QStringLiteral("SELECT selected_printer FROM setting_printers WHERE id = 'p-broken'")).isNull());
    QCOMPARE(byId[QStringLiteral("p-odd")].selectedPrinter.namePrinter, QString());
    QVERIFY(byId[QStringLiteral("p-odd")].selectedPrinter.typePrinter == PrinterConnectionKind::bluetooth);
    // The printer's one category entry is kept as an empty value and not dropped, so the list has
    // size 1 with nothing in its first place.
    QCOMPARE(byId[QStringLiteral("p-odd")].productCategory.size(), 1);
    QVERIFY(!byId[QStringLiteral("p-odd")].productCategory.first().has_value());
}

void TestLocalSchema::upgradeOfPrintersWithoutDeviceColumn()
{
    LocalStore store;
    PlatformType::setOsOverride(Os::android);
    // This older table has no device column to carry over, so the upgrade has to fill the new
    // column with NULL and must not read the old one.
    LocalStore::writeOldFile(DBProvider::filePath(), QStringLiteral("layout_printers_without_device.sql"), 40);
    const QList<PrinterSetting> printers = DBProvider::db().settingPrinterList();
    QCOMPARE(printers.size(), 3);
    for (const PrinterSetting &p : printers) {
        QCOMPARE(p.selectedPrinter.ip, QString());
        QVERIFY(p.selectedPrinter.typePrinter == PrinterConnectionKind::bluetooth);
    }
    // All three rows hold NULL, which shows that the bluetooth device seen above is the reading
    // default and not a stored value.
    QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT COUNT(*) FROM setting_printers WHERE selected_printer IS NULL")).toInt(), 3);
}

void TestLocalSchema::failedUpgradeLeavesTheFileAsItWas()
{
    LocalStore store;
    PlatformType::setOsOverride(Os::android);
    // At version 33 the upgrade adds a payment-method column that this file already has: that statement fails.
    LocalStore::writeOldFile(DBProvider::filePath(), QStringLiteral("layout_no_promotions.sql"), 33);
    // The error has to reach the caller as a DbError; the checks below then show that the steps
    // already run were undone with it.
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().database());
    QVERIFY(!DBProvider::db().isOpen());

    // The file is inspected through a plain connection of its own, since going through DBProvider
    // would start the upgrade again and change what is being looked at.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    raw.setDatabaseName(DBProvider::filePath());
    QVERIFY(raw.open());
    {
        // The query lives in a block of its own so that it is gone before the connection is
        // removed; Qt warns about a connection still in use otherwise.
        QSqlQuery q(raw);
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        // Still 33: the number may not move ahead of the layout, or the next opening would skip
        // steps that never took effect.
        QCOMPARE(q.value(0).toInt(), 33);
        // Neither the promotion table nor a table from a half-done rebuild, with its name ending
        // in _new, may remain. The query therefore has to find no row.
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
                                      "('product_discount', 'setting_printers_new', 'product_categories_new')")));
        QVERIFY(!q.next());
        QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(product_categories)")));
        QStringList cols;
        while (q.next())
            cols << q.value(1).toString();
        QVERIFY(cols.contains(QStringLiteral("is_track_as_inventory")));
        // The upgrade clears devices that no longer read as one, so a device still present shows
        // that this table's old content was left alone too.
        QVERIFY(q.exec(QStringLiteral("SELECT selected_printer FROM setting_printers WHERE id = 'p-bt'")) && q.next());
        QVERIFY(!q.value(0).isNull());
    }
    raw.close();
    // The handle has to let go of the connection before removeDatabase(), which expects no
    // QSqlDatabase to refer to it any more.
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    // The next opening tries again (and fails the same way) instead of holding a half-open file.
    QVERIFY_THROWS_EXCEPTION(DbError, DBProvider::db().database());
}

void TestLocalSchema::versionAboveCurrentRunsNoStep()
{
    LocalStore store;
    PlatformType::setOsOverride(Os::linux);
    LocalStore::writeOldFile(DBProvider::filePath(), QStringLiteral("layout_with_promotions.sql"), 43);
    DBProvider::db().database();
    // The number is set to 42 although no step ran. The two checks below show that the layout is
    // still the older one, with the old inventory column and valid_period in place.
    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA user_version")).toInt(), 42);
    QVERIFY(LocalStore::columns(QStringLiteral("product_categories")).contains(QStringLiteral("is_track_as_inventory")));
    QVERIFY(LocalStore::columns(QStringLiteral("product_discount")).contains(QStringLiteral("valid_period")));
}

void TestLocalSchema::storeFilesAreOwnerOnly_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("new store") << false;
    QTest::newRow("store left readable by all") << true;
}

// The store holds unsent sales and the session's company data: no other account may read it.
void TestLocalSchema::storeFilesAreOwnerOnly()
{
    QFETCH(bool, earlierFile);
    // With a umask of 022 a new file would usually get 0644, readable by all. A result of 0600
    // must then come from the store and not from the settings of the machine running the test. The
    // umask belongs to the whole process, so it is put back below.
    const mode_t umaskBefore = ::umask(022);
    LocalStore store;
    PlatformType::setOsOverride(Os::linux);
    const QString path = DBProvider::filePath();
    // The file is made by the store, closed and then opened up to 0644, so the next opening meets
    // an existing file whose rights it has to narrow.
    if (earlierFile) {
        DBProvider::db().database();
        DBProvider::db().close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    }
    // A statement is run so that the -wal and -shm files are there to be checked. The connection
    // stays open meanwhile, because SQLite removes both when the last one closes.
    QSqlQuery write(DBProvider::db().database());
    QVERIFY(write.exec(QStringLiteral("DELETE FROM setting_printers")));
    ::umask(umaskBefore);

    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        struct stat info = {};
        QVERIFY2(::stat(QFile::encodeName(path + suffix).constData(), &info) == 0, qPrintable(path + suffix));
        // The mask drops the bits for the file type and keeps the rights; 0600 is read and write
        // for the owner and nothing for anyone else.
        QCOMPARE(info.st_mode & 0777, 0600u);
    }
}

namespace {
// Puts one row each into units, promotions, printers and transaction settings, and a sent and an
// unsent document each into invoices and orders. The other tables stay empty.
void fillEveryTable()
{
    DBProvider &db = DBProvider::db();
    Unit u;
    u.id = QStringLiteral("u1");
    db.unitAdd(u);
    ProductDiscount promo;
    promo.id = QStringLiteral("promo-1");
    promo.isActive = true;
    db.productDiscountAdd(promo);
    PrinterSetting printer;
    printer.id = QStringLiteral("printer-1");
    db.settingPrintersAdd(printer);
    db.settingTransactionSave({QStringLiteral("customer"), QStringLiteral("c1")});
    // The flag is left unset on purpose of the check: an invoice without it is stored as synced,
    // so this one counts as sent.
    SalesInvoice sent;
    sent.id = QStringLiteral("inv-sent");
    db.salesInvoiceAdd(sent);
    SalesInvoice waiting;
    waiting.id = QStringLiteral("inv-waiting");
    waiting.synced = false;
    waiting.isEdit = false;
    waiting.errorMessage = QStringLiteral("stock is not enough");
    db.salesInvoiceAdd(waiting);
    Order sentOrder;
    sentOrder.id = QStringLiteral("ord-sent");
    // Has to be set here, unlike on the invoice above: an order without the flag is stored as 0
    // and would count as unsent.
    sentOrder.synced = true;
    db.orderInvoiceReplace(sentOrder);
    Order waitingOrder;
    waitingOrder.id = QStringLiteral("ord-waiting");
    waitingOrder.synced = false;
    db.orderInvoiceReplace(waitingOrder);
}
} // namespace

void TestLocalSchema::deleteAllKeepsPrintersAndUnsentDocuments()
{
    LocalStore store;
    store.reset();
    fillEveryTable();
    // Without an argument the wipe spares documents that were never sent, as they exist nowhere
    // but in this file.
    DBProvider::db().deleteAll();
    QCOMPARE(DBProvider::db().unitList(query()).size(), 0);
    // Another company's promotions must never apply to this cart.
    QCOMPARE(DBProvider::db().productDiscountList(query()).size(), 0);
    QCOMPARE(DBProvider::db().settingTransactionGet().size(), 0);
    QCOMPARE(DBProvider::db().settingPrinterList().size(), 1);
    const QList<SalesInvoice> invoices = DBProvider::db().getLocalSalesInvoice(query());
    // Two invoices went in and one is left. The id check that follows shows it is the unsent one.
    QCOMPARE(invoices.size(), 1);
    QCOMPARE(invoices.first().id, QStringLiteral("inv-waiting"));
    // The reason an upload was refused has to survive as well, not only the document.
    QCOMPARE(invoices.first().errorMessage, QStringLiteral("stock is not enough"));
    const QList<Order> orders = DBProvider::db().getLocalOrderInvoice(query());
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.first().id, QStringLiteral("ord-waiting"));
}

void TestLocalSchema::deleteAllDiscardsUnsentDocumentsWhenConfirmed()
{
    LocalStore store;
    store.reset();
    fillEveryTable();
    // With true the unsent documents go too, and nothing in this file can bring them back. The
    // printers stay even then.
    DBProvider::db().deleteAll(true);
    QCOMPARE(DBProvider::db().getLocalSalesInvoice(query()).size(), 0);
    QCOMPARE(DBProvider::db().getLocalOrderInvoice(query()).size(), 0);
    QCOMPARE(DBProvider::db().settingPrinterList().size(), 1);
}

void TestLocalSchema::lookupIndexesOfAnOlderFile_data()
{
    QTest::addColumn<int>("span"); // between the first and the last rowid of each table
    QTest::addColumn<bool>("inPlace"); // the indexes are there once the store is open, else soon after
    // What is measured is the span of rowids, not the number of rows, so two rows set far apart
    // stand for a large table and the test stays quick.
    QTest::newRow("small tables") << 100 << true;
    QTest::newRow("large tables") << 30000 << false;
}

// A file from before the look-up indexes were kept gets them on opening, a large one from the
// bulk writer after it opened; the look-ups answer the same meanwhile.
void TestLocalSchema::lookupIndexesOfAnOlderFile()
{
    QFETCH(int, span);
    QFETCH(bool, inPlace);
    LocalStore store;
    store.reset();
    // The names from a new store serve as the reference for the reopened one. The count of 9
    // guards against a pattern that matches too little, which would make both lists equally short.
    const QStringList all = lookupIndexNames();
    QCOMPARE(all.size(), 9);
    DBProvider &db = DBProvider::db();
    db.productAddAll({entryWithItemCode(QStringLiteral("first"), QStringLiteral("111")),
                      entryWithItemCode(QStringLiteral("last"), QStringLiteral("999"))});
    SellingPrice price;
    price.id = QStringLiteral("sp-last");
    // The price belongs to the item v-last, the id the price look-ups below ask for.
    price.product = entryWithItemCode(QStringLiteral("last"), QStringLiteral("999")).products.first();
    db.sellingPriceAdd(price);
    QSqlQuery q(db.database());
    // Moves the last row away: with a span of 100 the rowids are 1 and 101, and 101 - 1 = 100. The
    // prices get a second row at the same distance.
    QVERIFY(q.exec(QStringLiteral("UPDATE product_catalogs SET rowid = %1 WHERE id = 'last'").arg(span + 1)));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO selling_price (rowid, id, product) VALUES (%1, 'sp-far', '')").arg(span + 1)));
    // Dropping the indexes gives the state of an older file. The version number is not touched, so
    // they have to come back on opening without an upgrade step.
    for (const QString &name : all)
        QVERIFY2(q.exec(QStringLiteral("DROP INDEX ") + name), qPrintable(name));
    // Ends the statement before the store closes, as an active one would keep the connection in
    // use.
    q.finish();
    db.close();

    db.database();
    // For large tables nothing is checked here: the indexes may or may not be there yet, depending
    // on how far the bulk writer has come.
    if (inPlace)
        QCOMPARE(lookupIndexNames(), all);
    // The entry has to be found in either state, with the indexes in place or still being built.
    QCOMPARE(db.entriesWithItem(QStringLiteral("999"), ItemKey::Code).size(), 1);
    QCOMPARE(db.sellingPricesOfItem(QStringLiteral("v-last"), QueryParam{1, 10}).size(), 1);
    // The empty job is only a marker. Waiting for it works because the writer takes jobs in the
    // order they were queued.
    db.bulkWriter().run([] {}).waitForFinished(); // after the pieces queued on opening
    QCOMPARE(lookupIndexNames(), all);
    // The same look-ups are run again now that the indexes are complete, and they have to give the
    // same counts.
    QCOMPARE(db.entriesWithItem(QStringLiteral("999"), ItemKey::Code).size(), 1);
    QCOMPARE(db.sellingPricesOfItem(QStringLiteral("v-last"), QueryParam{1, 10}).size(), 1);
}

QTEST_GUILESS_MAIN(TestLocalSchema)
#include "tst_localschema.moc"
