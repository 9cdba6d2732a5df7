// The promotion screens' controller: the kind's list in pages of ten over the stand-in back office,
// the more-button flag, the reloads after the form and the delete question, the detail and its
// texts, and the tour's flags, step orders and finish countdown on a manual clock.
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "ui/navigation/navigator.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

QJsonObject promo(int i, const QString &type, const QJsonObject &extra = {})
{
    QJsonObject p{{"id", QStringLiteral("p%1").arg(i, 2, 10, QChar(u'0'))},
                  {"type", type},
                  {"name", QStringLiteral("Promo %1").arg(i)},
                  {"is_active", true},
                  {"valid_date", QJsonObject{{"start", "2024-03-01"}, {"end", "2024-04-15"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

QJsonArray promos(int n, const QString &type, int firstId = 1)
{
    QJsonArray out;
    for (int i = 0; i < n; ++i)
        out.append(promo(firstId + i, type));
    return out;
}

const QString formRoute = QStringLiteral("/promo_data_form_view");

} // namespace

class TestPromoDataController : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    ManualClock m_clock;
    PromoDataController *m_ctl = nullptr;

    // A fresh office with these promotions and a fresh shared controller.
    void startWith(const QJsonArray &rows)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"promos", rows}, {"departments", QJsonArray()}}));
        m_ctl = PromoDataController::to();
    }
    QStringList listQueries() const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            // The list's reads, not the download a deletion runs.
            if (r.method == u"GET" && r.path == u"/promos" && r.query.contains(u"&type="))
                out << QUrl::fromPercentEncoding(r.query.toUtf8());
        return out;
    }
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.path == path ? 1 : 0;
        return n;
    }
    static QStringList stack() { return Navigator::instance().stackNames(); }

