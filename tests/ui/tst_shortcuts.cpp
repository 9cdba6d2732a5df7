/*
 * Tests the key matching rule on its own, then the way from RawKeyboard to the shortcut signal of
 * KeyBoardShortcuts items in a real window. Key events are fed to RawKeyboard directly, so neither
 * window focus nor a physical keyboard plays a part. The keyboard is one shared object that
 * remembers held keys, which is why Fixture clears it before and after each use. A wrapper fires
 * when the held keys match its set and it is fully visible.
 */
#include "ui/helpers/keyboardshortcuts.h"

#include <QGuiApplication>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ShortcutKeys;

class TestShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void matching_data()
    {
        // The held keys must be the whole set and nothing more, with the left, right and plain
        // forms of a modifier counting as one key. So right Shift with O fires a set of left Shift
        // and O, while O alone does not.
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QList<int>>("keySet");
        QTest::addColumn<bool>("fires");
        QTest::newRow("Control+E") << QList<int>{Qt::Key_Control, Qt::Key_E} << QList<int>{Qt::Key_Control, Qt::Key_E} << true;
        QTest::newRow("order does not matter") << QList<int>{Qt::Key_E, Qt::Key_Control} << QList<int>{Qt::Key_Control, Qt::Key_E} << true;
        QTest::newRow("extra Shift blocks Control+E") << QList<int>{Qt::Key_Control, Qt::Key_Shift, Qt::Key_E} << QList<int>{Qt::Key_Control, Qt::Key_E} << false;
        QTest::newRow("F2 with another key held") << QList<int>{Qt::Key_F2, Qt::Key_A} << QList<int>{Qt::Key_F2} << false;
        QTest::newRow("F8 alone") << QList<int>{Qt::Key_F8} << QList<int>{Qt::Key_F8} << true;
        QTest::newRow("right Shift matches left Shift") << QList<int>{int(ShiftRight), Qt::Key_O} << QList<int>{int(ShiftLeft), Qt::Key_O} << true;
        QTest::newRow("Shift matches left Shift") << QList<int>{Qt::Key_Shift, Qt::Key_O} << QList<int>{int(ShiftLeft), Qt::Key_O} << true;
        QTest::newRow("right Control, left Control") << QList<int>{int(ControlRight), Qt::Key_E} << QList<int>{int(ControlLeft), Qt::Key_E} << true;
        QTest::newRow("Super is Meta") << QList<int>{Qt::Key_Super_L, Qt::Key_W} << QList<int>{int(MetaLeft), Qt::Key_W} << true;
        QTest::newRow("part of the set held") << QList<int>{Qt::Key_O} << QList<int>{Qt::Key_Shift, Qt::Key_O} << false;
        QTest::newRow("empty set never fires") << QList<int>{Qt::Key_O} << QList<int>{} << false;
    }
    void matching()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, keySet);
        QFETCH(bool, fires);
        // Turning the lists into sets drops their order, so the two Control+E rows pass equal
        // sets.
        QCOMPARE(matches(QSet<int>(held.begin(), held.end()), QSet<int>(keySet.begin(), keySet.end())), fires);
    }

    // Key-down events count, repeats included; key-up never fires; released keys leave the set.
    void keyDownAndRepeats()
    {
        Fixture f;
        auto *w = f.wrapper({Qt::Key_Control, Qt::Key_E});
        QSignalSpy fired(w, &KeyBoardShortcuts::shortcut);
        auto *kb = RawKeyboard::instance();
        // The arguments are key down, key, repeat and modifiers. Control alone is only part of the
        // set, so nothing fires yet.
        kb->handleKey(true, Qt::Key_Control, false, Qt::ControlModifier);
        QCOMPARE(fired.size(), 0);
        kb->handleKey(true, Qt::Key_E, false, Qt::ControlModifier);
        QCOMPARE(fired.size(), 1);
        kb->handleKey(true, Qt::Key_E, true, Qt::ControlModifier); // held: the keyboard repeats
        QCOMPARE(fired.size(), 2);
        // Control stays down through this release, which leaves it as the only held key for the
        // next step.
        kb->handleKey(false, Qt::Key_E, false, Qt::ControlModifier);
        QCOMPARE(fired.size(), 2);
        // Held is now Control and Shift, and the E that follows makes three keys against a set of
        // two, so the count stays at 2.
        kb->handleKey(true, Qt::Key_Shift, false, Qt::ControlModifier | Qt::ShiftModifier);
        kb->handleKey(true, Qt::Key_E, false, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fired.size(), 2); // Control+Shift+E is not Control+E
        kb->handleKey(false, Qt::Key_Shift, false, Qt::ControlModifier);
        kb->handleKey(false, Qt::Key_E, false, Qt::ControlModifier);
        kb->handleKey(false, Qt::Key_Control, false, Qt::NoModifier);
        // Each key pressed above has been released once. One left behind would count as an extra
        // key and block every later match.
        QVERIFY(kb->held().isEmpty());
    }

    // Two fully visible wrappers with the same set both fire, in the order they registered.
    void everyListenerInOrder()
    {
        Fixture f;
        QStringList order;
        auto *a = f.wrapper({Qt::Key_F1});
        auto *b = f.wrapper({Qt::Key_F1});
        connect(a, &KeyBoardShortcuts::shortcut, this, [&] { order << "a"; });
        connect(b, &KeyBoardShortcuts::shortcut, this, [&] { order << "b"; });
        f.press(Qt::Key_F1);
        QCOMPARE(order, (QStringList{"a", "b"}));
    }

    void withoutHandlerIgnoresKeys()
    {
        Fixture f;
        auto *w = f.wrapper({Qt::Key_F3});
        // Makes sure the press really reaches a listening wrapper; otherwise the test would pass
        // without trying anything.
        QVERIFY(w->listening());
        f.press(Qt::Key_F3); // no connection: nothing to run, nothing fails
    }

    // Only a fully visible wrapper listens: hidden or partly clipped ones do not fire.
    void onlyWhileFullyVisible_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("fires");
        QTest::newRow("fully visible") << "visible" << true;
        QTest::newRow("hidden (covered page)") << "hidden" << false;
        QTest::newRow("partly scrolled out") << "clipped" << false;
        QTest::newRow("outside the window") << "outside" << false;
    }
    void onlyWhileFullyVisible()
    {
        QFETCH(QString, state);
        QFETCH(bool, fires);
        Fixture f;
        auto *w = f.wrapper({Qt::Key_F2});
        QSignalSpy fired(w, &KeyBoardShortcuts::shortcut);
        if (state == "hidden")
            w->parentItem()->setVisible(false);
        else if (state == "clipped") {
            w->parentItem()->setClip(true);
            // The page now cuts off the lower 20 of the wrapper's 40 pixels. Clipping must be on
            // as well, since an item without it lets its children show beyond its edges.
            w->parentItem()->setSize(QSizeF(100, 20)); // the wrapper is 100 x 40
        } else if (state == "outside")
            w->setY(1000);
        // No frame is awaited between the change and the key, so the new state must already count
        // when the key arrives.
        f.press(Qt::Key_F2);
        QCOMPARE(fired.size(), fires ? 1 : 0);
        QCOMPARE(w->listening(), fires);
        // Shown again in full: it listens and fires again.
        w->parentItem()->setVisible(true);
        // All changes are undone whichever row ran, so each row continues from the same layout.
        w->parentItem()->setClip(false);
        w->setY(0);
        w->parentItem()->setSize(QSizeF(400, 300));
        QTRY_VERIFY(w->listening()); // the next painted frame finds it fully visible
        f.press(Qt::Key_F2);
        // The spy counts from the start of the test: the visible row goes from 1 to 2, the others
        // from 0 to 1.
        QCOMPARE(fired.size(), fires ? 2 : 1);
    }

