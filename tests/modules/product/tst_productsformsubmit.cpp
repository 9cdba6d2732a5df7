// The product form's save over the stand-in back office: what a create and an edit send, the code
// checks and their dialogs, the downloads awaited before the form closes, a created entry saved
// again after a failed download, removed pictures, variations and multi-price rows.
#include "modules/product/controllers/productsformcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product/productlistactions.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QRegularExpression kNineDigits(QStringLiteral("^[1-9]{9}$"));
const QString kList = QStringLiteral("/test/list");
const QString kForm = QStringLiteral("/test/product_form");

QJsonObject storedItem(const QString &id, const QString &name, double price, const QJsonArray &options = {})
{
    return {{"id", id}, {"code", id.toUpper()}, {"name", name}, {"unit_price", price}, {"unit_price_gross", price},
            {"is_active", true}, {"is_salable", true}, {"is_purchasable", true}, {"variants", options},
            {"length", 3}, {"width", 4}, {"height", 5}, {"weight", 250},
            {"category", QJsonObject{{"id", "cat-1"}, {"name", "Clothes"}}},
            {"unit", QJsonObject{{"id", "u-1"}, {"name", "Pcs"}}},
            {"catalog", QJsonObject{{"id", "e-shirt"}}}};
}

QJsonObject shirt()
{
    const QJsonArray red{QJsonObject{{"id", "o-red"}, {"name", "Red"}, {"category", QJsonObject{{"id", "t-c"}}}}};
    const QJsonArray blue{QJsonObject{{"id", "o-blue"}, {"name", "Blue"}, {"category", QJsonObject{{"id", "t-c"}}}}};
    return {{"id", "e-shirt"}, {"code", "SHIRT"}, {"name", "Shirt"},
            {"products", QJsonArray{storedItem("i-red", "Shirt Red, L", 10000, red), storedItem("i-blue", "Shirt Blue, L", 12000, blue),
                                    storedItem("i-green", "Shirt Green, L", 11000, red)}},
            {"variants", QJsonArray{QJsonObject{{"category", QJsonObject{{"id", "t-c"}, {"name", "Colour"}}},
                                                {"options", QJsonArray{QJsonObject{{"id", "o-red"}, {"name", "Red"}},
                                                                       QJsonObject{{"id", "o-blue"}, {"name", "Blue"}}}}}}}};
}

QJsonObject tea()
{
    QJsonObject item = storedItem("i-tea", "Tea", 15000);
    item.insert("attachments", QJsonArray{QJsonObject{{"id", "a-1"}, {"name", "tea.png"}, {"url", "http://pics.test/tea.png"}}});
    item.insert("selling_prices",
                QJsonArray{QJsonObject{{"id", "sp-1"}, {"product", QJsonObject{{"id", "i-tea"}}},
                                       {"price", QJsonObject{{"amount", 12000}, {"type", "fixed_price"}, {"rate", 0}}},
                                       {"customer_classification", QJsonObject{{"id", "cc-1"}, {"name", "Member"}}},
                                       {"department", QJsonObject{{"id", "d-1"}, {"name", "Outlet A"}}}},
                           QJsonObject{{"id", "sp-2"}, {"product", QJsonObject{{"id", "i-tea"}}},
                                       {"price", QJsonObject{{"amount", 9000}, {"type", "fixed_price"}, {"rate", 0}}},
                                       {"customer_classification", QJsonObject{{"id", "cc-2"}, {"name", "VIP"}}},
                                       {"department", QJsonObject{{"id", "d-1"}, {"name", "Outlet A"}}}}});
    item.insert("catalog", QJsonObject{{"id", "e-tea"}});
    return {{"id", "e-tea"}, {"code", "TEA"}, {"name", "Tea"}, {"products", QJsonArray{item}}};
}

class Drawer : public DrawerHost
{
public:
    QList<int> selected;
    void selectedItems(int index, bool) override { selected << index; }
    QCoro::Task<bool> handleLogoutAction() override { co_return false; }
    QCoro::Task<> handleModalCashier() override { co_return; }
};

} // namespace

