// Defaults and tolerant reading of the records the local store keeps.
#include "localfixture.h"
#include "records/order/formsalesinvoice.h"
#include <QJsonDocument>

namespace {
// JSON written with single quotes, to keep the fixtures readable.
QJsonObject parse(const char *text)
{
    // Every single quote is replaced, so a fixture value cannot contain an apostrophe. Text that
    // does not parse gives an empty object without any error, and a mistyped fixture would then
    // read as all defaults.
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).object();
}
} // namespace

// Works on the records alone and opens no database. The shared theme is what fromJson() fills in
// when a key is missing, null or of the wrong kind, and which keys toJson() writes for a value
// that is not there.
class TestLocalRecords : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectsWriteEveryKey_data();
    void emptyObjectsWriteEveryKey();
    void catalogueEntryDefaults();
    void numbersAndFlags();
    void printerKinds_data();
    void printerKinds();
    void contactGroupAndExtras();
    void formSalesInvoice();
    void storedItemTextKeepsValues_data();
    void storedItemTextKeepsValues();
};

// Numbers and texts that are easy to damage when JSON is put together by hand: a fraction with no
// exact binary form, values usually printed with an exponent, and quotes, backslashes, control and
// multi-byte characters that must be escaped or kept intact.
void TestLocalRecords::storedItemTextKeepsValues_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction") << 0.1 << "tab\tquote\" back\\slash";
    QTest::newRow("small") << 1e-7 << QString::fromUtf8("kopi susu \xe2\x98\x95");
    QTest::newRow("large") << 1e20 << "line\nbreak\x01";
    QTest::newRow("negative whole") << -15000.0 << "";
}

// The item text the store writes directly reads back as the item's own JSON.
void TestLocalRecords::storedItemTextKeepsValues()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    ProductVariantModel item;
    item.id = QStringLiteral("i1");
    item.name = text;
    item.weight = number;
    item.unitPrice = number;
    item.variants = QJsonArray{QJsonObject{{"id", "v1"}}};
    // An empty attachment and a missing catalog check that absent values are written the same way
    // in both forms.
    item.attachments = {std::nullopt};
    item.catalog.reset();
    QJsonParseError error{};
    // jsonText() gets a list, so the result is an array and the item is its first element.
    const QJsonDocument doc = QJsonDocument::fromJson(jsonText(QList<ProductVariantModel>{item}), &error);
    // Checked before the content, so that bad escaping is reported as a parse error and not as a
    // difference between two objects.
    QCOMPARE(error.error, QJsonParseError::NoError);
    // toJson() is the reference here. A key added there must also be added to the direct writer,
    // or this comparison fails.
    QCOMPARE(doc.array().first().toObject(), item.toJson());
}

// Each number is the count of top-level keys written for an empty record. These records write a
// key even when it has no value, so adding or removing a field in toJson() means changing the
// number here too.
void TestLocalRecords::emptyObjectsWriteEveryKey_data()
{
    QTest::addColumn<QJsonObject>("written");
    QTest::addColumn<int>("keys");
    QTest::newRow("sales invoice") << SalesInvoice::fromJson({}).toJson() << 53;
    QTest::newRow("order") << Order::fromJson({}).toJson() << 39;
    QTest::newRow("cart line") << OrderItems::fromJson({}).toJson() << 17;
    QTest::newRow("item") << ProductVariantModel::fromJson({}).toJson() << 35;
    QTest::newRow("promotion") << ProductDiscount::fromJson({}).toJson() << 27;
    QTest::newRow("payment method") << PaymentMethodCore::fromJson({}).toJson() << 21;
    QTest::newRow("selling price") << SellingPrice::fromJson({}).toJson() << 11;
    QTest::newRow("printer") << PrinterSetting::fromJson({}).toJson() << 8;
    QTest::newRow("waybill") << Waybill::fromJson({}).toJson() << 9;
    QTest::newRow("order form") << FormSalesInvoice{}.toJson() << 27;
    QTest::newRow("channel") << Channel::fromJson({}).toJson() << 6;
    QTest::newRow("payment type") << PaymentType::fromJson({}).toJson() << 9;
    QTest::newRow("payment method form") << PaymentMethodCoreForm::fromJson({}).toJson() << 12;
}

void TestLocalRecords::emptyObjectsWriteEveryKey()
{
    QFETCH(QJsonObject, written);
    QFETCH(int, keys);
    QCOMPARE(written.size(), keys);
}

