import QtQuick

// The payment methods the checkout cases store: one of each type the editors write, a second
// card terminal, and a cash method of another outlet that is never offered here.
QtObject {
    readonly property var cash: ({ id: "m-cash", type: "cash", name: "Tunai", is_active: true,
                                   account: { id: "a-kas", name: "Kas" } })
    readonly property var foreignCash: ({ id: "m-cash2", type: "cash", name: "Tunai Cabang", is_active: true,
                                          account: { id: "a-kas2", name: "Kas Cabang" },
                                          restricted_departments: [{ id: "o9", name: "Cabang" }] })
    readonly property var bca: ({ id: "m-bca", type: "edc", name: "EDC BCA", is_active: true,
                                  account: { id: "a-bca", name: "Bank BCA" },
                                  bank_account: { id: "ba1", name: "PT Toko", number: "123",
                                                  bank: { id: 1, code: "BCA", name: "Bank Central Asia" } } })
    readonly property var mandiri: ({ id: "m-mdr", type: "edc", name: "EDC Mandiri", is_active: true,
                                      account: { id: "a-mdr", name: "Bank Mandiri" },
                                      bank_account: { id: "ba2", name: "PT Toko", number: "456",
                                                      bank: { id: 2, code: "MANDIRI", name: "Bank Mandiri" } } })
    readonly property var qr: ({ id: "m-qr", type: "other", name: "QR Toko", is_active: true,
                                 account: { id: "a-qr", name: "Bank QR" }, image_url: "" })
}
