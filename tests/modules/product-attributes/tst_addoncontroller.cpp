// The add-on choice for a product, the shown option names and amounts, and the group form's saves
// over the stand-in office: what each save sends and what the list and the choice hold after it.
#include "modules/product-attributes/controllers/addoncontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "sync/downloadsets.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Builds an add-on group from bare option ids: group("g-1", "Sauce", {"a"}) gets the code "G-1"
// and one option "Sauce - a". Prices and flags stay at the model's defaults, so it serves tests
// that look at ids, names and order only.
Product group(const QString &id, const QString &name, const QStringList &optionIds)
{
    Product g;
    g.id = id;
    g.code = id.toUpper();
    g.name = name;
    g.isAddOn = true;
    for (const QString &o : optionIds) {
        ProductVariantModel m;
        m.id = o;
        m.name = name + " - " + o;
        g.products.append(m);
    }
    return g;
}

// The group that init() puts in the office. Its option has a hyphen inside its own name, a price
// with a fraction and is_salable false, so an edit that cut the name, rounded the price or reset
// the flag would show in editKeepsOptionNames().
QJsonObject storedSauce()
{
    const QJsonArray options{
        QJsonObject{{"id", "o-1"}, {"code", "C1"}, {"name", "Sauce - Extra-hot"}, {"unit_price", 12500.5},
                    {"is_salable", false}, {"is_purchasable", true}, {"is_add_on", true}}};
    return {{"id", "g-1"}, {"code", "123456789"}, {"name", "Sauce"}, {"is_add_on", true}, {"products", options}};
}
} // namespace

