// printjob NAME OUT.bin: writes the bytes of one of the app's print jobs, for escposrender.
#include "documentjobs.h"
#include "modules/printer/documents/testpage.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // One entry per document; each builds its job from a fixed example.
    std::map<QString, std::function<QByteArray()>> jobs = {
        {QStringLiteral("testpage"), [] { return TestPage::testPrintBle().bytes; }},
    };
    jobs.merge(documentJobs());
    const QStringList args = app.arguments();
    if (args.size() != 3 || !jobs.contains(args.at(1))) {
        QStringList names;
        for (const auto &[name, build] : jobs)
            names.append(name);
        std::fprintf(stderr, "usage: printjob %s OUT.bin\n", qPrintable(names.join(u'|')));
        return 2;
    }
    try {
        QFile out(args.at(2));
        if (!out.open(QIODevice::WriteOnly) || out.write(jobs.at(args.at(1))()) < 0) {
            std::fprintf(stderr, "printjob: cannot write %s\n", qPrintable(args.at(2)));
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "printjob: %s\n", error.what());
        return 1;
    }
    return 0;
}
