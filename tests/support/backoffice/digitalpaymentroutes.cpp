// The company's digital-payment account: the account list, creating one and changing its
// withdrawal bank account, withdrawals from its balance, the balance summary and the paged balance
// movements. The demo companies' accounts come from fixtures/digitalpayments.json.
#include "backoffice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUuid>

#include <memory>

namespace {

// The route handlers and DemoAccounts::ensure must name the accounts collection alike, because
// ensure decides from its count whether the demo records still have to be put in.
const QString kAccounts = QStringLiteral("digital_payments");
const QString kMutations = QStringLiteral("digital_payment_mutations");
const QString kSummaries = QStringLiteral("digital_payment_mutation_summary");

// The terms every new account starts with: 0.7 % for QRIS, fixed charges for the other two.
QJsonObject defaultProvider()
{
    // Each payment method starts from its own copy of these limits, so adding a charge to one
    // leaves the others as they were. QRIS carries charge_rate, while the other two carry
    // charge_amount, so a reader has to look for the key that fits the method.
    const QJsonObject limits{{"max_amount", 10000000}, {"min_amount", 1500}};
    QJsonObject qris = limits;
    qris.insert(QStringLiteral("charge_rate"), 0.7);
    QJsonObject va = limits;
    va.insert(QStringLiteral("charge_amount"), 4500);
    QJsonObject retail = limits;
    retail.insert(QStringLiteral("charge_amount"), 5000);
    return QJsonObject{{"id", 1},
                       {"code", "DPAY"},
                       {"name", "Pembayaran Digital"},
                       {"currency", QJsonObject{{"code", "IDR"}, {"symbol", "Rp"}}},
                       {"withdrawal_term", QJsonObject{{"charge_amount", 5000}}},
                       {"transaction_term", QJsonObject{{"qris", qris}, {"virtual_account", va}, {"retail_outlet", retail}}}};
}

// Why an account body cannot be stored, or nothing: a company and a bank account whose bank is
// given by an integer id.
std::optional<QString> accountBodyFault(const QJsonValue &value)
{
    // The checks run from the outside in and the first fault wins. Both callers answer it with 422
    // before they read or write any record.
    if (!value.isObject())
        return QStringLiteral("The body must be a JSON object");
    const QJsonObject body = value.toObject();
    if (!body.value(QStringLiteral("company")).isObject())
        return QStringLiteral("company is required");
    const QJsonValue bankAccount = body.value(QStringLiteral("withdrawal_bank_account"));
    if (!bankAccount.isObject())
        return QStringLiteral("withdrawal_bank_account is required");
    // toString() gives an empty text for anything that is not a JSON string, so an account number
    // sent as the number 12345 is refused just like a missing or blank one.
    for (const char *key : {"number", "name"}) {
        if (bankAccount.toObject().value(QLatin1String(key)).toString().trimmed().isEmpty())
            return QStringLiteral("withdrawal_bank_account.%1 is required").arg(QLatin1String(key));
    }
    // A missing bank, or one that is not an object, turns into an empty object here, so the id
    // comes out undefined and fails the next test instead of needing a test of its own.
    const QJsonValue bankId = bankAccount.toObject().value(QStringLiteral("bank")).toObject().value(QStringLiteral("id"));
    // The round trip through qint64 refuses fractions: 14.5 becomes 14 and no longer equals
    // itself. The text "14" fails isDouble, and 0 and -3 fail the last part.
    if (!bankId.isDouble() || bankId.toDouble() != double(qint64(bankId.toDouble())) || bankId.toDouble() <= 0)
        return QStringLiteral("withdrawal_bank_account.bank.id must be a bank's id");
    return std::nullopt;
}

// The bank as the server's bank list knows it (the company's list, then the shared one).
QJsonObject bankOf(const BackOffice &office, const QString &slug, qint64 id)
{
    // The company's own list is searched first, so its entry wins when both lists hold the same
    // id. The empty owner then reads the shared list.
    for (const QString &owner : {slug, QString()}) {
        for (const QJsonObject &bank : office.records(owner, QStringLiteral("global_banks"))) {
            if (qint64(bank.value(QStringLiteral("id")).toDouble()) == id)
                return QJsonObject{{"id", id},
                                   {"code", bank.value(QStringLiteral("code"))},
                                   {"name", bank.value(QStringLiteral("name"))},
                                   {"image_url", bank.value(QStringLiteral("image_url"))}};
        }
    }
    // An unknown bank id is not a fault: the account is stored with that id and blank code, name
    // and picture.
    return QJsonObject{{"id", id}, {"code", ""}, {"name", ""}, {"image_url", ""}};
}

// The caller chooses the id: a new account gets a fresh one, a changed account keeps the one it
// had. An id inside the given bank account is ignored, and the description is stored blank.
QJsonObject bankAccountOf(const BackOffice &office, const QString &slug, const QJsonObject &given, const QString &id)
{
    return QJsonObject{{"id", id},
                       {"number", given.value(QStringLiteral("number"))},
                       {"name", given.value(QStringLiteral("name"))},
                       {"description", ""},
                       {"bank", bankOf(office, slug, qint64(given.value(QStringLiteral("bank")).toObject().value(QStringLiteral("id")).toDouble()))}};
}

// Keeps just the name and email of the company sent. accountBodyFault has checked that company is
// an object but not what is in it, so a missing field is stored as an empty text.
QJsonObject companyOf(const QJsonObject &body)
{
    const QJsonObject company = body.value(QStringLiteral("company")).toObject();
    return QJsonObject{{"name", company.value(QStringLiteral("name")).toString()},
                       {"email", company.value(QStringLiteral("email")).toString()}};
}

// Every check comes before the first write, so a refused withdrawal leaves both the movements and
// the balance alone. With a balance of 100000, a charge of 5000 and an amount of 50000, the reply
// shows 45000 transferred and the account keeps 50000.
Reply withdraw(BackOffice &office, const Request &r)
{
    const QString id = r.captures.value(1);
    std::optional<QJsonObject> account = office.find(r.slug, kAccounts, id);
    if (!account)
        return Reply::error(404, QStringLiteral("Digital payment not found"));
    const QJsonObject body = r.json().toObject();
    const QJsonObject bankAccount = account->value(QStringLiteral("withdrawal_bank_account")).toObject();
    if (body.value(QStringLiteral("bank_account")).toObject().value(QStringLiteral("id")).toString()
        != bankAccount.value(QStringLiteral("id")).toString())
        return Reply::error(422, QStringLiteral("bank_account.id is not the account's withdrawal bank account"));
    const QJsonValue amountValue = body.value(QStringLiteral("withdrawal_amount"));
    if (!amountValue.isDouble() || amountValue.toDouble() <= 0)
        return Reply::error(422, QStringLiteral("withdrawal_amount must be a positive number"));
    const double amount = amountValue.toDouble();
    const double balance = account->value(QStringLiteral("balance")).toDouble();
    // An amount equal to the balance passes and leaves 0. The charge needs no room of its own in
    // the balance, because it is taken out of the amount.
    if (amount > balance)
        return Reply::error(400, QStringLiteral("The balance is not enough for this withdrawal"));
    // Missing terms read as a charge of 0. When the charge is larger than the amount, the
    // transferred amount stops at 0: 3000 with a charge of 5000 gives 0, not -2000.
    const double charge = account->value(QStringLiteral("provider")).toObject().value(QStringLiteral("withdrawal_term"))
                              .toObject().value(QStringLiteral("charge_amount")).toDouble();
    // The running number comes from the company's whole movements collection, not from this
    // account alone. With 7 movements counted, an account id starting with 3f2a9 gives
    // WD/0008/3f2a9.
    const int n = office.count(r.slug, kMutations, true) + 1;
    QJsonObject bank = bankAccount;
    // The flags go on a copy that is written into the withdrawal; the bank account held in the
    // account record does not get them.
    bank.insert(QStringLiteral("is_primary"), true);
    bank.insert(QStringLiteral("is_active"), true);
    const QJsonObject withdrawal{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                 {"number", QStringLiteral("WD/%1/%2").arg(n, 4, 10, QChar(u'0')).arg(id.left(5))},
                                 {"description", ""},
                                 {"company", account->value(QStringLiteral("company"))},
                                 {"bank_account", bank},
                                 {"withdrawal_amount", amountValue},
                                 {"charge_amount", charge},
                                 {"transferred_amount", qMax(0.0, amount - charge)}};
    // The movement carries the whole withdrawal, so the movements list can show its bank account
    // and charge without another lookup. Its amount is the one asked for, before the charge.
    office.insert(r.slug, kMutations,
                  QJsonObject{{"type", "withdrawal"},
                              {"status", "pending"},
                              {"number", withdrawal.value(QStringLiteral("number"))},
                              {"digital_payment", QJsonObject{{"id", id}}},
                              {"withdrawal", withdrawal},
                              {"amount", amountValue}},
                  r.userEmail);
    // The full amount leaves the balance, charge included, and the balance is the one field handed
    // over for the change.
    office.update(r.slug, kAccounts, id, QJsonObject{{"balance", balance - amount}});
    return Reply::json(withdrawal);
}

// A page of the company's records; a company that never had any gets an empty page (it has no
// account yet), not an unknown collection.
Reply pageOf(BackOffice &office, const Request &r, const QString &resource)
{
    // Once the collection holds something, filtering and paging are left to listPage; the
    // hand-made page below serves just the empty case.
    if (office.count(r.slug, resource, true) > 0)
        return office.listPage(r, r.slug, resource);
    // The links are present with a JSON null instead of being left out, so the empty page has the
    // same keys in place. It does not look at the page or page size asked for.
    const QJsonValue null(QJsonValue::Null);
    return Reply::json(QJsonObject{
        {"count", 0},
        {"links", QJsonObject{{"first", null}, {"last", null}, {"next", null}, {"previous", null}}},
        {"page_context", QJsonObject{{"page", 1}, {"per_page", 10}, {"total_pages", 1}}},
        {"results", QJsonArray()}});
}

// The demo companies' accounts, summaries and movements (fixtures/digitalpayments.json), put in
// on a demo company's first request, so offices of other companies and their clocks are untouched.
class DemoAccounts
{
public:
    // Runs ahead of every handler below, so it must stay cheap when called again: after a
    // company's first request it returns at the first test.
    void ensure(BackOffice &office, const QString &slug)
    {
        if (m_seeded.contains(slug))
            return;
        // Marked before anything is loaded, so a company without demo data is also looked up just
        // once.
        m_seeded.insert(slug);
        // The fixture is read when first needed and then kept for the other companies. If it
        // cannot be opened, m_data stays empty and the next new company tries again.
        if (m_data.isEmpty()) {
            QFile fixture(QStringLiteral(":/backoffice/digitalpayments.json"));
            if (fixture.open(QIODevice::ReadOnly))
                m_data = QJsonDocument::fromJson(fixture.readAll()).object().value(QStringLiteral("data")).toObject();
        }
        // Accounts that already exist are never mixed with the demo ones. The one company's part
        // is wrapped again under "data" and its slug, so the other demo companies stay unseeded
        // until their own first request.
        if (m_data.contains(slug) && office.count(slug, kAccounts, true) == 0)
            office.seed(QJsonObject{{"data", QJsonObject{{slug, m_data.value(slug)}}}});
    }

private:
    // Demo records keyed by company slug; empty until the fixture has been read.
    QJsonObject m_data;
    // Slugs already dealt with, whether or not they had demo records.
    QSet<QString> m_seeded;
};

} // namespace

