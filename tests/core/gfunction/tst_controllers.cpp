/*
 * Checks the controllers behind sliding panels and the list scroll flag. A form reaches its panel
 * state through the shared Container, so what one form opens is visible to whoever looks the same
 * controller up there. The tests therefore compare the form's view with the registered object, and
 * cleanup() empties the Container between runs. The slots ending in _data feed rows to the test of
 * the same name.
 */
#include "core/container.h"
#include "core/controllers/formcontroller.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/controllers/panelglobalcontroller.h"

#include <QSignalSpy>
#include <QTest>

class TestControllers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and after each data row, so a controller registered by
    // one run is not found by the next.
    void cleanup() { Container::instance().reset(); }

    void openPanelWithoutHeight_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("height");
        QTest::newRow("phone") << false << 750.0;
        QTest::newRow("tablet") << true << 700.0;
    }

    // Without a height the panel takes the screen height less 50 (100 on a tablet).
    void openPanelWithoutHeight()
    {
        QFETCH(bool, tablet);
        QFETCH(double, height);
        FormController form;
        PanelGlobalController *panels = Container::instance().find<PanelGlobalController>();
        QVERIFY(panels);
        // The spy records emissions from its creation on, so it has to exist before openPanel().
        QSignalSpy opened(form.panelController(), &SlidingPanelController::openRequested);
        panels->setMaxHeight(300); // left over from another panel
        form.openPanel("country");
        QCOMPARE(opened.count(), 1);
        QCOMPARE(panels->panelOpen(), QStringLiteral("country"));
        QCOMPARE(panels->maxHeight(), 0.0);
        QCOMPARE(panels->panelHeight(800, tablet), height);
    }

    void openPanelWithHeight()
    {
        FormController form;
        form.openPanel("pickImage", 300.0);
        PanelGlobalController *panels = form.panelGlobalController();
        QCOMPARE(panels->maxHeight(), 300.0);
        // An explicit height is used as it is: 300 stays 300, where a panel without one would get
        // 800 - 50 = 750.
        QCOMPARE(panels->panelHeight(800, false), 300.0);
        panels->panelClosed();
        QCOMPARE(panels->panelOpen(), QString());
        QCOMPARE(panels->maxHeight(), 0.0);
        QCOMPARE(PanelGlobalController::missingPanelText("outlet"), QStringLiteral("Panel Type outlet not found"));
    }

    // Form controllers share the registered panel state.
    void formsShareThePanelState()
    {
        // Registered before the forms are built, so that both pick up this instance.
        auto *registered = Container::instance().put(new PanelGlobalController);
        FormController a, b;
        QCOMPARE(a.panelGlobalController(), registered);
        QCOMPARE(b.panelGlobalController(), registered);
        a.initialValue(QVariantMap{{"user", "budi"}});
        QCOMPARE(a.formData().toMap().value("user").toString(), QStringLiteral("budi"));
        QVERIFY(!a.isLoading());
    }

    void scrollFlag_data()
    {
        QTest::addColumn<bool>("towardsEnd");
        QTest::addColumn<bool>("overScrolled");
        QTest::addColumn<bool>("contentBelow");
        QTest::addColumn<bool>("expected");
        QTest::newRow("down") << true << false << true << true;
        QTest::newRow("up brings the button back") << false << false << true << false;
        QTest::newRow("over-scrolled ignored") << false << true << true << true;
        QTest::newRow("nothing below ignored") << false << false << false << true;
    }

    void scrollFlag()
    {
        QFETCH(bool, towardsEnd);
        QFETCH(bool, overScrolled);
        QFETCH(bool, contentBelow);
        QFETCH(bool, expected);
        ModulesGlobalController *m = ModulesGlobalController::to();
        QCOMPARE(ModulesGlobalController::to(), m);
        // Set before the spy is attached, so this change is not counted.
        m->setIsOnScroll(true);
        QSignalSpy changed(m, &ModulesGlobalController::isOnScrollChanged);
        m->listScrolled(towardsEnd, overScrolled, contentBelow);
        QCOMPARE(m->isOnScroll(), expected);
        // The flag starts true, so a signal is due just when the row turns it false; setting the
        // same value again stays silent.
        QCOMPARE(changed.count(), expected ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestControllers)
#include "tst_controllers.moc"
