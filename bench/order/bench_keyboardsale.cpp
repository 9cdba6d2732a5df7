// A ten-line keyboard sale on the real app, as the road suite drives it (its own display, the
// stand-in, a fake network printer, X key events only): from the first key of the first code to
// the receipt's first byte, codes at 5 ms a key with no pauses, F1, the cash and F1 at once.
// Runs the road's scanner sale nine times on the demo catalogue and nine times with 20,000 more
// entries in the store, and prints the minimum, median and maximum with the keys beyond the codes.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace {

struct Run
{
    bool ok = false;
    qint64 ms = 0;
    int keysBeyond = 0;
    int entries = 0;
    QString output;
};

Run scannerSale(int extraEntries)
{
    QProcess road;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    env.insert(QStringLiteral("POS_ROADS_EXTRA_ENTRIES"), QString::number(extraEntries));
    road.setProcessEnvironment(env);
    road.setProcessChannelMode(QProcess::MergedChannels);
    road.start(QStringLiteral(POS_ROADS_EXECUTABLE), {QStringLiteral("scannerSale")});
    Run run;
    if (!road.waitForFinished(900000)) {
        road.kill();
        road.waitForFinished();
    }
    run.output = QString::fromUtf8(road.readAll());
    static const QRegularExpression figure(QStringLiteral("first key to receipt: (\\d+) ms, keys beyond the codes: (\\d+), entries in the store: (\\d+)"));
    const QRegularExpressionMatch m = figure.match(run.output);
    run.ok = road.exitStatus() == QProcess::NormalExit && road.exitCode() == 0 && m.hasMatch();
    if (m.hasMatch()) {
        run.ms = m.captured(1).toLongLong();
        run.keysBeyond = m.captured(2).toInt();
        run.entries = m.captured(3).toInt();
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 9;
    for (const int extra : {0, 20000}) {
        QList<qint64> times;
        int keys = 0;
        int entries = 0;
        int wrong = 0;
        for (int i = 0; i < runs; ++i) {
            const Run r = scannerSale(extra);
            if (!r.ok) {
                ++wrong;
                out << "run " << i + 1 << " failed:\n" << r.output.right(3000) << "\n";
                continue;
            }
            times << r.ms;
            keys = r.keysBeyond;
            entries = r.entries;
        }
        std::sort(times.begin(), times.end());
        out << (extra ? "demo catalogue + 20,000 entries" : "demo catalogue") << ": ";
        if (times.isEmpty()) {
            out << "no run passed\n";
        } else {
            out << "first key to receipt min " << times.first() << " ms, median " << times.at(times.size() / 2)
                << " ms, max " << times.last() << " ms over " << times.size() << " runs; keys beyond the codes "
                << keys << "; " << entries << " entries in the store; wrong runs " << wrong << "\n";
        }
        out.flush();
    }
    return 0;
}
