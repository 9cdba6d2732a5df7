// The company's digital-payment account on the shared payment-method controller, over the
// stand-in back office: reading the account, the registration in create and edit mode, the balance
// history (rows, summary, paging, superseded pages) and the withdrawal.
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "ui/navigation/navigator.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <ctime>

namespace {

const QString kAccountId = QStringLiteral("acc-1");
const QString kBankAccountId = QStringLiteral("ba-1");
const QString kRegistration = QStringLiteral("/payment_method/ewallet_registration_view");
const QString kWithdrawal = QStringLiteral("/payment_method/withdrawal_view");

QJsonObject accountJson(double balance = 1250000, double charge = 5000)
{
    return QJsonObject{
        {"id", kAccountId},
        {"company", QJsonObject{{"name", "Toko Lama"}, {"email", "lama@toko.test"}}},
        {"withdrawal_bank_account",
         QJsonObject{{"id", kBankAccountId},
                     {"number", "3344789918"},
                     {"name", "Budi"},
                     {"bank", QJsonObject{{"id", 14}, {"code", "BCA"}, {"name", "Bank Central Asia"}, {"image_url", ""}}}}},
        {"provider", QJsonObject{{"withdrawal_term", QJsonObject{{"charge_amount", charge}}}}},
        {"balance", balance}};
}

QJsonObject superAdmin(const QString &email)
{
    return QJsonObject{{"name", "Owner"}, {"email", email}, {"is_super_admin", true}};
}

QJsonObject payment(int i)
{
    return QJsonObject{{"id", QStringLiteral("m%1").arg(i, 2, 10, QChar(u'0'))},
                       {"type", "payment"},
                       {"status", "paid"},
                       {"amount", 1000 * i},
                       {"order", QJsonObject{{"number", QStringLiteral("TD-%1").arg(i)}, {"total_amount", 1000 * i}}}};
}

QJsonArray payments(int n)
{
    QJsonArray out;
    for (int i = 1; i <= n; ++i)
        out.append(payment(i));
    return out;
}

DigitalPaymentMutation movement(const QJsonObject &json)
{
    return DigitalPaymentMutation::fromJson(json);
}

} // namespace

class TestDigitalPayment : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    PaymentMethodController *m_ctl = nullptr;

    void startWith(const QJsonObject &collections)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QJsonObject all{{"digital_payments", QJsonArray()},
                        {"digital_payment_mutations", QJsonArray()},
                        {"digital_payment_mutation_summary", QJsonArray()},
                        {"user_roles", QJsonArray()}};
        for (auto it = collections.begin(); it != collections.end(); ++it)
            all.insert(it.key(), it.value());
        QVERIFY(m_office.start(all));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        m_ctl = PaymentMethodController::to();
    }
    QList<LoggedRequest> requestsTo(const QString &method, const QString &path) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == path)
                out << r;
        return out;
    }
    // A registration form filled as the screen fills it.
    void fillForm()
    {
        Bank bank;
        bank.id = 9;
        bank.name = QStringLiteral("Bank Rakyat");
        m_ctl->setSelectedBank(bank);
        m_ctl->bankNameController = bank.name;
        m_ctl->accountNumberController = QStringLiteral("777");
        m_ctl->accountHolderNameController = QStringLiteral("Sari");
    }
    void fault(const QString &method, const QString &path, int status, int delayMs = 0, const QString &query = {})
    {
        Fault f;
        f.status = status;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        f.delayMs = delayMs;
        f.queryPattern = query;
        m_office->addFault(method, path, f);
    }

