import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import "outletrules.js" as Rules
import "receipt.js" as Receipt

// The outlet edit page: a general-information tab (name, address, footnote, and an extra-details
// section with phone, city, e-mail and the social accounts) and a receipt tab of thirteen
// switches, beside the receipt preview on tablets and desktops. A view: the page binds the held
// texts, switches and flags and answers the signals. Both tabs' Save check the name.
Item {
    id: root
    property bool isPhone: Device.isPhone
    property bool loading: false
    property bool saving: false
    // Off, both Save buttons are disabled and send nothing.
    property bool saveEnabled: true
    property string name: ""
    property string address: ""
    property string note: ""
    property string city: ""
    property string email: ""
    property string facebook: ""
    property string instagram: ""
    property string twitter: ""
    property string youtube: ""
    // The held phone number {countryISOCode, dialCode, number, international}, or null.
    property var phone: null
    property bool seeMore: false
    property bool autovalidate: false
    // Switch values by key ("logo", "isCompanyName", ... "isProductCode").
    property var switches: ({})
    // The preview's inputs (ReceiptPreview.state) apart from the item table and the form type.
    property var receipt: ({})
    property alias currentTab: tabs.currentIndex
    readonly property var previewState: Object.assign({}, receipt, { itemTable: Receipt.createTable(85), formType: "edit" })

    // The receipt tab's rows: label, switch key and the controller operation that sets it.
    readonly property var switchRows: [
        { label: Tr.t("outlet_logo"), key: "logo", op: "switchOutletLogo" },
        { label: Tr.t("company_name_info"), key: "isCompanyName", op: "switchCompanyName" },
        { label: Tr.t("outlet_name_info"), key: "isOutletName", op: "switchOutletName" },
        { label: Tr.t("outlet_address"), key: "isOutletAddress", op: "switchOutletAddress" },
        { label: Tr.t("city"), key: "isOutletCity", op: "switchCity" },
        { label: Tr.t("email"), key: "isOutletEmail", op: "switchEmail" },
        { label: Tr.t("phone_number"), key: "isOutletPhone", op: "switchPhone" },
        { label: "Facebook", key: "isOutletFacebook", op: "switchFacebook" },
        { label: "Instagram", key: "isOutletInstagram", op: "switchInstagram" },
        { label: "Twitter", key: "isOutletTwitter", op: "switchTwitter" },
        { label: "Youtube", key: "isOutletYoutube", op: "switchYoutube" },
        { label: Tr.t("foot_note"), key: "isOutletNote", op: "switchFootnote" },
        { label: Tr.t("product") + " " + Tr.t("code"), key: "isProductCode", op: "switchProductCode" }
    ]

    // field is the controller's text-field name ("settingNameController", "noteController", ...).
    signal edited(string field, string text)
    signal phoneEdited(var phone)
    signal seeMoreToggled()
    signal switchToggled(string operation, bool on)
    // {name, address, city, email, phone, note, facebook, instagram, twitter, youtube}
    signal save(var values)
    signal cancel()
    signal back()

    implicitWidth: 1280
    implicitHeight: 800

    function values() {
        return { name: nameField.text, address: addressField.text, city: cityField.text, email: emailField.text,
                 phone: Rules.phoneText(phone), note: noteField.text, facebook: facebookRow.field.text,
                 instagram: instagramRow.field.text, twitter: twitterRow.field.text, youtube: youtubeRow.field.text }
    }

    // The general tab's Save: a failed check validates the name on every edit from now on and
    // flips the extra-details section.
    function submit() {
        if (saving || !saveEnabled)
            return false
        if (!nameField.validate()) {
            autovalidate = true
            seeMoreToggled()
            return false
        }
        save(values())
        return true
    }

    // The receipt tab's Save: an empty name takes the user to the general tab to see why.
    function submitSwitch() {
        if (saving || !saveEnabled)
            return false
        if (!nameField.validate()) {
            autovalidate = true
            tabs.currentIndex = 0
            return false
        }
        save(values())
        return true
    }

    function openPreviewReceiptSheet() {
        const sheet = sheetComponent.createObject(root)
        sheet.open()
        return sheet
    }

    Keys.onBackPressed: (event) => { event.accepted = true; root.back() }

    Rectangle { anchors.fill: parent; color: "white" }

    component Caption: CustomText { size: 13; color: "#5D6D89" }
    component Field: InputFieldCustom {
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        maxLength: 500
    }
    component SocialField: Row {
        id: social
        property string mark
        property alias field: input
        property alias hint: input.hintText
        width: parent.width
        spacing: 8
        Rectangle {
            width: 24
            height: 24
            radius: 12
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.darkText
            CustomText { anchors.centerIn: parent; size: 12; color: "white"; weight: Font.Bold; text: social.mark }
        }
        InputFieldCustom {
            id: input
            width: social.width - 32
            leftPadding: 0
            rightPadding: 0
            maxLength: 500
        }
    }
    // A tab label in the primary colour with its underline while chosen.
    component PageTab: TabButton {
        id: tab
        height: 48
        contentItem: CustomText {
            text: tab.text
            size: 15
            weight: tab.checked ? Font.Bold : Font.Normal
            color: tab.checked ? Theme.primary : Theme.muted
            textAlign: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: "white"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: tab.checked ? 3 : 1
                        color: tab.checked ? Theme.primary : Theme.divider }
        }
    }
    component SaveButton: ButtonCustom {
        text: Tr.t("save")
        isLoading: root.saving
        enabled: !root.saving && root.saveEnabled
    }

    // Built when opened, so it starts from the current state.
    Component {
        id: sheetComponent
        DraggableSheet {
            id: sheet
            objectName: "previewSheet"
            title: "Preview Receipt"
            flickable: portraitPreview.flickable
            onClosed: destroy()
            PreviewReceiptPortrait {
                id: portraitPreview
                objectName: "portraitPreview"
                width: parent ? parent.width : 400
                height: sheet.sheetHeight * 0.9
                state: root.previewState
            }
        }
    }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t("edit") + " " + Tr.t("outlet")
                onBackPressed: root.back()
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Spinner {
                    objectName: "settingLoading"
                    anchors.centerIn: parent
                    visible: root.loading
                }
                RowLayout {
                    anchors.fill: parent
                    visible: !root.loading
                    spacing: 0
                    PreviewReceiptLandscape {
                        objectName: "landscapePreview"
                        visible: !root.isPhone
                        Layout.preferredWidth: root.width / 2.7
                        Layout.fillHeight: true
                        state: root.previewState
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 0
                        TabBar {
                            id: tabs
                            objectName: "tabs"
                            Layout.fillWidth: true
                            background: Rectangle { color: "white" }
                            PageTab { objectName: "generalTab"; text: Tr.t("general_information") }
                            PageTab { objectName: "receiptTab"; text: Tr.t("preview_receipt") }
                        }
                        StackLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            currentIndex: tabs.currentIndex

                            // General information
                            ColumnLayout {
                                spacing: 0
                                Flickable {
                                    id: generalScroll
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    contentHeight: general.height
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    Column {
                                        id: general
                                        x: 20
                                        width: generalScroll.width - 40
                                        topPadding: 20
                                        bottomPadding: 20
                                        spacing: 8
                                        Caption { text: Tr.t("name") }
                                        Field {
                                            id: nameField
                                            objectName: "nameField"
                                            hintText: Tr.t("hint_outlet_name")
                                            capitalizeWords: true
                                            validator: t => { const k = Rules.required(t); return k ? Tr.t(k) : "" }
                                            onChanged: t => {
                                                root.edited("settingNameController", t)
                                                if (root.autovalidate) validate()
                                            }
                                        }
                                        Caption { text: Tr.t("address") }
                                        Field {
                                            id: addressField
                                            objectName: "addressField"
                                            hintText: Tr.t("hint_outlet_address")
                                            maxLines: 8
                                            onChanged: t => root.edited("settingAddressController", t)
                                        }
                                        Caption { text: Tr.t("foot_note") }
                                        Field {
                                            id: noteField
                                            objectName: "noteField"
                                            hintText: Tr.t("hint_foot_note")
                                            minLines: 2
                                            maxLines: 5
                                            onChanged: t => root.edited("noteController", t)
                                        }
                                        TextButton {
                                            objectName: "previewLink"
                                            visible: root.isPhone
                                            anchors.right: parent.right
                                            text: "Preview Receipt"
                                            onClicked: root.openPreviewReceiptSheet()
                                        }
                                        Item {
                                            objectName: "morePart"
                                            width: parent.width
                                            height: root.seeMore ? more.implicitHeight : 0
                                            clip: true
                                            Behavior on height { NumberAnimation { duration: 300 } }
                                            Column {
                                                id: more
                                                width: parent.width
                                                spacing: 8
                                                Caption { text: Tr.t("phone_number") }
                                                InputFieldPhoneCustom {
                                                    id: phoneField
                                                    objectName: "phoneField"
                                                    width: parent.width
                                                    hintText: Tr.t("phone_number")
                                                    allowEmpty: true
                                                    countryISOCode: root.phone && root.phone.countryISOCode ? root.phone.countryISOCode : "ID"
                                                    initialNumber: root.phone && root.phone.number ? root.phone.number : ""
                                                    onPhoneChanged: p => root.phoneEdited(p)
                                                }
                                                Caption { text: Tr.t("city") }
                                                Field {
                                                    id: cityField
                                                    objectName: "cityField"
                                                    hintText: Tr.t("hint_city")
                                                    onChanged: t => root.edited("settingCityController", t)
                                                }
                                                Caption { text: Tr.t("email") }
                                                Field {
                                                    id: emailField
                                                    objectName: "emailField"
                                                    hintText: Tr.t("hint_email")
                                                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                                    onChanged: t => root.edited("settingEmailController", t)
                                                }
                                                SocialField {
                                                    id: facebookRow; mark: "f"; hint: "Facebook"
                                                    field.objectName: "facebookField"
                                                    field.onChanged: t => root.edited("facebookController", t)
                                                }
                                                SocialField {
                                                    id: instagramRow; mark: "i"; hint: "Instagram"
                                                    field.onChanged: t => root.edited("instagramController", t)
                                                }
                                                SocialField {
                                                    id: twitterRow; mark: "t"; hint: "Twitter"
                                                    field.onChanged: t => root.edited("twitterController", t)
                                                }
                                                SocialField {
                                                    id: youtubeRow; mark: "y"; hint: "Youtube"
                                                    field.onChanged: t => root.edited("youtubeController", t)
                                                }
                                            }
                                        }
                                        TextButton {
                                            objectName: "seeMoreToggle"
                                            text: (root.seeMore ? "▲ " : "▼ ") + Tr.t(root.seeMore ? "see_less" : "see_more")
                                            onClicked: root.seeMoreToggled()
                                        }
                                        Item { width: 1; height: 30; visible: !root.isPhone }
                                        SaveButton {
                                            objectName: "saveButton"
                                            visible: !root.isPhone
                                            width: parent.width
                                            onClicked: root.submit()
                                        }
                                    }
                                }
                                Item {
                                    objectName: "phoneBar"
                                    visible: root.isPhone
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 76
                                    RowLayout {
                                            anchors.fill: parent
                                            anchors.leftMargin: 20
                                            anchors.rightMargin: 20
                                            anchors.topMargin: 12
                                            anchors.bottomMargin: 12
                                            spacing: 12
                                        ButtonCustom {
                                            objectName: "cancelButton"
                                            Layout.fillHeight: true
                                            leftPadding: 0
                                            rightPadding: 0
                                            topPadding: 0
                                            bottomPadding: 0
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 1
                                            outlined: true
                                            hasBackgroundColor: false
                                            textColor: Theme.primary
                                            text: Tr.t("cancel")
                                            onClicked: root.cancel()
                                        }
                                        SaveButton {
                                            objectName: "barSaveButton"
                                            Layout.fillHeight: true
                                            leftPadding: 0
                                            rightPadding: 0
                                            topPadding: 0
                                            bottomPadding: 0
                                            Layout.fillWidth: true
                                            Layout.preferredWidth: 1
                                            onClicked: root.submit()
                                        }
                                    }
                                }
                            }

                            // Receipt switches
                            Flickable {
                                id: switchScroll
                                contentHeight: switchColumn.height
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                Column {
                                    id: switchColumn
                                    x: 20
                                    width: switchScroll.width - 40
                                    topPadding: 12
                                    bottomPadding: 20
                                    Repeater {
                                        model: root.switchRows
                                        Item {
                                            width: switchColumn.width
                                            height: 52
                                            CustomText {
                                                anchors.verticalCenter: parent.verticalCenter
                                                size: 15
                                                color: Theme.darkText
                                                text: modelData.label
                                            }
                                            Switch {
                                                objectName: "switch_" + modelData.key
                                                anchors.right: parent.right
                                                anchors.verticalCenter: parent.verticalCenter
                                                focusPolicy: Qt.NoFocus
                                                checked: !!(root.switches && root.switches[modelData.key])
                                                onToggled: root.switchToggled(modelData.op, checked)
                                            }
                                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                                        }
                                    }
                                    Item { width: 1; height: 30 }
                                    SaveButton {
                                        objectName: "switchSaveButton"
                                        width: parent.width
                                        onClicked: root.submitSwitch()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The outlet's phone arrives after the page is built.
    onPhoneChanged: if (phone && phone.number && phone.number !== phoneField.text) phoneField.text = phone.number
    Binding { target: nameField; property: "text"; value: root.name }
    Binding { target: addressField; property: "text"; value: root.address }
    Binding { target: noteField; property: "text"; value: root.note }
    Binding { target: cityField; property: "text"; value: root.city }
    Binding { target: emailField; property: "text"; value: root.email }
    Binding { target: facebookRow.field; property: "text"; value: root.facebook }
    Binding { target: instagramRow.field; property: "text"; value: root.instagram }
    Binding { target: twitterRow.field; property: "text"; value: root.twitter }
    Binding { target: youtubeRow.field; property: "text"; value: root.youtube }
}
