import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The signed-in user's own profile ("/setting_user"), read only: initials avatar, name, status
// and e-mail; the other values are placeholders. A view of the profile the controller rebuilds.
Item {
    id: root

    // The profile record: {first_name, last_name, email} of the stored user.
    property var profile: ({})
    // The profile is being read.
    property bool isLoading: false
    // Shown under "last_login"; the session keeps no time of the last sign-in.
    property string lastLogin: "-"

    readonly property string fullName: (profile && profile.first_name ? profile.first_name : "")
                                        + " " + (profile && profile.last_name ? profile.last_name : "")
    readonly property string email: profile && profile.email ? profile.email : ""

    signal back()

    Rectangle { anchors.fill: parent; color: "white" }

    component Band: Rectangle {
        property alias text: bandText.text
        width: parent.width
        height: 52
        color: Theme.canvas
        CustomText {
            id: bandText
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.darkText
            size: 16
            weight: Font.Bold
        }
    }
    component Pair: Column {
        property alias label: labelText.text
        property alias value: valueText.text
        property bool divided: true
        width: parent.width
        topPadding: 12
        CustomText {
            id: labelText
            x: 20
            width: parent.width - 40
            color: Theme.hint
            size: 13
        }
        CustomText {
            id: valueText
            x: 20
            width: parent.width - 40
            bottomPadding: 12
            color: Theme.darkText
            size: 16
            maxLines: 1
            elide: Text.ElideRight
        }
        Rectangle { visible: parent.divided; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            Layout.fillWidth: true
            title: Tr.t("setting") + " " + Tr.t("user")
            onBackPressed: root.back()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "profileLoading"
                visible: root.isLoading
                anchors.centerIn: parent
                width: 36
                height: 36
                lineWidth: 3
                color: Theme.primary
            }

            ContainerWidgetScroll {
                visible: !root.isLoading
                anchors.fill: parent
                padding: 0

                Column {
                    width: parent.width

                    Item {
                        width: parent.width
                        height: 213
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 40
                            spacing: 10
                            Rectangle {
                                objectName: "profileAvatar"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 100
                                height: 100
                                radius: 50
                                color: KitRules.avatarColor(root.fullName)
                                CustomText {
                                    objectName: "profileInitials"
                                    anchors.centerIn: parent
                                    text: KitRules.avatarText(root.fullName)
                                    color: "white"
                                    size: 32
                                    weight: Font.Bold
                                }
                            }
                            CustomText {
                                objectName: "profileName"
                                width: parent.width
                                text: root.fullName
                                color: Theme.darkText
                                size: 18
                                weight: Font.Bold
                                textAlign: Text.AlignHCenter
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            CustomText {
                                width: parent.width
                                text: Tr.t("active")
                                color: Theme.success
                                size: 14
                                textAlign: Text.AlignHCenter
                            }
                        }
                    }

                    Row {
                        width: parent.width
                        height: 36
                        Item {
                            width: (parent.width - 1) / 2
                            height: parent.height
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Icon { name: "check_circle"; color: Theme.success; size: 20; anchors.verticalCenter: parent.verticalCenter }
                                CustomText { text: Tr.t("verified"); color: Theme.darkText; size: 14; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                        Rectangle { width: 1; height: parent.height; color: Theme.divider }
                        Column {
                            width: (parent.width - 1) / 2
                            anchors.verticalCenter: parent.verticalCenter
                            CustomText { width: parent.width; text: Tr.t("last_login"); color: Theme.hint; size: 12; textAlign: Text.AlignHCenter }
                            CustomText { width: parent.width; text: root.lastLogin; color: Theme.darkText; size: 14; textAlign: Text.AlignHCenter; maxLines: 1; elide: Text.ElideRight }
                        }
                    }
                    Item { width: 1; height: 16 }

                    Band { text: Tr.t("self_data") }
                    Pair { label: Tr.t("gender"); value: "-" }
                    Pair { label: Tr.t("address"); value: "-"; divided: false }

                    Band { text: Tr.t("customer_information") }
                    Pair { objectName: "profileEmail"; label: "Email"; value: root.email }
                    Pair { label: Tr.t("house"); value: "-" }
                    Pair { label: Tr.t("phone"); value: "-"; divided: false }
                    Item { width: 1; height: 100 }
                }
            }
        }
    }

    Keys.onBackPressed: root.back()
}
