.pragma library

// The outlet forms' field rules: each gives a translation key, or "" when the text passes.

function required(text) {
    return text === undefined || text === null || String(text).trim() === "" ? "field_required" : ""
}

function email(text) {
    const r = required(text)
    if (r !== "")
        return r
    return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(String(text).trim()) ? "" : "invalid_type_email"
}

// The phone text an outlet is saved with: the held number's international form, "-" without one.
function phoneText(phone) {
    if (!phone || !phone.number || String(phone.number).trim() === "")
        return "-"
    return phone.international || ((phone.dialCode || "") + phone.number)
}
