.pragma library

// Cart lines as the cart gives them to QML: a parent unless parent is given.
function line(number, parent, item, quantity, price, extra) {
    const l = {
        "line_number": number,
        "parent_line_number": parent,
        "product": { "id": item, "name": "Item " + item, "catalog": { "id": "e-" + item, "name": "Entry " + item } },
        "quantity": quantity,
        "unit_price": price,
        "unit": { "id": "u1", "name": "Pcs" },
        "discount": { "type": "", "rate": 0, "amount": 0 }
    }
    for (const k in (extra || {}))
        l[k] = extra[k]
    return l
}
