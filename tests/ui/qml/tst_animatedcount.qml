import QtQuick
import QtTest
import NeltoPos.Ui

// The split money figure keeps the money text's own decimal part: its separator and digits, or
// nothing when the company rounds to whole amounts. A figure drawn before the company's currency
// is known takes its symbol once it is.
Item {
    id: root
    width: 600
    height: 200

    Component {
        id: countComponent
        AnimatedCount { split: true; symbol: "Rp"; duration: 0 }
    }

    Component {
        id: plainCount
        AnimatedCount { duration: 0 }
    }

    TestCase {
        name: "AnimatedCountCurrency"
        when: windowShown

        function test_symbolArrivesAfterTheFirstDraw() {
            const count = createTemporaryObject(plainCount, root, { count: 42000 })
            compare(count.moneyText, "42,000")
            TestCurrency.store("IDR", "Rp")
            KitRules.currencySymbol() // the read that finds the stored currency
            tryCompare(count, "moneyText", "Rp 42,000")
        }
    }

    TestCase {
        name: "AnimatedCountSplit"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const f = findNamed(kids[i], name)
                if (f) return f
            }
            return null
        }

        function cleanup() { LangState.language = "en" }

        function test_split_data() {
            return [
                { tag: "id, two decimals", lang: "id", decimals: 2, count: 1250, money: "Rp 1.250,00", middle: " 1.250", tail: ",00" },
                { tag: "en, two decimals", lang: "en", decimals: 2, count: 1250, money: "Rp 1,250.00", middle: " 1,250", tail: ".00" },
                { tag: "id, no decimals", lang: "id", decimals: 0, count: 1250, money: "Rp 1.250", middle: " 1.250", tail: "" },
                { tag: "en, one decimal", lang: "en", decimals: 1, count: 7.5, money: "Rp 7.5", middle: " 7", tail: ".5" },
                { tag: "negative", lang: "id", decimals: 2, count: -1250.5, money: "-Rp 1.250,50", middle: " -1.250", tail: ",50" },
                { tag: "large amount", lang: "id", decimals: 2, count: 1234567890.25, money: "Rp 1.234.567.890,25", middle: " 1.234.567.890", tail: ",25" },
                { tag: "zero", lang: "en", decimals: 2, count: 0, money: "Rp 0.00", middle: " 0", tail: ".00" }
            ]
        }

        function test_split(row) {
            LangState.language = row.lang
            const count = createTemporaryObject(countComponent, root, { decimals: row.decimals, count: row.count })
            verify(count)
            compare(count.moneyText, row.money)
            compare(findNamed(count, "countSymbol").text, "Rp")
            compare(findNamed(count, "countMiddle").text, row.middle)
            const tail = findNamed(count, "countDecimals")
            compare(tail.text, row.tail)
            compare(tail.visible, row.tail !== "")
        }
    }
}
