import QtQuick

// What the admin role may do.
AccessRightsList {
    objectName: "adminAccessRights"
    texts: [
        "User yang memiliki Hak Akses sebagai ADMIN dapat melakukan seluruh operasional dalam CMS.",
        "Login Aplikasi",
        "Login Kasir (PIN)",
        "Membuat tansaksi penjualan atas outlet di mana user ADMIN tersebut didaftarkan",
        "Melakukan seluruh pengaturan atas outlet di mana user ADMIN tersebut didaftarkan",
        "Melihat Laporan di semua outlet",
        "Mendaftarkan Karyawan untuk semua outlet",
        "Melakukan Operasional Absensi Karyawan",
        "Melakukan pembelian supplies",
        "Melakukan pembelian support"
    ]
}
