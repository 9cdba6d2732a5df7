// The promotion form controller without a server: the choices, the rows of each family, the
// checks of the fields, the numbers read from form texts and the request body of each kind.
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/gfunction/gfunction.h"
#include "core/lang.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Builds a product in the map shape that the pick methods take. The unit id is a parameter because
// the request body sends it, so a test can tell one product's unit from another's.
QVariantMap item(const QString &id, const QString &name, const QString &unitId = QStringLiteral("u-pcs"))
{
    return QVariantMap{{"id", id},
                       {"name", name},
                       {"unit", QVariantMap{{"id", unitId}, {"name", "Pcs"}, {"code", "PCS"}, {"is_active", true},
                                            {"is_base", true}}}};
}

// A main form that passes its checks: texts, dates, hours, one outlet and one day.
void fillMain(PromoDataFormController &c)
{
    // Texts are written straight into the fields, while dates, hours and choices go through
    // onSelect, which also keeps the picked value beside the text. The discount uses a decimal
    // comma and the sales a grouping point, so the body must read them as 12.5 and 50000.
    c.nameController = QStringLiteral("Promo Mahasiswa");
    c.descriptionController = QStringLiteral("Untuk mahasiswa");
    c.codeController = QStringLiteral("ABCDEFGHIJ12");
    c.quotaAllocationController = QStringLiteral("10");
    c.quotaDayCycleController = QStringLiteral("30");
    c.discountController = QStringLiteral("12,5");
    c.minimumSalesController = QStringLiteral("Rp 50.000");
    c.onSelect("startDate", QDate(2025, 3, 1));
    c.onSelect("endDate", QDate(2025, 3, 31));
    c.onSelect("startTime", QTime(8, 5));
    c.onSelect("endTime", QTime(17, 0));
    c.onSelect("outlet", "o-1");
    // Picking a day toggles it: a test that picks Monday again after this call takes it off.
    c.onSelect("day", "Monday");
}

