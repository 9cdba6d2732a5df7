// The store's writer thread: pieces queued together share one transaction and report stored only
// once it is committed, a failing piece loses only its own rows unless SQLite dropped the whole
// transaction, and a sale waiting for the write lock gets in after the piece being written.
#include "localfixture.h"

#include "store/bulkwriter.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDriver>
#include <atomic>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

namespace {

Contact contact(const QString &id)
{
    Contact c;
    c.id = id;
    c.name = QStringLiteral("Contact ") + id;
    c.code = id;
    c.isCustomer = true;
    c.created.time = c.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return c;
}

// On the writer's thread: rows piece-<n>-0 … piece-<n>-<count - 1> in the writer's transaction.
void writeRows(int piece, int count, const std::function<void()> &after = {})
{
    BulkWriter::current()->inTransaction([&] {
        for (int i = 0; i < count; ++i)
            DBProvider::db().write(DBProvider::contactAddWrite(contact(QStringLiteral("piece-%1-%2").arg(piece).arg(i))));
        if (after)
            after();
    });
}

qint64 rowsOf(int piece)
{
    return LocalStore::scalar(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE id LIKE ?"),
                              {QStringLiteral("piece-%1-%").arg(piece)})
        .toLongLong();
}

bool failed(QFuture<void> f)
{
    try {
        f.waitForFinished();
    } catch (...) {
        return true;
    }
    return false;
}

// The writer's own connection, from a piece running on its thread.
sqlite3 *writerHandle()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(QLatin1String("nelto_bulk_")))
            continue;
        const QVariant v = QSqlDatabase::database(name, false).driver()->handle();
        return *static_cast<sqlite3 *const *>(v.constData());
    }
    return nullptr;
}

} // namespace

