/*
 * Checks the size arithmetic of WindowSizing on plain rectangles and margins, so no window is ever
 * opened. Each slot ending in _data builds a table whose rows run one by one through the slot of
 * the same name. In the first table a size is expected back when the window is maximised and its
 * size equals the available area less the frame; otherwise the optional stays empty.
 */
#include "app/windowsizing.h"

#include <QTest>

// Registers the optional with Qt's metatype system, through which addColumn and QFETCH carry the
// expected value.
Q_DECLARE_METATYPE(std::optional<QSize>)

// Which size the desktop window holds, as a window manager hands it the screen.
class TestWindowSizing : public QObject
{
    Q_OBJECT

private slots:
    void heldSize_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Qt::WindowStates>("states");
        QTest::addColumn<std::optional<QSize>>("held");
        const QRect full(0, 0, 1920, 1080);
        const QMargins titleBar(0, 19, 0, 0);
        const Qt::WindowStates maximised(Qt::WindowMaximized);
        QTest::newRow("not maximised yet") << full << titleBar << QSize(1280, 800) << Qt::WindowStates()
                                           << std::optional<QSize>();
        // The state comes first, the size with a later configure event.
        QTest::newRow("maximised, size still the opening one")
            << full << titleBar << QSize(1280, 800) << maximised << std::optional<QSize>();
        // With no margins the target is 1920x1080, so a height of 1061 does not match yet.
        QTest::newRow("maximised, frame not known yet")
            << full << QMargins() << QSize(1920, 1061) << maximised << std::optional<QSize>();
        // 1080 less the 19 of the title bar leaves 1061, which is the given height.
        QTest::newRow("maximised and given the screen")
            << full << titleBar << QSize(1920, 1061) << maximised << std::optional<QSize>(QSize(1920, 1061));
        QTest::newRow("no frame drawn") << full << QMargins() << QSize(1920, 1080) << maximised
                                        << std::optional<QSize>(QSize(1920, 1080));
        QTest::newRow("small screen") << QRect(0, 0, 1366, 768) << titleBar << QSize(1366, 749) << maximised
                                      << std::optional<QSize>(QSize(1366, 749));
        // Width matches, but 768 - 19 = 749 and the height is 700; both dimensions have to agree.
        QTest::newRow("small screen, only the width given")
            << QRect(0, 0, 1366, 768) << titleBar << QSize(1366, 700) << maximised << std::optional<QSize>();
        // Height counts from the available area: 1048 - 19 = 1029. The offset of 32 plays no part.
        QTest::newRow("panel takes part of the screen")
            << QRect(0, 32, 1920, 1048) << titleBar << QSize(1920, 1029) << maximised
            << std::optional<QSize>(QSize(1920, 1029));
        // The size fits the screen exactly, so the state alone leads to the empty result.
        QTest::newRow("full screen counts as maximised only when asked")
            << full << QMargins() << QSize(1920, 1080) << Qt::WindowStates(Qt::WindowFullScreen)
            << std::optional<QSize>();
        // A default QRect is 0x0, which no real window size equals.
        QTest::newRow("no screen yet") << QRect() << QMargins() << QSize(1280, 800) << maximised
                                       << std::optional<QSize>();
    }
    void heldSize()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, size);
        QFETCH(Qt::WindowStates, states);
        QFETCH(std::optional<QSize>, held);
        QCOMPARE(WindowSizing::heldSize(available, frame, size, states), held);
    }

    void pretendedDevice_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone, before the frame is known") << QRect(0, 0, 390, 844) << QMargins() << QSize(390, 844);
        // 844 - 19 = 825: the frame is taken out of the pretended screen.
        QTest::newRow("phone in a frame") << QRect(0, 0, 390, 844) << QMargins(0, 19, 0, 0) << QSize(390, 825);
        QTest::newRow("tablet") << QRect(0, 0, 800, 1280) << QMargins() << QSize(800, 1280);
    }
    void pretendedDevice()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, size);
        QCOMPARE(WindowSizing::pretendedDeviceSize(available, frame), size);
    }
};

QTEST_GUILESS_MAIN(TestWindowSizing)
#include "tst_windowsizing.moc"
