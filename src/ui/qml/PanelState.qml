import QtQuick

// The state of a page's sliding panel: which named picker shows and the panel's maximum height.
QtObject {
    property string panelName: ""
    property real maxHeight: 0
    function setPanelOpen(name) { maxHeight = 0; panelName = name }
    function setMaxHeight(h) { maxHeight = h }
}
