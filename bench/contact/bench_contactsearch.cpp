// A word typed into the customer picker's search over 5,000 local customers: the first page that
// each keystroke reads (the count of live matches and ten rows), one prefix at a time, and the
// next page of the whole word.
#include "modules/contact/controllers/contactscontroller.h"

#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kCustomers = 5000;
const QString kWord = QStringLiteral("santoso");

struct Fixture
{
    QTemporaryDir dir;
    Fixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(dir.path());
        static const char *const first[] = {"Ani", "Budi", "Cici", "Dewi", "Eko", "Fajar", "Gita", "Hadi", "Indah", "Joko"};
        static const char *const last[] = {"Santoso", "Wijaya", "Pratama", "Saputra", "Lestari", "Hidayat", "Kusuma",
                                           "Siregar", "Nasution", "Halim"};
        DBProvider &db = DBProvider::db();
        db.database().transaction();
        for (int i = 0; i < kCustomers; ++i) {
            const QString id = QStringLiteral("c-%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString name = QString::fromLatin1(first[i % 10]) + u' ' + QString::fromLatin1(last[(i / 10) % 10])
                                 + u' ' + QString::number(i);
            QJsonObject c{{"id", id}, {"code", id.toUpper()}, {"name", name}, {"is_customer", true}, {"is_active", true},
                          {"phones", QJsonArray{QJsonObject{{"id", "p" + id}, {"is_primary", true}, {"value", "0812" + QString::number(i)}}}},
                          {"addresses", QJsonArray{QJsonObject{{"id", "a" + id}, {"is_primary", true}, {"city", "Bandung"}}}}};
            // Every 20th customer was deleted on the server: kept with its stamp, never listed.
            if (i % 20 == 0)
                c.insert("deleted", QJsonObject{{"time", "2026-01-01T00:00:00"}});
            Contact contact = Contact::fromJson(c);
            db.contactAdd(contact);
            if (i % 20 == 0)
                db.contactEdit(contact);
        }
        db.database().commit();
    }
    ~Fixture() { DBProvider::db().close(); }
};

QueryParam firstPage(const QString &search)
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.search = search;
    return q;
}

// The read of one keystroke: the field holds the first `letters` letters of the word.
void keystroke(benchmark::State &state)
{
    const int letters = int(state.range(0));
    ContactsController c;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        c.getLocal(firstPage(kWord.left(letters)));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["listed"] = double(c.contactsLocal().size());
    state.counters["matches"] = double(c.totalContactsLocal());
}

// The next ten rows of the whole word's search.
void nextPage(benchmark::State &state)
{
    ContactsController c;
    for (auto _ : state) {
        c.getLocal(firstPage(kWord));
        const auto start = std::chrono::steady_clock::now();
        c.loadMoreLocal();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["listed"] = double(c.contactsLocal().size());
}

} // namespace

BENCHMARK(keystroke)->DenseRange(0, 7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(nextPage)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Fixture fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::instance().reset();
    return 0;
}
