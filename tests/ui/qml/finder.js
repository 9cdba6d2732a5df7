.pragma library

// Finds items by objectName for the component tests, looking through children and into the
// content of popups and controls (a popup is no item, its content sits under the overlay).

// The first item called `name` under `item` (itself included), or null.
function named(item, name) {
    return search(item, name, false)
}

// As named(), but only an item that is visible.
function shown(item, name) {
    return search(item, name, true)
}

function search(item, name, visibleOnly) {
    if (!item)
        return null
    if (item.objectName === name && (!visibleOnly || item.visible))
        return item
    const kids = item.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = search(kids[i], name, visibleOnly)
        if (found)
            return found
    }
    const content = item.contentItem
    if (content && content !== item && content.parent !== item)
        return search(content, name, visibleOnly)
    return null
}