// A catalogue entry differs from the records above: a text that was never given is left out of the
// JSON altogether, while the active flag and the product list are written with their defaults.
void TestLocalRecords::catalogueEntryDefaults()
{
    const QJsonObject entry = Product::fromJson({}).toJson();
    for (const char *absent : {"id", "code", "name", "status", "description", "restricted_departments"})
        QVERIFY2(!entry.contains(QLatin1String(absent)), absent);
    QCOMPARE(entry.value(QStringLiteral("is_active")), QJsonValue(true));
    QCOMPARE(entry.value(QStringLiteral("products")), QJsonValue(QJsonArray()));
    // Null counts as not given, so the entry stays active. A variant has the opposite default, as
    // the next check shows.
    QVERIFY(Product::fromJson(parse("{'is_active': null}")).isActive);
    QVERIFY(!ProductVariantModel::fromJson({}).isActive);
    // An empty list that was given is kept and written, whereas a list that was not given leaves
    // no key. The two states must not be merged.
    QCOMPARE(Product::fromJson(parse("{'restricted_departments': []}")).toJson().value(QStringLiteral("restricted_departments")),
             QJsonValue(QJsonArray()));
    // A null picture keeps its place in the list, so the real one stays at index 1.
    const Product withPictures = Product::fromJson(parse("{'attachments': [null, {'id': 'a1'}]}"));
    QCOMPARE(withPictures.attachments.size(), 2);
    QVERIFY(!withPictures.attachments.first());
    QCOMPARE(withPictures.toJson().value(QStringLiteral("attachments")).toArray().at(1).toObject().value(QStringLiteral("url")),
             QJsonValue(QJsonValue::Null));
    // A variant without a catalog still writes the object, with its three keys and a null id.
    const QJsonObject catalog = ProductVariantModel::fromJson({}).toJson().value(QStringLiteral("catalog")).toObject();
    QCOMPARE(catalog.size(), 3);
    QCOMPARE(catalog.value(QStringLiteral("id")), QJsonValue(QJsonValue::Null));
    const Unit unit = Unit::fromJson({});
    QVERIFY(unit.isBase);
    QVERIFY(!unit.isActive);
    QCOMPARE(PackagesModel::fromJson({}).quantity, 0);
}

void TestLocalRecords::numbersAndFlags()
{
    const SalesInvoice empty = SalesInvoice::fromJson({});
    // With no flags given, an invoice counts as both synced and edited.
    QVERIFY(empty.isSynced() && empty.isEdited());
    QCOMPARE(empty.exchangeRate, 1);
    QCOMPARE(empty.toJson().value(QStringLiteral("dine_in_table_code")), QJsonValue(QJsonValue::Null));
    QCOMPARE(SalesInvoice::fromJson(parse("{'subtotal': '15000'}")).subtotal, 15000.0); // a number sent as text
    QCOMPARE(SalesInvoice::fromJson(parse("{'customer': 'oops'}")).customer.id, QString()); // wrong kind: default
    // The JSON key really is spelled "total_heigth", in reading and in writing. Correcting it on
    // one side only would lose the value. The seat count keeps its fraction: 4.5 is not rounded.
    const Order order = Order::fromJson(parse("{'total_heigth': 12, 'seat_count': 4.5}"));
    QCOMPARE(order.totalHeight, 12.0);
    QCOMPARE(order.toJson().value(QStringLiteral("total_heigth")).toDouble(), 12.0);
    QCOMPARE(order.toJson().value(QStringLiteral("seat_count")).toDouble(), 4.5);
    QCOMPARE(order.toJson().value(QStringLiteral("expired_time")), QJsonValue(QJsonValue::Null));
    const OrderItems line = OrderItems::fromJson({});
    // A missing unit price becomes a value that is present and 0, while a missing parent line
    // number stays absent.
    QCOMPARE(line.unitPrice, std::optional<double>(0));
    QVERIFY(!line.parentLineNumber);
    QCOMPARE(PaymentOrders::fromJson({}).exchangeRate, 1.0);
    QCOMPARE(OtherOrders::fromJson({}).exchangeRate, 1.0);
    QCOMPARE(DiscountedProducts::fromJson({}).discountType, QStringLiteral("rate"));
    QCOMPARE(Contact::fromJson(parse("{'credit_limit': 150}")).creditLimit, 150.0);
    const PaymentMethodCore method = PaymentMethodCore::fromJson({});
    QVERIFY(!method.isActive && !method.id && !method.created);
    QCOMPARE(method.toJson().value(QStringLiteral("restricted_departments")), QJsonValue(QJsonArray()));
    const PaymentMethodCore edc = PaymentMethodCore::fromJson(
        parse("{'id': 'm1', 'type': 'edc', 'bank_account': {'id': 'ba1', 'account_number': '123'}, 'channel': {'id': 3}}"));
    QCOMPARE(edc.channel->id, std::optional<qint64>(3));
    // The form made from a method has no id of its own and cuts the bank account down to its
    // number: the account id "ba1" is gone.
    const QJsonObject form = PaymentMethodCoreForm::fromMethod(edc).toJson();
    QVERIFY(!form.contains(QStringLiteral("id")));
    QCOMPARE(form.value(QStringLiteral("bank_account")).toObject(), QJsonObject({{"account_number", "123"}}));
}

