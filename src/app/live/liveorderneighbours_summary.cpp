#include "app/live/liveorderneighbours.h"

#include "core/container.h"
#include "ui/navigation/navigator.h"

#include <QMetaObject>

namespace {
// The summary's animated rows, registered by the summary panel on screen (by class name: the
// screens sit above this library).
void tellRows(const char *method, int index)
{
    if (QObject *rows = Container::instance().findObject(QStringLiteral("SummaryRows")))
        QMetaObject::invokeMethod(rows, method, Q_ARG(int, index));
}
} // namespace

void LiveOrderNeighbours::summaryInserted(int index)
{
    tellRows("inserted", index);
}

void LiveOrderNeighbours::summaryRemoved(int index)
{
    tellRows("removed", index);
}

bool LiveOrderNeighbours::closeOpenDialog()
{
    Navigator &navigator = Navigator::instance();
    // A dialog's route carries a generated name ("dialog-<id>"); pages carry theirs or none.
    const QStringList stack = navigator.stackNames();
    if (stack.isEmpty() || !stack.last().startsWith(QLatin1String("dialog-")))
        return false;
    navigator.close();
    return true;
}
