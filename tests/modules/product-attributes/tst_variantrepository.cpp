// Variant types over real HTTP: list paths, the bodies of a creation and an edit, a deletion and
// how failures reach the caller; and the readers' defaults the screens rely on.
#include "modules/product-attributes/repositories/variantrepository.h"

#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

namespace {
// Option ids are made from the type id and the option name, so type t-1 with Small gives t-1-Small
// and the code SMALL. The edit case relies on that id.
QJsonObject type(const QString &id, const QString &name, const QStringList &options)
{
    QJsonArray opts;
    for (const QString &o : options)
        opts.append(QJsonObject{{"id", id + "-" + o}, {"code", o.toUpper()}, {"name", o}});
    return {{"id", id}, {"code", name.toUpper()}, {"name", name}, {"options", opts}};
}
} // namespace

// Each request case makes one or more repository calls, waits for them and then looks at what the
// office logged or at what came back. readerDefaults needs no request and only checks the JSON
// conversions.
class TestVariantRepository : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    // Needs at least one logged request, so it is read after a waitTask.
    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void init()
    {
        // Starts the office anew before every case, so faults and deletions do not carry over. The
        // paging and deletion counts build on these two types.
        const QJsonArray types{type("t-1", "Size", {"Small", "Large"}), type("t-2", "Colour", {"Red"})};
        QVERIFY(m_office.start(QJsonObject{{"product_variant_categories", types}}));
    }

    void listPath_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("target");
        QTest::newRow("plain") << QString() << QStringLiteral(
            "/api/v2/product_variant_categories?includes[options]=true&sort[name]=1&page=1&per_page=20"
            "&search[name]=&isort[category][name]=1");
        // An unencoded ampersand would end the search value at "a" and turn the rest into another
        // parameter, hence %26, and %20 for the space.
        QTest::newRow("encoded search") << QStringLiteral("a&b c") << QStringLiteral(
            "/api/v2/product_variant_categories?includes[options]=true&sort[name]=1&page=1&per_page=10"
            "&search[name]=a%26b%20c&isort[category][name]=1");
    }
    void listPath()
    {
        QFETCH(QString, search);
        QFETCH(QString, target);
        QueryParam p;
        // The page size follows the row: the plain one expects 20 and the search one 10.
        p.perPage = search.isEmpty() ? 20 : 10;
        p.filter = QStringLiteral("&isort[category][name]=1");
        p.search = search;
        VariantRepository repo;
        waitTask(repo.get(p));
        // Both sides are decoded, so it does not matter whether the brackets were sent encoded.
        QCOMPARE(QUrl::fromPercentEncoding(lastRequest().target.toUtf8()),
                 QUrl::fromPercentEncoding(target.toUtf8()));
        // Decoding hides whether the search text was encoded, so the raw target is checked for it
        // as well.
        QVERIFY(lastRequest().target.contains(encodeQueryValue(search) + "&isort"));
        QVERIFY(lastRequest().headers.contains("authorization"));
    }

    void pagesReadAndFollowTheNextLink()
    {
        VariantRepository repo;
        QueryParam p;
        // One entry per page with two types on the office forces a second page and thus a next
        // link.
        p.perPage = 1;
        const VariantCategories first = waitTask(repo.get(p));
        // The count is the total over all pages, while results holds just the one entry of this
        // page.
        QCOMPARE(first.count, 2);
        QCOMPARE(first.results.size(), 1);
        // The link is optional and is dereferenced below, so the case has to stop here if it is
        // absent.
        QVERIFY(first.links.next);
        const VariantCategories second = waitTask(repo.loadMore(*first.links.next));
        QCOMPARE(second.results.size(), 1);
        QVERIFY(repo.lastPage());
        // The repository keeps the page that loadMore returned, so callers can read it there too.
        QCOMPARE(repo.lastPage()->results.first().id, second.results.first().id);
    }

    void createSendsNameAndOptions()
    {
        VariantRepository repo;
        VariantForm small;
        small.name = QStringLiteral("Small");
        small.code = QStringLiteral("Small-AB12CD");
        const VariantCategoryForm form(QStringLiteral("Weight"), {small});
        const VariantCategory created = waitTask(repo.createCategory(form));
        QCOMPARE(lastRequest().method, QStringLiteral("POST"));
        // The logged path leaves out the /api/v2 prefix that the full target in listPath contains.
        QCOMPARE(lastRequest().path, QStringLiteral("/product_variant_categories"));
        const QJsonObject body = lastRequest().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Weight"));
        // The whole array is compared, so an extra key such as an id would fail the case: a
        // creation sends just name and code.
        QCOMPARE(body.value("options").toArray(),
                 (QJsonArray{QJsonObject{{"name", "Small"}, {"code", "Small-AB12CD"}}}));
        // The returned type is built from the office's answer, which shows that the reply is read
        // as well.
        QCOMPARE(created.name, QStringLiteral("Weight"));
    }

    void editSendsAddedOptionsWithAnEmptyId()
    {
        VariantRepository repo;
        // Read from JSON so that the existing option has its id, unlike the one added below.
        VariantCategory size = VariantCategory::fromJson(type("t-1", "Size", {"Small"}));
        Variant added;
        added.name = QStringLiteral("Huge");
        added.code = QStringLiteral("Huge-ZZ99ZZ");
        size.options.append(added);
        // The flag travels in the body as is_force_update.
        size.isForceUpdate = true;
        waitTask(repo.editCategory(size));
        QCOMPARE(lastRequest().method, QStringLiteral("PUT"));
        QCOMPARE(lastRequest().path, QStringLiteral("/product_variant_categories/t-1"));
        const QJsonObject body = lastRequest().json().toObject();
        QCOMPARE(body.value("is_force_update").toBool(), true);
        const QJsonArray options = body.value("options").toArray();
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.at(0).toObject().value("id").toString(), QStringLiteral("t-1-Small"));
        // The id is sent as an empty string and not left out. The exact comparison covers both
        // this and the absence of further keys.
        QCOMPARE(options.at(1).toObject(), (QJsonObject{{"id", ""}, {"name", "Huge"}, {"code", "Huge-ZZ99ZZ"}}));
    }

    void deleteRemovesTheType()
    {
        VariantRepository repo;
        waitTask(repo.deleteCategory(QStringLiteral("t-2")));
        QCOMPARE(lastRequest().method, QStringLiteral("DELETE"));
        QCOMPARE(lastRequest().path, QStringLiteral("/product_variant_categories/t-2"));
        // Two types were loaded, so one left shows that the office really dropped the type and did
        // not just receive the request.
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "product_variant_categories"), 1);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("server message") << QByteArray(R"({"error":{"code":400,"message":"already used"}})")
                                        << QStringLiteral("already used");
        // An error answer without an error object still has to arrive as a FailureMessage, with
        // empty text.
        QTest::newRow("no error object") << QByteArray("{}") << QString();
    }
    void failures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The fault answers one PUT on any path with status 400 and the body of the row.
        m_office->addFault("PUT", ".*", Fault{.times = 1, .status = 400, .body = body});
        VariantRepository repo;
        VariantCategory size = VariantCategory::fromJson(type("t-1", "Size", {"Small"}));
        // Caught by hand because the text of the exception is compared. If nothing is thrown,
        // QFAIL ends the case, and another exception type escapes the handler.
        try {
            waitTask(repo.editCategory(size));
            QFAIL("the edit went through");
        } catch (const FailureMessage &e) {
            QCOMPARE(e.text(), message);
        }
    }

    void noConnectionPassesOnUnchanged()
    {
        m_office->addFault("GET", ".*", Fault{.times = 1, .drop = Fault::DropAfterHandling});
        VariantRepository repo;
        // A lost connection reaches the caller as HttpFailure, whereas the rejected edit above
        // arrives as FailureMessage with the server's text.
        QVERIFY_THROWS_EXCEPTION(HttpFailure, waitTask(repo.get(QueryParam{})));
    }

    void readerDefaults()
    {
        // A null options value must read as an empty list, just like a type without options.
        const VariantCategory noOptions = VariantCategory::fromJson({{"id", "t"}, {"options", QJsonValue::Null}});
        QVERIFY(noOptions.options.isEmpty());
        const VariantCategories bare = VariantCategories::fromJson({{"results", QJsonArray{}}});
        QCOMPARE(bare.count, 0);
        QVERIFY(!bare.links.next);
        // The number of pages stays unset when the answer has no page context, so callers have to
        // test it before use.
        QVERIFY(!bare.pageContext.totalPages);
        const Variant v = Variant::fromJson({{"id", "o"}, {"code", "S"}, {"name", "Small"}});
        // Keys absent from the JSON leave empty text, and ids and names that are optional stay
        // unset instead of becoming empty strings.
        QVERIFY(v.value.isEmpty() && v.status.isEmpty() && !v.selected);
        QVERIFY(!v.category.id && !v.category.name && v.category.code.isUndefined());
        // A variation without an id writes an empty string for it, so the key is present either
        // way.
        QCOMPARE(VariationForm(true, "Red").toJson().value("id"), QJsonValue(QString()));
        QVERIFY(VariantCategory{}.toJson().contains("isNewData"));
        // With both spellings present total_page wins: 3 is read and 9 is ignored.
        const QJsonObject page{{"page_context", QJsonObject{{"total_page", 3}, {"total_pages", 9}}}};
        QCOMPARE(VariantCategories::fromJson(page).pageContext.totalPages, 3);
    }
};

QTEST_GUILESS_MAIN(TestVariantRepository)
#include "tst_variantrepository.moc"
