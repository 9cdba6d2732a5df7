#include "store/dbprovider.h"
#include "store/bulkwriter.h"
#include "store/dbrows.h"
#include "store/rawwrites.h"

#include "core/config.h"
#include "core/folders.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include "store/salesread.h"

#include <sqlite3.h>

using namespace DbRows;

namespace {

const QString kConnection = QStringLiteral("nelto_local");
QString g_folder;
std::function<void(const QString &)> g_sqlErrorReporter;

void run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError().text());
}

QStringList columnsOf(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    QStringList cols;
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')')))
        throw DbError(q.lastError().text());
    while (q.next())
        cols << q.value(QStringLiteral("name")).toString();
    return cols;
}

// The schema of version 42, in creation order.
const QStringList &createStatements()
{
    static const QStringList list{
        QStringLiteral("CREATE TABLE units (id TEXT PRIMARY KEY, name TEXT, code TEXT, is_active INTEGER, is_base INTEGER, "
                       "updated_at TEXT, created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE product_categories (id TEXT PRIMARY KEY, name TEXT, is_active INTEGER, "
                       "is_purchasable INTEGER, is_salable INTEGER, is_tracked_as_inventory INTEGER, is_add_on INTEGER, "
                       "updated_at TEXT, created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE product_addons (id TEXT PRIMARY KEY, id_parent_catalog TEXT, parent_catalog TEXT, "
                       "id_add_on TEXT, add_on TEXT, updated_at TEXT, created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE product_discount (id TEXT PRIMARY KEY, name TEXT, type TEXT, code TEXT, "
                       "description TEXT, is_discount_for_other_product INTEGER, is_active INTEGER, "
                       "discounted_products TEXT, departments TEXT, valid_date TEXT, valid_time TEXT, valid_day TEXT, "
                       "restricted_products TEXT, restricted_departments TEXT, reward TEXT, minimum_sales TEXT, "
                       "quota TEXT, product TEXT, unit TEXT, customer TEXT, customer_classification TEXT, "
                       "currency TEXT, quantity TEXT, amount TEXT, discount TEXT, updated_at TEXT, created_at TEXT, "
                       "deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE product_catalogs (id TEXT PRIMARY KEY, name TEXT, code TEXT, status TEXT, "
                       "description TEXT, unit_price_gross TEXT, unit_price TEXT, products TEXT, packages TEXT, "
                       "variants TEXT, add_ons TEXT, is_use_add_on INTEGER, is_add_on INTEGER, attachments TEXT, "
                       "is_active INTEGER, is_package INTEGER, is_favorite INTEGER, is_used INTEGER, "
                       "id_product_category TEXT, restricted_departments TEXT, updated_at TEXT, created_at TEXT, "
                       "deleted_at TEXT, FOREIGN KEY (id_product_category) REFERENCES product_categories (id))"),
        QStringLiteral("CREATE TABLE selling_price (id TEXT PRIMARY KEY, product TEXT, customer_classification TEXT, "
                       "department TEXT, currency TEXT, price TEXT, quantity TEXT, unit TEXT, updated_at TEXT, "
                       "created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE taxes (id TEXT PRIMARY KEY, name TEXT, code TEXT, rate INTEGER, updated_at TEXT, "
                       "created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE currencies (id TEXT PRIMARY KEY, name TEXT, code TEXT, symbol TEXT, unit TEXT, "
                       "fractional TEXT, is_base INTEGER, is_active INTEGER, updated_at TEXT, created_at TEXT, "
                       "deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE accounts (id TEXT PRIMARY KEY, name TEXT, code TEXT, alias_name TEXT, "
                       "is_cash INTEGER, is_active INTEGER, id_currency TEXT, updated_at TEXT, created_at TEXT, "
                       "deleted_at TEXT, FOREIGN KEY (id_currency) REFERENCES currencies (id))"),
        QStringLiteral("CREATE TABLE contacts (id TEXT PRIMARY KEY, name TEXT, code TEXT, bussiness_id_number TEXT, "
                       "tax_id_number TEXT, is_customer INTEGER, is_supplier INTEGER, is_employee INTEGER, "
                       "is_active INTEGER, is_synced INTEGER, credit_limit REAL, emails TEXT, phones TEXT, "
                       "addresses TEXT, contact_persons TEXT, classification TEXT, updated_at TEXT, created_at TEXT, "
                       "deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE payment_methods (id TEXT PRIMARY KEY, type TEXT, code TEXT, name TEXT, "
                       "description TEXT, department TEXT, restricted_departments TEXT, account TEXT, channel TEXT, "
                       "bank_account TEXT, image_url TEXT, digital_payment TEXT, is_cash INTEGER, is_active INTEGER, "
                       "is_default INTEGER, updated_at TEXT, created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE warehouses (id TEXT PRIMARY KEY, code TEXT, name TEXT, is_active INTEGER, "
                       "updated_at TEXT, created_at TEXT, deleted_at TEXT)"),
        QStringLiteral("CREATE TABLE orders (id TEXT PRIMARY KEY, synced INTEGER, isEdit INTEGER, error_message TEXT, "
                       "number TEXT, date TEXT, time TEXT, type TEXT, order_type TEXT, customer TEXT, department TEXT, "
                       "status TEXT, seat_count REAL, dine_in_table_code TEXT, dine_in_tables TEXT, dine_in_time TEXT, "
                       "description TEXT, seller TEXT, buyer TEXT, line_items TEXT, used_promos TEXT, "
                       "totalLength REAL, totalWidth REAL, totalHeight REAL, totalWeight REAL, totalAmount REAL, "
                       "paymentMethod TEXT, subtotal REAL, shippingAddress TEXT, deliveryService TEXT, "
                       "proofOfPaymentUrl TEXT, waybill TEXT, waybillManifests TEXT, others TEXT, down_payment TEXT, "
                       "billing_address TEXT, updated_at TEXT, created_at TEXT)"),
        QStringLiteral("CREATE TABLE sales_invoices (id TEXT PRIMARY KEY, synced INTEGER, isEdit INTEGER, "
                       "error_message TEXT, type TEXT, status TEXT, id_customer TEXT, payment_status TEXT, "
                       "customer TEXT, orders TEXT, is_recalculated INTEGER, order_type TEXT, dine_in_table_code TEXT, "
                       "dine_in_tables TEXT, date TEXT, time TEXT, number TEXT, description TEXT, delivery_dates TEXT, "
                       "line_amount_type TEXT, line_items TEXT, used_promos TEXT, final_discount TEXT, others TEXT, "
                       "other_fields TEXT, warehouse TEXT, department TEXT, payments TEXT, down_payment TEXT, "
                       "billing_address TEXT, subtotal_origin REAL, subtotal REAL, total_discount_origin REAL, "
                       "total_discount REAL, subtotal_before_tax_origin REAL, subtotal_before_tax REAL, "
                       "total_tax_origin REAL, total_tax REAL, total_cash_amount_origin REAL, total_cash_amount REAL, "
                       "total_amount_origin REAL, total_amount REAL, receivable_origin REAL, receivable REAL, "
                       "balance_origin REAL, balance REAL, pos_payment_amount REAL, updated_at TEXT, created_at TEXT, "
                       "FOREIGN KEY (id_customer) REFERENCES contacts (id))"),
        QStringLiteral("CREATE TABLE setting_printers (id TEXT PRIMARY KEY, selected_printer TEXT, type TEXT, "
                       "paper_size TEXT, all_receipt INTEGER, order_ticket INTEGER, delivery_address INTEGER, "
                       "product_category TEXT)"),
        QStringLiteral("CREATE TABLE add_ons (id TEXT PRIMARY KEY, name TEXT, code TEXT, category TEXT, status TEXT, "
                       "description TEXT, unit TEXT, unit_price_gross TEXT, unit_price TEXT, products TEXT, "
                       "quantity TEXT, attachments TEXT, is_active INTEGER, is_add_on INTEGER, is_used INTEGER, "
                       "id_product_category TEXT, updated_at TEXT, created_at TEXT, deleted_at TEXT, "
                       "FOREIGN KEY (id_product_category) REFERENCES product_categories (id))"),
        QStringLiteral("CREATE TABLE setting_transactions (key TEXT PRIMARY KEY, value TEXT)"),
    };
    return list;
}

