import QtQuick
import NeltoPos.Ui

// "/outlets_details": the outlet of the route's argument, read afresh by the outlet controller.
OutletDetailContent {
    id: page
    objectName: "outletDetailPage"
    readonly property var c: Controllers.get("OutletsController")
    readonly property var outlet: c.detailOutlet || ({})

    loading: !!c.isLoadingDetail
    name: outlet.name || ""
    code: outlet.code || ""
    address: c.outletAddress || ""
    phone: c.outletPhone || ""
    email: c.outletEmail || ""
    note: c.outletNote || ""
    facebook: c.outletFacebook || ""
    instagram: c.outletInstagram || ""
    twitter: c.outletTwitter || ""
    youtube: c.outletYoutube || ""

    onBack: Navigator.close()
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Component.onCompleted: c.getOutletData(Navigator.currentArgument)
}
