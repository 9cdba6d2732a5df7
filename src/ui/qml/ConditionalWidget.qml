import QtQuick

// One of two contents by a condition; only a condition of exactly true picks `builder`.
Loader {
    property var condition: false
    property Component builder: null
    property Component fallbackBuilder: null
    sourceComponent: condition === true ? builder : fallbackBuilder
    active: sourceComponent !== null
}
