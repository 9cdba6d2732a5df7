/*
 * Opens the close-cashier page in a window against a signed-in office and checks what a cashier
 * sees of one shift. For each data row, init resets the shared Navigator and Container before the
 * office starts; summary then stores the shift, lets the controller load it and hands that
 * controller to the page. The checks read the page's visible text items, and a Return key press
 * must end on the home route.
 */
#include "modules/close-cashier/closecashiercontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CloseCashierPlugin)

namespace {
// The visible text items of the page, in tree order.
QList<QQuickItem *> texts(QQuickItem *root)
{
    // A hidden item drops out with its whole subtree, while a text item comes before the texts
    // nested in it.
    QList<QQuickItem *> out;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        // QML can give a text item a class name with a generated suffix, so only the start of the
        // name is compared.
        if (QByteArray(child->metaObject()->className()).startsWith("QQuickText") && child->property("text").isValid())
            out << child;
        out << texts(child);
    }
    return out;
}

// Takes the first exact match; nullptr for no match is how summary sees that the unposted notice
// is absent.
QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    for (QQuickItem *t : texts(root)) {
        if (t->property("text").toString() == text)
            return t;
    }
    return nullptr;
}
} // namespace

class TestCloseCashierScreen : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

private slots:
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}}));
        Navigator::instance().addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute("/close_cashier", QUrl(QStringLiteral("qrc:/none.qml")));
    }

    // The difference follows its own sign; the unposted row shows only with unposted invoices.
    void summary_data()
    {
        QTest::addColumn<double>("ending");
        QTest::addColumn<QJsonArray>("unsynced");
        QTest::addColumn<QColor>("differenceColour");
        // Opening 200000 plus 50000 in makes 250000, so an ending balance of 240000 is 10000 short
        // and 260000 is 10000 over.
        QTest::newRow("short, unposted") << 240000.0 << QJsonArray{"INV-1"} << QColor("#EB3B5A");
        QTest::newRow("over, all posted") << 260000.0 << QJsonArray{} << QColor("#20BF6B");
    }
    void summary()
    {
        QFETCH(double, ending);
        QFETCH(QJsonArray, unsynced);
        QFETCH(QColor, differenceColour);
        m_office->insert(SignedInOffice::kSlug, "shift_managements",
                         QJsonObject{{"id", "s1"}, {"unsync_invoice_numbers", unsynced},
                                     {"cash_amount", QJsonObject{{"beginning_balance", 200000}, {"mutation_in", 50000},
                                                                 {"ending_balance", ending}}}});
        Navigator::instance().go("/close_cashier", QStringLiteral("s1"));
        // Declared before the view so that it is destroyed after it, since the page holds a plain
        // pointer to it.
        CloseCashierController controller;
        waitTask(controller.getCurrentCashierManagement("s1"));

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setInitialProperties({{"controller", QVariant::fromValue<QObject *>(&controller)}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/CloseCashier.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.resize(1280, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The wanted text comes from the controller itself, so this proves that the page shows it;
        // the row's own expectation is the colour.
        QQuickItem *difference = textItem(view.rootObject(), controller.calculateBalanceDifferent());
        QVERIFY(difference);
        QCOMPARE(difference->property("color").value<QColor>(), differenceColour);
        QCOMPARE(textItem(view.rootObject(), Lang::t("transaction_has_not_been_posted")) != nullptr, !unsynced.isEmpty());

        view.rootObject()->forceActiveFocus();
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(Navigator::instance().currentName(), QString("/home"));
    }
};

QTEST_MAIN(TestCloseCashierScreen)
#include "tst_closecashierscreen.moc"
