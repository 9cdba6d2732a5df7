#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/jsonlist.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
const QString kSlug = QStringLiteral("toko.demo");
const QString kNumberUsed = QStringLiteral("The number PST-AB12C is already used");
const QString kStockRefusal = QStringLiteral("Kopi Susu will cause the stock of Gudang Utama to be minus");

QJsonObject fixture(const QString &name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonArray fixtureArray(const QString &name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).array();
}

QJsonObject merged(QJsonObject base, const QJsonObject &patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

SalesInvoice storedSale(const QJsonObject &patch = {})
{
    return SalesInvoice::fromJson(merged(fixture(QStringLiteral("sale_stored.json")), patch));
}

Order storedOrder(const QJsonObject &patch = {})
{
    return Order::fromJson(merged(fixture(QStringLiteral("order_stored.json")), patch));
}

// Nested records the body carries in their own writers' form are taken from those writers; the keys
// a fixture's promotion spells out beside "<other keys>" (its currency) are compared as written there.
QJsonArray withPromoWriter(QJsonArray usedPromos, const QList<UsedPromo> &promos)
{
    for (qsizetype i = 0; i < usedPromos.size(); ++i) {
        QJsonObject p = usedPromos.at(i).toObject();
        QJsonObject promo = promos.at(i).promo.toJson();
        const QJsonObject pinned = p.value(QStringLiteral("promo")).toObject();
        for (auto it = pinned.begin(); it != pinned.end(); ++it) {
            if (it.key() != u"<other keys>")
                promo.insert(it.key(), it.value());
        }
        p.insert(QStringLiteral("promo"), promo);
        usedPromos.replace(i, p);
    }
    return usedPromos;
}

QJsonObject expectedSaleBody(const QString &name, const SalesInvoice &sale)
{
    QJsonObject body = fixture(name);
    body.insert(QStringLiteral("used_promos"), withPromoWriter(body.value(QStringLiteral("used_promos")).toArray(), sale.usedPromos));
    QJsonArray others = body.value(QStringLiteral("others")).toArray();
    QJsonObject first = others.at(0).toObject();
    first.insert(QStringLiteral("account"), sale.others.first().account->toJson());
    others.replace(0, first);
    body.insert(QStringLiteral("others"), others);
    return body;
}

QJsonObject expectedOrderBody(const Order &order, bool forEdit)
{
    QJsonObject body = fixture(QStringLiteral("order_body.json"));
    body.insert(QStringLiteral("used_promos"), withPromoWriter(body.value(QStringLiteral("used_promos")).toArray(), order.usedPromos));
    QJsonArray lines = body.value(QStringLiteral("line_items")).toArray();
    QJsonObject second = lines.at(1).toObject();
    second.insert(QStringLiteral("packages"), JsonList::write(*order.lineItems.at(1).packages));
    lines.replace(1, second);
    body.insert(QStringLiteral("line_items"), lines);
    if (forEdit) {
        body.insert(QStringLiteral("id"), order.id);
        body.insert(QStringLiteral("others"), fixtureArray(QStringLiteral("order_edit_others.json")));
        body.insert(QStringLiteral("reason"), QStringLiteral("Edited by Toko"));
    } else {
        body.insert(QStringLiteral("others"), JsonList::write(order.others));
    }
    return body;
}

// Runs one of the four sale uploads by name.
QCoro::Task<> upload(PaymentRepository &repo, QString call, SalesInvoice sale)
{
    if (call == u"postAPIOrder")
        co_await repo.postAPIOrder(sale);
    else if (call == u"editAPIOrder")
        co_await repo.editAPIOrder(sale);
    else if (call == u"postAPICart")
        co_await repo.postAPICart(sale);
    else
        co_await repo.editAPICart(sale);
}

bool isEditCall(const QString &call)
{
    return call.startsWith(u"edit");
}

template<class T>
std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        waitTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::optional<ServerError> serverErrorOf(std::exception_ptr e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const ServerError &s) {
        return s;
    } catch (...) {
    }
    return std::nullopt;
}

bool isHttpFailure(std::exception_ptr e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const HttpFailure &) {
        return true;
    } catch (...) {
    }
    return false;
}

