import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The picture picker's rows, and a camera shot taken through the test camera: handed over,
// refused when too large, cancelled, failing, or no camera at all.
Item {
    id: root
    width: 800
    height: 600

    SnackbarHost { anchors.fill: parent }
    ModalPickImage {
        id: plain
        width: 400
        property var picks: []
        property int cancels: 0
        onPicked: (path) => picks.push(path)
        onCancelled: cancels++
    }
    ModalPickImage { id: withDelete; x: 400; width: 400; showDelete: true; property int deletes: 0; onDeleteRequested: deletes++ }

    TestCase {
        name: "ModalPickImage"
        when: windowShown

        function init() {
            Snackbar.reset()
            TestCamera.reset()
            plain.picks = []
            plain.cancels = 0
        }

        function shutter() { return Find.named(root.Window.window.contentItem, "cameraShutter") }
        function openCamera() {
            mouseClick(Find.named(plain, "pickCamera"))
            tryVerify(() => shutter() !== null && shutter().visible && TestCamera.running())
            waitForRendering(shutter())
        }

        function test_rows() {
            verify(!Find.named(plain, "pickDelete").visible)
            const del = Find.named(withDelete, "pickDelete")
            verify(del.visible)
            mouseClick(del)
            compare(withDelete.deletes, 1)
        }

        function test_noCameraWarns() {
            TestCamera.setPresent(false)
            mouseClick(Find.named(plain, "pickCamera"))
            compare(Snackbar.bottom.text, Tr.t("camera_not_found"))
            compare(TestCamera.starts(), 0)
        }

        // Up to 2,000,000 bytes the shot is handed over; one byte more and it is refused (a
        // desktop system does not compress), the sheet staying open.
        function test_shot_data() {
            return [
                { tag: "small", bytes: 1000, picked: true },
                { tag: "at the limit", bytes: 2000000, picked: true },
                { tag: "over the limit", bytes: 2000001, picked: false },
            ]
        }
        function test_shot(data) {
            TestCamera.setShotBytes(data.bytes)
            openCamera()
            mouseClick(shutter())
            tryVerify(() => !TestCamera.running()) // the camera view closes once the shot is in
            if (data.picked) {
                tryCompare(plain.picks, "length", 1)
                verify(/shot-\d+\.jpg$/.test(plain.picks[0]))
                verify(Snackbar.bottom.text === undefined)
            } else {
                tryVerify(() => Snackbar.bottom.text !== undefined)
                compare(Snackbar.bottom.text, "Warning! Image size exceeds 2MB")
                compare(plain.picks.length, 0)
            }
            compare(plain.cancels, 0)
        }

        // Closing the camera view without a shot tells the caller to close the sheet.
        function test_closingWithoutShotCancels() {
            openCamera()
            mouseClick(root, 5, 5) // outside the camera view
            tryVerify(() => !TestCamera.running())
            compare(plain.cancels, 1)
            compare(plain.picks.length, 0)
        }

        // A failing camera is not caught by the sheet: it reaches the error report, and the
        // sheet neither hands anything over nor closes.
        function test_cameraFailureGoesToTheErrorReport() {
            TestCamera.failNextShot("device busy")
            openCamera()
            ignoreWarning(/Error: camera: device busy/)
            mouseClick(shutter())
            tryVerify(() => !TestCamera.running())
            wait(50)
            compare(plain.picks.length, 0)
            compare(plain.cancels, 0)
        }
    }
}