// Turns a JSON value into one line of text, so that a data table can state the expected value as a
// string. QJsonObject keeps its keys sorted, so expected objects must list theirs in alphabetical
// order, whatever order the body was filled in.
QString text(const QJsonValue &v)
{
    // A key that is not in the object reads as undefined. It gets its own word so that a key left
    // out differs from one sent as null, false or an empty array.
    if (v.isUndefined())
        return QStringLiteral("absent");
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    // QJsonDocument takes only an object or an array at its top, so a plain value is wrapped in an
    // array and the two brackets are cut off again: [true] becomes true. A string keeps its
    // quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace

// Each test builds its own controller, so no form state passes between them; the language is the
// one shared setting. A slot whose name ends in _data fills the table for the test of the same
// name, which then runs once for each row.
class TestPromoForm : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The tests compare English messages
    // and day labels, and the language lives in a singleton that outlasts a test.
    void init() { Lang::instance()->setLanguage(QStringLiteral("en")); }

    void aFreshFormHoldsOneEmptyRowOfEachFamily()
    {
        PromoDataFormController c;
        QVERIFY(c.isActive());
        QCOMPARE(c.discountType(), QStringLiteral("rate"));
        // The "by_quantity" family starts with one row of texts but no group behind it, unlike
        // rewards and bundles, which start with one stored row. The group comes with the first
        // choice or quantity.
        QVERIFY(c.requiredProducts().isEmpty());
        QCOMPARE(c.requiredNameControllers(), QStringList{QString()});
        QCOMPARE(c.rewardProducts().size(), 1);
        QCOMPARE(c.bundleProducts().size(), 1);
        // "All" must stay first: the test of the all-day chip skips it with mid(1) to reach the
        // seven real days.
        QCOMPARE(c.dayOptions(), (QStringList{"All", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                               "Friday", "Saturday"}));
    }

    void aPickedHourShowsTwoDigitsEach_data()
    {
        QTest::addColumn<QVariant>("picked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The field shows the hour with spaces around the colon, while startTimeText() gives it
        // without them. Both are checked because they are separate outputs of one pick.
        QTest::newRow("14:30") << QVariant(QTime(14, 30)) << "14 : 30" << "14:30";
        QTest::newRow("09:05") << QVariant(QTime(9, 5)) << "09 : 05" << "09:05";
        // A single-digit hour in a text is accepted and padded, so "9:05" ends up the same as a
        // picked QTime(9, 5).
        QTest::newRow("a text from the screen") << QVariant("9:05") << "09 : 05" << "09:05";
        QTest::newRow("hour and minute") << QVariant(QVariantMap{{"hour", 9}, {"minute", 5}}) << "09 : 05" << "09:05";
        // Hour 25 does not exist, so the pick is dropped without an error and the fresh form's
        // field stays empty.
        QTest::newRow("not an hour leaves the field") << QVariant("25:00") << "" << "";
    }

    void aPickedHourShowsTwoDigitsEach()
    {
        QFETCH(QVariant, picked);
        QFETCH(QString, field);
        QFETCH(QString, value);
        PromoDataFormController c;
        c.onSelect("startTime", picked);
        QCOMPARE(c.startTimeController, field);
        QCOMPARE(c.startTimeText(), value);
    }

    void aPickedDateIsWrittenAsIso()
    {
        PromoDataFormController c;
        c.onSelect("startDate", QDate(2025, 3, 1));
        // A date may come as a QDate or as ISO text; both end as the same kind of text in the
        // field.
        c.onSelect("endDate", QString("2025-04-15"));
        QCOMPARE(c.startDateController, QStringLiteral("2025-03-01"));
        QCOMPARE(c.endDateController, QStringLiteral("2025-04-15"));
        QCOMPARE(c.startDate(), std::optional<QDate>(QDate(2025, 3, 1)));
    }

    void theAllDayChipChoosesEveryLabelOrNone()
    {
        PromoDataFormController c;
        c.onSelectAll("day");
        QCOMPARE(c.selectedDays(), c.dayOptions());
        // All eight labels are held at this point, so picking Monday toggles it off. The "All"
        // mark stays although one day is now missing.
        c.onSelect("day", "Monday");
        QVERIFY(c.selectedDays().contains("All"));
        QVERIFY(!c.selectedDays().contains("Monday"));
        // With "All" still held, the chip empties the list; it does not put Monday back.
        c.onSelectAll("day");
        QVERIFY(c.selectedDays().isEmpty());
        // Choosing the seven days one by one does not add the "All" mark, so the list ends with 7
        // labels and not 8.
        for (const QString &day : c.dayOptions().mid(1))
            c.onSelect("day", day);
        QCOMPARE(c.selectedDays().size(), 7);
        QVERIFY(!c.selectedDays().contains("All"));
    }

    void onChangeSetsTheDiscountTypeAndTheSwitchOnly()
    {
        PromoDataFormController c;
        c.onChange("discRateType", "amount");
        c.onChange("isActive", false);
        // An unknown name must change nothing. The value is a valid discount type on purpose: if
        // the name were ignored, the type would fall back from "amount" to "rate" and the next
        // check would fail.
        c.onChange("other", "rate");
        QCOMPARE(c.discountType(), QStringLiteral("amount"));
        QVERIFY(!c.isActive());
    }

    void resetEmptiesTheFormAndKeepsItsStandingChoices()
    {
        PromoDataFormController c;
        fillMain(c);
        c.onChange("isActive", false);
        c.onChange("discRateType", "amount");
        c.onSelect("product", item("p1", "Kopi"), 0);
        c.onAddingDiscountedProduct(); // refused: the first reward row is empty
        c.onSelectDiscountedProduct(0, item("p2", "Teh"));
        // The check before adding a row reads these texts, so the first reward row needs its
        // quantity and discount as well as its product before a second row is allowed.
        c.setRowText("rewardQty", 0, "1");
        c.setRowText("rewardDiscount", 0, "5");
        c.onAddingDiscountedProduct();
        // Two rows prove both halves: had the earlier call on the empty row been accepted, there
        // would be three by now.
        QCOMPARE(c.rewardProducts().size(), 2);

        c.reset();
        // The switch was turned off above and a fresh form has it on, so false here shows that
        // reset leaves it alone. The discount type, in contrast, goes back to "rate".
        QVERIFY(!c.isActive());
        QCOMPARE(c.discountType(), QStringLiteral("rate"));
        QVERIFY(c.nameController.isEmpty() && c.startDateController.isEmpty() && c.discountController.isEmpty());
        QVERIFY(c.selectedOutlets().isEmpty() && c.selectedDays().isEmpty());
        QVERIFY(c.requiredProducts().isEmpty());
        QCOMPARE(c.rewardProducts().size(), 1);
        QVERIFY(c.rewardProducts().first().id.isEmpty());
        QCOMPARE(c.bundleProducts().size(), 1);
        // Each list of row texts must return to one empty text and not to an empty list, since the
        // form always shows a first row to fill in.
        for (const QStringList &fields : {c.requiredNameControllers(), c.requiredQtyControllers(),
                                          c.rewardNameControllers(), c.rewardQtyControllers(),
                                          c.rewardDiscountControllers(), c.bundleNameControllers(),
                                          c.bundleQtyControllers()})
            QCOMPARE(fields, QStringList{QString()});
        // The focus nodes follow the number of reward rows. Two rows existed before the reset, so
        // a list left at 2 would no longer match the single row.
        QCOMPARE(c.rewardQtyFocusNodes().size(), 1);
        QCOMPARE(c.rewardDiscountFocusNodes().size(), 1);
        // The chosen moments stay for the pickers' defaults.
        QCOMPARE(c.startDate(), std::optional<QDate>(QDate(2025, 3, 1)));
    }

    // ---- "by_quantity" rows

    void theFirstQuantityRowMakesItsGroupWhenFirstUsed()
    {
        PromoDataFormController chosen;
        chosen.onSelect("product", item("p1", "Kopi", "u-cup"), 0);
        QCOMPARE(chosen.requiredProducts().size(), 1);
        QCOMPARE(chosen.requiredProducts().first().products.first().product.id, std::optional<QString>("p1"));
        QCOMPARE(chosen.requiredProducts().first().products.first().product.unit.id, QStringLiteral("u-cup"));
        QCOMPARE(chosen.requiredNameControllers(), QStringList{"Kopi"});

        // The group is also made when the quantity comes first, before a product is chosen, so
        // neither order of filling the row loses its value.
        PromoDataFormController typed;
        typed.onChangeQtyRestrictedProducts(0, 3, "by_quantity");
        QCOMPARE(typed.requiredProducts().size(), 1);
        QCOMPARE(typed.requiredProducts().first().products.first().minimumQuantity, 3);
    }

    void aQuantityRowIsAddedOnlyWhenTheRowsPass()
    {
        PromoDataFormController c;
        c.onSelect("product", item("p1", "Kopi"), 0);
        // The row has a product but no quantity text, so no row is added and an error is stored
        // under the field's name and the row's index, here "requiredQty.0".
        c.onAddingQtyProduct();
        QCOMPARE(c.requiredNameControllers().size(), 1);
        QCOMPARE(c.fieldErrors().value("requiredQty.0").toString(), QStringLiteral("This field is required"));

        // The text and the stored number are set by separate calls: the check reads the text, and
        // the group keeps the number as its minimum quantity. A test that needs both must make
        // both calls.
        c.setRowText("requiredQty", 0, "2");
        c.onChangeQtyRestrictedProducts(0, 2, "by_quantity");
        c.onAddingQtyProduct();
        QCOMPARE(c.requiredNameControllers().size(), 2);
        // A successful add grows the groups together with the texts, so the same index means the
        // same row in both. It also clears the earlier error.
        QCOMPARE(c.requiredProducts().size(), 2);
        QVERIFY(!c.fieldErrors().contains("requiredQty.0"));
    }

    void removingTheMiddleQuantityRowMovesTheLastUp()
    {
        PromoDataFormController c;
        const QStringList names{"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            // Row 0 already exists, so only rows 1 and 2 are added. Each row is filled before the
            // next add, because an incomplete row would make the add fail.
            if (i > 0)
                c.onAddingQtyProduct();
            c.onSelect("product", item(names[i].toLower(), names[i]), i);
            c.setRowText("requiredQty", i, QString::number(i + 1));
            c.onChangeQtyRestrictedProducts(i, i + 1, "by_quantity");
        }
        QCOMPARE(c.requiredProducts().size(), 3);
        // The names, the quantity texts and the groups must all drop index 1. From A, B, C with 1,
        // 2, 3 they become A, C with 1, 3; if one list were missed, C would show or send B's
        // quantity.
        c.onDeleteRestrictedProduct(1, "by_quantity");
        QCOMPARE(c.requiredNameControllers(), (QStringList{"A", "C"}));
        QCOMPARE(c.requiredQtyControllers(), (QStringList{"1", "3"}));
        QCOMPARE(c.requiredProducts().size(), 2);
        QCOMPARE(c.requiredProducts().at(1).products.first().product.id, std::optional<QString>("c"));
        QCOMPARE(c.requiredProducts().at(1).products.first().minimumQuantity, 3);
    }

    // ---- bundles

    void aBundleKeepsItsValidRowsOnly()
    {
        PromoDataFormController c;
        c.onSelectProducts(0, item("a", "A"));
        c.setRowText("bundleQty", 0, "2");
        // Without the third argument the quantity goes to a row of the bundle being put together,
        // not to a "by_quantity" row.
        c.onChangeQtyRestrictedProducts(0, 2);
        c.onAddingBundleProduct();
        c.onSelectProducts(1, item("b", "B"));
        // A quantity of "0" passes the field check, so a third row can still be added, but the row
        // does not count as valid when the bundle is stored.
        c.setRowText("bundleQty", 1, "0");
        c.onChangeQtyRestrictedProducts(1, 0);
        c.onAddingBundleProduct();
        QCOMPARE(c.bundleProducts().size(), 3);
        // Of the three rows, A with 2, B with 0 and one empty, only A goes into the new group. The
        // sheet then returns to a single empty row.
        c.onSubmitRestrictedProduct();
        QCOMPARE(c.requiredProducts().size(), 1);
        QCOMPARE(c.requiredProducts().first().products.size(), 1);
        QCOMPARE(c.requiredProducts().first().products.first().product.name, std::optional<QString>("A"));
        QCOMPARE(c.bundleProducts().size(), 1);
        QVERIFY(!c.isEditingBundle());
    }

    void editingABundleStoresIntoThatGroupOnly()
    {
        PromoDataFormController c;
        // Each pass can use row 0 again because submitting empties the sheet. The result is three
        // groups of one product each.
        for (const QString &name : {"A", "B", "C"}) {
            c.onSelectProducts(0, item(name.toLower(), name));
            c.onChangeQtyRestrictedProducts(0, 1);
            c.onSubmitRestrictedProduct();
        }
        const QList<PromoProducts> rows = c.requiredProducts().at(1).products;
        c.onSelectEditRestrictedProduct(1, "g-1", rows);
        QVERIFY(c.isEditingBundle());
        QCOMPARE(c.editedBundleIndex(), 1);
        // Opening a group for editing puts its rows in the sheet and adds one empty row after
        // them, so D can go into row 1 without an add.
        QCOMPARE(c.bundleNameControllers(), (QStringList{"B", ""}));
        QCOMPARE(c.bundleQtyControllers(), (QStringList{"1", ""}));
        c.onSelectProducts(1, item("d", "D"));
        c.onChangeQtyRestrictedProducts(1, 4);
        // Stores the sheet back into the group at the edited index. The number of groups stays 3,
        // the groups on both sides keep their content, and editing mode ends.
        c.onEditRestrictedProduct();
        QCOMPARE(c.requiredProducts().size(), 3);
        QCOMPARE(c.requiredProducts().at(1).products.size(), 2);
        QCOMPARE(c.requiredProducts().at(1).products.at(1).minimumQuantity, 4);
        QCOMPARE(c.requiredProducts().at(0).products.first().product.name, std::optional<QString>("A"));
        QCOMPARE(c.requiredProducts().at(2).products.size(), 1);
        QVERIFY(!c.isEditingBundle());
    }

    void theBundleSheetRefusesARowWhileOneIsEmpty()
    {
        PromoDataFormController c;
        c.onAddingBundleProduct();
        QCOMPARE(c.bundleProducts().size(), 1);
        QVERIFY(c.fieldErrors().contains("bundleName.0"));
        // Resetting the sheet also drops its errors, so a message does not show on a row that has
        // just been emptied.
        c.resetPickedBundleRestrictedProducts();
        QVERIFY(!c.fieldErrors().contains("bundleName.0"));
    }

    // ---- reward rows

    void aTypedRewardValueFollowsItsKind_data()
    {
        QTest::addColumn<QString>("discountType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rowType");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("discountRate");
        QTest::addColumn<qint64>("discountAmount");
        QTest::addColumn<double>("quantity");
        // A value typed as "discount" goes into both whole-number fields of the discount, cut from
        // 10.5 to 10. The row's own rate keeps the decimals, and its amount stays 0 because the
        // form's type is "rate".
        QTest::newRow("rate 10,5") << "rate" << "discount" << "10,5" << "rate" << 10.5 << 0.0 << qint64(10) << qint64(10) << 0.0;
        // With the form's type set to "amount", the same input fills the row's amount and leaves
        // its rate at 0. The row's own type is not changed by typing a value.
        QTest::newRow("amount typed") << "amount" << "discount" << "Rp 2.500" << "rate" << 0.0 << 2500.0
                                      << qint64(2500) << qint64(2500) << 0.0;
        // Passing "amount" as the unit switches the row itself to money and sets only the
        // discount's amount. The point is a grouping mark, so "5.000" is 5000 and not 5.
        QTest::newRow("unit to money with 5.000") << "rate" << "amount" << "5.000" << "amount" << 0.0 << 5000.0
                                                  << qint64(0) << qint64(5000) << 0.0;
        QTest::newRow("unit to percent") << "rate" << "rate" << "7" << "rate" << 7.0 << 0.0 << qint64(7) << qint64(0)
                                         << 0.0;
        QTest::newRow("quantity") << "rate" << "qty" << "2" << "rate" << 0.0 << 0.0 << qint64(0) << qint64(0) << 2.0;
        // A text that gives no number, empty or words, changes nothing; it is not taken as zero.
        QTest::newRow("empty text leaves the row") << "rate" << "discount" << "" << "rate" << 0.0 << 0.0 << qint64(0)
                                                   << qint64(0) << 0.0;
        QTest::newRow("no number leaves the row") << "rate" << "qty" << "abc" << "rate" << 0.0 << 0.0 << qint64(0)
                                                  << qint64(0) << 0.0;
    }

    void aTypedRewardValueFollowsItsKind()
    {
        QFETCH(QString, discountType);
        QFETCH(QString, what);
        QFETCH(QString, typed);
        QFETCH(QString, rowType);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(qint64, discountRate);
        QFETCH(qint64, discountAmount);
        QFETCH(double, quantity);
        PromoDataFormController c;
        c.onChange("discRateType", discountType);
        c.onChangeDiscountedProduct(0, what, typed);
        const DiscountedProducts &row = c.rewardProducts().first();
        QCOMPARE(row.discountType, rowType);
        QCOMPARE(row.rate, rate);
        QCOMPARE(row.amount, amount);
        QCOMPARE(row.discount.rate, discountRate);
        QCOMPARE(row.discount.amount, discountAmount);
        QCOMPARE(row.quantity, quantity);
    }

    void anotherItemForARewardRowReplacesWhatTheRequestSends()
    {
        PromoDataFormController c;
        fillMain(c);
        // Stores one bundle first, so that the form has a required product as well as a reward.
        c.onSelectProducts(0, item("a", "A"));
        c.onChangeQtyRestrictedProducts(0, 1);
        c.onSubmitRestrictedProduct();
        c.onSelectDiscountedProduct(0, item("x", "X", "u-box"));
        c.onChangeDiscountedProduct(0, "qty", "1");
        // The second pick replaces product and unit together but keeps the quantity of 1. Without
        // a quantity the body would pass over this reward.
        c.onSelectDiscountedProduct(0, item("y", "Y", "u-cup"));
        QCOMPARE(c.rewardNameControllers(), QStringList{"Y"});
        const QJsonObject reward = c.bodyReq("by_product").value("discounted_products").toArray().first().toObject();
        // The body sends just the ids of the product and its unit. If the old unit stayed behind,
        // "u-box" would appear next to "y".
        QCOMPARE(text(reward.value("product")), QStringLiteral(R"({"id":"y","unit":{"id":"u-cup"}})"));
    }

    // ---- checks

    void theMainFormChecksItsFieldsByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discountType");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("This field is required");
        QTest::newRow("name") << "special" << "name" << "" << "rate" << required;
        QTest::newRow("end hour") << "special" << "endTime" << "" << "rate" << required;
        QTest::newRow("discount") << "by_quantity" << "discount" << "" << "rate" << required;
        // The limit includes 100 itself; the next row shows that 150 is refused, and the one after
        // it that the limit holds for percentages only.
        QTest::newRow("rate of 100 passes") << "special" << "discount" << "100" << "rate" << "";
        QTest::newRow("rate above 100") << "special" << "discount" << "150" << "rate"
                                        << "A percentage can be at most 100";
        QTest::newRow("an amount above 100 passes") << "special" << "discount" << "150" << "amount" << "";
        // The "by_product" kind does not use the form's own discount, so an empty field must not
        // block it.
        QTest::newRow("no discount field for by_product") << "by_product" << "discount" << "" << "rate" << "";
        // The text reads as 50000.5. It is a number, so it gets the message about whole amounts
        // and not the one for a missing value.
        QTest::newRow("minimum sales with a decimal part") << "by_amount" << "minimumSales" << "Rp 50.000,5" << "rate"
                                                           << "Enter a whole amount, without decimals";
        QTest::newRow("minimum sales whole") << "by_amount" << "minimumSales" << "Rp 50.000" << "rate" << "";
    }

    void theMainFormChecksItsFieldsByKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, discountType);
        QFETCH(QString, message);
        PromoDataFormController c;
        fillMain(c);
        c.onChange("discRateType", discountType);
        // The field is set by its property name, for example "discount" becomes
        // "discountController". QObject::setProperty takes an undeclared name as a new dynamic
        // property, so a misspelt field in the table would leave the form unchanged.
        c.setProperty((field + "Controller").toUtf8().constData(), typed);
        QCOMPARE(c.validate("form", kind), message.isEmpty());
        // A field without an error gives an empty text, so one comparison covers both the rows
        // with a message and those that must pass.
        QCOMPARE(c.fieldErrors().value(field).toString(), message);
    }

    void aRewardRateAbove100IsRefused()
    {
        PromoDataFormController c;
        c.onSelectDiscountedProduct(0, item("x", "X"));
        c.setRowText("rewardQty", 0, "1");
        c.setRowText("rewardDiscount", 0, "150");
        QVERIFY(!c.validate("reward"));
        QCOMPARE(c.fieldErrors().value("rewardDiscount.0").toString(), QStringLiteral("A percentage can be at most 100"));
        // The text is still "150", but the row now counts in money, so the limit of 100 no longer
        // applies and the same row passes.
        c.onChangeDiscountedProduct(0, "amount", "150");
        QVERIFY(c.validate("reward"));
        // Switching the maximum on makes its field required, and it is still empty, so the row
        // that just passed is refused.
        c.onSelect("enableMaxQty", true);
        QVERIFY(!c.validate("reward"));
        QVERIFY(c.fieldErrors().contains("rewardMaxQty"));
    }

    // ---- numbers and the body

    void aFormTextReadsAsANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        // The currency mark and the grouping points are dropped and the comma becomes the decimal
        // point: "Rp 1.250,5" is read as 1250.5.
        QTest::newRow("currency, points and comma") << "Rp 1.250,5" << true << 1250.5;
        QTest::newRow("decimal comma") << "12,5" << true << 12.5;
        QTest::newRow("grouping point") << "10.000" << true << 10000.0;
        QTest::newRow("plain") << "5" << true << 5.0;
        // An empty text has no value at all. The caller can therefore tell a field left empty from
        // a typed 0.
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("words") << "abc" << false << 0.0;
    }

    void aFormTextReadsAsANumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> read = PromoDataFormController::readNumber(typed);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*read, value);
    }

    void theBodyHoldsTheKeysOfItsKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("special discount") << "special" << "discount" << R"({"rate":12.5,"type":"rate"})";
        QTest::newRow("special reward") << "special" << "reward" << R"({"type":"discount"})";
        // Keys that do not belong to a kind are left out, not sent empty. Compare "by_quantity",
        // which sends its groups as [] even when there are none.
        QTest::newRow("special minimum") << "special" << "minimum_sales" << "absent";
        QTest::newRow("special groups") << "special" << "restricted_products" << "absent";
        QTest::newRow("special rewards") << "special" << "discounted_products" << "absent";
        QTest::newRow("special other product") << "special" << "is_discount_for_other_product" << "false";
        QTest::newRow("by_amount minimum") << "by_amount" << "minimum_sales" << R"({"amount":50000})";
        QTest::newRow("by_quantity groups") << "by_quantity" << "restricted_products" << "[]";
        QTest::newRow("by_product discount") << "by_product" << "discount" << "absent";
        // The optional mark and the maximum quantity are sent even when untouched, as false and 0;
        // the "special" kind sends only the reward's type.
        QTest::newRow("by_product reward")
            << "by_product" << "reward" << R"({"is_optional":false,"maximum_quantity":0,"type":"discounted_products"})";
        QTest::newRow("by_product other product") << "by_product" << "is_discount_for_other_product" << "true";
        QTest::newRow("by_product rewards") << "by_product" << "discounted_products" << "[]";
        QTest::newRow("dates") << "special" << "valid_date" << R"({"end":"2025-03-31","start":"2025-03-01"})";
        // The form holds hours and minutes; the body adds the seconds, so 08:05 is sent as
        // 08:05:00.
        QTest::newRow("hours") << "special" << "valid_time" << R"({"end":"17:00:00","start":"08:05:00"})";
        QTest::newRow("quota") << "special" << "quota" << R"({"allocation":10,"reset":{"day_cycle":30}})";
        QTest::newRow("outlets") << "special" << "restricted_departments" << R"([{"id":"o-1"}])";
        QTest::newRow("code") << "special" << "code" << R"("ABCDEFGHIJ12")";
        QTest::newRow("active") << "special" << "is_active" << "true";
    }

    void theBodyHoldsTheKeysOfItsKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, value);
        PromoDataFormController c;
        fillMain(c);
        const QJsonObject body = c.bodyReq(kind);
        QCOMPARE(body.value("type").toString(), kind);
        QCOMPARE(text(body.value(key)), value);
    }

    void theDaysAreReadInEitherLanguage_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("days");
        // The language is English here, yet the Indonesian labels still count. A selection made
        // before a change of language is therefore not lost in the body.
        QTest::newRow("Senin and Jumat") << QStringList{"Senin", "Jumat"}
                                         << R"({"friday":true,"monday":true,"saturday":false,"sunday":false,"thursday":false,"tuesday":false,"wednesday":false})";
        // Only names of real days set a flag. The marks "Semua" and "All" are passed over, so
        // Sunday alone is true although both marks were picked.
        QTest::newRow("the all mark adds nothing") << QStringList{"Semua", "All", "Sunday"}
                                                   << R"({"friday":false,"monday":false,"saturday":false,"sunday":true,"thursday":false,"tuesday":false,"wednesday":false})";
    }

    void theDaysAreReadInEitherLanguage()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, days);
        PromoDataFormController c;
        fillMain(c);
        c.onSelect("day", "Monday"); // off again
        for (const QString &label : labels)
            c.onSelect("day", label);
        QCOMPARE(text(c.bodyReq("special").value("valid_day")), days);
    }

    void theBodyPassesOverGroupsAndRewardsWithoutAProductOrQuantity()
    {
        PromoDataFormController c;
        fillMain(c);
        // group 0 kept; group 1 quantity 0; group 2 no product; group 3 empty.
        c.onSelect("product", item("a", "A", "u-1"), 0);
        // Group 0 gets a product and a quantity of 2, so it is the one group that the body must
        // keep.
        c.onChangeQtyRestrictedProducts(0, 2, "by_quantity");
        c.setRowText("requiredQty", 0, "2");
        for (int i = 1; i <= 2; ++i) {
            c.onAddingQtyProduct();
            // These texts only satisfy the check, so that the next row can be added; they do not
            // reach the groups. That is how a group can still lack its product or its quantity.
            c.setRowText("requiredName", i, "x");
            c.setRowText("requiredQty", i, "1");
        }
        // Group 1 gets a product but keeps quantity 0, and the next line gives group 2 a quantity
        // of 5 but no product. Each fails for one reason only, so both conditions are tested
        // apart.
        c.onSelect("product", item("b", "B"), 1);
        c.onChangeQtyRestrictedProducts(2, 5, "by_quantity");
        c.onSubmitRestrictedProduct(); // a bundle of no valid row
        // All four groups are still stored, which shows that the body does the filtering and the
        // form's own list is left as it was.
        QCOMPARE(c.requiredProducts().size(), 4);
        QCOMPARE(text(c.bodyReq("by_quantity").value("restricted_products")),
                 QStringLiteral(R"([{"products":[{"minimum_quantity":2,"product":{"id":"a","unit":{"id":"u-1"}}}]}])"));

        c.onSelectDiscountedProduct(0, item("x", "X"));
        // A reward with a product but quantity 0 is left out in the same way; raising the quantity
        // to 2 below brings it back.
        c.onChangeDiscountedProduct(0, "qty", "0");
        QCOMPARE(text(c.bodyReq("by_product").value("discounted_products")), QStringLiteral("[]"));
        c.onChangeDiscountedProduct(0, "qty", "2");
        c.onChangeDiscountedProduct(0, "discount", "10");
        // For a percentage only the rate is sent, although typing the discount also filled the
        // amount.
        QCOMPARE(text(c.bodyReq("by_product").value("discounted_products")),
                 QStringLiteral(R"([{"discount":{"rate":10,"type":"rate"},"product":{"id":"x","unit":{"id":"u-pcs"}},"quantity":2}])"));
    }

    void theBodyRefusesWhatTheFieldsRefuse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a rate above 100") << "special" << "discountController" << "150";
        QTest::newRow("a discount that is no number") << "special" << "discountController" << "";
        QTest::newRow("a quota that is no number") << "special" << "quotaAllocationController" << "";
        QTest::newRow("minimum sales with a decimal part") << "by_amount" << "minimumSalesController" << "Rp 50.000,5";
        // An empty field name selects the other branch of the test, where a reward row is filled
        // instead of a main field.
        QTest::newRow("a reward rate above 100") << "by_product" << "" << "";
    }

    void theBodyRefusesWhatTheFieldsRefuse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        PromoDataFormController c;
        fillMain(c);
        if (field.isEmpty()) {
            c.onSelectDiscountedProduct(0, item("x", "X"));
            // The reward needs a product and a quantity, or the body would pass over it and never
            // come to its rate.
            c.onChangeDiscountedProduct(0, "qty", "1");
            c.onChangeDiscountedProduct(0, "discount", "150");
        } else {
            c.setProperty(field.toUtf8().constData(), typed);
        }
        // validate is not called first: bodyReq has to refuse bad values by itself. The check
        // passes only if a FormatError is thrown, so a caller must be ready to catch one.
        QVERIFY_THROWS_EXCEPTION(FormatError, c.bodyReq(kind));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPromoForm)
#include "tst_promoform.moc"
