import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The outlet detail: name, code and the eight rows, "-" for each one missing; a spinner while loading.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detail; OutletDetailContent { anchors.fill: parent } }

    TestCase {
        name: "OutletDetail"
        when: windowShown

        readonly property var rows: ["rowAddress", "rowPhone", "rowEmail", "rowNote", "rowFacebook", "rowInstagram",
                                     "rowTwitter", "rowYoutube"]

        function test_rows_data() {
            return [
                { tag: "nothing known", props: { name: "Toko A", code: "123456789" },
                  expected: ["-", "-", "-", "-", "-", "-", "-", "-"] },
                { tag: "all known", props: { name: "Toko A", code: "123456789", address: "Jl. Mawar 1", phone: "+62812",
                                             email: "a@toko.test", note: "Thanks", facebook: "fb", instagram: "ig",
                                             twitter: "tw", youtube: "yt" },
                  expected: ["Jl. Mawar 1", "+62812", "a@toko.test", "Thanks", "fb", "ig", "tw", "yt"] }
            ]
        }
        function test_rows(data) {
            const page = createTemporaryObject(detail, root, data.props)
            compare(Find.named(page, "detailName").text, "Toko A")
            compare(Find.named(page, "detailCode").text, "123456789")
            compare(rows.map(r => Find.named(page, r + "Value").text), data.expected)
        }

        function test_longAddressStaysOnOneLine() {
            const page = createTemporaryObject(detail, root, { address: "Jl. Mawar ".repeat(60) })
            const value = Find.named(page, "rowAddressValue")
            compare(value.maxLines, 1)
            verify(value.height < 40)
        }

        function test_loading() {
            const page = createTemporaryObject(detail, root, { loading: true })
            compare(Find.named(page, "detailLoading").visible, true)
            compare(Find.named(page, "detailName").visible, false)
        }
    }
}
