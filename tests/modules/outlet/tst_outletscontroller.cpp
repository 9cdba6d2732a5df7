// The outlet controller: the outlets the signed-in user's role may open, the marks it keeps or
// sets, the several outlets a form chooses and the pages after the first.
#include "modules/outlet/controllers/outletscontroller.h"

#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/preferences.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "ui/helpers/snackbarcenter.h"
#include "wait.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

namespace {

// Builds what the office serves: outlets A to D and one user whose role lists the outlets in
// `restricted`. An empty array means a role without any restriction. Tests that need another
// outlet insert their own "departments" over these four.
QJsonObject collections(const QJsonArray &restricted)
{
    QJsonObject c = parse(R"({"departments": [
        {"id": "o-a", "name": "A"}, {"id": "o-b", "name": "B"}, {"id": "o-c", "name": "C"}, {"id": "o-d", "name": "D"}]})");
    // This e-mail has to equal the one start() signs in with, because the role is looked up under
    // /users/ followed by that address.
    c.insert("user_roles", QJsonArray{QJsonObject{{"id", "u-me"}, {"email", "a@toko.test"}, {"name", "Ana"},
                                                  {"restricted_departments", restricted}}});
    return c;
}

// Names of the rows flagged as selected, in row order. A page must have been read before the call,
// since page() is dereferenced here.
QStringList marked(const OutletsController &c)
{
    QStringList out;
    for (const Outlet &o : c.page()->results) {
        if (o.selected)
            out << o.name;
    }
    return out;
}

} // namespace

// The tests share one office but no common init(): those that send requests start it themselves
// with the data they need. highlight() and phoneValidation() start nothing, because they work on
// the controller's own state.
class TestOutletsController : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

    // Signs in as the user of collections(), so the restriction passed here is the one the
    // controller finds when it reads the role.
    void start(const QJsonArray &restricted = {})
    {
        SignedInOffice::User me;
        me.email = QStringLiteral("a@toko.test");
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");
        QVERIFY(m_office.start(collections(restricted), me));
    }

    // Parameters for one read. The page number stays at QueryParam's default and the search is
    // empty, so the rows depend on the size and the filter.
    QueryParam page(int perPage, const QString &filter = QString())
    {
        QueryParam p;
        p.perPage = perPage;
        p.filter = filter;
        p.search = QString();
        return p;
    }