class TestProductsFormSubmit : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    QTemporaryDir m_dir;
    QStringList m_downloads;
    QString m_failDownload; // this set fails once
    QStringList m_snacks;
    QList<QVariantMap> m_dialogs;
    QList<QUrl> m_dialogPages;
    QVariant m_answer;
    Drawer m_drawer;

    QList<LoggedRequest> requests(const QString &method, const QString &pathStart = QString()) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith(pathStart))
                out << r;
        return out;
    }
    QList<LoggedRequest> codeChecks() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : requests("GET", "/vemo/product_catalogs"))
            if (r.query.contains("code="))
                out << r;
        return out;
    }
    // A form on top of the list, loaded with the stored entry (none: a new product).
    QCoro::Task<QVariant> openForm(ProductsFormController &c, const QJsonObject &stored = {})
    {
        auto closed = Navigator::instance().push(kForm);
        if (!stored.isEmpty())
            c.setFormData(ProductListActions::withItemPrices(Product::fromJson(stored)).toJson().toVariantMap());
        return closed;
    }
    void fillNewProduct(ProductsFormController &c)
    {
        c.setName("Milk");
        c.selectProductCategory({{"id", "cat-1"}, {"name", "Drinks"}});
        c.selectProductBaseUnit(QVariantMap{{"id", "u-1"}, {"name", "Pcs"}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        ProductsFormController::setDownloader([this](QString key) -> QCoro::Task<> {
            m_downloads << key;
            if (key == m_failDownload) {
                m_failDownload.clear();
                throw FailureMessage(QStringLiteral("download failed"));
            }
            co_return;
        });
        DrawerHost::setFactory([this] { return &m_drawer; });
        Navigator::instance().addRoute(kList, QUrl("qrc:/test/List.qml"));
        Navigator::instance().addRoute(kForm, QUrl("qrc:/test/Form.qml"));
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl("qrc:/test/Home.qml"));
        Navigator::instance().addRoute(QStringLiteral("/product/products_variations_list"), QUrl("qrc:/test/Variations.qml"));
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
        connect(&Navigator::instance(), &Navigator::pagePushed, this,
                [this](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int id) {
                    if (!dialog)
                        return;
                    m_dialogs << props;
                    m_dialogPages << page;
                    if (m_answer.isValid())
                        QTimer::singleShot(0, [id, a = m_answer] { Navigator::instance().answer(id, a); });
                });
    }
    void cleanupTestCase()
    {
        ProductsFormController::setDownloader({});
        DrawerHost::setFactory({});
        DBProvider::db().close();
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_downloads.clear();
        m_failDownload.clear();
        m_snacks.clear();
        m_dialogs.clear();
        m_dialogPages.clear();
        m_answer = QVariant();
        m_drawer.selected.clear();
        QVERIFY(m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray{shirt(), tea()}},
                                           {"product_prices", QJsonArray{}}}));
        Preferences::instance()->setString("currency", R"({"id":"c-idr","code":"IDR","symbol":"Rp"})");
        DBProvider::db().productAdd(Product::fromJson(shirt()));
        Navigator::instance().go(kList);
    }

    void readPrice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("price");
        QTest::newRow("symbol and decimals") << "Rp 12.500,5" << 12500.5;
        QTest::newRow("no symbol") << "15.000,5" << 15000.5;
        QTest::newRow("whole") << "Rp 12.500" << 12500.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void readPrice()
    {
        QFETCH(QString, text);
        QFETCH(double, price);
        QCOMPARE(ProductsFormController::readPrice(text), price);
    }

    void createDrawsCodesAndAwaitsTheDownloads()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        waitTask(c.handleSubmit());
        const QJsonObject body = requests("POST", "/vemo/product_catalogs").last().json().toObject();
        const QString code = body.value("code").toString();
        QVERIFY2(kNineDigits.match(code).hasMatch(), qPrintable(code));
        const QJsonObject item = body.value("products").toArray().first().toObject();
        QVERIFY(kNineDigits.match(item.value("code").toString()).hasMatch());
        QCOMPARE(item.value("name").toString(), QStringLiteral("Milk"));
        QCOMPARE(item.value("unit_price").toDouble(), 0.0); // an empty price goes as 0
        QCOMPARE(codeChecks().size(), 1);
        QVERIFY(codeChecks().first().query.endsWith("code=" + code));
        QCOMPARE(m_downloads, (QStringList{"product_catalogs", "product_prices", "product_addons", "product_categories"}));
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));
        QVERIFY(c.name().isEmpty() && !c.isLoading());
    }

    void anInvalidFormSendsNothing()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        c.setName("Milk");
        waitTask(c.handleSubmit());
        QVERIFY(c.autovalidate());
        QCOMPARE(c.fieldError("category"), Lang::t("field_required"));
        QVERIFY(m_office->requests().isEmpty());
        QCOMPARE(c.price(), GFunction::formatCurrency(0));
    }

    void aFailedUploadEndsTheSave()
    {
        m_office->addFault("POST", "/attachments.*", Fault{.times = 1, .status = 500});
        QFile file(m_dir.filePath("broken.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, 'x'));
        file.close();
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        c.setProductImage(file.fileName());
        waitTask(c.handleSubmit());
        QVERIFY(requests("POST", "/vemo/product_catalogs").isEmpty());
        QVERIFY(codeChecks().isEmpty());
        QVERIFY(!c.isLoading() && !c.isUpdating());
        QCOMPARE(c.productImage(), file.fileName());
    }

    void anEditedOnlyItemTakesThePriceField()
    {
        ProductsFormController c;
        auto closed = openForm(c, tea());
        QCOMPARE(c.price(), QStringLiteral("15.000"));
        c.setPrice("Rp 12.500,5");
        waitTask(c.handleSubmit());
        const QJsonObject item = requests("PUT").last().json().toObject().value("products").toArray().first().toObject();
        QCOMPARE(item.value("unit_price").toDouble(), 12500.5);
        QCOMPARE(item.value("unit_price_gross").toDouble(), 12500.5);
        QCOMPARE(item.value("code").toString(), QStringLiteral("TEA"));
        QCOMPARE(item.value("id").toString(), QStringLiteral("i-tea"));
        // A stored picture is never uploaded again.
        QVERIFY(requests("POST", "/attachments").isEmpty());
        QCOMPARE(item.value("attachments").toArray().first().toObject().value("id").toString(), QStringLiteral("a-1"));
    }

    void aCodeOfAnotherEntryIsNotTakenOver()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        c.setCode("TEA");
        waitTask(c.handleSubmit());
        QVERIFY(requests("POST", "/vemo/product_catalogs").isEmpty());
        QVERIFY(requests("PUT").isEmpty());
        QVERIFY(m_snacks.contains(Lang::t("product_code_has_been_used", "TEA")));
        QVERIFY(!c.isLoading());
        QCOMPARE(Navigator::instance().currentName(), kForm);
        QCOMPARE(c.name(), QStringLiteral("Milk"));
    }

    void savingAgainAfterAFailedDownloadUpdatesTheCreatedEntry()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        c.setCode("MILK");
        m_failDownload = "product_prices";
        waitTask(c.handleSubmit());
        QCOMPARE(requests("POST", "/vemo/product_catalogs").size(), 1);
        QVERIFY(m_snacks.contains("download failed"));
        QVERIFY(!c.isLoading());
        QCOMPARE(Navigator::instance().currentName(), kForm);
        QVERIFY(c.createdId());
        const QString created = *c.createdId();
        QVERIFY(!m_downloads.contains("product_categories"));

        waitTask(c.handleSubmit());
        QCOMPARE(requests("POST", "/vemo/product_catalogs").size(), 1);
        const QList<LoggedRequest> puts = requests("PUT", "/vemo/product_catalogs/" + created);
        QCOMPARE(puts.size(), 1);
        const QJsonArray items = puts.first().json().toObject().value("products").toArray();
        QCOMPARE(items.size(), 1);
        QVERIFY(!items.first().toObject().value("id").toString().isEmpty()); // the created item, not a new one
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));
    }

    void editSendsItemsWithTheirEntry()
    {
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        QVERIFY(c.isEnabledVariant());
        waitTask(c.handleSubmit());
        QVERIFY(codeChecks().isEmpty()); // the code is unchanged
        const QJsonObject body = requests("PUT", "/vemo/product_catalogs/e-shirt").last().json().toObject();
        const QJsonArray items = body.value("products").toArray();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).toObject().value("name").toString(), QStringLiteral("Shirt Red, L"));
        QCOMPARE(items.at(1).toObject().value("name").toString(), QStringLiteral("Shirt Blue, L"));
        for (const QJsonValue &v : items) {
            const QJsonObject item = v.toObject();
            QCOMPARE(item.value("reason").toString(), QStringLiteral("update catalog"));
            QCOMPARE(item.value("catalog").toObject().value("id").toString(), QStringLiteral("e-shirt"));
            QCOMPARE(item.value("unit").toObject().value("id").toString(), QStringLiteral("u-1"));
        }
        QCOMPARE(items.at(0).toObject().value("unit_price").toDouble(), 10000.0);
        QCOMPARE(m_downloads.mid(0, 3), (QStringList{"product_catalogs", "product_prices", "product_addons"}));
        QCOMPARE(waitTask(std::move(closed)), QVariant());
        QVERIFY(!c.isUpdating());
    }

    // A tax picked in the form is the tax of every variation; without one each keeps its own.
    void theTaxReachesEveryVariation_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("picked") << true;
        QTest::newRow("kept") << false;
    }
    void theTaxReachesEveryVariation()
    {
        QFETCH(bool, picked);
        QJsonObject stored = shirt();
        QJsonArray storedItems = stored.value("products").toArray();
        for (int i = 0; i < storedItems.size(); ++i) {
            QJsonObject item = storedItems.at(i).toObject();
            item.insert("selling_taxes", QJsonArray{QJsonObject{{"id", QString("t-own-%1").arg(i)}, {"name", "Own"}, {"rate", 10}}});
            storedItems[i] = item;
        }
        stored.insert("products", storedItems);
        ProductsFormController c;
        auto closed = openForm(c, stored);
        if (picked)
            c.selectProductTax({{"id", "t-1"}, {"code", "PPN"}, {"name", "PPN 11%"}, {"rate", 11}});
        waitTask(c.handleSubmit());
        const QJsonArray items = requests("PUT").last().json().toObject().value("products").toArray();
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i).toObject().value("selling_taxes").toArray().first().toObject().value("id").toString(),
                     picked ? QStringLiteral("t-1") : QString("t-own-%1").arg(i));
    }

    void aNewProductsVariationsGetTheFormsTax()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        c.startSetIsEnabledVariant(true);
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/product/products_variations_list"));
        VariantCategory colour;
        colour.id = "t-c";
        colour.name = "Colour";
        for (const char *name : {"Red", "Blue"}) {
            Variant v;
            v.id = QString("o-") + name;
            v.name = name;
            colour.options << v;
        }
        VariationForm red(true, "Red");
        red.amount = 5000;
        VariationForm blue(true, "Blue");
        blue.amount = 6000;
        Navigator::instance().close(VariantController::variantResult({red, blue}, {colour}));
        QTRY_COMPARE(c.itemCount(), 2);
        c.selectProductTax({{"id", "t-1"}, {"code", "PPN"}, {"name", "PPN 11%"}, {"rate", 11}});
        waitTask(c.handleSubmit());
        const QJsonObject body = requests("POST", "/vemo/product_catalogs").last().json().toObject();
        const QJsonArray items = body.value("products").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value("name").toString(), QStringLiteral("Milk Red"));
        QCOMPARE(items.at(1).toObject().value("unit_price").toDouble(), 6000.0);
        for (const QJsonValue &v : items)
            QCOMPARE(v.toObject().value("selling_taxes").toArray().first().toObject().value("id").toString(),
                     QStringLiteral("t-1"));
        QCOMPARE(body.value("variants").toArray().size(), 1);
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));
    }

    // A changed code used by another entry asks; the stand-in keeps codes unique even when forced.
    void editCodeClash_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("cancel") << false;
        QTest::newRow("force update") << true;
    }
    void editCodeClash()
    {
        QFETCH(bool, force);
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        c.setCode("TEA");
        m_answer = force;
        waitTask(c.handleSubmit());
        QCOMPARE(codeChecks().size(), 1);
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().value("message").toString(), Lang::t("product_code_has_been_used", "TEA"));
        QCOMPARE(m_dialogs.first().value("confirmText").toString(), Lang::t("force_update"));
        QTRY_VERIFY(!Navigator::instance().dialogOpen());
        if (force) {
            QTRY_COMPARE(requests("PUT").size(), 1);
            QCOMPARE(requests("PUT").first().json().toObject().value("is_force_update"), QJsonValue(true));
            QTRY_VERIFY(m_snacks.contains("The code has already been taken."));
        } else {
            QVERIFY(requests("PUT").isEmpty());
        }
        QTRY_VERIFY(!c.isUpdating());
        QCOMPARE(Navigator::instance().currentName(), kForm);
        QCOMPARE(c.code(), QStringLiteral("TEA"));
    }

    void alreadyUsedOffersTheForcedUpdate()
    {
        m_office->addFault("PUT", ".*", Fault{.times = 1, .status = 400,
                                              .body = R"({"error":{"code":400,"message":"Variant already used"}})"});
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        m_answer = true;
        waitTask(c.handleSubmit());
        QTRY_COMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().value("message").toString(), QStringLiteral("Variant already used"));
        QCOMPARE(waitTask(std::move(closed)), QVariant());
        QCOMPARE(requests("PUT").size(), 2);
        QCOMPARE(requests("PUT").last().json().toObject().value("is_force_update"), QJsonValue(true));
        QTRY_VERIFY(!c.isUpdating());
        QVERIFY(c.name().isEmpty());
    }

    // A removed picture leaves the item and the entry: the lists go empty, not left out.
    void aRemovedPictureIsSentAsNone()
    {
        ProductsFormController c;
        auto closed = openForm(c, tea());
        QCOMPARE(c.productImage(), QStringLiteral("http://pics.test/tea.png"));
        c.removeProductImage();
        waitTask(c.handleSubmit());
        QVERIFY(requests("POST", "/attachments").isEmpty());
        const QJsonObject body = requests("PUT").last().json().toObject();
        QCOMPARE(body.value("attachments"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("products").toArray().first().toObject().value("attachments"), QJsonValue(QJsonArray{}));
    }

    void aPickedPictureIsUploadedOnce()
    {
        QFile file(m_dir.filePath("milk.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, 'x'));
        file.close();
        ProductsFormController c;
        auto closed = openForm(c, tea());
        c.setProductImage(file.fileName());
        waitTask(c.handleSubmit());
        QCOMPARE(requests("POST", "/attachments").size(), 1);
        const QJsonArray pictures =
            requests("PUT").last().json().toObject().value("products").toArray().first().toObject().value("attachments").toArray();
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().toObject().value("name").toString(), QStringLiteral("milk.png"));
        QCOMPARE(waitTask(std::move(closed)), QVariant());
    }

    void removingAStoredVariationDeletesItEverywhere()
    {
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        QSignalSpy listChanged(&c, &ProductsFormController::productListChanged);
        c.startRemoveProductVariantsSelected(1);
        QVERIFY(c.isDeletingVariant());
        QTRY_VERIFY(!c.isDeletingVariant());
        QCOMPARE(requests("DELETE", "/products/i-blue").size(), 1);
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(c.itemCount(), 2);
        QCOMPARE(c.product.products.at(1).id, std::optional<QString>("i-green"));
        QueryParam byId;
        byId.filter = "id = ?";
        byId.filterArgs = {"e-shirt"};
        QCOMPARE(DBProvider::db().productList(byId).first().products.size(), 2);
        QCOMPARE(m_office->find(SignedInOffice::kSlug, "vemo/product_catalogs", "e-shirt")->value("products").toArray().size(), 2);
        QCOMPARE(c.product.variants.size(), 1); // the types stay
    }

    void aVariationAddedInTheEditIsOnlyDropped()
    {
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        VariationForm kept(true, "Red, L");
        kept.id = "i-red";
        c.setVariant({kept, VariationForm(true, "Blue, XL")}, {});
        c.startRemoveProductVariantsSelected(1);
        QTRY_VERIFY(!c.isDeletingVariant());
        QVERIFY(requests("DELETE").isEmpty());
        QCOMPARE(c.itemCount(), 1);
        QCOMPARE(c.product.products.first().code, QStringLiteral("I-RED"));
    }

    void aRefusedVariationRemovalKeepsTheItem()
    {
        ProductsFormController c;
        auto closed = openForm(c, shirt());
        m_office->addFault("DELETE", ".*", Fault{.times = 1, .status = 400,
                                                 .body = R"({"error":{"code":400,"message":"Produk ini sudah di pakai"}})"});
        c.startRemoveProductVariantsSelected(0);
        QTRY_VERIFY(!c.isDeletingVariant());
        QCOMPARE(c.itemCount(), 3);
        QTRY_VERIFY(m_snacks.contains("Produk ini sudah di pakai"));
    }

    // A stored multi-price row removed in the sheet leaves the local table once the product is saved,
    // and the office's price rows follow the item's.
    void removedPriceRowsGoAfterTheSave()
    {
        for (const QJsonValue &v : tea().value("products").toArray().first().toObject().value("selling_prices").toArray())
            DBProvider::db().sellingPriceAdd(SellingPrice::fromJson(v.toObject()));
        ProductsFormController c;
        auto closed = openForm(c, tea());
        QCOMPARE(c.sellingPrices.size(), 2);
        c.initialMultiPriceForm();
        c.removeMultiPrice(0);
        QVERIFY(c.onSaveMultiPrice());
        QCOMPARE(ProductListActions::itemPrices("i-tea").size(), 2);
        waitTask(c.handleSubmit());
        QCOMPARE(waitTask(std::move(closed)), QVariant());
        const QList<SellingPrice> left = ProductListActions::itemPrices("i-tea");
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().id, std::optional<QString>("sp-2"));
        const QJsonArray sent = requests("PUT").last().json().toObject().value("products").toArray().first().toObject().value("selling_prices").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("quantity").toObject().value("maximum").toDouble(), 999999999.0);
        const QList<QJsonObject> rows = m_office->records(SignedInOffice::kSlug, "product_prices");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("id").toString(), QStringLiteral("sp-2"));
        QCOMPARE(rows.first().value("product").toObject().value("id").toString(), QStringLiteral("i-tea"));
    }

    void aCancelledSheetDeletesNothing()
    {
        for (const QJsonValue &v : tea().value("products").toArray().first().toObject().value("selling_prices").toArray())
            DBProvider::db().sellingPriceAdd(SellingPrice::fromJson(v.toObject()));
        ProductsFormController c;
        auto closed = openForm(c, tea());
        c.initialMultiPriceForm();
        c.removeMultiPrice(0);
        c.cancelMultiPrice();
        waitTask(c.handleSubmit());
        QCOMPARE(ProductListActions::itemPrices("i-tea").size(), 2);
        QCOMPARE(requests("PUT").last().json().toObject().value("products").toArray().first().toObject()
                     .value("selling_prices").toArray().size(), 2);
    }

    void theFirstProductOfTheTourEndsAtHome()
    {
        Navigator::instance().reset();
        Navigator::instance().go(kList, QVariantMap{{"isFromGetStarted", true}});
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        m_answer = QStringLiteral("home");
        waitTask(c.handleSubmit());
        QCOMPARE(waitTask(std::move(closed)), QVariant(true));
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/home"));
        QCOMPARE(m_dialogPages.last().fileName(), QStringLiteral("ModalFinishProductTour.qml"));
        QCOMPARE(m_drawer.selected, QList<int>{0});
    }

    void variantsOnWithoutVariationsSendsNothing()
    {
        ProductsFormController c;
        auto closed = openForm(c);
        fillNewProduct(c);
        c.startSetIsEnabledVariant(true);
        Navigator::instance().close(); // the variations list left without applying
        QTRY_COMPARE(Navigator::instance().currentName(), kForm);
        waitTask(c.handleSubmit());
        QVERIFY(requests("POST", "/vemo/product_catalogs").isEmpty());
        QVERIFY(m_snacks.contains(Lang::t("select_variant_first")));
        QVERIFY(!c.isLoading());
    }
};

QTEST_GUILESS_MAIN(TestProductsFormSubmit)
#include "tst_productsformsubmit.moc"
