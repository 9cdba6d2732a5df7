#pragma once

#include "sync/sync.h"

// The twelve steps of the download over the local store: the company settings, then each
// master-data set with its own description and table.
namespace DownloadPlan {
QList<Sync::Step> steps();
// Downloads one set now (the screens call it after saving a record of the set).
QCoro::Task<> runSet(QString setKey);
} // namespace DownloadPlan
