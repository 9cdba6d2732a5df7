import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The split-bill sheet over the order screen: which lines, and how many of each, go to payment now.
Popup {
    id: sheet
    // The opener's customer-choice action (a function without arguments).
    property var customerAction: null
    parent: Overlay.overlay
    modal: true
}
