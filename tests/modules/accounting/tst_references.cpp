// The reference lists: business types from the stand-in back office in the interface language,
// the bundled countries, currencies and languages searched as the pickers do, and the pickers
// handing the tapped record to their host.
#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "modules/accounting/controllers/businessescontroller.h"
#include "modules/accounting/controllers/referencelists.h"
#include "ui/helpers/snackbarcenter.h"

#include "quickitems.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QUrlQuery>

namespace {
// n business types in each language, sorted as numbered.
QJsonObject businessTypes(int perLanguage)
{
    // Names are padded and ids are not: the second English type is "en type 02" with id "b-en-2".
    // The picker test below uses both spellings.
    QJsonArray rows;
    for (const char *language : {"id", "en"}) {
        for (int i = 1; i <= perLanguage; ++i) {
            const QString name = QStringLiteral("%1 type %2").arg(QLatin1String(language)).arg(i, 2, 10, QLatin1Char('0'));
            rows.append(QJsonObject{{"id", QStringLiteral("b-%1-%2").arg(QLatin1String(language)).arg(i)},
                                    {"name", name}, {"consumer", "vemo"}, {"sort_number", i},
                                    {"type", QJsonObject{{"id", i}, {"name", name}, {"language", language}}}});
        }
    }
    // This row is English too but has another consumer. The total of 25 expected below holds while
    // it is left out; with it the total would be 26.
    rows.append(QJsonObject{{"id", "b-other"}, {"name", "en type of another app"}, {"consumer", "other"},
                            {"type", QJsonObject{{"id", 99}, {"language", "en"}}}});
    return QJsonObject{{"data", QJsonObject{{"~public", QJsonObject{{"businesses", rows}}}}}};
}

QueryParam query(int perPage, const QString &search = QString())
{
    QueryParam q;
    q.perPage = perPage;
    q.search = search;
    return q;
}

QStringList names(const QList<Country> &countries)
{
    QStringList out;
    for (const Country &c : countries)
        out << c.name;
    return out;
}

QStringList codes(const QList<Currency> &currencies)
{
    QStringList out;
    // A currency without a code becomes an empty string here, so the list keeps its length and the
    // entry can still be noticed by the checks on the codes.
    for (const Currency &c : currencies)
        out << c.code.value_or(QString());
    return out;
}
} // namespace

class TestReferences : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

    // The log is narrowed to the business list, so requests to other paths don't disturb the
    // counts or last(). The path compared carries neither the "/api/v2" prefix nor the query.
    QList<LoggedRequest> businessRequests() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.path == QLatin1String("/businesses"))
                out << r;
        return out;
    }

    // A host page holding one picker; its `chosen` keeps what the picker handed over.
    std::unique_ptr<QQuickView> host(const QString &picker, const QString &selectedId, bool listens)
    {
        // %3 is the handler or nothing. Without it `chosen` stays null whatever is tapped, which
        // is how a picker nobody listens to is told from one that reports.
        const QString qml = QStringLiteral("import QtQuick\nimport NeltoPos.Accounting\n"
                                           "Item { property var chosen: null\n"
                                           "  %1 { objectName: \"picker\"; anchors.fill: parent; selectedId: \"%2\"%3 } }")
                                .arg(picker, selectedId,
                                     listens ? QStringLiteral("; onPressItem: (r) => parent.chosen = r") : QString());
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root item has no size of its own and the picker fills it, so the view has to stretch
        // the root or the rows get no room.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(390, 844);
        QQmlComponent component(view->engine());
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/host.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        // QML that doesn't compile gives no root. The errors are logged and the null view fails
        // the caller's QVERIFY, so each caller checks the view before using it.
        if (!root) {
            qWarning() << component.errors();
            return nullptr;
        }
        // The component is local and ends with this function; the item it made lives on as the
        // root of the view, which the caller owns.
        view->setContent(QUrl(), nullptr, root);
        view->show();
        view->requestActivate();
        // Typed keys reach the focused item of an active window, so the view isn't handed out
        // before it is active.
        if (!QTest::qWaitForWindowActive(view.get()))
            return nullptr;
        return view;
    }

