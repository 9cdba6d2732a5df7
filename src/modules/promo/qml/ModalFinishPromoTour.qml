import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// The sheet that ends the promotion tour: its button counts down the controller's seconds and the
// sheet closes by itself when they run out. Back closes it as well.
ModalFinishTour {
    id: sheet
    objectName: "modalFinishPromoTour"
    readonly property var ctl: PromoScreens.controller()

    title: "Selamat! Anda telah berhasil menyelesaikan Virtual Tour fitur Promo"
    message: "Kini Anda sudah siap untuk merancang strategi promosi yang spektakuler dan mengangkat penjualan bisnis Anda ke level berikutnya!"
    buttonText: "Tutup (" + (ctl ? ctl.countdown : 0) + ")"
    closePolicy: Popup.CloseOnEscape
    focus: true
    onPressed: Navigator.close()
    Component.onCompleted: ctl.startTimer()
    Component.onDestruction: if (ctl) ctl.cancelTimer()
    // Closed (by the button, back, or the countdown), no tick is left pending.
    onClosed: if (ctl) ctl.cancelTimer()

    Connections {
        target: sheet.ctl
        function onCountdownFinished() {
            if (sheet.visible)
                Navigator.close()
        }
    }
}
