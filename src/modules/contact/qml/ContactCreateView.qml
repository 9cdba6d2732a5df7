import QtQuick
import NeltoPos.Ui

// "/add_contact": a new customer, saved as the customer of the sale. Opening reads the default
// group; the name takes the focus once it is read (not when the read failed).
ContactFormScreen {
    id: page
    objectName: "contactCreateView"
    mode: "create"
    title: Tr.t("add") + " " + Tr.t("customer")
    countryPanelTitle: Tr.t("select") + " " + Tr.t("country")

    Component.onCompleted: c.startGetCustomerClasification((read) => { if (read && page.tabs) page.tabs.focusName() })
}
