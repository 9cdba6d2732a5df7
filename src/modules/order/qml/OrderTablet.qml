import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// The landscape entry: looks at the proportions again each time its space changes.
Item {
    id: tablet
    objectName: "orderTablet"
    property var openCustomerSheet: null
    readonly property bool wide: proportions.landscape(width, height)

    OrderViewStart { id: proportions }

    Loader {
        anchors.fill: parent
        sourceComponent: tablet.wide ? landscapeComponent : portraitComponent
    }
    Component {
        id: landscapeComponent
        LandscapeOrder { openCustomerSheet: tablet.openCustomerSheet }
    }
    Component {
        id: portraitComponent
        Item {
            objectName: "portraitOrderRegion"
            PortraitOrder { anchors.fill: parent; customerAction: tablet.openCustomerSheet }
        }
    }
}
