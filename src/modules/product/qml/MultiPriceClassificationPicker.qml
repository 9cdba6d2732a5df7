import QtQuick
import NeltoPos.Ui

// The customer-classification picker of the add-multi-price form's panel.
Item {
    id: root
    objectName: "multiPriceClassificationPicker"
    signal chosen(var group)
}