class TestBulkWriter : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store.reset();
        m_writer = &DBProvider::db().bulkWriter();
    }

    // Pieces held back behind a first one run in one transaction: none of them reports stored,
    // nor is seen by the UI thread's connection, before the last one is done.
    void queuedPiecesReportStoredOnceCommitted()
    {
        QSemaphore go, checked, inLast;
        QList<QFuture<void>> pieces;
        pieces << m_writer->run([&] {
            go.acquire();
            writeRows(0, 10);
        });
        pieces << m_writer->run([&] { writeRows(1, 10); });
        pieces << m_writer->run([&] {
            writeRows(2, 10, [&] {
                inLast.release();
                checked.acquire();
            });
        });
        go.release();
        inLast.acquire();
        const bool earlyDone = pieces.at(0).isFinished() || pieces.at(1).isFinished();
        const qint64 earlyRows = rowsOf(0) + rowsOf(1);
        checked.release();
        for (const QFuture<void> &p : pieces)
            QVERIFY(!failed(p));
        QVERIFY(!earlyDone);
        QCOMPARE(earlyRows, 0);
        QCOMPARE(rowsOf(0) + rowsOf(1) + rowsOf(2), 30);
    }

    void failingPieceInAShare_data()
    {
        QTest::addColumn<bool>("wholeRollback");
        // A row the store refuses: its piece is undone alone.
        QTest::newRow("statement refused") << false;
        // An interrupted write makes SQLite roll back the whole transaction: the pieces before it are lost too.
        QTest::newRow("transaction rolled back") << true;
    }

    void failingPieceInAShare()
    {
        QFETCH(bool, wholeRollback);
        QSemaphore go;
        const QFuture<void> before = m_writer->run([&] {
            go.acquire();
            writeRows(0, 10);
        });
        const QFuture<void> failing = m_writer->run([&] {
            writeRows(1, 5, [&] {
                if (!wholeRollback)
                    throw std::runtime_error("refused");
                sqlite3 *handle = writerHandle();
                sqlite3_progress_handler(handle, 1, [](void *) { return 1; }, nullptr);
                try {
                    DBProvider::db().write(DBProvider::contactAddWrite(contact(QStringLiteral("piece-1-x"))));
                } catch (...) {
                    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
                    throw;
                }
            });
        });
        const QFuture<void> after = m_writer->run([&] { writeRows(2, 10); });
        go.release();
        QVERIFY(failed(failing));
        QCOMPARE(failed(before), wholeRollback);
        QVERIFY(!failed(after));
        QCOMPARE(rowsOf(0), wholeRollback ? 0 : 10);
        QCOMPARE(rowsOf(1), 0);
        QCOMPARE(rowsOf(2), 10);
    }

    // Pieces queued before the store is emptied (a copy's page, the server's sales of a list) were
    // meant for the store as it was: they land before the wipe, and none after it.
    void aWipeComesAfterThePiecesQueuedBeforeIt()
    {
        QSemaphore go;
        std::atomic<bool> wiping{false};
        const QFuture<void> held = m_writer->run([&] { go.acquire(); });
        const QFuture<void> rows = m_writer->run([] { writeRows(0, 10); });
        // Let the held piece go once the wipe is asked for: a wipe that waits for the queue waits
        // for it, one that does not has already deleted by then.
        std::thread opener([&] {
            while (!wiping.load())
                QThread::yieldCurrentThread();
            go.release();
        });
        wiping.store(true);
        DBProvider::db().deleteAll(true);
        opener.join();
        QVERIFY(!failed(held));
        QVERIFY(!failed(rows));
        QCOMPARE(rowsOf(0), 0);
    }

    // Thirty pieces of 20 ms each would hold the lock for 600 ms in one transaction; a sale
    // arriving meanwhile is stored after the piece being written, and every piece is still stored.
    void saleGetsInAfterOnePiece()
    {
        constexpr int kPieces = 30;
        QSemaphore go;
        std::atomic<int> started{0};
        QList<QFuture<void>> pieces;
        for (int n = 0; n < kPieces; ++n) {
            pieces << m_writer->run([&, n] {
                if (n == 0)
                    go.acquire();
                started.fetch_add(1);
                writeRows(n, 5, [] { QThread::msleep(20); });
            });
        }
        go.release();
        while (started.load() < 2)
            QThread::msleep(1);
        const int startedBefore = started.load();
        DBProvider::db().exec(QStringLiteral("REPLACE INTO setting_transactions (key, value) VALUES (?, ?)"),
                              {QStringLiteral("sale"), QStringLiteral("1")});
        const int startedAfter = started.load();
        for (const QFuture<void> &p : pieces)
            QVERIFY(!failed(p));
        QVERIFY2(startedAfter - startedBefore <= 2,
                 qPrintable(QStringLiteral("the sale waited for %1 pieces").arg(startedAfter - startedBefore)));
        QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT value FROM setting_transactions WHERE key = 'sale'")).toString(),
                 QStringLiteral("1"));
        qint64 stored = 0;
        for (int n = 0; n < kPieces; ++n)
            stored += rowsOf(n);
        QCOMPARE(stored, kPieces * 5);
    }

    // A copy's piece that waits for its rows to be made ready, behind a piece whose transaction is
    // still open: a sale meanwhile is stored before those rows come, and both pieces are stored.
    void saleGetsInWhileAPieceWaitsForItsRows()
    {
        m_writer->copyStarted();
        QFuture<void> first = m_writer->run([] { writeRows(0, 5); });
        std::atomic<bool> waiting{false};
        std::atomic<bool> rowsReady{false};
        QFuture<void> second = m_writer->run([&] {
            waiting.store(true);
            BulkWriter::current()->waitLettingIn([&] { return rowsReady.load(); });
            writeRows(1, 5);
        });
        QTRY_VERIFY(waiting.load());
        DBProvider::db().exec(QStringLiteral("REPLACE INTO setting_transactions (key, value) VALUES (?, ?)"),
                              {QStringLiteral("sale"), QStringLiteral("1")});
        QVERIFY2(!rowsReady.load(), "the sale waited for the rows");
        QVERIFY(first.isFinished()); // its transaction was committed to let the sale in
        rowsReady.store(true);
        QVERIFY(!failed(first));
        QVERIFY(!failed(second));
        QFuture<void> ended = m_writer->copyEnded();
        QTRY_VERIFY(ended.isFinished());
        QCOMPARE(LocalStore::scalar(QStringLiteral("SELECT value FROM setting_transactions WHERE key = 'sale'")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(rowsOf(0) + rowsOf(1), 10);
    }

    void transactionLastsForTheGroup_data()
    {
        QTest::addColumn<bool>("copying");
        QTest::addColumn<bool>("committedMeanwhile");
        QTest::newRow("other writes") << false << true;
        // A copy's commits each write its random-keyed index pages again: it keeps them longer.
        QTest::newRow("a copy") << true << false;
    }

    // Pieces of 20 ms each, one after the other, for longer than the usual group: is the first
    // one stored (committed) by then?
    void transactionLastsForTheGroup()
    {
        QFETCH(bool, copying);
        QFETCH(bool, committedMeanwhile);
        static_assert(BulkWriter::kGroupMs * 2 < BulkWriter::kCopyGroupMs);
        if (copying)
            m_writer->copyStarted();
        constexpr int kPieces = 40;
        QSemaphore go;
        QElapsedTimer sinceFirst;
        std::atomic<int> firstStored{-1};
        QList<QFuture<void>> pieces;
        for (int n = 0; n < kPieces; ++n) {
            pieces << m_writer->run([&, n] {
                if (n == 0) {
                    go.acquire();
                    sinceFirst.start();
                }
                writeRows(n, 5, [] { QThread::msleep(20); });
                if (firstStored.load() < 0 && sinceFirst.elapsed() >= BulkWriter::kGroupMs * 2)
                    firstStored.store(pieces.at(0).isFinished() ? 1 : 0);
            });
        }
        go.release();
        for (const QFuture<void> &p : pieces)
            QVERIFY(!failed(p));
        if (copying) {
            QFuture<void> ended = m_writer->copyEnded();
            QTRY_VERIFY(ended.isFinished());
        }
        QVERIFY(firstStored.load() >= 0);
        QCOMPARE(firstStored.load() == 1, committedMeanwhile);
        qint64 stored = 0;
        for (int n = 0; n < kPieces; ++n)
            stored += rowsOf(n);
        QCOMPARE(stored, kPieces * 5);
    }

    void aCopyCommitsOnceItsPagesFillTheCache_data()
    {
        QTest::addColumn<int>("nameBytes");
        QTest::addColumn<bool>("committedBeforeTheNext");
        QTest::newRow("rows that fit the cache") << 10 << false;
        // 6,000 rows of a page each: more than the writer's cache holds.
        QTest::newRow("rows that fill it") << 3000 << true;
    }

    // A copy's piece whose pages no longer fit the writer's cache: the pages that do not fit go
    // into the log before the commit, and each page changed again after would make the commit
    // go over the whole transaction's log once more. So it is committed before the next piece.
    void aCopyCommitsOnceItsPagesFillTheCache()
    {
        QFETCH(int, nameBytes);
        QFETCH(bool, committedBeforeTheNext);
        m_writer->copyStarted();
        QSemaphore go;
        std::atomic<int> firstStored{-1};
        QList<QFuture<void>> pieces;
        pieces << m_writer->run([&] {
            go.acquire();
            BulkWriter::current()->inTransaction([&] {
                for (int i = 0; i < 6000; ++i) {
                    Contact c = contact(QStringLiteral("piece-0-%1").arg(i));
                    c.name = QString(nameBytes, QLatin1Char('n')) + c.id;
                    DBProvider::db().write(DBProvider::contactAddWrite(c));
                }
            });
        });
        pieces << m_writer->run([&] {
            firstStored.store(pieces.at(0).isFinished() ? 1 : 0);
            writeRows(1, 5);
        });
        go.release();
        m_writer->commitSoon();
        for (const QFuture<void> &p : pieces)
            QVERIFY(!failed(p));
        QFuture<void> ended = m_writer->copyEnded();
        QTRY_VERIFY(ended.isFinished());
        QCOMPARE(firstStored.load() == 1, committedBeforeTheNext);
        QCOMPARE(rowsOf(0) + rowsOf(1), 6005);
    }

private:
    LocalStore m_store;
    BulkWriter *m_writer = nullptr;
};

QTEST_GUILESS_MAIN(TestBulkWriter)
#include "tst_bulkwriter.moc"
