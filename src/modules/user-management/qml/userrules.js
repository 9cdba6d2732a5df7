.pragma library

// The user forms' field rules: the translation key of the fault, or "" when the text passes.

function required(text) {
    return (text || "").trim() === "" ? "field_required" : ""
}

// A local part, "@" and a dotted host name.
function email(text) {
    const t = (text || "").trim()
    return /^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$/.test(t)
        ? "" : "invalid_type_email"
}
