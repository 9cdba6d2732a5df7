// The variant choice: options chosen in order, the variations generated from them, their match to a
// product's stored items, their prices and the hand-over; the type list over the stand-in office.
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/clock.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {
// Options "<type>-<name>" of the loaded types Size (Small, Medium, Large) and Colour (Red, Blue, Green).
VariantCategory loadedType(const QString &name, const QStringList &options)
{
    // The type's id equals its name and an option's id joins both, so cases can write ids such as
    // "Size-Small" by hand.
    VariantCategory t;
    t.id = name;
    t.name = name;
    for (const QString &o : options) {
        Variant v;
        v.id = name + "-" + o;
        v.name = o;
        t.options.append(v);
    }
    return t;
}

void loadTypes(VariantController &c)
{
    // Fills the list directly, without a request. Size stands before Colour, the reverse of name
    // order, so a result sorted by type name can be told from one that follows the loaded order.
    c.variantCategories.results = {loadedType("Size", {"Small", "Medium", "Large"}),
                                   loadedType("Colour", {"Red", "Blue", "Green"})};
}

// A stored item of a product, with its options in the order given; the order matters to the
// matching case. sellingPrices is a number of default rows, for cases that look at how many there
// are and not at their amounts.
ProductVariantModel item(const QString &id, double price, const QList<QPair<QString, QString>> &typeAndOption,
                         int sellingPrices = 0)
{
    ProductVariantModel m;
    m.id = id;
    m.unitPrice = price;
    // The options are JSON objects with their type nested under "category", and use the same id
    // scheme as loadedType, so stored and loaded options agree.
    for (const auto &[type, option] : typeAndOption)
        m.variants.append(QJsonObject{{"id", type + "-" + option}, {"name", option},
                                      {"category", QJsonObject{{"id", type}, {"name", type}}}});
    for (int i = 0; i < sellingPrices; ++i)
        m.sellingPrices.append(SellingPrice{});
    return m;
}

SellingPrice priceRow(double amount)
{
    SellingPrice p;
    p.price.amount = amount;
    return p;
}

QStringList namesOf(const QList<VariationForm> &forms)
{
    QStringList out;
    for (const VariationForm &f : forms)
        out << f.name;
    return out;
}
} // namespace

class TestVariantController : public QObject
{
    Q_OBJECT
private:
    QStringList m_snacks;
    // One hand-moved clock serves all cases and is not set back between them, so cases advance it
    // by a delay and do not rely on its absolute time.
    ManualClock m_clock;

private slots:
    void initTestCase()
    {
        // Collects the text of each notice shown, in order; init() empties the list so a case sees
        // just its own.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
        Clock::setInstance(&m_clock);
    }
    // The clock is a member of this object, so the shared pointer is cleared before the member is
    // destroyed.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init() { m_snacks.clear(); }