// synced, isEdit and error_message of a local row; empty when there is no such row.
QVariantList marks(const QString &table, const QString &id)
{
    QSqlQuery q(DBProvider::db().database());
    q.prepare(QStringLiteral("SELECT synced, isEdit, error_message FROM ") + table + QStringLiteral(" WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return {};
    return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()};
}

QStringList ids(const QString &table)
{
    QSqlQuery q(DBProvider::db().database());
    q.exec(QStringLiteral("SELECT id FROM ") + table + QStringLiteral(" ORDER BY id"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<SalesInvoice> localSale(const QString &id)
{
    QueryParam p;
    p.filter = QStringLiteral("id = ?");
    p.filterArgs = {id};
    const QList<SalesInvoice> rows = DBProvider::db().getLocalSalesInvoice(p);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<Order> localOrder(const QString &id)
{
    QueryParam p;
    p.filter = QStringLiteral("id = ?");
    p.filterArgs = {id};
    const QList<Order> rows = DBProvider::db().getLocalOrderInvoice(p);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QStringList promoIds(const QList<UsedPromo> &promos)
{
    QStringList out;
    for (const UsedPromo &p : promos)
        out << p.id.value_or(QString());
    return out;
}

QJsonArray serverPromos(int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("srv-pr-%1").arg(i)}, {"parent_line_number", 1},
                               {"promo", QJsonObject{{"id", QStringLiteral("srv-pr-%1").arg(i)}}}});
    return out;
}
} // namespace

class TestPosting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }

    void init()
    {
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        m_office->seed(QJsonDocument::fromJson(
                           "{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                           "\"users\":[{\"email\":\"kasir@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}],"
                           "\"data\":{\"toko.demo\":{\"sales_invoices\":[],\"orders\":[]}}}")
                           .object());
        signInTo(*m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), "kasir@toko.test",
                 "{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}", "{\"id\":\"d1\",\"name\":\"Pusat\"}");

        DBProvider::db().close();
        QFile::remove(DBProvider::filePath());
        DBProvider::db().database();
    }

    void cleanup() { DBProvider::db().close(); }

    // ---------------------------------------------------------------- sales invoices

    void completedSaleBodies_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");
        QTest::newRow("post") << "postAPIOrder" << "sale_post_body.json";
        QTest::newRow("put") << "editAPIOrder" << "sale_put_body.json";
    }

    void completedSaleBodies()
    {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        const SalesInvoice sale = storedSale();
        DBProvider::db().salesInvoiceAdd(sale);
        m_office->insert(kSlug, "sales_invoices", {{"id", sale.id}, {"number", sale.number}});
        PaymentRepository repo;
        waitTask(upload(repo, call, sale));
        const LoggedRequest sent = lastRequest(isEditCall(call) ? "PUT" : "POST", "/sales_invoices");
        QCOMPARE(sent.path, isEditCall(call) ? QStringLiteral("/sales_invoices/inv-local-1") : QStringLiteral("/sales_invoices"));
        QCOMPARE(sent.json().toObject(), expectedSaleBody(expected, sale));
    }

    void conditionalKeys_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QStringList>("absent");
        const QJsonObject noDiscount{{"final_discount", QJsonObject{}}};
        QTest::newRow("post without final discount")
            << "postAPIOrder" << noDiscount << QJsonObject{} << QStringList{"final_discount", "transaction_discountfinal"};
        QTest::newRow("put without final discount") << "editAPIOrder" << noDiscount << QJsonObject{} << QStringList{"final_discount"};
        QTest::newRow("post amount final discount")
            << "postAPIOrder"
            << QJsonObject{{"final_discount", QJsonObject{{"rate", 4.86}, {"amount", 1700}, {"input_type", "amount"}, {"type", "after_taxes"}}}}
            << QJsonObject{{"final_discount", QJsonObject{{"input_type", "amount"}, {"amount", 1700}, {"amount_origin", 1700}, {"type", "after_taxes"}}},
                           {"transaction_discountfinal", "after_taxes"}}
            << QStringList{};
        const QJsonObject noOthers{{"others", QJsonArray{}}};
        QTest::newRow("post without other charges") << "postAPIOrder" << noOthers << QJsonObject{} << QStringList{"others", "other_fields"};
        QTest::newRow("put without other charges") << "editAPIOrder" << noOthers << QJsonObject{} << QStringList{"others", "other_fields"};
        const QJsonArray fields{QJsonObject{{"id", "of-1"}, {"type", "text"}, {"key", "plat"}, {"value", "B 1234 XY"}}};
        QTest::newRow("post with other fields") << "postAPIOrder" << QJsonObject{{"other_fields", fields}}
                                                << QJsonObject{{"other_fields", fields}} << QStringList{};
        QTest::newRow("put with other fields") << "editAPIOrder" << QJsonObject{{"other_fields", fields}}
                                               << QJsonObject{{"other_fields", fields}} << QStringList{};
        const QJsonObject tableWithoutId{
            {"dine_in_tables", QJsonArray{QJsonObject{{"id", ""}, {"name", "Take Away"}, {"code", ""}}}}};
        QTest::newRow("post table without id") << "postAPIOrder" << tableWithoutId << QJsonObject{{"dine_in_table_code", "T1"}}
                                               << QStringList{"dine_in_tables"};
        QTest::newRow("put table without id") << "editAPIOrder" << tableWithoutId << QJsonObject{{"dine_in_table_code", "T1"}}
                                              << QStringList{"dine_in_tables"};
        const QJsonObject downPayment{{"status", "paid"}, {"amount", 20000}};
        QTest::newRow("post down payment") << "postAPIOrder" << QJsonObject{{"down_payment", downPayment}}
                                           << QJsonObject{{"down_payment", downPayment}} << QStringList{};
        QTest::newRow("put down payment") << "editAPIOrder" << QJsonObject{{"down_payment", downPayment}}
                                          << QJsonObject{{"down_payment", downPayment}} << QStringList{};
        QTest::newRow("post down payment of 0")
            << "postAPIOrder" << QJsonObject{{"down_payment", QJsonObject{{"status", "paid"}, {"amount", 0}}}} << QJsonObject{}
            << QStringList{"down_payment"};
        QTest::newRow("put paid held order")
            << "editAPIOrder" << QJsonObject{{"orders", QJsonArray{QJsonObject{{"id", "ord-9"}, {"number", "PST-XY99Z"}}}}}
            << QJsonObject{{"order", QJsonObject{{"id", "ord-9"}}}} << QStringList{"dine_in_table_code", "dine_in_tables"};
    }

    void conditionalKeys()
    {
        QFETCH(QString, call);
        QFETCH(QJsonObject, patch);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        const SalesInvoice sale = storedSale(patch);
        DBProvider::db().salesInvoiceAdd(sale);
        m_office->insert(kSlug, "sales_invoices", {{"id", sale.id}, {"number", sale.number}});
        PaymentRepository repo;
        waitTask(upload(repo, call, sale));
        const QJsonObject body = lastRequest(isEditCall(call) ? "PUT" : "POST", "/sales_invoices").json().toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(body.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!body.contains(key), qPrintable(key));
    }

    void cartBodies_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("post") << "postAPICart";
        QTest::newRow("put") << "editAPICart";
    }

    void cartBodies()
    {
        QFETCH(QString, call);
        const SalesInvoice sale = storedSale({{"status", "draft"}, {"payment_status", "unpaid"}});
        DBProvider::db().salesInvoiceAdd(sale);
        m_office->insert(kSlug, "sales_invoices", {{"id", sale.id}, {"number", sale.number}});
        PaymentRepository repo;
        waitTask(upload(repo, call, sale));
        const bool edit = isEditCall(call);
        const QJsonObject body = lastRequest(edit ? "PUT" : "POST", "/sales_invoices").json().toObject();

        SalesInvoice sent = sale;
        PaymentRepository::rewriteFreeLines(sent);
        QJsonObject expected = fixture(QStringLiteral("cart_body.json"));
        expected.insert("line_items", JsonList::write(sent.lineItems));
        expected.insert("payments", JsonList::write(sale.payments));
        expected.insert("others", JsonList::write(sale.others));
        expected.insert("id", edit ? sale.id : QString());
        expected.insert("reason", edit ? QStringLiteral("Edited by Toko") : QString());
        if (edit) {
            expected.insert("created", sale.created.toJson());
            expected.insert("updated", sale.updated.toJson());
        }
        QCOMPARE(body, expected);
        // The free line travels as a line of 1 with a full discount.
        const QJsonObject free = body.value("line_items").toArray().at(2).toObject();
        QCOMPARE(free.value("unit_price").toDouble(), 1.0);
        QCOMPARE(free.value("discount").toObject(), (QJsonObject{{"type", "rate"}, {"amount", 1}, {"rate", 100}}));
    }

    void cartWithoutFinalDiscountSendsNull()
    {
        const SalesInvoice sale = storedSale({{"status", "draft"}, {"final_discount", QJsonObject{}}});
        DBProvider::db().salesInvoiceAdd(sale);
        PaymentRepository repo;
        waitTask(repo.postAPICart(sale));
        const QJsonObject body = lastRequest("POST", "/sales_invoices").json().toObject();
        QVERIFY(body.contains("final_discount"));
        QVERIFY(body.value("final_discount").isNull());
    }

    void heldOrderLookup_data()
    {
        QTest::addColumn<QJsonArray>("localOrders");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<QStringList>("remaining");
        const QJsonObject older{{"id", "ord-old"}, {"number", "PST-XY99Z"}, {"date", "2026-12-20"}, {"time", "08:00:00"},
                                {"synced", true}};
        const QJsonObject newer{{"id", "ord-new"}, {"number", "PST-XY99Z"}, {"date", "2026-12-21"}, {"time", "09:00:00"}};
        const QJsonObject sameDayEarlier{{"id", "ord-early"}, {"number", "PST-XY99Z"}, {"date", "2026-12-21"}, {"time", "07:00:00"}};
        const QJsonObject other{{"id", "ord-other"}, {"number", "PST-XY99"}, {"date", "2026-12-22"}, {"time", "09:00:00"}};
        QTest::newRow("no local order") << QJsonArray{other} << QString() << QStringList{"ord-other"};
        QTest::newRow("one local order") << QJsonArray{newer, other} << "ord-new" << QStringList{"ord-new", "ord-other"};
        // Older copies the server holds go; an unsent one stays for the user.
        QTest::newRow("older copies of the number")
            << QJsonArray{older, newer, sameDayEarlier, other} << "ord-new" << QStringList{"ord-early", "ord-new", "ord-other"};
    }

    void heldOrderLookup()
    {
        QFETCH(QJsonArray, localOrders);
        QFETCH(QString, expectedId);
        QFETCH(QStringList, remaining);
        for (const QJsonValue &o : localOrders)
            DBProvider::db().orderInvoiceReplace(Order::fromJson(o.toObject()));
        const SalesInvoice sale =
            storedSale({{"orders", QJsonArray{QJsonObject{{"id", "ord-in-cart"}, {"number", "PST-XY99Z"}}}}});
        DBProvider::db().salesInvoiceAdd(sale);
        PaymentRepository repo;
        waitTask(repo.postAPIOrder(sale));
        const QJsonObject body = lastRequest("POST", "/sales_invoices").json().toObject();
        QCOMPARE(body.value("order").toObject(), (QJsonObject{{"id", expectedId}}));
        QVERIFY(!body.contains("dine_in_table_code"));
        QVERIFY(!body.contains("dine_in_tables"));
        QCOMPARE(ids("orders"), remaining);
    }

    void successSettlesTheRow_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("post") << "postAPIOrder";
        QTest::newRow("put") << "editAPIOrder";
        QTest::newRow("post cart") << "postAPICart";
        QTest::newRow("put cart") << "editAPICart";
    }

    void successSettlesTheRow()
    {
        QFETCH(QString, call);
        const bool edit = isEditCall(call);
        const SalesInvoice sale = storedSale({{"isEdit", edit}, {"error_message", "earlier refusal"}});
        DBProvider::db().salesInvoiceAdd(sale);
        m_office->insert(kSlug, "sales_invoices", {{"id", sale.id}, {"number", sale.number}});
        PaymentRepository repo;
        waitTask(upload(repo, call, sale));

        // A new document gets the server's id; an edited one keeps its own.
        const QJsonObject answer = m_office->records(kSlug, "sales_invoices").last();
        const QString serverId = edit ? sale.id : answer.value("id").toString();
        if (!edit)
            QVERIFY(serverId != sale.id);
        QCOMPARE(ids("sales_invoices"), QStringList{serverId});
        QCOMPARE(marks("sales_invoices", serverId), (QVariantList{1, 1, QString()}));
        QCOMPARE(localSale(serverId)->number, sale.number);
    }

    void postAnswersTheServerCopy()
    {
        const SalesInvoice sale = storedSale();
        DBProvider::db().salesInvoiceAdd(sale);
        PaymentRepository repo;
        const SalesInvoice copy = waitTask(repo.postAPIOrder(sale));
        QCOMPARE(copy.id, m_office->records(kSlug, "sales_invoices").last().value("id").toString());
        QVERIFY(copy.isSynced());
        QVERIFY(copy.isEdited());
        QCOMPARE(copy.totalAmount, 35000.0);
    }

    void usedPromotionsOfTheCopy_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("fewer than sent") << 1 << QStringList{"pr-1", "pr-2"};
        QTest::newRow("none") << 0 << QStringList{"pr-1", "pr-2"};
        QTest::newRow("more than sent") << 3 << QStringList{"pr-1", "pr-2"};
        QTest::newRow("as many as sent") << 2 << QStringList{"srv-pr-0", "srv-pr-1"};
    }

    void usedPromotionsOfTheCopy()
    {
        QFETCH(int, answered);
        QFETCH(QStringList, stored);
        BackOffice *office = m_office.get();
        m_office->route("POST", "/sales_invoices", [office, answered](const Request &r) {
            QJsonObject doc = r.json().toObject();
            doc.insert("used_promos", serverPromos(answered));
            return Reply::json(*office->insert(r.slug, "sales_invoices", doc));
        });
        const SalesInvoice sale = storedSale();
        DBProvider::db().salesInvoiceAdd(sale);
        PaymentRepository repo;
        const SalesInvoice copy = waitTask(repo.postAPIOrder(sale));
        QCOMPARE(promoIds(copy.usedPromos), stored);
        QCOMPARE(promoIds(localSale(copy.id)->usedPromos), stored);
    }

    void refusalIsRecordedOnTheRow_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("synced");
        QTest::addColumn<int>("isEdit");
        QTest::newRow("post, number used") << "postAPIOrder" << kNumberUsed << 1 << 0;
        QTest::newRow("post, stock") << "postAPIOrder" << kStockRefusal << 0 << 0;
        // A refused edit stays an edit: it is never posted again as a new sale.
        QTest::newRow("put, number used") << "editAPIOrder" << kNumberUsed << 1 << 1;
        QTest::newRow("put, stock") << "editAPIOrder" << kStockRefusal << 0 << 1;
        QTest::newRow("post cart, stock") << "postAPICart" << kStockRefusal << 0 << 0;
        QTest::newRow("post cart, number used") << "postAPICart" << kNumberUsed << 1 << 0;
        QTest::newRow("put cart, stock") << "editAPICart" << kStockRefusal << 0 << 1;
    }

    void refusalIsRecordedOnTheRow()
    {
        QFETCH(QString, call);
        QFETCH(QString, message);
        QFETCH(int, synced);
        QFETCH(int, isEdit);
        const QJsonObject detail{{"message", "message.ref_number_being_used"}};
        m_office->route(isEditCall(call) ? "PUT" : "POST", "/sales_invoices.*",
                        [message, detail](const Request &) { return Reply::error(422, message, detail); });
        const SalesInvoice sale = storedSale({{"isEdit", isEditCall(call)}});
        DBProvider::db().salesInvoiceAdd(sale);
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        PaymentRepository repo;

        const std::optional<ServerError> thrown = serverErrorOf(failureOf(upload(repo, call, sale)));
        QVERIFY(thrown);
        QCOMPARE(thrown->error().code, 422);
        QCOMPARE(thrown->error().message, message);
        QCOMPARE(thrown->error().detail, detail);
        QCOMPARE(marks("sales_invoices", sale.id), (QVariantList{synced, isEdit, message}));
        QCOMPARE(snacks.size(), 1);
        const auto snack = snacks.at(0).at(0).value<Notifier::Snack>();
        QCOMPARE(snack.kind, Notifier::Kind::Warning);
        QCOMPARE(snack.text, message);
    }

    void freeLineKeepsItsFormAfterARefusal()
    {
        m_office->route("POST", "/sales_invoices", [](const Request &) { return Reply::error(422, kStockRefusal); });
        const SalesInvoice sale = storedSale();
        DBProvider::db().salesInvoiceAdd(sale);
        PaymentRepository repo;
        QVERIFY(serverErrorOf(failureOf(repo.postAPIOrder(sale))));

        const SalesInvoice row = *localSale(sale.id);
        const OrderItems &free = row.lineItems.at(2);
        QCOMPARE(free.unitPrice.value_or(-1), 1.0);
        QCOMPARE(free.discount.type, QStringLiteral("rate"));
        QCOMPARE(free.discount.rate, 100.0);
        QCOMPARE(free.discount.amount, 1.0);
        // The lines that had a price are stored as they were.
        QCOMPARE(row.lineItems.at(0).unitPrice.value_or(-1), 18000.0);
        QCOMPARE(row.lineItems.at(0).discount.rate, 10.0);

        // The next upload sends the stored line unchanged.
        m_office->clearRequests();
        QVERIFY(serverErrorOf(failureOf(repo.postAPIOrder(row))));
        const QJsonObject line = lastRequest("POST", "/sales_invoices").json()["line_items"].toArray().at(2).toObject();
        QCOMPARE(line.value("unit_price").toDouble(), 1.0);
        QCOMPARE(line.value("discount").toObject(), (QJsonObject{{"type", "rate"}, {"rate", 100}}));
    }

    void failureWithoutAnswerLeavesTheRow_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("fault");
        enum { Dropped, NotJson, CutOffSuccess };
        QTest::newRow("post, connection dropped") << "postAPIOrder" << int(Dropped);
        QTest::newRow("post, answer not JSON") << "postAPIOrder" << int(NotJson);
        QTest::newRow("post, cut-off success") << "postAPIOrder" << int(CutOffSuccess);
        QTest::newRow("put, connection dropped") << "editAPIOrder" << int(Dropped);
        QTest::newRow("put, cut-off success") << "editAPIOrder" << int(CutOffSuccess);
        QTest::newRow("post cart, answer not JSON") << "postAPICart" << int(NotJson);
        QTest::newRow("put cart, cut-off success") << "editAPICart" << int(CutOffSuccess);
    }

    void failureWithoutAnswerLeavesTheRow()
    {
        QFETCH(QString, call);
        QFETCH(int, fault);
        Fault f;
        f.times = -1;
        if (fault == 0) {
            f.drop = Fault::DropAfterHandling;
        } else if (fault == 1) {
            f.status = 502;
            f.body = "<html>Bad Gateway</html>";
        } else {
            f.malformedBody = true;
        }
        m_office->addFault("", "/sales_invoices.*", f);
        const SalesInvoice sale = storedSale({{"isEdit", isEditCall(call)}});
        DBProvider::db().salesInvoiceAdd(sale);
        m_office->insert(kSlug, "sales_invoices", {{"id", sale.id}, {"number", sale.number}});
        const QJsonObject before = localSale(sale.id)->toJson();
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        PaymentRepository repo;

        QVERIFY(isHttpFailure(failureOf(upload(repo, call, sale))));
        QCOMPARE(ids("sales_invoices"), QStringList{sale.id});
        QCOMPARE(localSale(sale.id)->toJson(), before);
        QCOMPARE(snacks.size(), 0);
    }

    void findInvoiceByNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expectedId");
        QTest::newRow("exact number") << "PST-1" << "s1";
        QTest::newRow("number that others begin with") << "PST-10" << "s10";
        QTest::newRow("number needing encoding") << "A&B 1+2" << "s-amp";
        QTest::newRow("unknown number") << "PST-2" << QString();
    }

    void findInvoiceByNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, expectedId);
        for (const auto &[id, n] : {std::pair{"s10", "PST-10"}, std::pair{"s1", "PST-1"}, std::pair{"s-amp", "A&B 1+2"}})
            m_office->insert(kSlug, "sales_invoices", {{"id", id}, {"number", n}, {"status", "approved"}});
        PaymentRepository repo;
        const std::optional<SalesInvoice> found = waitTask(repo.findByNumber(number));
        QCOMPARE(found.has_value(), !expectedId.isEmpty());
        if (found) {
            QCOMPARE(found->id, expectedId);
            QCOMPARE(found->number, number);
        }
        const LoggedRequest sent = lastRequest("GET", "/sales_invoices");
        QCOMPARE(QUrl::fromPercentEncoding(sent.query.toUtf8()), QStringLiteral("number=") + number);
    }

    void refusedLookupThrowsTheServerError()
    {
        m_office->route("GET", "/sales_invoices", [](const Request &) { return Reply::error(500, "down for maintenance"); });
        PaymentRepository repo;
        const auto thrown = serverErrorOf(failureOf(repo.findByNumber("PST-1")));
        QVERIFY(thrown);
        QCOMPARE(thrown->error().message, QStringLiteral("down for maintenance"));
    }

    void localRows()
    {
        PaymentRepository repo;
        const SalesInvoice sale = storedSale();
        waitTask(repo.postLocalTransaction(sale));
        waitTask(repo.postLocalTransaction(sale)); // insert or replace
        QCOMPARE(ids("sales_invoices"), QStringList{sale.id});
        QCOMPARE(marks("sales_invoices", sale.id), (QVariantList{0, 0, QString()}));
        waitTask(repo.deleteLocalTransaction(sale.id));
        QCOMPARE(ids("sales_invoices"), QStringList{});

        Order order = storedOrder();
        waitTask(repo.postLocalOrderTransaction(order));
        order.status = QStringLiteral("finished");
        waitTask(repo.editLocalTransaction(order));
        QCOMPARE(localOrder(order.id)->status, QStringLiteral("finished"));
        QCOMPARE(ids("orders"), QStringList{order.id});
    }

    // ---------------------------------------------------------------- orders

    void orderBodies_data()
    {
        QTest::addColumn<bool>("forEdit");
        QTest::newRow("post") << false;
        QTest::newRow("put") << true;
    }

    void orderBodies()
    {
        QFETCH(bool, forEdit);
        const Order order = storedOrder();
        DBProvider::db().orderInvoiceReplace(order);
        m_office->insert(kSlug, "orders", {{"id", order.id}, {"number", order.number}});
        SalesOrderRepository repo;
        if (forEdit)
            waitTask(repo.editOrder(order));
        else
            waitTask(repo.postAPIOrder(order));
        const LoggedRequest sent = lastRequest(forEdit ? "PUT" : "POST", "/orders");
        QCOMPARE(sent.path, forEdit ? QStringLiteral("/orders/ord-local-1") : QStringLiteral("/orders"));
        QCOMPARE(sent.json().toObject(), expectedOrderBody(order, forEdit));
    }

    void orderWithoutCustomerSendsANullId()
    {
        const Order order = storedOrder({{"customer", QJsonValue::Null}, {"others", QJsonArray{}}});
        DBProvider::db().orderInvoiceReplace(order);
        m_office->insert(kSlug, "orders", {{"id", order.id}});
        SalesOrderRepository repo;
        waitTask(repo.editOrder(order));
        const QJsonObject body = lastRequest("PUT", "/orders").json().toObject();
        QCOMPARE(body.value("customer").toObject(), (QJsonObject{{"id", QJsonValue::Null}}));
        QCOMPARE(body.value("others").toArray(), QJsonArray{});
    }

    void orderSuccessSettlesTheRow_data()
    {
        QTest::addColumn<bool>("forEdit");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("post, same promotions count") << false << 1 << QStringList{"srv-pr-0"};
        QTest::newRow("post, server lists none") << false << 0 << QStringList{"pr-1"};
        QTest::newRow("post, server lists more") << false << 2 << QStringList{"pr-1"};
        QTest::newRow("put, server lists none") << true << 0 << QStringList{"pr-1"};
        QTest::newRow("put, same promotions count") << true << 1 << QStringList{"srv-pr-0"};
    }

    void orderSuccessSettlesTheRow()
    {
        QFETCH(bool, forEdit);
        QFETCH(int, answered);
        QFETCH(QStringList, stored);
        BackOffice *office = m_office.get();
        m_office->route("POST", "/orders", [office, answered](const Request &r) {
            QJsonObject doc = r.json().toObject();
            doc.insert("used_promos", serverPromos(answered));
            return Reply::json(*office->insert(r.slug, "orders", doc));
        });
        m_office->route("PUT", "/orders/(.+)", [office, answered](const Request &r) {
            QJsonObject doc = r.json().toObject();
            doc.insert("used_promos", serverPromos(answered));
            return Reply::json(*office->update(r.slug, "orders", r.captures.value(1), doc));
        });
        const Order order = storedOrder({{"isEdit", forEdit}, {"error_message", "earlier refusal"}});
        DBProvider::db().orderInvoiceReplace(order);
        m_office->insert(kSlug, "orders", {{"id", order.id}, {"number", order.number}});
        SalesOrderRepository repo;
        const Order copy = waitTask(forEdit ? repo.editOrder(order) : repo.postAPIOrder(order));

        if (forEdit)
            QCOMPARE(copy.id, order.id);
        else
            QVERIFY(copy.id != order.id);
        // One row for the order, under the server's id, synced and an edit from now on.
        QCOMPARE(ids("orders"), QStringList{copy.id});
        QCOMPARE(marks("orders", copy.id), (QVariantList{1, 1, QString()}));
        QCOMPARE(promoIds(copy.usedPromos), stored);
        QCOMPARE(promoIds(localOrder(copy.id)->usedPromos), stored);
    }

    // The held order paid (or a part of its bill) while its upload was on the way: the row written
    // meanwhile is newer than the server's copy, stays waiting as an edit under the server's id,
    // and goes up with the next upload.
    void aWriteDuringTheUploadIsKept_data()
    {
        QTest::addColumn<bool>("forEdit");
        QTest::newRow("post") << false;
        QTest::newRow("put") << true;
    }
    void aWriteDuringTheUploadIsKept()
    {
        QFETCH(bool, forEdit);
        const Order order = storedOrder({{"isEdit", forEdit}, {"status", "on_process"}});
        DBProvider::db().orderInvoiceReplace(order);
        if (forEdit)
            m_office->insert(kSlug, "orders", {{"id", order.id}, {"number", order.number}, {"status", "on_process"}});
        m_office->addFault(forEdit ? "PUT" : "POST", "/orders.*", Fault{.times = 1, .held = true});
        SalesOrderRepository repo;
        auto upload = forEdit ? repo.editOrder(order) : repo.postAPIOrder(order);
        Order paid = order;
        paid.status = QStringLiteral("finished");
        paid.synced = false;
        DBProvider::db().orderInvoiceReplace(paid);
        int released = 0;
        QTRY_VERIFY((released += m_office->releaseHeld()) > 0);
        const Order copy = waitTask(std::move(upload));

        QCOMPARE(ids("orders"), QStringList{copy.id});
        QCOMPARE(localOrder(copy.id)->status, QStringLiteral("finished"));
        QCOMPARE(marks("orders", copy.id), (QVariantList{0, 1, QString()}));
        const Order waiting = *localOrder(copy.id);
        waitTask(repo.editOrder(waiting));
        QCOMPARE(m_office->find(kSlug, "orders", copy.id)->value("status").toString(), QStringLiteral("finished"));
        QCOMPARE(marks("orders", copy.id), (QVariantList{1, 1, QString()}));
    }

    void orderRefusalIsRecordedOnTheRow_data()
    {
        QTest::addColumn<bool>("forEdit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("post, number used") << false << kNumberUsed << QVariantList{1, 0, QString()};
        QTest::newRow("post, other refusal") << false << kStockRefusal << QVariantList{0, 0, kStockRefusal};
        // A refused edit stays an edit: it is never posted again as a new order.
        // Nor does a refused edit leave the queue: whatever its words, it waits with them.
        QTest::newRow("put, number used") << true << kNumberUsed << QVariantList{0, 1, kNumberUsed};
        QTest::newRow("put, other refusal") << true << kStockRefusal << QVariantList{0, 1, kStockRefusal};
    }

    void orderRefusalIsRecordedOnTheRow()
    {
        QFETCH(bool, forEdit);
        QFETCH(QString, message);
        QFETCH(QVariantList, expected);
        const QJsonObject detail{{"number", "taken"}};
        m_office->route(forEdit ? "PUT" : "POST", "/orders.*",
                        [message, detail](const Request &) { return Reply::error(422, message, detail); });
        const Order order = storedOrder({{"isEdit", forEdit}});
        DBProvider::db().orderInvoiceReplace(order);
        SalesOrderRepository repo;
        const auto thrown = serverErrorOf(failureOf(forEdit ? repo.editOrder(order) : repo.postAPIOrder(order)));
        QVERIFY(thrown);
        QCOMPARE(thrown->error().message, message);
        QCOMPARE(thrown->error().detail, detail);
        QCOMPARE(marks("orders", order.id), expected);
    }

    // A held order paid here: the server refuses its finishing write. The row stays paid and
    // waiting with the server's words, the server's open copy does not come back in its place,
    // and the open orders leave it out, so it is not paid a second time here.
    void aRefusedFinishingWriteKeepsTheOrderPaid_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("words with used") << 422 << "The table is being used";
        QTest::newRow("number words") << 422 << kNumberUsed;
        QTest::newRow("plain refusal") << 422 << "The order is locked";
        QTest::newRow("not found") << 404 << "orders with id srv-1 not found";
    }
    void aRefusedFinishingWriteKeepsTheOrderPaid()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // The held order as the server holds it, in process, and as this device paid it.
        const Order open = storedOrder({{"id", "srv-1"}, {"synced", true}, {"isEdit", true}});
        m_office->insert(kSlug, "orders", open.toJson());
        Order paid = open;
        paid.status = QStringLiteral("finished");
        paid.synced = false;
        DBProvider::db().orderInvoiceReplace(paid);
        m_office->route("PUT", "/orders/.*", [status, message](const Request &) { return Reply::error(status, message); });
        RepositoryUploadCalls calls;
        calls.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        Upload::setCalls(&calls);
        waitTask(Upload::postLocalOrderTransaction());
        waitTask(Upload::postLocalOrderTransaction()); // a later upload changes nothing of it either
        Upload::setCalls(nullptr);

        QCOMPARE(ids("orders"), QStringList{"srv-1"});
        const Order row = *localOrder("srv-1");
        QCOMPARE(row.status, QStringLiteral("finished"));
        QCOMPARE(marks("orders", "srv-1"), (QVariantList{0, 1, message}));
        QCOMPARE(m_office->find(kSlug, "orders", "srv-1")->value("status").toString(), QStringLiteral("on_process"));
        SalesOrderController list;
        const QList<Order> listed = waitTask(list.getApi(SalesOrderController::firstPage()));
        for (const Order &o : listed)
            QVERIFY2(o.id != "srv-1", "the open orders list the paid order again");
        QCOMPARE(localOrder("srv-1")->status, QStringLiteral("finished"));

        // Shown among the unposted sales, with the server's words: the shift's list and the
        // ordinary list's count.
        SalesInvoiceController sales;
        sales.getUnsyncedOnActiveShift(QStringLiteral("2026-12-21T08:00:00.000"));
        QCOMPARE(sales.unpostedCount(), 1);
        InvoiceListModel *rows = sales.invoiceRows();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->data(rows->index(0), InvoiceListModel::NumberRole).toString(), open.number);
        QCOMPARE(rows->data(rows->index(0), InvoiceListModel::ErrorTextRole).toString(), message);
        QCOMPARE(rows->data(rows->index(0), InvoiceListModel::SyncedRole).toBool(), false);
        const QString probe = InstallSettings::instance().value("reachability", "CHECK_ADDRESSES");
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", QStringLiteral("127.0.0.1:%1").arg(m_office->port()));
        waitTask(sales.initialData(SalesInvoiceController::firstPage()));
        InstallSettings::instance().set("reachability", "CHECK_ADDRESSES", probe);
        QVERIFY(sales.hasUnposted());
        QCOMPARE(sales.unpostedCount(), 1);
        QCOMPARE(localOrder("srv-1")->status, QStringLiteral("finished"));
    }

    void refusedEditOfAServerCopyStaysAnEdit()
    {
        m_office->route("PUT", "/orders/.*", [](const Request &) { return Reply::error(422, kStockRefusal); });
        QJsonObject json = fixture(QStringLiteral("order_stored.json"));
        json.remove("synced");
        json.remove("isEdit");
        const Order serverCopy = Order::fromJson(json);
        DBProvider::db().orderInvoiceReplace(serverCopy);
        SalesOrderRepository repo;
        QVERIFY(serverErrorOf(failureOf(repo.editOrder(serverCopy))));
        QCOMPARE(marks("orders", serverCopy.id), (QVariantList{0, 1, kStockRefusal}));
    }

    void orderFailureWithoutAnswerLeavesTheRow_data()
    {
        QTest::addColumn<bool>("forEdit");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("post, connection dropped") << false << true;
        QTest::newRow("post, answer not JSON") << false << false;
        QTest::newRow("put, connection dropped") << true << true;
        QTest::newRow("put, answer not JSON") << true << false;
    }

    void orderFailureWithoutAnswerLeavesTheRow()
    {
        QFETCH(bool, forEdit);
        QFETCH(bool, dropped);
        Fault f;
        f.times = -1;
        if (dropped) {
            f.drop = Fault::DropAfterHandling;
        } else {
            f.status = 504;
            f.body = "upstream timed out";
        }
        m_office->addFault("", "/orders.*", f);
        const Order order = storedOrder({{"isEdit", forEdit}});
        DBProvider::db().orderInvoiceReplace(order);
        m_office->insert(kSlug, "orders", {{"id", order.id}});
        const QJsonObject before = localOrder(order.id)->toJson();
        SalesOrderRepository repo;
        QVERIFY(isHttpFailure(failureOf(forEdit ? repo.editOrder(order) : repo.postAPIOrder(order))));
        QCOMPARE(ids("orders"), QStringList{order.id});
        QCOMPARE(localOrder(order.id)->toJson(), before);
    }

    void openOrdersPage_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no filter") << QString() << QStringList{"o1", "o2"};
        QTest::newRow("in process") << "&status=on_process" << QStringList{"o1"};
        QTest::newRow("asking for finished ones") << "&status=finished" << QStringList{};
    }

    void openOrdersPage()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        const QJsonObject d1{{"id", "d1"}};
        m_office->insert(kSlug, "orders", {{"id", "o1"}, {"status", "on_process"}, {"department", d1}, {"date", "2026-12-21"}});
        m_office->insert(kSlug, "orders", {{"id", "o2"}, {"status", "open"}, {"department", d1}, {"date", "2026-12-20"}});
        m_office->insert(kSlug, "orders", {{"id", "o3"}, {"status", "on_process"}, {"department", QJsonObject{{"id", "d2"}}}});
        m_office->insert(kSlug, "orders", {{"id", "o4"}, {"status", "finished"}, {"department", d1}});
        SalesOrderRepository repo;
        QueryParam param;
        param.filter = filter;
        const SalesOrders page = waitTask(repo.get(param));
        QStringList got;
        for (const Order &o : page.results)
            got << o.id;
        QCOMPARE(got, listed);
        const LoggedRequest sent = lastRequest("GET", "/orders");
        QCOMPARE(QUrl::fromPercentEncoding(sent.query.toUtf8()),
                 QStringLiteral("search[customer.name,description,dine_in_table_code,total_amount]=&status[$nin]=finished"
                                "&includes[line_items,waybill_manifests,dine_in_tables,others]=true"
                                "&sort[date]=-1&sort[created.time]=-1&page=1&per_page=10&department[id]=d1") +
                     filter);
    }

    void findOrderByNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expectedId");
        QTest::newRow("exact number") << "PST-1" << "o1";
        QTest::newRow("number that others begin with") << "PST-10" << "o10";
        QTest::newRow("unknown number") << "PST-2" << QString();
    }

    void findOrderByNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, expectedId);
        m_office->insert(kSlug, "orders", {{"id", "o10"}, {"number", "PST-10"}});
        m_office->insert(kSlug, "orders", {{"id", "o1"}, {"number", "PST-1"}});
        SalesOrderRepository repo;
        const std::optional<Order> found = waitTask(repo.findByNumber(number));
        QCOMPARE(found ? found->id : QString(), expectedId);
        QCOMPARE(QUrl::fromPercentEncoding(lastRequest("GET", "/orders").query.toUtf8()), QStringLiteral("number=") + number);
    }

    void changeStatusOrder_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("sent");
        QTest::newRow("open") << "open" << QString() << "on_process";
        QTest::newRow("on_process") << "on_process" << QString() << "finished";
        QTest::newRow("awaiting_payment") << "awaiting_payment" << QString() << "finished";
        QTest::newRow("cancel") << "cancel" << QString() << "canceled";
        QTest::newRow("booked") << "booked" << QString() << QString();
        QTest::newRow("given status") << "on_process" << "canceled" << "canceled";
    }

    void changeStatusOrder()
    {
        QFETCH(QString, current);
        QFETCH(QString, given);
        QFETCH(QString, sent);
        const Order order = storedOrder({{"status", current}});
        DBProvider::db().orderInvoiceReplace(order);
        m_office->insert(kSlug, "orders", {{"id", order.id}, {"status", current}});
        SalesOrderRepository repo;
        const Order copy = waitTask(repo.changeStatusOrder(order, given.isEmpty() ? std::nullopt : std::optional(given)));
        const QJsonObject body = lastRequest("PATCH", "/orders").json().toObject();
        QCOMPARE(body, (QJsonObject{{"status", sent},
                                    {"seller", QJsonObject{{"id", "store-1"}}},
                                    {"department", QJsonObject{{"id", "d1"}}},
                                    {"reason", "Edited by Toko"}}));
        QCOMPARE(copy.status, sent);
        QCOMPARE(localOrder(order.id)->status, sent);
        QCOMPARE(marks("orders", order.id), (QVariantList{1, 1, QString()}));
    }

    void nextPageAndOneOrder()
    {
        const QJsonObject d1{{"id", "d1"}};
        m_office->insert(kSlug, "orders", {{"id", "o1"}, {"status", "open"}, {"department", d1}, {"date", "2026-12-21"}});
        m_office->insert(kSlug, "orders", {{"id", "o2"}, {"status", "open"}, {"department", d1}, {"date", "2026-12-20"}});
        SalesOrderRepository repo;
        QueryParam param;
        param.perPage = 1;
        const SalesOrders first = waitTask(repo.get(param));
        QCOMPARE(first.results.first().id, QStringLiteral("o1"));
        QVERIFY(first.links.next);
        const SalesOrders second = waitTask(repo.loadMore(*first.links.next));
        QCOMPARE(second.results.first().id, QStringLiteral("o2"));
        QCOMPARE(waitTask(repo.getOrderById("o2")).date, QStringLiteral("2026-12-20"));
        const auto missing = serverErrorOf(failureOf(repo.getOrderById("o9")));
        QVERIFY(missing);
        QCOMPARE(missing->error().code, qint64(404));
    }

    void listWithoutAnswerThrowsItsMessage()
    {
        Fault f;
        f.drop = Fault::DropAfterHandling;
        m_office->addFault("GET", "/orders", f);
        SalesOrderRepository repo;
        try {
            waitTask(repo.get(QueryParam{}));
            QFAIL("no failure");
        } catch (const FailureMessage &e) {
            QVERIFY(!e.text().isEmpty());
        }
    }

    void changeStatusOfALine()
    {
        m_office->route("PATCH", "/orders/([^/]+)/line_items/([^/]+)", [](const Request &) { return Reply::json(QJsonObject{}); });
        const Order order = storedOrder();
        SalesOrderRepository repo;
        waitTask(repo.changeStatusProductItem(order.lineItems.first(), order.id, QStringLiteral("on_process")));
        const LoggedRequest sent = lastRequest("PATCH", "/orders");
        QCOMPARE(sent.path, QStringLiteral("/orders/ord-local-1/line_items/ol-1"));
        QCOMPARE(sent.json().toObject().value("status").toString(), QStringLiteral("on_process"));
    }

private:
    LoggedRequest lastRequest(const QString &method, const QString &pathPrefix) const
    {
        const QList<LoggedRequest> log = m_office->requests();
        for (auto it = log.crbegin(); it != log.crend(); ++it) {
            if (it->method == method && it->path.startsWith(pathPrefix))
                return *it;
        }
        qWarning() << "no" << method << pathPrefix << "request";
        return {};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<BackOffice> m_office;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestPosting)
#include "tst_posting.moc"
