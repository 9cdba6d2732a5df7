// The digital-payment account, bank, balance-movement and withdrawal records: defaults, the kind
// numbers keep, lenient reading, and the term lookup the fee readers share.
#include "core/gfunction/gfunction.h"
#include "core/gfunction/orderline.h"
#include "records/payment-methods/digitalpayment.h"
#include "records/payment-methods/mutation.h"
#include "records/payment-methods/paymentmethodcore.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QTest>
#include <functional>

namespace {

// Text that is not a JSON object gives an empty object, since object() on such a document returns
// one. A slip in a literal therefore reads like {} rather than stopping the case.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// QJsonDocument holds only an object or an array at its top, so a plain value is wrapped in a
// one-element array: 14 is compared as [14], an empty text as [""], null as [null]. QJsonObject
// keeps its keys sorted, which is why the expected texts list them alphabetically.
QByteArray compact(const QJsonValue &v)
{
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
}

using Writer = std::function<QJsonObject(const QJsonObject &)>;

// Hides the record type behind one function signature, so that a data row can choose its record by
// a string. T needs a static fromJson and a toJson that returns an object.
template<class T>
Writer roundTrip()
{
    return [](const QJsonObject &json) { return T::fromJson(json).toJson(); };
}

// The names are those used in the "record" column. A name missing from the map gives an empty
// std::function, and calling that throws std::bad_function_call, so a new record has to be added
// here before a row can use it.
Writer writerOf(const QString &record)
{
    static const QMap<QString, Writer> writers{
        {"DigitalPayment", roundTrip<DigitalPayment>()},
        {"TransactionTerm", roundTrip<TransactionTerm>()},
        {"Bank", roundTrip<Bank>()},
        {"DigitalPaymentMutation", roundTrip<DigitalPaymentMutation>()},
        {"Withdrawal", roundTrip<Withdrawal>()},
        {"Withdraw", roundTrip<Withdraw>()},
        {"DigitalPaymentMutationSummary", roundTrip<DigitalPaymentMutationSummary>()},
        {"Banks", roundTrip<Banks>()},
    };
    return writers.value(record);
}

// The value at a dotted path of an object.
QJsonValue at(QJsonObject o, const QString &path)
{
    const QStringList keys = path.split(QLatin1Char('.'));
    // Steps into every key but the last. A key that is missing or holds no object turns into an
    // empty object, so the walk goes on and ends in an undefined value instead of failing.
    for (int i = 0; i < keys.size() - 1; ++i)
        o = o.value(keys[i]).toObject();
    return o.value(keys.last());
}

// What a Bank writes for a country it was not given: six empty texts, not null. It is spliced into
// the expected text of the id-only bank.
const char *kCountry = R"({"alpha2code":"","code":"","currency":"","decimal_separator":"","name":"","thousand_separator":""})";

} // namespace