class TestAddonController : public QObject
{
    Q_OBJECT
private:
    // Started again by init(), so the groups one test saves or deletes do not reach the next.
    SignedInOffice m_office;
    QTemporaryDir m_dir;
    // Takes whichever request came last and needs at least one, so call it straight after waiting
    // for the save under test.
    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    // Points the database at a temporary folder before any test runs, so the tests work on files
    // of their own.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // The database is closed here because m_dir removes its folder when the test object is
    // destroyed, which comes later.
    void cleanupTestCase() { DBProvider::db().close(); }
    // Runs before each test and each data row. The checks that expect exactly one listed group
    // rest on this single record.
    void init() { QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{storedSauce()}}})); }

    void setName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("group and option") << "Sauce - Chili" << "Chili";
        // Only a hyphen with spaces around it parts group from option. Cutting at the first hyphen
        // would show "On Fried rice - Egg" instead of "Egg".
        QTest::newRow("hyphen in the group") << "Add-On Fried rice - Egg" << "Egg";
        QTest::newRow("no hyphen") << "Plain" << "Plain";
        QTest::newRow("empty") << "" << "";
    }
    void setName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(AddonController::setName(stored), shown);
    }

    void readAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<double>("amount");
        // With a decimal comma the dots only group digits and are dropped: "12.500,75" becomes
        // 12500.75, the currency sign being ignored.
        QTest::newRow("rupiah with decimals") << "Rp 12.500,75" << true << 12500.75;
        QTest::newRow("empty") << "" << true << 0.0;
        // The flag decides this one: a dot taken as the decimal sign would give 1 instead of 1000.
        QTest::newRow("grouped thousand") << "1.000" << true << 1000.0;
        QTest::newRow("dollars") << "$ 12,500.5" << false << 12500.5;
    }
    void readAmount()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(double, amount);
        QCOMPARE(AddonController::readAmount(text, decimalComma), amount);
    }

    // Whatever the company's currency, a shown price reads back as itself.
    void shownPriceReadsBack()
    {
        AddonController c;
        // A new controller already has one row, so index 0 is valid without adding any.
        c.changeAmountAddon(GFunction::formatCurrency(12500.5), 0);
        QCOMPARE(c.rows.first().amount, 12500.5);
    }

    // The choice is one flat list of option ids in the order chosen. The group calls may touch
    // only the ids of the group they are given, which "x", an option of no loaded group, proves by
    // staying throughout.
    void chooseAWholeGroup()
    {
        AddonController c;
        c.page.results = {group("g-1", "Sauce", {"a", "b", "c"})};
        c.selectedIds = {"b", "x"};
        c.setAllAddon(0);
        // The chosen "b" does not keep its place: the group's options end up together behind the
        // others, so {b, x} becomes {x, a, b, c}.
        QCOMPARE(c.selectedIds, (QStringList{"x", "a", "b", "c"}));
        c.setAllAddon(0);
        // Choosing a whole group again is no toggle and adds no duplicates.
        QCOMPARE(c.selectedIds, (QStringList{"x", "a", "b", "c"}));
        QVERIFY(c.checkAllAdon(c.page.results.first().products));
        // This call does toggle: a group chosen in full is cleared, and the same call three lines
        // on chooses it in full again.
        c.chooseAllnddonByCategory(c.page.results.first().products, 0);
        QCOMPARE(c.selectedIds, QStringList{"x"});
        QVERIFY(!c.checkOptionExist(c.page.results.first().products));
        c.chooseAllnddonByCategory(c.page.results.first().products, 0);
        QCOMPARE(c.selectedIds, (QStringList{"x", "a", "b", "c"}));
        // A group without options counts as fully chosen.
        QVERIFY(c.checkAllAdon({}));
        // Flips a single id. With b and c left of three, some option is chosen but not all, so the
        // two checks below must differ.
        c.setAddon("a");
        QCOMPARE(c.selectedIds, (QStringList{"x", "b", "c"}));
        QVERIFY(c.checkOptionExist(c.page.results.first().products));
        QVERIFY(!c.checkAllAdon(c.page.results.first().products));
    }

    // The result has one entry for each loaded group, in page order, with an empty option list
    // where nothing is chosen.
    void applyReturnsEveryLoadedGroup()
    {
        AddonController c;
        c.page.results = {group("g-1", "Sauce", {"a", "b"}), group("g-2", "Topping", {"c", "d"})};
        // A group's code is optional; without one the result carries an empty code.
        c.page.results[1].code.reset();
        AddonCatalog chosen;
        // Chosen as d, then c, the reverse of the group's own order, so the result shows which of
        // the two orders is kept.
        chosen.options = {c.page.results[1].products[1], c.page.results[1].products[0]};
        c.setAddons({chosen, AddonCatalog{}});
        // An id found in no loaded group adds no entry to the result.
        c.selectedIds.append("elsewhere");
        const QList<AddonCatalog> result = c.applyAddon();
        QCOMPARE(result.size(), 2);
        QVERIFY(result.at(0).options.isEmpty());
        QCOMPARE(result.at(1).catalog.id, QStringLiteral("g-2"));
        QCOMPARE(result.at(1).catalog.code, QString());
        QCOMPARE(result.at(1).options.size(), 2);
        QCOMPARE(result.at(1).options.at(0).id, QStringLiteral("d")); // in the order chosen
    }

    // rows, nameFields and priceFields run in parallel by index, so deleting a row has to shrink
    // all three together.
    void formRows()
    {
        AddonController c;
        c.groupNameField = "Sauce";
        QVERIFY(!c.addAddonType()); // the first row has no name yet
        QVERIFY(c.validateOnChange());
        c.changeNameAddon("Chili", 0);
        QVERIFY(c.addAddonType());
        QCOMPARE(c.rows.size(), 2);
        // A new row has no amount until one is typed, which is what lets a creation send null
        // instead of 0.
        QVERIFY(!c.rows.at(1).amount);
        c.deleteField(0);
        QCOMPARE(c.rows.size(), 1);
        QCOMPARE(c.priceFields.size(), 1);
        QCOMPARE(c.nameFields.size(), 1);
        // Deleting index 0 removed "Chili", and the nameless second row moved up into its place.
        QVERIFY(c.rows.first().name.isEmpty());
    }

    // A price never typed goes as null; the new group leads the list with its options chosen.
    void createSendsStoredNamesAndChoosesTheOptions()
    {
        AddonController c;
        c.page.results = {group("g-1", "Sauce", {"o-1"})};
        c.groupNameField = "Dips";
        c.changeNameAddon("Chili", 0);
        c.changeAmountAddon("2000", 0);
        // The second row gets a name but no price, the case that must leave as null.
        c.addTextField();
        c.changeNameAddon("Mayo", 1);
        waitTask(c.createCategory());
        QCOMPARE(lastRequest().method, QStringLiteral("POST"));
        const QJsonObject body = lastRequest().json().toObject();
        // The form has no code field filled here, so the save supplies a code of nine characters
        // itself.
        QCOMPARE(body.value("code").toString().size(), 9);
        const QJsonArray options = body.value("products").toArray();
        // The stored name is the group's name, " - " and the typed name, the form that setName()
        // takes apart again.
        QCOMPARE(options.at(0).toObject().value("name").toString(), QStringLiteral("Dips - Chili"));
        QCOMPARE(options.at(0).toObject().value("unit_price").toDouble(), 2000.0);
        QCOMPARE(options.at(1).toObject().value("name").toString(), QStringLiteral("Dips - Mayo"));
        QVERIFY(options.at(1).toObject().value("unit_price").isNull());
        QCOMPARE(c.page.results.size(), 2);
        QCOMPARE(c.page.results.first().name, QStringLiteral("Dips"));
        QVERIFY(c.page.results.first().isNewData);
        QCOMPARE(c.selectedIds.size(), 2);
        // The chosen ids are those of the options in the listed group, so they can only be known
        // once the office has answered.
        QCOMPARE(c.selectedIds.first(), c.page.results.first().products.first().id.value());
        QVERIFY(!c.isSaving());
        // Success clears the form back to a single row; a refused save must not, as the next test
        // shows.
        QCOMPARE(c.rows.size(), 1);
        QVERIFY(c.groupNameField.isEmpty());
    }

    void refusedCreateKeepsTheForm()
    {
        AddonController c;
        c.changeNameAddon("Chili", 0); // no group name: the office refuses
        QVERIFY_THROWS_EXCEPTION(ServerError, waitTask(c.createCategory()));
        // The busy flag has to fall on failure too, or the form could not be saved a second time.
        QVERIFY(!c.isSaving());
        QCOMPARE(c.rows.first().name, QStringLiteral("Chili"));
    }

    // A hyphen in an option's own name survives an edit; a row added meanwhile goes as a new one.
    void editKeepsOptionNames()
    {
        AddonController c;
        c.setFormField(Product::fromJson(storedSauce()));
        QVERIFY(c.isEdit());
        QCOMPARE(c.rows.first().name, QStringLiteral("Extra-hot"));
        QCOMPARE(c.priceFields.first(), GFunction::formatCurrency(12500.5));
        // Feeds the shown text back as if the user had left the field unchanged; the amount must
        // survive formatting and reading.
        c.changeAmountAddon(c.priceFields.first(), 0);
        c.addTextField();
        c.changeNameAddon("Mild", 1);
        c.changeAmountAddon("500", 1);
        waitTask(c.editCategory());
        QCOMPARE(lastRequest().method, QStringLiteral("PUT"));
        QCOMPARE(lastRequest().path, QStringLiteral("/vemo/product_catalogs/g-1"));
        const QJsonObject body = lastRequest().json().toObject();
        // The first attempt is never forced; the forced one comes after a confirmation, as in
        // alreadyUsedOffersTheForcedSave().
        QCOMPARE(body.value("is_force_update"), QJsonValue(false));
        const QJsonObject kept = body.value("products").toArray().at(0).toObject();
        QCOMPARE(kept.value("name").toString(), QStringLiteral("Sauce - Extra-hot"));
        QCOMPARE(kept.value("id").toString(), QStringLiteral("o-1"));
        QCOMPARE(kept.value("unit_price").toDouble(), 12500.5);
        // An existing option returns its stored flags, while the added row below has no id and
        // starts as salable and purchasable.
        QCOMPARE(kept.value("is_salable"), QJsonValue(false));
        const QJsonObject added = body.value("products").toArray().at(1).toObject();
        QVERIFY(!added.contains("id"));
        QCOMPARE(added.value("is_salable"), QJsonValue(true));
        QCOMPARE(added.value("is_purchasable"), QJsonValue(true));
        QVERIFY(!c.isEdit());
        QVERIFY(!c.editedGroup);
    }

    // The office refuses one PUT, the controller asks through a pushed page, and a yes sends the
    // edit again with the force flag. The fault lasts for one request, so the second save goes
    // through.
    void alreadyUsedOffersTheForcedSave()
    {
        m_office->addFault("PUT", ".*", Fault{.times = 1, .status = 400,
                                              .body = R"({"error":{"code":400,"message":"Option already used"}})"});
        QVariantMap shown;
        const auto connection = connect(&Navigator::instance(), &Navigator::pagePushed, this,
                                        [&shown](const QUrl &, const QVariantMap &props, const QString &, bool, int id) {
                                            shown = props;
                                            // Answers on a later turn of the event loop, after the
                                            // push that raised the signal has returned.
                                            QTimer::singleShot(0, [id] { Navigator::instance().answer(id, true); });
                                        });
        AddonController c;
        c.setFormField(Product::fromJson(storedSauce()));
        // The first refusal still reaches the caller. The forced save runs apart from this task,
        // hence the waiting checks below.
        QVERIFY_THROWS_EXCEPTION(ServerError, waitTask(c.editCategory()));
        QVERIFY(!c.isSaving());
        QTRY_COMPARE(m_office->requests().last().json().toObject().value("is_force_update"), QJsonValue(true));
        // The lambda writes to a local variable and must not outlive it.
        disconnect(connection);
        QCOMPARE(shown.value("message").toString(), QStringLiteral("Option already used"));
        QTRY_VERIFY(!c.isEdit());
        QVERIFY(!c.isSaving());
    }

    // The add-on download redraws the list through the registered controller, registering one first.
    void downloadRedrawsTheList()
    {
        AddonController::attachDownloads();
        const SetDescription set = DownloadSets::describe("add_ons");
        QVERIFY(set.notify);
        set.notify();
        QVERIFY(Container::instance().find<AddonController>());
        QVERIFY(Container::instance().find<AddonTypeController>());
        // The spy starts after the first notify, so the count of 1 belongs to the second alone.
        QSignalSpy redrawn(&AddonController::to(), &AddonController::addonListChanged);
        set.notify();
        QCOMPARE(redrawn.count(), 1);
    }

    void nextPagesAppendUntilTheLast()
    {
        QJsonObject second = storedSauce();
        second.insert("id", "g-2");
        second.insert("code", "222");
        // Replaces the office from init() with one holding two groups, which at one per page makes
        // two pages.
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{storedSauce(), second}}}));
        AddonController c;
        QueryParam first = AddonController::listQuery();
        first.perPage = 1;
        waitTask(c.get(first));
        QCOMPARE(c.page.results.size(), 1);
        waitTask(c.loadMore());
        QCOMPARE(c.page.results.size(), 2);
        QVERIFY(!c.isLoadMore());
        const qsizetype asked = m_office->requests().size();
        // A link that is present but empty also means there is no further page, so no request may
        // go out.
        c.page.links.next = QString();
        waitTask(c.loadMore());
        QCOMPARE(m_office->requests().size(), asked);
    }

    void deleteAndStatus()
    {
        AddonController c;
        waitTask(c.get(AddonController::listQuery()));
        QCOMPARE(c.page.results.size(), 1);
        Product sauce = c.page.results.first();
        sauce.isActive = false;
        QVERIFY(waitTask(c.changeStatus(sauce)));
        QCOMPARE(lastRequest().json().toObject().value("is_active"), QJsonValue(false));
        QVERIFY(!c.isStatusBusy());
        // Refuses one DELETE only: the first try must keep the group listed, the second removes
        // it.
        m_office->addFault("DELETE", ".*", Fault{.times = 1, .status = 400,
                                                 .body = R"({"error":{"code":400,"message":"in use"}})"});
        QVERIFY_THROWS_EXCEPTION(ServerError, waitTask(c.deleteGroup(sauce)));
        QVERIFY(!c.isDeleting());
        QCOMPARE(c.page.results.size(), 1);
        // Empties the message queue so that the top entry checked below comes from the accepted
        // deletion.
        SnackbarQueue::instance()->reset();
        waitTask(c.deleteGroup(sauce));
        QVERIFY(!c.isDeleting());
        QVERIFY(c.page.results.isEmpty());
        QTRY_COMPARE(SnackbarQueue::instance()->top().value("text").toString(),
                     QStringLiteral("\"Sauce\" has been deleted successfully"));
    }
};

// No window is needed: a core application gives the event loop that the requests and timers run
// on.
QTEST_GUILESS_MAIN(TestAddonController)
#include "tst_addoncontroller.moc"
