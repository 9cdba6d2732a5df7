// The product, package and recipe forms saved against the stand-in back office when the create's
// answer is not the entry sent: an empty object, an entry without an id, another entry, or no answer
// at all (the write stored or not). The form keeps what was typed, nothing lands in the local store,
// the other entry stays as it was, and saving again makes exactly one entry on the server.
#include "modules/product/controllers/ingredientsformcontroller.h"
#include "modules/product/controllers/packageformcontroller.h"
#include "modules/product/controllers/productsformcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kList = QStringLiteral("/test/list");
const QString kProductForm = QStringLiteral("/test/product_form");
const QString kProducts = QStringLiteral("/products");
const QString kPackageForm = QStringLiteral("/package_form_view");
const QString kCatalogs = QStringLiteral("vemo/product_catalogs");
const QString kFormulas = QStringLiteral("inventory_formulas");

QStringList &downloads()
{
    static QStringList d;
    return d;
}

QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    co_return;
}

// The entry already in the catalogue, here and on the server.
QJsonObject shirt()
{
    const QJsonObject category{{"id", "cat-1"}, {"name", "Clothes"}};
    const QJsonObject unit{{"id", "u-1"}, {"name", "Pcs"}};
    const QJsonObject item{{"id", "i-shirt"}, {"code", "SHIRT"}, {"name", "Shirt"}, {"unit_price", 50000},
                           {"category", category}, {"unit", unit}, {"catalog", QJsonObject{{"id", "e-shirt"}}}};
    return {{"id", "e-shirt"}, {"code", "SHIRT"}, {"name", "Shirt"}, {"category", category}, {"unit", unit},
            {"products", QJsonArray{item}}};
}

QJsonObject itemJson(const QString &id, const QString &name)
{
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}, {"unit", QJsonObject{{"id", "u-pcs"}, {"name", "pcs"}}}};
}

// The formula of another item, already on the server.
QJsonObject coffeeFormula()
{
    const QJsonObject warehouse{{"id", "w-1"}, {"name", "Gudang"}};
    const QJsonObject finished{{"id", "fg-1"}, {"warehouse", warehouse}, {"product", itemJson("coffee", "Coffee")},
                               {"unit", QJsonObject{{"id", "u-pcs"}}}, {"quantity", 1}, {"rate", 1}};
    const QJsonObject raw{{"id", "r-1"}, {"warehouse", warehouse}, {"product", itemJson("bean", "Bean")},
                          {"unit", QJsonObject{{"id", "u-pcs"}}}, {"quantity", 2}};
    return {{"id", "f-coffee"}, {"number", "Coffee"}, {"raw_materials", QJsonArray{raw}}, {"finish_goods", QJsonArray{finished}}};
}

QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// What the create's answer is.
enum class Answer {
    EmptyObject,   // 200 {} and nothing stored
    WithoutId,     // 200 with the name sent but no id, nothing stored
    OtherEntry,    // 200 with another entry, nothing stored
    Lost,          // stored, the connection cut before the answer's body
    StoredEmpty,   // stored, answered {}
    StoredOther,   // stored, answered with another entry
    EchoOther,     // 200 with another entry's id carrying the name and code sent, nothing stored
    StoredEchoOther, // stored, answered with another entry's id carrying the name and code sent
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestCatalogueFormAnswers : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    QStringList m_warnings;
    QStringList m_successes;

    QString resourceOf(const QString &form) const { return form == u"recipe" ? kFormulas : kCatalogs; }
    QString nameOf(const QString &form) const
    {
        return form == u"product" ? QStringLiteral("Milk") : form == u"package" ? QStringLiteral("Lunch Set")
                                                                                : QStringLiteral("Iced Tea");
    }
    QJsonObject otherOf(const QString &form) const { return form == u"recipe" ? coffeeFormula() : shirt(); }

    Fault faultFor(Answer answer, const QString &form, const QString &code) const
    {
        const QByteArray other = compact(otherOf(form));
        QJsonObject echo = otherOf(form);
        echo.insert("name", nameOf(form));
        if (!code.isEmpty())
            echo.insert("code", code);
        const QByteArray withoutId =
            compact(form == u"recipe" ? QJsonObject{{"number", nameOf(form)}} : QJsonObject{{"name", nameOf(form)}});
        switch (answer) {
        case Answer::EmptyObject: return Fault{.status = 200, .body = "{}"};
        case Answer::WithoutId: return Fault{.status = 200, .body = withoutId};
        case Answer::OtherEntry: return Fault{.status = 200, .body = other};
        case Answer::Lost: return Fault{.drop = Fault::DropAfterHandling};
        case Answer::StoredEmpty: return Fault{.bodyAfterHandling = "{}"};
        case Answer::StoredOther: return Fault{.bodyAfterHandling = other};
        case Answer::EchoOther: return Fault{.status = 200, .body = compact(echo)};
        case Answer::StoredEchoOther: return Fault{.bodyAfterHandling = compact(echo)};
        }
        return {};
    }

