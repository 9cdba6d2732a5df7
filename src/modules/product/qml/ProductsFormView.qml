import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// "/product/products_form_view": a catalogue entry created (no argument) or edited (the entry as
// the argument) on two tabs, with Cancel and Save below. Every field shows and changes the
// registered ProductsFormController; the back action and Cancel go through its handleBackAction,
// which asks before leaving, or closes only an open sheet.
Item {
    id: page
    objectName: "productsFormView"
    focus: true
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: Controllers.get("ProductsFormController")
    readonly property var variants: Controllers.get("VariantController")
    readonly property var addons: Controllers.get("AddonController")
    // What the route was opened with, kept as it was when the page was built.
    property var routeArgument: null
    // Edit when the route carries an entry (a product map); anything else creates one.
    readonly property bool isEdit: routeArgument !== null && typeof routeArgument === "object"
                                   && !Array.isArray(routeArgument)
                                   && (routeArgument.products !== undefined || routeArgument.id !== undefined)
    readonly property string title: Tr.t(isEdit ? "edit" : "add") + " " + Tr.t("product")
    readonly property alias tabs: tabBar
    readonly property alias infoTab: info

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        page.routeArgument = argument === undefined ? null : argument
        if (page.isEdit)
            ctl.setFormData(page.routeArgument)
        else
            ctl.startSetDefaultBaseUnit()
    }

    function leave() {
        // The edit flag is whether the title is the edit one.
        ctl.handleBackAction(page.title.indexOf(Tr.t("edit")) >= 0)
    }
    // The controller checks the fields (their messages show under them) before anything is sent.
    function submit() {
        if (!ctl || ctl.isLoading || ctl.isUpdating)
            return
        ctl.startSubmit()
        if (ctl.autovalidate && ctl.fieldError("name") + ctl.fieldError("category") + ctl.fieldError("base_unit") !== "")
            tabBar.currentIndex = 0
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.leave() }
    Keys.onEscapePressed: (event) => { event.accepted = true; page.leave() }

    Rectangle { anchors.fill: parent; color: "white" }

    component PageTab: TabButton {
        id: tab
        implicitHeight: 48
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
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: tab.checked ? Theme.primary : Theme.divider
            }
        }
    }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "productFormAppBar"
                Layout.fillWidth: true
                z: 1
                title: page.title
                onBackPressed: page.leave()
            }

            TabBar {
                id: tabBar
                objectName: "productFormTabs"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(500, page.width)
                Layout.preferredHeight: 48
                background: Rectangle { color: "white" }
                PageTab { objectName: "tabProductInfo"; text: Tr.t("tab_product_info") }
                PageTab { objectName: "tabProductOther"; text: Tr.t("tab_product_other") }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabBar.currentIndex

                ContainerWidgetScroll {
                    maxWidth: 768
                    ProductFormInfoTab {
                        id: info
                        width: parent.width
                        form: page
                    }
                }
                ContainerWidgetScroll {
                    maxWidth: 768
                    ProductFormOtherTab {
                        id: other
                        width: parent.width
                        form: page
                    }
                }
            }

            Item {
                visible: !Qt.inputMethod.visible
                Layout.fillWidth: true
                Layout.preferredHeight: bottomBar.implicitHeight
                BottomButton {
                    id: bottomBar
                    objectName: "productFormBottomBar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(768, parent.width)
                    height: parent.height
                    isLoading: page.ctl ? (page.ctl.isLoading || page.ctl.isUpdating) : false
                    hasCancelAction: true
                    onCancel: page.leave()
                    onSave: page.submit()
                }
            }
        }
    }
}
