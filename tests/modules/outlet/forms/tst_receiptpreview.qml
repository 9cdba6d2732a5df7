import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find
import "qrc:/qt/qml/NeltoPos/Outlet/receipt.js" as Receipt

// The receipt preview: header lines by switch with their placeholders, the format's rows and
// spacing, the footnote and social rows by layout, the form the header reads, and the dashes.
Item {
    id: root
    width: 500
    height: 1400

    Component {
        id: preview
        ReceiptPreview {
            width: 500
            height: 1400
            itemTable: Receipt.createTable(60)
        }
    }

    TestCase {
        name: "ReceiptPreview"
        when: windowShown

        function make(props) { return createTemporaryObject(preview, root, props) }
        function shown(page, name) { return Find.named(page, name).visible }
        function text(page, name) { return Find.named(page, name).text }

        function test_format_data() {
            return [
                { tag: "complete", simple: false, complete: true, code: true, date: false, empty: false,
                  details: true, gap: 24, closing: 0 },
                { tag: "simple", simple: true, complete: false, code: false, date: true, empty: false,
                  details: false, gap: 41, closing: 18 },
                { tag: "none chosen", simple: false, complete: false, code: false, date: false, empty: true,
                  details: false, gap: 41, closing: 18 }
            ]
        }
        function test_format(data) {
            const p = make({ isSimple: data.simple, isComplete: data.complete })
            compare(shown(p, "receiptCodeRow"), data.code)
            compare(shown(p, "receiptDateRow"), data.date)
            compare(shown(p, "receiptEmptyRow"), data.empty)
            compare(shown(p, "receiptDate"), data.details)
            compare(shown(p, "receiptCustomer"), data.details)
            compare(Find.named(p, "totalsGap").height, data.gap)
            compare(Find.named(p, "closingGap").height, data.closing)
            if (data.code) {
                compare(text(p, "receiptCodeLabel"), "Receipt Code : ")
                compare(text(p, "receiptCode"), "50f0**")
            }
            if (data.date) {
                const row = Find.named(p, "receiptDateRow")
                compare(row.label, "06/08/2020")
                compare(row.amount, "50f0**")
            }
        }

        // Each header line shows only by its switch, with the field's text or its placeholder.
        function test_header_data() {
            return [
                { tag: "name", key: "isOutletName", line: "receiptOutletName", field: "name", value: "Toko A", hint: "input_outlet_name" },
                { tag: "address", key: "isOutletAddress", line: "receiptAddress", field: "address", value: "Jl. Mawar 1", hint: "input_outlet_address" },
                { tag: "city", key: "isOutletCity", line: "receiptCity", field: "city", value: "Bandung", hint: "input_city" },
                { tag: "email", key: "isOutletEmail", line: "receiptEmail", field: "email", value: "a@toko.test", hint: "input_email" }
            ]
        }
        function test_header(data) {
            const off = make({})
            compare(shown(off, data.line), false)
            const sw = {}
            sw[data.key] = true
            const empty = make({ switches: sw })
            compare(shown(empty, data.line), true)
            compare(text(empty, data.line), Tr.t(data.hint))
            const f = {}
            f[data.field] = data.value
            const filled = make({ switches: sw, addFields: f })
            compare(text(filled, data.line), data.value)
        }

        function test_phoneAndCompany() {
            const p = make({ switches: { isOutletPhone: true, isCompanyName: true }, companyName: "Toko" })
            compare(text(p, "receiptPhone"), Tr.t("input_phone"))
            compare(text(p, "receiptCompany"), "Toko")
            p.phoneText = "+62812345678"
            compare(text(p, "receiptPhone"), "+62812345678")
        }

        function test_logoNeedsAFile() {
            const p = make({ switches: { logo: true } })
            compare(shown(p, "receiptLogo"), false)
            compare(Find.named(p, "receiptLogo").height, 0)
        }

        // "add" reads the new-outlet form even when the edit form holds text, and the reverse.
        function test_formType_data() {
            return [
                { tag: "add", formType: "add", expected: "New" },
                { tag: "edit", formType: "edit", expected: "Edited" }
            ]
        }
        function test_formType(data) {
            const p = make({ formType: data.formType, switches: { isOutletName: true },
                             addFields: { name: "New" }, editFields: { name: "Edited" } })
            compare(text(p, "receiptOutletName"), data.expected)
        }

        // The footnote follows its switch in landscape only; the social rows show in landscape in
        // both formats and in portrait only with "complete".
        function test_footer_data() {
            return [
                { tag: "portrait simple, note off", landscape: false, complete: false, note: false, foot: true, social: false },
                { tag: "portrait complete", landscape: false, complete: true, note: false, foot: true, social: true },
                { tag: "landscape simple, note off", landscape: true, complete: false, note: false, foot: false, social: true },
                { tag: "landscape simple, note on", landscape: true, complete: false, note: true, foot: true, social: true },
                { tag: "landscape complete, note off", landscape: true, complete: true, note: false, foot: false, social: true }
            ]
        }
        function test_footer(data) {
            const p = make({ landscape: data.landscape, isComplete: data.complete, isSimple: !data.complete,
                             switches: { isOutletNote: data.note, isOutletFacebook: true } })
            compare(shown(p, "receiptFootnote"), data.foot)
            compare(shown(p, "receiptSocial"), data.social)
            if (data.foot)
                compare(text(p, "receiptFootnote"), Tr.t("input_notes"))
            compare(shown(p, "receiptPoweredBy"), true)
        }

        function test_socialRows() {
            const p = make({ landscape: true, switches: { isOutletInstagram: true, isOutletYoutube: true },
                             youtube: "tokoa" })
            compare(shown(p, "socialFacebook"), false)
            compare(text(p, "socialInstagramText"), "Instagram account")
            compare(text(p, "socialYoutubeText"), "tokoa")
        }

        // Each social row leads with its network's 16x16 icon, drawn from the build's images.
        function test_socialIcons_data() {
            return [
                { tag: "facebook", row: "socialFacebook", file: "ic_facebook.png" },
                { tag: "instagram", row: "socialInstagram", file: "ic_instagram.png" },
                { tag: "twitter", row: "socialTwitter", file: "ic_twitter.png" },
                { tag: "youtube", row: "socialYoutube", file: "ic_youtube.png" }
            ]
        }
        function test_socialIcons(data) {
            const p = make({ landscape: true, switches: { isOutletFacebook: true, isOutletInstagram: true,
                                                          isOutletTwitter: true, isOutletYoutube: true } })
            const icon = Find.named(p, data.row + "Icon")
            verify(icon, "no icon in " + data.row)
            verify(String(icon.source).endsWith("/" + data.file), String(icon.source))
            tryCompare(icon, "status", Image.Ready)
            compare(icon.width, 16)
            compare(icon.height, 16)
        }

        // Under the paper in both layouts: the printer picture, as wide as the preview.
        function test_printerUnderPaper_data() {
            return [
                { tag: "portrait", landscape: false },
                { tag: "landscape", landscape: true }
            ]
        }
        function test_printerUnderPaper(data) {
            const p = make({ landscape: data.landscape, isComplete: true })
            const printer = Find.named(p, "receiptPrinter")
            verify(printer, "no printer picture")
            tryCompare(printer, "status", Image.Ready)
            compare(printer.visible, true)
            compare(printer.width, p.width)
            verify(printer.height > 0)
            const paper = Find.named(p, "receiptPaper")
            tryVerify(() => printer.mapToItem(p, 0, 0).y >= paper.mapToItem(p, 0, paper.height).y, 1000,
                      "the printer is not under the paper")
        }

        function test_items() {
            const t = Receipt.createTable(85)
            compare(t.rows.map(r => r.name), ["Mango Yogurt", "Lychee Yogurt", "Milk Tea", "Fresh Milk"])
            compare(t.rows[0].quantity, "3x")
            compare(t.rows[0].modifiers, "More Fruits\nLess Ice\nPudding")
            compare(t.amountWidth, 85)
            const p = make({})
            compare(Find.named(p, "receiptItems").count, 4)
        }

        // Dashes 8 long every 12 from 0, a new one begun while its start is inside the width.
        function test_dashes_data() {
            return [
                { tag: "25 wide", width: 25, starts: [0, 12, 24] },
                { tag: "24 wide", width: 24, starts: [0, 12] },
                { tag: "1 wide", width: 1, starts: [0] },
                { tag: "none", width: 0, starts: [] }
            ]
        }
        function test_dashes(data) {
            compare(Receipt.dashStarts(data.width), data.starts)
            const line = createTemporaryQmlObject("import NeltoPos.Outlet; LineDashedPainter { width: "
                                                  + data.width + " }", root)
            const dashes = Array.from(line.children).filter(c => c.objectName === "dash")
            compare(dashes.map(d => d.x), data.starts)
            for (const d of dashes) {
                compare(d.width, 8)
                compare(d.height, 2)
            }
        }
    }
}
