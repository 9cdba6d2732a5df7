import QtQuick
import NeltoPos.Ui

// "/outlets_details": the outlet of the route's argument, read afresh by the outlet controller.
OutletDetailContent {
    id: page
    objectName: "outletDetailPage"
    readonly property var c: Controllers.get("OutletsController")
    readonly property var argument: Navigator.currentArgument || ({})
    // What the controller holds is this page's outlet only once its read has answered.
    readonly property bool loaded: !c.isLoadingDetail && !!c.detailOutlet && c.detailOutlet.id === argument.id
    readonly property var outlet: loaded ? c.detailOutlet : argument
    // A failed read (its message already shown) leaves the route's outlet with "-" rows.
    property bool readFailed: false

    loading: !loaded && !readFailed
    name: outlet.name || ""
    code: outlet.code || ""
    address: loaded ? c.outletAddress || "" : ""
    phone: loaded ? c.outletPhone || "" : ""
    email: loaded ? c.outletEmail || "" : ""
    note: loaded ? c.outletNote || "" : ""
    facebook: loaded ? c.outletFacebook || "" : ""
    instagram: loaded ? c.outletInstagram || "" : ""
    twitter: loaded ? c.outletTwitter || "" : ""
    youtube: loaded ? c.outletYoutube || "" : ""

    Connections {
        target: page.c
        function onOutletReadFailed(id) { if (id === page.argument.id) page.readFailed = true }
    }

    onBack: Navigator.close()
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Component.onCompleted: c.startGetOutletData(argument)
}
