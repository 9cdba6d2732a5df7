#include "modules/report/cashier-history/cashierhistorycontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/printer/controllers/printercontroller.h"
#include "platform/share.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {
// The id of the stored role, and so the user the list is asked for when no filter is applied.
const QString kOwnId = QStringLiteral("role-own");

// One entry of a shift's sales_amount. The method's id is its name in lower case, so two sales
// under one name share an id, and an empty name gives an empty id.
QJsonObject sale(const QString &name, const QString &type, double amount)
{
    return QJsonObject{{"payment_method", QJsonObject{{"id", name.toLower()}, {"type", type}, {"name", name}}},
                       {"amount", amount}};
}

// Goes through fromJson(), so the figures are worked out from a shift read the way an answer is;
// keys left out take the record's defaults.
CashierManagement shiftOf(const QJsonObject &json)
{
    return CashierManagement::fromJson(json);
}

// Flattens each row to "label=value", which lets one list comparison check texts, number of rows
// and order together.
QStringList rowTexts(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out << r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString();
    return out;
}

// Expected amounts are formatted by the same helper as the app's texts, so the cases fix the
// figures and not the currency symbol or grouping.
QString money(double amount)
{
    return GFunction::moneyText(amount);
}

// Remembers what it was asked to print.
class RecordingPrinter : public PrinterController
{
public:
    QStringList printed; // printer id, shift id
    // Adds two entries per call, so {"c1", "s1"} means exactly one print. It finishes without
    // waiting for anything and reports success, and no real printer is needed.
    QCoro::Task<bool> printCloseCashier(PrinterSetting printer, CashierManagement shift) override
    {
        printed << printer.id << shift.id;
        co_return true;
    }
};

// The printer's role goes into type, the field that decides whether it may print a shift report.
PrinterSetting storedPrinter(const QString &id, const QString &type)
{
    PrinterSetting p;
    p.id = id;
    p.type = type;
    return p;
}
} // namespace