// The promotion table as files before the promotion columns of version 36 (phones) / 5 (desktop) had it.
const QString kOlderPromotionTable = QStringLiteral(
    "CREATE TABLE product_discount (id TEXT PRIMARY KEY, name TEXT, type TEXT, code TEXT, description TEXT, "
    "is_discount_for_other_product INTEGER, is_active INTEGER, discounted_products TEXT, departments TEXT, "
    "valid_period TEXT, valid_day TEXT, quota TEXT, product TEXT, unit TEXT, customer TEXT, "
    "customer_classification TEXT, currency TEXT, quantity TEXT, amount TEXT, discount TEXT, updated_at TEXT, "
    "created_at TEXT, deleted_at TEXT)");

// Copies the printers into the rebuilt table; a stored device is kept when it still reads as one.
void copyPrinters(QSqlDatabase &db)
{
    const QStringList old = columnsOf(db, QStringLiteral("setting_printers"));
    if (old.isEmpty())
        return;
    const QStringList wanted{QStringLiteral("id"),           QStringLiteral("type"),
                             QStringLiteral("paper_size"),   QStringLiteral("all_receipt"),
                             QStringLiteral("order_ticket"), QStringLiteral("delivery_address"),
                             QStringLiteral("product_category"), QStringLiteral("selected_printer")};
    QStringList select;
    for (const QString &c : wanted)
        select << (old.contains(c) ? c : QStringLiteral("NULL AS ") + c);
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT ") + select.join(QLatin1Char(',')) + QStringLiteral(" FROM setting_printers")))
        throw DbError(rows.lastError().text());
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO setting_printers_new (id,selected_printer,type,paper_size,all_receipt,"
                                       "order_ticket,delivery_address,product_category) VALUES (?,?,?,?,?,?,?,?)")))
        throw DbError(insert.lastError().text());
    while (rows.next()) {
        QVariant device(QMetaType::fromType<QString>());
        const QJsonValue stored = decode(QJsonValue::fromVariant(rows.value(7)));
        if (stored.isObject() && SelectedPrinter::read(stored.toObject()))
            device = rows.value(7);
        insert.addBindValue(rows.value(0));
        insert.addBindValue(device);
        for (int i = 1; i <= 6; ++i)
            insert.addBindValue(rows.value(i));
        if (!insert.exec())
            throw DbError(insert.lastError().text());
    }
}

