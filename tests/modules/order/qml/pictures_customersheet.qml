import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order

// Not a test: draws the summary's customer sheet over a page into the folder POS_SHOT_DIR, at the
// size of POS_SHOT_WIDTH x POS_SHOT_HEIGHT (1920 wide: a desktop system; else android).
Item {
    id: root
    width: Number(Harness.env("POS_SHOT_WIDTH") || 390)
    height: Number(Harness.env("POS_SHOT_HEIGHT") || 844)

    Rectangle { anchors.fill: parent; color: Theme.canvas }
    SummaryActions { id: summaryActions }
    // Made once the store holds the customers (the list reads them as it shows).
    Component { id: sheetComponent; CustomerSheet { actions: summaryActions } }

    function customer(id, name) {
        return { id: id, name: name, code: id.toUpperCase(), is_customer: true, is_active: true }
    }

    TestCase {
        name: "CustomerSheetPictures"
        when: windowShown

        function test_pictures() {
            const desktop = root.width >= 1920
            Device.os = desktop ? "linux" : "android"
            Device.desktopSystem = desktop
            Device.setWindowSize(root.width, root.height)
            verify(Harness.start([customer("c1", "Ani Lestari"), customer("c2", "Budi Santoso"),
                                  customer("c3", "Citra Dewi"), customer("c4", "Dedi Kurniawan"),
                                  customer("c5", "Eka Putri"), customer("c6", "Umum")]))
            const sheet = createTemporaryObject(sheetComponent, root)
            sheet.open()
            tryVerify(() => sheet.opened, 10000)
            wait(600)
            const image = grabImage(root.Window.window.contentItem)
            image.save(Harness.env("POS_SHOT_DIR") + "/customer-sheet-" + root.width + "x" + root.height + ".png")
        }
    }
}
