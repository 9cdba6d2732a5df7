/*
 * Checks the formula records, their repository and their controller against the back office that
 * SignedInOffice starts. Small builders make formulas as JSON, start() puts them in the office,
 * and each test then calls the repository or the controller through waitTask(). Results are judged
 * on two sides: by the records and rows that come back, and by the requests the office has logged.
 * The office has to be started before a repository or controller makes its calls. Warnings raised
 * through the Notifier gather in one list that is emptied before each test.
 */
#include "modules/report/ingredients/ingredientcontroller.h"
#include "modules/report/ingredients/ingredientrepository.h"
#include "records/report/ingredient.h"

#include "core/notifier.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
// Sorted, so that two objects compare by which keys they hold and not by the order the keys come
// in.
QStringList keysOf(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// Takes its list by value: the sort works on a copy, and the expected keys can stay in the order
// of their table.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

QJsonObject item(const QString &id, const QString &name)
{
    return QJsonObject{{"id", id}, {"name", name}};
}

// A formula with exactly one finished good; every other id follows from the given one, so "f1"
// gives the number "IF/f1" and the finished good "fg-f1". Without components "raw_materials" is an
// empty array, not a missing key.
QJsonObject formula(const QString &id, const QString &madeId, const QString &madeName, const QJsonArray &components = {})
{
    return QJsonObject{{"id", id},
                       {"number", "IF/" + id},
                       {"finish_goods", QJsonArray{QJsonObject{{"id", "fg-" + id}, {"product", item(madeId, madeName)},
                                                               {"unit", item("u-porsi", "porsi")}, {"rate", 1}, {"quantity", 1}}}},
                       {"raw_materials", components}};
}

// The ids come from the names: "Telur" in "butir" gives the line "rm-Telur", the product "p-Telur"
// and the unit "u-butir".
QJsonObject component(const QString &name, double quantity, const QString &unit)
{
    return QJsonObject{{"id", "rm-" + name}, {"product", item("p-" + name, name)}, {"unit", item("u-" + unit, unit)},
                       {"quantity", quantity}};
}

// Each matching request adds a true, which counts as 1. The path is compared without its query, so
// the first page and the next ones all count, while a PATCH to "/inventory_formulas/f1" does not.
int formulaReads(const BackOffice &office)
{
    int n = 0;
    for (const LoggedRequest &r : office.requests())
        n += r.method == u"GET" && r.path == u"/inventory_formulas";
    return n;
}
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot of the same name then runs once per row, with init() before each row.
class TestIngredients : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    QStringList m_warnings;

    // Has to return void, because QVERIFY leaves the function with a plain return when its
    // condition is false.
    void start(const QJsonArray &formulas)
    {
        QVERIFY(m_office.start(QJsonObject{{"inventory_formulas", formulas}}));
    }

private slots:
    void initTestCase()
    {
        // Only warnings are collected; snacks of another kind pass by. With this object as context
        // the connection ends together with the test object.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    // The list is compared as a whole, so a warning left by an earlier row would make the next
    // comparison fail.
    void init() { m_warnings.clear(); }

    // Each writer gives exactly the keys of its table, nested records included.
    void writersGiveTheTablesKeys_data()
    {
        QTest::addColumn<QJsonObject>("written");
        QTest::addColumn<QStringList>("keys");
        // One component and one finished good, so that first() has something to return below. The
        // JSON leaves out "is_recalculate", "created", "updated" and the warehouses, yet the rows
        // expect those keys: what is written does not depend on which keys were read.
        const QJsonObject full = formula("f1", "p-nasi", "Nasi Goreng", QJsonArray{component("Telur", 2, "butir")});
        const Ingredient read = Ingredient::fromJson(full);
        QTest::newRow("formula") << read.toJson()
                                 << QStringList{"id", "number", "is_recalculate", "raw_materials", "finish_goods", "created", "updated"};
        QTest::newRow("component") << read.rawMaterials.first().toJson()
                                   << QStringList{"id", "warehouse", "product", "unit", "quantity"};
        QTest::newRow("finished good") << read.finishGoods.first().toJson()
                                       << QStringList{"id", "warehouse", "product", "unit", "rate", "quantity"};
        // The body for sending has no id among its keys; an edit carries the id in its path
        // instead.
        IngredientItems body{"IF-9", read.rawMaterials, read.finishGoods};
        QTest::newRow("request body") << body.toJson() << QStringList{"number", "raw_materials", "finish_goods"};
        // A page read from "results" alone still has to write its count, links and page context.
        QTest::newRow("page") << Ingredients::fromJson(QJsonObject{{"results", QJsonArray{full}}}).toJson()
                              << QStringList{"count", "links", "page_context", "results"};
        QTest::newRow("page context")
            << Ingredients::fromJson(QJsonObject{{"page_context", QJsonObject{{"page", 1}, {"per_page", 10}, {"total_page", 2}}}})
                   .toJson()
                   .value("page_context")
                   .toObject()
            << QStringList{"page", "per_page", "total_page"};
        // The nested records go out through their own writers.
        QTest::newRow("component's warehouse") << read.rawMaterials.first().toJson().value("warehouse").toObject()
                                               << keysOf(Warehouse().toJson());
        // The component was read with just an id and a name for its product. The expected keys
        // come from an empty record's own writer, so these rows follow along when that record
        // gains a key.
        QTest::newRow("component's item") << read.rawMaterials.first().toJson().value("product").toObject()
                                          << keysOf(ProductVariantModel().toJson());
        QTest::newRow("component's unit") << read.rawMaterials.first().toJson().value("unit").toObject()
                                          << keysOf(Unit().toJson());
    }
    void writersGiveTheTablesKeys()
    {
        QFETCH(QJsonObject, written);
        QFETCH(QStringList, keys);
        // Equal lists mean that no key is missing and none is extra; the values are not looked at
        // here.
        QCOMPARE(keysOf(written), sorted(keys));
    }

    // Missing, null and fractional quantities and rates of a line.
    void lineNumbers_data()
    {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("quantity");
        // A line without numbers counts as rate 1 and quantity 0.
        QTest::newRow("both missing") << QJsonObject{{"id", "x"}} << 1.0 << 0.0;
        // QJsonValue() is a JSON null: the keys are there but hold no number, and the same
        // defaults have to apply.
        QTest::newRow("both null") << QJsonObject{{"rate", QJsonValue()}, {"quantity", QJsonValue()}} << 1.0 << 0.0;
        QTest::newRow("whole numbers") << QJsonObject{{"rate", 3}, {"quantity", 4}} << 3.0 << 4.0;
        QTest::newRow("fractions") << QJsonObject{{"rate", 0.5}, {"quantity", 0.25}} << 0.5 << 0.25;
        QTest::newRow("numbers as text") << QJsonObject{{"rate", "2"}, {"quantity", "1.5"}} << 2.0 << 1.5;
    }
    void lineNumbers()
    {
        QFETCH(QJsonObject, line);
        QFETCH(double, rate);
        QFETCH(double, quantity);
        const FinishGoods made = FinishGoods::fromJson(line);
        QCOMPARE(made.rate, rate);
        QCOMPARE(made.quantity, quantity);
        // The same line read as a component; a component has no rate among its written keys, so
        // only the quantity is compared.
        QCOMPARE(RawMaterials::fromJson(line).quantity, quantity);
        // Written back, a fraction keeps its value.
        QCOMPARE(made.toJson().value("quantity").toDouble(), quantity);
        QCOMPARE(FinishGoods::fromJson(made.toJson()).rate, rate);
    }

    // The paths of every call, as the recipe form and the list send them.
    void requestPaths_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("target");
        // The target is the decoded path and query as one text, so the order of the parameters
        // counts too. Page 2 and 10 per page come from the QueryParam passed in the test.
        QTest::newRow("list") << "get" << "GET"
                              << "/inventory_formulas?includes[raw_materials,finish_goods]=true&page=2&per_page=10";
        QTest::newRow("by finished good")
            << "byFinishGoods" << "GET"
            << "/inventory_formulas?includes[raw_materials,finish_goods]=true&finish_goods[product.id]=p-nasi";
        QTest::newRow("create") << "send" << "POST" << "/inventory_formulas";
        // "f1" is the id of the formula the test puts in the office, so the edit has a stored
        // record to change.
        QTest::newRow("edit") << "edit" << "PATCH" << "/inventory_formulas/f1";
    }
    void requestPaths()
    {
        QFETCH(QString, call);
        QFETCH(QString, method);
        QFETCH(QString, target);
        start(QJsonArray{formula("f1", "p-nasi", "Nasi Goreng")});
        IngredientRepository repository;
        // The finished good is lifted out of a whole formula, so it has the same shape as one read
        // from the office.
        const IngredientItems body{"IF-1", {RawMaterials::fromJson(component("Telur", 2, "butir"))},
                                   {FinishGoods::fromJson(formula("x", "p-nasi", "Nasi Goreng")["finish_goods"][0].toObject())}};
        if (call == u"get")
            waitTask(repository.get(QueryParam{.page = 2, .perPage = 10}));
        else if (call == u"byFinishGoods")
            waitTask(repository.getIngredientByFinishGoodsId("p-nasi"));
        else if (call == u"send")
            waitTask(repository.sendIngredients(body));
        else
            waitTask(repository.editIngredients(body, "f1"));
        // waitTask() has returned, so the call under test is the newest entry of the log, whatever
        // was requested before it.
        const LoggedRequest sent = m_office->requests().last();
        QCOMPARE(sent.method, method);
        // The brackets and commas of the query may be percent-encoded when sent; decoding lets the
        // table hold them in readable form.
        const QString query = QUrl::fromPercentEncoding(sent.query.toUtf8());
        // The question mark is added only for a query that is there, otherwise a POST would
        // compare as "/inventory_formulas?".
        QCOMPARE(sent.path + (query.isEmpty() ? QString() : "?" + query), target);
        QCOMPARE(sent.headers.value("slug"), SignedInOffice::kSlug);
        // The rest checks the JSON body, which only the POST and the PATCH carry.
        if (method == u"GET")
            return;
        const QJsonObject json = sent.json().toObject();
        QCOMPARE(json.value("number").toString(), QString("IF-1"));
        QCOMPARE(json.value("raw_materials").toArray().first().toObject().value("quantity").toDouble(), 2.0);
        // The client's interceptor adds the edit's reason.
        QCOMPARE(json.contains("reason"), method == u"PATCH");
    }

    // Creating gives the stored formula back with its id; editing changes the stored one.
    void createThenEditAndFind()
    {
        start(QJsonArray{formula("f1", "p-nasi", "Nasi Goreng")});
        IngredientRepository repository;
        IngredientItems body{"", {RawMaterials::fromJson(component("Gula", 0.025, "kg"))},
                             {FinishGoods::fromJson(formula("x", "p-teh", "Es Teh")["finish_goods"][0].toObject())}};
        // Without this the id "fg-x" would go out with the body, and a filled id in the answer
        // would not show that the office gave one.
        body.finishGoods.first().id.clear();
        const Ingredient created = waitTask(repository.sendIngredients(body));
        QVERIFY(!created.id.isEmpty());
        QVERIFY(!created.number.isEmpty());
        QVERIFY(!created.finishGoods.first().id.isEmpty());
        QCOMPARE(created.rawMaterials.first().quantity, 0.025);

        // Two formulas are stored by now, for "p-nasi" and "p-teh", so a count of 1 shows that the
        // filter was applied.
        const Ingredients found = waitTask(repository.getIngredientByFinishGoodsId("p-teh"));
        QCOMPARE(found.count, 1);
        QCOMPARE(found.results.first().id, created.id);

        body.number = "IF-EDIT";
        // The body now holds two components and replaces the stored list: had the edit added to
        // the stored one, the answer would hold 1 + 2 = 3 instead of 2.
        body.rawMaterials.append(RawMaterials::fromJson(component("Teh", 1, "kantong")));
        const Ingredient edited = waitTask(repository.editIngredients(body, created.id));
        QCOMPARE(edited.id, created.id);
        QCOMPARE(edited.number, QString("IF-EDIT"));
        QCOMPARE(edited.rawMaterials.size(), 2);

        // A product without a formula gives an empty page, not an error.
        QCOMPARE(waitTask(repository.getIngredientByFinishGoodsId("p-none")).results.size(), 0);
    }

    // "count" 15: ten, then the other five once; nothing more is asked for.
    void pagesUntilCount()
    {
        QJsonArray formulas;
        for (int i = 1; i <= 15; ++i)
            formulas.append(formula(QString::number(100 + i), "p" + QString::number(i), "Item " + QString::number(i)));
        start(formulas);
        IngredientController controller;
        waitTask(controller.get());
        QCOMPARE(controller.rowCount(), 10);
        // The count is the total in the office, not the number of rows held; 10 rows of 15 is what
        // leaves more to load.
        QCOMPARE(controller.ingredients().count, 15);
        QVERIFY(controller.canLoadMore());

        // This starts the load and returns at once, so the next call meets a load that is still
        // running and has to be ignored.
        controller.askMore();
        controller.askMore(); // while the first is loading
        QVERIFY(controller.isLoadingMore());
        QTRY_COMPARE(controller.rowCount(), 15);
        QVERIFY(!controller.isLoadingMore());
        QVERIFY(!controller.canLoadMore());
        // All 15 rows are held, so this must send nothing: the first page and one next page make
        // the 2 reads.
        controller.askMore();
        QCOMPARE(formulaReads(*m_office), 2);
    }

    // A refresh while a next page is on its way: that page never lands on the fresh first page.
    void refreshDropsTheNextPageUnderWay()
    {
        QJsonArray formulas;
        for (int i = 1; i <= 15; ++i)
            formulas.append(formula(QString::number(100 + i), "p" + QString::number(i), "Item " + QString::number(i)));
        start(formulas);
        IngredientController controller;
        waitTask(controller.get());
        // Made after the first page was read, so it counts just the next page and the refresh.
        QSignalSpy answered(m_office.get(), &BackOffice::requestAnswered);
        // Holding page 2 back by 200 ms lets the refresh finish first, so the old page arrives
        // when the list is already fresh. "per_page=10" does not contain the pattern, so the
        // refresh itself is not delayed.
        m_office->addFault("GET", "/inventory_formulas", Fault{.delayMs = 200, .queryPattern = QStringLiteral("page=2")});
        controller.askMore();
        controller.startGet();
        // Both answers have to be in before the rows are counted; otherwise 10 rows could just
        // mean that page 2 was still on its way. Appending it would give 15.
        QTRY_COMPARE(answered.count(), 2);
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.rowCount(), 10);
        QVERIFY(!controller.isLoadingMore());
        QVERIFY(controller.canLoadMore());
    }

    // A card: the finished good's name, then each component with its quantity and unit.
    void cardShowsComponents()
    {
        // The second formula has only an id, which gives a card with neither a finished good nor
        // components.
        start(QJsonArray{formula("f1", "p-nasi", "Nasi Goreng", QJsonArray{component("Telur", 2, "butir"), component("Kecap", 0.05, "botol")}),
                         QJsonObject{{"id", "f2"}}});
        IngredientController controller;
        waitTask(controller.get());
        const QVariantMap card = controller.card(0);
        QCOMPARE(card.value("name").toString(), QString("Nasi Goreng"));
        const QVariantList lines = card.value("lines").toList();
        QCOMPARE(lines.size(), 2);
        // Quantities reach the card as text without needless decimals: 2 becomes "2" and 0.05
        // stays "0.05".
        QCOMPARE(lines.at(0).toMap(), (QVariantMap{{"name", "Telur"}, {"quantity", "2"}, {"unit", "butir"}}));
        QCOMPARE(lines.at(1).toMap(), (QVariantMap{{"name", "Kecap"}, {"quantity", "0.05"}, {"unit", "botol"}}));
        // No finished good: a dash heads the card.
        QCOMPARE(controller.card(1).value("name").toString(), QString("-"));
        QVERIFY(controller.card(1).value("lines").toList().isEmpty());
    }

    // A failed read is warned, keeps what was held and is passed on; so is a failed next page.
    void failuresAreWarned_data()
    {
        QTest::addColumn<bool>("firstPage");
        QTest::newRow("first page") << true;
        QTest::newRow("next page") << false;
    }
    void failuresAreWarned()
    {
        QFETCH(bool, firstPage);
        QJsonArray formulas;
        // Twelve formulas fill a page of 10 and leave 2, so the next-page row has something to ask
        // for.
        for (int i = 1; i <= 12; ++i)
            formulas.append(formula(QString::number(i), "p", "Item"));
        start(formulas);
        IngredientController controller;
        waitTask(controller.get());
        // Added after the first page was read, so that there are 10 rows to keep when the failing
        // call comes.
        m_office->addFault("GET", "/inventory_formulas",
                           Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Formulas are down"}})"});
        // Set up after the successful read as well, so the single redraw expected below belongs to
        // the failing call.
        QSignalSpy redraws(&controller, &IngredientController::channelRefreshed);
        bool failed = false;
        try {
            // Only the chosen side of the condition is evaluated, so one request goes out per row.
            waitTask(firstPage ? controller.get() : controller.loadMore());
        } catch (const ServerError &e) {
            failed = true;
            QCOMPARE(e.error().message, QString("Formulas are down"));
        }
        // Without the flag a call that did not throw would skip the catch block and pass
        // unnoticed.
        QVERIFY(failed);
        QCOMPARE(m_warnings, QStringList{"Formulas are down"});
        QVERIFY(!controller.isLoading());
        QVERIFY(!controller.isLoadingMore());
        QCOMPARE(controller.rowCount(), 10);
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(redraws.first().first().toString(), QString("ingredients"));
    }
};

// No window is opened here, so a core application with an event loop is enough.
QTEST_GUILESS_MAIN(TestIngredients)
#include "tst_ingredients.moc"
