import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// One outlet read-only: avatar, name and code, then address, phone, e-mail, receipt note and the
// four social accounts, "-" for each one missing. A view: the page binds the loaded texts.
Item {
    id: root
    property bool loading: false
    property string name: ""
    property string code: ""
    property string address: ""
    property string phone: ""
    property string email: ""
    property string note: ""
    property string facebook: ""
    property string instagram: ""
    property string twitter: ""
    property string youtube: ""

    signal back()

    implicitWidth: 1280
    implicitHeight: 800
    function orDash(text) { return text && text !== "" ? text : "-" }

    Rectangle { anchors.fill: parent; color: "white" }

    component InfoRow: RowLayout {
        property string caption
        property string value
        width: parent.width
        spacing: 0
        CustomText {
            Layout.preferredWidth: 160
            size: 14
            color: "#394D6F"
            text: parent.caption
        }
        CustomText {
            objectName: parent.objectName + "Value"
            Layout.fillWidth: true
            size: 14
            color: Theme.muted
            maxLines: 1
            text: root.orDash(parent.value)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: "Detail Outlet"
            centerTitle: true
            onBackPressed: root.back()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "detailLoading"
                anchors.centerIn: parent
                visible: root.loading
            }
            Flickable {
                anchors.fill: parent
                visible: !root.loading
                contentHeight: column.height
                clip: true
                Column {
                    id: column
                    x: 20
                    width: parent.width - 40
                    topPadding: 32
                    bottomPadding: 32
                    spacing: 16

                    Rectangle {
                        objectName: "detailAvatar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100
                        height: 100
                        radius: 50
                        color: KitRules.avatarColor(root.name)
                        CustomText {
                            anchors.centerIn: parent
                            text: KitRules.avatarText(root.name)
                            color: "white"
                            size: 32
                            weight: Font.Bold
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        CustomText {
                            objectName: "detailName"
                            width: parent.width
                            textAlign: Text.AlignHCenter
                            size: 16.8
                            weight: Font.DemiBold
                            color: "#394D6F"
                            text: root.name
                        }
                        CustomText {
                            objectName: "detailCode"
                            width: parent.width
                            textAlign: Text.AlignHCenter
                            size: 13
                            color: "#2479AE"
                            text: root.code
                        }
                    }
                    InfoRow { objectName: "rowAddress"; caption: Tr.t("address"); value: root.address }
                    InfoRow { objectName: "rowPhone"; caption: Tr.t("phone_number"); value: root.phone }
                    InfoRow { objectName: "rowEmail"; caption: "Email"; value: root.email }
                    InfoRow { objectName: "rowNote"; caption: Tr.t("note_receipt"); value: root.note }
                    InfoRow { objectName: "rowFacebook"; caption: "Facebook"; value: root.facebook }
                    InfoRow { objectName: "rowInstagram"; caption: "Instagram"; value: root.instagram }
                    InfoRow { objectName: "rowTwitter"; caption: "Twitter"; value: root.twitter }
                    InfoRow { objectName: "rowYoutube"; caption: "Youtube"; value: root.youtube }
                }
            }
        }
    }
}
