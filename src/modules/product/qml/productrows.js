.pragma library

// What the catalogue rows and tiles show of an entry, kept out of the delegates so each rule is tested once.

// Status compared without regard to case: how rows, tiles and the sheet label an entry.
function isSoldOut(entry) {
    return !!entry && typeof entry.status === "string" && entry.status.toLowerCase() === "sold_out"
}

// The toggle compares exactly, so "Sold_Out" (shown as sold out) still becomes "sold_out".
function nextStatus(entry) {
    return entry && entry.status === "sold_out" ? "available" : "sold_out"
}

function displayName(entry) {
    const name = entry ? entry.name : undefined
    return name === undefined || name === null ? "-" : String(name)
}

// The upper-cased first letter; "" for an empty name.
function letterOf(entry) {
    const name = displayName(entry)
    return name.length > 0 ? name.charAt(0).toUpperCase() : ""
}

// The letter band above a row: empty when the previous row starts with the same letter in any case.
function letterHeader(entry, previous) {
    const letter = letterOf(entry)
    if (previous !== undefined && previous !== null && letterOf(previous) === letter)
        return ""
    return letter
}

function firstItem(entry) {
    return entry && Array.isArray(entry.products) && entry.products.length > 0 ? entry.products[0] : null
}

function onHand(item) {
    const q = item && item.quantity ? Number(item.quantity.on_hand) : 0
    return isNaN(q) ? 0 : q
}

// On hand cut to a whole number and the unit code; "0 -" for an entry without items.
function stockText(entry) {
    const item = firstItem(entry)
    if (!item)
        return "0 -"
    const code = item.unit && item.unit.code !== undefined && item.unit.code !== null ? String(item.unit.code) : ""
    return Math.trunc(onHand(item)) + " " + code
}

// Grey when sold out, else by the sign of on hand (so -0.5, shown as 0, is red); red without items.
function stockColor(entry) {
    if (isSoldOut(entry))
        return "#5D6D89"
    const item = firstItem(entry)
    if (!item)
        return "#fc3232"
    return onHand(item) >= 0 ? "#f58f33" : "#fc3232"
}

function catalogCode(entry) {
    const item = firstItem(entry)
    const code = item && item.catalog ? item.catalog.code : undefined
    return code === undefined || code === null ? "" : String(code)
}

// The desktop row's unit chips: the item's own unit, then the conversions into it from another unit.
function unitChoices(entry) {
    const item = firstItem(entry)
    if (!item || !item.unit)
        return []
    const unitId = item.unit.id
    const out = [{ unit: item.unit, target: item.unit }]
    const conversions = Array.isArray(item.unit_conversions) ? item.unit_conversions : []
    for (let i = 0; i < conversions.length; ++i) {
        const c = conversions[i]
        if (c && c.unit && c.target && c.unit.id !== unitId && c.target.id === unitId)
            out.push(c)
    }
    return out
}

// The active badge of the first item, "" without one.
function activeBadge(entry) {
    const item = firstItem(entry)
    if (!item)
        return ""
    return item.is_active ? "Active" : "Non Active"
}

// Where a keyboard move scrolls the rows to: rows count as 100 high, the highlight near the middle.
function scrollOffset(index, windowHeight, down) {
    return index * 100 - windowHeight / 2 + (down ? 50 : -50)
}

// The options sheet's status entry: the label is by case-blind status, the colour follows it.
function statusLabel(entry) {
    return isSoldOut(entry) ? "Available" : "Sold Out"
}

// A copy of the entry map, so a toggle does not write into what the model handed out.
function copyOf(entry) {
    return JSON.parse(JSON.stringify(entry || {}))
}
