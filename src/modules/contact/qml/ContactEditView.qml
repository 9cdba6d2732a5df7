import QtQuick
import NeltoPos.Ui

// "/edit_contact": the customer of the route argument loaded into the edit form; an argument that
// is no customer loads nothing and the form shows as it stands.
ContactFormScreen {
    objectName: "contactEditView"
    mode: "edit"
    title: Tr.t("edit") + " " + Tr.t("customer")
    countryPanelTitle: Tr.t("title_panel_country")

    Component.onCompleted: {
        if (c.setFieldContactFrom(Navigator.currentArgument))
            tabs.checkLoadedPhone()
    }
}
