import QtQuick

// The state of a page's sliding panel when the page has no panel controller of its own: which
// named picker shows and the panel's maximum height, under the controller's names.
QtObject {
    property string panelOpen: ""
    property real maxHeight: 0
    function setPanelOpen(name) { maxHeight = 0; panelOpen = name }
    function setMaxHeight(h) { maxHeight = h }
}
