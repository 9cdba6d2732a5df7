import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.PaymentMethods
import "../../promo/qml" as Shared

// The other-method form's picture pickers as the controller opens them: on phones the sheet hands
// its file to the form (or closes empty), on desktops the file dialog answers with its file (or
// nothing when cancelled); either way the form stays on top.
Item {
    id: root
    width: 390
    height: 844

    Shared.DialogHost { id: host }
    readonly property string form: "/payment_method/upload_qr_code"

    TestCase {
        name: "ImagePickers"
        when: windowShown

        function ctl() { return PaymentMethodScreens.controller() }
        function init() { host.clear() }
        function cleanup() { host.clear(); Device.os = "android"; Device.desktopSystem = false }
        function openPicker(os, desktop) {
            Device.os = os
            Device.desktopSystem = desktop
            verify(Harness.reset([], null, []))
            Harness.open(root.form)
            ctl().startOpenPickImagePanel()
            tryVerify(() => host.topDialog !== null && host.topDialog.opened, 10000)
            return host.topDialog
        }
        // The file dialog's row of a file (the dialog draws its own rows offscreen).
        function fileRow(item, url) {
            if (item.file !== undefined && String(item.file) === url && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = fileRow(item.children[i], url)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = fileRow(item.contentItem, url)
                if (found) return found
            }
            return null
        }
        function pickerClosed() { return host.dialogs.length === 0 && Harness.current() === root.form }

        function test_sheet_data() {
            return [
                { tag: "picked", picked: true },
                { tag: "nothing picked", picked: false }
            ]
        }
        function test_sheet(data) {
            const sheet = openPicker("android", false)
            compare(sheet.objectName, "pickImageSheet")
            compare(sheet.title, Harness.tr("select_image"))
            const path = Harness.samplePicture()
            if (data.picked)
                sheet.picker.picked(path)
            else
                sheet.picker.cancelled()
            tryVerify(pickerClosed, 10000)
            compare(ctl().imagePath, data.picked ? path : "")
        }

        function test_dialog_data() {
            return [
                { tag: "picked", picked: true },
                { tag: "cancelled", picked: false }
            ]
        }
        function test_dialog(data) {
            const dialog = openPicker("linux", true)
            compare(dialog.objectName, "pickImageDialog")
            tryVerify(() => dialog.files.visible, 10000)
            const path = Harness.samplePicture()
            if (data.picked) {
                dialog.files.currentFolder = "file://" + path.substring(0, path.lastIndexOf("/"))
                let row = null
                tryVerify(() => (row = fileRow(root.Window.window.contentItem, "file://" + path)) !== null, 10000)
                mouseClick(row)
                dialog.files.accept()
            } else {
                dialog.files.reject()
            }
            tryVerify(pickerClosed, 10000)
            // The file URL reaches the form as a local path; a cancel leaves the form as it was.
            tryCompare(ctl(), "imagePath", data.picked ? path : "", 2000)
        }
    }
}