private slots:
    void init()
    {
        QVERIFY(m_office.start(QJsonObject{}));
        m_office->seed(businessTypes(25));
        // Whatever was logged up to here is dropped, so the request counts in the tests start at
        // zero.
        m_office->clearRequests();
        Container::instance().reset();
        // The queue is shared by the whole process; a message left by one test would break the
        // next one that expects none.
        SnackbarQueue::instance()->reset();
        // Set back before each test, since the language cases switch it to "id" and the row names
        // expected elsewhere are English.
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }

    // The page asked for: the interface language, the fixed filter and sort, the encoded search,
    // no company slug; the stand-in answers that language's types only.
    void businessesAreAskedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("rows");
        // There are 25 Indonesian types and the page holds 20, so the page is full. An empty
        // search still sends its parameter, with nothing after the equals sign.
        QTest::newRow("Indonesian, first load") << "id" << ""
            << "/api/v2/businesses?type[language]=id&customer[$ilike]=%25vemo%25&sort[sort_number]=1&page=1&per_page=20"
               "&search[name]=" << 20;
        // The space and the ampersand must be encoded: a bare "&" would end the search value at
        // "type 1 " and begin another parameter. No name holds the full text, hence no rows.
        QTest::newRow("English, a search") << "en" << "type 1 & co"
            << "/api/v2/businesses?type[language]=en&customer[$ilike]=%25vemo%25&sort[sort_number]=1&page=1&per_page=20"
               "&search[name]=type%201%20%26%20co" << 0;
        // The two-digit names make "type 1" match "type 10" to "type 19", ten rows; "type 01"
        // doesn't contain it.
        QTest::newRow("English, a search that matches") << "en" << "type 1"
            << "/api/v2/businesses?type[language]=en&customer[$ilike]=%25vemo%25&sort[sort_number]=1&page=1&per_page=20"
               "&search[name]=type%201" << 10;
    }

    void businessesAreAskedInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, search);
        QFETCH(QString, target);
        QFETCH(int, rows);
        Lang::instance()->setLanguage(language);
        BusinessesController c;
        // waitTask() runs the task to its end and gives its result; an empty optional would mean
        // that the page failed.
        const std::optional<Businesses> page = waitTask(c.get(query(20, search)));
        QVERIFY(page);
        const LoggedRequest sent = businessRequests().last();
        QCOMPARE(sent.target, target);
        QVERIFY(!sent.headers.contains("slug"));
        QCOMPARE(page->results.size(), rows);
        for (const Business &b : page->results)
            QCOMPARE(b.type.language, language);
    }

    // 25 types: 20 on the first page, the rest from its next link, then nothing more is asked.
    void readingOnFollowsTheNextLinkUntilAllAreHeld()
    {
        BusinessesController c;
        waitTask(c.get(query(20)));
        QCOMPARE(c.businesses()->results.size(), 20);
        // The count is the server's total, not the number of rows held: 25 against the 20 read so
        // far, which is why more can be loaded.
        QCOMPARE(c.businesses()->count, 25);
        QVERIFY(c.canLoadMore());
        waitTask(c.loadmore());
        QCOMPARE(c.businesses()->results.size(), 25);
        // The last row shows that the second page was appended after the first and in order.
        QCOMPARE(c.businesses()->results.last().name, QStringLiteral("en type 25"));
        QVERIFY(!c.isLoadingMore());
        QVERIFY(!c.canLoadMore());
        // One request for each page: 20 rows, then 5.
        QCOMPARE(businessRequests().size(), 2);
        QVERIFY(!businessRequests().last().headers.contains("slug"));
    }

    // A failed first page gives none, keeps the rows held, clears the flag and says nothing.
    void aFailedFirstPageKeepsTheRowsSilently()
    {
        BusinessesController c;
        waitTask(c.get(query(20)));
        // The fault is added after a good first page, so it meets the second get(). That one asks
        // with another page size and search, and the 20 rows must still be those of the first
        // query.
        m_office->addFault("GET", "/businesses", Fault{.status = 500});
        QVERIFY(!waitTask(c.get(query(10, QStringLiteral("x")))));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.businesses()->results.size(), 20);
        QVERIFY(SnackbarQueue::instance()->top().isEmpty());
    }

    // Every failure of the next page clears its flag, so a later scroll tries again; the server's
    // refusal is shown, anything else goes to the caller.
    void aFailedNextPageClearsItsFlag_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused by the server") << 422 << false << "Not today";
        QTest::newRow("connection dropped") << 0 << true << "";
    }

    void aFailedNextPageClearsItsFlag()
    {
        QFETCH(int, status);
        QFETCH(bool, throws);
        QFETCH(QString, shown);
        BusinessesController c;
        waitTask(c.get(query(20)));
        Fault fault;
        // Status 0 in the table stands for no answer at all: the connection is dropped instead of
        // a reply being sent.
        if (status) {
            fault.status = status;
            fault.body = R"({"error": {"code": 422, "message": "Not today"}})";
        } else {
            fault.drop = Fault::DropAfterHandling;
        }
        m_office->addFault("GET", "/businesses", fault);
        // The throw is caught here so that the state left behind can be checked in both cases. Its
        // type doesn't matter, only whether one came.
        bool thrown = false;
        try {
            waitTask(c.loadmore());
        } catch (...) {
            thrown = true;
        }
        QCOMPARE(thrown, throws);
        QVERIFY(!c.isLoadingMore());
        QCOMPARE(c.businesses()->results.size(), 20);
        // With nothing queued the top message is an empty map, and its missing "text" reads as the
        // empty string expected for the dropped connection.
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), shown);
        // The link to the next page has to survive the failure, or the rows after the 20th could
        // no longer be reached.
        QVERIFY(c.canLoadMore());
    }

    // Countries are searched by name in any case, currencies by code only.
    void theAssetListsAreSearchedOnTheirField_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("some");
        QTest::addColumn<QStringList>("none");
        // The match may lie anywhere in the name: at the start of "India", inside "Argentina", at
        // the end of "Liechtenstein".
        QTest::newRow("countries, IN") << "countries" << "IN" << QStringList{"India", "Indonesia", "Argentina", "Liechtenstein"}
                                       << QStringList{"Malaysia", "Japan"};
        QTest::newRow("countries, empty") << "countries" << "" << QStringList{"Indonesia", "Malaysia", "Japan"} << QStringList{};
        // The letters must stand together: "us" is in "USD", while "AUD" has a U but no "us".
        QTest::newRow("currencies, us") << "currencies" << "us" << QStringList{"USD"} << QStringList{"IDR", "AUD"};
        // No three-letter code can contain "dollar", so any row shown at all fails the check on
        // each shown code.
        QTest::newRow("currencies, a name is not searched") << "currencies" << "dollar" << QStringList{} << QStringList{"USD"};
        QTest::newRow("currencies, empty") << "currencies" << "" << QStringList{"IDR", "USD", "EUR"} << QStringList{};
    }

    void theAssetListsAreSearchedOnTheirField()
    {
        QFETCH(QString, list);
        QFETCH(QString, search);
        QFETCH(QStringList, some);
        QFETCH(QStringList, none);
        QStringList shown;
        int all = 0;
        if (list == QLatin1String("countries")) {
            CountriesController c;
            c.get();
            // The full size is taken before the search, as the measure for the cases with an empty
            // search.
            all = c.countries()->size();
            c.get(query(10, search));
            shown = names(*c.countries());
            for (const QString &name : shown)
                QVERIFY2(name.contains(search, Qt::CaseInsensitive), qPrintable(name));
        } else {
            CurrenciesController c;
            c.get(query(20));
            all = c.currencies().size();
            c.get(query(10, search));
            shown = codes(c.currencies());
            for (const QString &code : shown)
                QVERIFY2(code.contains(search, Qt::CaseInsensitive), qPrintable(code));
        }
        // The second get() asks for ten a page, yet an empty search must show the whole list: the
        // page size doesn't cut these lists.
        if (search.isEmpty())
            QCOMPARE(shown.size(), all);
        // The loops above prove that nothing wrong is shown, but an empty result would pass them
        // too; the names expected here close that gap.
        for (const QString &s : some)
            QVERIFY2(shown.contains(s), qPrintable(s));
        for (const QString &n : none)
            QVERIFY2(!shown.contains(n), qPrintable(n));
    }

    // What the sign-up and company forms take from the lists is there for every entry: a country's
    // code and alpha-2 code, its currency (one of the list) and two distinct separators; a currency's code.
    void theBundledListsAreComplete()
    {
        CurrenciesController currencies;
        currencies.get(query(20));
        const QStringList currencyCodes = codes(currencies.currencies());
        // A set drops repeated codes, so the size checked next counts distinct currencies.
        const QSet<QString> known(currencyCodes.begin(), currencyCodes.end());
        QVERIFY(known.size() > 150);
        // An entry without a code gives an empty string, which fails the pattern; the currency's
        // name then tells which entry it was.
        for (const Currency &c : currencies.currencies())
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(c.code.value_or(QString())).hasMatch(),
                     qPrintable(c.name.value_or(QString())));
        CountriesController countries;
        countries.get();
        QVERIFY(countries.countries()->size() > 240);
        QSet<QString> seen;
        for (const Country &c : *countries.countries()) {
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(c.alpha2code).hasMatch(), qPrintable(c.name));
            // The alpha-2 code has to be unique. Dial codes can't serve as such a key, since
            // countries may share one.
            QVERIFY2(!seen.contains(c.alpha2code), qPrintable(c.alpha2code));
            seen.insert(c.alpha2code);
            // The dial code; a territory sharing "+1" adds its area code.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\+[0-9]{1,3}(-[0-9]{3})?$")).match(c.code).hasMatch(), qPrintable(c.name));
            // A country may not name a currency that the currency list lacks. The message gives
            // both, the country and the code.
            QVERIFY2(known.contains(c.currency), qPrintable(c.name + " " + c.currency));
            // With the same sign for both, "1.234" could be read as a thousand or as a fraction.
            QVERIFY2(!c.thousandSeparator.isEmpty() && !c.decimalSeparator.isEmpty()
                         && c.thousandSeparator != c.decimalSeparator, qPrintable(c.name));
        }
        const Country indonesia = *std::find_if(countries.countries()->begin(), countries.countries()->end(),
                                                [](const Country &c) { return c.alpha2code == u"ID"; });
        QCOMPARE(indonesia.code, QStringLiteral("+62")); // the create form's start value
        QCOMPARE(indonesia.currency, QStringLiteral("IDR"));
        QCOMPARE(indonesia.thousandSeparator, QStringLiteral("."));
        LanguagesController languages;
        languages.get();
        QStringList languageCodes;
        for (const Language &l : *languages.languages())
            languageCodes << l.language;
        QVERIFY(languageCodes.contains("id") && languageCodes.contains("en"));
    }

    // An asset that cannot be read or is no array of objects ends the load quietly: the list keeps
    // what it held, the flag is down.
    void aBrokenAssetKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("text"); // empty: the file is missing
        QTest::newRow("missing") << QByteArray();
        // Cut off after the colon, so the parser fails before there is a value to look at.
        QTest::newRow("not JSON") << QByteArray("[{\"language\": ");
        // Valid JSON, but a single object where the list expects an array.
        QTest::newRow("an object") << QByteArray(R"({"language": "id"})");
        // The first entry is good. The load must still give nothing, not a list of the one entry
        // read before the bad one.
        QTest::newRow("an entry that is no object") << QByteArray(R"([{"language": "id"}, "en"])");
    }

    void aBrokenAssetKeepsTheList()
    {
        QFETCH(QByteArray, text);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(text);
        // Closing writes the bytes out so that the controller can read them by file name. The file
        // stays on disk until the QTemporaryFile goes out of scope.
        file.close();
        // First half: a controller that has never loaded. It holds no list afterwards, and QML
        // reads its property as an empty one.
        LanguagesController fresh;
        fresh.setAsset(text.isEmpty() ? QStringLiteral("/nonexistent/language-list.json") : file.fileName());
        fresh.get();
        QVERIFY(!fresh.languages());
        QVERIFY(!fresh.isLoading());
        QVERIFY(fresh.property("languages").toList().isEmpty());

        // Second half: a controller that has loaded the bundled list, whose asset is then switched
        // to the broken one.
        CountriesController held;
        held.get();
        const qsizetype before = held.countries()->size();
        held.setAsset(text.isEmpty() ? QStringLiteral("/nonexistent/country-list.json") : file.fileName());
        // The search is there on purpose: "in" doesn't match every country, so applying it to the
        // rows held would shrink the list and show in the size.
        held.get(query(10, QStringLiteral("in")));
        QCOMPARE(held.countries()->size(), before);
        QVERIFY(!held.isLoading());
        QVERIFY(SnackbarQueue::instance()->top().isEmpty());
    }

    // A tap hands the row's record to the host; a picker nobody listens to ignores it. The row whose
    // marking field equals selectedId carries the check, no other; an unknown id marks none.
    void aPickerHandsTheTappedRecord_data()
    {
        // `row` is the title tapped, `key` and `value` the field checked in the record handed
        // over, and `marked` the title that carries the check, empty for none.
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectedId");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("listens");
        // The row tapped isn't the row marked, so a picker that handed over its selected record
        // would fail.
        QTest::newRow("business") << "BusinessesListBuilder" << "en type 02" << "id" << "b-en-2" << "b-en-3" << "en type 03" << true;
        // `chosen` stays null, which reads as an empty map, so the missing id compares equal to
        // the empty value.
        QTest::newRow("business, nobody listens") << "BusinessesListBuilder" << "en type 02" << "id" << "" << "b-none" << "" << false;
        // Countries are marked by dial code: "+93" puts the check on Afghanistan while Albania is
        // tapped.
        QTest::newRow("country") << "CountriesListBuilder" << "Albania" << "code" << "+355" << "+93" << "Afghanistan" << true;
        // A currency row is titled and marked by its code, but the field compared is the name.
        // This shows that the whole record is passed on, not just the text on the row.
        QTest::newRow("currency") << "CurrenciesListBuilder" << "AFN" << "name" << "Afghani" << "AED" << "AED" << true;
        QTest::newRow("language") << "LanguagesListBuilder" << "English" << "language" << "en" << "id" << "Bahasa Indonesia" << true;
        QTest::newRow("language, unknown id") << "LanguagesListBuilder" << "English" << "language" << "en" << "fr" << "" << true;
    }

    void aPickerHandsTheTappedRecord()
    {
        QFETCH(QString, picker);
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, selectedId);
        QFETCH(QString, marked);
        QFETCH(bool, listens);
        std::unique_ptr<QQuickView> view = host(picker, selectedId, listens);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QQuickItem *tapped = nullptr;
        // The rows may appear some time after the window, as the business types come from the
        // office, so the search for the row is repeated. The extra parentheses keep the assignment
        // as the condition.
        QTRY_VERIFY((tapped = findItem(root, "referenceRow " + row)));
        // Both rows are looked at: the tapped one must be without the check and the marked one
        // with it. An empty `marked` leaves just the tapped row.
        for (const QString &title : {row, marked}) {
            if (title.isEmpty())
                continue;
            QQuickItem *r = findItem(root, "referenceRow " + title);
            QVERIFY(r);
            QCOMPARE(findItem(r, "referenceMark")->isVisible(), title == marked);
        }
        // The point is 40 pixels in from the left and halfway down the row, turned from the row's
        // coordinates into those of the window that gets the click.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, tapped->mapToScene(QPointF(40, tapped->height() / 2)).toPoint());
        const QVariantMap chosen = root->property("chosen").toMap();
        QCOMPARE(chosen.value(key).toString(), value);
    }

    // The business picker searches 500 ms after the last change: "re" then "res" send one search,
    // for "Res" (the search box capitalises words); a picker closed within the wait sends none.
    void theBusinessSearchWaitsForTheLastChange_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("searches");
        QTest::newRow("kept open") << false << QStringList{"", "Res"};
        QTest::newRow("closed at once") << true << QStringList{""};
    }

    void theBusinessSearchWaitsForTheLastChange()
    {
        QFETCH(bool, closed);
        QFETCH(QStringList, searches);
        std::unique_ptr<QQuickView> view = host(QStringLiteral("BusinessesListBuilder"), QString(), true);
        QVERIFY(view);
        // The first load, with an empty search, must be out before typing starts; it is the "" at
        // the head of both expected lists.
        QTRY_COMPARE(businessRequests().size(), 1);
        QQuickItem *field = findItem(view->rootObject(), "inputField");
        QVERIFY(field);
        // The search's wait runs on a clock moved by the test, whatever the load of the machine.
        ManualClock clock;
        Clock::setInstance(&clock);
        // Locals end in reverse order, so the guard puts the system clock back before `clock` is
        // destroyed, and the view goes last. Declared the other way round, the clock in use would
        // be gone while still installed.
        const auto systemTime = qScopeGuard([] { Clock::setInstance(nullptr); });
        // The click gives the field the focus; without it the keys that follow would not reach it.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTest::keyClick(view.get(), 'r');
        QTest::keyClick(view.get(), 'e');
        // The third key comes 200 ms into the wait and must start it afresh. Counting from "e",
        // the search moves from 500 to 700 ms.
        clock.advance(200);
        QTest::keyClick(view.get(), 's');
        // Deleted at once, not later, so the picker is gone while its search is still waiting and
        // before the clock moves on.
        if (closed)
            delete findItem(view->rootObject(), "picker");
        // This takes the clock to 1000 ms, past the 700 at which the search for "Res" is due.
        clock.advance(800);
        if (closed)
            QTest::qWait(200); // a search sent by mistake would be on its way to the office
        // Moving the clock sets off the search, but the request still has to travel, so the count
        // is polled.
        QTRY_COMPARE(businessRequests().size(), searches.size());
        QStringList sent;
        for (const LoggedRequest &r : businessRequests())
            sent << QUrlQuery(r.query).queryItemValue("search[name]", QUrl::FullyDecoded);
        // Comparing the whole list also rules out a search for "Re" in between, and fixes the
        // order.
        QCOMPARE(sent, searches);
        if (!closed)
            QCOMPARE(businessRequests().last().target.contains("per_page=10"), true);
    }
};

QTEST_MAIN(TestReferences)
#include "tst_references.moc"
