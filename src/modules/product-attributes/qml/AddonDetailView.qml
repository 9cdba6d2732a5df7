import QtQuick
import NeltoPos.Ui

// "/addon_detail": only its app bar; the route's argument carries no data and no screen opens it.
Rectangle {
    id: page
    objectName: "addonDetailPage"
    focus: true
    color: "white"
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        objectName: "addonDetailAppBar"
        width: parent.width
        title: Tr.t("title_detail_addon_type")
        centerTitle: true
        onBackPressed: Navigator.close()
    }
}
