import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// "/outlets" in its two modes: the choice stores the tapped outlet and opens home; the settings
// list opens the detail, offers row actions and the add button, and Escape closes it.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: outletsPage; OutletsView { anchors.fill: parent } }

    TestCase {
        name: "OutletsView"
        when: windowShown

        function init() { Snackbar.reset() }

        function openScreen(argument) {
            Office.reset(Office.numbered(2))
            Office.open("/outlets", argument)
            const page = createTemporaryObject(outletsPage, root)
            tryVerify(() => Find.shown(page, "outletRow Outlet 01") !== null)
            return page
        }

        function test_modes_data() {
            return [{ tag: "choice", argument: false, title: Tr.t("select") + " " + Tr.t("outlet"), actions: false },
                    { tag: "settings", argument: true, title: Tr.t("setting") + " " + Tr.t("outlet"), actions: true },
                    { tag: "no argument", argument: undefined, title: Tr.t("setting") + " " + Tr.t("outlet"), actions: true }]
        }
        function test_modes(data) {
            const page = openScreen(data.argument)
            compare(Find.named(page, "outletsAppBar").title, data.title)
            compare(Find.shown(page, "addOutletButton") !== null, data.actions)
            compare(Find.shown(page, "moreButton") !== null, data.actions)
        }

        function test_choiceStoresTheOutletAndOpensHome() {
            const page = openScreen(false)
            mouseClick(Find.shown(page, "outletRow Outlet 01"))
            tryCompare(Navigator, "currentName", "/home")
            compare(Navigator.currentArgument, false)
            compare(JSON.parse(Office.storedOutlet()).id, "o-01")
        }

        // The company list's road for a company of two outlets ends on this screen in choice mode;
        // the outlet tapped there becomes the current one.
        function test_companyRoadWithTwoOutlets() {
            Office.reset(Office.numbered(2))
            Office.open("/companies")
            Office.chooseCompany()
            tryCompare(Navigator, "currentName", "/outlets")
            compare(Navigator.currentArgument, false)
            const page = createTemporaryObject(outletsPage, root)
            compare(Find.named(page, "outletsAppBar").title, Tr.t("select") + " " + Tr.t("outlet"))
            tryVerify(() => Find.shown(page, "outletRow Outlet 02") !== null)
            verify(Find.shown(page, "moreButton") === null)
            mouseClick(Find.shown(page, "outletRow Outlet 02"))
            tryCompare(Navigator, "currentName", "/home")
            compare(JSON.parse(Office.storedOutlet()).id, "o-02")
        }

        function test_settingsTapOpensTheDetail() {
            const page = openScreen(true)
            mouseClick(Find.shown(page, "outletRow Outlet 02"))
            compare(Navigator.currentName, "/outlets_details")
            compare(Navigator.currentArgument.id, "o-02")
            compare(Office.storedOutlet(), "")
        }

        function test_addButtonOpensTheForm() {
            const page = openScreen(true)
            mouseClick(Find.shown(page, "addOutletButton"))
            compare(Navigator.currentName, "/outlets_create")
            compare(Navigator.currentArgument, true)
        }

        // Scrolling towards the end slides the add button out of the way; back towards the start, it returns.
        function test_addButtonSlidesWhileScrolling() {
            Office.reset(Office.numbered(10))
            Office.open("/outlets", true)
            const page = createTemporaryObject(outletsPage, root)
            tryVerify(() => Find.shown(page, "outletRow Outlet 01") !== null)
            const add = Find.shown(page, "addOutletButton")
            const rest = add.y
            const list = Find.named(page, "outletsList")
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryCompare(add, "y", rest + 120)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            tryCompare(add, "y", rest)
        }
    }
}
