// The add-on panel of a package line against the stand-in back office: the component's groups,
// choosing and unchoosing options and whole groups, the pending choice that only the panel's save
// keeps, the debounced search on a hand-moved clock, and a failed load.
#include "modules/product/controllers/packageformcontroller.h"

#include "core/clock.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The burger with three add-on groups; the tea with none.
const char *const kCatalogue = R"([
    {"id": "c-burger", "code": "BRG", "name": "Burger", "products": [{"id": "v-burger", "name": "Burger"}],
     "add_ons": [{"catalog": {"id": "g-top", "code": "TOP", "name": "Topping"},
                  "options": [{"id": "o-cheese", "name": "Cheese"}, {"id": "o-egg", "name": "Egg"},
                              {"id": "o-bacon", "name": "Bacon"}]},
                 {"catalog": {"id": "g-sauce", "code": "SC", "name": "Sauce"},
                  "options": [{"id": "o-chili", "name": "Chili"}, {"id": "o-mayo", "name": "Mayo"}]},
                 {"catalog": {"id": "g-chs", "code": "CHS", "name": "Cheese Sauce"},
                  "options": [{"id": "o-cheddar", "name": "Cheddar"}]}]},
    {"id": "c-tea", "code": "TEA", "name": "Iced Tea", "products": [{"id": "v-tea", "name": "Iced Tea"}], "add_ons": []}
])";

// The map selectProduct takes for a line. The id is the same one start() passes on to getAddOns,
// and the variant is left empty.
QVariantMap component(const QString &id, const QString &name)
{
    return {{"product", QVariantMap{{"id", id}, {"name", name}, {"unit", QVariantMap{{"id", "u-pcs"}, {"name", "Pcs"}}}}},
            {"variant", QString()}};
}

// Reads the filtered list, so it shows what the search leaves. A group without a name still adds
// an empty string, which keeps the count right for checks on size().
QStringList groupNames(const PackageFormController &form)
{
    QStringList out;
    for (const AddonCatalog &g : form.filteredAddOns())
        out << g.catalog.name.value_or(QString());
    return out;
}

// Keeps the order of the list, so comparisons check the order of the choice as well as its
// content.
QStringList ids(const QList<ProductVariantModel> &options)
{
    QStringList out;
    for (const ProductVariantModel &o : options)
        out << o.id.value_or(QString());
    return out;
}

// Gives an option in the map form selectAddOn takes. It reads the unfiltered groups, so the
// indexes follow kCatalogue whatever the search hides: (1, 0) is o-chili. The groups must be
// loaded first, as at() needs a valid index.
QVariantMap optionOf(const PackageFormController &form, int group, int index)
{
    return form.productAddOns().at(group).options.at(index).toJson().toVariantMap();
}

} // namespace

