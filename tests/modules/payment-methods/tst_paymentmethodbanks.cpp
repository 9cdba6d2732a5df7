// The bank picker's side of the shared payment-method controller over the stand-in back office:
// the exact list request and its encoding, the 500 ms search wait, the paging guards, the choice,
// failures, and answers that arrive after a newer search (they never reach the list).
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace {

QJsonObject bank(int id, const QString &code, const QString &name)
{
    return QJsonObject{{"id", id}, {"code", code}, {"name", name}, {"image_url", ""}};
}

// Banks 1..n named "Bank 01".. with codes "B01"..
QJsonArray banks(int n)
{
    QJsonArray out;
    for (int i = 1; i <= n; ++i)
        out.append(bank(i, QStringLiteral("B%1").arg(i, 2, 10, QChar(u'0')),
                        QStringLiteral("Bank %1").arg(i, 2, 10, QChar(u'0'))));
    return out;
}

QueryParam search(const QString &text)
{
    QueryParam p;
    p.search = text;
    return p;
}

} // namespace

class TestPaymentMethodBanks : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    ManualClock m_clock;
    PaymentMethodController *m_ctl = nullptr;

    // A fresh office whose global bank list holds rows, and a fresh shared controller.
    void startWith(const QJsonArray &rows)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{}));
        m_office->seed(QJsonObject{{"data", QJsonObject{{"~public", QJsonObject{{"global_banks", rows}}}}}});
        m_ctl = PaymentMethodController::to();
    }
    // The bank requests as sent (path and query after the API prefix, still encoded).
    QStringList bankTargets() const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.path == u"/global_banks")
                out << r.target.mid(r.target.indexOf(u"/global_banks"));
        return out;
    }
    QStringList names() const
    {
        QStringList out;
        for (const Bank &b : m_ctl->banks().results)
            out << b.name;
        return out;
    }
    int distinct() const
    {
        const QStringList all = names();
        return int(QSet<QString>(all.begin(), all.end()).size());
    }
    // Holds the bank answers whose raw query matches for ms.
    void hold(const QString &queryPattern, int ms)
    {
        Fault f;
        f.delayMs = ms;
        f.queryPattern = queryPattern;
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("/global_banks"), f);
    }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *route : {"/form", "/sheet"})
            Navigator::instance().addRoute(QString::fromLatin1(route), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanup()
    {
        Clock::setInstance(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The path is fixed text then the search, encoded as a query value; page, per-page and filter
    // are never sent. The server matches name or code.
    void theListRequestIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("found");
        const QString base = QStringLiteral("/global_banks?sort[name]=-1&search[name,code]=");
        QTest::newRow("empty") << "" << base << QStringList{"Bank Sinar", "Bank Mandiri", "Bank Central Asia"};
        QTest::newRow("by code") << "BCA" << base + "BCA" << QStringList{"Bank Central Asia"};
        QTest::newRow("a blank") << "bank sinar" << base + "bank%20sinar" << QStringList{"Bank Sinar"};
        QTest::newRow("query marks") << "a&b=c#d" << base + "a%26b%3Dc%23d" << QStringList{};
    }
    void theListRequestIsExact()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QStringList, found);
        startWith(QJsonArray{bank(1, "BCA", "Bank Central Asia"), bank(2, "MDR", "Bank Mandiri"),
                             bank(3, "SNR", "Bank Sinar")});
        QueryParam p = search(text);
        p.page = 3;
        p.perPage = 25;
        p.filter = QStringLiteral("&is_active=1");
        waitTask(m_ctl->getBanks(p));
        QCOMPARE(bankTargets(), QStringList{target});
        QCOMPARE(names(), found);
        QVERIFY(!m_ctl->isLoadingBank());
    }

    // Typing sends one request 500 ms after the last change, with the last text; the search box
    // holds what was typed. A picker removed before the wait ends sends nothing.
    void typingSearchesOnce500msAfterTheLastKey()
    {
        startWith(banks(3));
        Clock::setInstance(&m_clock);
        m_ctl->onBankSearchChanged(QStringLiteral("b"));
        m_clock.advance(300);
        m_ctl->onBankSearchChanged(QStringLiteral("bank 0"));
        QCOMPARE(m_ctl->bankSearchController, QStringLiteral("bank 0"));
        m_clock.advance(499);
        // Nothing is due yet; a search sent early would reach the office within this.
        QTest::qWait(50);
        QVERIFY(bankTargets().isEmpty());
        m_clock.advance(1);
        QTRY_COMPARE(bankTargets().size(), 1);
        QVERIFY(bankTargets().first().endsWith(u"search[name,code]=bank%200"));
        QTRY_COMPARE(names().size(), 3);

        m_ctl->onBankSearchChanged(QStringLiteral("x"));
        m_ctl->cancelBankSearch();
        m_clock.advance(1000);
        // Nothing is to come; a search sent anyway would reach the office within this.
        QTest::qWait(50);
        QCOMPARE(bankTargets().size(), 1);
    }

    // 25 banks come as 10, 20, 25; once the rows reach the count nothing more is asked for.
    void loadingMoreFollowsTheNextLinkUntilTheCount()
    {
        startWith(banks(25));
        waitTask(m_ctl->getBanks(search(QString())));
        QCOMPARE(m_ctl->banks().results.size(), 10);
        for (int held : {20, 25}) {
            m_ctl->loadMoreBankIfDue();
            QTRY_COMPARE(m_ctl->banks().results.size(), held);
        }
        m_ctl->loadMoreBankIfDue();
        // Nothing is to come; a page asked anyway would reach the office within this.
        QTest::qWait(100);
        QCOMPARE(bankTargets().size(), 3);
        QCOMPARE(names().size(), 25);
        QCOMPARE(distinct(), 25);
        QVERIFY(!m_ctl->isLoadingMoreBank());
    }

    // No next page while one is on its way, nor without a next link although rows are missing.
    void loadingMoreIsGuarded()
    {
        startWith(banks(25));
        waitTask(m_ctl->getBanks(search(QString())));
        hold(QStringLiteral("page=2"), 300);
        m_ctl->loadMoreBankIfDue();
        QVERIFY(m_ctl->isLoadingMoreBank());
        m_ctl->loadMoreBankIfDue();
        QTRY_VERIFY(!m_ctl->isLoadingMoreBank());
        QCOMPARE(bankTargets().size(), 2);
        QCOMPARE(names().size(), 20);

        // A page that says there are more but gives no next link.
        m_office->route(QStringLiteral("GET"), QStringLiteral("/global_banks"), [](const Request &) {
            return Reply::json(QJsonObject{{"count", 50},
                                           {"links", QJsonObject{{"next", QJsonValue::Null}}},
                                           {"results", banks(10)}});
        }, RouteOptions{.needsSlug = false});
        waitTask(m_ctl->getBanks(search(QString())));
        QCOMPARE(m_ctl->bankCount(), 50);
        m_ctl->loadMoreBankIfDue();
        // Nothing is to come; a page asked anyway would reach the office within this.
        QTest::qWait(100);
        QCOMPARE(bankTargets().size(), 3);
    }

    // A failed first or next page clears its busy flag, passes on and keeps the rows shown.
    void aFailedPageKeepsTheRows_data()
    {
        QTest::addColumn<bool>("firstPage");
        QTest::newRow("first page") << true;
        QTest::newRow("next page") << false;
    }
    void aFailedPageKeepsTheRows()
    {
        QFETCH(bool, firstPage);
        startWith(banks(15));
        waitTask(m_ctl->getBanks(search(QString())));
        Fault f;
        f.status = 500;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("/global_banks"), f);
        bool failed = false;
        try {
            if (firstPage)
                waitTask(m_ctl->getBanks(search(QStringLiteral("bank"))));
            else
                waitTask(m_ctl->loadMoreBank(m_ctl->banksNext()));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(names().size(), 10);
        QVERIFY(!m_ctl->isLoadingBank());
        QVERIFY(!m_ctl->isLoadingMoreBank());
    }

    // An older search answered last never fills the list, and the busy mark stays with the newer
    // one until it is answered.
    void aLateAnswerOfAnOlderSearchIsDropped()
    {
        startWith(QJsonArray{bank(1, "BCA", "Bank Central Asia"), bank(2, "MDR", "Bank Mandiri")});
        hold(QStringLiteral("=central$"), 400);
        hold(QStringLiteral("=mandiri$"), 100);
        bool olderAnswered = false;
        const QMetaObject::Connection watch = connect(DioService::network(), &QNetworkAccessManager::finished, this,
                                                      [&olderAnswered](QNetworkReply *reply) {
            olderAnswered = olderAnswered || reply->url().query().endsWith(u"=central");
        });
        m_ctl->startGetBanks(QStringLiteral("central"));
        m_ctl->startGetBanks(QStringLiteral("mandiri"));
        QTRY_COMPARE(names(), QStringList{"Bank Mandiri"});
        QVERIFY(!m_ctl->isLoadingBank());
        QCOMPARE(bankTargets().size(), 2);
        // The older answer comes in 300 ms later and changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(olderAnswered, 10000);
        disconnect(watch);
        // The resumed read runs to its end on the events that follow the answer.
        QCoreApplication::processEvents();
        QCOMPARE(names(), QStringList{"Bank Mandiri"});
        QVERIFY(!m_ctl->isLoadingBank());
    }

    // A next page asked for before a new search replaced the list is not appended to it.
    void aNextPageNeverLandsOnAReplacedList()
    {
        startWith(banks(25));
        waitTask(m_ctl->getBanks(search(QString())));
        hold(QStringLiteral("page=2"), 400);
        m_ctl->loadMoreBankIfDue();
        waitTask(m_ctl->getBanks(search(QString())));
        QCOMPARE(names().size(), 10);
        QTRY_VERIFY(!m_ctl->isLoadingMoreBank());
        QCOMPARE(names().size(), 10);
        QCOMPARE(distinct(), 10);
        // The list pages on from the page it holds.
        m_ctl->loadMoreBankIfDue();
        QTRY_COMPARE(names().size(), 20);
        QCOMPARE(distinct(), 20);
    }

    // The choice: the bank is chosen, its name fills the bank field, one back step closes the sheet.
    void choosingABankClosesTheSheet()
    {
        startWith(banks(3));
        Navigator::instance().clearAndPush(QStringLiteral("/form"));
        Navigator::instance().go(QStringLiteral("/sheet"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/sheet"));
        m_ctl->setBankAccountJson(QVariantMap{{"id", 7}, {"code", "BRI"}, {"name", "Bank Rakyat"}, {"image_url", ""}});
        QCOMPARE(m_ctl->selectedBank()->id, 7);
        QCOMPARE(m_ctl->selectedBank()->name, QStringLiteral("Bank Rakyat"));
        QCOMPARE(m_ctl->bankNameController, QStringLiteral("Bank Rakyat"));
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/form"});
    }
};

QTEST_MAIN(TestPaymentMethodBanks)
#include "tst_paymentmethodbanks.moc"
