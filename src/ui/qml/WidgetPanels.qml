import QtQuick

// One named picker of a ContainerPanel.
QtObject {
    property string panelKey
    property Component view: null
    property string title: ""
}
