#pragma once

#include "sync/setdownload.h"

#include <memory>

// The local table each download set writes, over the store's query families.
namespace LocalTables {
// nullptr for a key that has no table of its own (the company settings).
std::unique_ptr<LocalSetTable> forSet(const QString &setKey);
} // namespace LocalTables
