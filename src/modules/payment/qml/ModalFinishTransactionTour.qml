import QtQuick
import NeltoPos.Ui

// The closing card of the get-started journey after its first sale; its button answers "home".
ModalFinishTour {
    objectName: "modalFinishTransactionTour"
    title: "Transaksi pertama berhasil!"
    message: "Selamat! Anda telah berhasil menyelesaikan persiapan awal dan sekarang bisnis Anda telah siap untuk berkembang ke level berikutnya."
    buttonText: "Kembali ke Dasbor"
    onPressed: Navigator.close("home")
}
