#pragma once

#include "core/gfunction/numberformat.h"

#include <QString>

namespace ReportText {

// A quantity with "," between thousands and "." before at most `decimals` decimals, trailing
// zeros dropped: "#,##0.#" for one.
inline QString quantity(double value, int decimals = 1)
{
    return NumberText::grouped(value, 0, decimals, u',', u'.');
}

} // namespace ReportText
