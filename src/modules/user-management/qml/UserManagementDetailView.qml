import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/user_management_detail": one user's avatar, name and status, e-mail and role, and outlets.
Item {
    id: page
    objectName: "userManagementDetailPage"
    implicitWidth: 1280
    implicitHeight: 800
    // The user shown; the route's argument unless given.
    property var user: null
    readonly property string name: user && user.name ? user.name : ""
    readonly property var restricted: user && user.restricted_departments ? user.restricted_departments : []

    Component.onCompleted: {
        if (user === null)
            user = Navigator.currentArgument || ({})
    }
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    component SectionTitle: CustomText {
        width: parent.width
        topPadding: 20
        bottomPadding: 8
        color: Theme.primary
        size: 16
        weight: Font.Bold
    }
    component Divider: Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("detail") + " " + Tr.t("user_management")
            centerTitle: true
            onBackPressed: Navigator.close()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "detailLoading"
                anchors.centerIn: parent
                visible: !page.user || !page.user.id
            }

            ContainerWidgetScroll {
                anchors.fill: parent
                visible: !!(page.user && page.user.id)
                maxWidth: 640

                Column {
                    width: parent.width
                    topPadding: 24
                    spacing: 0

                    Rectangle {
                        objectName: "detailAvatar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96
                        height: 96
                        radius: 48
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
                        topPadding: 12
                        textAlign: Text.AlignHCenter
                        text: page.name
                        color: Theme.darkText
                        size: 20
                        weight: Font.Bold
                    }
                    CustomText {
                        objectName: "detailStatus"
                        width: parent.width
                        topPadding: 4
                        textAlign: Text.AlignHCenter
                        text: page.user && page.user.is_active === true ? Tr.t("active") : Tr.t("not_active")
                        color: page.user && page.user.is_active === true ? Theme.success : Theme.hint
                        size: 14
                        weight: Font.DemiBold
                    }

                    SectionTitle { text: Tr.t("general") }
                    Rectangle {
                        width: parent.width
                        height: general.implicitHeight
                        radius: 8
                        color: "white"
                        Column {
                            id: general
                            x: 16
                            width: parent.width - 32
                            topPadding: 8
                            bottomPadding: 8
                            spacing: 8
                            CustomText { text: "Email"; color: Theme.hint; size: 13 }
                            CustomText {
                                objectName: "detailEmail"
                                width: parent.width
                                text: page.user && page.user.email ? page.user.email : ""
                                color: Theme.darkText
                                size: 16
                            }
                            Divider {}
                            CustomText { text: Tr.t("role"); color: Theme.hint; size: 13 }
                            CustomText {
                                objectName: "detailRole"
                                width: parent.width
                                text: page.user && page.user.role && page.user.role.name ? page.user.role.name : ""
                                color: Theme.darkText
                                size: 16
                            }
                        }
                    }

                    SectionTitle { text: Tr.t("outlet") }
                    Rectangle {
                        width: parent.width
                        height: outletColumn.implicitHeight
                        radius: 8
                        color: "white"
                        Column {
                            id: outletColumn
                            x: 16
                            width: parent.width - 32
                            topPadding: 8
                            bottomPadding: 8
                            spacing: 6
                            Repeater {
                                model: page.restricted
                                Column {
                                    required property var modelData
                                    required property int index
                                    objectName: "detailOutlet " + (modelData.name || "")
                                    width: outletColumn.width
                                    spacing: 4
                                    CustomText { text: modelData.name || ""; color: Theme.darkText; size: 16 }
                                    CustomText { text: modelData.code || ""; color: Theme.hint; size: 13 }
                                    Divider { visible: index < page.restricted.length - 1 }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
