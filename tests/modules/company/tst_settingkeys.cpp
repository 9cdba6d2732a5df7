// The copy of the company settings into the preferences writes the key it asked for: an answer
// about another key (the on-premise address, the session token) is refused and writes nothing.

#include "signedinoffice.h"
#include "wait.h"

#include "core/http/http.h"
#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko.demo");
// Stored before the sync and compared after it, to show that an answer naming localUrl cannot
// replace it.
const QString kLocalUrl = QStringLiteral("https://onpremise.toko.test");

QJsonObject setting(const QString &key, const QString &type, const QJsonValue &value)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("type"), type}, {QStringLiteral("value"), value}};
}

// Wraps one setting in the list form of an answer. The empty links leave no next page to follow.
QByteArray page(const QJsonObject &row)
{
    const QJsonObject body{{"count", 1},
                           {"links", QJsonObject{}},
                           {"page_context", QJsonObject{{"page", 1}, {"per_page", 10}, {"total_pages", 1}}},
                           {"results", QJsonArray{row}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
} // namespace

class TestSettingKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_office.start(QJsonObject{{"company_settings", QJsonArray()}})); }

    void answerAboutAnotherKey_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("accepted");

        const QString discount = QStringLiteral("default.final_discount.type");
        const QString receivable = QStringLiteral("pos.is_allow_receivable");
        const QString after = QStringLiteral("additional_safe_time_for_reservation_in_minutes_after");
        // The type of each wrong answer suits the key that was asked for: text, truth or number.
        // The refusal therefore has to come from the key and not from a mismatched type.
        QTest::newRow("a text naming localUrl") << discount << setting("localUrl", "string", "http://evil.test") << false;
        QTest::newRow("a text naming access_token") << discount << setting("access_token", "string", "stolen") << false;
        QTest::newRow("a truth naming access_token") << receivable << setting("access_token", "boolean", true) << false;
        QTest::newRow("a number naming localUrl") << after << setting("localUrl", "integer", 5) << false;
        QTest::newRow("no key") << discount << QJsonObject{{"type", "string"}, {"value", "after_taxes"}} << false;
        // The counterpart to the refusals: the same envelope with the right key is accepted, so
        // the shape of the page is not what fails.
        QTest::newRow("the asked key") << discount << setting(discount, "string", "after_taxes") << true;
    }

    void answerAboutAnotherKey()
    {
        QFETCH(QString, asked);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, accepted);
        Preferences *p = Preferences::instance();
        p->setString("localUrl", kLocalUrl);
        const QString token = p->getString("access_token");
        // With an empty token the comparison at the end could pass without proving anything.
        QVERIFY(!token.isEmpty());
        // The first key asked for has a good answer: it is written whatever comes later.
        m_office->insert(kSlug, "company_settings", setting("inventory.is_allow_negative_stock", "boolean", true));
        Fault named{.status = 200, .body = page(answer)};
        // The dots are escaped to match literally, and the end anchor keeps a longer key that
        // merely begins with the asked one from matching. It relies on the key being the last part
        // of the query.
        named.queryPattern = QStringLiteral("key=") + QRegularExpression::escape(asked) + QLatin1Char('$');
        m_office->addFault("GET", "/company_settings", named);

        CompaniesRepository repo;
        if (accepted) {
            waitTask(repo.syncCompanySettings(false));
            QCOMPARE(p->getString(asked), answer.value("value").toString());
        } else {
            // The failure leaves the sync as an exception, and the asked key must not be written
            // either.
            QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repo.syncCompanySettings(false)));
            QVERIFY(!p->contains(asked));
        }
        QCOMPARE(p->getString("localUrl"), kLocalUrl);
        QCOMPARE(p->getString("access_token"), token);
        // Holds in the refused rows too: a setting is written as its answer arrives, and a later
        // failure does not take it back.
        QVERIFY(p->getBool("inventory.is_allow_negative_stock"));
    }

private:
    SignedInOffice m_office;
};

QTEST_GUILESS_MAIN(TestSettingKeys)
#include "tst_settingkeys.moc"
