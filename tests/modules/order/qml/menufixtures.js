.pragma library

// Catalogue entries of the product menu's cases: the entry "e-1" with its sellable items.

function unit(id, name) { return { id: id, name: name } }

// A sellable item of "e-1" in Pcs at a price; extra keys are added.
function item(id, price, extra) {
    const it = { id: id, name: "Tea " + id, code: "C-" + id, unit_price: price, unit: unit("u-pcs", "Pcs"),
                 is_salable: true, is_active: true, catalog: { id: "e-1", name: "Tea" } }
    for (const k in (extra || {}))
        it[k] = extra[k]
    return it
}

function option(category, name) {
    return { id: category + "-" + name, name: name, category: { id: "c-" + category, name: category } }
}

// Items by their options: [["Size", "S"], ["Sugar", "Less"]] ...
function variantItem(id, price, options) {
    return item(id, price, { name: "Tea " + options.map(o => o[1]).join(" "),
                             variants: options.map(o => option(o[0], o[1])) })
}

// The entry's own variant axes: { Size: ["S", "L"], ... }.
function axes(spec) {
    const out = []
    for (const category in spec)
        out.push({ category: { id: "c-" + category, name: category },
                   options: spec[category].map(n => ({ id: category + "-" + n, name: n })) })
    return out
}

function entry(items, extra) {
    const e = { id: "e-1", name: "Tea", products: items, variants: [], add_ons: [] }
    for (const k in (extra || {}))
        e[k] = extra[k]
    return e
}

// Two sizes and two sugar levels, three of the four combinations sold.
function sizedTea() {
    const items = [variantItem("s-less", 10000, [["Size", "S"], ["Sugar", "Less"]]),
                   variantItem("l-less", 14000, [["Size", "L"], ["Sugar", "Less"]]),
                   variantItem("l-normal", 15000, [["Size", "L"], ["Sugar", "Normal"]])]
    return entry(items, { variants: axes({ Size: ["S", "L"], Sugar: ["Less", "Normal"] }) })
}

function addonGroup() {
    return [{ catalog: { id: "g-1", code: "TOP", name: "Toppings" },
              options: [item("a-boba", 3000, { name: "Boba", catalog: { id: "g-1" } }),
                        item("a-jelly", 2000, { name: "Jelly", catalog: { id: "g-1" } })] }]
}

// A cart line: number, parent number (null for a parent line), item id, quantity, price.
function line(number, parent, itemId, quantity, price) {
    const l = { line_number: number, product: { id: itemId, name: "Item " + itemId, catalog: { id: "e-1" } },
                quantity: quantity, unit_price: price, unit: unit("u-pcs", "Pcs"), parent_product_id: "e-1" }
    if (parent !== null)
        l.parent_line_number = parent
    return l
}
