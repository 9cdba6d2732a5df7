import QtQuick
import NeltoPos.Ui

// The multi-price sheet of one variation (indexVariation) or of all variations (-1), drawn from
// the shared VariantController. Opened by Navigator.goDialog(this page, {title, indexVariation,
// isEdit, isFromForm}); whatever closes it other than Save counts as Cancel, and a variation left
// without rows leaves multi-price mode.
Item {
    id: root
    objectName: "variationMultiPriceSheet"
    property string title: ""
    property int indexVariation: -1
    property bool isEdit: true
    property bool isFromForm: false
    readonly property var ctl: Controllers.get("VariantController")
    property bool saved: false
    property bool finished: false

    function finish() {
        if (finished || !ctl)
            return
        finished = true
        ctl.finishMultiPrice(indexVariation, saved, isEdit)
    }
    function save() {
        ctl.saveMultiPrice(indexVariation, isFromForm)
        saved = true
        finish()
        Navigator.close()
    }
    function cancel() {
        finish()
        Navigator.close()
    }
    Component.onDestruction: finish()
}
