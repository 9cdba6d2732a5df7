/*
 * Checks the arithmetic and decisions behind the kit's controls: money texts, menu placement,
 * sheet dragging, list states, picture limits, choices and sync figures. Most cases are pairs: a
 * _data function fills a table, and Qt Test runs the function of the same name once per row. The
 * rules are mostly static functions that answer from their arguments alone. SheetExtent is the
 * exception: it keeps its size between calls, so each sheet case builds its own and brings it to
 * the start size first. No case leaves anything behind for another.
 */
#include "ui/helpers/kitrules.h"

#include <QTest>

class TestKitRules : public QObject
{
    Q_OBJECT
private slots:
    // Money texts: the symbol and a blank in front, none of either without a symbol.
    void money_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("rupiah") << "Rp" << 0 << "Rp 42,000";
        QTest::newRow("with decimals") << "Rp" << 2 << "Rp 42,000.00";
        // Without a symbol the blank goes too, so the text starts with the first digit.
        QTest::newRow("no symbol") << "" << 0 << "42,000";
    }
    void money()
    {
        QFETCH(QString, symbol);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(KitRules().money(42000, symbol, decimals), text);
    }

    // Menu placement: always below the button, 60 clear of both screen edges.
    void dropdown_data()
    {
        // Heights follow 60 per item plus 16: 3 items give 196, 9 give 556. The starting top is
        // the button's top + 22 + half its height, 100 + 22 + 22 = 144 in the first row; the later
        // rows show what moves it from there.
        QTest::addColumn<double>("buttonTop");
        QTest::addColumn<double>("buttonHeight");
        QTest::addColumn<int>("items");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scroll");
        // Screen 800 x 700: maximum menu height 580.
        QTest::newRow("short list at the 44-high button's lower edge") << 100.0 << 44.0 << 3 << 144.0 << 196.0 << 0.0;
        QTest::newRow("taller button: t + 22 + half its height") << 100.0 << 60.0 << 3 << 152.0 << 196.0 << 0.0;
        // The starting rule gives 10 + 22 + 10 = 42, which is less than 60 from the screen's top;
        // the menu then takes the button's own top, 10.
        QTest::newRow("near the top: at most 60 down") << 10.0 << 20.0 << 2 << 10.0 << 136.0 << 0.0;
        // 560 + 22 + 22 = 604 would end at 860, past 700 - 60 = 640, so the menu moves up to 640 -
        // 256 = 384.
        QTest::newRow("near the bottom: ends 60 above the screen bottom") << 560.0 << 44.0 << 4 << 384.0 << 256.0 << 0.0;
        // The lower limit gives way here: 640 is less than 600 + 60 = 660, so the menu may end at
        // 660 and starts at 660 - 556 = 104.
        QTest::newRow("never less than 60 below the button top") << 600.0 << 44.0 << 9 << 104.0 << 556.0 << 0.0;
        // 20 items would need 1216, so the height is cut to 700 - 120 = 580, and ending at 640
        // puts the top at 60. This is the one row with a scroll offset.
        QTest::newRow("long list limited to H - 120 and scrolled") << 100.0 << 44.0 << 20 << 60.0 << 580.0 << -92.0;
    }
    void dropdown()
    {
        QFETCH(double, buttonTop);
        QFETCH(double, buttonHeight);
        QFETCH(int, items);
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(double, scroll);
        const auto r = DropdownPlacement::place(QSizeF(800, 700), QRectF(200, buttonTop, 300, buttonHeight), items);
        QCOMPARE(r.top, top);
        QCOMPARE(r.height, height);
        QCOMPARE(r.scrollOffset, scroll);
        QCOMPARE(r.left, 184.0); // 16 before the button's start edge
        QCOMPARE(r.width, 340.0); // and 24 past its end edge
    }

    // The menu is 340 wide, as in the cases above. Left edge: 0 - 16 is below zero and becomes 0.
    // Right edge: 500 - 16 = 484 would end at 824, so the menu starts at 800 - 340 = 460. Right to
    // left swaps the margins, with 24 now on the left: 200 - 24 = 176.
    void dropdownClampedToScreen_data()
    {
        QTest::addColumn<double>("buttonLeft");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<double>("left");
        QTest::newRow("left edge") << 0.0 << false << 0.0;
        QTest::newRow("right edge") << 500.0 << false << 460.0;
        QTest::newRow("right to left") << 200.0 << true << 176.0;
    }
    void dropdownClampedToScreen()
    {
        QFETCH(double, buttonLeft);
        QFETCH(bool, rtl);
        QFETCH(double, left);
        const auto r = DropdownPlacement::place(QSizeF(800, 700), QRectF(buttonLeft, 100, 300, 44), 3, rtl);
        QCOMPARE(r.left, left);
    }

    // The sheet's size follows the drag: p pixels add p / H of the height, clamped.
    void sheetDrag_data()
    {
        // A negative delta is a drag up. With a height of 1000, -100 adds 0.1 to 0.6, and 200
        // takes 0.2 away. sheetTakes tells whether the sheet or the list gets the drag; when the
        // list gets it, the size stays as it was.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("delta");
        QTest::addColumn<bool>("listScrolled");
        QTest::addColumn<bool>("sheetTakes");
        QTest::addColumn<double>("after");
        QTest::newRow("drag up grows the sheet") << 0.6 << -100.0 << false << true << 0.7;
        QTest::newRow("drag down shrinks it") << 0.6 << 200.0 << false << true << 0.4;
        QTest::newRow("growth stops at the maximum") << 0.9 << -300.0 << false << false << 0.96;
        QTest::newRow("a scrolled list scrolls first") << 0.6 << 100.0 << true << false << 0.6;
        QTest::newRow("at the minimum a downward drag scrolls") << 0.0 << 50.0 << false << false << 0.0;
        // 0.1 - 0.5 falls below zero and is clamped, yet the sheet still takes the whole drag
        // because it was not at its minimum when the drag began.
        QTest::newRow("clamped at nothing") << 0.1 << 500.0 << false << true << 0.0;
    }
    void sheetDrag()
    {
        QFETCH(double, start);
        QFETCH(double, delta);
        QFETCH(bool, listScrolled);
        QFETCH(bool, sheetTakes);
        QFETCH(double, after);
        SheetExtent e(0, 0.96, 0.96);
        e.layout(1000); // 960 pixels stand for the maximum
        // A new extent stands at its maximum, so the start size has to be set before the drag.
        e.setCurrent(start);
        // Only the 0.9 row gets two drags: the first would reach 1.2 and is clamped to 0.96, and
        // it is the second, measured below, that the sheet must leave to the list.
        if (qFuzzyCompare(start, 0.9)) {
            e.drag(-300, false); // first step reaches the maximum
            QVERIFY(e.isAtMax());
        }
        const bool took = e.drag(delta, listScrolled) == SheetExtent::Target::Sheet;
        QCOMPARE(took, sheetTakes);
        // A fixed tolerance, because QCOMPARE's relative one has no room around an expected 0.
        QVERIFY(qAbs(e.current() - after) < 1e-9);
    }

    void sheetExtentFlags()
    {
        SheetExtent e(0, 0.96, 0.96);
        QVERIFY(qIsInf(e.availablePixels())); // until the first layout
        QVERIFY(e.isAtMax());
        QCOMPARE(e.additionalMaxExtent(), 0.0);
        // This is 1 as long as the sheet is above its minimum and drops to 0 once it gets there,
        // as the last check shows.
        QCOMPARE(e.additionalMinExtent(), 1.0); // a short list can still drag the sheet down
        // A height of zero gives pixels no size to stand for, so the call has to report false
        // rather than divide by it.
        e.layout(0);
        QVERIFY(!e.addPixelDelta(-50)); // nothing when no pixels are available
        e.layout(500);
        e.setCurrent(2);
        QCOMPARE(e.current(), 0.96);
        e.setCurrent(-1);
        QVERIFY(e.isAtMin());
        QCOMPARE(e.additionalMinExtent(), 0.0);
    }

    // The sign is the reverse of drag(): a positive velocity goes up and a negative one down. The
    // outcome otherwise matches dragging: down belongs to the sheet unless the list is scrolled,
    // up belongs to it until the maximum is reached.
    void sheetFling_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<bool>("listScrolled");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("no velocity") << 0.5 << 0.0 << false << false;
        QTest::newRow("down at the list top shrinks") << 0.96 << -800.0 << false << true;
        QTest::newRow("down with a scrolled list") << 0.96 << -800.0 << true << false;
        QTest::newRow("up at the maximum scrolls") << 0.96 << 800.0 << false << false;
        QTest::newRow("up below the maximum grows") << 0.5 << 800.0 << false << true;
    }
    void sheetFling()
    {
        QFETCH(double, size);
        QFETCH(double, velocity);
        QFETCH(bool, listScrolled);
        QFETCH(bool, sheet);
        // No layout() here: the target must follow from the size, the velocity's sign and the list
        // state alone, without a pixel height.
        SheetExtent e(0, 0.96, 0.96);
        e.setCurrent(size);
        QCOMPARE(e.fling(velocity, listScrolled) == SheetExtent::Target::Sheet, sheet);
    }

    // What the list's main area shows, in order of precedence.
    void mainArea_data()
    {
        // Loading is asked first. Without rows, TryAgain needs both offline and noConnection set;
        // any other empty case shows Empty. With rows, switchList picks List over Grid.
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("noConnection");
        QTest::addColumn<bool>("switchList");
        QTest::addColumn<int>("area");
        using A = ListRules::MainArea;
        QTest::newRow("loading beats the placeholder") << true << 0 << false << true << true << int(A::Loading);
        QTest::newRow("loading beats the rows") << true << 5 << true << true << true << int(A::Loading);
        QTest::newRow("offline and empty") << false << 0 << false << true << true << int(A::TryAgain);
        QTest::newRow("offline placeholder switched off") << false << 0 << false << false << true << int(A::Empty);
        QTest::newRow("online and empty") << false << 0 << true << true << true << int(A::Empty);
        QTest::newRow("empty grid shows the placeholder") << false << 0 << true << true << false << int(A::Empty);
        // Being offline matters only when there is nothing to show: three rows stay visible
        // without a connection.
        QTest::newRow("rows") << false << 3 << false << true << true << int(A::List);
        QTest::newRow("grid") << false << 3 << true << true << false << int(A::Grid);
    }
    void mainArea()
    {
        QFETCH(bool, loading);
        QFETCH(int, count);
        QFETCH(bool, online);
        QFETCH(bool, noConnection);
        QFETCH(bool, switchList);
        QFETCH(int, area);
        QCOMPARE(int(ListRules::mainArea(loading, count, online, noConnection, switchList)), area);
    }

    void loadMoreThreshold_data()
    {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<bool>("loads");
        QTest::newRow("below 90 %") << 899.0 << false;
        // The comparison is strict: with a maximum of 1000 the limit is 900, and only more than
        // that loads.
        QTest::newRow("exactly 90 % does not") << 900.0 << false;
        QTest::newRow("past 90 %") << 900.5 << true;
        QTest::newRow("at the end") << 1000.0 << true;
    }
    void loadMoreThreshold()
    {
        QFETCH(double, pixels);
        QFETCH(bool, loads);
        QCOMPARE(ListRules::shouldLoadMore(pixels, 1000), loads);
    }

    // The index counts from zero, so the last row is count - 1. A single row has no area although
    // it is also the last one.
    void loadMoreArea_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("area");
        QTest::newRow("one row never") << 0 << 1 << false;
        QTest::newRow("last of two") << 1 << 2 << true;
        QTest::newRow("not last") << 3 << 10 << false;
        QTest::newRow("last of ten") << 9 << 10 << true;
    }
    void loadMoreArea()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, area);
        QCOMPARE(ListRules::hasLoadMoreArea(index, count), area);
    }

    void swipeActions_data()
    {
        QTest::addColumn<bool>("del");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("serve");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("serve alone") << false << false << true << QStringList{"serve"};
        // The order of the list is fixed: delete, edit, serve. Switching one off closes the gap
        // and leaves the others in place.
        QTest::newRow("all three in order") << true << true << true << QStringList{"delete", "edit", "serve"};
        QTest::newRow("edit and serve") << false << true << true << QStringList{"edit", "serve"};
        QTest::newRow("none") << false << false << false << QStringList{};
    }
    void swipeActions()
    {
        QFETCH(bool, del);
        QFETCH(bool, edit);
        QFETCH(bool, serve);
        QFETCH(QStringList, actions);
        QCOMPARE(ListRules::swipeActions(del, edit, serve), actions);
    }

    void scrollFlag()
    {
        // A value is the flag to set, here the opposite of the one passed last; std::nullopt means
        // leave it alone, which is not the same as false. The fourth argument is what remains
        // after the view: 1000 - 100 = 900.
        QCOMPARE(ListRules::onScrollFlag(100, 0, 1000, 900, false), std::optional<bool>(true));
        QCOMPARE(ListRules::onScrollFlag(100, 0, 1000, 900, true), std::optional<bool>(false));
        QCOMPARE(ListRules::onScrollFlag(1000, 0, 1000, 0, false), std::nullopt); // nothing after the view
        QCOMPARE(ListRules::onScrollFlag(-20, 0, 1000, 1020, true), std::nullopt); // overscroll
        QCOMPARE(ListRules::gridColumns(true), 4);
        QCOMPARE(ListRules::gridColumns(false), 2);
        QCOMPARE(ListRules::gridColumnSpacing(true), 10.0);
        QCOMPARE(ListRules::gridColumnSpacing(false), 12.0);
    }

    // Pictures up to 2,000,000 bytes pass; larger ones are refused with the source's message.
    void pictureLimit_data()
    {
        // The limit is decimal, 2,000,000 and not 2 * 1024 * 1024 = 2,097,152, and the limit
        // itself still passes. The qint64 casts are needed because a cell must have exactly its
        // column's type.
        QTest::addColumn<int>("source");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("gallery exactly at the limit") << int(PictureRules::Source::Gallery) << qint64(2000000) << QString();
        QTest::newRow("gallery one byte over") << int(PictureRules::Source::Gallery) << qint64(2000001) << "Ukuran gambar melebihi 2MB";
        QTest::newRow("camera one byte over") << int(PictureRules::Source::Camera) << qint64(2000001) << "Image size exceeds 2MB";
        QTest::newRow("camera small") << int(PictureRules::Source::Camera) << qint64(512) << QString();
    }
    void pictureLimit()
    {
        QFETCH(int, source);
        QFETCH(qint64, bytes);
        QFETCH(QString, message);
        // The compression check uses the same strict limit as the refusal but does not ask for the
        // source.
        QCOMPARE(PictureRules::needsCompression(bytes), bytes > 2000000);
        const auto refusal = PictureRules::refusal(PictureRules::Source(source), bytes);
        // A picture that passes has no refusal at all; value_or() turns that into the empty text
        // of the table.
        QCOMPARE(refusal.value_or(QString()), message);
    }

    void rateColor_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("color");
        QTest::newRow("zero is grey") << "0.0" << "#A5AEBD";
        QTest::newRow("negative is red") << "-2.5" << "#EB3B5A";
        QTest::newRow("positive is blue") << "11" << "#2D98DA";
        // Grey belongs to the exact text "0.0", not to the number zero, so callers must keep the
        // one decimal to get it.
        QTest::newRow("zero written otherwise is blue") << "0" << "#2D98DA";
    }
    void rateColor()
    {
        QFETCH(QString, rate);
        QFETCH(QString, color);
        QCOMPARE(ChoiceRules::rateColor(rate), color);
    }

    void dateRange()
    {
        QCOMPARE(ChoiceRules::firstPickableDate(), QDate(2001, 1, 1));
        // 18250 days are 50 * 365, with no leap days counted. 13 of them fall in the range, so the
        // last date is 8 December 2076 and not the 21st.
        QCOMPARE(ChoiceRules::lastPickableDate(QDate(2026, 12, 21)), QDate(2026, 12, 21).addDays(18250));
        QCOMPARE(ChoiceRules::lastPickableDate(QDate(2026, 12, 21)), QDate(2076, 12, 8));
    }

    void choiceEntries()
    {
        QCOMPARE(ChoiceRules::avatarText(std::nullopt), QStringLiteral("A"));
        // One initial from each word; the comma does not count as a letter.
        QCOMPARE(ChoiceRules::avatarText(QStringLiteral("Budi, Santoso")), QStringLiteral("BS"));
        QCOMPARE(ChoiceRules::avatarColor(std::nullopt), QStringLiteral("#E57D1E"));
        // The selection may hold either the entry's id or its name, and both must find it.
        const QVariantMap byId{{"id", "7"}, {"name", "Kasir"}};
        QVERIFY(ChoiceRules::isSelected(byId, QStringLiteral("7")));
        QVERIFY(ChoiceRules::isSelected(byId, QStringLiteral("Kasir")));
        QVERIFY(!ChoiceRules::isSelected(byId, QStringLiteral("8")));
        // A null variant reads as an empty string, so a plain text comparison would mark a
        // nameless entry as selected when nothing is chosen.
        QVERIFY(!ChoiceRules::isSelected(QVariantMap{{"name", QVariant()}}, QString()));
    }

    void syncPercent_data()
    {
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<int>("percent");
        // 5 / 12 = 0.4167 arrives already rounded to two decimals, so the percentage is exactly
        // those digits.
        QTest::newRow("five of twelve") << "0.42" << 42;
        QTest::newRow("done") << "1.00" << 100;
        QTest::newRow("nothing") << "0.00" << 0;
    }
    void syncPercent()
    {
        QFETCH(QString, fraction);
        QFETCH(int, percent);
        QCOMPARE(SyncFigures::percent(fraction), percent);
    }
};

// Runs with a core application only, so these rules have to work without a GUI or a window system.
QTEST_GUILESS_MAIN(TestKitRules)
#include "tst_kitrules.moc"
