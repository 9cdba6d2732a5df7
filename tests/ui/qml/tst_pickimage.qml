import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The picture picker's rows, and its answer when the device has no camera.
Item {
    id: root
    width: 800
    height: 600

    ModalPickImage { id: plain; width: 400 }
    ModalPickImage { id: withDelete; x: 400; width: 400; showDelete: true; property int deletes: 0; onDeleteRequested: deletes++ }
    PicturePicker { id: probe }

    TestCase {
        name: "ModalPickImage"
        when: windowShown

        function init() { Snackbar.reset() }

        function test_rows() {
            verify(!Find.named(plain, "pickDelete").visible)
            const del = Find.named(withDelete, "pickDelete")
            verify(del.visible)
            mouseClick(del)
            compare(withDelete.deletes, 1)
        }

        function test_noCameraWarns() {
            if (probe.hasCamera())
                skip("this machine has a camera")
            mouseClick(Find.named(plain, "pickCamera"))
            compare(Snackbar.bottom.text, Tr.t("camera_not_found"))
        }
    }
}
