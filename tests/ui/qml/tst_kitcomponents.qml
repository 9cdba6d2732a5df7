import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// Component behaviour that screens rely on: busy buttons, the list's areas, panels, translation.
Item {
    id: root
    width: 1280
    height: 800

    ButtonCustom {
        id: button
        y: 0
        width: 300
        text: "Save"
        property int taps: 0
        onClicked: taps++
    }

    ContainerList {
        id: list
        y: 100
        width: 600
        height: 400
        itemCount: 1
        isLoadingMore: true
        rowDelegate: Component { Item { implicitHeight: 56; Text { text: "Row " + index } } }
    }

    ContainerPanel {
        id: panel
        x: 700
        width: 500
        height: 700
        panels: [
            WidgetPanels { panelKey: "country"; title: "Country"; view: Component { Rectangle { color: "white" } } }
        ]
        Rectangle { anchors.fill: parent; color: "#F5F7F8" }
    }

    CustomText { id: label; text: Tr.t("save") }

    MoneyMaskedTextController { id: money; leftSymbol: "Rp"; decimalSeparator: ","; precision: 2 }
    InputFieldCustom { id: moneyField; y: 520; width: 400; moneyController: money; hintText: "Price" }

    // The kit's pictures, placed from a file outside the module (as the app's own pages place them).
    Row {
        y: 600
        Logo { id: logo }
        Star { id: star; width: 40; height: 40 }
        EmptyState { id: emptyState; width: 200; height: 200 }
        TryAgainState { id: tryAgainState; width: 200; height: 200 }
    }

    TestCase {
        name: "KitComponents"
        when: windowShown

        function test_picturesLoad_data() {
            return [
                { tag: "logo", picture: () => logo },
                { tag: "star", picture: () => star },
                { tag: "empty data", picture: () => Find.named(emptyState, "emptyPicture") },
                { tag: "no connection", picture: () => Find.named(tryAgainState, "offlinePicture") },
            ]
        }

        function test_picturesLoad(data) {
            const picture = data.picture()
            verify(picture)
            tryCompare(picture, "status", Image.Ready)
            verify(picture.sourceSize.width > 0)
        }

        function test_busyButtonIgnoresTaps() {
            button.taps = 0
            button.isLoading = true
            mouseClick(button)
            compare(button.taps, 0)
            button.isLoading = false
            mouseClick(button)
            compare(button.taps, 1)
        }

        // The list's main area: loading wins, then the placeholder, then the rows.
        function test_mainAreaPrecedence() {
            list.itemCount = 0
            list.isLoading = true
            compare(list.area, "loading")
            list.isLoading = false
            list.online = false
            compare(list.area, "tryAgain")
            list.noConnection = false
            compare(list.area, "empty")
            list.noConnection = true
            list.ignoreOffline = true // a list that works offline shows the empty placeholder
            compare(list.area, "empty")
            list.ignoreOffline = false
            list.online = true
            list.itemCount = 1
            compare(list.area, "list")
        }

        function test_oneRowHasNoLoadMoreSpinner() {
            list.itemCount = 1
            waitForRendering(list)
            const area = Find.named(list, "loadMoreArea")
            verify(area !== null)
            verify(!area.visible)
            list.itemCount = 2
            waitForRendering(list)
            tryVerify(() => {
                let shown = 0
                const walk = (it) => {
                    if (it.objectName === "loadMoreArea" && it.visible) shown++
                    for (let i = 0; i < it.children.length; ++i) walk(it.children[i])
                }
                walk(list)
                return shown === 1
            })
        }

        function test_unknownPanelAndBack() {
            panel.openPanel("currency")
            tryVerify(() => panel.openFraction === 1)
            const missing = Find.named(panel, "panelNotFound")
            verify(missing.visible)
            compare(missing.text, "Panel Type currency not found")
            verify(panel.handleBack()) // back closes only the panel
            tryVerify(() => panel.openFraction === 0)
            compare(panel.panelState.panelOpen, "") // the next page starts with no picker chosen
            verify(!panel.handleBack()) // a second back leaves the page
        }

        function test_panelDefaultHeight() {
            panel.openPanel("country", 0)
            compare(panel.maxPanelHeight, panel.height - (Device.isTablet ? 100 : 50))
            panel.close()
            panel.openPanel("country", 320)
            compare(panel.maxPanelHeight, 320)
            panel.close()
        }

        function test_moneyFieldMasksTyping() {
            const f = Find.named(moneyField, "inputField")
            mouseClick(f)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_4)
            compare(f.text, "Rp12,34")
            compare(money.numberValue, 12.34)
            compare(f.cursorPosition, f.text.length)
            keyClick(Qt.Key_Backspace)
            compare(f.text, "Rp1,23")
        }

        function test_textsRetranslate() {
            LangState.language = "en"
            compare(label.text, "Save")
            LangState.language = "id"
            verify(label.text !== "Save")
            compare(label.text, LangState.text("save"))
            LangState.language = "en"
            compare(label.text, "Save")
        }
    }
}
