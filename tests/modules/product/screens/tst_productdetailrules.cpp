// The detail page's figure and text rules: stock figures, add-on option names, web addresses.
#include "modules/product/productdetailrules.h"

#include <QTest>

class TestProductDetailRules : public QObject
{
    Q_OBJECT
private slots:
    void stockFigures_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("below zero cuts toward zero") << -2.5 << "-2" << "-2.5";
        QTest::newRow("a whole sum keeps one decimal") << 12.0 << "12" << "12.0";
        QTest::newRow("nothing") << 0.0 << "0" << "0.0";
        QTest::newRow("just below zero") << -0.5 << "0" << "-0.5";
        QTest::newRow("a fraction") << 3.75 << "3" << "3.75";
    }
    void stockFigures()
    {
        QFETCH(double, value);
        QFETCH(QString, whole);
        QFETCH(QString, decimal);
        QCOMPARE(ProductDetail::wholeQuantity(value), whole);
        QCOMPARE(ProductDetail::decimalText(value), decimal);
    }

    void addonOptionName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("group and option") << "Topping - Boba" << "Boba";
        QTest::newRow("three parts: the third") << "Es - Teh - Lemon" << "Lemon";
        QTest::newRow("no dash: the whole name") << " Jelly " << "Jelly";
    }
    void addonOptionName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(ProductDetail::addonOptionName(name), shown);
    }

    void isUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::newRow("https with path") << "https://toko.example.com/menu?id=1" << true;
        QTest::newRow("no scheme") << "www.toko.id" << true;
        QTest::newRow("host and port") << "toko.co.id:8080/a" << true;
        QTest::newRow("category name") << "Minuman" << false;
        QTest::newRow("price text") << "Rp 15.000 - Rp 20.000" << false;
        QTest::newRow("decimal figure") << "12.5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dash") << "-" << false;
    }
    void isUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QCOMPARE(ProductDetail::isUrl(text), url);
    }

    void imageUrl_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("url");
        const QVariantMap item{{"attachments", QVariantList{QVariantMap{{"url", "http://img/item.png"}}}}};
        QTest::newRow("the entry's own") << QVariantMap{{"attachments", QVariantList{QVariantMap{{"url", "http://img/own.png"}}}},
                                                        {"products", QVariantList{item}}}
                                         << "http://img/own.png";
        QTest::newRow("first attachment without address: the item's")
            << QVariantMap{{"attachments", QVariantList{QVariant()}}, {"products", QVariantList{item}}} << "http://img/item.png";
        QTest::newRow("none") << QVariantMap{{"products", QVariantList{QVariantMap{}}}} << "";
    }
    void imageUrl()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, url);
        QCOMPARE(ProductDetail::imageUrl(entry), url);
    }
};

QTEST_GUILESS_MAIN(TestProductDetailRules)
#include "tst_productdetailrules.moc"
