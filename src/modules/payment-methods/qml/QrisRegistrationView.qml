import QtQuick
import NeltoPos.Ui

// "/payment_method/qris_registration_view": a fixed page about taking QRIS payments; no screen
// opens it.
Rectangle {
    id: page
    objectName: "qrisRegistrationView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        width: parent.width
        title: "QRIS"
        onBackPressed: Navigator.close()
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 32
        x: 24
        width: parent.width - 48
        spacing: 16
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "qr_code"
            size: 96
            color: Theme.primary
        }
        CustomText {
            width: parent.width
            text: "Terima pembayaran QRIS"
            size: 18
            weight: Font.Bold
            color: Theme.darkText
            textAlign: Text.AlignHCenter
        }
        CustomText {
            width: parent.width
            text: "Daftarkan akun pembayaran digital perusahaan Anda untuk menerima pembayaran QRIS dari semua aplikasi dompet digital dan mobile banking."
            size: 14
            color: Theme.secondaryText
            textAlign: Text.AlignHCenter
        }
    }
}
