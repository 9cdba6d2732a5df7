import QtQuick
import NeltoPos.Ui
import NeltoPos.Outlet
import NeltoPos.PaymentMethods

// The outlets a method in a form is restricted to ("All Outlets" when none), chosen from the
// company's outlet list; both forms share it.
MultiSelectOutlets {
    id: root
    objectName: "methodOutlets"
    readonly property var ctl: PaymentMethodScreens.controller()

    label: "Applies to Outlets"
    outlets: ctl.restrictedDepartments
    chooser: Component {
        OutletsListBuilder {
            controller: Controllers.get("OutletsController")
            onPressItem: (outlet) => parent.choose(outlet)
        }
    }
    onOutletSelected: (outlet) => root.ctl.addRestrictedOutletJson(outlet)
    onRemoved: (outlet) => root.ctl.removeRestrictedOutletJson(outlet)
    onCleared: root.ctl.clearRestrictedOutlet()
}
