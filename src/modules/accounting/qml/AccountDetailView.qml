import QtQuick
import NeltoPos.Ui

// "/detail_payment_method": one account, as it was handed over; an account without an
// identifier shows only the progress indicator.
Rectangle {
    id: page
    objectName: "accountDetailView"
    color: "white"
    property var account: ({})
    readonly property bool blank: (account.id || "").trim() === ""
    readonly property string name: account.name || ""

    Component.onCompleted: {
        const given = Navigator.currentArgument
        account = given && typeof given === "object" ? given : ({})
    }
    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        centerTitle: true
        title: Tr.t("title_detail_payment_method")
        onBackPressed: Navigator.close()
    }

    Spinner {
        objectName: "detailLoading"
        visible: page.blank
        anchors.centerIn: parent
        color: Theme.primary
    }

    Column {
        objectName: "accountDetail"
        visible: !page.blank
        anchors.top: bar.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, 640)
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            radius: 50
            color: KitRules.avatarColor(page.name)
            CustomText {
                anchors.centerIn: parent
                text: KitRules.avatarText(page.name)
                color: "white"
                size: 32
                weight: Font.Bold
            }
        }
        CustomText {
            objectName: "detailName"
            width: parent.width
            textAlign: Text.AlignHCenter
            text: page.name
            color: Theme.primary
            size: 18
            weight: Font.Bold
        }
        CustomText {
            objectName: "detailStatus"
            width: parent.width
            textAlign: Text.AlignHCenter
            text: Tr.t(page.account.is_active === true ? "active" : "not_active")
            color: Theme.secondaryText
            size: 14
        }
        Item { width: 1; height: 12 }
        Repeater {
            model: [{ key: "code", value: page.account.code || "" },
                    { key: "sub_classification", value: (page.account.subclassification || {}).name || "" }]
            Row {
                required property var modelData
                width: parent.width
                CustomText {
                    width: 160
                    text: Tr.t(modelData.key)
                    color: Theme.secondaryText
                    size: 14
                }
                CustomText {
                    objectName: "detail_" + modelData.key
                    width: parent.width - 160
                    text: modelData.value
                    color: Theme.darkText
                    size: 14
                }
            }
        }
    }
}
