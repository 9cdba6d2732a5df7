import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import "contactdetail.js" as Detail

// "/detail_contact": one customer, read only, with its three sections that open and close.
Item {
    id: page
    objectName: "contactDetailPage"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: Controllers.get("ContactsController")
    readonly property var contact: Navigator.currentArgument || null
    readonly property string editKey: "data_stores.contacts.edit"

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    Rectangle { anchors.fill: parent; color: "white" }

    AppBarModule {
        id: appBar
        z: 1
        width: parent.width
        title: "Detail " + Tr.t("customer")
        onBackPressed: Navigator.close()
    }

    Spinner {
        objectName: "contactDetailSpinner"
        anchors.centerIn: parent
        visible: !page.contact
        running: visible
    }

    component Pair: Column {
        property string label
        property string value
        width: parent.width
        spacing: 4
        CustomText { text: label; size: 12; color: "#5D6D89"; width: parent.width; maxLines: 1; elide: Text.ElideRight }
        CustomText {
            objectName: "value_" + label
            text: value
            size: 14
            color: "#394D6F"
            weight: Font.DemiBold
            width: parent.width
            maxLines: 1
            elide: Text.ElideRight
        }
    }
    component Divider: Rectangle { width: parent.width; height: 1; color: Theme.divider }
    component Section: Column {
        id: section
        property string titleKey
        property bool open
        property alias cardContent: card.data
        signal toggled()
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: 40
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t(section.titleKey)
                weight: Font.DemiBold
                color: Theme.darkText
            }
            Icon {
                objectName: "toggle_" + section.titleKey
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_down"
                rotation: section.open ? 180 : 0
                color: Theme.darkText
                MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: section.toggled() }
            }
        }
        Rectangle {
            objectName: "card_" + section.titleKey
            visible: section.open
            width: parent.width
            height: card.implicitHeight + 32
            radius: 8
            color: "#F5F7F8"
            Column {
                id: card
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
            }
        }
    }

    Flickable {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !!page.contact
        contentHeight: body.implicitHeight + 40
        clip: true

        Column {
            id: body
            x: 20
            y: 20
            width: Math.min(parent.width - 40, 768)
            spacing: 16

            Row {
                objectName: "contactDetailHeader"
                width: parent.width
                spacing: 12
                Rectangle {
                    width: 60
                    height: 60
                    radius: 30
                    color: KitRules.avatarColor(page.contact ? page.contact.name : "")
                    CustomText {
                        anchors.centerIn: parent
                        text: KitRules.avatarText(page.contact ? page.contact.name : "")
                        color: "white"
                        weight: Font.DemiBold
                    }
                }
                Column {
                    width: parent.width - 60 - 48 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        objectName: "contactDetailName"
                        text: page.contact ? page.contact.name || "" : ""
                        weight: Font.Bold
                        size: 16
                        width: parent.width
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        objectName: "contactDetailUpdated"
                        text: Tr.t("last_update") + " " + (page.contact ? Detail.lastUpdate(page.contact) : "")
                        size: 12
                        color: "#5D6D89"
                    }
                }
                // Editing needs the same right as the list's edit action.
                UserManagementAuthorization {
                    objectName: "contactEditGate"
                    aclKey: page.editKey
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    builder: Component {
                        Rectangle {
                            objectName: "contactEditButton"
                            radius: 24
                            color: "#E9F9F0"
                            Icon { anchors.centerIn: parent; name: "edit"; color: "#20BF6B" }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: granted ? Navigator.go("/edit_contact", page.contact)
                                                   : Snackbar.warning(Tr.t("dont_have_permission"))
                            }
                        }
                    }
                }
            }

            Section {
                titleKey: "general"
                open: !!page.c && page.c.isOpenGeneralDetail
                onToggled: page.c.changeOpenGeneralDetail()
                cardContent: [
                    Pair { label: "Email"; value: page.contact ? Detail.email(page.contact) : "-" },
                    Divider {},
                    Pair { label: Tr.t("phone_number"); value: page.contact ? Detail.phoneNumber(page.contact) : "-" }
                ]
            }
            Section {
                readonly property var parts: page.contact ? Detail.address(page.contact) : ["-", "-", "-", "-"]
                titleKey: "address"
                open: !!page.c && page.c.isOpenAddressDetail
                onToggled: page.c.changeOpenAddressDetail()
                cardContent: [
                    Pair { label: Tr.t("address"); value: parent.parent.parent.parts[0] },
                    Divider {},
                    Pair { label: Tr.t("postal_code"); value: parent.parent.parent.parts[2] },
                    Divider {},
                    Pair { label: Tr.t("city"); value: parent.parent.parent.parts[1] },
                    Divider {},
                    Pair { label: Tr.t("country"); value: parent.parent.parent.parts[3] }
                ]
            }
            Section {
                titleKey: "other_data"
                open: !!page.c && page.c.isOpenOtherDataDetail
                onToggled: page.c.changeOpenOtherDataDetail()
                cardContent: [
                    Pair { label: Tr.t("code"); value: page.contact ? Detail.shown(page.contact.code) : "-" },
                    Divider {},
                    Pair { label: Tr.t("contact"); value: page.contact ? Detail.contactPerson(page.contact) : "-" },
                    Divider {},
                    Pair { label: Tr.t("website"); value: page.contact ? Detail.website(page.contact) : "-" },
                    Divider {},
                    Pair { label: Tr.t("tax_id"); value: page.contact ? Detail.shown(page.contact.tax_id_number) : "-" }
                ]
            }
        }
    }
}