private slots:
    // The role's outlets replace the caller's filter; a role without any reads them all.
    void roleFilter_data()
    {
        QTest::addColumn<QJsonArray>("restricted");
        // The text that must follow "search[name]=" at the end of the query, empty when the role
        // adds nothing.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("rows");
        // Two role ids become one $in list, which leaves 2 of the 4 outlets.
        QTest::newRow("restricted to a and b") << QJsonArray{QJsonObject{{"id", "o-a"}}, QJsonObject{{"id", "o-b"}}}
                                               << "&id[$in]=[o-a,o-b]" << 2;
        // The empty filter means the query must end right after "search[name]=", so the caller's
        // own filter has to be gone here too.
        QTest::newRow("no restriction") << QJsonArray{} << "" << 4;
    }

    void roleFilter()
    {
        QFETCH(QJsonArray, restricted);
        QFETCH(QString, filter);
        QFETCH(int, rows);
        start(restricted);
        OutletsController c;
        // The "&per_page=200" is passed so that it can be seen to disappear. Were it kept or
        // appended, the query would end with it and the check below would fail.
        waitTask(c.get(page(10, "&per_page=200")));
        QCOMPARE(c.rowCount(), rows);
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.path, QStringLiteral("/departments"));
        // Compares the tail of the query; its head is pinned in the repository's test. On failure
        // the whole query is printed.
        QVERIFY2(sent.query.endsWith("search[name]=" + filter), qPrintable(sent.query));
        // The role has to be read before the outlets, since the filter is made from it. Hence the
        // first logged request is the user's and the last one the list.
        QCOMPARE(m_office->requests().first().path, QStringLiteral("/users/a@toko.test"));
    }

    // Keeping marks copies the kept outlets' marks; otherwise the first outlet is the only chosen.
    void marks()
    {
        start();
        OutletsController c;
        // A new controller keeps marks by default, and the first half of the test rests on that.
        QVERIFY(c.keepMarks());
        // A separate object, not a row of the page: the read has to carry its mark over to the row
        // for outlet C.
        Outlet kept;
        kept.id = "o-c";
        kept.name = "C";
        kept.selected = true;
        c.setKeptMarks({kept});
        waitTask(c.get(page(10)));
        QCOMPARE(marked(c), QStringList{"C"});
        // Marking and choosing are separate: C is marked on the page, yet the chosen list stays
        // empty.
        QVERIFY(c.chosenOutlets().isEmpty());

        // With keeping switched off the same read drops the mark on C, marks the first row, A, and
        // puts it in the chosen list as well.
        c.setKeepMarks(false);
        waitTask(c.get(page(10)));
        QCOMPARE(marked(c), QStringList{"A"});
        QCOMPARE(c.chosenNames(), QStringLiteral("A"));
    }

    // Outlets A, B and C chosen show "A, B, C"; taking B away leaves "A, C".
    void severalChosen()
    {
        start();
        OutletsController c;
        waitTask(c.get(page(10)));
        // The read above chose nothing, as marks are kept by default, so these three calls start
        // from an empty list and their order gives the order of the names.
        for (const char *id : {"o-a", "o-b", "o-c"})
            c.selectOutletById(QLatin1String(id));
        QCOMPARE(c.chosenNames(), QStringLiteral("A, B, C"));
        // selectOutletById() toggles: a second call with the same id takes the outlet out again.
        // The others keep their order, and chosenVariant() shrinks with the names.
        c.selectOutletById("o-b");
        QCOMPARE(c.chosenNames(), QStringLiteral("A, C"));
        QCOMPARE(c.chosenVariant().size(), 2);
    }

    // A form that edits a user starts with its outlets kept and chosen; a read marks them.
    void keptFromAForm()
    {
        start();
        OutletsController c;
        // Fills the chosen list and the kept marks in one call. The names are there before any
        // request, and the read that follows marks B and D instead of the first row.
        c.keepChosen({QVariantMap{{"id", "o-b"}, {"name", "B"}}, QVariantMap{{"id", "o-d"}, {"name", "D"}}});
        QCOMPARE(c.chosenNames(), QStringLiteral("B, D"));
        waitTask(c.get(page(10)));
        QCOMPARE(marked(c), (QStringList{"B", "D"}));
    }

    // Four outlets at three a page: the first read gives 3 rows and leaves one to load, loadMore()
    // appends it to make 4, and then nothing is left to ask for.
    void nextPages()
    {
        start();
        OutletsController c;
        waitTask(c.get(page(3)));
        QVERIFY(c.canLoadMore());
        waitTask(c.loadMore());
        QCOMPARE(c.rowCount(), 4);
        QVERIFY(!c.canLoadMore());
    }

    // The keyboard highlight stays within the rows.
    void highlight_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("index");
        // The highlight starts at index 0, so two steps down end at 2.
        QTest::newRow("two down") << 2 << 0 << 2;
        // Seven steps over five rows stop at the last index, 5 - 1 = 4, without wrapping round.
        QTest::newRow("past the last of five") << 7 << 0 << 4;
        // One step down gives 1, the first step up gives 0, and the two further steps up stay
        // there.
        QTest::newRow("down then up past the first") << 1 << 3 << 0;
    }

    // Needs no office and no rows: the row count comes in as the argument of highlightNextItem(),
    // here 5, while the step up needs just the lower bound 0.
    void highlight()
    {
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(int, index);
        OutletsController c;
        for (int i = 0; i < downs; ++i)
            c.highlightNextItem(5);
        for (int i = 0; i < ups; ++i)
            c.highlightPreviousItem();
        QCOMPARE(c.highlightIndex(), index);
    }

    // A refused read keeps the page shown and gives nothing; a refused next page keeps the list and
    // shows the server's text.
    void failedReadsKeepTheList()
    {
        start();
        // The queue is one instance shared by the whole program, so a message left by an earlier
        // test could otherwise be taken for this one's.
        SnackbarQueue::instance()->reset();
        OutletsController c;
        // Three of the four outlets are read, so one remains and the loadMore() below has a page
        // to ask for.
        QVERIFY(waitTask(c.get(page(3))).has_value());
        QCOMPARE(c.companyName(), QStringLiteral("Toko"));
        QVERIFY(c.isOnline());

        // The refused read asks for 10 rows. Had its answer been applied, the list would hold some
        // other number than the 3 rows checked below.
        m_office->addFault("GET", "/departments", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        // A refused get() does not throw; it ends with an empty optional, and the loading flag
        // must be down again afterwards.
        QVERIFY(!waitTask(c.get(page(10))).has_value());
        QCOMPARE(c.rowCount(), 3);
        QVERIFY(!c.isLoading());

        m_office->addFault("GET", "/departments", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        waitTask(c.loadMore());
        // The rows stay, the flag falls and canLoadMore() is still true, so the same page can be
        // asked for again.
        QCOMPARE(c.rowCount(), 3);
        QVERIFY(!c.isLoadingMore());
        QVERIFY(c.canLoadMore());
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(), QStringLiteral("Down"));
    }

    // One outlet read afresh: its primary entries, receipt texts and switches as the screens read them.
    void outletData_data()
    {
        QTest::addColumn<QString>("outlet"); // the stored outlet, id "o-x"
        QTest::addColumn<QVariantMap>("expected"); // controller property -> value
        // The leading 0 gives way to the dial code: 0812345678 becomes +62812345678, and
        // phoneNumberText is the same number without the +62.
        QTest::newRow("a national phone number")
            << R"({"phones": [{"value": "0812345678", "is_primary": true}]})"
            << QVariantMap{{"outletPhone", "+62812345678"}, {"phoneNumberText", "812345678"}};
        // Without a phone both texts are "-", while phoneNumber is an empty map, so a reader of
        // its dial code finds none.
        QTest::newRow("no phones") << R"({"phones": []})"
                                   << QVariantMap{{"outletPhone", "-"}, {"phoneNumberText", "-"}, {"phoneNumber", QVariantMap()}};
        // An empty value does not mean false: the product code falls back to true and the city to
        // false. The outlet name is not sent at all and stays true.
        QTest::newRow("empty switch values take each switch's own default")
            << R"({"other_fields": [{"key": "isProductCode", "value": ""}, {"key": "isOutletCity", "value": ""}]})"
            << QVariantMap{{"productCodeSwitch", true}, {"citySwitch", false}, {"outletNameSwitch", true}};
        // The two entries sent set their switches, off and on. The company name is not among them
        // and keeps its initial true.
        QTest::newRow("switches as sent, missing ones kept")
            << R"({"other_fields": [{"key": "isOutletName", "value": "false"}, {"key": "isOutletEmail", "value": "true"}]})"
            << QVariantMap{{"outletNameSwitch", false}, {"emailSwitch", true}, {"companyNameSwitch", true}};
        // Stored text and shown format differ: outletReceipt gives "simple" as read, while
        // receiptFormat and the two flags say complete. The missing Facebook entry reads as an
        // empty text.
        QTest::newRow("a simple receipt shows as complete")
            << R"({"other_fields": [{"key": "receipt", "value": "simple"}, {"key": "note", "value": "Terima kasih"}]})"
            << QVariantMap{{"outletReceipt", "simple"}, {"receiptFormat", "complete"}, {"isCompleteReceipt", true},
                           {"isSimpleReceipt", false}, {"outletNote", "Terima kasih"}, {"outletFacebook", ""}};
        // The primary address stands second on purpose: taking the first of the list would give
        // "Jl. Lama" and Bogor.
        QTest::newRow("the primary address and e-mail")
            << R"({"addresses": [{"complete_address": "Jl. Lama", "city": "Bogor", "is_primary": false},
                                 {"complete_address": "Jl. Merdeka 1", "city": "Bandung", "is_primary": true}],
                  "emails": [{"value": "kios@toko.test", "is_primary": true}]})"
            << QVariantMap{{"outletAddress", "Jl. Merdeka 1"}, {"outletCity", "Bandung"}, {"outletEmail", "kios@toko.test"}};
    }

    void outletData()
    {
        QFETCH(QString, outlet);
        QFETCH(QVariantMap, expected);
        QJsonObject doc = parse(outlet.toUtf8());
        doc.insert("id", "o-x");
        doc.insert("name", "X");
        // Replaces the four usual outlets with the row's own, so o-x is the one outlet served.
        QJsonObject c0 = collections({});
        c0.insert("departments", QJsonArray{doc});
        SignedInOffice::User me;
        QVERIFY(m_office.start(c0, me));
        OutletsController c;
        // Just the id is filled in; all the values checked below have to come from the server's
        // answer.
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        waitTask(c.getOutletData(asked));
        QVERIFY(!c.isLoadingDetail());
        // Reads by property name, as the screens do, which lets a row mix texts, switches and
        // maps. A name the controller does not have gives an invalid value and fails the
        // comparison.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(c.property(it.key().toUtf8()), it.value());
        // The dial code is checked for rows with a real number; with "-" the phoneNumber map is
        // empty.
        if (expected.contains("phoneNumberText") && expected.value("phoneNumberText") != "-")
            QCOMPARE(c.phoneNumber().value("dialCode").toString(), QStringLiteral("+62"));
    }

    // Two failures that end differently: an entry that cannot be read is shown in the snackbar and
    // the call ends normally, while a refused request throws to the caller. The detail loading
    // flag falls in both.
    void outletDataFailures()
    {
        QJsonObject c0 = collections({});
        // The order of the entries matters: isOutletName comes first and is applied before "TRUE"
        // in capitals, which is not accepted as a truth value, stops the filling.
        c0.insert("departments", QJsonArray{parse(R"({"id": "o-x", "name": "X", "other_fields": [
            {"key": "isOutletName", "value": "false"}, {"key": "isOutletEmail", "value": "TRUE"}]})")});
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id":"o-x","name":"X"})"); // the receipts' outlet
        QVERIFY(m_office.start(c0, me));
        SnackbarQueue::instance()->reset();
        OutletsController c;
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        waitTask(c.getOutletData(asked));
        QVERIFY(!c.isLoadingDetail());
        // The message quotes the offending text, which tells it from other failures.
        QVERIFY(SnackbarQueue::instance()->top().value("text").toString().contains("TRUE"));
        // The bad entry leaves its switch at the initial off.
        QVERIFY(!c.emailSwitch());
        QVERIFY(!c.outletNameSwitch()); // filled before the bad entry

        // No outlet with this id is served, so the request itself is refused.
        asked.id = QStringLiteral("o-missing");
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(c.getOutletData(asked))); // passed on unmapped
        QVERIFY(!c.isLoadingDetail());
    }

    // The entries that are not receipt entries are kept once, however often the outlet is read.
    void transactionFieldsKeptOnce()
    {
        QJsonObject c0 = collections({});
        // Three of the five entries, note, isOutletName and receipt, belong to the receipt. The
        // other two are placed among them to show that they are picked by key and keep their
        // order.
        c0.insert("departments", QJsonArray{parse(R"({"id": "o-x", "name": "X", "other_fields": [
            {"key": "new_row", "value": "true"}, {"key": "note", "value": "n"}, {"key": "isOutletName", "value": "true"},
            {"key": "authenticated_price", "value": "false"}, {"key": "receipt", "value": "complete"}]})")});
        QVERIFY(m_office.start(c0, SignedInOffice::User()));
        OutletsController c;
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        // Read twice on the same controller: if the second read added to the list instead of
        // refilling it, the keys would come out as four, each twice.
        waitTask(c.getOutletData(asked));
        waitTask(c.getOutletData(asked));
        QStringList keys;
        for (const OtherFields &f : c.transactionFields()) {
            keys << f.key;
            // The kept entries carry key and value; id and type stay empty.
            QVERIFY(f.id.isEmpty() && f.type.isEmpty());
        }
        QCOMPARE(keys, (QStringList{"new_row", "authenticated_price"}));
    }

    // A new outlet: the 18 receipt entries in order with the initial switches, a nine-digit code
    // without zeros, one phone "-" when none was entered; a second creation carries only its own.
    void newOutletRequest()
    {
        start();
        OutletsController c;
        // Chosen before both creations. The body checked below is the second one's, so the choice
        // has to outlast the first.
        c.simplePrinter();
        // Two creations from one controller: entries or phones left over from "Kios Satu" would
        // show up in the body for "Kios Dua".
        for (const QString &name : {QStringLiteral("Kios Satu"), QStringLiteral("Kios Dua")}) {
            waitTask(c.addOutlet(QVariantMap{{"name", name}, {"city", "Bandung"}, {"note", "Terima kasih"}}));
            // Waits for the flag to fall, so that the second creation does not start while the
            // first still counts as loading.
            QTRY_VERIFY(!c.isLoading());
        }
        QList<QJsonObject> posts;
        // The log holds other requests too, so the creations are picked by method and path.
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == "POST" && r.path == "/departments")
                posts << r.json().toObject();
        }
        QCOMPARE(posts.size(), 2);
        const QJsonObject body = posts.last();
        QCOMPARE(body.value("name"), QJsonValue("Kios Dua"));
        QStringList keys, on;
        // One pass collects all the keys in order and, apart from them, the keys whose value is
        // the text "true", which are the switches that are on.
        for (const QJsonValue &v : body.value("other_fields").toArray()) {
            keys << v["key"].toString();
            if (v["value"] == QJsonValue("true"))
                on << v["key"].toString();
        }
        // The order is checked first because the next checks read by position: entry 0 is the note
        // typed in the form, entry 5 the receipt format set by simplePrinter().
        QCOMPARE(keys, OutletsController::receiptKeys());
        QCOMPARE(on, (QStringList{"isOutletName", "isCompanyName"}));
        QCOMPARE(body.value("other_fields").toArray().at(0).toObject().value("value"), QJsonValue("Terima kasih"));
        QCOMPARE(body.value("other_fields").toArray().at(5).toObject().value("value"), QJsonValue("simple"));
        // The form has no code, so the controller makes one: exactly nine digits, each from 1 to
        // 9.
        QVERIFY2(QRegularExpression("^[1-9]{9}$").match(body.value("code").toString()).hasMatch(),
                 qPrintable(body.value("code").toString()));
        // Exactly one phone, although this is the second creation without a number: the "-" of the
        // first is not carried along.
        QCOMPARE(body.value("phones").toArray().size(), 1);
        QCOMPARE(body.value("phones").toArray().at(0).toObject().value("value"), QJsonValue("-"));
        QCOMPARE(body.value("addresses").toArray().at(0).toObject().value("city"), QJsonValue("Bandung"));
    }

    // The setting page's save: nothing sent when nothing changed; otherwise the receipt entries,
    // then the outlet's other entries, its loaded contacts with only the primary ones edited.
    void updateRequest()
    {
        // The outlet holds things the form below does not: a postal code, coordinates, a second
        // phone, a setting and two entries outside the receipt. They can reach the request only
        // from the loaded outlet.
        QJsonObject c0 = collections({});
        c0.insert("departments", QJsonArray{parse(R"({"id": "o-x", "name": "X", "code": "123",
            "addresses": [{"complete_address": "Jl. Merdeka 1", "city": "Bandung", "postal_code": "40111",
                           "latitude": -6.9, "longitude": 107.6, "is_primary": true}],
            "phones": [{"value": "+62811111111", "is_primary": true}, {"value": "+62822222222", "is_primary": false}],
            "emails": [{"value": "x@toko.test", "is_primary": true}],
            "setting": {"take_away": true, "is_print_profile_image": false},
            "other_fields": [{"key": "new_row", "value": "true"}, {"key": "note", "value": "n"},
                             {"key": "barcode_transaction", "value": "false"}]})")});
        c0.insert("user_roles", collections({}).value("user_roles"));
        SignedInOffice::User me;
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");
        // Another outlet is the current one, so the save of o-x must leave this stored text
        // exactly as it is.
        me.outlet = QStringLiteral(R"({"id":"o-other","name":"Other"})");
        QVERIFY(m_office.start(c0, me));
        SnackbarQueue::instance()->reset();
        OutletsController c;
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        // Has to come before the save, which takes the contacts and the other entries from what
        // was loaded here.
        waitTask(c.getOutletData(asked));
        QVariantMap form{{"id", "o-x"}, {"code", "123"}, {"name", "X"}, {"address", "Jl. Merdeka 1"}, {"city", "Bandung"},
                         {"phone", "+62811111111"}, {"email", "x@toko.test"}, {"note", "n"}};
        const int before = m_office->requests().size();
        // The rest of the form repeats the stored values; this one change is what makes the save
        // go out.
        form.insert("city", "Cimahi");
        waitTask(c.updateOutlet(form));
        QVERIFY(!c.isSaving());
        QCOMPARE(m_office->requests().size() > before, true);
        QJsonObject body;
        // The whole log is searched, so the check does not depend on the PUT being the last
        // request.
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == "PUT")
                body = r.json().toObject();
        }
        QStringList keys;
        for (const QJsonValue &v : body.value("other_fields").toArray())
            keys << v["key"].toString();
        // "note" is a receipt entry and so appears once, among the receipt keys; the two others
        // follow in their stored order.
        QCOMPARE(keys, OutletsController::receiptKeys() + QStringList({"new_row", "barcode_transaction"}));
        QCOMPARE(body.value("addresses").toArray().at(0).toObject().value("city"), QJsonValue("Cimahi"));
        // The edit replaces the city inside the loaded address, so the fields the form lacks
        // survive.
        QCOMPARE(body.value("addresses").toArray().at(0).toObject().value("postal_code"), QJsonValue("40111"));
        QCOMPARE(body.value("addresses").toArray().at(0).toObject().value("latitude"), QJsonValue(-6.9));
        QCOMPARE(body.value("phones").toArray().size(), 2);
        QCOMPARE(body.value("setting").toObject().value("take_away"), QJsonValue(true));
        QCOMPARE(Preferences::instance()->getString("outlet"), me.outlet);
        // A save empties the kept entries; they are filled by getOutletData().
        QVERIFY(c.transactionFields().isEmpty());
    }

    // The setting page shows a national number in its +62 form; a save that leaves the phone as
    // shown sends the number as it was stored, one that changes it sends the new number.
    void phoneSentAsTyped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown"); // the phone text the setting page passes
        QTest::addColumn<QString>("sent");
        // 0224201234 is shown as +62224201234. The form returns that same text, so the phone
        // counts as untouched and the stored form goes out.
        QTest::newRow("a national number left as shown") << "0224201234" << "+62224201234" << "0224201234";
        QTest::newRow("an international number left as shown") << "+62224201234" << "+62224201234" << "+62224201234";
        // +62812345678 differs from the shown +62224201234, so it is a real edit and is sent as
        // passed.
        QTest::newRow("a national number changed") << "0224201234" << "+62812345678" << "+62812345678";
    }
    void phoneSentAsTyped()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QJsonObject outlet = parse(R"({"id": "o-x", "name": "X", "code": "123",
            "addresses": [{"complete_address": "Jl. Merdeka 1", "city": "Bandung", "is_primary": true}]})");
        outlet.insert("phones", QJsonArray{QJsonObject{{"value", stored}, {"is_primary", true}}});
        QJsonObject c0 = collections({});
        c0.insert("departments", QJsonArray{outlet});
        SignedInOffice::User me;
        // The outlet saved is also the current one here, so the save has to refresh the stored
        // copy that is checked at the end.
        me.outlet = QStringLiteral(R"({"id":"o-x","name":"X"})"); // the receipts' outlet
        QVERIFY(m_office.start(c0, me));
        SnackbarQueue::instance()->reset();
        OutletsController c;
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        waitTask(c.getOutletData(asked));
        // The city differs from the stored Bandung in each row. Without that, the two rows with an
        // untouched phone would change nothing and no PUT would be sent.
        waitTask(c.updateOutlet(QVariantMap{{"id", "o-x"}, {"code", "123"}, {"name", "X"}, {"address", "Jl. Merdeka 1"},
                                            {"city", "Cimahi"}, {"phone", shown}}));
        // Server errors land in top(), so an empty one shows that the save was not refused;
        // otherwise its text is printed.
        QVERIFY2(SnackbarQueue::instance()->top().isEmpty(), qPrintable(SnackbarQueue::instance()->top().value("text").toString()));
        QJsonObject body;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == "PUT")
                body = r.json().toObject();
        }
        QCOMPARE(body.value("phones").toArray().at(0).toObject().value("value").toString(), sent);
        // What the receipt prints: the stored current outlet's phone.
        const QJsonObject current = parse(Preferences::instance()->getString("outlet").toUtf8());
        QCOMPARE(current.value("phones").toArray().at(0).toObject().value("value").toString(), sent);
    }

    void unchangedSaveSendsNothing()
    {
        QJsonObject c0 = collections({});
        // Has neither address, phone nor e-mail, and the form below leaves them out as well:
        // absent on both sides counts as unchanged.
        c0.insert("departments", QJsonArray{parse(R"({"id": "o-x", "name": "X", "code": "123",
            "other_fields": [{"key": "receipt", "value": "complete"}, {"key": "isOutletName", "value": "true"}]})")});
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id":"o-x","name":"X"})");
        QVERIFY(m_office.start(c0, me));
        SnackbarQueue::instance()->reset();
        OutletsController c;
        Outlet asked;
        asked.id = QStringLiteral("o-x");
        waitTask(c.getOutletData(asked));
        // Counted after the read, so that any further request must come from the save.
        const int before = m_office->requests().size();
        waitTask(c.updateOutlet(QVariantMap{{"id", "o-x"}, {"code", "123"}, {"name", "X"}}));
        QCOMPARE(m_office->requests().size(), before);
        // The notice goes to bottom(), not to top() where errors appear.
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), Lang::t("no_data_change"));
    }

    void phoneValidation_data()
    {
        QTest::addColumn<QString>("number");
        // An empty text means the number is accepted.
        QTest::addColumn<QString>("error");
        QTest::newRow("valid") << "812345678" << "";
        QTest::newRow("too short") << "12" << "Invalid phone number";
    }

    void phoneValidation()
    {
        QFETCH(QString, number);
        QFETCH(QString, error);
        OutletsController c;
        // The number comes without dial code or leading 0. It is judged within this call, so the
        // error can be read at once and no office is needed.
        c.changePhoneNumber(QVariantMap{{"countryISOCode", "ID"}, {"dialCode", "+62"}, {"number", number}});
        QCOMPARE(c.phoneError(), error);
    }
};

QTEST_MAIN(TestOutletsController)
#include "tst_outletscontroller.moc"
