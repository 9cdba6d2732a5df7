#pragma once

#include "core/lang.h"
#include "records/product-categories/productcategory.h"

#include <QString>

// The category entry a printer stores to print every category, whatever categories come later.
namespace PrinterCategories {

// No server category id holds a "*", so a real category is never taken for this entry.
inline const QString allId = QStringLiteral("*");

inline ProductCategory all()
{
    ProductCategory entry;
    entry.id = allId;
    entry.name = Lang::t(QStringLiteral("all")) + u' ' + Lang::t(QStringLiteral("category"));
    return entry;
}

} // namespace PrinterCategories
