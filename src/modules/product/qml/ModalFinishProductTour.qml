import QtQuick
import NeltoPos.Ui

// The closing card of the get-started journey after its first product; its button answers "home".
ModalFinishTour {
    objectName: "modalFinishProductTour"
    title: "Selamat! Produk pertama Anda telah berhasil ditambahkan"
    message: "Kini Anda sudah siap untuk memulai transaksi pertama Anda dan mengangkat penjualan bisnis ke level berikutnya!"
    buttonText: "Lanjutkan"
    onPressed: Navigator.close("home")
}