    void variations_data()
    {
        QTest::addColumn<QStringList>("taps"); // option ids in the order they were tapped
        QTest::addColumn<QStringList>("names");
        // Two sizes and three colours give 2 x 3 = 6 names. Colour sorts before Size, so it leads
        // each name and changes slowest, although the sizes were tapped first.
        QTest::newRow("two by three, the first type by name varies slowest")
            << QStringList{"Size-Small", "Size-Large", "Colour-Red", "Colour-Blue", "Colour-Green"}
            << QStringList{"Red, Small", "Red, Large", "Blue, Small", "Blue, Large", "Green, Small", "Green, Large"};
        QTest::newRow("chosen order within a type")
            << QStringList{"Size-Large", "Size-Small"} << QStringList{"Large", "Small"};
        QTest::newRow("Size Large with Colour Red") << QStringList{"Size-Large", "Colour-Red"}
                                                    << QStringList{"Red, Large"};
        // Tapping does not switch an option off: Small, Large becomes Large, Small on the third
        // tap, and the fourth leaves it there.
        QTest::newRow("chosen again moves to the end")
            << QStringList{"Size-Small", "Size-Large", "Size-Small", "Size-Small"} << QStringList{"Large", "Small"};
        QTest::newRow("options of unloaded types are ignored")
            << QStringList{"Weight-1kg", "Size-Medium"} << QStringList{"Medium"};
        // Something is chosen, so there is no warning, but no loaded type contributes an option;
        // combining nothing yields one variation with an empty name, not zero variations.
        QTest::newRow("no type left gives the empty name") << QStringList{"Weight-1kg"} << QStringList{""};
    }
    void variations()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, names);
        VariantController c;
        loadTypes(c);
        for (const QString &id : taps)
            c.setVariant(id);
        c.setVariation();
        QCOMPARE(namesOf(c.variationForms), names);
        // Forms, price fields and price ranges are three lists matched by index, so they must have
        // the same length after each generation.
        QCOMPARE(c.variationPriceFields.size(), names.size());
        QCOMPARE(c.multiPriceVariation.size(), names.size());
        // A new variation starts switched on, at price 0 and without an id; the id is filled in
        // later, when a stored item matches.
        for (const VariationForm &f : c.variationForms)
            QVERIFY(f.isActive && !f.id && f.amount == 0);
    }

    void chooseAllByType_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("chosen");
        // All three sizes are already chosen, so choosing the whole type removes them and leaves
        // the colour alone.
        QTest::newRow("a full type is cleared")
            << QStringList{"Colour-Red", "Size-Large", "Size-Small", "Size-Medium"} << QStringList{"Colour-Red"};
        // One size of three is chosen. Size-Large gives up its first place and the type's options
        // go to the end in loaded order: Small, Medium, Large.
        QTest::newRow("a partial type is appended in type order")
            << QStringList{"Size-Large", "Colour-Red"}
            << QStringList{"Colour-Red", "Size-Small", "Size-Medium", "Size-Large"};
    }
    void chooseAllByType()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, chosen);
        VariantController c;
        loadTypes(c);
        for (const QString &id : taps)
            c.setVariant(id);
        c.chooseAllVariantByCategory(c.variantCategories.results.at(0).options, 0);
        QCOMPARE(c.selectedOptionIds, chosen);
        // The cleared row ends with one chosen id, the colour, and expects false; the other ends
        // with four and expects true. The size comparison is a shorthand that fits these two rows.
        QCOMPARE(c.checkOptionExist(c.variantCategories.results.at(0).options), chosen.size() > 1);
    }

    void warnings()
    {
        VariantController c;
        loadTypes(c);
        // With nothing chosen, setVariation() warns and generates no forms, unlike a choice made
        // up of unloaded types.
        c.setVariation();
        QCOMPARE(m_snacks, QStringList{"Silahkan Pilih Variant"});
        QVERIFY(c.variationForms.isEmpty());

        c.setVariant("Size-Small");
        c.setVariant("Size-Large");
        c.setVariation();
        // Two variations exist; switching off the one at index 1 leaves a single active one, below
        // the minimum of two, so applyVariant() must warn and emit nothing.
        c.switchVariant(false, 1);
        QSignalSpy applied(&c, &VariantController::variantApplied);
        c.applyVariant();
        QCOMPARE(m_snacks.last(), QStringLiteral("Aktifkan minimal 2 varian"));
        QCOMPARE(applied.size(), 0);

        c.switchVariant(true, 1);
        c.applyVariant();
        QCOMPARE(applied.size(), 1);
        const QVariantMap result = applied.first().first().toMap();
        QCOMPARE(result.value("variantFormData").toList().size(), 2);
        const QVariantList types = result.value("categoryVariant").toList();
        // Both types are loaded, but the hand-over lists just Size, since no colour was chosen.
        QCOMPARE(types.size(), 1);
        QCOMPARE(types.first().toMap().value("name").toString(), QStringLiteral("Size"));
        QCOMPARE(types.first().toMap().value("options").toList().size(), 2);
    }

    // Only an item whose option names, ordered by type name, equal a variation's name matches.
    void storedItemsMatchLater()
    {
        VariantController c;
        loadTypes(c);
        // Item i-1 lists Size before Colour and i-3 the other way round, yet both must match,
        // because the options are put in type name order before the names are compared. Item i-2
        // becomes "Red, large", which differs from "Red, Large" by case.
        c.productItems = {item("i-1", 12000, {{"Size", "Small"}, {"Colour", "Red"}}, 2),
                          item("i-2", 13000, {{"Size", "large"}, {"Colour", "Red"}}),
                          item("i-3", 14000, {{"Colour", "Red"}, {"Size", "Large"}})};
        for (const char *id : {"Size-Small", "Size-Large", "Colour-Red"})
            c.setVariant(id);
        c.setVariation();
        QCOMPARE(namesOf(c.variationForms), (QStringList{"Red, Small", "Red, Large"}));
        // One millisecond short of the delay, the forms must still be without an id; the next
        // millisecond triggers the match. The stored prices therefore appear some time after
        // setVariation() returns.
        m_clock.advance(VariantController::kMatchDelayMs - 1);
        QVERIFY(!c.variationForms.at(0).id);
        m_clock.advance(1);
        QCOMPARE(c.variationForms.at(0).id, QStringLiteral("i-1"));
        QCOMPARE(c.variationForms.at(0).amount, 12000.0);
        // The two price rows of i-1 make the variation multi-price; i-3 has none, so the second
        // variation stays single-price.
        QVERIFY(c.variationForms.at(0).isMultiPrice);
        QCOMPARE(c.variationForms.at(0).variationSellingPrice.size(), 2);
        QCOMPARE(c.variationPriceFields.at(0), GFunction::formatCurrencyWithoutSymbol(12000));
        QCOMPARE(c.variationForms.at(1).id, QStringLiteral("i-3")); // "large" in lower case matched nothing
        QVERIFY(!c.variationForms.at(1).isMultiPrice);
    }

    void openedProductRestoresItsChoice()
    {
        VariantController c;
        Product p;
        p.products = {item("i-1", 5000, {{"Size", "Small"}, {"Colour", "Blue"}})};
        // The types are not loaded in this case, so names and choice have to come from these
        // stored variations. Size is listed first, and the chosen ids keep that order while the
        // variation names still begin with the colour.
        const QList<Variation> stored{
            Variation::fromJson(QJsonObject{{"category", QJsonObject{{"id", "Size"}, {"name", "Size"}}},
                                            {"options", QJsonArray{QJsonObject{{"id", "Size-Small"}, {"name", "Small"}},
                                                                   QJsonObject{{"id", "Size-Large"}, {"name", "Large"}}}}}),
            Variation::fromJson(QJsonObject{{"category", QJsonObject{{"id", "Colour"}, {"name", "Colour"}}},
                                            {"options", QJsonArray{QJsonObject{{"id", "Colour-Blue"}, {"name", "Blue"}}}}})};
        // Sets the choice and generates the variations at once; which of them are active is
        // settled after the match delay, so the clock is moved before that is checked.
        c.setVariants(stored, p);
        QCOMPARE(c.selectedOptionIds, (QStringList{"Size-Small", "Size-Large", "Colour-Blue"}));
        QCOMPARE(namesOf(c.variationForms), (QStringList{"Blue, Small", "Blue, Large"}));
        m_clock.advance(VariantController::kMatchDelayMs);
        QVERIFY(c.variationForms.at(0).isActive);
        QCOMPARE(c.variationForms.at(0).id, QStringLiteral("i-1"));
        QVERIFY(!c.variationForms.at(1).isActive); // no stored item: stays off
    }

    void setAllPrice_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("activeField");
        QTest::addColumn<QString>("activeRange");
        QTest::addColumn<int>("rowsEach");
        // A blank price sets the amount to 0 and empties the price field, but leaves the existing
        // price row and the range text as they were.
        QTest::newRow("blank zeroes") << QString() << QList<double>{} << 0.0 << QString() << QString("old") << 1;
        // The dot groups thousands, so "15.000" is read as 15000. No shared rows means each
        // variation ends with 0 rows, while the range text stays "old".
        QTest::newRow("a price without shared rows drops each variation's rows")
            << QStringLiteral("15.000") << QList<double>{} << 15000.0
            << GFunction::formatCurrencyWithoutSymbol(15000) << QString("old") << 0;
        // The rows are given highest first, so the range has to be worked out from the smallest
        // and largest amounts: 12500.5 and 20000 show as "12.500,5 - 20.000". Both rows are copied
        // to each variation.
        QTest::newRow("a price with shared rows shows their range")
            << QStringLiteral("15.000") << QList<double>{20000, 12500.5} << 15000.0 << QStringLiteral("15000")
            << QStringLiteral("12.500,5 - 20.000") << 2;
    }
    void setAllPrice()
    {
        QFETCH(QString, price);
        QFETCH(QList<double>, rows);
        QFETCH(double, amount);
        QFETCH(QString, activeField);
        QFETCH(QString, activeRange);
        QFETCH(int, rowsEach);
        VariantController c;
        loadTypes(c);
        c.setVariant("Size-Small");
        c.setVariant("Size-Large");
        c.setVariation();
        // Gives both variations recognisable old values: amount 999, "old" in both texts and one
        // price row. Whatever setAllPrice() leaves alone can then be recognised below.
        for (int i = 0; i < 2; ++i) {
            c.changeAmountVariant("999", i);
            c.variationPriceFields[i] = "old";
            c.multiPriceVariation[i] = "old";
            c.variationForms[i].variationSellingPrice = {priceRow(1)};
            c.variationForms[i].isMultiPrice = true;
        }
        // Switched off after the values are planted, so index 0 is the active case and index 1 the
        // inactive one.
        c.switchVariant(false, 1);
        for (double r : rows)
            c.sellingPrices.append(priceRow(r));
        c.allPriceField = price;
        c.setAllPrice();
        // Amounts and rows change for the inactive variation too; being switched off affects the
        // texts shown. The multi-price mark stays set even where the rows are dropped.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(c.variationForms.at(i).amount, amount);
            QCOMPARE(c.variationForms.at(i).variationSellingPrice.size(), rowsEach);
            QVERIFY(c.variationForms.at(i).isMultiPrice);
        }
        QCOMPARE(c.variationPriceFields.at(0), activeField);
        QCOMPARE(c.multiPriceVariation.at(0), activeRange);
        if (!rows.isEmpty()) // an inactive variation keeps what it showed
            QCOMPARE(c.variationPriceFields.at(1), QStringLiteral("old"));
    }

    void typeListDropsTypesWithoutOptions()
    {
        SignedInOffice office;
        const QJsonArray types{QJsonObject{{"id", "t-1"}, {"name", "Size"},
                                           {"options", QJsonArray{QJsonObject{{"id", "o-1"}, {"name", "Small"}}}}},
                               QJsonObject{{"id", "t-2"}, {"name", "Empty"}, {"options", QJsonArray{}}}};
        QVERIFY(office.start(QJsonObject{{"product_variant_categories", types}}));
        VariantController c;
        waitTask(c.get(VariantController::listQuery()));
        // The type without options is dropped from the results, but count keeps the total of 2, so
        // the two numbers may differ.
        QCOMPARE(c.variantCategories.results.size(), 1);
        QCOMPARE(c.variantCategories.count, 2);
        QVERIFY(!c.isLoading());

        // The pattern matches any path and the fault is used once, so the next GET fails whatever
        // its address.
        office->addFault("GET", ".*", Fault{.times = 1, .status = 500,
                                            .body = R"({"error":{"code":500,"message":"broken"}})"});
        waitTask(c.get(VariantController::listQuery()));
        // The server's message reaches the user as a notice and get() ends without throwing. The
        // loading mark is cleared and the earlier list stays.
        QCOMPARE(m_snacks.last(), QStringLiteral("broken"));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.variantCategories.results.size(), 1);
    }

    void loadMoreAppendsPagesUnfiltered()
    {
        SignedInOffice office;
        QJsonArray types;
        // The second of the three types has no options; get() would drop it from a first page.
        for (int i = 1; i <= 3; ++i)
            types.append(QJsonObject{{"id", QString("t-%1").arg(i)}, {"name", QString("T%1").arg(i)},
                                     {"options", i == 2 ? QJsonArray{} : QJsonArray{QJsonObject{{"id", "o"}, {"name", "x"}}}}});
        QVERIFY(office.start(QJsonObject{{"product_variant_categories", types}}));
        VariantController c;
        QueryParam first = VariantController::listQuery();
        // One type per page spreads the three types over three pages, so both loadmore() calls
        // have a page to fetch.
        first.perPage = 1;
        waitTask(c.get(first));
        waitTask(c.loadmore());
        waitTask(c.loadmore()); // again after a successful load
        QCOMPARE(c.variantCategories.results.size(), 3); // a later page keeps a type without options
        QVERIFY(!c.isLoadMore());
    }

    void loadMoreWithoutNextLinkGoesToTheCaller()
    {
        VariantController c;
        // No get() has run, so there is no next link. Here the error is thrown to whoever waits on
        // the task, unlike a failed get(), which shows a notice.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(c.loadmore()));
        // The load-more mark must be cleared on the throwing path as well, or the controller would
        // go on reporting a load in progress.
        QVERIFY(!c.isLoadMore());
    }

    void formFieldCopiesTheType()
    {
        VariantController c;
        c.setFormField(loadedType("Size", {"Small", "Large"}));
        QVERIFY(c.isEdit());
        QCOMPARE(c.typeNameField, QStringLiteral("Size"));
        QCOMPARE(c.optionNameFields, (QStringList{"Small", "Large"}));
        // Drafts and name fields run parallel by index: position 1 is "Large" in the fields and
        // "Size-Large" in the drafts. The draft carries the option's id, which the text alone does
        // not hold.
        QCOMPARE(c.optionDrafts.size(), 2);
        QCOMPARE(c.optionDrafts.at(1).id, QStringLiteral("Size-Large"));
    }
};

QTEST_MAIN(TestVariantController)
#include "tst_variantcontroller.moc"
