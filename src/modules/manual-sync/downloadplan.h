#pragma once

#include "sync/sync.h"

// The twelve steps of the download over the local store: the company settings, then each
// master-data set with its own description and table.
namespace DownloadPlan {
QList<Sync::Step> steps();
} // namespace DownloadPlan
