#include "sync/localtables.h"

#include "core/logging.h"
#include "store/dbprovider.h"

#include <functional>

namespace {

// A newest stamp as the download reads it: none when the table has none. Some families answer
// an empty table with an error or with the text "No Data".
std::optional<QString> stamp(const std::function<QString()> &read)
{
    try {
        const QString s = read();
        if (s.isEmpty() || s == u"No Data")
            return std::nullopt;
        return s;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

std::optional<QString> stamp(const std::function<std::optional<QString>()> &read)
{
    try {
        return read();
    } catch (const DbError &) {
        return std::nullopt;
    }
}

template<class Record, class Created, class Updated, class Deleted>
class RecordTable : public LocalSetTable
{
public:
    RecordTable(std::function<bool()> available, Created created, Updated updated, Deleted deleted,
                std::function<void(const Record &)> add, std::function<void(const Record &)> edit,
                std::function<DbWrite(const Record &)> addWrite)
        : m_available(std::move(available))
        , m_created(std::move(created))
        , m_updated(std::move(updated))
        , m_deleted(std::move(deleted))
        , m_add(std::move(add))
        , m_edit(std::move(edit))
        , m_addWrite(std::move(addWrite))
    {
    }

    bool available() override { return m_available(); }
    std::optional<QString> lastCreated() override { return stamp(m_created); }
    std::optional<QString> lastUpdated() override { return stamp(m_updated); }
    std::optional<QString> lastDeleted() override { return stamp(m_deleted); }
    // A row the store refuses is logged and passed over; the rest of the page is kept.
    void add(const QJsonObject &record) override { guarded([&] { m_add(Record::fromJson(record)); }); }
    void edit(const QJsonObject &record) override { guarded([&] { m_edit(Record::fromJson(record)); }); }
    void writePage(const std::function<void()> &writes) override { DBProvider::db().inBulkTransaction(writes); }
    std::function<void()> prepareAdd(const QJsonObject &record) override
    {
        if (m_addWrite)
            return [w = m_addWrite(Record::fromJson(record))] { guarded([&] { DBProvider::db().write(w); }); };
        return [this, r = Record::fromJson(record)] { guarded([&] { m_add(r); }); };
    }

private:
    static void guarded(const std::function<void()> &write)
    {
        try {
            write();
        } catch (const DbError &e) {
            qCWarning(lcApp).noquote() << "download row not stored: " + e.message();
        }
    }

    std::function<bool()> m_available;
    Created m_created;
    Updated m_updated;
    Deleted m_deleted;
    std::function<void(const Record &)> m_add;
    std::function<void(const Record &)> m_edit;
    // Builds the add's statement ahead, for the sets with many rows.
    std::function<DbWrite(const Record &)> m_addWrite;
};

using Text = std::function<QString()>;
using Maybe = std::function<std::optional<QString>()>;

template<class Record, class C, class U, class D>
std::unique_ptr<LocalSetTable> table(std::function<bool()> available, C created, U updated, D deleted,
                                     std::function<void(const Record &)> add, std::function<void(const Record &)> edit,
                                     std::function<DbWrite(const Record &)> addWrite = {})
{
    return std::make_unique<RecordTable<Record, C, U, D>>(std::move(available), std::move(created), std::move(updated),
                                                          std::move(deleted), std::move(add), std::move(edit),
                                                          std::move(addWrite));
}

DBProvider &db()
{
    return DBProvider::db();
}

} // namespace

std::unique_ptr<LocalSetTable> LocalTables::forSet(const QString &key)
{
    if (key == u"contacts")
        return table<Contact>([] { return db().contactAvailable(); }, Text([] { return db().contactLastCreated(); }),
                              Text([] { return db().contactLastUpdated(); }), Maybe([] { return db().contactLastDeleted(); }),
                              [](const Contact &r) { db().contactAdd(r); }, [](const Contact &r) { db().contactEdit(r); },
                              &DBProvider::contactAddWrite);
    if (key == u"product_prices")
        return table<SellingPrice>([] { return db().sellingPriceAvailable(); }, Text([] { return db().sellingPriceLastCreated(); }),
                                   Text([] { return db().sellingPriceLastUpdated(); }),
                                   Text([] { return db().sellingPriceLastDeleted(); }),
                                   [](const SellingPrice &r) { db().sellingPriceAdd(r); },
                                   [](const SellingPrice &r) { db().sellingPriceEdit(r, r.id.value_or(QString())); },
                                   &DBProvider::sellingPriceAddWrite);
    if (key == u"units")
        return table<Unit>([] { return db().unitAvailable(); }, Text([] { return db().unitLastCreated(); }),
                           Text([] { return db().unitLastUpdated(); }), Maybe([] { return db().unitLastDeleted(); }),
                           [](const Unit &r) { db().unitAdd(r); }, [](const Unit &r) { db().unitEdit(r); });
    if (key == u"taxes")
        return table<Tax>([] { return db().taxAvailable(); }, Text([] { return db().taxLastCreated(); }),
                          Text([] { return db().taxLastUpdated(); }), Maybe([] { return db().taxLastDeleted(); }),
                          [](const Tax &r) { db().taxAdd(r); }, [](const Tax &r) { db().taxEdit(r); });
    if (key == u"accounts")
        return table<Account>([] { return db().accountAvailable(); }, Text([] { return db().accountLastCreated(); }),
                              Text([] { return db().accountLastUpdated(); }), Maybe([] { return db().accountLastDeleted(); }),
                              [](const Account &r) { db().accountAdd(r); }, [](const Account &r) { db().accountEdit(r); });
    if (key == u"payment_methods")
        return table<PaymentMethodCore>(
            [] { return db().paymentMethodAvailable(); }, Text([] { return db().paymentMethodLastCreated(); }),
            Text([] { return db().paymentMethodLastUpdated(); }), Maybe([] { return db().paymentMethodLastDeleted(); }),
            [](const PaymentMethodCore &r) { db().addPaymentMethods(r); },
            [](const PaymentMethodCore &r) { db().paymentMethodEdit(r); });
    if (key == u"warehouses")
        return table<Warehouse>([] { return db().warehouseAvailable(); }, Text([] { return db().warehouseLastCreated(); }),
                                Text([] { return db().warehouseLastUpdated(); }),
                                Maybe([] { return db().warehouseLastDeleted(); }),
                                [](const Warehouse &r) { db().warehouseAdd(r); }, [](const Warehouse &r) { db().warehouseEdit(r); });
    if (key == u"promos")
        return table<ProductDiscount>(
            [] { return db().productDiscountAvailable(); }, Text([] { return db().productDiscountLastCreated(); }),
            Text([] { return db().productDiscountLastUpdated(); }), Maybe([] { return db().productDiscountLastDeleted(); }),
            [](const ProductDiscount &r) { db().productDiscountAdd(r); },
            [](const ProductDiscount &r) { db().productDiscountEdit(r, r.id); });
    if (key == u"add_ons")
        return table<Product>([] { return db().addOnsAvailable(); }, Text([] { return db().addOnsLastCreated(); }),
                              Text([] { return db().addOnsLastUpdated(); }), Maybe([] { return db().addOnsLastDeleted(); }),
                              [](const Product &r) { db().addOnsAdd(r); }, [](const Product &r) { db().addOnsEdit(r); });
    if (key == u"product_categories")
        return table<ProductCategory>(
            [] { return db().productCategoryAvailable(); }, Maybe([] { return db().productCategoryLastCreated(); }),
            Maybe([] { return db().productCategoryLastUpdated(); }), Maybe([] { return db().productCategoryLastDeleted(); }),
            [](const ProductCategory &r) { db().productCategoryAdd(r); },
            [](const ProductCategory &r) { db().productCategoryEdit(r); });
    if (key == u"product_catalogs")
        return table<Product>([] { return db().productAvailable(); }, Text([] { return db().productLastCreated(); }),
                              Text([] { return db().productLastUpdated(); }), Text([] { return db().productLastDeleted(); }),
                              [](const Product &r) { db().productAdd(r); }, [](const Product &r) { db().productEdit(r); },
                              &DBProvider::productAddWrite);
    if (key == u"product_addons")
        return table<ProductAddon>(
            [] { return db().productAddonAvailable(); }, Text([] { return db().productAddonLastCreated(); }),
            Text([] { return db().productAddonLastUpdated(); }), Maybe([] { return db().productAddonLastDeleted(); }),
            [](const ProductAddon &r) { db().productAddonAdd(r); }, [](const ProductAddon &r) { db().productAddonEdit(r); });
    return nullptr;
}
