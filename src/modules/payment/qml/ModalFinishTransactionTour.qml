import QtQuick
import NeltoPos.Ui

// The closing card of the get-started journey after its first sale; its button leads home.
ModalFinishTour {
    objectName: "modalFinishTransactionTour"
    readonly property var controller: Controllers.get("PaymentController")
    title: "Transaksi pertama berhasil!"
    message: "Selamat! Anda telah berhasil menyelesaikan persiapan awal dan sekarang bisnis Anda telah siap untuk berkembang ke level berikutnya."
    buttonText: "Kembali ke Dasbor"
    onPressed: if (controller) controller.finishTourPressed()
}
