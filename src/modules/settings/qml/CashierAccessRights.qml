import QtQuick

// What the cashier role may do.
AccessRightsList {
    objectName: "cashierAccessRights"
    texts: [
        "Login Aplikasi",
        "Membuat tansaksi penjualan di outlet KASIR tersebut didaftarkan"
    ]
}