class TestCashierHistory : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    // One clock serves all cases, as QTest runs them on a single object. No case moves it, so each
    // one starts on the same day.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 18), QTime(10, 0))};

    // The query of the last shift list asked for.
    QUrlQuery lastListQuery() const
    {
        // Each match overwrites the one before, so the latest request wins; with no match the
        // query stays empty.
        QUrlQuery found;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == u"GET" && r.path == u"/shift_managements")
                found = QUrlQuery(r.query);
        }
        return found;
    }

    // Must come before getUserRole(), which takes the user's id, name and admin mark from this
    // stored text.
    void storeRole(bool admin)
    {
        const QJsonObject role{{"id", kOwnId}, {"name", "Sari Kasir"},
                               {"role", QJsonObject{{"id", "r"}, {"is_admin", admin}}}};
        Preferences::instance()->setString("userRole", QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
    }

private slots:
    void init()
    {
        // The clock goes in before a controller is built, because the controller takes its first
        // period from the current day.
        Clock::setInstance(&m_clock);
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}}));
        // preview() and the action of the "no printer" message lead to these two routes. The cases
        // look only at the route's name and argument.
        Navigator::instance().addRoute("/sales_invoices_unposted_view", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute("/printer_create_view", QUrl(QStringLiteral("qrc:/none.qml")));
    }
    // QTest calls this after a failed case too, so the manual clock is not left installed.
    void cleanup() { Clock::setInstance(nullptr); }

    // Whose shifts are asked for, and the whole last day of the period.
    void userCondition_data()
    {
        QTest::addColumn<QString>("applied"); // "" no filter applied
        QTest::addColumn<QString>("sentUser"); // "" no user condition
        // Three outcomes: no pick falls back to the role's own id, "all" sends no user condition
        // at all, and another id is sent as it is.
        QTest::newRow("no filter: the own shifts") << "" << kOwnId;
        QTest::newRow("all users") << "all" << "";
        QTest::newRow("another user") << "role-dewi" << "role-dewi";
    }
    void userCondition()
    {
        QFETCH(QString, applied);
        QFETCH(QString, sentUser);
        storeRole(true);
        CashierHistoryController c;
        c.getUserRole();
        QCOMPARE(c.startDate(), QString("2026-03-18")); // daily from the start
        if (!applied.isEmpty()) {
            // selectUserRole() fills the field and notes the pick; the request that uses it is
            // made by applyFilter().
            c.selectUserRole(QVariantMap{{"id", applied}, {"name", "Someone"}});
            QCOMPARE(c.nameController(), QString("Someone"));
            waitTask(c.applyFilter());
        } else {
            waitTask(c.get(c.startDate(), c.endDate()));
        }
        const QUrlQuery q = lastListQuery();
        QCOMPARE(q.queryItemValue("created[time][$gte]"), QString("2026-03-18"));
        // The upper bound is the day after the period's end: for a period ending on the 18th,
        // 2026-03-19 is sent. With the 18th itself, shifts later on that day would be cut off.
        QCOMPARE(q.queryItemValue("created[time][$lte]"), QString("2026-03-19"));
        // queryItemValue() gives empty text both for a missing item and for an empty one, so the
        // item's presence is checked separately.
        QCOMPARE(q.hasQueryItem("created[user][id]"), !sentUser.isEmpty());
        QCOMPARE(q.queryItemValue("created[user][id]"), sentUser);
    }

    // The office's list keeps to the period, its whole last day included, and to the user asked for.
    void listedShifts_data()
    {
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("own") << "" << QStringList{"own-first", "own-last"};
        QTest::newRow("all") << "all" << QStringList{"own-first", "own-last", "other"};
        QTest::newRow("other") << "role-dewi" << QStringList{"other"};
    }
    void listedShifts()
    {
        QFETCH(QString, applied);
        QFETCH(QStringList, ids);
        // Stores a finished shift with the given user and with one time for both its creation and
        // its update.
        const auto store = [this](const QString &id, const QString &user, const QString &time) {
            QVERIFY(m_office->insertStamped(SignedInOffice::kSlug, "shift_managements",
                                            QJsonObject{{"id", id}, {"status", "finished"},
                                                        {"created", QJsonObject{{"time", time}, {"user", QJsonObject{{"id", user}}}}},
                                                        {"updated", QJsonObject{{"time", time}}}}));
        };
        // The times sit at the edges of 16 to 18 March: one second before the first day, its first
        // instant, late on the last day, and one second past the bound of 2026-03-19 00:00.
        store("before", kOwnId, "2026-03-15T23:59:59.000Z");
        store("own-first", kOwnId, "2026-03-16T00:00:00.000Z");
        store("own-last", kOwnId, "2026-03-18T23:30:00.000Z");
        store("other", "role-dewi", "2026-03-17T08:00:00.000Z");
        store("after", kOwnId, "2026-03-19T00:00:01.000Z");
        storeRole(true);
        CashierHistoryController c;
        c.getUserRole();
        if (!applied.isEmpty())
            c.selectUserRole(QVariantMap{{"id", applied}});
        // Both days are set before the custom period is chosen, since getSelectedTime() gets only
        // the kind of period and not its days. applyFilter() then loads with the picked user.
        c.setFromDate("2026-03-16");
        c.setToDate("2026-03-18");
        waitTask(c.getSelectedTime(Lang::t("custom"), "custom", {}));
        waitTask(c.applyFilter());
        QStringList listed;
        for (const CashierManagement &s : c.cashierManagements().results)
            listed << s.id;
        // Sorted on both sides: the case is about which shifts are listed, not about their order.
        listed.sort();
        ids.sort();
        QCOMPARE(listed, ids);
    }

    // Pull to refresh empties the list first: a load that fails then leaves it empty.
    void refreshEmptiesTheList()
    {
        storeRole(false);
        CashierHistoryController c;
        c.getUserRole();
        // A fixed answer for the path, so the first load holds one shift whatever its query says.
        m_office->route("GET", "/shift_managements", [](const Request &) {
            return Reply::json(QJsonObject{{"count", 1}, {"page_context", QJsonObject{{"total_page", 1}}},
                                           {"results", QJsonArray{QJsonObject{{"id", "s1"}}}}});
        });
        waitTask(c.get(c.startDate(), c.endDate()));
        QVERIFY(c.hasShifts());
        m_office->route("GET", "/shift_managements", [](const Request &) { return Reply::error(500, "down"); });
        // Drops the first load's request from the log, so the wait below can only be ended by the
        // refresh.
        m_office->clearRequests();
        c.refreshHistory();
        // Read before the event loop runs again, so it is the call itself that empties the list
        // and not the failed answer.
        QVERIFY(!c.hasShifts());
        // The request is awaited first and the flag second: the flag alone might be seen low
        // before the load has begun.
        QTRY_VERIFY(!m_office->requests().isEmpty());
        QTRY_VERIFY(!c.isLoading());
        QVERIFY(!c.hasShifts());
    }

    // A pick that is not applied changes nothing; the field shows the applied user again.
    void pendingPickIsNotApplied()
    {
        storeRole(true);
        CashierHistoryController c;
        c.getUserRole();
        c.selectUserRole(QVariantMap{{"id", "all"}, {"name", "All Users"}});
        // Puts the applied user's name back into the field. As nothing was applied, that is the
        // stored role's own name.
        c.setNameController();
        QCOMPARE(c.nameController(), QString("Sari Kasir"));
        waitTask(c.get(c.startDate(), c.endDate()));
        // Had the pick leaked into the load, "all" would have removed this condition.
        QCOMPARE(lastListQuery().queryItemValue("created[user][id]"), kOwnId);
    }

    // The answer counts three shifts and the middle one has an empty id. Two are kept and "s3"
    // moves up to index 1, so an index into shifts() counts kept shifts, not those of the answer.
    void shiftsWithoutIdAreDropped()
    {
        storeRole(false);
        m_office->route("GET", "/shift_managements", [](const Request &) {
            return Reply::json(QJsonObject{
                {"count", 3},
                {"page_context", QJsonObject{{"page", 1}, {"per_page", 10}, {"total_page", 1}}},
                {"links", QJsonObject{{"next", ""}}},
                {"results", QJsonArray{QJsonObject{{"id", "s1"}}, QJsonObject{{"id", ""}}, QJsonObject{{"id", "s3"}}}}});
        });
        CashierHistoryController c;
        c.getUserRole();
        QVERIFY(!c.isAdmin());
        waitTask(c.get(c.startDate(), c.endDate()));
        QCOMPARE(c.cashierManagements().results.size(), 2);
        QCOMPARE(c.shifts().value(1).toMap().value("id").toString(), QString("s3"));
        QVERIFY(!c.isLoading());
    }

    // A failed load keeps the shifts held before and lowers the flag.
    void failedLoadKeepsTheShifts()
    {
        storeRole(false);
        m_office->insert(SignedInOffice::kSlug, "shift_managements", QJsonObject{{"id", "s1"}});
        CashierHistoryController c;
        c.getUserRole();
        m_office->route("GET", "/shift_managements", [](const Request &) {
            return Reply::json(QJsonObject{{"count", 1}, {"page_context", QJsonObject{{"total_page", 1}}},
                                           {"results", QJsonArray{QJsonObject{{"id", "s1"}}}}});
        });
        waitTask(c.get(c.startDate(), c.endDate()));
        QCOMPARE(c.cashierManagements().results.size(), 1);
        m_office->route("GET", "/shift_managements", [](const Request &) { return Reply::error(500, "down"); });
        bool failed = false;
        // get() passes the failure on to its caller. It is caught here so that the flag and the
        // held shifts can still be checked.
        try {
            waitTask(c.get(c.startDate(), c.endDate()));
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!c.isLoading());
        // This is where get() differs from refreshHistory(): it replaces the list only once a load
        // has succeeded.
        QCOMPARE(c.cashierManagements().results.size(), 1);
    }

    // Cash and non-cash go by the method's type; the non-cash rows name the non-cash methods.
    void salesFigures_data()
    {
        QTest::addColumn<QJsonArray>("sales");
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("nonCash");
        QTest::addColumn<double>("all");
        QTest::addColumn<QStringList>("rows");
        // Non-cash is 20,000 + 5,000 + 1,000 = 26,000, with cash 126,000 in all. The two QRIS
        // sales become one row of 21,000, at the place of the first.
        QTest::newRow("cash and two methods")
            << QJsonArray{sale("Cash", "cash", 100000), sale("QRIS", "qris", 20000), sale("Debit", "edc", 5000),
                          sale("QRIS", "qris", 1000)}
            << 100000.0 << 26000.0 << 126000.0 << QStringList{"QRIS=" + money(21000), "Debit=" + money(5000)};
        // With no non-cash sale a single row of dashes is given, so the list of rows is not empty.
        QTest::newRow("one group Cash") << QJsonArray{sale("Cash", "cash", 50000)} << 50000.0 << 0.0 << 50000.0
                                        << QStringList{"-=-"};
        // The type "cash" decides, so a method named "Tunai" adds to cash and gets no row of its
        // own.
        QTest::newRow("a cash method of another name")
            << QJsonArray{sale("Tunai", "cash", 75000)} << 75000.0 << 0.0 << 75000.0 << QStringList{"-=-"};
        // A method without a name is labelled with the translation of its type, and still counts
        // as non-cash.
        QTest::newRow("an unnamed method") << QJsonArray{sale("", "receivable", 30000)} << 0.0 << 30000.0 << 30000.0
                                           << QStringList{Lang::t("receivable") + "=" + money(30000)};
        QTest::newRow("no sales") << QJsonArray{} << 0.0 << 0.0 << 0.0 << QStringList{"-=-"};
    }
    void salesFigures()
    {
        QFETCH(QJsonArray, sales);
        QFETCH(double, cash);
        QFETCH(double, nonCash);
        QFETCH(double, all);
        QFETCH(QStringList, rows);
        const CashierManagement shift = shiftOf(QJsonObject{{"id", "s1"}, {"sales_amount", sales}});
        QCOMPARE(CashierHistoryController::calculateCash(shift), cash);
        QCOMPARE(CashierHistoryController::calculateNonCash(shift), nonCash);
        QCOMPARE(CashierHistoryController::calculateAll(shift), all);
        QCOMPARE(rowTexts(CashierHistoryController::nonCashRows(shift)), rows);
        // The card must show the same three figures as text, so a change to one of the
        // calculations reaches both.
        const QVariantMap card = CashierHistoryController::card(shift);
        QCOMPARE(card.value("cashSale").toString(), money(cash));
        QCOMPARE(card.value("totalNonCashSale").toString(), money(nonCash));
        QCOMPARE(card.value("totalSales").toString(), money(all));
    }

    // groupingNonCash() leaves no method out, whatever its name says: Cash gets a group as well.
    // Groups follow the first appearance of a name, so QRIS comes first with its two sales, though
    // Cash stands between them.
    void groupingByName()
    {
        const QVariantList groups = CashierHistoryController::groupingNonCash(
            shiftOf(QJsonObject{{"sales_amount", QJsonArray{sale("QRIS", "qris", 1), sale("Cash", "cash", 2),
                                                              sale("QRIS", "qris", 3)}}})
                .salesAmount);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toMap().value("group").toString(), QString("QRIS"));
        QCOMPARE(groups.at(0).toMap().value("items").toList().size(), 2);
        QCOMPARE(groups.at(1).toMap().value("group").toString(), QString("Cash"));
    }

    // The system's cash leaves cash out aside; a shortage is red, whatever the counted cash's sign.
    void drawer_data()
    {
        QTest::addColumn<double>("beginning");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::addColumn<double>("ending");
        QTest::addColumn<double>("system");
        QTest::addColumn<bool>("red");
        // System cash is beginning plus cash in: 200,000 + 50,000 = 250,000, without taking off
        // the 30,000 paid out. Counted 240,000 less 250,000 is -10,000, so red.
        QTest::newRow("short, counted cash positive") << 200000.0 << 50000.0 << 30000.0 << 240000.0 << 250000.0 << true;
        QTest::newRow("over") << 100000.0 << 0.0 << 20000.0 << 105000.0 << 100000.0 << false;
        // 50,000 + 25,000 equals the counted 75,000. A difference of zero is not red; subtracting
        // the cash out would have shown 40,000 too much.
        QTest::newRow("exact despite cash out") << 50000.0 << 25000.0 << 40000.0 << 75000.0 << 75000.0 << false;
        // The other end of the sign rule: -5,000 less 0 is a shortage too.
        QTest::newRow("counted cash negative") << 0.0 << 0.0 << 0.0 << -5000.0 << 0.0 << true;
    }
    void drawer()
    {
        QFETCH(double, beginning);
        QFETCH(double, in);
        QFETCH(double, out);
        QFETCH(double, ending);
        QFETCH(double, system);
        QFETCH(bool, red);
        const CashierManagement shift = shiftOf(QJsonObject{
            {"cash_amount", QJsonObject{{"beginning_balance", beginning}, {"mutation_in", in}, {"mutation_out", out},
                                        {"ending_balance", ending}}}});
        const QVariantMap card = CashierHistoryController::card(shift);
        QCOMPARE(card.value("systemCash").toString(), money(system));
        // The difference is counted cash less system cash, so a shortage is negative; the function
        // and the card must give the same text.
        QCOMPARE(CashierHistoryController::calculateBalanceDifferent(shift), money(ending - system));
        QCOMPARE(card.value("difference").toString(), money(ending - system));
        QCOMPARE(card.value("differenceNegative").toBool(), red);
    }

    // The closing time of an open shift is "-"; the opening time is local; "preview" opens the
    // unposted sales of the shift by its local creation time.
    void timesAndPreview()
    {
        storeRole(false);
        // Given in UTC with 45 milliseconds. Expected texts are derived from it with
        // toLocalTime(), so the case holds in any time zone, and the milliseconds show whether
        // preview() keeps the full precision.
        const QDateTime created(QDate(2026, 3, 18), QTime(1, 2, 3, 45), Qt::UTC);
        m_office->route("GET", "/shift_managements", [created](const Request &) {
            const QJsonObject open{{"id", "open"}, {"status", "on_process"},
                                   {"created", QJsonObject{{"time", created.toString(Qt::ISODateWithMs)},
                                                           {"user", QJsonObject{{"name", "Sari"}}}}},
                                   {"unsync_invoice_numbers", QJsonArray{"INV-1", "INV-2"}}};
            // This shift has an update time, which serves as its closing time, but no creation
            // time.
            const QJsonObject closed{{"id", "closed"}, {"status", "finished"},
                                     {"updated", QJsonObject{{"time", created.addSecs(3600).toString(Qt::ISODateWithMs)}}}};
            return Reply::json(QJsonObject{{"count", 2}, {"page_context", QJsonObject{{"total_page", 1}}},
                                           {"results", QJsonArray{open, closed}}});
        });
        CashierHistoryController c;
        c.getUserRole();
        waitTask(c.get(c.startDate(), c.endDate()));
        const QVariantMap open = c.shifts().value(0).toMap();
        QCOMPARE(open.value("closeTime").toString(), QString("-"));
        QVERIFY(open.value("isOpen").toBool());
        QCOMPARE(open.value("userName").toString(), QString("Sari"));
        QCOMPARE(open.value("openTime").toString(),
                 GFunction::formatDate(created.toLocalTime(), "EEEE, d MMMM y hh.mm a"));
        // The text carries the number of unsynced invoices: two numbers in the list give "2".
        QCOMPARE(open.value("unsyncedText").toString(), Lang::t("transaction_not_posted_yet", QString("2")));
        const QVariantMap closed = c.shifts().value(1).toMap();
        QVERIFY(!closed.value("isOpen").toBool());
        QCOMPARE(closed.value("closeTime").toString(),
                 GFunction::formatDate(created.addSecs(3600).toLocalTime(), "EEEE, d MMMM y hh.mm a"));
        // No opening time: the period's first day stands in.
        QCOMPARE(closed.value("openTime").toString(),
                 GFunction::formatDate(QDate(2026, 3, 18).startOfDay(), "EEEE, d MMMM y hh.mm a"));

        // The index is that of shifts(), so 0 is the open shift. Its creation time travels as the
        // route's argument, in local time and down to the millisecond.
        c.preview(0);
        QCOMPARE(Navigator::instance().currentName(), QString("/sales_invoices_unposted_view"));
        QCOMPARE(Navigator::instance().currentArgument().toString(),
                 created.toLocalTime().toString("yyyy-MM-dd HH:mm:ss.zzz"));
    }

    void expansion()
    {
        storeRole(false);
        m_office->insert(SignedInOffice::kSlug, "shift_managements", QJsonObject{{"id", "s1"}});
        CashierHistoryController c;
        c.getUserRole();
        m_office->route("GET", "/shift_managements", [](const Request &) {
            return Reply::json(QJsonObject{{"count", 1}, {"page_context", QJsonObject{{"total_page", 1}}},
                                           {"results", QJsonArray{QJsonObject{{"id", "s1"}}}}});
        });
        waitTask(c.get(c.startDate(), c.endDate()));
        QVERIFY(c.shifts().value(0).toMap().value("isExpand").toBool()); // expanded at first
        // Set up after the load, so only the signal caused by the toggle is counted.
        QSignalSpy redraws(&c, &CashierHistoryController::historyChanged);
        // Takes the shift's index and the new state, and must announce the change once, since the
        // views redraw on historyChanged.
        c.onChangeExpand(0, false);
        QVERIFY(!c.shifts().value(0).toMap().value("isExpand").toBool());
        QCOMPARE(redraws.count(), 1);
    }

    // The cards are written again when the language or the company's money format changes.
    void cardsFollowTheFormat()
    {
        // No role is stored and nothing is loaded: the signal has to come even when there are no
        // cards.
        CashierHistoryController c;
        QSignalSpy redraws(&c, &CashierHistoryController::historyChanged);
        const QString before = Lang::instance()->language();
        // Switching away and back makes two real changes, whichever language was set, and leaves
        // it as it was found.
        Lang::instance()->setLanguage(before == u"id" ? "en" : "id");
        Lang::instance()->setLanguage(before);
        QCOMPARE(redraws.count(), 2);
        // Emitted directly, so no company data has to change; it adds the third redraw.
        emit CompanyFormat::changes()->moneyFormatChanged();
        QCOMPARE(redraws.count(), 3);
    }

    // Only a printer whose role is exactly "cashier" prints; without one, the bar leads to an
    // empty printer form.
    void printer_data()
    {
        QTest::addColumn<QList<PrinterSetting>>("printers");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("no printer") << QList<PrinterSetting>{} << QStringList{};
        // "cashier&kitchen" contains the word but is not equal to it, so neither of these printers
        // is used.
        QTest::newRow("kitchen and combined only")
            << QList<PrinterSetting>{storedPrinter("k", "kitchen"), storedPrinter("ck", "cashier&kitchen")} << QStringList{};
        // The combined printer is passed over, "c1" is the first exact match, and "c2" gets
        // nothing: one print, not one per cashier printer.
        QTest::newRow("first cashier printer")
            << QList<PrinterSetting>{storedPrinter("ck", "cashier&kitchen"), storedPrinter("c1", "cashier"),
                                     storedPrinter("c2", "cashier")}
            << QStringList{"c1", "s1"};
    }
    void printer()
    {
        QFETCH(QList<PrinterSetting>, printers);
        QFETCH(QStringList, printed);
        auto *recorder = new RecordingPrinter;
        // Put in before the controller is built, so the report goes to the recorder instead of a
        // real printer controller.
        Container::instance().put<PrinterController>(recorder);
        CashierHistoryController c;
        // Replaces the stored printers with the row's list; the function holds its own copy.
        c.setPrinterSource([printers] { return printers; });
        Notifier::Snack snack;
        // Ends with this case: a later message must not write into this frame.
        QObject listening;
        connect(Notifier::instance(), &Notifier::shown, &listening, [&](const Notifier::Snack &s) { snack = s; });
        // Notes the printing flag at each redraw. The first must be true and the last false, so
        // the views hear of both the start and the end, with or without a printer.
        QList<bool> seen;
        connect(&c, &CashierHistoryController::historyChanged, this, [&] { seen << c.isPrinting(); });

        waitTask(c.printReport(shiftOf(QJsonObject{{"id", "s1"}, {"status", "finished"}})));
        QCOMPARE(seen.first(), true);
        QCOMPARE(seen.last(), false);
        QCOMPARE(recorder->printed, printed);
        if (printed.isEmpty()) {
            // Only the first line of the message is compared; anything after a line break is left
            // open.
            QCOMPARE(snack.text.section('\n', 0, 0), QString("No Printer (Cashier) detected"));
            QCOMPARE(snack.actionLabel, QString("Setting"));
            QCOMPARE(snack.durationMs, 5000);
            // Stands for a tap on "Setting". The message is addressed by its id, and the route is
            // waited for, as it may open only after the event loop has run.
            Notifier::instance()->runAction(snack.id);
            QTRY_COMPARE(Navigator::instance().currentName(), QString("/printer_create_view"));
        } else {
            // The snack still has its initial id, so a successful print showed no message.
            QCOMPARE(snack.id, 0);
        }
    }

    // The capture's end: a picture is shared with the period in the text; a failed one is not.
    void sharing()
    {
        FakeShare share;
        PlatformShare::setInstance(&share);
        CashierHistoryController c;
        // Raises the flag for the time of the capture; finishScreenshot() must lower it again
        // whether or not there is a picture.
        c.onTakeScreenshot();
        QVERIFY(c.isTakeScreenshot());
        // An empty QVariant stands for a failed capture: the call returns false and nothing
        // reaches the share.
        QVERIFY(!c.finishScreenshot(QVariant()));
        QVERIFY(!c.isTakeScreenshot());
        QCOMPARE(share.count, 0);

        c.onTakeScreenshot();
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QVERIFY(c.finishScreenshot(QVariant::fromValue(picture)));
        QVERIFY(!c.isTakeScreenshot());
        QCOMPARE(share.count, 1);
        QCOMPARE(share.lastSubject, QString("Cashier History"));
        // No period was chosen, so it is the clock's current day, written as both first and last
        // day.
        QCOMPARE(share.lastText, QString("Cashier History, 2026-03-18 - 2026-03-18"));
        // The picture is handed over as encoded PNG data, recognised by the first bytes of the PNG
        // signature.
        QVERIFY(share.lastPicture.startsWith("\x89PNG"));
        PlatformShare::setInstance(nullptr);
    }
};

QTEST_MAIN(TestCashierHistory)
#include "tst_cashierhistory.moc"
