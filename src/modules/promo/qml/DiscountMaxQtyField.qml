import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// The optional reward: a box that lets the customer choose several rewards, with the maximum
// shown while it is ticked. The tick is the field's own, taken from the form when it is made.
Column {
    id: root
    objectName: "discountMaxQtyField"
    property var form: PromoScreens.formController()
    property bool checked: false
    Component.onCompleted: checked = form.isMaxQtyEnabled

    spacing: 8

    function _onChangeCheckBox() {
        checked = !checked
        form.onSelect("enableMaxQty", checked)
    }

    Row {
        spacing: 8
        CheckBox {
            objectName: "maxQtyCheck"
            checked: root.checked
            onClicked: { checked = Qt.binding(() => root.checked); root._onChangeCheckBox() }
        }
        CustomText {
            objectName: "maxQtyToggleText"
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("max_rewards_toggle")
            size: 14
            color: Theme.darkText
            MouseArea { anchors.fill: parent; onClicked: root._onChangeCheckBox() }
        }
    }
    CustomText { visible: root.checked; text: Tr.t("max_rewards"); size: 14; color: Theme.secondaryText }
    PromoInput {
        objectName: "maxQtyField"
        visible: root.checked
        width: (root.Window.window ? root.Window.window.width : 390) / 3
        form: root.form
        errorKey: "rewardMaxQty"
        value: root.form.maxQtyController
        textAlign: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        onChanged: (t) => root.form.maxQtyController = t
    }
}
