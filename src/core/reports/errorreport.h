#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// What a report says about where it happened, read from the preferences and the platform.
struct ReportContext
{
    std::optional<QString> outletName; // none: no outlet stored
    bool signedIn = false;
    QString expiredAt;
    bool hasCompany = false;
    QString companySlug;
    QString companyEmail;
    QString appVersion;
    QString buildNumber;
    QString internalBuildCode;
    QString brandDevice;
    QString deviceName;

    // None when a stored record is not readable JSON (such a report is not sent).
    static std::optional<ReportContext> load();
};

namespace ErrorReports {

inline constexpr int kMaxCrashBodyLength = 4000;

// Masks tokens, passwords and secrets in free text, the stored session's own values included.
QString scrub(const QString &text);

// The database-error report ("API ERROR") body for a failed local write.
QString sqlBody(const QString &errorText, const ReportContext &context);

// Sends one message to the error-report chat; false when it was not sent. Never throws.
QCoro::Task<bool> sendToChat(QString title, QString body);

} // namespace ErrorReports
