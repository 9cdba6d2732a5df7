// The actions of the open-orders controller on one order: the status and line-status tables, the
// order-type texts, the figures, what each button and swipe does, busy marks after failures, the
// hand-off to payment and the order screen, and the printer choice.
#include "modules/sales-invoice/controllers/orderneighbours.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "core/config.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "modules/printer/controllers/printercontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QJsonObject kOutlet{{"id", "d1"}};

QJsonObject line(int number, const QString &status, double price, double quantity = 1, const QJsonObject &more = {})
{
    QJsonObject l{{"id", QStringLiteral("l%1").arg(number)},
                  {"line_number", number},
                  {"status", status},
                  {"quantity", quantity},
                  {"product", QJsonObject{{"id", QStringLiteral("p%1").arg(number)},
                                          {"name", QStringLiteral("Item %1").arg(number)},
                                          {"unit_price", price}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

QJsonObject orderJson(const QString &id, const QString &status, const QJsonObject &more = {})
{
    QJsonObject o{{"id", id},
                  {"number", id.toUpper()},
                  {"status", status},
                  {"order_type", "dine_in"},
                  {"date", "2026-01-01"},
                  {"time", "10:00:00"},
                  {"department", kOutlet},
                  {"seller", QJsonObject{{"id", "u1"}}},
                  {"line_items", QJsonArray{line(1, "open", 10000, 2), line(2, "canceled", 5000)}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

Order orderOf(const QJsonObject &json)
{
    return Order::fromJson(json);
}

void setReachable(const BackOffice &office, bool online)
{
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        address = unreachableAddress();
    }
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
    // The probe ends as soon as the stand-in answers; a short bound would send a busy machine's
    // calls down the offline road, which sends nothing.
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
}

QStringList lineIds(const Order &order)
{
    QStringList out;
    for (const LineItems &l : order.lineItems)
        out << l.id;
    return out;
}

// The checkout and cart as the hand-off sees them, recording what they are given.
class FakeCheckout : public OrderCheckout
{
public:
    QList<Order> received;
    void setOrderData(const Order &order) override { received.append(order); }
};

class FakeCart : public OrderCart
{
public:
    QList<Order> loaded;
    bool keepType = false;
    int clears = 0;
    QCoro::Task<> setParamsIntoValueTransaction(Order order) override
    {
        loaded.append(order);
        co_return;
    }
    void setKeepOrderType(bool keep) override { keepType = keep; }
    void clearLines() override { ++clears; }
};

} // namespace
Q_DECLARE_METATYPE(Fault)

class TestSalesOrderActions : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    std::unique_ptr<SalesOrderController> m_c;
    FakeCheckout *m_checkout = nullptr;
    FakeCart *m_cart = nullptr;
    QStringList m_warnings;

    QList<LoggedRequest> requests(const QString &method, const QString &prefix = QStringLiteral("/orders")) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(prefix))
                out.append(r);
        }
        return out;
    }

    // What an action did: "status <sent>" (a PATCH), "delete" or "payment" (the payment screen opened).
    QString effectOf(const Order &order, const QString &action)
    {
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await m_c->chooseButtonAction(order, action);
            } catch (...) {
            }
            done = true;
        };
        auto running = run();
        if (!done && Navigator::instance().currentName() == u"/payment") {
            Navigator::instance().close();
            if (!QTest::qWaitFor([&] { return done; }, 30000))
                return QStringLiteral("never ended");
            return QStringLiteral("payment");
        }
        // A bound for a loaded machine: the wait ends as soon as the action does.
        if (!QTest::qWaitFor([&] { return done; }, 30000))
            return QStringLiteral("never ended");
        if (!requests("PATCH").isEmpty())
            return QStringLiteral("status ") + requests("PATCH").last().json().toObject().value("status").toString();
        if (!requests("DELETE").isEmpty())
            return QStringLiteral("delete");
        return QStringLiteral("nothing");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/payment"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/printer_create_view"), QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings.append(s.text);
        });
    }
    void cleanupTestCase()
    {
        m_c.reset();
        DBProvider::db().close();
    }

    void init()
    {
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"d1\",\"name\":\"Pusat\"}");
        QJsonArray orders;
        for (const char *status : {"open", "on_process", "booked", "awaiting_payment", "canceled", "finished", "paid"})
            orders.append(orderJson(QStringLiteral("o-%1").arg(QString::fromLatin1(status)), QString::fromLatin1(status)));
        QVERIFY(m_office.start(QJsonObject{{"orders", orders}}, user));
        DBProvider::db().deleteAll(true);
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList())
            DBProvider::db().settingPrinterDelete(p.id);
        setReachable(*m_office, true);
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/home"));
        // The line status of a stored order, as the server's line resource answers it.
        m_office->route("PATCH", "/orders/([^/]+)/line_items/([^/]+)", [this](const Request &r) {
            if (!m_office->find(r.slug, "orders", r.captures.value(1)))
                return Reply::error(404, QStringLiteral("No order %1").arg(r.captures.value(1)));
            return Reply::json(QJsonObject{{"id", r.captures.value(2)}, {"status", r.json().toObject().value("status")}});
        });
        m_checkout = new FakeCheckout();
        m_cart = new FakeCart();
        Container::instance().put<OrderCheckout>(m_checkout);
        Container::instance().put<OrderCart>(m_cart);
        m_c = std::make_unique<SalesOrderController>();
        m_warnings.clear();
    }

    void orderStatuses_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("mainLabel");
        QTest::newRow("open") << "open" << "Menunggu Konfirmasi" << "#F3ECF5" << "#9957A7" << true << "Konfirmasi Sekarang";
        QTest::newRow("on_process") << "on_process" << Lang::t("processed") << "#FEF3EC" << "#FA8231" << true << "Bayar Sekarang";
        QTest::newRow("booked") << "booked" << "Booked" << "#E7F2F7" << "#0F7AAE" << false << "";
        QTest::newRow("awaiting_payment") << "awaiting_payment" << "Awaiting Payment" << "#E7F2F7" << "#0F7AAE" << true << "";
        QTest::newRow("canceled") << "canceled" << Lang::t("canceled") << "#FFF1F1" << "#FF6B6B" << true << "";
        QTest::newRow("finished") << "finished" << "Dibayar" << "#EAF9F1" << "#20BF6B" << false << "Cetak Pesanan";
        QTest::newRow("paid") << "paid" << "Paid" << "#EBF5FB" << "#2D98DA" << false << "";
        QTest::newRow("expired") << "expired" << "Expired" << "#EBF5FB" << "#2D98DA" << false << "";
        QTest::newRow("other") << "ready_to_pick" << "Ready to pick" << "#EBF5FB" << "#2D98DA" << true << "";
        QTest::newRow("blank: no badge") << " " << "" << "#EBF5FB" << "#2D98DA" << true << "";
    }
    void orderStatuses()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, background);
        QFETCH(QString, color);
        QFETCH(bool, buttons);
        QFETCH(QString, mainLabel);
        const QVariantMap badge = SalesOrderController::getDataStatus(status);
        QCOMPARE(badge.value("label").toString(), label);
        QCOMPARE(badge.value("background").toString(), background);
        QCOMPARE(badge.value("color").toString(), color);
        QCOMPARE(SalesOrderController::showButtonAction(status), buttons);
        QCOMPARE(SalesOrderController::setLabelConfirmation(status), mainLabel);
    }

    void lineStatuses_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("bannerBackground");
        QTest::newRow("open") << "open" << "Open" << "#20BF6B" << "Proses" << "#C5E2F4";
        QTest::newRow("on_process") << "on_process" << "Di Proses" << "#FA8231" << "Siap Sajikan" << "#E8F8F0";
        QTest::newRow("awaiting_reserved") << "awaiting_reserved" << "Siap disajikan" << "#20BF6B" << "Disajikan" << "#FFFFFF";
        QTest::newRow("canceled") << "canceled" << "Di Batalkan" << "#CF3474" << "Proses" << "#FFFFFF";
        QTest::newRow("finished") << "finished" << "Sudah disajikan" << "#20BF6B" << "Proses" << "#FFFFFF";
        QTest::newRow("other") << "packed" << "Sudah disajikan" << "#20BF6B" << "Proses" << "#FFFFFF";
    }
    void lineStatuses()
    {
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QString, color);
        QFETCH(QString, banner);
        QFETCH(QString, bannerBackground);
        QCOMPARE(SalesOrderController::getProductStatus(status).value("text").toString(), text);
        QCOMPARE(SalesOrderController::getProductStatus(status).value("color").toString(), color);
        QCOMPARE(SalesOrderController::customWidgetEditByStatus(status).value("text").toString(), banner);
        QCOMPARE(SalesOrderController::setBgColorEdit(status), bannerBackground);
    }

    void swipeActionsOfALine_data()
    {
        QTest::addColumn<QString>("orderStatus");
        QTest::addColumn<QString>("lineStatus");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open order, open line") << "open" << "open" << true;
        QTest::newRow("in process, line in process") << "on_process" << "on_process" << true;
        QTest::newRow("paid order") << "paid" << "open" << false;
        QTest::newRow("expired order") << "expired" << "open" << false;
        QTest::newRow("finished order") << "finished" << "open" << false;
        QTest::newRow("canceled line") << "on_process" << "canceled" << false;
        QTest::newRow("finished line") << "on_process" << "finished" << false;
        QTest::newRow("line without status") << "on_process" << "" << false;
    }
    void swipeActionsOfALine()
    {
        QFETCH(QString, orderStatus);
        QFETCH(QString, lineStatus);
        QFETCH(bool, shown);
        QCOMPARE(SalesOrderController::showSilder(orderStatus, lineStatus), shown);
    }

    void orderTypeTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        const QJsonArray tables{QJsonObject{{"id", "t1"}, {"name", "Meja 1"}, {"code", "M1"}}};
        QTest::newRow("dine in without tables or code") << "dine_in" << QJsonObject{} << "Dine In " << "#2D98DA";
        QTest::newRow("dine in at a table")
            << "dine_in" << QJsonObject{{"dine_in_tables", tables}, {"dine_in_table_code", "X"}} << "Dine In (Meja 1)" << "#2D98DA";
        QTest::newRow("take away with a name") << "take_away" << QJsonObject{{"dine_in_table_code", "Budi"}} << "Take Away (Budi)"
                                              << "#FA8231";
        QTest::newRow("free table") << "free_table" << QJsonObject{{"dine_in_tables", tables}, {"dine_in_table_code", "F1"}}
                                    << "Free Table (F1)" << "#20BF6B";
        QTest::newRow("reservation") << "reservation" << QJsonObject{} << "Reservation" << "blue";
        QTest::newRow("other") << "delivery" << QJsonObject{} << "-" << "blue";
    }
    void orderTypeTexts()
    {
        QFETCH(QString, type);
        QFETCH(QJsonObject, fields);
        QFETCH(QString, text);
        QFETCH(QString, color);
        const Order order = orderOf(orderJson("o", "open", fields));
        QCOMPARE(SalesOrderController::getOrderType(type, order).value("text").toString(), text);
        QCOMPARE(SalesOrderController::getOrderType(type, order).value("color").toString(), color);
    }

    void orderTypeWords_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << std::optional<QString>() << "-";
        QTest::newRow("free_table") << std::optional<QString>("free_table") << "Free Table";
        QTest::newRow("dine_in") << std::optional<QString>("dine_in") << "Dine In";
        QTest::newRow("upper case") << std::optional<QString>("TAKE_AWAY") << "Take Away";
    }
    void orderTypeWords()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(QString, words);
        QCOMPARE(SalesOrderController::getOrderTypeText(key), words);
    }

    // Canceled lines are left out of the figures; a service charge of amount 0 charges nothing.
    void figures_data()
    {
        QTest::addColumn<QJsonArray>("others");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("charged");
        QTest::newRow("no other charges") << QJsonArray{} << 0.0 << false;
        QTest::newRow("service charge of 5 %")
            << QJsonArray{QJsonObject{{"description", "ServiceCharge"}, {"amount", 1000}, {"exchange_rate", 5}}} << 5.0 << true;
        QTest::newRow("service charge of amount 0")
            << QJsonArray{QJsonObject{{"description", "servicecharge"}, {"amount", 0}, {"exchange_rate", 5}}} << 0.0 << false;
        QTest::newRow("another charge only")
            << QJsonArray{QJsonObject{{"description", ""}, {"amount", 2000}, {"exchange_rate", 5}}} << 0.0 << false;
    }
    void figures()
    {
        QFETCH(QJsonArray, others);
        QFETCH(double, rate);
        QFETCH(bool, charged);
        const Order order = orderOf(orderJson("o", "open", {{"others", others}}));
        QCOMPARE(SalesOrderController::tempServiceFee(order), rate);
        QCOMPARE(SalesOrderController::subtotal(order), 20000.0);
        QCOMPARE(SalesOrderController::lineItemsToOrderItems(order).size(), 1);
        QCOMPARE(SalesOrderController::serviceTax(order) > 0, charged);
        Order withoutCanceled = order;
        withoutCanceled.lineItems.removeLast();
        QCOMPARE(SalesOrderController::total(order), SalesOrderController::total(withoutCanceled));
        QVERIFY(SalesOrderController::total(order) >= 20000.0);
    }

    // The detail counts a down payment only once it is paid; its lines split into parents.
    void detailDownPayment_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("counted");
        QTest::newRow("paid") << "paid" << 15000.0;
        QTest::newRow("pending") << "pending" << 0.0;
    }
    void detailDownPayment()
    {
        QFETCH(QString, status);
        QFETCH(double, counted);
        QJsonObject fields{{"down_payment", QJsonObject{{"status", status}, {"amount", 15000}}}};
        QJsonObject json = orderJson("o", "open", fields);
        QJsonArray lines = json.value("line_items").toArray();
        lines.append(line(3, "open", 2000, 1, {{"parent_line_number", 1}}));
        json.insert("line_items", lines);
        m_c->changeDataDetail(4, std::optional(orderOf(json)));
        const QVariantMap detail = m_c->detail();
        QCOMPARE(detail.value("down_payment").toDouble(), counted);
        QCOMPARE(detail.value("index").toInt(), 4);
        QCOMPARE(detail.value("line_items").toList().size(), 3);
        QCOMPARE(detail.value("parent_line_items").toList().size(), 2);
        QCOMPARE(detail.value("temp_line_items").toList().size(), 2);
        m_c->changeDataDetail(0, std::nullopt);
        QVERIFY(m_c->detail().isEmpty());
    }

    // The main button's empty action confirms an open order; "canceled" cancels and "delete"
    // deletes whatever the status, except that an order in process is not deleted.
    void buttonsAndSwipes_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("effect");
        QTest::newRow("open, main button") << "open" << "" << "status on_process";
        QTest::newRow("open, cancel swipe") << "open" << "canceled" << "status canceled";
        QTest::newRow("open, delete swipe") << "open" << "delete" << "delete";
        QTest::newRow("open, other action") << "open" << "pay" << "status on_process";
        QTest::newRow("in process, main button") << "on_process" << "" << "payment";
        QTest::newRow("in process, cancel") << "on_process" << "canceled" << "status canceled";
        QTest::newRow("in process, delete: to payment") << "on_process" << "delete" << "payment";
        QTest::newRow("canceled, delete") << "canceled" << "delete" << "delete";
        for (const char *s : {"booked", "awaiting_payment", "canceled", "finished", "paid"})
            QTest::newRow(qPrintable(QStringLiteral("%1, main button").arg(QString::fromLatin1(s)))) << s << "" << "payment";
    }
    void buttonsAndSwipes()
    {
        QFETCH(QString, status);
        QFETCH(QString, action);
        QFETCH(QString, effect);
        const Order order = orderOf(orderJson(QStringLiteral("o-") + status, status));
        QCOMPARE(effectOf(order, action), effect);
    }

    // A status change or delete that fails, refused or cut, clears the busy mark; a refusal shows.
    void busyMarksClearOnEveryFailure_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("warning");
        Fault refused;
        refused.status = 422;
        refused.body = R"({"error":{"code":422,"message":"Order is locked","detail":{}}})";
        Fault cut;
        cut.drop = Fault::DropAfterHandling;
        for (const char *call : {"status", "delete", "line"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, refused").arg(QString::fromLatin1(call)))) << call << refused << "Order is locked";
            QTest::newRow(qPrintable(QStringLiteral("%1, cut").arg(QString::fromLatin1(call)))) << call << cut << "";
        }
    }
    void busyMarksClearOnEveryFailure()
    {
        QFETCH(QString, call);
        QFETCH(Fault, fault);
        QFETCH(QString, warning);
        m_office->addFault("", "/orders/o-open.*", fault);
        const Order order = orderOf(orderJson("o-open", "open"));
        DBProvider::db().orderInvoiceReplace(order);
        bool failed = false;
        try {
            if (call == u"status")
                waitTask(m_c->setStatusOrder(order));
            else if (call == u"delete")
                waitTask(m_c->deleteOrder(order));
            else
                waitTask(m_c->changeStatusProductItem(order.lineItems.first(), order.id, QStringLiteral("canceled")));
        } catch (const std::exception &) {
            failed = true;
        }
        // The call reached the server, so what failed is the call, not the road taken.
        qsizetype sent = 0;
        for (const LoggedRequest &r : m_office->requests())
            sent += r.method != u"GET" && r.path.startsWith(u"/orders/o-open");
        QCOMPARE(sent, 1);
        QVERIFY(failed);
        QCOMPARE(m_c->isLoadingActionId(), QString());
        QCOMPARE(m_c->cancelingLineId(), QString());
        QCOMPARE(m_warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
        QVERIFY(DBProvider::db().getOrderInvoiceById("o-open").id == u"o-open");
    }

    // A confirmed order takes the server's copy in the page and as the detail page's order; the
    // pane's detail is emptied and the list reloads.
    void statusChangeTakesTheServersCopy()
    {
        waitTask(m_c->changeValueFilterTransaction("reset_value_filter", "reset"));
        const QVariantMap everyStatus{{"key", "all_status"}, {"value", "all_status"}};
        waitTask(m_c->changeValueFilterTransaction("change_status", everyStatus));
        waitTask(m_c->changeValueFilterTransaction("save_filter", QVariant()));
        const Order order = orderOf(orderJson("o-open", "open"));
        m_c->changeDataDetail(0, std::optional(order));
        m_c->setOrderDetail(order);
        const qsizetype gets = requests("GET").size();
        waitTask(m_c->setStatusOrder(order));
        QCOMPARE(m_c->orderDetailRecord()->status, QStringLiteral("on_process"));
        QVERIFY(m_c->detail().isEmpty());
        QCOMPARE(m_c->isLoadingActionId(), QString());
        bool inPage = false;
        for (const Order &o : m_c->orderPage()->results) {
            if (o.id == u"o-open") {
                inPage = true;
                QCOMPARE(o.status, QStringLiteral("on_process"));
            }
        }
        QVERIFY(inPage);
        QTRY_COMPARE(requests("GET").size(), gets + 1);
        // The detail page reads its order again from the server.
        m_office->update(SignedInOffice::kSlug, "orders", "o-open", {{"description", "changed at the office"}});
        QCOMPARE(waitTask(m_c->getOrderById()).description, QStringLiteral("changed at the office"));
        QCOMPARE(m_c->orderDetailRecord()->description, QStringLiteral("changed at the office"));
    }

    // While a line's change runs, the mark of its target status holds the line's id; then the
    // list reloads and every mark is empty again.
    void lineStatusChangeMarksTheLine_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mark");
        QTest::newRow("canceled") << "canceled" << "canceling";
        QTest::newRow("finished") << "finished" << "finishing";
        QTest::newRow("on_process") << "on_process" << "processing";
        QTest::newRow("awaiting_reserved") << "awaiting_reserved" << "processing";
    }
    void lineStatusChangeMarksTheLine()
    {
        QFETCH(QString, status);
        QFETCH(QString, mark);
        Fault slow;
        slow.delayMs = 300;
        m_office->addFault("PATCH", "/orders/o-open/line_items/l1", slow);
        const Order order = orderOf(orderJson("o-open", "open"));
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            co_await m_c->changeStatusProductItem(order.lineItems.first(), order.id, status);
            done = true;
        };
        auto running = run();
        const QStringList marks{m_c->cancelingLineId(), m_c->finishingLineId(), m_c->processingLineId()};
        const QStringList names{"canceling", "finishing", "processing"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(marks.at(i), names.at(i) == mark ? QStringLiteral("l1") : QString());
        const qsizetype gets = requests("GET").size();
        QTRY_VERIFY(done);
        QCOMPARE(requests("PATCH").last().json().toObject().value("status").toString(), status);
        QCOMPARE(m_c->cancelingLineId() + m_c->finishingLineId() + m_c->processingLineId(), QString());
        QTRY_COMPARE(requests("GET").size(), gets + 1);
    }

    // The hand-off: canceled lines dropped before the checkout and the cart get the order; once
    // the payment screen is left the list reloads and the cart's lines are emptied.
    void handOffToPayment()
    {
        const Order order = orderOf(orderJson("o-on_process", "on_process"));
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            co_await m_c->toTransactionOrder(order);
            done = true;
        };
        auto running = run();
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/payment"));
        QCOMPARE(m_checkout->received.size(), 1);
        QCOMPARE(lineIds(m_checkout->received.first()), QStringList{"l1"});
        QTRY_COMPARE(m_cart->loaded.size(), 1);
        QCOMPARE(lineIds(m_cart->loaded.first()), QStringList{"l1"});
        QCOMPARE(m_cart->clears, 0);
        const qsizetype gets = requests("GET").size();
        Navigator::instance().close();
        QTRY_VERIFY(done);
        QCOMPARE(m_cart->clears, 1);
        QTRY_COMPARE(requests("GET").size(), gets + 1);
    }

    void toTheOrderScreenKeepsTheType()
    {
        const Order order = orderOf(orderJson("o-open", "open"));
        waitTask(m_c->toOrderView(order));
        QCOMPARE(m_cart->loaded.size(), 1);
        QCOMPARE(lineIds(m_cart->loaded.first()), (QStringList{"l1", "l2"}));
        QVERIFY(m_cart->keepType);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
    }

    // The order as the sale the printer gets: customer "Pelanggan", every line with its status.
    void orderAsSale()
    {
        const SalesInvoice sale = SalesOrderController::orderAsInvoice(orderOf(orderJson("o-open", "open")));
        QCOMPARE(sale.customer.name, QStringLiteral("Pelanggan"));
        QCOMPARE(sale.number, QStringLiteral("O-OPEN"));
        QCOMPARE(sale.lineItems.size(), 2);
        QCOMPARE(sale.lineItems.at(1).status.value_or(QString()), QStringLiteral("canceled"));
        QCOMPARE(sale.lineItems.at(0).unitPrice.value_or(0), 10000.0);
        QCOMPARE(sale.lineItems.at(0).lineNumber.value_or(0), qint64(1));
    }

    // Roles match exactly: a kitchen request with only a "cashier&kitchen" printer stored warns.
    void printerOfTheRole()
    {
        PrinterSetting both;
        both.id = QStringLiteral("pr-1");
        both.type = QStringLiteral("cashier&kitchen");
        both.selectedPrinter.namePrinter = QStringLiteral("Kasir");
        DBProvider::db().settingPrintersAdd(both);
        QSignalSpy warned(m_c.get(), &SalesOrderController::printerWarning);
        QList<Notifier::Snack> snacks;
        connect(Notifier::instance(), &Notifier::shown, m_c.get(), [&](const Notifier::Snack &s) { snacks.append(s); });
        waitTask(m_c->printerRequest(SalesOrderController::orderAsInvoice(orderOf(orderJson("o-open", "open"))),
                                     QStringLiteral("kitchen")));
        QCOMPARE(warned.size(), 1);
        QCOMPARE(warned.first().at(0).toString(), QStringLiteral("No Printer detected"));
        QCOMPARE(warned.first().at(1).toString(), QStringLiteral("Please configure your Printer"));
        QVERIFY(!m_c->isPrinting());
        // Its "Setting" button opens the printer form.
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().actionLabel, QStringLiteral("Setting"));
        Notifier::instance()->runAction(snacks.first().id);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/printer_create_view"));
    }

    // The order reaches the stored printer of its role, as the customer receipt or kitchen ticket.
    void printsOnThePrinterOfTheRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("shown"); // empty: the print fails
        QTest::newRow("cashier: the receipt") << "cashier" << true << QStringList{"Pelanggan", "Item 1", "O-OPEN"};
        QTest::newRow("kitchen: the ticket") << "kitchen" << true << QStringList{"Item 1", "O-OPEN"};
        QTest::newRow("a receipt that cannot be built") << "cashier" << false << QStringList{};
    }
    void printsOnThePrinterOfTheRole()
    {
        QFETCH(QString, role);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, shown);
        if (signedIn)
            Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral("{\"id\":\"u1\",\"name\":\"Rina\"}"));
        FakeConnectionManager manager;
        PrinterConnectionManager::setInstance(&manager);
        PlatformType::setOsOverride(Os::linux);
        FakeNetworkPrinter network;
        QVERIFY(network.isReady());
        PrinterSetting printer;
        printer.id = QStringLiteral("pr-1");
        printer.type = role;
        printer.paperSize = QStringLiteral("80 x 10 mm");
        printer.selectedPrinter.namePrinter = QStringLiteral("Depan");
        printer.selectedPrinter.ip = network.address();
        printer.selectedPrinter.typePrinter = PrinterConnectionKind::network;
        DBProvider::db().settingPrintersAdd(printer);
        bool failed = false;
        try {
            waitTask(m_c->printerRequest(SalesOrderController::orderAsInvoice(orderOf(orderJson("o-open", "open"))), role));
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, shown.isEmpty());
        QVERIFY(!m_c->isPrinting());
        if (failed) {
            Container::instance().remove<PrinterController>();
            PrinterConnectionManager::setInstance(nullptr);
            PlatformType::setOsOverride(std::nullopt);
            QVERIFY(network.received().isEmpty());
            return;
        }
        QTRY_VERIFY(!network.received().isEmpty());
        ESCPOS_DECODE(items, network.received());
        const QString texts = EscPosDecoder::texts(items).join(u'\n');
        for (const QString &t : shown)
            QVERIFY2(texts.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + texts));
        QCOMPARE(items.last().kind, EscPosItem::Kind::Cut);
        Container::instance().remove<PrinterController>();
        PrinterConnectionManager::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    // The restaurant edition asks the role through the sheet; the others print as "cashier" at once.
    void restaurantEditionAsksTheRole()
    {
        QSignalSpy asked(m_c.get(), &SalesOrderController::printerKindRequested);
        QSignalSpy warned(m_c.get(), &SalesOrderController::printerWarning);
        const QVariantMap order = orderJson("o-open", "open").toVariantMap();
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"), Config::restaurantAppKey);
        Config::reload();
        m_c->printOrder(order);
        QCOMPARE(asked.size(), 1);
        QStringList labels, roles;
        for (const QVariant &c : asked.first().at(1).toList()) {
            labels << c.toMap().value("label").toString();
            roles << c.toMap().value("role").toString();
        }
        QCOMPARE(labels, (QStringList{"Kitchen", "Cashier", "Kitchen And Cashier"}));
        QCOMPARE(roles, (QStringList{"kitchen", "cashier", "cashier&kitchen"}));
        QCOMPARE(warned.size(), 0);

        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"), QString());
        Config::reload();
        m_c->printOrder(order);
        QCOMPARE(asked.size(), 1);
        // No printer is stored: the cashier print ends in the printer warning.
        QTRY_COMPARE(warned.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSalesOrderActions)
#include "tst_salesorderactions.moc"
