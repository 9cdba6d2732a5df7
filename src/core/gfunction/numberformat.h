#pragma once

#include <QChar>
#include <QString>

// Decimal numbers written by hand with fixed separators, so a money text never depends on
// the machine's locale data.
namespace NumberText {

// value with thousands grouped by `group`, at least minDecimals and at most maxDecimals
// decimal digits after `decimal` (rounded half away from zero at the last kept digit).
QString grouped(double value, int minDecimals, int maxDecimals, QChar group, QChar decimal);

// A string of digits with `group` between groups of three (leading zeros dropped; "" stays "").
QString groupDigits(const QString &digits, QChar group);

} // namespace NumberText