    // The server's records of that name.
    QList<QJsonObject> onServer(const QString &form) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : m_office->records(SignedInOffice::kSlug, resourceOf(form)))
            if (r.value(form == u"recipe" ? "number" : "name").toString() == nameOf(form))
                out << r;
        return out;
    }
    QList<LoggedRequest> creates(const QString &form) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == u"POST" && r.path == QLatin1Char('/') + resourceOf(form))
                out << r;
        return out;
    }
    static std::optional<Product> localById(const QString &id)
    {
        QueryParam query;
        query.perPage = 100;
        for (const Product &p : DBProvider::db().productList(query))
            if (p.id == id)
                return p;
        return std::nullopt;
    }
    // The local catalogue rows of that name, and any row without an id.
    static QList<Product> localRows(const QString &name)
    {
        QueryParam query;
        query.perPage = 100;
        QList<Product> out;
        for (const Product &p : DBProvider::db().productList(query))
            if (p.name == name || !p.id || p.id->isEmpty())
                out << p;
        return out;
    }

    // The three forms, one of them in use; each opened over the screen that opens it.
    std::unique_ptr<ProductsFormController> m_product;
    std::unique_ptr<PackageFormController> m_package;
    std::unique_ptr<IngredientsFormController> m_recipe;
    std::optional<QCoro::Task<QVariant>> m_productClosed;

    void open(const QString &form, const QString &code)
    {
        Navigator &nav = Navigator::instance();
        if (form == u"product") {
            nav.go(kList);
            m_product = std::make_unique<ProductsFormController>();
            m_productClosed = nav.push(kProductForm);
            m_product->setName(nameOf(form));
            m_product->setCode(code);
            m_product->selectProductCategory({{"id", "cat-1"}, {"name", "Drinks"}});
            m_product->selectProductBaseUnit(QVariantMap{{"id", "u-1"}, {"name", "Pcs"}});
        } else if (form == u"package") {
            nav.go(kProducts);
            nav.go(kPackageForm);
            m_package = std::make_unique<PackageFormController>();
            m_package->setName(nameOf(form));
            m_package->setCode(code);
            m_package->selectCategory({{"id", "k-food"}, {"name", "Food"}});
            m_package->setPrice(QStringLiteral("25.000"));
            m_package->addProductInPackage();
            const QVariantMap burger{{"id", "c-burger"}, {"name", "Burger"}, {"code", "BRG"},
                                     {"unit", QVariantMap{{"id", "u-pcs"}, {"name", "Pcs"}}}};
            m_package->selectProduct({{"product", burger}, {"variant", QString()}}, 0);
            m_package->changeQtyListPackages(0, QStringLiteral("2"));
        } else {
            m_recipe = std::make_unique<IngredientsFormController>();
            waitTask(m_recipe->getIngredientByFinishGoodsId(ProductVariantModel::fromJson(itemJson("tea", "Iced Tea"))));
            nav.go(Routes::ingredientsFormView);
            m_recipe->selectProduct(ProductVariantModel::fromJson(itemJson("sugar", "Sugar")));
            m_recipe->setQuantityController(QStringLiteral("2"));
            m_recipe->selectWarehouse(Warehouse::fromJson(QJsonObject{{"id", "w-1"}, {"name", "Gudang"}}));
            QVERIFY(m_recipe->handleSubmit());
        }
    }
    // Save pressed once; true when the form closed as saved.
    bool save(const QString &form)
    {
        Navigator &nav = Navigator::instance();
        if (form == u"product") {
            waitTask(m_product->handleSubmit());
            return nav.currentName() == kList;
        }
        if (form == u"package")
            return waitTask(m_package->saveData());
        downloads().clear();
        auto task = m_recipe->saveIngredients();
        // A saved recipe pauses after its two downloads before it leaves the form.
        [&] { QTRY_VERIFY(!m_recipe->isSaving() || downloads().size() == 2); }();
        if (m_recipe->isSaving())
            m_clock.advance(3000);
        waitTask(std::move(task));
        return nav.currentName() != Routes::ingredientsFormView;
    }
    // What the form still holds as typed.
    QString typedName(const QString &form) const
    {
        if (form == u"product")
            return m_product->name();
        if (form == u"package")
            return m_package->name();
        return m_recipe->recipeNameController();
    }
    bool busy(const QString &form) const
    {
        if (form == u"product")
            return m_product->isLoading() || m_product->isUpdating();
        if (form == u"package")
            return m_package->isLoading();
        return m_recipe->isSaving();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Clock::setInstance(&m_clock);
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        ProductsFormController::setDownloader(recordDownload);
        PackageFormController::setDownloader(recordDownload);
        IngredientsFormController::setDownloader(recordDownload);
        Navigator &nav = Navigator::instance();
        for (const QString &route : {kList, kProductForm, kProducts, kPackageForm, Routes::ingredientsFormView})
            nav.addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? m_warnings : m_successes) << s.text;
        });
    }
    void cleanupTestCase()
    {
        ProductsFormController::setDownloader({});
        PackageFormController::setDownloader({});
        IngredientsFormController::setDownloader({});
        Navigator::instance().reset();
        DBProvider::db().close();
        Clock::setInstance(nullptr);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_warnings.clear();
        m_successes.clear();
        downloads().clear();
        QVERIFY(m_office.start(QJsonObject{{kCatalogs, QJsonArray{shirt()}},
                                           {"product_prices", QJsonArray{}},
                                           {kFormulas, QJsonArray{coffeeFormula()}}}));
        DBProvider::db().deleteAll(true);
        DBProvider::db().productAdd(Product::fromJson(shirt()));
        Preferences::instance()->setString("currency", R"({"id":"c-idr","code":"IDR","symbol":"Rp"})");
        for (const char *key : {"warehouse", "warehouse_name"}) {
            TransactionSetting s;
            s.key = QLatin1String(key);
            s.value = QLatin1String(key) == u"warehouse" ? QStringLiteral("w-main") : QStringLiteral("Main");
            DBProvider::db().settingTransactionSave(s);
        }
        m_office->clearRequests();
    }
    void cleanup()
    {
        m_productClosed.reset();
        m_product.reset();
        m_package.reset();
        m_recipe.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The first save fails and keeps the form; the second makes the one entry (or finds the one the
    // first made) and closes the form.
    void aCreateAnswerThatIsNotTheEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("code");
        const QList<std::tuple<const char *, Answer, bool>> shapes{
            {"empty object", Answer::EmptyObject, false},     {"no id", Answer::WithoutId, false},
            {"another entry", Answer::OtherEntry, false},     {"lost", Answer::Lost, true},
            {"stored, empty object", Answer::StoredEmpty, true}, {"stored, another entry", Answer::StoredOther, true},
        };
        for (const char *form : {"product", "package", "recipe"})
            for (const auto &[name, answer, stored] : shapes)
                QTest::addRow("%s, %s", form, name) << QString(form) << answer << stored << QString();
        QTest::newRow("product, lost, typed code") << "product" << Answer::Lost << true << "MILK-1";
        QTest::newRow("package, lost, typed code") << "package" << Answer::Lost << true << "LUNCH-1";
        // An id this device holds for another entry is never the new one, whatever the answer echoes.
        for (const char *form : {"product", "package"}) {
            const QString code = QString(form) == u"product" ? QStringLiteral("MILK-1") : QStringLiteral("LUNCH-1");
            QTest::addRow("%s, another entry's id, the name sent", form) << QString(form) << Answer::EchoOther << false << QString();
            QTest::addRow("%s, stored, another entry's id, the name sent", form)
                << QString(form) << Answer::StoredEchoOther << true << QString();
            QTest::addRow("%s, stored, another entry's id, the code sent", form)
                << QString(form) << Answer::StoredEchoOther << true << code;
        }
    }
    void aCreateAnswerThatIsNotTheEntry()
    {
        QFETCH(QString, form);
        QFETCH(Answer, answer);
        QFETCH(bool, stored);
        QFETCH(QString, code);
        const bool catalogue = form != u"recipe";
        open(form, code);
        m_office->addFault("POST", "/" + resourceOf(form), faultFor(answer, form, code));

        QVERIFY(!save(form));
        QVERIFY2(!m_warnings.isEmpty(), "a failed save says so");
        QVERIFY(!busy(form));
        QCOMPARE(typedName(form), nameOf(form));
        QCOMPARE(onServer(form).size(), stored ? 1 : 0);
        if (catalogue) {
            QVERIFY(localRows(nameOf(form)).isEmpty());
            const std::optional<Product> kept = localById(QStringLiteral("e-shirt"));
            QVERIFY(kept);
            QCOMPARE(kept->name, QStringLiteral("Shirt"));
        }

        QVERIFY(save(form));
        const QList<QJsonObject> made = onServer(form);
        QCOMPARE(made.size(), 1);
        // A create whose answer was lost is not sent again; the code drawn stays the entry's.
        const QList<LoggedRequest> posts = creates(form);
        QCOMPARE(posts.size(), stored ? 1 : 2);
        if (catalogue && posts.size() == 2)
            QCOMPARE(posts.at(1).json().toObject().value("code"), posts.at(0).json().toObject().value("code"));
        if (!code.isEmpty())
            QCOMPARE(made.first().value("code").toString(), code);
        const QJsonObject other = *m_office->find(SignedInOffice::kSlug, resourceOf(form), otherOf(form).value("id").toString());
        QCOMPARE(other.value(catalogue ? "name" : "number"), otherOf(form).value(catalogue ? "name" : "number"));
        if (catalogue) {
            const QList<Product> local = localRows(nameOf(form));
            QCOMPARE(local.size(), 1);
            QCOMPARE(local.first().id.value_or(QString()), made.first().value("id").toString());
            QCOMPARE(localById(QStringLiteral("e-shirt"))->name, QStringLiteral("Shirt"));
        }
    }

    // A create whose answer was lost is looked up by its code; a look-up naming another entry this
    // device holds has found nothing: the form stays, and the next save looks again.
    void aLookUpNamingAnotherEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("product") << "product";
        QTest::newRow("package") << "package";
    }
    void aLookUpNamingAnotherEntry()
    {
        QFETCH(QString, form);
        open(form, QString());
        m_office->addFault("POST", "/" + kCatalogs, Fault{.drop = Fault::DropAfterHandling});
        QVERIFY(!save(form));
        QCOMPARE(creates(form).size(), 1);
        const QString code = creates(form).first().json().toObject().value("code").toString();
        QVERIFY(!code.isEmpty());
        QJsonObject named = shirt();
        named.insert("code", code);
        const QJsonObject page{{"results", QJsonArray{named}}, {"count", 1}};
        m_office->addFault("GET", "/" + kCatalogs + "/", Fault{.status = 200, .body = compact(page), .queryPattern = "code="});
        m_warnings.clear();

        QVERIFY(!save(form));
        QVERIFY(!m_warnings.isEmpty());
        QCOMPARE(typedName(form), nameOf(form));
        QCOMPARE(creates(form).size(), 1);
        for (const LoggedRequest &r : m_office->requests())
            QVERIFY2(!r.path.endsWith(u"/e-shirt"), qPrintable(r.method + " " + r.path));
        QCOMPARE(localById(QStringLiteral("e-shirt"))->name, QStringLiteral("Shirt"));

        QVERIFY(save(form));
        QCOMPARE(onServer(form).size(), 1);
        QCOMPARE(creates(form).size(), 1);
        QCOMPARE(m_office->find(SignedInOffice::kSlug, kCatalogs, "e-shirt")->value("name"), QJsonValue("Shirt"));
        QCOMPARE(localById(QStringLiteral("e-shirt"))->name, QStringLiteral("Shirt"));
    }

    // An edit answered with another entry changes neither that entry's local row nor closes the form.
    void anEditAnsweredWithAnotherEntry()
    {
        QJsonObject tea = shirt();
        tea.insert("id", "e-tea");
        tea.insert("code", "TEA");
        tea.insert("name", "Tea");
        m_office->insert(SignedInOffice::kSlug, kCatalogs, tea);
        DBProvider::db().productAdd(Product::fromJson(tea));
        Navigator::instance().go(kList);
        ProductsFormController c;
        auto closed = Navigator::instance().push(kProductForm);
        c.setFormData(Product::fromJson(tea));
        c.setName(QStringLiteral("Green Tea"));
        m_office->addFault("PUT", "/vemo/product_catalogs/e-tea", Fault{.status = 200, .body = compact(shirt())});
        waitTask(c.handleSubmit());
        QCOMPARE(Navigator::instance().currentName(), kProductForm);
        QCOMPARE(c.name(), QStringLiteral("Green Tea"));
        QVERIFY(!m_warnings.isEmpty());
        QCOMPARE(localById(QStringLiteral("e-shirt"))->name, QStringLiteral("Shirt"));
        QCOMPARE(localById(QStringLiteral("e-tea"))->name, QStringLiteral("Tea"));
    }

    // A saved product says so, whether it was made or changed.
    void aSavedProductSaysSo_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("create") << false;
        QTest::newRow("edit") << true;
    }
    void aSavedProductSaysSo()
    {
        QFETCH(bool, edit);
        Navigator::instance().go(kList);
        ProductsFormController c;
        auto closed = Navigator::instance().push(kProductForm);
        if (edit) {
            c.setFormData(Product::fromJson(shirt()));
            c.setName(QStringLiteral("Shirt Blue"));
        } else {
            c.setName(QStringLiteral("Milk"));
            c.selectProductCategory({{"id", "cat-1"}, {"name", "Drinks"}});
            c.selectProductBaseUnit(QVariantMap{{"id", "u-1"}, {"name", "Pcs"}});
        }
        waitTask(c.handleSubmit());
        QCOMPARE(Navigator::instance().currentName(), kList);
        QCOMPARE(m_successes, QStringList{Lang::t(QStringLiteral("title_product_saved"))});
        QVERIFY(m_warnings.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueFormAnswers)
#include "tst_catalogueformanswers.moc"
