#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

// Example jobs of the customer receipt, the kitchen ticket and the shift report, for printjob: a
// small cafe's sale, its kitchen ticket and a closed shift, with the records a receipt reads stored
// in a preferences file of their own.
std::map<QString, std::function<QByteArray()>> documentJobs();
