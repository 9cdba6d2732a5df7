// No header value with a control character leaves the client: whether it comes from the stored
// session, from the caller or through the plain client, the header is dropped and its name (never
// its value) logged, so a line break can never add headers of its own.

#include "backoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the header's value comes from.
enum class Source { storedToken, storedSlug, callerHeader, plainClient };

// Filled by keepWarnings() and emptied in init(), so it holds the warnings of the current row
// only.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
// Keeps warnings of the pos.http category for the checks and passes the rest to the handler
// installed before it, so that the test framework's own output is not swallowed.
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && QByteArray(context.category) == "pos.http")
        g_warnings << text;
    else if (g_previous)
        g_previous(type, context, text);
}

} // namespace
// Lets Source be used as a test data column. The macro specialises a Qt template and therefore has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Source)

class TestHeaderGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_office.seed(QJsonObject{{"companies", QJsonArray{QJsonObject{{"slug", "toko.demo"}, {"name", "Toko"}}}}});
        // Answers whatever the headers, so the request log holds exactly what went on the wire.
        m_office.route(QString(), QStringLiteral("/probe"), [](const Request &) { return Reply::json(QJsonObject{{"ok", true}}); },
                       RouteOptions{.needsSlug = false, .isPublic = true});
        QVERIFY(m_office.listen());
        // The server already listens when its address goes into the settings, and Config is
        // reloaded last so that DioService finds it.
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), m_office.apiUrl());
        Config::reload();
    }

    void init()
    {
        // A new file for each row (p1.ini, p2.ini and so on), so a token or slug stored by one row
        // is not there in the next.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        m_office.clearRequests();
        g_warnings.clear();
        g_previous = qInstallMessageHandler(keepWarnings);
    }

    // Runs after a failed row as well, so the handler does not outlast the row that installed it.
    void cleanup() { qInstallMessageHandler(g_previous); }

    void controlCharactersNeverReachTheWire_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("sent");

        // Put after abc and written out unfiltered, this would end the header line early and start
        // a second one, X-Injected: yes. The server log is searched for that name.
        const QString injected = QStringLiteral("\r\nX-Injected: yes");
        const QList<QPair<const char *, Source>> sources{{"stored token", Source::storedToken},
                                                          {"stored slug", Source::storedSlug},
                                                          {"caller's header", Source::callerHeader},
                                                          {"plain client", Source::plainClient}};
        // Four sources with four values each make 16 rows; the three below bring the table to 19.
        for (const auto &[name, source] : sources) {
            QTest::addRow("%s with CR LF", name) << source << QStringLiteral("abc") + injected << false;
            QTest::addRow("%s with LF", name) << source << QStringLiteral("abc\nX-Injected: yes") << false;
            QTest::addRow("%s with CR", name) << source << QStringLiteral("abc\rX-Injected: yes") << false;
            QTest::addRow("%s clean", name) << source << QStringLiteral("abc.def-123") << true;
        }
        // The NUL is added as a QChar because a plain C string would end at it.
        QTest::newRow("stored token with NUL") << Source::storedToken << QStringLiteral("abc") + QChar(0) + "def" << false;
        QTest::newRow("stored token with a tab") << Source::storedToken << QStringLiteral("abc\tdef") << false;
        // The literal is split after \x7f because d, e and f are hex digits too and would
        // otherwise be read as part of the escape.
        QTest::newRow("stored token with DEL") << Source::storedToken << QStringLiteral("abc\x7f" "def") << false;
    }

    void controlCharactersNeverReachTheWire()
    {
        QFETCH(Source, source);
        QFETCH(QString, value);
        QFETCH(bool, sent);

        Preferences *prefs = Preferences::instance();
        QString header;
        QString expected = value;
        if (source == Source::storedToken) {
            header = QStringLiteral("authorization");
            // The client puts Bearer in front of the stored token, so the wire value differs from
            // the stored one.
            expected = QStringLiteral("Bearer ") + value;
            prefs->setString("access_token", value);
            // The slug is a valid one here, so the token is the only value that can be refused and
            // one warning is expected.
            prefs->setString("company", QStringLiteral(R"({"slug":"toko.demo"})"));
        } else if (source == Source::storedSlug) {
            header = QStringLiteral("slug");
            prefs->setString("access_token", "t-1");
            // Writing the JSON through QJsonDocument escapes the control characters, so the slug
            // still contains them once the text is parsed again.
            prefs->setString("company", QJsonDocument(QJsonObject{{"slug", value}}).toJson(QJsonDocument::Compact));
        } else {
            header = QStringLiteral("x-note");
        }

        HttpRequest request;
        request.path = QStringLiteral("/probe");
        if (source == Source::plainClient) {
            // sendPlain() is given its base address in the request, while DioService gets it from
            // the settings.
            request.baseUrl = m_office.apiUrl();
            request.headers.set(QStringLiteral("X-Note"), value);
            waitTask(sendPlain(request));
        } else {
            if (source == Source::callerHeader)
                request.headers.set(QStringLiteral("X-Note"), value);
            DioService dio;
            waitTask(dio.send(request));
        }

        // The request itself still goes out; just the offending header is missing from it.
        QCOMPARE(m_office.requests().size(), 1);
        const LoggedRequest wire = m_office.requests().first();
        QVERIFY2(!wire.headers.contains("x-injected"), "a line break added a header");
        // Header names in the request log are lower case, hence x-note for the X-Note set above.
        QCOMPARE(wire.headers.contains(header), sent);
        if (sent) {
            QCOMPARE(wire.headers.value(header), expected);
            QCOMPARE(g_warnings, QStringList{});
        } else {
            // The warning names the header and keeps its value out of the log.
            QCOMPARE(g_warnings.size(), 1);
            QVERIFY2(g_warnings.first().contains(header, Qt::CaseInsensitive), qPrintable(g_warnings.first()));
            // The values in the table all begin with abc, so finding these letters would mean the
            // value had been logged.
            QVERIFY2(!g_warnings.first().contains(QStringLiteral("abc")), qPrintable(g_warnings.first()));
        }
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestHeaderGuard)
#include "tst_headerguard.moc"
