/*
 * Checks how outlets and cashier shifts are read from JSON and written back, mostly by sending a
 * small input through fromJson() and toJson() and looking at one path of the result. The data
 * tables thereby pin the defaults for absent keys and the conversions between text, numbers and
 * booleans. Other tests compare whole key sets, or write a record, read it again and expect the
 * same JSON. The tests share no state and need neither store nor network, so their order does not
 * matter.
 */
#include "records/outlet/cashiermanagement.h"
#include "records/outlet/outlet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Text that is not valid JSON gives an empty object and no error, so a typo in a literal shows up
// as a record full of defaults.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The value at a slash-separated path ("setting/tax/rate", "phones/0/is_primary").
QJsonValue at(const QJsonValue &root, const QString &path)
{
    // Walks one step per part: "phones/0/is_primary" takes the key "phones", then element 0, then
    // the key "is_primary". A part that reads as a number is an array index, so an object key made
    // of digits cannot be reached. A missing step ends in an undefined value, which is not equal
    // to null; a row expecting null therefore also proves that the key was written.
    QJsonValue v = root;
    for (const QString &part : path.split(u'/')) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

QStringList keysOf(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// Lets a test list the expected keys in the order of the record; both sides are sorted before they
// are compared.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}
} // namespace

class TestOutletRecords : public QObject
{
    Q_OBJECT
private slots:
    // What a read outlet writes back: each case reads the input and looks at one path of toJson().
    void outletReadAndWrite_data()
    {
        // The input stays raw text so that a row can tell an absent key from a null and from an
        // empty object, which matters for "setting" below.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");

        QTest::newRow("numeric code as text") << QByteArray(R"({"code": 12})") << "code" << QJsonValue("12");
        QTest::newRow("missing code") << QByteArray("{}") << "code" << QJsonValue("");
        QTest::newRow("null code") << QByteArray(R"({"code": null})") << "code" << QJsonValue("");
        // Absent and null both leave the outlet without a setting, and that is written as null. An
        // empty object is something else: it makes a setting, with the defaults the next rows
        // check.
        QTest::newRow("no setting writes null") << QByteArray("{}") << "setting" << QJsonValue(QJsonValue::Null);
        QTest::newRow("null setting writes null") << QByteArray(R"({"setting": null})") << "setting"
                                                  << QJsonValue(QJsonValue::Null);
        QTest::newRow("empty lists") << QByteArray("{}") << "addresses" << QJsonValue(QJsonArray());
        // Dine-in and auto print are the two switches checked here that start switched on, so they
        // cannot be left to a plain false default.
        QTest::newRow("empty setting: dine-in on") << QByteArray(R"({"setting": {}})") << "setting/dine_in" << QJsonValue(true);
        QTest::newRow("empty setting: auto print on") << QByteArray(R"({"setting": {}})") << "setting/is_auto_print"
                                                      << QJsonValue(true);
        QTest::newRow("empty setting: take-away off") << QByteArray(R"({"setting": {}})") << "setting/take_away"
                                                      << QJsonValue(false);
        QTest::newRow("empty setting: cash management off")
            << QByteArray(R"({"setting": {}})") << "setting/is_use_cash_management" << QJsonValue(false);
        QTest::newRow("empty setting: default tax") << QByteArray(R"({"setting": {}})") << "setting/tax/rate" << QJsonValue(0);
        QTest::newRow("empty setting: charge account") << QByteArray(R"({"setting": {}})")
                                                       << "setting/service_charge/account"
                                                       << QJsonValue(QJsonObject{{"id", ""}, {"code", ""}, {"name", ""}});
        QTest::newRow("empty setting: charge rate 0") << QByteArray(R"({"setting": {}})") << "setting/service_charge/rate"
                                                      << QJsonValue(0);
        // The rate keeps the type it came with: "10" is written as text and 7.5 as a number.
        // Turning it into a number on reading would break this row.
        QTest::newRow("charge rate text stays text")
            << QByteArray(R"({"setting": {"service_charge": {"rate": "10"}}})") << "setting/service_charge/rate"
            << QJsonValue("10");
        QTest::newRow("charge rate number") << QByteArray(R"({"setting": {"service_charge": {"rate": 7.5}}})")
                                            << "setting/service_charge/rate" << QJsonValue(7.5);
        // A missing coordinate becomes 1.0 and not 0. The city has no part in it, as the next row
        // shows with an empty address.
        QTest::newRow("address latitude 1.0") << QByteArray(R"({"addresses": [{"city": "Bandung"}]})")
                                              << "addresses/0/latitude" << QJsonValue(1.0);
        QTest::newRow("address longitude 1.0") << QByteArray(R"({"addresses": [{}]})") << "addresses/0/longitude"
                                               << QJsonValue(1.0);
        QTest::newRow("whole latitude as real") << QByteArray(R"({"addresses": [{"latitude": -6}]})")
                                                << "addresses/0/latitude" << QJsonValue(-6.0);
        // Absent means primary. An explicit false has to survive, which the round trip further
        // down checks.
        QTest::newRow("phone primary by default") << QByteArray(R"({"phones": [{"value": "0812"}]})")
                                                  << "phones/0/is_primary" << QJsonValue(true);
        QTest::newRow("e-mail primary by default") << QByteArray(R"({"emails": [{}]})") << "emails/0/is_primary"
                                                   << QJsonValue(true);
        // Values of other fields are held as text, so a JSON boolean comes back as the word "true"
        // or "false" and not as a boolean.
        QTest::newRow("other field true as text") << QByteArray(R"({"other_fields": [{"key": "k", "value": true}]})")
                                                  << "other_fields/0/value" << QJsonValue("true");
        QTest::newRow("other field false as text") << QByteArray(R"({"other_fields": [{"key": "k", "value": false}]})")
                                                   << "other_fields/0/value" << QJsonValue("false");
        QTest::newRow("selected mark kept") << QByteArray(R"({"selected": true})") << "selected" << QJsonValue(true);
    }
    void outletReadAndWrite()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        const QJsonValue written = at(Outlet::fromJson(QJsonDocument::fromJson(input).object()).toJson(), path);
        QCOMPARE(written, expected);
    }

    void outletWritesItsTenKeysAndDropsOthers()
    {
        // "extra" and the setting's "x" are unknown and must not come back. The setting holds
        // nothing else, yet it is written with its full set of keys, the nested tax included.
        const QJsonObject json = Outlet::fromJson(parse(R"({"id": "d1", "extra": 1, "setting": {"x": 1}})")).toJson();
        QCOMPARE(keysOf(json), sorted({"id", "name", "code", "reason", "selected", "addresses", "phones", "emails", "setting",
                                       "other_fields"}));
        QCOMPARE(keysOf(json.value("setting").toObject()),
                 sorted({"take_away", "free_table", "dine_in", "reservation", "delivery", "is_print_profile_image",
                         "is_auto_print", "is_use_cash_management", "is_use_tax", "tax", "is_use_service_charge",
                         "service_charge"}));
        QCOMPARE(keysOf(json.value("setting").toObject().value("tax").toObject()),
                 sorted({"id", "name", "code", "rate", "created", "updated", "deleted"}));
    }

    // The first pass already changes the input, for example code 3 into "3", so the comparison is
    // between the first and the second writing. The values are chosen against the defaults
    // (is_primary and is_auto_print false, latitude -6.9 where 1.0 is the default), so a field
    // lost on the way would show.
    void outletRoundTripsThroughThePreferenceText()
    {
        const QJsonObject first = Outlet::fromJson(parse(R"({"id": "d1", "name": "Pusat", "code": 3,
            "addresses": [{"city": "Bandung", "latitude": -6.9, "longitude": 107.6, "is_primary": false}],
            "phones": [{"value": "0812", "is_primary": false}], "setting": {"take_away": true, "is_auto_print": false},
            "other_fields": [{"id": "o1", "key": "receipt_footer", "value": "Terima kasih"}]})"))
                                      .toJson();
        QCOMPARE(Outlet::fromJson(first).toJson(), first);
        QCOMPARE(at(first, "addresses/0/latitude"), QJsonValue(-6.9));
        QCOMPARE(at(first, "setting/is_auto_print"), QJsonValue(false));
    }

    // The form writes the same ten keys as a read outlet, with "selected" fixed to false and a
    // null setting until one is given.
    void formNeverSendsSelected()
    {
        OutletForm form;
        form.id = "d1";
        form.otherFields = {TransactionSetting{"auto_print", "true"}};
        QJsonObject json = form.toJson();
        QCOMPARE(json.value("selected"), QJsonValue(false));
        QCOMPARE(json.value("setting"), QJsonValue(QJsonValue::Null));
        // Fields taken from a device setting have just key and value, with no id beside them.
        QCOMPARE(json.value("other_fields").toArray(), (QJsonArray{QJsonObject{{"key", "auto_print"}, {"value", "true"}}}));
        QCOMPARE(json.size(), 10);

        // A default-made Setting starts with the same dine-in default as one read from an empty
        // object.
        form.setting = Setting{};
        QCOMPARE(form.toJson().value("setting").toObject().value("dine_in"), QJsonValue(true));
    }

    // A page converts its entries as a single read does: code 7 becomes "7". The context's
    // "total_page" fills totalPages and must be written back under the key it was read from.
    void outletsPage()
    {
        const Outlets page = Outlets::fromJson(parse(R"({"count": 2, "page_context": {"page": 1, "total_page": 3},
            "results": [{"code": 7}, {"id": "d2"}]})"));
        QCOMPARE(page.count, 2);
        QCOMPARE(page.results.size(), 2);
        QCOMPARE(page.results.first().code, QString("7"));
        QCOMPARE(page.links.next, std::nullopt); // no links: paging ends
        QCOMPARE(page.pageContext.totalPages, std::optional<qint64>(3));
        QVERIFY(page.toJson().value("page_context").toObject().contains("total_page"));
    }

    // What a read shift writes back, by path.
    void shiftReadAndWrite_data()
    {
        // Amounts may arrive as text. Unlike the service charge rate of an outlet, they are turned
        // into numbers on reading: "12.5" is written back as 12.5.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");

        QTest::newRow("tax amount from text") << QByteArray(R"({"tax_amount": "12.5"})") << "tax_amount" << QJsonValue(12.5);
        QTest::newRow("tax amount whole") << QByteArray(R"({"tax_amount": 12})") << "tax_amount" << QJsonValue(12.0);
        QTest::newRow("service charge from text") << QByteArray(R"({"service_charge_amount": "3.25"})")
                                                  << "service_charge_amount" << QJsonValue(3.25);
        // Absent blocks are written in full with zeros, so a reader of the JSON finds each balance
        // without checking for the block first.
        QTest::newRow("no cash amount: four zeros")
            << QByteArray("{}") << "cash_amount"
            << QJsonValue(QJsonObject{{"beginning_balance", 0}, {"mutation_in", 0}, {"mutation_out", 0}, {"ending_balance", 0}});
        QTest::newRow("no sales summary: five zeros")
            << QByteArray("{}") << "sales_summary"
            << QJsonValue(QJsonObject{{"subtotal", 0}, {"total_amount", 0}, {"total_discount", 0}, {"total_other", 0},
                                      {"total_tax", 0}});
        QTest::newRow("real balance kept") << QByteArray(R"({"cash_amount": {"ending_balance": 1500.5}})")
                                           << "cash_amount/ending_balance" << QJsonValue(1500.5);
        // The sale keeps its place in the list and gets a method of empty texts; its type is then
        // not "cash", so isCash() says no for it.
        QTest::newRow("sale without method")
            << QByteArray(R"({"sales_amount": [{"amount": 5000}]})") << "sales_amount/0/payment_method"
            << QJsonValue(QJsonObject{{"id", ""}, {"type", ""}, {"code", ""}, {"name", ""}});
        QTest::newRow("sale without amount") << QByteArray(R"({"sales_amount": [{}]})") << "sales_amount/0/amount"
                                             << QJsonValue(0);
        // This key is written in camel case, unlike its neighbours, and an absent one means
        // expanded.
        QTest::newRow("expanded by default") << QByteArray("{}") << "isExpand" << QJsonValue(true);
        QTest::newRow("unsynced numbers") << QByteArray(R"({"unsync_invoice_numbers": ["INV-1", "INV-2"]})")
                                          << "unsync_invoice_numbers" << QJsonValue(QJsonArray{"INV-1", "INV-2"});
        QTest::newRow("cashier name") << QByteArray(R"({"created": {"time": "2026-12-26T08:00:00Z", "user": {"name": "Sari"}}})")
                                      << "created/user/name" << QJsonValue("Sari");
    }
    void shiftReadAndWrite()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        QCOMPARE(at(CashierManagement::fromJson(QJsonDocument::fromJson(input).object()).toJson(), path), expected);
    }

    // Pins the full key set of a shift that was never filled. "created" and "updated" are written
    // as objects even then, so reading them back gives the same record and the last comparison
    // holds.
    void defaultShiftRoundTrips()
    {
        const QJsonObject json = CashierManagement().toJson();
        QCOMPARE(keysOf(json), sorted({"id", "status", "message", "isExpand", "cash_amount", "sales_amount", "sales_count",
                                       "sales_summary", "canceled_sales_count", "tax_amount", "service_charge_amount",
                                       "unsync_invoice_numbers", "created", "updated", "synced", "loading", "reason",
                                       "date", "time"}));
        QCOMPARE(json.value("isExpand"), QJsonValue(true));
        QVERIFY(json.value("created").isObject());
        QVERIFY(json.value("updated").isObject());
        QCOMPARE(CashierManagement::fromJson(json).toJson(), json);
    }

    // The match is exact: "Cash" with a capital is not cash, and neither is an empty type.
    void cashGoesByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("cash");
        QTest::newRow("cash") << "cash" << true;
        QTest::newRow("qris") << "qris" << false;
        QTest::newRow("capitalised") << "Cash" << false;
        QTest::newRow("none") << "" << false;
    }
    void cashGoesByType()
    {
        QFETCH(QString, type);
        QFETCH(bool, cash);
        // The name is "Tunai" in each row, so the result can differ only through the type, the
        // second member.
        const SalesAmount::PaymentMethod method{QString(), type, QString(), QStringLiteral("Tunai")};
        QCOMPARE(method.isCash(), cash);
    }

    // Of the statuses tried, "on_process" alone counts as open; a shift with no status is not
    // open, so a default-made one is not taken for a running shift.
    void openShiftByStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        QTest::newRow("on_process") << "on_process" << true;
        QTest::newRow("finished") << "finished" << false;
        QTest::newRow("none") << "" << false;
    }
    void openShiftByStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, open);
        CashierManagement shift;
        shift.status = status;
        QCOMPARE(shift.isOpen(), open);
    }

    // An empty object is a valid page with count 0 and no shifts, so the result's first() may be
    // called only after something was read.
    void shiftPage()
    {
        const CashierManagements empty = CashierManagements::fromJson(QJsonObject());
        QCOMPARE(empty.count, 0);
        QVERIFY(empty.results.isEmpty());
        const CashierManagements page = CashierManagements::fromJson(parse(R"({"count": 1, "results": [{"tax_amount": "2.5"}]})"));
        QCOMPARE(page.results.first().taxAmount, 2.5); // each shift read with its amount conversion
    }
};

QTEST_GUILESS_MAIN(TestOutletRecords)
#include "tst_outletrecords.moc"