void copyCategories(QSqlDatabase &db)
{
    const QStringList old = columnsOf(db, QStringLiteral("product_categories"));
    if (old.isEmpty())
        return;
    // Older files spell the inventory flag is_track_as_inventory.
    QString tracked = QStringLiteral("NULL");
    if (old.contains(QStringLiteral("is_track_as_inventory")))
        tracked = QStringLiteral("is_track_as_inventory");
    else if (old.contains(QStringLiteral("is_tracked_as_inventory")))
        tracked = QStringLiteral("is_tracked_as_inventory");
    run(db, QStringLiteral("INSERT INTO product_categories_new (id,name,is_active,is_purchasable,is_salable,"
                           "is_tracked_as_inventory,is_add_on,updated_at,created_at,deleted_at) "
                           "SELECT id,name,is_active,is_purchasable,is_salable,%1,is_add_on,updated_at,created_at,"
                           "deleted_at FROM product_categories")
                .arg(tracked));
}

// The tables whose newest stamps each sync increment reads.
const SyncedTable *const kSyncedTables[] = {
    &SyncedTables::contacts,   &SyncedTables::sellingPrices, &SyncedTables::units,    &SyncedTables::taxes,
    &SyncedTables::accounts,   &SyncedTables::paymentMethods, &SyncedTables::warehouses, &SyncedTables::promos,
    &SyncedTables::addOns,     &SyncedTables::categories,    &SyncedTables::products, &SyncedTables::productAddons,
};

