/*
 * Checks the fling in two layers: ClampingFling as a plain function of time, then SheetExtentState
 * running such a fling in real time. The curve tests need no event loop and sample position and
 * speed directly. The sheet tests wait for listFling, which ends each fling the sheet has taken
 * and carries the velocity left over. Velocities are in pixels per second, while the sheet's size
 * is a fraction of the height given to layout().
 */
#include "ui/helpers/sheetextentitem.h"

#include <QSignalSpy>
#include <QTest>

// The sheet's fling: it leaves with the release velocity, slows down to rest, and hands what is
// left of it to the list when the sheet meets an end.
class TestSheetFling : public QObject
{
    Q_OBJECT

private slots:
    void curve_data()
    {
        QTest::addColumn<double>("velocity");
        QTest::newRow("slow up") << 300.0;
        QTest::newRow("up") << 1000.0;
        QTest::newRow("down") << -1000.0;
        QTest::newRow("fast up") << 3000.0;
    }
    void curve()
    {
        QFETCH(double, velocity);
        const ClampingFling fling(100, velocity);
        // distance() carries no sign, so the direction is put back by hand: at -1000 the fling
        // must end at 100 minus its distance.
        const double sign = velocity > 0 ? 1 : -1;
        QVERIFY(fling.duration() > 0);
        QVERIFY(qAbs(fling.dx(0) - velocity) < 1e-9 * qAbs(velocity));
        QCOMPARE(fling.x(0), 100.0);
        QVERIFY(qAbs(fling.x(fling.duration()) - (100 + sign * fling.distance())) < 1e-9);
        // Comparing with 0.0 leaves no rounding slack, so the speed at the end must be exactly
        // zero. Past the end the position stays where it is.
        QCOMPARE(fling.dx(fling.duration()), 0.0);
        QCOMPARE(fling.x(fling.duration() + 1), fling.x(fling.duration()));
        QVERIFY(fling.isDone(fling.duration()));
        QVERIFY(!fling.isDone(fling.duration() / 2));
        // Always onwards, always slower.
        double lastX = fling.x(0), lastV = qAbs(fling.dx(0));
        // Fifty equal steps, the last one exactly at the end of the fling. Multiplying by the sign
        // lets one check serve both directions; the 1e-9 on the speed only absorbs rounding.
        for (int i = 1; i <= 50; ++i) {
            const double t = fling.duration() * i / 50;
            QVERIFY(sign * (fling.x(t) - lastX) >= 0);
            QVERIFY(qAbs(fling.dx(t)) <= lastV + 1e-9);
            lastX = fling.x(t);
            lastV = qAbs(fling.dx(t));
        }
        // Twice as fast travels further.
        QVERIFY(ClampingFling(0, 2 * velocity).distance() > fling.distance());
    }

    void restingVelocityGoesNowhere()
    {
        // The threshold itself already counts as rest: no duration, done at time 0, and still at
        // 40 half a second later.
        const ClampingFling fling(40, ClampingFling::toleranceVelocity);
        QCOMPARE(fling.duration(), 0.0);
        QCOMPARE(fling.x(0.5), 40.0);
        QVERIFY(fling.isDone(0));
    }

    // Who ends up with the fling (positive: finger up), on a sheet of 0..0.9 over 800 pixels.
    void sheetFling_data()
    {
        // The rows follow from the room left in pixels. From 0.2 up to 0.9 there are 560, more
        // than a fling at 1000 covers; from 0.6 there are only 240, which 3000 overruns.
        // Downwards, 0.8 leaves 640 and 0.3 leaves 240.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<bool>("listScrolled");
        QTest::addColumn<bool>("sheetTakes");
        QTest::addColumn<QString>("end"); // "rest", "max", "min"
        QTest::newRow("a scrolled list flings itself down") << 0.6 << -1000.0 << true << false << "";
        QTest::newRow("at the maximum the list flings up") << 0.9 << 1000.0 << false << false << "";
        QTest::newRow("up runs out below the maximum") << 0.2 << 1000.0 << false << true << "rest";
        QTest::newRow("down runs out above nothing") << 0.8 << -1000.0 << false << true << "rest";
        QTest::newRow("up meets the maximum, the list goes on") << 0.6 << 3000.0 << false << true << "max";
        QTest::newRow("down at the list top meets nothing") << 0.3 << -3000.0 << false << true << "min";
    }
    void sheetFling()
    {
        QFETCH(double, start);
        QFETCH(double, velocity);
        QFETCH(bool, listScrolled);
        QFETCH(bool, sheetTakes);
        QFETCH(QString, end);
        SheetExtentState sheet;
        sheet.setMinSize(0);
        sheet.setMaxSize(0.9);
        sheet.layout(800);
        sheet.setCurrent(start);
        QSignalSpy handed(&sheet, &SheetExtentState::listFling);
        // The return value says whether the sheet took the fling. If not, the size must be
        // untouched and nothing may be running.
        QCOMPARE(sheet.fling(velocity, listScrolled), sheetTakes);
        if (!sheetTakes) {
            QVERIFY(!sheet.flinging());
            QCOMPARE(sheet.current(), start);
            return;
        }
        QVERIFY(sheet.flinging());
        // The signal also comes when the fling simply runs out, then with a velocity of 0, so one
        // wait covers all three ends.
        QTRY_COMPARE_WITH_TIMEOUT(handed.size(), 1, 5000);
        QVERIFY(!sheet.flinging());
        const double left = handed.first().first().toDouble();
        // Turns the change in fraction back into pixels: from 0.2 to 0.5 would be 240.
        const double travelled = (sheet.current() - start) * 800;
        if (end == QLatin1String("rest")) {
            QCOMPARE(left, 0.0);
            // Rests where the fling ran out: its whole distance, no snapping to an end.
            QVERIFY(qAbs(qAbs(travelled) - ClampingFling(0, velocity).distance()) < 1);
        } else if (end == QLatin1String("max")) {
            QVERIFY(sheet.atMax());
            // What is left must exceed the resting tolerance, or the list's own fling would have
            // no duration. On the way down the same holds with a negative sign.
            QVERIFY(left > ClampingFling::toleranceVelocity);
        } else {
            QVERIFY(sheet.atMin());
            QVERIFY(left < -ClampingFling::toleranceVelocity);
        }
    }

    // Setting the size by hand (the sheet opening again) ends a running fling.
    void settingTheSizeStopsTheFling()
    {
        SheetExtentState sheet;
        sheet.layout(800);
        sheet.setCurrent(0.3);
        QVERIFY(sheet.fling(1000, false));
        sheet.setCurrent(0.6);
        QVERIFY(!sheet.flinging());
        // Gives a leftover animation step time to show itself; without the wait the size would be
        // right even if the fling were still going.
        QTest::qWait(50);
        QCOMPARE(sheet.current(), 0.6);
    }
};

QTEST_MAIN(TestSheetFling)
#include "tst_sheetfling.moc"
