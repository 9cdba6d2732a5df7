// escposrender [--paper 58|80] JOB.bin OUT.png: draws an ESC/POS job as the paper would show it.
#include "render.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {
// Gives back 1 so that main can report and leave in one statement; a wrong number of arguments
// ends with 2 instead.
int fail(const QString &message)
{
    std::fprintf(stderr, "escposrender: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so the default must be
    // set before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws an ESC/POS job as a PNG."));
    parser.addHelpOption();
    const QCommandLineOption paperOption(QStringLiteral("paper"), QStringLiteral("58 or 80 (mm)"),
                                         QStringLiteral("mm"), QStringLiteral("80"));
    parser.addOption(paperOption);
    parser.addPositionalArgument(QStringLiteral("job"), QStringLiteral("the ESC/POS bytes"));
    parser.addPositionalArgument(QStringLiteral("png"), QStringLiteral("the picture to write"));
    parser.process(app);
    // showHelp() ends the process, so from here on both positional arguments exist.
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);
    const QString paper = parser.value(paperOption);
    // With other values refused here, the width chosen below needs to test only for 58: 384 dots
    // hold 32 characters of 12 dots, 576 hold 48.
    if (paper != QLatin1String("58") && paper != QLatin1String("80"))
        return fail(QStringLiteral("--paper is 58 or 80"));

    QFile job(parser.positionalArguments().at(0));
    if (!job.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(job.fileName()));
    const EscPosReading reading = readEscPos(job.readAll());
    if (!reading.ok())
        return fail(reading.error);

    QString error;
    const QImage picture = EscPosRender::render(reading, paper == QLatin1String("58") ? 384 : 576, &error);
    if (picture.isNull())
        return fail(error);
    // The format is named, so the output is a PNG whatever suffix the path has.
    if (!picture.save(parser.positionalArguments().at(1), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(parser.positionalArguments().at(1)));
    return 0;
}
