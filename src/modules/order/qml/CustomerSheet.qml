import QtQuick
import NeltoPos.Ui

// The summary's customer sheet: the local customer list; a choice goes to the actions.
DraggableSheet {
    id: sheet
    property var actions: null
    title: Tr.t("select") + " " + Tr.t("customer")
}
