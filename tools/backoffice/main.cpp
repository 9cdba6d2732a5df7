// Runs the stand-in back office on its own, for trying the client by hand or from scripts.

#include "backoffice.h"
#include "demosignin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 0 is read by the event loop and index 1 written by the signal handler. They are global
// because a signal handler receives no context of its own.
int signalPipe[2] = {-1, -1};

// May run in the middle of any other code, so it keeps to write(), which is allowed in a signal
// handler. A failed write is ignored, as nothing could be done about it here.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Signals only write a byte; the event loop reads it and quits, so shutdown runs normally.
void quitOnTermination(QCoreApplication &app)
{
    // Without the pair no handler is installed, so the signals keep their default action and still
    // end the process.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte;
        // The byte must be taken out, or the notifier would keep firing for as long as it lies
        // there. A second signal just leads to another quit().
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        app.quit();
    });
    // The handlers come last, when both the pair and its reader exist, so the handler never writes
    // to the initial -1.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that a signal interrupts resume where the system supports it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

// Works in a fixed order: check the options, set up faults, credentials and data, and only then
// listen, so no client meets a half-prepared server. Returns 2 for a bad option value and 1 when
// the setup fails.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pos-backoffice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in back office for the point-of-sale client, on 127.0.0.1.\n"
        "Users and companies live in memory: seed them again after a restart with --db."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0 = any free one)."),
                                        QStringLiteral("N"), QStringLiteral("8765"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("SQLite file for the records (default: in memory)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Fixture to load; may be repeated."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption demoOption(QStringLiteral("demo"), QStringLiteral("Load the demo company."));
    const QCommandLineOption idOption(QStringLiteral("client-id"), QStringLiteral("Client id the client header must carry."),
                                      QStringLiteral("ID"));
    const QCommandLineOption secretOption(QStringLiteral("client-secret"),
                                          QStringLiteral("Client secret the client header must carry."),
                                          QStringLiteral("SECRET"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Print one line a request: method, path and query, status, time taken."));
    const QCommandLineOption signInOption(QStringLiteral("sign-in"),
                                          QStringLiteral("With --demo: sign this demo user in for the client whose preferences file --client-preferences names."),
                                          QStringLiteral("EMAIL"));
    const QCommandLineOption prefsOption(QStringLiteral("client-preferences"), QStringLiteral("The client's preferences file."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption pageDelayOption(QStringLiteral("page-delay-ms"),
                                             QStringLiteral("Hold every answer to a list page (a query with page=) this long, so a download can be watched."),
                                             QStringLiteral("MS"));
    const QCommandLineOption failPathOption(QStringLiteral("fail-path"),
                                            QStringLiteral("Answer 500 to every request whose path after /api/v2 matches REGEX (whole path); may be repeated."),
                                            QStringLiteral("REGEX"));
    const QCommandLineOption surveyOption(QStringLiteral("survey-unanswered"),
                                          QStringLiteral("With --demo: the survey service lists no answer of the demo users, so the app asks."));
    parser.addOptions({portOption, dbOption, seedOption, demoOption, idOption, secretOption, logOption, signInOption, prefsOption,
                       pageDelayOption, failPathOption, surveyOption});
    // Handles --help and unknown options itself by ending the process, so the code below sees only
    // options that were declared.
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Text and negative numbers already fail to parse. The range check matters because the port is
    // cut to 16 bits later: 70000 would silently become 4464.
    if (!portOk || port > 65535) {
        err << "invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    // 0 stands for no delay, and then no delay fault is added at all.
    int pageDelayMs = 0;
    if (parser.isSet(pageDelayOption)) {
        bool delayOk = false;
        pageDelayMs = parser.value(pageDelayOption).toInt(&delayOk);
        if (!delayOk || pageDelayMs < 0) {
            err << "invalid page delay: " << parser.value(pageDelayOption) << Qt::endl;
            return 2;
        }
    }
    // All patterns are checked before the server is built. An empty one needs its own test because
    // it is a valid regular expression; for an invalid one the parser's reason is added to the
    // message.
    for (const QString &pattern : parser.values(failPathOption)) {
        const QRegularExpression re(pattern);
        if (pattern.isEmpty() || !re.isValid()) {
            err << "invalid path pattern: " << pattern << (re.isValid() ? QString() : QStringLiteral(" (") + re.errorString() + u')')
                << Qt::endl;
            return 2;
        }
    }

    BackOffice backOffice(parser.value(dbOption));
    // Failures are added first: the first matching fault wins, so a failing page is not merely slow.
    for (const QString &pattern : parser.values(failPathOption)) {
        // The empty method leaves the fault open to every request method, and times is -1 because
        // the option promises a failure each time, not a fixed number of them.
        backOffice.addFault(QString(), pattern,
                            Fault{.times = -1, .status = 500, .body = Reply::error(500, QStringLiteral("Internal server error")).body});
    }
    // The pattern wants page= at the start of the query or right after an ampersand. So page=2 and
    // q=a&page=2 are held back, but per_page=20 is not.
    if (pageDelayMs > 0)
        backOffice.addFault(QStringLiteral("GET"), QString(), Fault{.times = -1, .delayMs = pageDelayMs, .queryPattern = QStringLiteral("(^|&)page=")});
    // The server's own values stay in force unless an option replaces them.
    if (parser.isSet(idOption))
        backOffice.setClientId(parser.value(idOption));
    if (parser.isSet(secretOption))
        backOffice.setClientSecret(parser.value(secretOption));
    // Loaded ahead of the survey answers, the seed files and the sign-in, so that each of these
    // finds the demo company in place.
    if (parser.isSet(demoOption) && !backOffice.loadDemoData()) {
        err << "cannot load the demo data" << Qt::endl;
        return 1;
    }
    if (parser.isSet(demoOption) && !parser.isSet(surveyOption))
        addDemoSurveyAnswers(backOffice);
    // Files are loaded in the order given on the command line, and the first one that fails ends
    // the program.
    for (const QString &file : parser.values(seedOption)) {
        if (!backOffice.seedFile(file)) {
            err << "cannot seed from " << file << Qt::endl;
            return 1;
        }
    }
    // Runs before the server listens, so the client's preferences are ready by the time the
    // address is printed.
    if (parser.isSet(signInOption)
        && !signInDemoClient(backOffice, parser.value(signInOption), parser.value(prefsOption), err)) {
        err << "cannot sign " << parser.value(signInOption) << " in" << Qt::endl;
        return 1;
    }
    // The cast loses nothing, since values above 65535 were turned away earlier.
    if (!backOffice.listen(quint16(port))) {
        err << "cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }

    // Done only now because quitting needs the event loop, which starts shortly after. During a
    // long seeding the default action still ends the program at once.
    quitOnTermination(app);
    QTextStream out(stdout);
    // Printed after listen(), when a port of 0 has been replaced by a real one. Qt::endl flushes,
    // so a script reading the output gets the address straight away.
    out << "listening on " << backOffice.apiUrl() << Qt::endl;
    if (parser.isSet(logOption)) {
        // Status 0 means the connection was cut, by a fault or by the client leaving first.
        QObject::connect(&backOffice, &BackOffice::requestAnswered, &app,
                         [&out](const LoggedRequest &r, qint64 elapsedNs) {
                             // Nanoseconds become milliseconds with one decimal: 12345678 prints
                             // as 12.3 ms. Each line is flushed, so the log can be followed while
                             // the server runs.
                             out << r.method << ' ' << r.target << ' '
                                 << (r.status ? QString::number(r.status) : QStringLiteral("cut")) << ' '
                                 << QString::number(elapsedNs / 1e6, 'f', 1) << " ms" << Qt::endl;
                         });
    }
    // Returns once a signal has led to quit(); the server and the other locals are then destroyed
    // in the normal way.
    return app.exec();
}
