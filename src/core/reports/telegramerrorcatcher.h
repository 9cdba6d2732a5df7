#pragma once

#include "core/reports/errorreport.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// The details the UI framework gives of one error.
struct FrameworkError
{
    QString error;      // the framework's text of the error
    QString stackTrace; // one frame a line; may be empty
    QString summary;    // a one-line summary, used when there is no stack trace
};

// The crash report ("APPS ERROR") of one framework error, sent once to the error-report chat.
class TelegramErrorCatcher
{
public:
    explicit TelegramErrorCatcher(FrameworkError details);

    // The body to send, or none when the error is one that is never reported.
    std::optional<QString> reportBody(const ReportContext &context) const;
    // Builds and sends the report; nothing is retried and nothing is thrown.
    QCoro::Task<> sendError();

    // Starts the report of one error without waiting for it (the framework's error handler).
    static void report(FrameworkError details);

    // The trace one frame a line, with runs of the platform's own library frames folded.
    static QString shortStackTrace(const QString &trace);

private:
    FrameworkError m_details;
};
