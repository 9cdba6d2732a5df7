/*
 * Turns the connectivity controller's progress rows into what the manual-sync screen shows: texts,
 * colours, bar fill and the header line. No copy of the rows is kept; they are read again each
 * time a property is evaluated. The changed signal is what prompts that, and it fires when the
 * connectivity controller or the language changes, or when the back arrow is switched. Starting a
 * download is detached, so the button press returns without waiting for it.
 */
#include "modules/manual-sync/manualsynccontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

namespace {

struct StatusColours
{
    // Both pointers refer to string literals, which live as long as the program, so the struct
    // owns nothing.
    const char *text;
    const char *background;
};

StatusColours coloursOf(const QString &status)
{
    // The status is compared with the words of the current language, so a row has to carry the
    // translated word itself. Whatever matches none of the three gets the grey pair at the end.
    if (status == Lang::t(QStringLiteral("synchronizing")))
        return {"#2D98DA", "#EBF5FB"};
    if (status == Lang::t(QStringLiteral("success")))
        return {"#20BF6B", "#EAF9F1"};
    if (status == Lang::t(QStringLiteral("failed")))
        return {"#EB3B5A", "#FDEDF0"};
    return {"#A5AEBD", "#F5F7F8"};
}

// A set counted in pages only when it has more than one.
bool paged(const ManualSync &row)
{
    // The optional is tested before it is read. Callers dereference totalPages and divide by it
    // only after a true result, when it is at least 2.
    return row.pageContext.totalPages && *row.pageContext.totalPages > 1;
}

} // namespace

ManualSyncController::ManualSyncController(QObject *parent)
    : QObject(parent)
    , m_connectivity(ConnectivityController::to())
{
    // Signal connected to signal: one change there makes QML read all four properties again, since
    // they share this notifier.
    connect(m_connectivity, &ConnectivityController::changed, this, &ManualSyncController::changed);
    // The row lines and the header are written in the language's own words and date format.
    connect(Lang::instance(), &Lang::languageChanged, this, &ManualSyncController::changed);
}

std::optional<QString> ManualSyncController::getAnyLastSync() const
{
    for (const ManualSync &row : m_connectivity->listSync()) {
        // The first match in list order wins, not the latest date, and a synced row without a date
        // is passed over.
        if (row.isSynced && row.lastSyncDate)
            return GFunction::formatDate(*row.lastSyncDate, QStringLiteral("d MMMM y"));
    }
    return std::nullopt;
}

QString ManualSyncController::lastSyncDate(const ManualSync &row)
{
    // A row that has no date yet shows its percentage in the same place.
    if (!row.lastSyncDate)
        return Lang::t(QStringLiteral("synchronizing_percent"), stringPercentage(row));
    return GFunction::formatDate(*row.lastSyncDate, QStringLiteral("MMM dd, yyyy - hh.mm a"));
}

QString ManualSyncController::stringPercentage(const ManualSync &row)
{
    if (!paged(row))
        return row.isSynced ? QStringLiteral("100%") : QStringLiteral("0%");
    // Page 3 of 8 gives "37.5%". A page that is not set counts as 0 and gives "0.0%".
    const double page = double(row.pageContext.page.value_or(0));
    return QString::number(page / double(*row.pageContext.totalPages) * 100.0, 'f', 1) + QLatin1Char('%');
}

QString ManualSyncController::colorStatus(const ManualSync &row)
{
    return QString::fromLatin1(coloursOf(row.status).text);
}

QString ManualSyncController::colorBackground(const ManualSync &row)
{
    return QString::fromLatin1(coloursOf(row.status).background);
}

double ManualSyncController::progress(const ManualSync &row)
{
    if (!paged(row))
        return row.isSynced ? 1.0 : 0.0;
    // Page 3 of 8 fills 0.375 of the bar; a page past the total is held at 1.0.
    return qBound(0.0, double(row.pageContext.page.value_or(0)) / double(*row.pageContext.totalPages), 1.0);
}

QVariantList ManualSyncController::rows() const
{
    QVariantList out;
    for (const ManualSync &row : m_connectivity->listSync()) {
        out << QVariantMap{{QStringLiteral("key"), row.key},
                           {QStringLiteral("name"), row.name},
                           {QStringLiteral("date"), lastSyncDate(row)},
                           {QStringLiteral("errorMessage"), row.errorMessage.value_or(QString())},
                           {QStringLiteral("status"), row.status},
                           {QStringLiteral("colorStatus"), colorStatus(row)},
                           {QStringLiteral("colorBackground"), colorBackground(row)},
                           {QStringLiteral("progress"), progress(row)}};
    }
    return out;
}

QString ManualSyncController::lastSyncLine() const
{
    const auto date = getAnyLastSync();
    return date ? Lang::t(QStringLiteral("last_sync_on"), *date) : QString();
}

bool ManualSyncController::isSync() const
{
    return m_connectivity->isSync();
}

void ManualSyncController::setRouteArgument(const QVariant &argument)
{
    // An argument that is no map, or lacks the key, reads as false, so opening the screen without
    // it also clears an arrow left from an earlier opening.
    const bool show = argument.toMap().value(QStringLiteral("disableFancyDrawer")).toBool();
    if (show == m_showBackArrow)
        return;
    m_showBackArrow = show;
    emit changed();
}

void ManualSyncController::syncNow()
{
    if (isSync())
        return;
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
}

void ManualSyncController::back()
{
    Navigator::instance().close();
}
