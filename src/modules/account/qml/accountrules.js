.pragma library

// The field and list rules of the account screens, kept apart from the layouts that use them.

// The sign-in e-mail as typed: white space cannot be typed into it ("-" can: hosts carry it).
function emailTyped(text) {
    return text.replace(/\s/g, "")
}

// A well-formed e-mail address: a local part, "@" and a dotted host name.
function isEmail(text) {
    return /^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$/.test(text)
        && !/^\.|\.\.|\.@/.test(text)
}

// An http or https address with a host (a name or an IPv4 address), an optional port and path.
function isWebAddress(text) {
    return /^https?:\/\/(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*)(?::\d{1,5})?(?:[\/?#]\S*)?$/i.test(text)
}

// Characters as the user sees them: a surrogate pair is one.
function characterCount(text) {
    let count = 0
    for (let i = 0; i < text.length; ++i) {
        const unit = text.charCodeAt(i)
        const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
            ++i
        ++count
    }
    return count
}

function passwordError(text) {
    return characterCount(text) >= 6 ? "" : "invalid_length_password"
}

// The sign-up phone is checked only on Windows and macOS, where the field cannot check it itself.
function checksPhone(os) {
    return os === "windows" || os === "macos"
}

// Literal messages of the sign-up phone check; "" when the number passes.
function phoneError(fieldText) {
    if (fieldText === "")
        return "Phone number is required"
    if (fieldText.length < 10)
        return "Invalid phone number"
    return ""
}

// The letter that heads a group of users: the name's first character, upper-cased.
function headerLetter(name) {
    return (name || "").charAt(0).toUpperCase()
}

// Whether the row at `index` starts a new letter group.
function startsGroup(entries, index) {
    return index === 0 || headerLetter(entries[index].name) !== headerLetter(entries[index - 1].name)
}

// The picker's rows: the "all users" entry heads a non-empty page unless the page already starts with it.
function pickerEntries(results, withAllUsers, allUsersName) {
    const list = results || []
    if (withAllUsers && list.length > 0 && list[0].name !== allUsersName)
        return [{ id: "all", name: allUsersName }].concat(list)
    return list
}

// Whether scrolling to the end may ask for the next page of users.
function mayLoadMore(page, isLoadingMore) {
    if (!page || isLoadingMore)
        return false
    const loaded = (page.results || []).filter(u => u.id !== "all").length
    const next = page.links && page.links.next ? page.links.next : ""
    return loaded < (page.count || 0) && next !== ""
}
