import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A dialog route: its buttons close it through the navigator.
Popup {
    objectName: "testDialog"
    property string question
    modal: true
    closePolicy: Popup.CloseOnEscape
    contentItem: Text { text: question }
    function answer(value) { Navigator.close(value) }
}