private slots:
    void initTestCase()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &n = Navigator::instance();
        for (const char *route : {"/promo_data", "/promo_discount_list_view", "/promo_discount_detail_view", "/promo_data_form_view"})
            n.addRoute(QString::fromLatin1(route), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void init()
    {
        Clock::setInstance(&m_clock);
        startWith(QJsonArray());
    }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(nullptr);
    }

    // 25 promotions of the kind read 10, 20, 25; after that nothing is requested. Other kinds are
    // filtered out by the server.
    void theListReadsTenAtATimeUntilTheCount()
    {
        QJsonArray rows = promos(25, "special");
        for (const QJsonValue &v : promos(3, "by_quantity", 40))
            rows.append(v);
        startWith(rows);
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        QCOMPARE(m_ctl->promoCount(), 10);
        QCOMPARE(m_ctl->productDiscounts()->count, 25);
        waitTask(m_ctl->loadMore(QStringLiteral("special")));
        QCOMPARE(m_ctl->promoCount(), 20);
        waitTask(m_ctl->loadMore(QStringLiteral("special")));
        QCOMPARE(m_ctl->promoCount(), 25);
        QVERIFY(!m_ctl->canLoadMore());
        waitTask(m_ctl->loadMore(QStringLiteral("special")));
        QCOMPARE(m_ctl->promoCount(), 25);

        const QStringList queries = listQueries();
        QCOMPARE(queries.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(queries.at(i).startsWith(QStringLiteral("page=%1&per_page=10&").arg(i + 1)), qPrintable(queries.at(i)));
            QVERIFY2(queries.at(i).endsWith(u"&type=special"), qPrintable(queries.at(i)));
        }
        QCOMPARE(m_ctl->promosVariant().at(20).toMap().value("id").toString(), QStringLiteral("p21"));
        // A new first page replaces every page held.
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        QCOMPARE(m_ctl->promoCount(), 10);
    }

    // A failed page clears its busy mark, passes on and leaves what was held.
    void aFailedPageKeepsWhatWasHeld_data()
    {
        QTest::addColumn<bool>("firstPage");
        QTest::newRow("first page") << true;
        QTest::newRow("next page") << false;
    }
    void aFailedPageKeepsWhatWasHeld()
    {
        QFETCH(bool, firstPage);
        startWith(promos(15, "special"));
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        Fault down;
        down.status = 500;
        down.body = R"({"error": {"code": 500, "message": "Down"}})";
        m_office->addFault("GET", "/promos", down);
        QSignalSpy redraws(m_ctl, &PromoDataController::promoDiscountListChanged);
        bool failed = false;
        try {
            if (firstPage)
                waitTask(m_ctl->getAPI(QStringLiteral("special")));
            else
                waitTask(m_ctl->loadMore(QStringLiteral("special")));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(m_ctl->promoCount(), 10);
        QVERIFY(!m_ctl->isLoading());
        QVERIFY(!m_ctl->isLoadMore());
        QCOMPARE(redraws.count(), 2); // busy, then not
    }

    // While a further page loads, a second request for one starts nothing.
    void aSecondLoadMoreWaitsForTheFirst()
    {
        startWith(promos(25, "special"));
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        m_office->addFault("GET", "/promos", Fault{.times = 1, .delayMs = 200});
        m_ctl->startLoadMore(QStringLiteral("special"));
        QVERIFY(m_ctl->isLoadMore());
        m_ctl->startLoadMore(QStringLiteral("special"));
        QTRY_VERIFY(!m_ctl->isLoadMore());
        QCOMPARE(m_ctl->promoCount(), 20);
        QCOMPARE(listQueries().size(), 2);
    }

    // One flag for the whole list: after row A's pane opened, row B's first tap only clears it.
    void theMoreButtonSharesOneFlag()
    {
        QVERIFY(m_ctl->onActionMore());  // A opens
        QVERIFY(!m_ctl->onActionMore()); // B: closes (its pane was closed already)
        QVERIFY(m_ctl->onActionMore());  // B opens
        QVERIFY(m_ctl->isSlidableOpen());
    }

    // The form's result decides whether the list is read again: create reloads on "created",
    // edit on "updated"; backing out (or the other word) changes nothing.
    void theListReloadsOnlyOnTheFormsResult_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("created") << false << "created" << true;
        QTest::newRow("create backed out") << false << "" << false;
        QTest::newRow("create answered updated") << false << "updated" << false;
        QTest::newRow("updated") << true << "updated" << true;
        QTest::newRow("edit backed out") << true << "" << false;
        QTest::newRow("edit answered created") << true << "created" << false;
    }
    void theListReloadsOnlyOnTheFormsResult()
    {
        QFETCH(bool, edit);
        QFETCH(QString, result);
        QFETCH(bool, reloads);
        startWith(promos(3, "special"));
        Preferences::instance()->setBool("isPromoDataFormTourClosed", true);
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        m_ctl->setIsSlidableOpen(true);
        if (edit)
            m_ctl->startEdit(QStringLiteral("p01"), QStringLiteral("special"), QStringLiteral("Special Discount"));
        else
            m_ctl->startCreate(QStringLiteral("special"), QStringLiteral("Special Discount"));
        QCOMPARE(Navigator::instance().currentName(), formRoute);
        QCOMPARE(Navigator::instance().currentArgument().toMap().value("type").toString(), QStringLiteral("special"));
        // On the way in: the list step gives way, the form's flags are refreshed.
        QCOMPARE(m_ctl->promoDiscountTourOrder(), 98);
        QVERIFY(m_ctl->isPromoDataFormTourClosed());
        QVERIFY(Preferences::instance()->getBool("isPromoDiscountListTourClosed"));
        // The form is reset as soon as its answer is back, and a read of the list (if any) starts in
        // that same turn; an edit closes the action pane only once that read is over.
        QSignalSpy formReset(&PromoDataFormController::to(), &PromoDataFormController::updated);
        Navigator::instance().close(result);
        QTRY_VERIFY(!m_ctl->isSlidableOpen());
        QTRY_VERIFY_WITH_TIMEOUT(formReset.count() > 0 && !m_ctl->isLoading(), 10000);
        QCOMPARE(listQueries().size(), reloads ? 2 : 1);
    }

    // The delete question: a deletion the server accepts closes it and reads the list again; a
    // refused one closes it too but leaves the list as it was.
    void theDeleteQuestion_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("deleted") << false;
        QTest::newRow("refused") << true;
    }
    void theDeleteQuestion()
    {
        QFETCH(bool, refused);
        startWith(promos(3, "special"));
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().go("/promo_discount_list_view");
        waitTask(m_ctl->getAPI(QStringLiteral("special")));
        m_ctl->setIsSlidableOpen(true);
        const QVariantMap row = m_ctl->promosVariant().at(1).toMap();
        m_ctl->handleDelete(row, QStringLiteral("special"));
        QCOMPARE(stack().size(), 2);
        if (refused) {
            Fault no;
            no.status = 500;
            no.body = R"({"error": {"code": 500, "message": "Down"}})";
            m_office->addFault("DELETE", "/promos/p02", no);
        }
        m_ctl->startConfirmDelete(row, QStringLiteral("special"));
        QTRY_COMPARE(stack(), QStringList{"/promo_discount_list_view"});
        // The deletion is over once the form controller says so; the pane closes and a read of the
        // list (if any) starts in that same turn.
        QTRY_VERIFY_WITH_TIMEOUT(!PromoDataFormController::to().isDeleting() && !m_ctl->isLoading(), 10000);
        QCOMPARE(m_ctl->isSlidableOpen(), refused);
        QCOMPARE(listQueries().size(), refused ? 1 : 2);
        QCOMPARE(m_ctl->promoCount(), refused ? 3 : 2);
    }

    // "Coming Soon" rows open nothing; "special" refreshes the list step's flag, "by_quantity" not.
    void theKindRowsOpenTheirLists_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("flagCopied");
        QTest::newRow("special") << 0 << "special" << "Special Discount" << true;
        QTest::newRow("by_quantity") << 1 << "by_quantity" << "Discounted Prices With Minimum Product Purchases" << false;
        QTest::newRow("by_amount") << 2 << "" << "" << false;
        QTest::newRow("by_product") << 3 << "" << "" << false;
    }
    void theKindRowsOpenTheirLists()
    {
        QFETCH(int, row);
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(bool, flagCopied);
        Preferences::instance()->setBool("isPromoDiscountListTourClosed", true);
        Navigator::instance().go("/promo_data");
        QCOMPARE(m_ctl->onKindTapped(row), !type.isEmpty());
        QCOMPARE(m_ctl->isPromoDiscountListTourClosed(), flagCopied);
        if (type.isEmpty()) {
            QCOMPARE(stack(), QStringList{"/promo_data"});
            return;
        }
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/promo_discount_list_view"));
        const QVariantMap argument = Navigator::instance().currentArgument().toMap();
        QCOMPARE(argument.value("type").toString(), type);
        QCOMPARE(argument.value("title").toString(), title);
    }

    // The detail reads the promotion by id; the route's kind and title are kept. Without an
    // argument nothing is read. A failed read keeps the promotion shown before.
    void theDetailReadsThePromotion()
    {
        startWith(QJsonArray{promo(1, "special"), promo(2, "by_quantity")});
        m_ctl->initDetail(QVariant());
        QCOMPARE(m_ctl->detailTitle(), QString());
        QCOMPARE(requestsTo("/promos/p01"), 0);

        const QVariantMap argument{{"id", "p01"}, {"type", "special"}, {"title", "Detail Promo"}};
        m_ctl->initDetail(argument);
        QCOMPARE(m_ctl->detailType(), QStringLiteral("special"));
        QCOMPARE(m_ctl->detailTitle(), QStringLiteral("Detail Promo"));
        QVERIFY(m_ctl->isLoadingDetail());
        QTRY_VERIFY(!m_ctl->isLoadingDetail());
        QCOMPARE(m_ctl->productDiscount()->name, QStringLiteral("Promo 1"));

        Fault down;
        down.status = 404;
        down.body = R"({"error": {"code": 404, "message": "Not found"}})";
        m_office->addFault("GET", "/promos/p02", down);
        bool failed = false;
        try {
            waitTask(m_ctl->getDetail(QStringLiteral("p02")));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!m_ctl->isLoadingDetail());
        QCOMPARE(m_ctl->productDiscount()->name, QStringLiteral("Promo 1"));
    }

    // What the detail shows of one promotion, by kind.
    void theDetailsTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<int>("maxRewards");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("purchase");
        QTest::addColumn<QStringList>("rewards");
        const QByteArray twoGroups = R"("restricted_products": [
            {"id": "g1", "products": [{"product": {"id": "x", "name": "Es Teh", "unit": {"name": "pcs"}}, "minimum_quantity": 2},
                                      {"product": {"id": "y", "name": "Roti"}, "minimum_quantity": 1}]},
            {"id": "g2", "products": [{"product": {"id": "z", "name": "Kopi", "unit": {"name": "cup"}}, "minimum_quantity": 3}]}])";
        QTest::newRow("rate cut to a whole number")
            << QByteArray(R"({"discount": {"type": "rate", "rate": 12.5}, "quota": {"allocation": 5, "reset": {"day_cycle": 7}},
                   "valid_day": {"monday": true, "friday": true}})")
            << "special" << "12 %" << "5 times, per 7 days" << 1 << QStringList{"monday", "friday"} << QStringList() << QStringList();
        QTest::newRow("amount as money, no day")
            << QByteArray(R"({"discount": {"type": "amount", "amount": 15000}, "quota": {"allocation": 0, "reset": {"day_cycle": 1}}})")
            << "special" << "Rp 15.000" << "0 times, per 1 days" << 1 << QStringList() << QStringList() << QStringList();
        QTest::newRow("by_quantity: first product of each group")
            << QByteArray("{" + twoGroups + "}") << "by_quantity" << "0 %" << "0 times" << 1 << QStringList()
            << QStringList{"Es Teh (Quantity 2pcs)", "Kopi (Quantity 3cup)"} << QStringList();
        QTest::newRow("by_product: the first group's products, rewards, max 0 shows 1")
            << QByteArray("{" + twoGroups + R"(, "reward": {"maximum_quantity": 0},
                   "discounted_products": [{"product": {"id": "r", "name": "Es Krim"}}]})")
            << "by_product" << "0 %" << "0 times" << 1 << QStringList()
            << QStringList{"Es Teh (Quantity 2pcs)", "Roti (Quantity 1)"} << QStringList{"Es Krim"};
        QTest::newRow("no groups, no reset cycle")
            << QByteArray(R"({"reward": {"maximum_quantity": 3}})") << "by_product" << "0 %" << "0 times" << 3
            << QStringList() << QStringList() << QStringList();
    }
    void theDetailsTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, kind);
        QFETCH(QString, discount);
        QFETCH(QString, quota);
        QFETCH(int, maxRewards);
        QFETCH(QStringList, days);
        QFETCH(QStringList, purchase);
        QFETCH(QStringList, rewards);
        QJsonObject body = QJsonDocument::fromJson(json).object();
        QVERIFY(!body.isEmpty());
        startWith(QJsonArray{promo(1, kind, body)});
        Preferences::instance()->setString("currency", R"({"symbol": "Rp"})");
        waitTask(m_ctl->getDetail(QStringLiteral("p01")));
        QVERIFY(m_ctl->hasProductDiscount());
        if (discount.startsWith(u"Rp"))
            QCOMPARE(m_ctl->discountText().remove(QRegularExpression("^\\S*\\s")), discount.mid(3));
        else
            QCOMPARE(m_ctl->discountText(), discount);
        QCOMPARE(m_ctl->quotaText(), quota);
        QCOMPARE(m_ctl->maxRewards(), maxRewards);
        QCOMPARE(m_ctl->detailValidDays(), days);
        QCOMPARE(m_ctl->purchaseChips(kind), purchase);
        QCOMPARE(m_ctl->rewardChips(), rewards);
    }

    void aRowsValidityReadsFromAndTo()
    {
        QCOMPARE(PromoDataController::validityText("2024-03-01", "2024-04-15"),
                 QStringLiteral("Berlaku dari \n1 Mar - 15 Apr 2024"));
    }

    // The start modal: "Tutup" and "Mulai Tour" store that it was offered and refresh the kinds
    // step's flag; "Mulai Tour" opens the kinds screen; back stores nothing.
    void theStartModal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("top");
        QTest::newRow("Tutup") << "close" << true << "/home";
        QTest::newRow("Mulai Tour") << "start" << true << "/promo_data";
        QTest::newRow("back") << "" << false << "/home";
    }
    void theStartModal()
    {
        QFETCH(QString, answer);
        QFETCH(bool, stored);
        QFETCH(QString, top);
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().go("/home");
        Preferences::instance()->setBool("isPromoDataListTourClosed", true);
        m_ctl->handleModalStartPromoTour();
        QCOMPARE(stack().size(), 2); // the sheet over home
        if (answer == u"close") {
            m_ctl->closeStartPromoTour();
            Navigator::instance().close();
        } else if (answer == u"start") {
            m_ctl->closeStartPromoTour();
            Navigator::instance().close(answer);
        } else {
            Navigator::instance().close();
        }
        QTRY_COMPARE(Navigator::instance().currentName(), top);
        QCOMPARE(stack().size(), top == u"/home" ? 1 : 2);
        QCOMPARE(Preferences::instance()->getBool("isModalStartPromoClosed"), stored);
        QCOMPARE(m_ctl->isPromoDataListTourClosed(), stored);
    }

    // The kinds step: "Buka Menu" and the marked row lead to the "special" list with its step;
    // only "Buka Menu" and "Tutup" store the kinds step's flag.
    void theKindsStep_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("toList");
        QTest::newRow("Tutup") << "close" << true << false;
        QTest::newRow("Buka Menu") << "menu" << true << true;
        QTest::newRow("marked row") << "row" << false << true;
    }
    void theKindsStep()
    {
        QFETCH(QString, way);
        QFETCH(bool, stored);
        QFETCH(bool, toList);
        Navigator::instance().go("/promo_data");
        m_ctl->updatePromoTourOrder(1);
        if (way == u"close")
            m_ctl->closeKindsTour();
        else
            m_ctl->leaveKindsTour(way == u"menu");
        QCOMPARE(Preferences::instance()->getBool("isPromoDataListTourClosed"), stored);
        QCOMPARE(Navigator::instance().currentName(), toList ? QStringLiteral("/promo_discount_list_view") : QStringLiteral("/promo_data"));
        QCOMPARE(m_ctl->promoTourOrder(), toList ? 99 : 1);
        QCOMPARE(m_ctl->promoDiscountTourOrder(), toList ? 1 : 0);
        QVERIFY(!Preferences::instance()->contains("isPromoDiscountListTourClosed"));
    }

    // The list step: "Buat Data Sekarang" stores its flag, keeps the form's flags as held and
    // reloads the list on "created".
    void theListStepOpensTheForm()
    {
        startWith(promos(2, "special"));
        Preferences::instance()->setBool("isPromoDataFormTourClosed", true);
        m_ctl->startCreateFromListTour(QStringLiteral("special"), QStringLiteral("Special Discount"));
        QCOMPARE(Navigator::instance().currentName(), formRoute);
        QVERIFY(Preferences::instance()->getBool("isPromoDiscountListTourClosed"));
        QVERIFY(!m_ctl->isPromoDataFormTourClosed());
        QCOMPARE(m_ctl->promoDiscountTourOrder(), 98);
        Navigator::instance().close(QStringLiteral("created"));
        QTRY_COMPARE(listQueries().size(), 1);
    }

    // The finish countdown: 5, 4, 3, 2, 1, 0 a second apart, ended at the sixth tick; it is not
    // reset, so a second modal ends at its first tick. A cancelled countdown ticks no more.
    void theFinishCountdown()
    {
        QSignalSpy finished(m_ctl, &PromoDataController::countdownFinished);
        QCOMPARE(m_ctl->countdown(), 5);
        m_ctl->startTimer();
        QList<int> shown;
        for (int i = 0; i < 6; ++i) {
            m_clock.advance(1000);
            shown << m_ctl->countdown();
        }
        QCOMPARE(shown, (QList<int>{4, 3, 2, 1, 0, 0}));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_ctl->isTimerRunning());
        m_clock.advance(5000);
        QCOMPARE(finished.count(), 1);

        m_ctl->startTimer();
        m_clock.advance(1000);
        QCOMPARE(finished.count(), 2);
    }
    void aCancelledCountdownStops()
    {
        QSignalSpy finished(m_ctl, &PromoDataController::countdownFinished);
        m_ctl->startTimer();
        m_clock.advance(2000);
        m_ctl->cancelTimer();
        m_clock.advance(10000);
        QCOMPARE(m_ctl->countdown(), 3);
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_MAIN(TestPromoDataController)
#include "tst_promodatacontroller.moc"
