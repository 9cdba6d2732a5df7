/*
 * Checks text lookup, change notification and the translation tables behind Lang. The lookup and
 * notification tests go through the one shared Lang::instance(), so a language set in one test
 * would carry over into the next if nothing put it back. The table and locale tests read
 * LangConfig directly and do not depend on the current language.
 */
#include "core/lang.h"

#include <QRegularExpression>
#include <QTest>

class TestLang : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and after every data row. switchingNotifies()
    // needs it: the last lookup row leaves "id" set, and without the reset its first switch to
    // "id" would change nothing and emit no signal.
    void cleanup() { Lang::instance()->setLanguage(QStringLiteral("en")); }

    void lookup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << "no_connection" << QStringList() << "No internet connection";
        QTest::newRow("id") << "id" << "no_connection" << QStringList() << "Tidak ada koneksi internet";
        // A key found in no table comes back as its own text, so a missing entry shows up on
        // screen instead of as a blank.
        QTest::newRow("unknown key is itself") << "id" << "not_a_key_of_the_tables" << QStringList() << "not_a_key_of_the_tables";
        QTest::newRow("unknown language falls back to en") << "fr" << "exit" << QStringList() << "Exit";
        QTest::newRow("argument") << "en" << "table_no" << QStringList{"12"} << "Table no 12";
        // With an empty argument list the placeholder stays in the text; it is not replaced by an
        // empty string.
        QTest::newRow("no argument keeps %s") << "en" << "table_no" << QStringList() << "Table no %s";
        QTest::newRow("id argument") << "id" << "last_sync_on" << QStringList{"1 Jan"} << "Sinkronisasi terakhir pada 1 Jan";
        QTest::newRow("extra arguments ignored") << "en" << "valid_until" << QStringList{"a", "b"} << "Valid until a";
        QTest::newRow("lang en") << "en" << "lang" << QStringList() << "en";
        QTest::newRow("lang id") << "id" << "lang" << QStringList() << "id";
    }

    void lookup()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        Lang::instance()->setLanguage(language);
        QCOMPARE(Lang::t(key, args), expected);
    }

    void switchingNotifies()
    {
        int changes = 0;
        connect(Lang::instance(), &Lang::languageChanged, this, [&] { ++changes; });
        Lang::instance()->setLanguage(QStringLiteral("id"));
        // Setting the language that is already current must not emit, so the count stays at 1
        // after two calls.
        Lang::instance()->setLanguage(QStringLiteral("id"));
        QCOMPARE(changes, 1);
        QCOMPARE(Lang::t(QStringLiteral("exit")), QStringLiteral("Keluar"));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        QCOMPARE(changes, 2);
        QCOMPARE(Lang::t(QStringLiteral("exit")), QStringLiteral("Exit"));
    }

    // Both tables are complete: the same keys, a text for each, placeholders only where taken.
    void tablesAreComplete()
    {
        const auto &keys = LangConfig::keys();
        const auto en = keys.value(QStringLiteral("en"));
        const auto id = keys.value(QStringLiteral("id"));
        // The sizes are fixed numbers, so adding or removing a key means changing both. Equal
        // sizes also let the loop below check in one direction only: if every en key is in id, id
        // has no room for an extra one.
        QCOMPARE(en.size(), 802);
        QCOMPARE(id.size(), 802);
        const QSet<QString> withArgs = {"synchronizing_percent", "last_sync_on", "transaction_not_posted_yet",
                                        "product_code_has_been_used", "failed_to_connect_to_printer", "table_no",
                                        "valid_until", "unsynced_documents_will_be_deleted",
                                        "csv_empty_header", "csv_short_row", "import_partial", "import_row_refused",
                                        "import_stopped"};
        for (auto it = en.cbegin(); it != en.cend(); ++it) {
            QVERIFY2(id.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(!it.value().trimmed().isEmpty(), qPrintable(it.key()));
            QVERIFY2(!id.value(it.key()).trimmed().isEmpty(), qPrintable(it.key()));
            // The comparison with takes works both ways: a listed key must have %s in both
            // languages, and an unlisted key must have it in neither. A new text with a
            // placeholder therefore has to be added to withArgs.
            const bool takes = withArgs.contains(it.key());
            QVERIFY2(it.value().contains(QStringLiteral("%s")) == takes, qPrintable(it.key()));
            QVERIFY2(id.value(it.key()).contains(QStringLiteral("%s")) == takes, qPrintable(it.key()));
        }
        // Lower-case words or digits joined by single underscores: "table_no" matches, "table__no"
        // and "_table" do not. seeOrder is the one exempted key.
        static const QRegularExpression keyShape(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
        for (const QString &k : en.keys())
            QVERIFY2(k == u"seeOrder" || keyShape.match(k).hasMatch(), qPrintable(k));
    }

    void locales()
    {
        const auto &l = LangConfig::locales();
        // A failed QCOMPARE returns from the test, so the at() calls below run only when both
        // entries exist. Their order is part of the check.
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).locale, QStringLiteral("en"));
        QCOMPARE(l.at(1).name, QStringLiteral("Indonesia"));
    }
};

QTEST_GUILESS_MAIN(TestLang)
#include "tst_lang.moc"
