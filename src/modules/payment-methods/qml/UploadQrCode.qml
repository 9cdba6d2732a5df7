import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method/upload_qr_code": an other-type method, a picture (typically a static QR code)
// shown to the customer, with its name and outlets. Every way out resets the form state.
Rectangle {
    id: page
    objectName: "uploadQrCode"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property bool busy: ctl.isUploading
    readonly property bool hasPicture: ctl.imagePath !== ""
    // The present picture from the network, else the file picked now.
    readonly property string pictureSource: !hasPicture ? ""
        : (ctl.isValidImageUrl() ? (ctl.selectedPaymentMethod.image_url || ctl.imagePath)
                                 : (ctl.imagePath.startsWith("/") ? "file://" + ctl.imagePath : ctl.imagePath))
    Keys.onBackPressed: (event) => { event.accepted = true; page.ctl.handleBack() }

    AppBarModule {
        id: bar
        width: parent.width
        title: "Setting QR Code"
        onBackPressed: page.ctl.handleBack()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        width: parent.width
        Flickable {
            anchors.fill: parent
            contentHeight: body.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: body
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 12

                Rectangle {
                    id: pictureBox
                    objectName: "pictureBox"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 240)
                    height: width
                    radius: 8
                    color: Theme.canvas
                    border.color: Theme.lightGrey
                    QrScanSymbol {
                        objectName: "qrPlaceholder"
                        visible: !page.hasPicture
                        anchors.centerIn: parent
                        size: parent.width * 0.6
                    }
                    Image {
                        objectName: "qrPicture"
                        visible: page.hasPicture
                        anchors.fill: parent
                        anchors.margins: 8
                        fillMode: Image.PreserveAspectFit
                        source: page.pictureSource
                        asynchronous: true
                    }
                    // The add badge without a picture, the edit badge with one.
                    Rectangle {
                        objectName: page.hasPicture ? "editBadge" : "addBadge"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: -8
                        width: 36; height: 36; radius: 18
                        color: Theme.accent
                        Icon {
                            anchors.centerIn: parent
                            name: page.hasPicture ? "edit" : "add"
                            color: "white"
                            size: 20
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: page.ctl.startOpenPickImagePanel()
                    }
                }
                CustomText {
                    width: parent.width
                    text: Tr.t("qrcode_payment_detail")
                    size: 14
                    color: Theme.darkText
                    textAlign: Text.AlignHCenter
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    Icon { name: "info"; size: 18; color: Theme.warning }
                    CustomText { text: Tr.t("qr_not_integration"); size: 13; color: Theme.secondaryText }
                }
                Item { width: 1; height: 4 }
                CustomText { text: Tr.t("name"); size: 12; weight: Font.Light; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "nameField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "e.g Gopay"
                    capitalizeWords: true
                    errorText: page.ctl.fieldErrors && page.ctl.fieldErrors.name ? Tr.t(page.ctl.fieldErrors.name) : ""
                    onChanged: (text) => page.ctl.setText("nameController", text)
                    Binding on text { value: page.ctl.nameController }
                }
                Item { width: 1; height: 4 }
                PaymentMethodOutlets {
                    width: parent.width
                }
            }
        }
    }

    BottomButton {
        id: buttons
        objectName: "qrButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        isLoading: page.busy
        hasCancelAction: true
        onSave: page.ctl.saveOtherPayment()
        onCancel: page.ctl.handleBack()
    }
}
