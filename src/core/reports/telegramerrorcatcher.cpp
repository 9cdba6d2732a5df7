#include "core/reports/telegramerrorcatcher.h"

#include "core/config.h"
#include "core/logging.h"

#include <QStringList>

namespace {

// Frames of the toolkit and the system libraries tell nothing about this program's fault.
bool isPlatformFrame(const QString &frame)
{
    return frame.contains(u"libQt6") || frame.contains(u"/lib/x86_64-linux-gnu/") || frame.contains(u"/usr/lib/")
           || frame.contains(u"libc.so") || frame.contains(u"libstdc++");
}

} // namespace

TelegramErrorCatcher::TelegramErrorCatcher(FrameworkError details)
    : m_details(std::move(details))
{
}

QString TelegramErrorCatcher::shortStackTrace(const QString &trace)
{
    QStringList out;
    int folded = 0;
    const auto flush = [&] {
        if (folded > 0)
            out << QStringLiteral("... %1 platform frame%2").arg(folded).arg(folded == 1 ? "" : "s");
        folded = 0;
    };
    for (const QString &line : trace.split(u'\n')) {
        const QString frame = line.trimmed();
        if (frame.isEmpty())
            continue;
        if (isPlatformFrame(frame)) {
            ++folded;
            continue;
        }
        flush();
        out << frame;
    }
    flush();
    return out.join(u'\n');
}

std::optional<QString> TelegramErrorCatcher::reportBody(const ReportContext &c) const
{
    const QString &error = m_details.error;
    // Layout and rebuild complaints of the UI are noise, not crashes.
    if (error.contains(u"setState() or markNeedsBuild()") || error.contains(u"Render"))
        return std::nullopt;

    const QString outlet = c.outletName && !c.outletName->trimmed().isEmpty() ? *c.outletName : QStringLiteral("-");
    const QString trace = m_details.stackTrace.trimmed().isEmpty() ? m_details.summary
                                                                   : shortStackTrace(m_details.stackTrace);
    QStringList lines;
    lines << QStringLiteral("message: ") + error << QString() << QStringLiteral("- department: ") + outlet
          << QStringLiteral("- slug: ") + (c.hasCompany ? c.companySlug : QStringLiteral("-"));
    if (c.signedIn)
        lines << QStringLiteral("- access_token expired at: ") + c.expiredAt;
    lines << QStringLiteral("- version: ") + c.appVersion + u'(' + c.internalBuildCode + u')'
          << QStringLiteral("- version_code: ") + c.buildNumber << QStringLiteral("- brand_device: ") + c.brandDevice
          << QStringLiteral("- device_name: ") + c.deviceName
          << QStringLiteral("- email: ") + (c.hasCompany ? c.companyEmail : QStringLiteral("-"));
    if (!c.hasCompany)
        lines << QStringLiteral("- phone: -");
    lines << QStringLiteral("- ") << QString() << QStringLiteral("- stack_trace: ") + trace;

    // Masked before the cut, so a cut never leaves part of a secret readable.
    QString body = ErrorReports::scrub(lines.join(u'\n'));
    if (body.size() > ErrorReports::kMaxCrashBodyLength)
        body.truncate(ErrorReports::kMaxCrashBodyLength);
    return body;
}

QCoro::Task<> TelegramErrorCatcher::sendError()
{
    if (PlatformType::os() == Os::fuchsia)
        co_return; // no device description for this system
    const auto context = ReportContext::load();
    if (!context)
        co_return;
    const auto body = reportBody(*context);
    if (!body)
        co_return;
    qCDebug(lcApp).noquote() << "Error ==== " + *body;
    co_await ErrorReports::sendToChat(QStringLiteral("APPS ERROR"), *body);
}

void TelegramErrorCatcher::report(FrameworkError details)
{
    // The catcher must outlive the coroutine that reads it.
    auto catcher = std::make_shared<TelegramErrorCatcher>(std::move(details));
    [](std::shared_ptr<TelegramErrorCatcher> c) -> QCoro::Task<> { co_await c->sendError(); }(catcher);
}
