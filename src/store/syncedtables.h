#pragma once

// The tables the download sets fill, each described once: its name in the file and what its newest
// stamps read as when the newest row has none.

enum class Stamp { Created, Updated, Deleted };

// What a newest-stamp member of DBProvider gives when the stamp is NULL in the newest row.
enum class NullStamp {
    Nothing, // no stamp (the member answers an optional)
    Error,   // DbError, as for an empty table
    NoData,  // the text "No Data"
};

struct SyncedTable
{
    const char *name;
    NullStamp created;
    NullStamp updated;
    NullStamp deleted;

    constexpr NullStamp onNull(Stamp which) const
    {
        return which == Stamp::Created ? created : which == Stamp::Updated ? updated : deleted;
    }
    static constexpr const char *column(Stamp which)
    {
        return which == Stamp::Created ? "created_at" : which == Stamp::Updated ? "updated_at" : "deleted_at";
    }
};

namespace SyncedTables {
using enum NullStamp;
//                                          table                 created  updated  deleted
inline constexpr SyncedTable contacts       {"contacts",           Error,   Error,   Nothing};
inline constexpr SyncedTable sellingPrices  {"selling_price",      NoData,  NoData,  NoData};
inline constexpr SyncedTable units          {"units",              Error,   Error,   Nothing};
inline constexpr SyncedTable taxes          {"taxes",              Error,   Error,   Nothing};
inline constexpr SyncedTable accounts       {"accounts",           Error,   Error,   Nothing};
inline constexpr SyncedTable paymentMethods {"payment_methods",    Error,   Error,   Nothing};
inline constexpr SyncedTable warehouses     {"warehouses",         Error,   Error,   Nothing};
inline constexpr SyncedTable promos         {"product_discount",   Error,   Error,   Nothing};
inline constexpr SyncedTable addOns         {"add_ons",            Error,   Error,   Nothing};
inline constexpr SyncedTable categories     {"product_categories", Nothing, Nothing, Nothing};
inline constexpr SyncedTable products       {"product_catalogs",   NoData,  NoData,  NoData};
inline constexpr SyncedTable productAddons  {"product_addons",     Error,   Error,   Nothing};
} // namespace SyncedTables