void addDigitalPaymentRoutes(BackOffice &office)
{
    // Shared because the handlers live on after this function returns. All of them hold the same
    // object, so a company seeded through one route is not seeded again through another.
    auto demo = std::make_shared<DemoAccounts>();
    // Every route of the account first makes sure a demo company has its demo records.
    const auto route = [&office, demo](const QString &method, const QString &path, BackOffice::Handler handler) {
        office.route(method, path, [&office, demo, handler](const Request &r) {
            demo->ensure(office, r.slug);
            return handler(r);
        });
    };
    route(QStringLiteral("GET"), QStringLiteral("/digital_payments"),
          [&office](const Request &r) { return pageOf(office, r, kAccounts); });
    route(QStringLiteral("POST"), QStringLiteral("/digital_payments"), [&office](const Request &r) {
        if (const auto fault = accountBodyFault(r.json()))
            return Reply::error(422, *fault);
        // Just the company and the bank account are taken from the body; a balance or provider
        // terms sent along have no effect.
        const QJsonObject body = r.json().toObject();
        const QJsonObject bankAccount = body.value(QStringLiteral("withdrawal_bank_account")).toObject();
        const QJsonObject doc{{"company", companyOf(body)},
                              {"withdrawal_bank_account",
                               bankAccountOf(office, r.slug, bankAccount, QUuid::createUuid().toString(QUuid::WithoutBraces))},
                              {"provider", defaultProvider()},
                              {"balance", 0}};
        const auto stored = office.insert(r.slug, kAccounts, doc, r.userEmail);
        return stored ? Reply::json(*stored) : Reply::error(409, QStringLiteral("A digital payment with this id exists"));
    });
    // A change of the withdrawal bank account keeps the balance and the terms.
    route(QStringLiteral("PUT"), QStringLiteral("/digital_payments/([^/]+)"), [&office](const Request &r) {
        if (const auto fault = accountBodyFault(r.json()))
            return Reply::error(422, *fault);
        const QJsonObject body = r.json().toObject();
        // The reason is required but not stored: the update below does not include it.
        if (body.value(QStringLiteral("reason")).toString().trimmed().isEmpty())
            return Reply::error(422, QStringLiteral("The reason field is required."));
        const std::optional<QJsonObject> held = office.find(r.slug, kAccounts, r.captures.value(1));
        if (!held)
            return Reply::error(404, QStringLiteral("Digital payment not found"));
        // The bank account keeps its id through the change, so the id check in withdraw still
        // accepts a client that knew the account before.
        const QString bankAccountId = held->value(QStringLiteral("withdrawal_bank_account")).toObject().value(QStringLiteral("id")).toString();
        const QJsonObject bankAccount = body.value(QStringLiteral("withdrawal_bank_account")).toObject();
        const auto stored = office.update(r.slug, kAccounts, r.captures.value(1),
                                          QJsonObject{{"company", companyOf(body)},
                                                      {"withdrawal_bank_account", bankAccountOf(office, r.slug, bankAccount, bankAccountId)}});
        return stored ? Reply::json(*stored) : Reply::error(404, QStringLiteral("Digital payment not found"));
    });
    // The bracketed part of the path is the account id, which withdraw reads as captures.value(1).
    route(QStringLiteral("POST"), QStringLiteral("/digital_payments/([^/]+)/withdrawals"),
          [&office](const Request &r) { return withdraw(office, r); });
    // Summaries are listed as stored; withdraw writes to the movements and accounts collections
    // and does not recompute them.
    route(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutation_summary"),
          [&office](const Request &r) { return pageOf(office, r, kSummaries); });
    route(QStringLiteral("GET"), QStringLiteral("/digital_payment_mutations"),
          [&office](const Request &r) { return pageOf(office, r, kMutations); });
}
