#pragma once

#include <QString>

// The folders the app keeps its own files in.
namespace Folders {

// Makes path and every parent it lacks, each readable by its owner only (0700); folders that are
// already there keep their permissions. True when path is a folder afterwards.
bool makeOwnerOnly(const QString &path);

} // namespace Folders