private:
    // A shown window with one page that fills it, and wrappers placed on that page. It sits
    // outside the slots section so that its helpers are not run as tests.
    struct Fixture
    {
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        QQuickItem *page = nullptr;
        QList<KeyBoardShortcuts *> wrappers;
        Fixture()
        {
            window->resize(400, 300);
            window->show();
            page = new QQuickItem(window->contentItem());
            page->setSize(QSizeF(400, 300));
            // A test that failed halfway may have left keys held, and those would spoil the
            // matches of the next one.
            RawKeyboard::instance()->clearHeld();
        }
        ~Fixture()
        {
            // setParentItem() sets only the visual parent, so nothing else deletes the wrappers.
            // They go while the window and page still exist; the window follows as a member.
            qDeleteAll(wrappers);
            RawKeyboard::instance()->clearHeld();
        }
        KeyBoardShortcuts *wrapper(const QList<int> &keys)
        {
            auto *w = new KeyBoardShortcuts;
            w->setParentItem(page);
            w->setSize(QSizeF(100, 40));
            QVariantList set;
            for (int k : keys)
                set << k;
            w->setKeySet(set);
            // The QML engine makes this call for items it creates; this one comes from plain C++.
            // It follows parent, size and key set, as it would in QML, and goes through the
            // interface because QQuickItem declares the method protected.
            static_cast<QQmlParserStatus *>(w)->componentComplete();
            wrappers << w;
            return w;
        }
        // Down and up together, so no key stays held and a second press of the same key can match
        // again.
        void press(int key)
        {
            RawKeyboard::instance()->handleKey(true, key, false);
            RawKeyboard::instance()->handleKey(false, key, false);
        }
    };
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
