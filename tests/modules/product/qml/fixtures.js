.pragma library

// Catalogue entries as the products controller lists them.

function item(id, options) {
    const o = options || {}
    return {
        id: id,
        name: o.name || ("Item " + id),
        is_active: o.active !== undefined ? o.active : true,
        is_tracked_as_inventory: o.tracked === true,
        quantity: { on_hand: o.onHand !== undefined ? o.onHand : 5 },
        unit: o.unit || { id: "u-pcs", code: "pcs", name: "Pcs" },
        unit_conversions: o.conversions || [],
        catalog: { code: o.code || "C-" + id }
    }
}

function entry(id, name, options) {
    const o = options || {}
    const e = { id: id, name: name, products: o.items || [item("p-" + id, o)] }
    if (o.status !== undefined)
        e.status = o.status
    if (o.package)
        e.is_package = true
    if (o.favorite !== undefined)
        e.is_favorite = o.favorite
    if (o.addOns)
        e.add_ons = o.addOns
    return e
}

// n entries "Product 01", ... with ids e-01, ...
function numbered(n) {
    const out = []
    for (let i = 1; i <= n; ++i) {
        const two = (i < 10 ? "0" : "") + i
        out.push(entry("e-" + two, "Product " + two))
    }
    return out
}