private slots:
    void initTestCase()
    {
        // Movement times show in local time; the cases are written in UTC.
        qputenv("TZ", "UTC");
        tzset();
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &n = Navigator::instance();
        for (const QString &route : {kRegistration, kWithdrawal, QStringLiteral("/home")})
            n.addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void init() { startWith({}); }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // ---- the account

    void theFirstAccountIsTheCompanys()
    {
        QJsonObject second = accountJson(1);
        second.insert("id", "acc-2");
        startWith({{"digital_payments", QJsonArray{accountJson(), second}}});
        waitTask(m_ctl->initialDigitalPayment());
        QVERIFY(!m_ctl->isLoadingDigitalPayment());
        QCOMPARE(m_ctl->digitalPaymentVariant().value("id").toString(), kAccountId);

        // A failed read keeps what was read before.
        fault("GET", "/digital_payments", 500);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(m_ctl->initialDigitalPayment()));
        QVERIFY(!m_ctl->isLoadingDigitalPayment());
        QCOMPARE(m_ctl->digitalPaymentVariant().value("id").toString(), kAccountId);
    }

    // ---- registration

    // Create mode asks for the super administrators and takes the first one's e-mail; edit mode
    // asks nothing. The business name always comes from the signed-in company.
    void openingTheRegistration_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QJsonArray>("admins");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("lookups");
        QTest::newRow("create, found") << false << QJsonArray{superAdmin("owner@toko.test"), superAdmin("two@toko.test")}
                                       << "owner@toko.test" << 1;
        QTest::newRow("create, none") << false << QJsonArray{} << "" << 1;
        QTest::newRow("edit") << true << QJsonArray{superAdmin("owner@toko.test")} << "lama@toko.test" << 0;
    }
    void openingTheRegistration()
    {
        QFETCH(bool, edit);
        QFETCH(QJsonArray, admins);
        QJsonArray users = admins;
        users.append(QJsonObject{{"name", "Kasir"}, {"email", "kasir@toko.test"}, {"is_super_admin", false}});
        startWith({{"digital_payments", QJsonArray{accountJson()}}, {"user_roles", users}});
        waitTask(m_ctl->initialDigitalPayment());
        if (edit)
            m_ctl->setFormValueOfFirst();
        int answered = 0;
        const QMetaObject::Connection watch = connect(DioService::network(), &QNetworkAccessManager::finished, this,
                                                      [&answered](QNetworkReply *reply) {
            answered += reply->url().path().endsWith(u"/users") ? 1 : 0;
        });
        m_ctl->openRegistration();
        QFETCH(QString, email);
        QTRY_COMPARE(m_ctl->email(), email);
        QFETCH(int, lookups);
        if (lookups > 0) {
            // The lookup has answered, and the read resumed on the events that follow.
            QTRY_COMPARE_WITH_TIMEOUT(answered, lookups, 10000);
            QCoreApplication::processEvents();
        } else {
            // No lookup is to come; one sent anyway would reach the office within this.
            QTest::qWait(100);
        }
        disconnect(watch);
        QCOMPARE(m_ctl->email(), email);
        int asked = 0;
        for (const LoggedRequest &r : m_office->requests())
            asked += r.path == u"/users" && r.query == u"is_super_admin=true" ? 1 : 0;
        QCOMPARE(asked, lookups);
        QCOMPARE(m_ctl->companyName(), QStringLiteral("Toko"));
    }

    // Create mode posts, even when an account exists; only the change-account way (edit mode)
    // puts to the first account's id. The body is the same, plus the request layer's reason.
    void savingSendsTheAccountBody_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("create") << false << "POST" << "/digital_payments";
        QTest::newRow("edit") << true << "PUT" << "/digital_payments/acc-1";
    }
    void savingSendsTheAccountBody()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        startWith({{"digital_payments", QJsonArray{accountJson()}}});
        waitTask(m_ctl->initialDigitalPayment());
        if (edit)
            m_ctl->setFormValueOfFirst();
        m_ctl->getCompanyName();
        m_ctl->emailController = QStringLiteral("baru@toko.test");
        m_ctl->setEmailOnly();
        fillForm();
        QSignalSpy shown(Notifier::instance(), &Notifier::shown);
        waitTask(m_ctl->saveDigitalPayment());

        const QList<LoggedRequest> sent = requestsTo(method, path);
        QCOMPARE(sent.size(), 1);
        QJsonObject expected{{"company", QJsonObject{{"name", "Toko"}, {"email", "baru@toko.test"}}},
                             {"withdrawal_bank_account",
                              QJsonObject{{"number", "777"}, {"name", "Sari"}, {"bank", QJsonObject{{"id", 9}}}}}};
        if (edit)
            expected.insert("reason", "Edited by Toko");
        QCOMPARE(sent.first().json().toObject(), expected);
        QVERIFY(sent.first().json()["withdrawal_bank_account"]["bank"]["id"].isDouble());
        QCOMPARE(sent.first().status, 200);

        // The form is left reset, and "Success" shows.
        QVERIFY(!m_ctl->isSaving());
        QVERIFY(!m_ctl->isEditDigitalPayment());
        QVERIFY(m_ctl->bankNameController.isEmpty());
        QVERIFY(m_ctl->accountNumberController.isEmpty());
        QVERIFY(!m_ctl->hasSelectedBank());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().value<Notifier::Snack>().text, Lang::t("success"));
        QCOMPARE(m_ctl->email(), QStringLiteral("baru@toko.test"));
    }

    // "field_required" under each empty field, and nothing is sent. The bank counts only when it
    // came from the picker.
    void anEmptyFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::newRow("bank") << "bankName";
        QTest::newRow("bank typed, none picked") << "picked";
        QTest::newRow("number") << "accountNumber";
        QTest::newRow("holder") << "accountHolderName";
    }
    void anEmptyFieldSendsNothing()
    {
        QFETCH(QString, empty);
        fillForm();
        if (empty == u"bankName")
            m_ctl->bankNameController.clear();
        if (empty == u"picked")
            m_ctl->setSelectedBank(std::nullopt);
        if (empty == u"accountNumber")
            m_ctl->accountNumberController.clear();
        if (empty == u"accountHolderName")
            m_ctl->accountHolderNameController.clear();
        waitTask(m_ctl->saveDigitalPayment());
        QCOMPARE(m_ctl->fieldErrors().size(), 1);
        QCOMPARE(m_ctl->fieldErrors().value(empty == u"picked" ? QStringLiteral("bankName") : empty).toString(),
                 QStringLiteral("field_required"));
        QCOMPARE(requestsTo("POST", "/digital_payments").size(), 0);
        QVERIFY(!m_ctl->isSaving());
    }

    void aFailedSaveKeepsEveryEntry()
    {
        startWith({{"digital_payments", QJsonArray{accountJson()}}});
        waitTask(m_ctl->initialDigitalPayment());
        m_ctl->setFormValueOfFirst();
        m_ctl->accountNumberController = QStringLiteral("999");
        fault("PUT", "/digital_payments/acc-1", 500);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(m_ctl->saveDigitalPayment()));
        QVERIFY(!m_ctl->isSaving());
        QVERIFY(m_ctl->isEditDigitalPayment());
        QCOMPARE(m_ctl->bankNameController, QStringLiteral("Bank Central Asia"));
        QCOMPARE(m_ctl->accountNumberController, QStringLiteral("999"));
        QCOMPARE(m_ctl->accountHolderNameController, QStringLiteral("Budi"));
        QCOMPARE(m_ctl->selectedBank()->id, 14);
    }

    // The dialog opens on the e-mail shown; its save copies the text unchanged, even empty.
    void theEmailDialogCopiesItsText()
    {
        m_ctl->emailController = QStringLiteral("a@b.test");
        m_ctl->setEmailOnly();
        m_ctl->emailController = QStringLiteral("x");
        m_ctl->prepareEmailChange();
        QCOMPARE(m_ctl->emailController, QStringLiteral("a@b.test"));
        m_ctl->emailController.clear();
        m_ctl->setEmailOnly();
        QCOMPARE(m_ctl->email(), QString());
    }

    // ---- history

    void movementRows_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QVariantMap>("expected");
        const QJsonObject bankAccount{{"number", "123"}, {"name", "Budi"}, {"bank", QJsonObject{{"code", "BCA"}, {"name", "Bank Central Asia"}}}};
        const QJsonObject withdrawal{{"number", "WD/0001/ABCDE"}, {"withdrawal_amount", 200000}, {"charge_amount", 5000},
                                     {"transferred_amount", 195000}, {"bank_account", bankAccount}};
        QTest::newRow("withdrawal")
            << QJsonObject{{"type", "WITHDRAWAL"}, {"status", "in_process"}, {"withdrawal", withdrawal}, {"updated", QJsonObject{{"time", "2024-05-02T14:05:00Z"}}}}
            << QVariantMap{{"kind", "withdrawal"}, {"number", "WD/0001/"}, {"label", "Withdrawal"}, {"amountText", " - Rp 195,000"},
                           {"statusText", "in process"}, {"statusPaid", false}, {"dateTitle", "02 May 2024 at 02.05"},
                           {"accountLine", "BCA - Bank Central Asia (123) (Budi)"}, {"takenText", "Rp 200,000"}, {"feeText", "Rp 5,000"}};
        QJsonObject five = withdrawal;
        five.insert("number", "ABCDE");
        QTest::newRow("number of five, paid in capitals, morning")
            << QJsonObject{{"type", "withdrawal"}, {"status", "PAID"}, {"withdrawal", five}, {"updated", QJsonObject{{"time", "2024-05-02T00:30:00Z"}}}}
            << QVariantMap{{"number", ""}, {"statusText", "PAID"}, {"statusPaid", true}, {"dateTitle", "02 May 2024 at 12.30"}};
        QJsonObject four = withdrawal;
        four.insert("number", "ABCD");
        QTest::newRow("number shorter than five, unreadable time")
            << QJsonObject{{"type", "withdrawal"}, {"withdrawal", four}, {"updated", QJsonObject{{"time", "yesterday"}}}}
            << QVariantMap{{"number", ""}, {"dateTitle", ""}};
        QTest::newRow("transaction")
            << QJsonObject{{"type", "payment"}, {"status", "paid"}, {"amount", 99300},
                           {"order", QJsonObject{{"number", "TD-1"}, {"total_amount", 100000}, {"admin_charge_amount", 700},
                                                 {"account_number", "ID01"}, {"account_number_name", "TOKO"}}}}
            << QVariantMap{{"kind", "transaction"}, {"number", "TD-1"}, {"label", "Transaction"}, {"amountText", " + Rp 99,300"},
                           {"accountLine", "TOKO (ID01)"}, {"takenText", "Rp 100,000"}, {"feeText", "Rp 700"}, {"dateTitle", ""}};
        QTest::newRow("transaction without its order")
            << QJsonObject{{"type", "payment"}, {"amount", 5}}
            << QVariantMap{{"kind", "transaction"}, {"number", ""}, {"label", "Transaction"}, {"amountText", " + Rp 5"}, {"accountLine", ""}, {"takenText", ""}, {"feeText", ""}};
    }
    void movementRows()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QVariantMap, expected);
        const QVariantMap row = PaymentMethodController::mutationRowOf(movement(json));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(row.value(it.key()).toString() + " <" + it.key(), it.value().toString() + " <" + it.key());
    }

    void theSummaryShowsTheFirstOne()
    {
        QCOMPARE(m_ctl->summaryTexts().value("hasSummary").toBool(), false);
        startWith({{"digital_payment_mutation_summary",
                    QJsonArray{QJsonObject{{"begining_balance", 1000000}, {"mutation", 250000}, {"ending_balance", 1250000}},
                               QJsonObject{{"begining_balance", 1}, {"mutation", 1}, {"ending_balance", 1}}}}});
        waitTask(m_ctl->getMutationSummary());
        QVERIFY(!m_ctl->isLoadingMutationSummary());
        const QVariantMap texts = m_ctl->summaryTexts();
        QCOMPARE(texts.value("ending").toString(), QStringLiteral("Rp 1,250,000"));
        QCOMPARE(texts.value("mutation").toString(), QStringLiteral("-Rp 250,000"));
        QCOMPARE(texts.value("beginning").toString(), QStringLiteral("Rp 1,000,000"));
    }

    // 25 movements read 10, 20, 25 and then nothing more; a failed page keeps the rows and can be
    // asked again.
    void movementsPageUntilTheCount()
    {
        startWith({{"digital_payment_mutations", payments(25)}});
        waitTask(m_ctl->getMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 10);
        fault("GET", "/digital_payment_mutations", 500, 0, "page=2");
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(m_ctl->loadMoreMutations()));
        QVERIFY(!m_ctl->isLoadingMoreMutation());
        QCOMPARE(m_ctl->mutations().results.size(), 10);
        waitTask(m_ctl->loadMoreMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 20);
        waitTask(m_ctl->loadMoreMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 25);
        QVERIFY(!m_ctl->canLoadMoreMutations());
        const int before = int(requestsTo("GET", "/digital_payment_mutations").size());
        waitTask(m_ctl->loadMoreMutations());
        QCOMPARE(int(requestsTo("GET", "/digital_payment_mutations").size()), before);
        QCOMPARE(m_ctl->mutations().results.last().id, QStringLiteral("m25"));
    }

    // Rows missing but no next link, or a count of 0: nothing more is read.
    void noNextLinkOrNoCountReadsNothingMore_data()
    {
        QTest::addColumn<QJsonObject>("page");
        QTest::newRow("no next") << QJsonObject{{"count", 30}, {"links", QJsonObject{{"next", QJsonValue()}}}, {"results", payments(10)}};
        QTest::newRow("no count") << QJsonObject{{"links", QJsonObject{{"next", "http://x/y?page=2"}}}, {"results", payments(10)}};
    }
    void noNextLinkOrNoCountReadsNothingMore()
    {
        QFETCH(QJsonObject, page);
        m_office->route("GET", "/digital_payment_mutations", [page](const Request &) { return Reply::json(page); });
        waitTask(m_ctl->getMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 10);
        QVERIFY(!m_ctl->canLoadMoreMutations());
        waitTask(m_ctl->loadMoreMutations());
        QCOMPARE(requestsTo("GET", "/digital_payment_mutations").size(), 1);
    }

    // A next page that arrives after a first page replaced the list is dropped: the list is the
    // fresh first page, without duplicates.
    void aNextPageAfterARefreshIsDropped()
    {
        startWith({{"digital_payment_mutations", payments(15)}});
        waitTask(m_ctl->getMutations());
        fault("GET", "/digital_payment_mutations", 0, 400, "page=2");
        bool moreDone = false;
        auto moreBody = [&]() -> QCoro::Task<> {
            co_await m_ctl->loadMoreMutations();
            moreDone = true;
        };
        auto more = moreBody();
        QTRY_VERIFY(m_ctl->isLoadingMoreMutation());
        waitTask(m_ctl->refreshMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(moreDone, 3000);
        QCOMPARE(m_ctl->mutations().results.size(), 10);
        QVERIFY(!m_ctl->isLoadingMoreMutation());
        QStringList ids;
        for (const DigitalPaymentMutation &m : m_ctl->mutations().results)
            ids << m.id;
        QCOMPARE(ids.removeDuplicates(), 0);
        // The list goes on from the fresh page.
        waitTask(m_ctl->loadMoreMutations());
        QCOMPARE(m_ctl->mutations().results.size(), 15);
    }

    // An older first page that answers after a newer one does not replace it.
    void anOlderFirstPageAnsweringLastIsDropped()
    {
        startWith({{"digital_payment_mutations", payments(3)}});
        fault("GET", "/digital_payment_mutations", 0, 400);
        bool olderDone = false;
        auto olderBody = [&]() -> QCoro::Task<> {
            co_await m_ctl->getMutations();
            olderDone = true;
        };
        auto older = olderBody();
        QTRY_COMPARE(requestsTo("GET", "/digital_payment_mutations").size(), 1);
        m_office->insert(SignedInOffice::kSlug, "digital_payment_mutations", payment(4));
        waitTask(m_ctl->getMutations());
        QCOMPARE(m_ctl->mutations().count, 4);
        QTRY_VERIFY_WITH_TIMEOUT(olderDone, 3000);
        QCOMPARE(m_ctl->mutations().count, 4);
        QVERIFY(!m_ctl->isLoadingMutation());
    }

    // ---- withdrawal

    void readingTheCustomAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("amount");
        QTest::newRow("grouped with a decimal comma") << "1.250.000,5" << QVariant(1250000.5);
        QTest::newRow("grouped whole") << "1.250.000" << QVariant(qint64(1250000));
        QTest::newRow("last word") << "Rp 7.500" << QVariant(qint64(7500));
        QTest::newRow("not a number") << "abc" << QVariant();
        QTest::newRow("empty") << "" << QVariant();
    }
    void readingTheCustomAmount()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, amount);
        const std::optional<JsonNumber> read = PaymentMethodController::readAmount(text);
        QCOMPARE(read.has_value(), amount.isValid());
        if (!read)
            return;
        QCOMPARE(read->toJson().toVariant(), amount);
        QCOMPARE(read->isReal, amount.typeId() == QMetaType::Double);
    }

    // The whole balance goes unchecked; a custom amount up to the balance less the charge is sent,
    // one unit more warns and sends nothing. Choosing custom without typing keeps the balance.
    void withdrawing_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("all balance") << false << "" << QJsonValue(1250000);
        QTest::newRow("balance less charge") << true << "1.245.000" << QJsonValue(1245000);
        QTest::newRow("one unit more") << true << "1.245.001" << QJsonValue();
        QTest::newRow("decimal") << true << "1.000.000,5" << QJsonValue(1000000.5);
        QTest::newRow("custom, nothing typed") << true << "" << QJsonValue();
    }
    void withdrawing()
    {
        QFETCH(bool, custom);
        QFETCH(QString, text);
        QFETCH(QJsonValue, sent);
        startWith({{"digital_payments", QJsonArray{accountJson()}}});
        waitTask(m_ctl->initialDigitalPayment());
        Navigator::instance().clearAndPush("/home");
        Navigator::instance().go(kWithdrawal);
        m_ctl->openWithdrawal();
        QCOMPARE(m_ctl->withdrawAmountValue(), 1250000.0);
        if (custom)
            m_ctl->changeWithdrawKind(PaymentMethodController::Custom);
        if (!text.isEmpty())
            m_ctl->setWithdrawAmountText(text);
        QSignalSpy shown(Notifier::instance(), &Notifier::shown);
        m_ctl->withdrawPayment();
        // The refusal shows at once, the success once the answer is in.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
        QTRY_VERIFY(!m_ctl->isWithdrawing());
        const QList<LoggedRequest> posted = requestsTo("POST", "/digital_payments/acc-1/withdrawals");
        QCOMPARE(shown.size(), 1);
        const Notifier::Snack snack = shown.first().first().value<Notifier::Snack>();
        if (sent.isNull()) {
            QCOMPARE(posted.size(), 0);
            QCOMPARE(snack.text, QStringLiteral("Saldo Anda tidak mencukupi"));
            QCOMPARE(Navigator::instance().currentName(), kWithdrawal);
            QCOMPARE(m_ctl->withdrawalKind(), PaymentMethodController::Custom);
            return;
        }
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().json().toObject(),
                 (QJsonObject{{"bank_account", QJsonObject{{"id", kBankAccountId}}}, {"withdrawal_amount", sent}}));
        QCOMPARE(snack.kind, Notifier::Kind::Success);
        QCOMPARE(snack.text, QStringLiteral("Penarikan Berhasil, Silahkan tunggu beberapa menit, penarikan sedang di proses"));
        QCOMPARE(snack.durationMs, 5000);
        // Left through the form reset: the choice is back to all, the text empty.
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QCOMPARE(m_ctl->withdrawalKind(), PaymentMethodController::All);
        QVERIFY(m_ctl->withdrawAmountController.isEmpty());
    }

    // The detail's figures: the amount received never goes below 0.
    void theWithdrawalDetail_data()
    {
        QTest::addColumn<double>("charge");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("receive");
        QTest::newRow("all") << 5000.0 << "" << "Rp 1,245,000";
        QTest::newRow("custom") << 5000.0 << "10.000" << "Rp 5,000";
        QTest::newRow("charge above the amount") << 5000.0 << "3.000" << "Rp 0";
    }
    void theWithdrawalDetail()
    {
        QFETCH(double, charge);
        QFETCH(QString, text);
        QFETCH(QString, receive);
        startWith({{"digital_payments", QJsonArray{accountJson(1250000, charge)}}});
        waitTask(m_ctl->initialDigitalPayment());
        m_ctl->openWithdrawal();
        if (!text.isEmpty()) {
            m_ctl->changeWithdrawKind(PaymentMethodController::Custom);
            m_ctl->setWithdrawAmountText(text);
        }
        const QVariantMap texts = m_ctl->withdrawalTexts();
        QCOMPARE(texts.value("receive").toString(), receive);
        QCOMPARE(texts.value("fee").toString(), QStringLiteral("Rp 5,000"));
        QCOMPARE(texts.value("balance").toString(), QStringLiteral("Rp 1,250,000"));
        QCOMPARE(texts.value("bankLine").toString(), QStringLiteral("BCA - 3344789918"));
        QCOMPARE(texts.value("holderLine").toString(), QStringLiteral("(Budi)"));
        QCOMPARE(texts.value("allLabel").toString(), Lang::t("all_balance") + " (Rp 1,250,000)");
    }

    void aFailedWithdrawalKeepsTheScreen()
    {
        startWith({{"digital_payments", QJsonArray{accountJson()}}});
        waitTask(m_ctl->initialDigitalPayment());
        Navigator::instance().clearAndPush("/home");
        Navigator::instance().go(kWithdrawal);
        m_ctl->changeWithdrawKind(PaymentMethodController::Custom);
        m_ctl->setWithdrawAmountText("10.000");
        fault("POST", "/digital_payments/acc-1/withdrawals", 500);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(m_ctl->withdrawNow()));
        QVERIFY(!m_ctl->isWithdrawing());
        QCOMPARE(Navigator::instance().currentName(), kWithdrawal);
        QCOMPARE(m_ctl->withdrawAmountController, QStringLiteral("10.000"));
        QCOMPARE(m_ctl->withdrawAmountValue(), 10000.0);
    }

    // Without an account record there is nothing to show and nothing to send.
    void noAccountNoWithdrawal()
    {
        waitTask(m_ctl->initialDigitalPayment());
        m_ctl->openWithdrawal();
        QCOMPARE(m_ctl->withdrawalTexts().value("hasAccount").toBool(), false);
        m_ctl->withdrawPayment();
        waitTask(m_ctl->withdrawNow());
        // Nothing is to come; a withdrawal sent anyway would reach the office within this.
        QTest::qWait(50);
        for (const LoggedRequest &r : m_office->requests())
            QVERIFY2(r.method != u"POST", qPrintable(r.path));
        QVERIFY(!m_ctl->isWithdrawing());
    }

    // "change_account" fills the form from the account in edit mode; when the registration closes,
    // saved or cancelled, the withdrawal screen is left as well.
    void changeAccountThenCancelLeavesTheWithdrawalToo()
    {
        startWith({{"digital_payments", QJsonArray{accountJson()}}});
        waitTask(m_ctl->initialDigitalPayment());
        Navigator::instance().clearAndPush("/home");
        Navigator::instance().go(kWithdrawal);
        bool done = false;
        auto changeBody = [&]() -> QCoro::Task<> {
            co_await m_ctl->changeAccount();
            done = true;
        };
        auto change = changeBody();
        QTRY_COMPARE(Navigator::instance().currentName(), kRegistration);
        QVERIFY(m_ctl->isEditDigitalPayment());
        QCOMPARE(m_ctl->bankNameController, QStringLiteral("Bank Central Asia"));
        QCOMPARE(m_ctl->accountNumberController, QStringLiteral("3344789918"));
        QCOMPARE(m_ctl->accountHolderNameController, QStringLiteral("Budi"));
        QCOMPARE(m_ctl->selectedBank()->code, QStringLiteral("BCA"));
        QCOMPARE(m_ctl->companyName(), QStringLiteral("Toko Lama"));
        QCOMPARE(m_ctl->email(), QStringLiteral("lama@toko.test"));
        m_ctl->handleBack();
        QTRY_VERIFY(done);
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QVERIFY(!m_ctl->isEditDigitalPayment());
    }
};

QTEST_MAIN(TestDigitalPayment)
#include "tst_digitalpayment.moc"