QString stampIndexName(const SyncedTable &table, Stamp which)
{
    return QStringLiteral("%1_by_%2").arg(QLatin1String(table.name), QLatin1String(SyncedTable::column(which)));
}

// The newest stamps are read from these instead of a scan of the whole table; NULL stamps are
// left out, so the deletion stamps, mostly NULL, cost the bulk writes next to nothing. A table
// of an older layout without the column gets none.
void ensureStampIndexes(QSqlDatabase &db)
{
    QSet<QString> existing;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
            throw DbError(q.lastError().text());
        while (q.next())
            existing.insert(q.value(0).toString());
    }
    QStringList create;
    for (const SyncedTable *table : kSyncedTables) {
        QStringList columns;
        for (const Stamp which : {Stamp::Created, Stamp::Updated, Stamp::Deleted}) {
            if (existing.contains(stampIndexName(*table, which)))
                continue;
            if (columns.isEmpty())
                columns = columnsOf(db, QString::fromLatin1(table->name));
            const QString column = QString::fromLatin1(SyncedTable::column(which));
            if (columns.contains(column))
                create << QStringLiteral("CREATE INDEX %1 ON %2 (%3) WHERE %3 IS NOT NULL")
                              .arg(stampIndexName(*table, which), QLatin1String(table->name), column);
        }
    }
    if (create.isEmpty())
        return;
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const QString &sql : std::as_const(create))
            run(db, sql);
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// A line's prices are found by its item id, an entry by its own code or by an item's id or code:
// kept at every write, so no look-up waits for a scan. Each with its table.
QList<QPair<QString, QString>> lookupIndexes()
{
    QList<QPair<QString, QString>> out{
        {QStringLiteral("selling_price"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS selling_price_by_item ON selling_price (%1)").arg(sellingPriceItemKey())},
        {QStringLiteral("product_catalogs"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS product_catalogs_by_code ON product_catalogs (code)")},
    };
    // Partial: an entry has a row in the index of each item it has, most entries one or two.
    for (int n = 0; n < kItemSlots; ++n) {
        for (const char *field : {"id", "code"}) {
            out.append({QStringLiteral("product_catalogs"),
                        QStringLiteral("CREATE INDEX IF NOT EXISTS product_catalogs_item_%1_%2 ON product_catalogs (%3) "
                                       "WHERE %3 IS NOT NULL")
                            .arg(QLatin1String(field))
                            .arg(n)
                            .arg(catalogueItemKey(n, field))});
        }
    }
    out.append({QStringLiteral("product_catalogs"),
                QStringLiteral("CREATE INDEX IF NOT EXISTS product_catalogs_more_items ON product_catalogs (%1) "
                               "WHERE %1 IS NOT NULL")
                    .arg(catalogueMoreItems())});
    return out;
}

// A table past this many rowids gets a missing look-up index from the bulk writer after the store
// opened: built here, the indexes of a large catalogue would hold the first start after an update
// for seconds. Meanwhile the look-ups answer the same, by a scan.
constexpr qint64 kIndexInPlaceRows = 20000;

// Creates the missing look-up indexes of small tables; gives back those of large ones.
QStringList ensureLookupIndexes(QSqlDatabase &db)
{
    QSet<QString> existing;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
            throw DbError(q.lastError().text());
        while (q.next())
            existing.insert(q.value(0).toString());
    }
    QStringList later;
    QHash<QString, bool> large;
    for (const auto &[table, sql] : lookupIndexes()) {
        const QString name = sql.section(QLatin1Char(' '), 5, 5); // CREATE INDEX IF NOT EXISTS <name>
        if (existing.contains(name))
            continue;
        if (!large.contains(table)) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT coalesce(max(rowid) - min(rowid), 0) FROM ") + table) || !q.next())
                throw DbError(q.lastError().text());
            large.insert(table, q.value(0).toLongLong() > kIndexInPlaceRows);
        }
        if (large.value(table))
            later << sql;
        else
            run(db, sql);
    }
    return later;
}

// Indexes for the till's lists: the product list is read in name order and filtered on these columns;
// the completed sales by status, newest day and time first (their order is read before their rows);
// the documents waiting for their upload.
void ensureIndexes(QSqlDatabase &db)
{
    run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS product_catalogs_by_name ON product_catalogs "
                           "(name, code, is_add_on, deleted_at)"));
    run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS sales_invoices_by_day ON sales_invoices (status, date, time)"));
    // The sales and orders waiting for their upload, read at every upload and as the sales list opens:
    // a few rows among thousands of long ones.
    run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS sales_invoices_waiting ON sales_invoices (date, time) "
                           "WHERE synced != 1"));
    run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS orders_waiting ON orders (date, time) WHERE synced != 1"));
    ensureStampIndexes(db);
}

} // namespace

