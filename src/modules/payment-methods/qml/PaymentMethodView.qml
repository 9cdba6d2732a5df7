import QtQuick
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method_view": the payment-method list with a floating button that adds a
// card-terminal method; the button slides away while the list is scrolled towards its end.
Rectangle {
    id: page
    objectName: "paymentMethodView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property alias listBuilder: builder

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        width: parent.width
        title: Tr.t("payment_method")
        onBackPressed: Navigator.close()
    }
    PaymentMethodListBuilder {
        id: builder
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
    Rectangle {
        id: add
        objectName: "addMethodButton"
        width: 64; height: 64; radius: 32
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 - offset
        property real offset: builder.isOnScroll ? 120 : 0
        Behavior on offset { NumberAnimation { duration: 200 } }
        color: Theme.accent
        Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 30; strokeWidth: 2.5 }
        MouseArea { anchors.fill: parent; onClicked: PaymentMethodScreens.openAddForm("edc") }
    }
}
