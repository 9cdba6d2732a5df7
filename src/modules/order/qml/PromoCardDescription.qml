import QtQuick
import NeltoPos.Ui

// A promotion card's description line, in italics.
CustomText {
    objectName: "promoCardDescription"
    font.italic: true
    color: Theme.secondaryText
    size: 13
}
