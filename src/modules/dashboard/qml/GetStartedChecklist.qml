import QtQuick
import NeltoPos.Ui

// The two steps a new company goes through before its dashboard: a first product, then a first
// sale. The tablet and phone arrangements differ only in sizes and frames.
Rectangle {
    id: root
    property bool landscape: true
    property bool isProductEmpty: true
    signal addProduct()
    signal orderFromGetStarted()

    readonly property real cardWidth: root.landscape ? 450 : 342
    color: "#F5F7F8"

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: root.landscape ? 24 : 12
        radius: 16
        color: "white"

        Flickable {
            anchors.fill: parent
            anchors.margins: root.landscape ? 24 : 16
            contentWidth: width
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Column {
                id: content
                width: parent.width
                spacing: 16

                Row {
                    width: parent.width
                    spacing: root.landscape ? 24 : 12
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.landscape ? 200 : 100
                        height: root.landscape ? 160 : 100
                        fillMode: Image.PreserveAspectFit
                        source: Qt.resolvedUrl("assets/images/rocket-blue.png")
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.landscape ? root.width / 2 : parent.width - 112
                        spacing: 8
                        CustomText {
                            objectName: "checklistTitle"
                            width: parent.width
                            text: "Mulai Gunakan NeltoVEMO!"
                            color: Theme.accent
                            size: root.landscape ? 29 : 16
                            weight: Font.Bold
                        }
                        CustomText {
                            width: parent.width
                            text: "Selesaikan 2 tahapan dibawah, sehingga kamu sudah siap menggunakan aplikasi!"
                            color: Theme.secondaryText
                            size: root.landscape ? 20 : 14
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }

                GetStartedStepCard {
                    objectName: "productStep"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(root.cardWidth, parent.width)
                    compact: !root.landscape
                    mark: "1"
                    done: !root.isProductEmpty
                    active: true
                    framed: root.isProductEmpty
                    title: root.isProductEmpty ? "Buat Data Produk" : "Kamu Telah menambah Data Produk!"
                    hint: root.isProductEmpty ? "Pertama, isi data produk dengan klik tombol “buat produk” " : ""
                    picture: Qt.resolvedUrl("assets/images/product_ready_blue.png")
                    buttonText: root.isProductEmpty ? "Buat Produk" : ""
                    onPressed: root.addProduct()
                }
                GetStartedStepCard {
                    objectName: "saleStep"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(root.cardWidth, parent.width)
                    compact: !root.landscape
                    mark: "2"
                    active: !root.isProductEmpty
                    // The tablet keeps the second card framed in blue; the phone frames the step to do.
                    framed: root.landscape || !root.isProductEmpty
                    greyBackground: !root.landscape && root.isProductEmpty
                    title: "Buat Transaksi Pertama"
                    hint: "Terakhir, ayo buat transaksi pertama!"
                    picture: Qt.resolvedUrl(root.isProductEmpty ? "assets/images/shop_not_ready.png" : "assets/images/shop_ready.png")
                    buttonText: "Buat Transaksi"
                    buttonEnabled: !root.isProductEmpty
                    onPressed: if (!root.isProductEmpty) root.orderFromGetStarted()
                }
            }
        }
    }
}
