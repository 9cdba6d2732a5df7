import QtQuick
import QtTest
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

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const f = findNamed(kids[i], name)
                if (f) return f
            }
            return null
        }

        function init() { Snackbar.reset() }

        function test_rows() {
            verify(!findNamed(plain, "pickDelete").visible)
            const del = findNamed(withDelete, "pickDelete")
            verify(del.visible)
            mouseClick(del)
            compare(withDelete.deletes, 1)
        }

        function test_noCameraWarns() {
            if (probe.hasCamera())
                skip("this machine has a camera")
            mouseClick(findNamed(plain, "pickCamera"))
            compare(Snackbar.bottom.text, Tr.t("camera_not_found"))
        }
    }
}
