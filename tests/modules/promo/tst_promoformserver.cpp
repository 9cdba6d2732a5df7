// The promotion form controller over the stand-in back office: every page of the outlets, a
// promotion loaded into the form, the checks before a save, create and edit with what follows
// the server's answer, and delete.
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/lang.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Several expectations are worked out from this count: 106 selected entries once "all" joins the
// outlets, and 104 ids sent after one outlet is taken off.
const int kOutlets = 105; // more than one page of the outlet list

// Pads the number to three digits, so 7 gives "o-007" and 105 gives "o-105". The office's outlet
// list, the promotions' restrictions and the picks in the cases all build their ids here, which is
// what makes them match.
QString outletId(int i)
{
    return QStringLiteral("o-%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Numbered from 1, so the ids run from o-001 to o-105 and outletId(kOutlets) is the last one in
// the list.
QJsonArray outlets()
{
    QJsonArray out;
    for (int i = 1; i <= kOutlets; ++i)
        out.append(QJsonObject{{"id", outletId(i)}, {"name", QStringLiteral("Outlet %1").arg(i, 3, 10, QLatin1Char('0'))}});
    return out;
}

// The first n outlets as a promotion stores them, by id alone. With n equal to kOutlets the
// restriction covers the whole list, which the form is expected to show as "all".
QJsonArray restricted(int n)
{
    QJsonArray out;
    for (int i = 1; i <= n; ++i)
        out.append(QJsonObject{{"id", outletId(i)}});
    return out;
}

// A stored promotion; patch replaces its top-level keys.
QJsonObject promo(const QString &id, const QJsonObject &patch = {})
{
    // Rows with an empty patch check these defaults directly, for example the end date 2024-04-15,
    // the allocation 10 and the two outlets, so changing a value here changes what those rows must
    // expect.
    QJsonObject p{{"id", id},
                  {"type", "special"},
                  {"name", "Promo A"},
                  {"code", "PROMOCODE001"},
                  {"description", "Untuk semua"},
                  {"is_active", true},
                  {"valid_date", QJsonObject{{"start", "2024-03-01"}, {"end", "2024-04-15"}}},
                  {"valid_time", QJsonObject{{"start", "08:00:00"}, {"end", "17:00:00"}}},
                  {"valid_day", QJsonObject{{"monday", true}}},
                  {"quota", QJsonObject{{"allocation", 10}, {"reset", QJsonObject{{"day_cycle", 30}}}}},
                  {"restricted_departments", restricted(2)},
                  {"discount", QJsonObject{{"type", "rate"}, {"rate", 10}}},
                  {"reward", QJsonObject{{"type", "discount"}}}};
    // A patched key replaces the whole value and is not merged into it. A patch of quota with only
    // an allocation therefore drops the reset block as well, which the row without a reset cycle
    // relies on.
    for (auto it = patch.begin(); it != patch.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// The shape in which a picked product is handed to the form's row methods, with its unit nested
// inside.
QVariantMap item(const QString &id, const QString &name)
{
    return QVariantMap{{"id", id}, {"name", name}, {"unit", QVariantMap{{"id", "u-pcs"}, {"name", "Pcs"}}}};
}

// Fills in what a "special" promotion needs to pass the checks before a save. Texts are written
// straight to the fields, while dates, hours, outlet and day go through onSelect. Picking an
// outlet or day that is already selected takes it off, so the result depends on what the form held
// before: on a fresh form o-001 ends up selected, on one that already has it o-001 ends up
// removed.
void fillSpecial(PromoDataFormController &c)
{
    c.nameController = QStringLiteral("Promo Baru");
    c.descriptionController = QStringLiteral("Baru");
    c.codeController = QStringLiteral("NEWCODE00001");
    c.quotaAllocationController = QStringLiteral("5");
    c.quotaDayCycleController = QStringLiteral("1");
    // The text uses a decimal comma; the save cases expect it in the request as the number 12.5.
    c.discountController = QStringLiteral("12,5");
    c.onSelect("startDate", QDate(2025, 3, 1));
    c.onSelect("endDate", QDate(2025, 3, 31));
    c.onSelect("startTime", QTime(8, 5));
    c.onSelect("endTime", QTime(17, 0));
    c.onSelect("outlet", outletId(1));
    c.onSelect("day", "Senin");
}

const QString kForm = QStringLiteral("/promo_data_form_view");

// The form is open while it is the top route.
bool formOpen()
{
    return Navigator::instance().currentName() == kForm;
}

} // namespace

// Each case starts its own office and builds its own controller, but the navigator, the snackbar
// queue, the language and the database are shared by the whole process, so init() puts them back
// before every case and every data row. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestPromoFormServer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The cases call start() first and only then add faults or read the request log through this
    // object.
    SignedInOffice m_office;

    // The path is matched by its beginning, so "/promos" also finds "/promos/pr-1". Matches keep
    // the order of the office's log, which lets a case take the first one as the earliest.
    QList<LoggedRequest> requests(const QString &method, const QString &pathStart) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(pathStart))
                out << r;
        }
        return out;
    }

    // Signs in a user named Ana whose company is named Toko. The reasons expected on an edit and a
    // delete, "Edited by Toko" and "Deleted by Toko", carry the company's name and not the user's.
    void start(const QJsonArray &promos = {})
    {
        SignedInOffice::User me;
        me.email = QStringLiteral("a@toko.test");
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");
        const QJsonObject role{{"id", "u-me"}, {"email", "a@toko.test"}, {"name", "Ana"},
                               {"restricted_departments", QJsonArray{}}};
        QVERIFY(m_office.start(QJsonObject{{"departments", outlets()}, {"user_roles", QJsonArray{role}},
                                           {"promos", promos}},
                               me));
    }