// Each slot with a _data partner runs once per row of that partner. The cases build records from
// literals and look at what comes out of them, without keeping state between rows.
class TestPaymentMethodRecords : public QObject
{
    Q_OBJECT

private slots:
    // Values a record writes back from what it read: defaults, nulls and lenient readings.
    void writesBack_data()
    {
        // The column names and types have to match the QFETCH lines of writesBack(). An empty path
        // compares the whole record, which also catches a key too many; a dotted path compares one
        // part.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");

        // An absent part is still written as an object with all its keys. This one and the
        // provider hold nulls, while the company of the same account holds empty texts, so the
        // defaults cannot be unified.
        QTest::newRow("account from {}: the withdrawal bank account is five nulls")
            << "DigitalPayment" << QByteArray("{}") << "withdrawal_bank_account"
            << QByteArray(R"({"bank":null,"description":null,"id":null,"name":null,"number":null})");
        QTest::newRow("account from {}: the provider is six nulls")
            << "DigitalPayment" << QByteArray("{}") << "provider"
            << QByteArray(R"({"code":null,"currency":null,"id":null,"name":null,"transaction_term":null,"withdrawal_term":null})");
        QTest::newRow("account from {}: an empty company") << "DigitalPayment" << QByteArray("{}") << "company"
                                                            << QByteArray(R"({"email":"","name":""})");
        QTest::newRow("account from {}: balance the integer 0") << "DigitalPayment" << QByteArray("{}") << "balance"
                                                                 << QByteArray("[0]");
        // A term writes back only the charge it came with: a rate here and no charge_amount, the
        // reverse in the fixed-charge row. The amount limits are filled in as 0 either way.
        QTest::newRow("a term's missing amounts read 0, missing terms null")
            << "TransactionTerm" << QByteArray(R"({"qris": {"charge_rate": 0.7}})") << ""
            << QByteArray(R"({"qris":{"charge_rate":0.7,"max_amount":0,"min_amount":0},"retail_outlet":null,"virtual_account":null})");
        QTest::newRow("a fixed-charge term keeps its charge")
            << "TransactionTerm" << QByteArray(R"({"virtual_account": {"charge_amount": 4000, "min_amount": 10000}})")
            << "virtual_account" << QByteArray(R"({"charge_amount":4000,"max_amount":0,"min_amount":10000})");
        QTest::newRow("a provider's term inside the account")
            << "DigitalPayment" << QByteArray(R"({"provider": {"transaction_term": {"retail_outlet": {"charge_amount": 5000}}}})")
            << "provider.transaction_term"
            << QByteArray(R"({"qris":null,"retail_outlet":{"charge_amount":5000,"max_amount":0,"min_amount":0},"virtual_account":null})");
        // The pieces are joined in key order: code, then country, then id and the rest. A new Bank
        // key has to go in at its alphabetical place.
        QTest::newRow("a bank from its id alone") << "Bank" << QByteArray(R"({"id": 14})") << ""
            << QByteArray(R"({"code":"","country":)") + kCountry
                   + R"(,"id":14,"image_url":"","kliring_code":"","name":"","skn_code":""})";
        // "BCA" spells no number and becomes 0, while "14" in the next row becomes the number 14.
        // Neither makes the reading fail.
        QTest::newRow("a bank whose id is no number reads 0") << "Bank" << QByteArray(R"({"id": "BCA", "name": "BCA"})")
                                                               << "id" << QByteArray("[0]");
        QTest::newRow("a bank id given as text is read") << "Bank" << QByteArray(R"({"id": "14"})") << "id"
                                                          << QByteArray("[14]");
        // The first result has an id that is no number. It must not make the whole page
        // unreadable, so the count of 2 still comes through.
        QTest::newRow("an odd bank keeps the page")
            << "Banks" << QByteArray(R"({"count": 2, "results": [{"id": "x"}, {"id": 3, "name": "BNI"}]})")
            << "count" << QByteArray("[2]");
        // Three absent parts of a movement have three different defaults: the order is null, the
        // withdrawal an object of zeros, and the outlet an object whose id is an empty text.
        QTest::newRow("a movement from {}: no order")
            << "DigitalPaymentMutation" << QByteArray("{}") << "order" << QByteArray("[null]");
        QTest::newRow("a movement from {}: a withdrawal of zeros")
            << "DigitalPaymentMutation" << QByteArray("{}") << "withdrawal.transferred_amount" << QByteArray("[0]");
        QTest::newRow("a movement from {}: an outlet, never null")
            << "DigitalPaymentMutation" << QByteArray("{}") << "department.id" << QByteArray(R"([""])");
        QTest::newRow("a movement's order: eleven keys, absent ones null")
            << "DigitalPaymentMutation" << QByteArray(R"({"order": {"number": "SO-1", "total_amount": 15000}})") << "order"
            << QByteArray(R"({"account_number":null,"account_number_name":null,"admin_charge_amount":null,"date":null,)"
                          R"("description":null,"expired":null,"handling_charge_amount":null,"id":null,"number":"SO-1",)"
                          R"("total_amount":15000,"type":null})");
        // The bank nested in a withdrawal's account writes four keys (code, id, image_url, name),
        // not the seven of the Bank record. The amount stays 12.5 while the two amounts not given
        // are 0.
        QTest::newRow("a withdraw of 12.5: charge and transfer 0")
            << "Withdraw" << QByteArray(R"({"withdrawal_amount": 12.5})") << ""
            << QByteArray(R"({"bank_account":{"bank":{"code":"","id":0,"image_url":"","name":""},"created":)"
                          R"({"time":"","user":{"email":null,"id":null,"name":null}},"description":"","id":"","is_active":false,)"
                          R"("is_primary":false,"name":"","number":"","updated":{"time":""}},"charge_amount":0,)"
                          R"("company":{"email":"","name":""},"description":"","id":"","number":"","transferred_amount":0,)"
                          R"("withdrawal_amount":12.5})");
        // The misspelled key is the one both read and written. Correcting it in the record would
        // turn the 12 into 0, which the next row shows from the other side.
        QTest::newRow("the summary's beginning balance under the wire's spelling")
            << "DigitalPaymentMutationSummary" << QByteArray(R"({"begining_balance": 12, "mutation": 2, "ending_balance": 10})")
            << "" << QByteArray(R"({"begining_balance":12,"company":null,"ending_balance":10,"id":"","mutation":2,"provider":null})");
        QTest::newRow("the summary's beginning balance spelled right is not read")
            << "DigitalPaymentMutationSummary" << QByteArray(R"({"beginning_balance": 12})") << "begining_balance"
            << QByteArray("[0]");
    }
    void writesBack()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        // The input goes through fromJson and straight back through toJson, so a difference can
        // come from either the reading or the writing.
        const QJsonObject written = writerOf(record)(QJsonDocument::fromJson(input).object());
        QCOMPARE(compact(path.isEmpty() ? QJsonValue(written) : at(written, path)), expected);
    }

    // Amounts are written in the kind they came in; text that spells a number is read as one.
    void numbersKeepTheirKind_data()
    {
        // "integer" is the kind the written number must have and "value" its size; both are
        // needed, since 12 and 12.5 differ in kind and a lost value would still be a valid integer
        // 0.
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<double>("value");

        QTest::newRow("12.5 stays real") << QByteArray(R"({"balance": 12.5})") << false << 12.5;
        QTest::newRow("12 stays integer") << QByteArray(R"({"balance": 12})") << true << 12.0;
        QTest::newRow("text 12 reads as the integer") << QByteArray(R"({"balance": "12"})") << true << 12.0;
        QTest::newRow("text 12.5 reads as the real") << QByteArray(R"({"balance": "12.5"})") << false << 12.5;
        QTest::newRow("an object reads as 0") << QByteArray(R"({"balance": {"x": 1}})") << true << 0.0;
        QTest::newRow("null reads as 0") << QByteArray(R"({"balance": null})") << true << 0.0;
    }
    void numbersKeepTheirKind()
    {
        QFETCH(QByteArray, account);
        QFETCH(bool, integer);
        QFETCH(double, value);
        const QJsonValue balance = DigitalPayment::fromJson(QJsonDocument::fromJson(account).object()).toJson().value("balance");
        // QJsonValue has a single type for all numbers, so the kind is asked of its CBOR form:
        // 12.5 answers false to isInteger(), 12 answers true.
        const QCborValue kind = QCborValue::fromJsonValue(balance);
        QCOMPARE(kind.isInteger(), integer);
        QCOMPARE(balance.toDouble(), value);
    }

    // The term object is the lookup keyed by payment type.
    void termLookup_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("qris") << "qris" << QByteArray(R"({"charge_rate":0.7,"max_amount":0,"min_amount":1000})");
        // Two ways to have no term end in the same null: a type the record knows but was not
        // given, as here, and a type for which it has no entry, as cash and edc below.
        QTest::newRow("an absent term") << "virtual_account" << QByteArray("[null]");
        QTest::newRow("cash has no term") << "cash" << QByteArray("[null]");
        QTest::newRow("edc has no term") << "edc" << QByteArray("[null]");
    }
    void termLookup()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, expected);
        // Only qris is given, without a max_amount, which is why the expected term shows that
        // limit as 0.
        const TransactionTerm term = TransactionTerm::fromJson(parse(R"({"qris": {"charge_rate": 0.7, "min_amount": 1000}})"));
        QCOMPARE(compact(term.termFor(type)), expected);
    }

    // The fee text reads the term through the payment method's record as it read the raw JSON.
    void feeThroughTheRecord_data()
    {
        // There is no column for the expected fee: the text made from the raw JSON is the
        // expectation, so the rows stay right if the wording of the fee changes.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("term");

        QTest::newRow("qris rate") << "qris" << R"({"qris": {"charge_rate": 0.7}})";
        QTest::newRow("virtual-account charge") << "virtual_account" << R"({"virtual_account": {"charge_amount": 4000}})";
        QTest::newRow("retail-outlet charge") << "retail_outlet" << R"({"retail_outlet": {"charge_amount": 5000}})";
        QTest::newRow("a type without a term") << "virtual_account" << R"({"qris": {"charge_rate": 1}})";
        QTest::newRow("no term at all") << "qris" << R"({})";
    }
    void feeThroughTheRecord()
    {
        QFETCH(QString, type);
        QFETCH(QString, term);
        // The type goes inside quotes, the term in bare as a JSON object. The two-argument arg()
        // fills both places in one pass, so text from the type is not searched for a further
        // marker.
        const QString method = QStringLiteral(R"({"type": "%1", "digital_payment": {"provider": {"transaction_term": %2}}})")
                                   .arg(type, term);
        const QJsonObject raw = QJsonDocument::fromJson(method.toUtf8()).object();
        // Both invoices get the same total of 100000 and a single payment, so a different fee text
        // can only come from the payment method.
        const auto invoice = [](const QJsonObject &paymentMethod) {
            return QJsonObject{{"total_amount", 100000},
                               {"payments", QJsonArray{QJsonObject{{"payment_method", paymentMethod}}}}};
        };
        const QString fromRaw = GFunction::getTransactionFee(TransactionFeeSource::fromSalesInvoiceJson(invoice(raw)));
        // The record adds what the raw JSON lacks: {"qris": {"charge_rate": 0.7}} gains limits of
        // 0 and null for the other two terms. The fee reader must treat these as it treats missing
        // keys.
        const QJsonObject typed = PaymentMethodCore::fromJson(raw).toJson();
        QCOMPARE(GFunction::getTransactionFee(TransactionFeeSource::fromSalesInvoiceJson(invoice(typed))), fromRaw);
    }

    void digitalPaymentOfAMethod()
    {
        // An empty object carries no account; a filled one is read into the record.
        QVERIFY(!PaymentMethodCore::fromJson(parse(R"({"digital_payment": {}})")).digitalPayment);
        const PaymentMethodCore m = PaymentMethodCore::fromJson(parse(R"({"digital_payment": {"id": "dp-1", "balance": 7}})"));
        // A failing QVERIFY leaves the function, so the lines after it do not reach into an empty
        // account.
        QVERIFY(m.digitalPayment);
        QCOMPARE(m.digitalPayment->id, QStringLiteral("dp-1"));
        QCOMPARE(m.toJson().value("digital_payment").toObject().value("balance"), QJsonValue(7));
    }

    void movementKinds_data()
    {
        QTest::addColumn<QByteArray>("movement");
        QTest::addColumn<bool>("withdrawal");
        QTest::addColumn<bool>("paid");

        // The type is matched whatever its letter case, and the status PAID in capitals counts as
        // paid. A payment still waiting is neither a withdrawal nor paid.
        QTest::newRow("WITHDRAWAL in capitals") << QByteArray(R"({"type": "WITHDRAWAL"})") << true << false;
        QTest::newRow("a payment") << QByteArray(R"({"type": "payment", "status": "PAID"})") << false << true;
        QTest::newRow("pending payment") << QByteArray(R"({"type": "payment", "status": "waiting_payment"})") << false << false;
    }
    void movementKinds()
    {
        QFETCH(QByteArray, movement);
        QFETCH(bool, withdrawal);
        QFETCH(bool, paid);
        const DigitalPaymentMutation m = DigitalPaymentMutation::fromJson(QJsonDocument::fromJson(movement).object());
        QCOMPARE(m.isWithdrawal(), withdrawal);
        QCOMPARE(m.isPaid(), paid);
        // None of the rows gives an order or an amount: the order must stay empty rather than
        // become a blank one, while the amount reads as 0.
        QVERIFY(!m.order);
        QCOMPARE(m.amount.toDouble(), 0.0);
    }

    void withdrawalTypeTexts()
    {
        // The text carries the type's name in front of the value, so it is "WithdrawalType.all"
        // and not "all".
        QCOMPARE(withdrawalTypeText(WithdrawalType::all), QStringLiteral("WithdrawalType.all"));
        QCOMPARE(withdrawalTypeText(WithdrawalType::custom), QStringLiteral("WithdrawalType.custom"));
    }
};

// Runs on a QCoreApplication, so the cases need no window system.
QTEST_GUILESS_MAIN(TestPaymentMethodRecords)
#include "tst_paymentmethodrecords.moc"
