.pragma library
// The customer detail page's values: the last primary entry of a list, "-" for anything blank.

function blank(v) {
    return v === undefined || v === null || (typeof v === "string" && v.trim() === "")
}

function shown(v) {
    return blank(v) ? "-" : String(v)
}

// The last entry of list marked primary, or null.
function lastPrimary(list) {
    let found = null
    for (const e of (list || []))
        if (e && e.is_primary === true)
            found = e
    return found
}

function email(contact) {
    const e = lastPrimary(contact.emails)
    return e ? shown(e.value) : "-"
}

function phoneNumber(contact) {
    const p = lastPrimary(contact.phones)
    return p ? shown(p.value) : "-"
}

function contactPerson(contact) {
    const p = lastPrimary(contact.contact_persons)
    return p ? shown(p.name) : "-"
}

// Complete address, city, postal code and country name of the last primary address.
function address(contact) {
    const a = lastPrimary(contact.addresses)
    if (!a)
        return ["-", "-", "-", "-"]
    return [shown(a.complete_address), shown(a.city), shown(a.postal_code), shown(a.country_name)]
}

// The last "website" entry of the other fields; a value that is no text shows "-".
function website(contact) {
    let found = null
    for (const f of (contact.other_fields || []))
        if (f && f.key === "website")
            found = f
    if (!found || typeof found.value !== "string" || found.value === "")
        return "-"
    return found.value
}

// "yMMMMd" in Indonesian, whatever the interface language.
function lastUpdate(contact) {
    const t = contact.updated ? contact.updated.time : ""
    const d = t ? new Date(t) : null
    return d && !isNaN(d.getTime()) ? d.toLocaleDateString(Qt.locale("id_ID"), "d MMMM yyyy") : "-"
}