private slots:
    // Points the database at a temporary folder before init() first touches it. The three routes
    // share one page address because the cases look only at the route stack and the navigator's
    // signals, never at a page.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        for (const QString &name : {"/home", "/promo_data_form_view", "/dialog"})
            Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml")));
    }
    // Closes the database while its folder still exists; the temporary folder is removed later,
    // when the test object is destroyed.
    void cleanupTestCase() { DBProvider::db().close(); }

    // English is set because the expected warnings, field errors and day names are compared as
    // English text. The route stack is emptied and then given "/home", so a form or dialog opened
    // by a case has a page beneath it to close back to.
    void init()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        DBProvider::db().deleteAll(true);
        SnackbarQueue::instance()->reset();
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/home"));
    }

    // ---- outlets

    void theOutletsAreEveryPageAndAllSendsEveryOne()
    {
        start();
        PromoDataFormController c;
        waitTask(c.getOutlets());
        QCOMPARE(c.outlets().results.size(), kOutlets);
        // More than one request shows that the full count came from following the pages and not
        // from a single large answer.
        QVERIFY(requests("GET", "/departments").size() > 1);

        // One outlet is picked before all of them, to show that selecting all does not add it
        // twice: 105 ids and the marker "all" make 106 entries, with o-007 among them once.
        c.onSelect("outlet", outletId(7));
        c.onSelectAll("outlet");
        QCOMPARE(c.selectedOutlets().size(), kOutlets + 1);
        QCOMPARE(c.selectedOutlets().count(outletId(7)), 1);
        QCOMPARE(c.selectedOutlets().last(), QStringLiteral("all"));
        fillSpecial(c); // its outlet chip takes o-001 off again
        QVERIFY(c.selectedOutlets().contains("all"));
        const QJsonArray sent = c.bodyReq("special").value("restricted_departments").toArray();
        // The marker stays in the selection even though o-001 is now off, but the request holds
        // real ids only: 105 less one is 104, and the last entry is o-105 and not "all".
        QCOMPARE(sent.size(), kOutlets - 1);
        QCOMPARE(sent.last().toObject().value("id").toString(), outletId(kOutlets));
        // With the marker still present, selecting all again works as a switch and clears the
        // whole selection, the marker included.
        c.onSelectAll("outlet");
        QVERIFY(c.selectedOutlets().isEmpty());
    }

    void initFormLoadsTheOutletsAndAFreshCode()
    {
        start();
        PromoDataFormController c;
        QSignalSpy updates(&c, &PromoDataFormController::updated);
        c.initForm();
        // The code is ready as soon as initForm() returns, whereas the outlets arrive through the
        // event loop, so they are waited for below.
        QCOMPARE(c.codeController.size(), 12);
        QVERIFY(QRegularExpression("^[A-Z0-9]{12}$").match(c.codeController).hasMatch());
        QTRY_COMPARE(c.outlets().results.size(), kOutlets);
    }

    // ---- loading

    void aLoadedPromotionFillsTheForm_data()
    {
        // Each row patches the stored promotion, names one property of the controller and gives
        // the value that property must have after loading.
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("shown");
        const QStringList week{"All", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // Dropping "All" and lowering the case of the other names gives the keys of valid_day, so
        // the same list serves as input and as expected selection. With all seven days set, the
        // form also shows "All" in front.
        QJsonObject allDays;
        for (const QString &d : week.mid(1))
            allDays.insert(d.toLower(), true);
        // Numbers are shown with a comma for decimals and a dot between thousands: 12.5 becomes
        // "12,5" and 10000 becomes "10.000".
        QTest::newRow("rate 12.5") << QJsonObject{{"discount", QJsonObject{{"type", "rate"}, {"rate", 12.5}}}}
                                   << "discountController" << QVariant("12,5");
        QTest::newRow("amount 10000") << QJsonObject{{"discount", QJsonObject{{"type", "amount"}, {"amount", 10000}}}}
                                      << "discountController" << QVariant("10.000");
        QTest::newRow("amount type") << QJsonObject{{"discount", QJsonObject{{"type", "amount"}, {"amount", 10000}}}}
                                     << "discountType" << QVariant("amount");
        QTest::newRow("all seven days") << QJsonObject{{"valid_day", allDays}} << "selectedDays" << QVariant(week);
        // A JSON object keeps its keys sorted, which puts friday before monday; the form must
        // still list the days in the order of the week.
        QTest::newRow("Monday and Friday")
            << QJsonObject{{"valid_day", QJsonObject{{"friday", true}, {"monday", true}}}} << "selectedDays"
            << QVariant(QStringList{"Monday", "Friday"});
        QTest::newRow("hours as stored") << QJsonObject{} << "startTimeController" << QVariant("08:00:00");
        QTest::newRow("an empty start hour leaves the field")
            << QJsonObject{{"valid_time", QJsonObject{{"start", ""}, {"end", "17:00:00"}}}} << "startTimeController"
            << QVariant("");
        QTest::newRow("dates") << QJsonObject{} << "endDateController" << QVariant("2024-04-15");
        // A date that cannot be parsed leaves its field empty. The row after it checks that empty
        // dates do not stop the other fields from being filled.
        QTest::newRow("an unreadable date loads empty")
            << QJsonObject{{"valid_date", QJsonObject{{"start", "soon"}, {"end", "2024-04-15"}}}}
            << "startDateController" << QVariant("");
        QTest::newRow("the rest still loads beside it")
            << QJsonObject{{"valid_date", QJsonObject{{"start", ""}, {"end", ""}}}} << "nameController"
            << QVariant("Promo A");
        QTest::newRow("quota") << QJsonObject{} << "quotaAllocationController" << QVariant("10");
        QTest::newRow("no reset cycle loads empty")
            << QJsonObject{{"quota", QJsonObject{{"allocation", 10}}}} << "quotaDayCycleController" << QVariant("");
        // After a load the marker "all" comes before the ids, while onSelectAll puts it after
        // them. The lists are compared in order, so the difference matters here.
        QTest::newRow("every outlet loads with all")
            << QJsonObject{{"restricted_departments", restricted(kOutlets)}} << "selectedOutlets"
            << QVariant(QStringList{"all"} + [] {
                   QStringList ids;
                   for (int i = 1; i <= kOutlets; ++i)
                       ids << outletId(i);
                   return ids;
               }());
        QTest::newRow("some outlets") << QJsonObject{} << "selectedOutlets"
                                      << QVariant(QStringList{outletId(1), outletId(2)});
        QTest::newRow("minimum sales") << QJsonObject{{"type", "by_amount"}, {"minimum_sales", QJsonObject{{"amount", 50000}}}}
                                       << "minimumSalesController" << QVariant("50.000");
        const QJsonObject rowA{{"product", QJsonObject{{"id", "a"}, {"name", "A"}}}, {"minimum_quantity", 2}};
        // The second group has no products and must add no row, so the form shows just the one
        // product "A" with the quantity "2".
        const QJsonObject groups{{"type", "by_quantity"},
                                 {"restricted_products", QJsonArray{QJsonObject{{"products", QJsonArray{rowA}}},
                                                                    QJsonObject{{"products", QJsonArray{}}}}}};
        QTest::newRow("quantity rows") << groups << "requiredNameControllers" << QVariant(QStringList{"A"});
        QTest::newRow("quantity texts") << groups << "requiredQtyControllers" << QVariant(QStringList{"2"});
        // One promotion serves the five reward rows below. Quantity and amount are grouped like
        // other numbers, 1500 as "1.500" and 2500 as "2.500", and is_optional is what turns on the
        // maximum quantity.
        const QJsonObject reward{
            {"type", "by_product"},
            {"discounted_products",
             QJsonArray{QJsonObject{{"product", QJsonObject{{"id", "x"}, {"name", "X"}}},
                                    {"quantity", 1500},
                                    {"discount", QJsonObject{{"type", "amount"}, {"amount", 2500}}}}}},
            {"reward", QJsonObject{{"type", "discounted_products"}, {"is_optional", true}, {"maximum_quantity", 3}}}};
        QTest::newRow("reward names") << reward << "rewardNameControllers" << QVariant(QStringList{"X"});
        QTest::newRow("reward quantity") << reward << "rewardQtyControllers" << QVariant(QStringList{"1.500"});
        QTest::newRow("reward amount") << reward << "rewardDiscountControllers" << QVariant(QStringList{"2.500"});
        QTest::newRow("optional reward") << reward << "isMaxQtyEnabled" << QVariant(true);
        QTest::newRow("maximum rewards") << reward << "maxQtyController" << QVariant("3");
    }

    void aLoadedPromotionFillsTheForm()
    {
        QFETCH(QJsonObject, patch);
        QFETCH(QString, field);
        QFETCH(QVariant, shown);
        start(QJsonArray{promo("pr-1", patch)});
        PromoDataFormController c;
        // As the list opens an edit: the load starts, then the form opens and inits itself.
        c.startInitEditForm(QStringLiteral("pr-1"));
        // The busy flag is up before any answer can arrive, and initForm() runs during the load.
        // The check of the code below shows that the fresh code a new form gets does not replace
        // the stored PROMOCODE001.
        QVERIFY(c.isLoadingDetail());
        c.initForm();
        QTRY_VERIFY(!c.isLoadingDetail());
        QCOMPARE(c.promoId(), QStringLiteral("pr-1"));
        QCOMPARE(c.codeController, QStringLiteral("PROMOCODE001"));
        // The property is read by its name through the meta-object, so a misspelt name in a row
        // yields an invalid value and fails the comparison.
        QCOMPARE(c.property(field.toUtf8().constData()), shown);
    }

    void aFailedLoadClearsTheBusyFlagAndPassesOn()
    {
        start();
        PromoDataFormController c;
        // The office holds no promotions, so the load fails and its exception reaches the caller.
        // The id asked for is kept, but the form must not stay busy.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.initEditForm(QStringLiteral("missing"))));
        QVERIFY(!c.isLoadingDetail());
        QCOMPARE(c.promoId(), QStringLiteral("missing"));
    }

    // ---- saving

    void aSaveThatFailsItsChecksSendsNothing_data()
    {
        // The column change names the single field spoilt after a valid fill; the remaining
        // columns are what the user must then see. Problems in a field give the snackbar warning,
        // with a message beside the outlet or day, while missing products give a dialog and no
        // warning.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("outletError");
        QTest::addColumn<QString>("dayError");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("dialog");
        const QString one = QStringLiteral("Choose at least one");
        const QString fill = QStringLiteral("Please fill in the empty field");
        QTest::newRow("no outlet") << "special" << "outlet" << one << "" << fill << "";
        QTest::newRow("no day") << "special" << "day" << "" << one << fill << "";
        QTest::newRow("no name") << "special" << "name" << "" << "" << fill << "";
        QTest::newRow("a rate above 100") << "special" << "rate" << "" << "" << fill << "";
        QTest::newRow("no bundle") << "by_product" << "" << "" << "" << "" << "Produk Kosong";
        QTest::newRow("no quantity row") << "by_quantity" << "" << "" << "" << "" << "Produk Kosong";
    }

    void aSaveThatFailsItsChecksSendsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(QString, outletError);
        QFETCH(QString, dayError);
        QFETCH(QString, warning);
        QFETCH(QString, dialog);
        start();
        PromoDataFormController c;
        fillSpecial(c);
        // Picking the same outlet or day a second time takes it off again, leaving none selected.
        // The rate of 150 lies above the limit of 100.
        if (change == "outlet")
            c.onSelect("outlet", outletId(1));
        else if (change == "day")
            c.onSelect("day", "Senin");
        else if (change == "name")
            c.nameController.clear();
        else if (change == "rate")
            c.discountController = QStringLiteral("150");
        QString dialogTitle;
        // Dialogs are noticed as they are pushed, and other pages are ignored, so the title stays
        // empty in rows that expect no dialog.
        connect(&Navigator::instance(), &Navigator::pagePushed, this,
                [&](const QUrl &, const QVariantMap &props, const QString &, bool isDialog, int) {
                    if (isDialog)
                        dialogTitle = props.value("title").toString();
                });
        // Taken after the change, so it is empty in the row without a name. Comparing it at the
        // end shows that a save stopped by its checks does not reset the form.
        const QString name = c.nameController;
        waitTask(c.onCreatePromo(kind));
        QCOMPARE(c.outletError(), outletError);
        QCOMPARE(c.dayError(), dayError);
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), warning);
        QCOMPARE(dialogTitle, dialog);
        QCOMPARE(c.fieldErrors().contains("requiredProducts"), !dialog.isEmpty());
        QVERIFY(requests("POST", "/promos").isEmpty());
        QVERIFY(!c.isSaving());
        QCOMPARE(c.nameController, name);
        // The handler writes to a local variable of this row; left connected, it would still be
        // called when a later row or case pushes a dialog.
        disconnect(&Navigator::instance(), &Navigator::pagePushed, this, nullptr);
    }

    void anAcceptedSaveDownloadsClosesWithItsResultAndResets_data()
    {
        // A create sends no reason, and a missing key reads as an empty string, which is why that
        // row expects "".
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("reason");
        QTest::newRow("create") << false << "POST" << "created" << "";
        QTest::newRow("edit") << true << "PATCH" << "updated" << "Edited by Toko";
    }

    void anAcceptedSaveDownloadsClosesWithItsResultAndResets()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, result);
        QFETCH(QString, reason);
        start(QJsonArray{promo("pr-1")});
        PromoDataFormController c;
        // The loaded promotion is limited to o-001 and o-002. fillSpecial() then takes o-001 off,
        // and o-002 remains to satisfy the check for at least one outlet.
        if (edit)
            waitTask(c.initEditForm(QStringLiteral("pr-1")));
        fillSpecial(c);
        // The task returned by push() ends when the route closes and yields the result it was
        // closed with. It is kept here and waited for after the save, which is what closes the
        // form.
        auto form = Navigator::instance().push(kForm);
        if (edit)
            waitTask(c.onEditPromo(QStringLiteral("special")));
        else
            waitTask(c.onCreatePromo(QStringLiteral("special")));
        QVERIFY(!formOpen());
        QCOMPARE(waitTask(std::move(form)).toString(), result);
        const QList<LoggedRequest> sent = requests(method, "/promos");
        QCOMPARE(sent.size(), 1);
        if (edit)
            QCOMPARE(sent.first().path, QStringLiteral("/promos/pr-1"));
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Promo Baru"));
        QCOMPARE(body.value("discount").toObject().value("rate").toDouble(), 12.5);
        QCOMPARE(body.value("reason").toString(), reason);
        // The local table follows the server.
        QueryParam all;
        all.perPage = 100;
        // The name sent in the request must also be found in the local table, which the case
        // itself never writes to.
        const QList<ProductDiscount> local = DBProvider::db().productDiscountList(all);
        QVERIFY(std::any_of(local.begin(), local.end(), [](const ProductDiscount &p) { return p.name == "Promo Baru"; }));
        QVERIFY(!c.isSaving());
        QVERIFY(c.nameController.isEmpty());
        QVERIFY(c.promoId().isEmpty());
    }

    void aRefusedSaveKeepsTheFormOpenWithItsContent()
    {
        start();
        // The fault is added after start() and answers the create with status 500, so the form
        // passes its checks and fails only at the server.
        m_office->addFault("POST", "/promos", Fault{1, 500});
        PromoDataFormController c;
        fillSpecial(c);
        auto form = Navigator::instance().push(kForm);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.onCreatePromo(QStringLiteral("special"))));
        QVERIFY(formOpen());
        QVERIFY(!c.isSaving());
        QCOMPARE(c.nameController, QStringLiteral("Promo Baru"));
        // The refused save left the form open, so the case closes it itself; otherwise the task
        // from push() would never finish.
        Navigator::instance().close();
        waitTask(std::move(form));
    }

    // Once the server has the promotion, a failed download must not leave a form whose next Save
    // creates it a second time.
    void aFailedDownloadAfterTheServerAcceptedStillCloses()
    {
        start();
        // Only reading promotions fails. The create is a POST and still succeeds, so the failure
        // falls after the server has accepted the promotion.
        m_office->addFault("GET", "/promos", Fault{-1, 500});
        PromoDataFormController c;
        fillSpecial(c);
        auto form = Navigator::instance().push(kForm);
        // save() returns while the work is still running, unlike the awaited calls in the other
        // cases, so the busy flag can be checked and a second call made in between.
        c.save(QStringLiteral("special"));
        QVERIFY(c.isSaving());
        c.save(QStringLiteral("special")); // a second tap while the first runs
        QCOMPARE(waitTask(std::move(form)).toString(), QStringLiteral("created"));
        QCOMPARE(requests("POST", "/promos").size(), 1);
        QVERIFY(!c.isSaving());
    }

    void aByProductSaveSendsItsBundlesAndRewards()
    {
        start();
        PromoDataFormController c;
        fillSpecial(c);
        // The product and its quantity are chosen first, and submitting them makes the bundle that
        // a "by_product" save requires.
        c.onSelectProducts(0, item("a", "A"));
        c.onChangeQtyRestrictedProducts(0, 2);
        c.onSubmitRestrictedProduct();
        c.onSelectDiscountedProduct(0, item("x", "X"));
        // A reward row takes its text and the change of its value through separate calls, so both
        // are made for quantity and discount.
        c.setRowText("rewardQty", 0, "1");
        c.setRowText("rewardDiscount", 0, "50");
        c.onChangeDiscountedProduct(0, "qty", "1");
        c.onChangeDiscountedProduct(0, "discount", "50");
        auto form = Navigator::instance().push(kForm);
        waitTask(c.onCreatePromo(QStringLiteral("by_product")));
        QCOMPARE(waitTask(std::move(form)).toString(), QStringLiteral("created"));
        const QJsonObject body = requests("POST", "/promos").first().json().toObject();
        QCOMPARE(body.value("restricted_products").toArray().size(), 1);
        QCOMPARE(body.value("discounted_products").toArray().first().toObject().value("discount").toObject().value("rate").toInt(),
                 50);
        // fillSpecial() also typed a discount of 12,5, but this kind of promotion carries its
        // discounts on the rewarded products, so the request has no discount at the top level.
        QVERIFY(!body.contains("discount"));
    }

    // ---- delete

    void aDeleteRemovesThePromotionAndTellsItsName()
    {
        start(QJsonArray{promo("pr-1"), promo("pr-2", {{"name", "Promo B"}})});
        // The same promotion is put into the local table by hand, so that its removal there can be
        // seen as well as the request to the server.
        const ProductDiscount stored = ProductDiscount::fromJson(promo("pr-1"));
        DBProvider::db().productDiscountAdd(stored);
        Navigator::instance().go(QStringLiteral("/dialog"));
        // The delete is run from a dialog, and one level less afterwards shows that the controller
        // closed that dialog itself.
        const int depth = Navigator::instance().depth();
        PromoDataFormController c;
        const QString answer = waitTask(c.onDeletePromo(stored));
        QCOMPARE(answer, QStringLiteral("deleted"));
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        const QList<LoggedRequest> sent = requests("DELETE", "/promos/pr-1");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().toObject().value("reason").toString(), QStringLiteral("Deleted by Toko"));
        // The success message is read from the top of the snackbar queue, while the cases about
        // warnings read the bottom.
        QCOMPARE(SnackbarQueue::instance()->top().value("text").toString(),
                 QStringLiteral("\"Promo A\" has been deleted successfully"));
        QueryParam all;
        all.perPage = 100;
        const QList<ProductDiscount> local = DBProvider::db().productDiscountList(all);
        QVERIFY(std::none_of(local.begin(), local.end(), [](const ProductDiscount &p) { return p.id == "pr-1"; }));
        QVERIFY(!c.isDeleting());
    }

    void aFailedDeleteShowsTheWarningAndLeavesTheTable()
    {
        start(QJsonArray{promo("pr-1")});
        // The error answer carries a message of its own, and that text is what the warning must
        // show.
        m_office->addFault("DELETE", "/promos/pr-1", Fault{1, 500, R"({"error":{"code":500,"message":"Server down"}})"});
        const ProductDiscount stored = ProductDiscount::fromJson(promo("pr-1"));
        DBProvider::db().productDiscountAdd(stored);
        Navigator::instance().go(QStringLiteral("/dialog"));
        const int depth = Navigator::instance().depth();
        PromoDataFormController c;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.onDeletePromo(stored)));
        // The dialog closes after a failure too, although the exception still reaches the caller.
        QCOMPARE(Navigator::instance().depth(), depth - 1);
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Server down"));
        QueryParam all;
        all.perPage = 100;
        // init() emptied the table and this case added one row, so a count of one means the failed
        // delete left it in place.
        QCOMPARE(DBProvider::db().productDiscountList(all).size(), 1);
        QVERIFY(!c.isDeleting());
    }
};

// A core application is enough: the cases need an event loop for the requests and the waiting, but
// they build no pages.
QTEST_GUILESS_MAIN(TestPromoFormServer)
#include "tst_promoformserver.moc"