DBProvider &DBProvider::db()
{
    static DBProvider instance;
    return instance;
}

void DBProvider::setDatabaseFolder(const QString &folder)
{
    g_folder = folder;
}

QString DBProvider::databaseFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DBProvider::fileName()
{
    return PlatformType::isDesktop() ? QStringLiteral("nelto_vemo.db") : QStringLiteral("nelto_vemo_resto.db");
}

QString DBProvider::filePath()
{
    return QDir(databaseFolder()).filePath(fileName());
}

void DBProvider::setSqlErrorReporter(std::function<void(const QString &)> reporter)
{
    g_sqlErrorReporter = std::move(reporter);
}

QSqlDatabase DBProvider::database()
{
    if (m_open)
        return m_db;
    return initDB();
}

QSqlDatabase DBProvider::initDB()
{
    if (m_open)
        return m_db;
    if (!PlatformType::isDesktop())
        qCDebug(lcLocalDb) << "On Open database";
    Folders::makeOwnerOnly(databaseFolder());
    // Owner-only before SQLite opens it: its journal files take the mode of the store file.
    QFile file(filePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.close();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::setPermissions(filePath() + QLatin1String(suffix), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QSqlDatabase::contains(kConnection))
        QSqlDatabase::removeDatabase(kConnection);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(filePath());
    QStringList laterIndexes;
    if (!db.open()) {
        const QString error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw DbError(error);
    }
    try {
        run(db, QStringLiteral("PRAGMA synchronous=FULL"));
        run(db, QStringLiteral("PRAGMA mmap_size=0"));
        run(db, QStringLiteral("PRAGMA cache_size=-16384"));
        run(db, QStringLiteral("PRAGMA journal_size_limit=%1").arg(kLogFileLimitBytes));
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            throw DbError(q.lastError().text());
        const int stored = q.value(0).toInt();
        q.finish();
        if (stored != schemaVersion) {
            run(db, QStringLiteral("BEGIN EXCLUSIVE"));
            try {
                if (stored == 0)
                    onCreateDb(db, schemaVersion);
                else if (stored < schemaVersion)
                    onUpgrade(db, stored, schemaVersion);
                run(db, QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
                run(db, QStringLiteral("COMMIT"));
            } catch (...) {
                QSqlQuery rollback(db);
                rollback.exec(QStringLiteral("ROLLBACK"));
                throw;
            }
        }
        // Set once the file is at the current version, so a failed upgrade leaves the file untouched.
        // WAL: sales commit with a full sync, bulk pages of master data relax it.
        run(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        ensureIndexes(db);
        laterIndexes = ensureLookupIndexes(db);
        m_textIndexes = std::make_unique<TextIndexes>(
            db, std::vector<std::pair<const char *, const char *>>{{"product_catalogs", "products"},
                                                                   {"selling_price", "product"}});
        m_textIndexes->prepare();
        m_rawWrites = std::make_unique<RawWrites>(db);
        if (sqlite3 *handle = sqliteHandle(db)) {
            sqlite3_busy_handler(handle, &DBProvider::onBusy, this);
            sqlite3_commit_hook(handle, &DBProvider::onCommit, this);
        }
    } catch (const DbError &) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw;
    }
    m_db = db;
    m_open = true;
    // Missing only once, in a large file from before they were kept: one piece each, so that a
    // sale waits for one index at most.
    for (const QString &sql : std::as_const(laterIndexes)) {
        bulkWriter().run([sql] {
            BulkWriter::current()->inTransaction([&] { BulkWriter::current()->write(DbWrite{sql, {}}); });
        });
    }
    return m_db;
}

void DBProvider::close()
{
    m_bulkWriter.reset();
    LocalSalesRead::endAll();
    m_checkpointPages = kCheckpointPages;
    m_statements.clear();
    m_rawWrites.reset();
    m_textIndexes.reset();
    if (m_open) {
        m_db.close();
        m_db = QSqlDatabase();
        m_open = false;
    }
    if (QSqlDatabase::contains(kConnection))
        QSqlDatabase::removeDatabase(kConnection);
}

void DBProvider::onCreateDb(QSqlDatabase &db, int)
{
    for (const QString &sql : createStatements())
        run(db, sql);
}

void DBProvider::onUpgrade(QSqlDatabase &db, int oldVersion, int newVersion)
{
    // Statements gathered here run after the rebuild below, in the order added.
    QStringList batch;
    bool addPaymentColumn = false;
    bool createPromotionTable = false;
    if (PlatformType::isDesktop()) {
        addPaymentColumn = createPromotionTable = oldVersion < 5;
    } else {
        addPaymentColumn = oldVersion < 34;
        createPromotionTable = oldVersion < 36;
    }
    if (addPaymentColumn)
        batch << QStringLiteral("ALTER TABLE payment_methods ADD COLUMN restricted_departments TEXT;");
    if (createPromotionTable)
        batch << kOlderPromotionTable;

    if (oldVersion < newVersion) {
        struct Column
        {
            const char *table;
            const char *column;
        };
        static const Column added[] = {
            {"product_discount", "valid_date"},     {"product_discount", "valid_time"},
            {"product_discount", "restricted_products"}, {"product_discount", "restricted_departments"},
            {"product_discount", "reward"},         {"product_discount", "minimum_sales"},
            {"sales_invoices", "used_promos"},      {"orders", "used_promos"},
            {"product_catalogs", "restricted_departments"},
        };
        QHash<QString, QStringList> existing;
        for (const char *t : {"product_discount", "sales_invoices", "orders", "product_catalogs"})
            existing.insert(QString::fromLatin1(t), columnsOf(db, QString::fromLatin1(t)));
        for (const Column &c : added) {
            const QString table = QString::fromLatin1(c.table);
            const QString column = QString::fromLatin1(c.column);
            if (!existing.value(table).contains(column))
                batch << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(table, column);
        }

        run(db, QStringLiteral("CREATE TABLE setting_printers_new (id TEXT PRIMARY KEY, selected_printer TEXT, "
                               "type TEXT, paper_size TEXT, all_receipt INTEGER, order_ticket INTEGER, "
                               "delivery_address INTEGER, product_category TEXT)"));
        run(db, QStringLiteral("CREATE TABLE product_categories_new (id TEXT PRIMARY KEY, name TEXT, is_active INTEGER, "
                               "is_purchasable INTEGER, is_salable INTEGER, is_tracked_as_inventory INTEGER, "
                               "is_add_on INTEGER, updated_at TEXT, created_at TEXT, deleted_at TEXT)"));
        copyPrinters(db);
        copyCategories(db);
        run(db, QStringLiteral("DROP TABLE IF EXISTS setting_printers"));
        run(db, QStringLiteral("DROP TABLE IF EXISTS product_categories"));
        run(db, QStringLiteral("ALTER TABLE setting_printers_new RENAME TO setting_printers"));
        run(db, QStringLiteral("ALTER TABLE product_categories_new RENAME TO product_categories"));
        qCDebug(lcLocalDb) << "settingPrinters Migrate ==== " << columnsOf(db, QStringLiteral("setting_printers"));
        qCDebug(lcLocalDb) << "productCategories Migrate ==== " << columnsOf(db, QStringLiteral("product_categories"));
    }

    for (const QString &sql : batch)
        run(db, sql);
}

void DBProvider::deleteAll(bool discardUnsyncedDocuments)
{
    static const char *const tables[] = {"units",          "product_categories", "product_catalogs", "taxes",
                                         "currencies",     "accounts",           "contacts",         "sales_invoices",
                                         "orders",         "product_addons",     "payment_methods",  "add_ons",
                                         "setting_transactions", "warehouses",   "selling_price",    "product_discount"};
    // Pieces queued on the writer (a copy's page, the server's sales of a list) were meant for the
    // store as it is now: they land before it is emptied, never in the emptied store.
    if (m_bulkWriter) {
        QFuture<void> queued = m_bulkWriter->run([] {});
        m_bulkWriter->commitSoon();
        try {
            queued.waitForFinished();
        } catch (...) {
            // A commit of theirs failed: their owners are told through their own futures, and
            // the store is emptied all the same.
        }
    }
    inTransaction([&] {
        for (const char *t : tables) {
            const QString table = QString::fromLatin1(t);
            const bool document = table == u"sales_invoices" || table == u"orders";
            if (document && !discardUnsyncedDocuments)
                exec(QStringLiteral("DELETE FROM %1 WHERE synced = ?").arg(table), {1});
            else
                exec(QStringLiteral("DELETE FROM ") + table, {});
        }
    });
    // Emptying a whole table does not reach the update hook.
    if (m_textIndexes)
        m_textIndexes->reset();
}

void DBProvider::inBulkTransaction(const std::function<void()> &fn)
{
    // Downloaded master data can be fetched again: its pages need not wait for the disk. The next
    // fully synced commit (a sale) makes them durable too.
    QSqlDatabase db = database();
    run(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A page of prices is larger than the default 1000-page WAL: check-point less often while loading.
    const QString checkpoints = QStringLiteral("PRAGMA wal_autocheckpoint=%1");
    run(db, checkpoints.arg(m_checkpointPages ? 8192 : 0));
    try {
        inTransaction(fn);
    } catch (...) {
        run(db, QStringLiteral("PRAGMA synchronous=FULL"));
        run(db, checkpoints.arg(m_checkpointPages));
        throw;
    }
    run(db, QStringLiteral("PRAGMA synchronous=FULL"));
    run(db, checkpoints.arg(m_checkpointPages));
}

void DBProvider::inTransaction(const std::function<void()> &fn)
{
    QSqlDatabase db = database();
    // The write lock is taken up front: with the bulk writer committing in between, a transaction
    // that read first could not write after (a busy snapshot waits for nothing).
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QString error = db.lastError().text();
        db.rollback();
        throw DbError(error);
    }
}

QSqlQuery &DBProvider::prepared(const QString &sql)
{
    if (const auto it = m_statements.constFind(sql); it != m_statements.constEnd())
        return **it;
    auto q = std::make_shared<QSqlQuery>(database());
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        throw DbError(q->lastError().text());
    m_statements.insert(sql, q);
    return *q;
}

int DBProvider::onBusy(void *provider, int tries)
{
    // As long as the driver's own busy timeout, asking again every millisecond.
    constexpr qint64 kBusyTimeoutMs = 5000;
    auto *self = static_cast<DBProvider *>(provider);
    if (tries == 0)
        self->m_busySince.start();
    if (self->m_bulkWriter)
        self->m_bulkWriter->giveWay();
    if (self->m_busySince.elapsed() >= kBusyTimeoutMs)
        return 0;
    sqlite3_sleep(1);
    return 1;
}

int DBProvider::onCommit(void *provider)
{
    // The bulk writer's check-points wait for the till to rest.
    if (BulkWriter *writer = static_cast<DBProvider *>(provider)->m_bulkWriter.get())
        writer->tillCommitted();
    return 0;
}

BulkWriter &DBProvider::bulkWriter()
{
    const QSqlDatabase db = database();
    if (!m_bulkWriter) {
        // While the writer copies, a sale's commit here would otherwise run the check-point of the
        // copy's log on the UI thread.
        m_bulkWriter = std::make_unique<BulkWriter>(db.databaseName(), [this](bool copying) {
            m_checkpointPages = copying ? 0 : kCheckpointPages;
            if (sqlite3 *handle = m_open ? sqliteHandle(m_db) : nullptr)
                sqlite3_wal_autocheckpoint(handle, m_checkpointPages);
        });
    }
    return *m_bulkWriter;
}

void DBProvider::write(const DbWrite &statement)
{
    if (BulkWriter *bulk = BulkWriter::current()) {
        bulk->write(statement);
        return;
    }
    database();
    if (m_rawWrites && m_rawWrites->valid())
        m_rawWrites->run(statement);
    else
        exec(statement.sql, statement.values);
}

QSqlQuery &DBProvider::exec(const QString &sql, const QVariantList &args)
{
    QSqlQuery &q = prepared(sql);
    for (int i = 0; i < args.size(); ++i)
        q.bindValue(i, args.at(i));
    if (!q.exec()) {
        const QString error = q.lastError().text();
        q.finish();
        throw DbError(error);
    }
    return q;
}

QList<QJsonObject> DBProvider::select(const QString &sql, const QVariantList &args)
{
    QSqlQuery &q = exec(sql, args);
    QList<QJsonObject> rows;
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << rec.fieldName(i);
    while (q.next()) {
        QJsonObject row;
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.value(i);
            row.insert(names.at(i), v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(v));
        }
        rows.append(row);
    }
    q.finish();
    return rows;
}

bool DBProvider::available(const SyncedTable &table)
{
    return !select(QStringLiteral("SELECT * FROM ") + QLatin1String(table.name) + QStringLiteral(" LIMIT 1"), {}).isEmpty();
}

std::optional<QString> DBProvider::newestStamp(const SyncedTable &table, Stamp which)
{
    const QString name = QString::fromLatin1(table.name);
    const QString column = QString::fromLatin1(SyncedTable::column(which));
    // From the stamp's index, which holds no NULL stamp: a table with rows and none found has only NULLs.
    const QList<QJsonObject> rows = select(
        QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL ORDER BY %2 DESC LIMIT 1").arg(name, column), {});
    if (rows.isEmpty()) {
        if (!available(table))
            throw DbError(QStringLiteral("no rows in %1").arg(name));
        return std::nullopt;
    }
    const QJsonValue v = rows.first().value(column);
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

QString DBProvider::newestStampText(const SyncedTable &table, Stamp which)
{
    if (std::optional<QString> stamp = newestStamp(table, which))
        return *stamp;
    switch (table.onNull(which)) {
    case NullStamp::Nothing:
        return QString();
    case NullStamp::NoData:
        return QStringLiteral("No Data");
    case NullStamp::Error:
        break;
    }
    throw DbError(QStringLiteral("no %1 stamp in %2").arg(QLatin1String(SyncedTable::column(which)), QLatin1String(table.name)));
}

qint64 DBProvider::count(const QString &sql)
{
    QSqlQuery &q = exec(sql, {});
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

void reportSqlError(const QString &error)
{
    if (g_sqlErrorReporter)
        g_sqlErrorReporter(error.left(300));
}
