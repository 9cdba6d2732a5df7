import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/variant_product_list_ingredient": the items of a catalogue entry, each opening its recipe. A
// row spins while its recipe is read; the form opens once the read is done.
Item {
    id: page
    objectName: "variantProductListIngredientPage"
    focus: true
    implicitWidth: 390
    implicitHeight: 844
    property var controller: Controllers.get("IngredientsFormController")
    property var argument: Navigator.currentArgument
    readonly property var items: controller ? controller.productItems : []

    function setIngredient(item) { controller.startSetIngredient(item) }

    Component.onCompleted: {
        // An entry handed by the opener becomes the controller's; without one the last stays.
        if (argument && typeof argument === "object" && argument.id !== undefined && controller)
            controller.product = argument
    }
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            objectName: "variantIngredientAppBar"
            Layout.fillWidth: true
            z: 1
            title: Tr.t("add_ingredients").toUpperCase()
            onBackPressed: Navigator.close()
        }

        ListView {
            id: list
            objectName: "variantIngredientList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.items
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "variantIngredientRow_" + index
                width: ListView.view.width
                height: 72
                color: tap.pressed ? Theme.canvas : "white"
                readonly property bool loading: page.controller.isLoadingRecipe
                                                && page.controller.loadingProductId === (modelData.id || "")
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 20
                    width: parent.width - 40
                    height: 1
                    color: Theme.lightGrey
                }
                Column {
                    x: 20
                    width: parent.width - 80
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        objectName: "itemName"
                        width: parent.width
                        text: row.modelData.name || ""
                        size: 15
                        weight: Font.DemiBold
                        color: Theme.darkText
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        objectName: "itemPrice"
                        text: row.modelData.priceText || ""
                        size: 13
                        color: Theme.hint
                    }
                }
                Spinner {
                    objectName: "itemSpinner"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    visible: row.loading
                    color: Theme.primary
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: page.setIngredient(row.modelData)
                }
            }
        }
    }
}
