// A ten-line keyboard sale on the real app, as the road suite drives it (its own display, the
// stand-in, a fake network printer, X key events only): from the first key of the first code to
// the receipt's first byte, codes at 5 ms a key with no pauses, F1, the cash and F1 at once.
// Runs the road's scanner sale nine times on the demo catalogue and nine times with 20,000 more
// entries in the store, and prints the minimum, median and maximum with the keys beyond the codes,
// and the app's resident memory on the order screen, after the sale and at its peak (the first copy).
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
    double screenMb = 0, afterMb = 0, peakMb = 0;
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
    static const QRegularExpression memory(QStringLiteral("app resident: (\\d+) MB on the order screen, (\\d+) MB after the sale, peak (\\d+) MB"));
    const QRegularExpressionMatch mm = memory.match(run.output);
    if (mm.hasMatch()) {
        run.screenMb = mm.captured(1).toDouble();
        run.afterMb = mm.captured(2).toDouble();
        run.peakMb = mm.captured(3).toDouble();
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 9;
    // BENCH_EXTRA_ENTRIES: the catalogue sizes beside the demo's, e.g. "0,20000,80000".
    QList<int> sizes{0, 20000};
    if (qEnvironmentVariableIsSet("BENCH_EXTRA_ENTRIES")) {
        sizes.clear();
        for (const QString &n : qEnvironmentVariable("BENCH_EXTRA_ENTRIES").split(u','))
            sizes << n.trimmed().toInt();
    }
    for (const int extra : sizes) {
        QList<qint64> times;
        QList<double> screenMb, afterMb, peakMb;
        int keys = 0;
        int entries = 0;
        int wrong = 0;
        for (int i = 0; i < runs; ++i) {
            const Run r = scannerSale(extra);
            if (!r.ok) {
                ++wrong;
                // The failed checks first: the app's log after them can be long.
                QStringList checks;
                for (const QString &line : r.output.split(u'\n'))
                    if (line.startsWith(QStringLiteral("FAIL!")) || line.trimmed().startsWith(QStringLiteral("Loc:")))
                        checks << line;
                out << "run " << i + 1 << " failed:\n" << checks.join(u'\n') << "\n" << r.output.right(3000) << "\n";
                continue;
            }
            times << r.ms;
            screenMb << r.screenMb;
            afterMb << r.afterMb;
            peakMb << r.peakMb;
            keys = r.keysBeyond;
            entries = r.entries;
        }
        std::sort(times.begin(), times.end());
        std::sort(screenMb.begin(), screenMb.end());
        std::sort(afterMb.begin(), afterMb.end());
        std::sort(peakMb.begin(), peakMb.end());
        out << (extra ? QStringLiteral("demo catalogue + %L1 entries").arg(extra) : QStringLiteral("demo catalogue")) << ": ";
        if (times.isEmpty()) {
            out << "no run passed\n";
        } else {
            out << "first key to receipt min " << times.first() << " ms, median " << times.at(times.size() / 2)
                << " ms, max " << times.last() << " ms over " << times.size() << " runs; keys beyond the codes "
                << keys << "; " << entries << " entries in the store; wrong runs " << wrong << "\n";
            const auto median = [](const QList<double> &v) { return v.at(v.size() / 2); };
            out << "  app resident (median): " << median(screenMb) << " MB on the order screen, " << median(afterMb)
                << " MB after the sale, peak " << median(peakMb) << " MB\n";
        }
        out.flush();
    }
    return 0;
}
