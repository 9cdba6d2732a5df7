import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The phone field: a country chooser (dial code) before the number. The number is grouped while
// typed on phones and tablets and left as typed on desktop systems.
Item {
    id: root
    property string text
    property string hintText
    property string countryISOCode: "ID"
    property string initialNumber: ""
    property bool allowEmpty: false
    property var validator: null
    property string errorText: ""
    property color fillColor: Theme.canvas
    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: 0
    property real bottomPadding: 0
    readonly property string dialCode: PhoneNumbers.dialCode(countryISOCode)
    readonly property alias field: numberField
    // Read once: every read of the combo box's model converts the whole list again.
    readonly property var countries: PhoneNumbers.countries()

    // {countryISOCode, dialCode, number, international, valid}
    signal phoneChanged(var phone)
    signal submitted()

    function validate() {
        let e = ""
        if (typeof validator === "function")
            e = validator(text) || ""
        if (e === "" && !PhoneNumbers.isValid(text, countryISOCode, allowEmpty))
            e = "Invalid Mobile Number" // the phone field's own message; no translation key exists yet
        errorText = e
        return e === ""
    }

    function report() {
        phoneChanged(PhoneNumbers.parse(text, countryISOCode))
    }

    Component.onCompleted: if (initialNumber !== "") text = initialNumber

    implicitWidth: 360
    implicitHeight: Math.max(75, column.implicitHeight) + topPadding + bottomPadding

    Column {
        id: column
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 4
        Rectangle {
            width: parent.width
            height: 52
            radius: 5
            color: root.fillColor
            border.width: 1
            border.color: root.errorText !== "" ? Theme.error : Theme.divider
            Row {
                anchors.fill: parent
                ComboBox {
                    id: country
                    objectName: "phoneCountry"
                    width: 118
                    height: parent.height
                    model: root.countries
                    textRole: "name"
                    valueRole: "iso"
                    flat: true
                    currentIndex: {
                        const list = root.countries
                        for (let i = 0; i < list.length; ++i)
                            if (list[i].iso === root.countryISOCode)
                                return i
                        return -1
                    }
                    displayText: root.countryISOCode + " " + root.dialCode
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    // The field's content padding, so the prefix keeps clear of the border.
                    leftPadding: 12
                    rightPadding: 12 + indicator.width + 4
                    onActivated: (i) => { root.countryISOCode = root.countries[i].iso; root.report() }
                    contentItem: CustomText {
                        objectName: "phoneCountryText"
                        text: country.displayText
                        color: Theme.darkText
                        size: 16
                        weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    indicator: Icon {
                        x: country.width - width - 12
                        y: (country.height - height) / 2
                        name: "arrow_down"
                        size: 16
                        color: Theme.darkText
                    }
                    delegate: ItemDelegate {
                        width: 300
                        highlighted: country.highlightedIndex === index
                        contentItem: CustomText {
                            text: modelData.name + "  " + modelData.dialCode
                            color: Theme.darkText
                            size: 14
                            weight: modelData.iso === root.countryISOCode ? Font.Bold : Font.Normal
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    popup.width: 300
                    popup.height: 360
                    background: Item {}
                }
                Rectangle { width: 1; height: parent.height - 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.divider }
                TextField {
                    id: numberField
                    objectName: "phoneNumber"
                    width: parent.width - country.width - 1
                    height: parent.height
                    leftPadding: 12
                    rightPadding: 12
                    background: null
                    color: Theme.darkText
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Thin
                    placeholderText: root.hintText
                    placeholderTextColor: Theme.hint
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    text: root.text
                    onTextEdited: {
                        let t = text
                        if (!Device.desktopSystem) {
                            const grouped = PhoneNumbers.formatAsYouType(t, root.countryISOCode)
                            if (grouped !== "" && grouped !== t) {
                                text = grouped
                                cursorPosition = grouped.length
                                t = grouped
                            }
                        }
                        root.text = t
                        root.report()
                    }
                    onAccepted: root.submitted()
                }
            }
        }
        CustomText {
            visible: root.errorText !== ""
            text: root.errorText
            color: Theme.error
            size: 14
        }
    }
}
