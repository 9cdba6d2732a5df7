#pragma once

#include "sync/setdownload.h"

#include <QString>
#include <QStringList>

// How each master-data set of the download, and the product add-on links, are asked of the
// server, kept in the preferences and stored, as descriptions for SetDownload.
// The open lists and channels of the sets' screens are not set here: the owner of a screen's
// list attaches openList and notify to the description it runs.
namespace DownloadSets {

// The description of one set; throws std::out_of_range for a key that names no set.
SetDescription describe(const QString &setKey);

// "&warehouse[id]=<id>" of the chosen outlet's warehouse ("" when it names none); the catalogue
// is always read for it. Throws when no outlet is stored.
QString warehouseFilter();

// The owner of a set's open list attaches its hooks once; every description of the set given
// out from then on carries them.
void attachOpenList(const QString &setKey, std::function<void(SetDescription::Change, const QJsonObject &)> openList,
                    std::function<void()> notify);

// The catalogue page read for the chosen outlet: "/vemo/product_catalogs" with the entries' items,
// pictures, variants and package lines, the page, "&isort[name]=1", the filter tail as it is, the
// warehouse filter, then "&search[name]=" and the encoded search text. Throws when no outlet is stored.
QString catalogPagePath(const QueryParam &query);

// One catalogue entry by id, read like a page for the chosen outlet's warehouse. Throws when no
// outlet is stored.
QString catalogEntryPath(const QString &id);

// The selling-price page read: page, size, "&sort[date]=1&search[name]=", the encoded search
// text, then the filter tail as it is.
QString sellingPricePagePath(const QueryParam &query);

// The sets of the pull (those with a progress row), in download order.
QList<SetDescription> pull();

// The pull's set keys in download order, then "product_addons" (run by the product forms only).
QStringList keys();

} // namespace DownloadSets