// A missing or null kind falls back to bluetooth, but a kind that is given and not known makes the
// device unreadable.
void TestLocalRecords::printerKinds_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing kind") << "{}" << true << "bluetooth";
    QTest::newRow("null kind") << "{'type_printer': null}" << true << "bluetooth";
    QTest::newRow("usb") << "{'type_printer': 'usb'}" << true << "usb";
    QTest::newRow("network") << "{'type_printer': 'network'}" << true << "network";
    QTest::newRow("unknown kind") << "{'type_printer': 'serial'}" << false << "";
}

void TestLocalRecords::printerKinds()
{
    QFETCH(QString, json);
    QFETCH(bool, readable);
    QFETCH(QString, kind);
    const auto device = SelectedPrinter::read(parse(json.toUtf8().constData()));
    // The result is an optional, and the kind may be looked at only when it holds a device.
    QCOMPARE(device.has_value(), readable);
    if (device)
        QCOMPARE(toString(device->typePrinter), kind);
}

// A contact without a group leaves the key out of its JSON, while a missing deletion is written as
// an empty object.
void TestLocalRecords::contactGroupAndExtras()
{
    const QJsonObject empty = Contact::fromJson({}).toJson();
    QVERIFY(!empty.contains(QStringLiteral("classification")));
    QCOMPARE(empty.value(QStringLiteral("deleted")), QJsonValue(QJsonObject()));
    // A value sent as a boolean is turned into the text "true", because the field holds text only.
    const OtherFields extra = OtherFields::fromJson(parse("{'key': 'isOutletName', 'value': true}"));
    QCOMPARE(extra.value, std::optional<QString>(QStringLiteral("true")));
    QVERIFY(!OtherFields::fromJson({}).toJson().contains(QStringLiteral("value")));
    QVERIFY(ContactEntry::fromJson({}).isPrimary);
    // The links are there but have no "next", which must read the same as having no further page.
    const ProductAddons lastPage = ProductAddons::fromJson(parse("{'links': {'first': 'a'}, 'page_context': {}}"));
    QCOMPARE(lastPage.next, QString()); // an empty next link ends the walk
    QCOMPARE(lastPage.totalPages, 0);
    QCOMPARE(addon::Catalog::fromJson({}).toJson().size(), 3);
    QCOMPARE(Addresses::fromJson({}).latitude, 1.0);
}

// In an empty form the ids are empty strings, but the final discount is null: it is the part that
// may be absent as a whole.
void TestLocalRecords::formSalesInvoice()
{
    FormSalesInvoice form;
    const QJsonObject empty = form.toJson();
    QCOMPARE(empty.value(QStringLiteral("id")), QJsonValue(QString()));
    QCOMPARE(empty.value(QStringLiteral("reason")), QJsonValue(QString()));
    QCOMPARE(empty.value(QStringLiteral("order")).toObject().value(QStringLiteral("id")), QJsonValue(QString()));
    QCOMPARE(empty.value(QStringLiteral("final_discount")), QJsonValue(QJsonValue::Null));
    // The first number is the rate, as the last check shows by reading back 10 and not 5000.
    form.finalDiscount = FinalDiscount{10, 5000, QStringLiteral("rate"), QStringLiteral("before_taxes")};
    form.customerId = QStringLiteral("c1");
    const QJsonObject filled = form.toJson();
    // The form holds only the customer's id, which is written as an object with that single key.
    QCOMPARE(filled.value(QStringLiteral("customer")).toObject(), QJsonObject({{"id", "c1"}}));
    QCOMPARE(filled.value(QStringLiteral("final_discount")).toObject().value(QStringLiteral("rate")).toDouble(), 10.0);
}

QTEST_GUILESS_MAIN(TestLocalRecords)
#include "tst_localrecords.moc"