// Each test makes its own form, while the office, the clock, the warnings and the Navigator
// singleton are shared between tests. start() and init() bring the shared parts back to a known
// state.
class TestPackageFormAddOns : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Time moves only through advance(), so the search tests need no real waiting.
    ManualClock m_clock;
    QStringList m_warnings;

    // A form whose first line holds the burger, its groups loaded.
    void start(PackageFormController &form)
    {
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonDocument::fromJson(kCatalogue).array()}}));
        Navigator::instance().reset();
        // The line has to exist before selectProduct can address it as index 0.
        form.addProductInPackage();
        form.selectProduct(component("c-burger", "Burger"), 0);
        // Waits until the load is done, so callers can index the groups at once.
        waitTask(form.getAddOns(QStringLiteral("c-burger")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any form or office is started, so that the database lands in the temporary
        // folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        Navigator::instance().addRoute(QStringLiteral("/package_form_view"), QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    void cleanupTestCase()
    {
        // m_clock dies with the test object, so the global pointer to it is taken back first.
        Clock::setInstance(nullptr);
        Navigator::instance().reset();
        // Closed while m_dir still exists, since its destructor removes the folder the database
        // lies in.
        DBProvider::db().close();
    }
    void init() { m_warnings.clear(); }

    // Loading the tea after the burger also shows that a load replaces the earlier groups and does
    // not add to them.
    void groupsOfTheComponent()
    {
        PackageFormController form;
        start(form);
        QVERIFY(!form.isLoadingAddOn());
        QCOMPARE(groupNames(form), (QStringList{"Topping", "Sauce", "Cheese Sauce"}));
        QCOMPARE(form.filteredAddOnsVariant().size(), 3);
        // A component without groups leaves the panel empty.
        waitTask(form.getAddOns(QStringLiteral("c-tea")));
        QVERIFY(form.filteredAddOns().isEmpty());
        QVERIFY(m_warnings.isEmpty());
    }

    // Decided: the groups of the previous component never stay after a failed load.
    void failedLoadEmptiesThePanel()
    {
        PackageFormController form;
        start(form);
        // Added after start(), so the burger's groups are there to be emptied; the anchored
        // pattern hits the tea's request only.
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/vemo/product_catalogs/c-tea$"),
                           Fault{.status = 500, .body = R"({"error":{"code":500,"message":"catalogue unavailable"}})"});
        waitTask(form.getAddOns(QStringLiteral("c-tea")));
        QVERIFY(form.productAddOns().isEmpty());
        QVERIFY(form.filteredAddOns().isEmpty());
        QVERIFY(!form.isLoadingAddOn());
        // Exactly one warning, carrying the message from the error body. The size is tested first,
        // so first() is never called on an empty list.
        QVERIFY2(m_warnings.size() == 1 && m_warnings.first().contains("catalogue unavailable"), qPrintable(m_warnings.join('|')));
    }

    void optionTappedTwiceIsUnchosen()
    {
        PackageFormController form;
        start(form);
        form.selectAddOn(optionOf(form, 0, 1), 0);
        // The outer list goes by line, the inner one holds that line's options. The options in
        // kCatalogue name no group, so the checks below show that a chosen one carries its group
        // along.
        const ProductVariantModel chosen = form.pendingAddOns().first().first();
        QCOMPARE(chosen.id, QStringLiteral("o-egg"));
        QCOMPARE(chosen.catalog->id, QStringLiteral("g-top"));
        QCOMPARE(chosen.catalog->name, QStringLiteral("Topping"));
        QCOMPARE(chosen.quantity.available, 1.0);
        QVERIFY(form.isAddOnChosen(QStringLiteral("o-egg"), 0));
        form.selectAddOn(optionOf(form, 0, 1), 0);
        QVERIFY(form.pendingAddOns().first().isEmpty());
        QVERIFY(!form.isAddOnChosen(QStringLiteral("o-egg"), 0));
    }

    void groupTickChoosesAndUnchoosesAll()
    {
        PackageFormController form;
        start(form);
        form.selectAddOn(optionOf(form, 0, 2), 0);
        form.selectAddOn(optionOf(form, 0, 0), 0);
        form.selectAddOn(optionOf(form, 1, 0), 0);
        // Two of the three toppings are chosen, and a part of a group does not count as the group.
        QVERIFY(!form.isGroupChosen(0, 0));
        form.toggleGroup(0, 0);
        QVERIFY(form.isGroupChosen(0, 0));
        // The taps gave bacon, cheese, chili. Ticking the group leaves chili in front and puts all
        // toppings behind it in catalogue order, with none doubled.
        QCOMPARE(ids(form.pendingAddOns().first()), (QStringList{"o-chili", "o-cheese", "o-egg", "o-bacon"}));
        form.toggleGroup(0, 0);
        QVERIFY(!form.isGroupChosen(0, 0));
        // Unticking takes out this group's options only; the sauce stays.
        QCOMPARE(ids(form.pendingAddOns().first()), QStringList{"o-chili"});
    }

    // "Simpan" keeps the pending choice; every other way out of the panel drops it.
    void onlySaveCommits()
    {
        PackageFormController form;
        start(form);
        Navigator::instance().go(QStringLiteral("/package_form_view"));
        // The task lasts as long as the panel is open, so it is held here and waited for only
        // after close().
        auto panel = form.addOnPanel(0);
        form.selectAddOn(optionOf(form, 0, 0), 0);
        form.selectAddOn(optionOf(form, 1, 1), 0);
        // The clock is not moved, so this search is still waiting for its pause when the panel
        // closes.
        form.handleSearchPanel(QStringLiteral("sau"));
        Navigator::instance().close(); // "Atur Nanti", the close mark or a tap beside the sheet
        waitTask(std::move(panel));
        QVERIFY(form.lines().first().addOns.isEmpty());
        QVERIFY(form.pendingAddOns().first().isEmpty());
        QCOMPARE(form.searchText(), QString());

        auto again = form.addOnPanel(0);
        form.selectAddOn(optionOf(form, 0, 0), 0);
        form.selectAddOn(optionOf(form, 1, 1), 0);
        // The save runs while the panel is open, before the close with true; the bare close()
        // above dropped the same two options.
        form.saveAddOns(0);
        Navigator::instance().close(true);
        waitTask(std::move(again));
        QCOMPARE(ids(form.lines().first().addOns), (QStringList{"o-cheese", "o-mayo"}));
        QCOMPARE(form.lines().first().addOns.at(1).catalog->name, QStringLiteral("Sauce"));
        // After a save the pending choice stays equal to the line's add-ons, ready for the next
        // opening.
        QCOMPARE(ids(form.pendingAddOns().first()), (QStringList{"o-cheese", "o-mayo"}));
    }

    void searchWaitsForAPause()
    {
        PackageFormController form;
        start(form);
        QSignalSpy changes(&form, &PackageFormController::changed);
        form.handleSearchPanel(QStringLiteral("c"));
        m_clock.advance(200);
        form.handleSearchPanel(QStringLiteral("cH"));
        m_clock.advance(200);
        form.handleSearchPanel(QStringLiteral("cHe"));
        m_clock.advance(499);
        // Each keystroke restarts the pause: the last came at 400, so at 899 nothing is filtered
        // yet. A pause counted from the first key would have ended at 500.
        QCOMPARE(groupNames(form).size(), 3);
        m_clock.advance(1);
        // At 900 the full 500 have passed. Case is ignored and only group names count: Topping has
        // an option called Cheese, yet it is hidden.
        QCOMPARE(groupNames(form), QStringList{"Cheese Sauce"});
        form.handleSearchPanel(QString());
        m_clock.advance(500);
        QCOMPARE(groupNames(form).size(), 3);
    }

    // No product on the line: the panel does not open.
    void noPanelWithoutProduct()
    {
        PackageFormController form;
        form.addProductInPackage();
        Navigator::instance().reset();
        // Ends by itself, with no close() needed, and the depth of 0 shows that nothing was
        // pushed.
        waitTask(form.addOnPanel(0));
        QCOMPARE(Navigator::instance().depth(), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPackageFormAddOns)
#include "tst_packageformaddons.moc"
