// Built statements run on the SQLite handle store every kind of value as the Qt driver stores it.
#include "localfixture.h"

namespace {

// Type and value of each column of the one row in a table, as SQLite holds them.
QStringList stored(const QString &table)
{
    QSqlQuery q(DBProvider::db().database());
    QStringList out;
    for (int i = 0; i < 2; ++i) {
        q.exec(QStringLiteral("SELECT typeof(v), quote(v) FROM %1 WHERE k = %2").arg(table).arg(i));
        while (q.next())
            out << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    }
    return out;
}

} // namespace

class TestRawWrites : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    void valuesAsTheDriverBindsThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("empty text") << QVariant(QString(QLatin1String("")));
        QTest::newRow("text beyond ASCII") << QVariant(QStringLiteral("Kopi Susu \u00dc \u2615 it's"));
        QTest::newRow("integer") << QVariant(42);
        QTest::newRow("large integer") << QVariant(qint64(9007199254740993LL));
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("fraction") << QVariant(12.5);
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2));
        QTest::newRow("null bytes") << QVariant(QByteArray());
    }

    void valuesAsTheDriverBindsThem()
    {
        QFETCH(QVariant, value);
        DBProvider &db = DBProvider::db();
        for (const char *t : {"through_driver", "through_handle"})
            db.exec(QStringLiteral("CREATE TABLE %1 (k INTEGER, v TEXT)").arg(QLatin1String(t)), {});
        // The same statement twice, so the second run shows the first one's values are gone.
        for (int k = 0; k < 2; ++k) {
            db.exec(QStringLiteral("INSERT INTO through_driver VALUES (?, ?)"), {k, value});
            db.write(DbWrite{QStringLiteral("INSERT INTO through_handle VALUES (?, ?)"), {k, value}});
        }
        QCOMPARE(stored("through_handle"), stored("through_driver"));
    }

    // A refused statement fails with SQLite's text and leaves the statement usable.
    void refusedStatement()
    {
        DBProvider &db = DBProvider::db();
        const DbWrite first{QStringLiteral("INSERT INTO units (id, name) VALUES (?, ?)"), {QStringLiteral("u1"), QStringLiteral("Pcs")}};
        db.write(first);
        try {
            db.write(DbWrite{QStringLiteral("INSERT INTO units (id, name) VALUES (?, ?)"), {QStringLiteral("u1"), QStringLiteral("Box")}});
            QFAIL("a second row with the same id was stored");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("UNIQUE")), qPrintable(e.message()));
        }
        db.write(DbWrite{QStringLiteral("INSERT INTO units (id, name) VALUES (?, ?)"), {QStringLiteral("u2"), QStringLiteral("Box")}});
        QCOMPARE(db.getUnitById(QStringLiteral("u2")).name, QStringLiteral("Box"));
        QVERIFY_THROWS_EXCEPTION(DbError, db.write(DbWrite{QStringLiteral("INSERT INTO nowhere VALUES (?)"), {1}}));
    }

private:
    LocalStore m_store;
};

QTEST_GUILESS_MAIN(TestRawWrites)
#include "tst_rawwrites.moc"
