import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find
import "../../../../src/modules/contact/qml/contactdetail.js" as Detail

// The customer detail page: its value rules, the sections kept open from one customer to the
// next, and the edit button behind the list's edit right.
Item {
    id: root
    width: 390
    height: 844

    Component { id: detailPage; ContactDetailView { anchors.fill: parent } }

    TestCase {
        name: "ContactDetail"
        when: windowShown

        function open(contact, rights) {
            Harness.grant(rights || {})
            Harness.open("/detail_contact", contact)
            return createTemporaryObject(detailPage, root)
        }
        function valueOf(page, label) { return Find.named(page, "value_" + label).text }

        function test_rules_data() {
            return [
                { tag: "the second of two primary phones", rule: "phoneNumber",
                  contact: { phones: [{ value: "0811", is_primary: true }, { value: "0822", is_primary: true }] }, text: "0822" },
                { tag: "the second primary phone blank", rule: "phoneNumber",
                  contact: { phones: [{ value: "0811", is_primary: true }, { value: " ", is_primary: true }] }, text: "-" },
                { tag: "a lone e-mail not primary", rule: "email",
                  contact: { emails: [{ value: "a@b.id", is_primary: false }] }, text: "-" },
                { tag: "no contact person", rule: "contactPerson", contact: {}, text: "-" },
                { tag: "an empty website", rule: "website",
                  contact: { other_fields: [{ key: "website", value: "" }] }, text: "-" },
                { tag: "a website of spaces shows", rule: "website",
                  contact: { other_fields: [{ key: "website", value: "  " }] }, text: "  " },
                { tag: "a website that is no text", rule: "website",
                  contact: { other_fields: [{ key: "website", value: 12 }] }, text: "-" },
            ]
        }
        function test_rules(data) {
            compare(Detail[data.rule](data.contact), data.text)
        }

        function test_addressOfThePrimaryWithAnEmptyCity() {
            const contact = { addresses: [{ is_primary: false, complete_address: "Other", city: "X" },
                                          { is_primary: true, complete_address: "Jl. Mawar 1", city: "",
                                            postal_code: "40115", country_name: "Indonesia" }] }
            compare(Detail.address(contact), ["Jl. Mawar 1", "-", "40115", "Indonesia"])
            compare(Detail.address({}), ["-", "-", "-", "-"])
        }

        // A section opened on one customer's page is open on the next one's.
        function test_sectionStaysOpenForTheNextCustomer() {
            let page = open({ id: "c-1", name: "Budi", phones: [{ value: "0811", is_primary: true }] })
            verify(!Find.named(page, "card_general").visible)
            mouseClick(Find.named(page, "toggle_general"))
            tryVerify(() => Find.named(page, "card_general").visible)
            compare(valueOf(page, Tr.t("phone_number")), "0811")
            page.destroy()
            page = open({ id: "c-2", name: "Sari" })
            verify(Find.named(page, "card_general").visible)
            verify(!Find.named(page, "card_address").visible)
            compare(valueOf(page, Tr.t("phone_number")), "-")
            mouseClick(Find.named(page, "toggle_general"))
            tryVerify(() => !Find.named(page, "card_general").visible)
        }

        function test_noCustomerShowsOnlyTheSpinner() {
            const page = open(null)
            verify(Find.named(page, "contactDetailSpinner").visible)
            verify(!Find.named(page, "contactDetailHeader").visible)
        }

        // Edit opens the edit screen only with the list's edit right.
        function test_editNeedsTheRight_data() {
            return [ { tag: "granted", rights: { "data_stores.contacts.edit": true }, route: "/edit_contact" },
                     { tag: "refused", rights: {}, route: "/detail_contact" } ]
        }
        function test_editNeedsTheRight(data) {
            Snackbar.reset()
            const page = open({ id: "c-1", name: "Budi" }, data.rights)
            const button = Find.named(page, "contactEditButton")
            verify(button)
            mouseClick(button)
            tryVerify(() => Harness.currentRoute() === data.route, 10000, Harness.currentRoute())
            if (data.route === "/detail_contact")
                tryVerify(() => Snackbar.bottom.text === Tr.t("dont_have_permission"))
        }
    }
}
