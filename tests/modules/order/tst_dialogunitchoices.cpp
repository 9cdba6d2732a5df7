// The unit choosers' rows for an item: its own unit first, then the conversions into it in the
// item's order; the cart's menu keeps its chosen item.
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/screens/unitchoices.h"

#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The id follows from the name, so two units with the same name are the same unit by either field.
QJsonObject unit(const QString &name)
{
    return {{"id", "u-" + name}, {"name", name}};
}

// "box>pcs" is a conversion from box to pcs.
QJsonObject conversion(const QString &text)
{
    // The text needs its '>', as both ends are read by position. "box>pcs" becomes id "c-box>pcs"
    // with unit "u-box" and target "u-pcs".
    const QStringList ends = text.split(QLatin1Char('>'));
    return {{"id", "c-" + text}, {"unit", unit(ends.at(0))}, {"target", unit(ends.at(1))}, {"conversion", 12},
            {"conversion_value", 12}};
}

// Built as JSON and then turned into a variant map, nested unit and conversions included, which is
// the form UnitChoices::of() takes.
QVariantMap itemIn(const QString &own, const QStringList &conversions)
{
    QJsonArray list;
    for (const QString &c : conversions)
        list.append(conversion(c));
    return QJsonObject{{"id", "i-1"}, {"name", "Tea"}, {"unit", unit(own)}, {"unit_conversions", list}}.toVariantMap();
}

// The rows as "unit>target".
QStringList rowsOf(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &row : rows) {
        const QVariantMap c = row.toMap();
        out << c.value("unit").toMap().value("name").toString() + ">" + c.value("target").toMap().value("name").toString();
    }
    return out;
}

} // namespace

class TestDialogUnitChoices : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Preferences and database are pointed at the temporary folder before a test first asks
        // for the cart.
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    // Drops the registered controllers, so a chosen item can't carry over into the next test.
    void cleanup() { Container::instance().reset(); }

    void rows_data()
    {
        QTest::addColumn<QStringList>("conversions");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no conversions: its own unit") << QStringList{} << QStringList{"pcs>pcs"};
        // Only conversions whose target is the item's own unit count: "pcs>pack" leads away from
        // pcs and is left out.
        QTest::newRow("into pcs, out of pcs") << QStringList{"box>pcs", "pcs>pack"} << QStringList{"pcs>pcs", "box>pcs"};
        // The own unit's row is added in any case, so a "pcs>pcs" among the conversions must not
        // show up a second time.
        QTest::newRow("its own unit once") << QStringList{"pcs>pcs", "box>pcs"} << QStringList{"pcs>pcs", "box>pcs"};
        QTest::newRow("between two other units") << QStringList{"box>pack"} << QStringList{"pcs>pcs"};
        // "crate>box" falls out because its target is box; pack stays ahead of box as in the item,
        // with no sorting by name.
        QTest::newRow("in the item's order") << QStringList{"pack>pcs", "crate>box", "box>pcs"}
                                             << QStringList{"pcs>pcs", "pack>pcs", "box>pcs"};
    }
    void rows()
    {
        QFETCH(QStringList, conversions);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsOf(UnitChoices().of(itemIn("pcs", conversions))), rows);
    }

    // The rule is the menu's: the menu's chosen item stays, and no screen is told of anything.
    void theMenuKeepsItsItem()
    {
        OrdersController *cart = OrdersController::to();
        ProductVariantModel chosen;
        chosen.id = QStringLiteral("i-chosen");
        chosen.name = QStringLiteral("Large");
        cart->setChosenItem(chosen);
        // The spy starts after setChosenItem(), so a signal from that call isn't counted and the 0
        // below speaks for UnitChoices alone.
        QSignalSpy modal(cart, &OrdersController::orderModalSectionChanged);
        // Two rows, pcs itself and box, show that the rule really ran before the chosen item is
        // checked for being unchanged.
        QCOMPARE(UnitChoices().of(itemIn("pcs", {"box>pcs"})).size(), 2);
        QCOMPARE(cart->selectedVariantProduct.id, std::optional<QString>(QStringLiteral("i-chosen")));
        QCOMPARE(cart->selectedVariantProduct.name, QStringLiteral("Large"));
        QCOMPARE(modal.size(), 0);
    }
};

QTEST_MAIN(TestDialogUnitChoices)
#include "tst_dialogunitchoices.moc"
