import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The account forms' sheet of sub-classifications; the tapped one is its answer.
DraggableSheet {
    id: sheet
    objectName: "subClassificationSheet"
    title: Tr.t("title_panel_select_subclasification")
    flickable: list.scroller
    SubClassificationsListBuilder {
        id: list
        anchors.fill: parent
        pressItem: (sub) => Navigator.close(sub)
    }
}
