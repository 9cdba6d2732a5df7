import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import NeltoPos.Ui

// Icon's glyphs: every name the screens give has a glyph in the generated table (an unknown one draws
// nothing), and every glyph of the table draws in the icon's colour.
Item {
    id: root
    width: 200
    height: 200

    Icon { id: probe; name: "" }
    Component {
        id: folderModel
        FolderListModel { showDirs: true; showDotAndDotDot: false; showHidden: false; nameFilters: ["*.qml"] }
    }
    Component {
        id: glyph
        Rectangle {
            property alias name: icon.name
            width: 48; height: 48
            color: "white"
            Icon { id: icon; anchors.fill: parent; size: 48; color: "#FF0000" }
        }
    }

    TestCase {
        id: testCase
        name: "IconNames"
        when: windowShown

        function qmlFiles(url) {
            const m = createTemporaryObject(folderModel, testCase, { folder: url })
            tryCompare(m, "status", FolderListModel.Ready)
            let out = []
            for (let i = 0; i < m.count; ++i) {
                const file = String(m.get(i, "fileUrl"))
                out = m.get(i, "fileIsDir") ? out.concat(qmlFiles(file)) : out.concat([file])
            }
            return out
        }
        function read(url) {
            const xhr = new XMLHttpRequest()
            xhr.open("GET", url, false)
            xhr.send()
            return xhr.responseText
        }
        // Every match of the global pattern re in text (the engine has no String.matchAll).
        function matches(re, text) {
            const out = []
            for (let m = re.exec(text); m !== null; m = re.exec(text))
                out.push(m)
            return out
        }
        // The names an expression can give: its string literals, less those it only compares with.
        function literals(expr) {
            const names = []
            const bare = expr.replace(/"[^"]*"\s*[!=]==?/g, "").replace(/[!=]==?\s*"[^"]*"/g, "")
            for (const m of matches(/"([^"]*)"/g, bare))
                if (m[1] !== "")
                    names.push(m[1])
            return names
        }
        // The text from `from` (just inside an opening brace) to its closing brace.
        function block(text, from) {
            let depth = 1
            let i = from
            for (; i < text.length && depth > 0; ++i) {
                if (text[i] === "{") ++depth
                else if (text[i] === "}") --depth
            }
            return text.slice(from, i - 1)
        }
        // An expression running on over lines that begin with an operator.
        function expression(text, from) {
            let end = text.indexOf("\n", from)
            while (end >= 0 && /^\n\s*(\|\||&&|\?|:\s)/.test(text.slice(end, end + 200)))
                end = text.indexOf("\n", end + 1)
            return text.slice(from, end < 0 ? text.length : end).split(";")[0]
        }
        // The names an Icon's name or an `iconName` can take in a QML text: the literals of its
        // expression, what the file's functions it calls return and the values of the maps it indexes.
        function namesIn(text) {
            const exprs = []
            for (const m of matches(/\bIcon\s*\{/g, text)) {
                const body = block(text, m.index + m[0].length)
                const name = /\bname:\s*/.exec(body)
                if (name)
                    exprs.push(expression(body, name.index + name[0].length))
            }
            for (const m of matches(/\biconName:\s*/g, text))
                exprs.push(expression(text, m.index + m[0].length))
            const names = []
            for (const e of exprs) {
                names.push(...literals(e))
                for (const f of matches(/(\w+)\s*\(/g, e)) {
                    const def = new RegExp("function\\s+" + f[1] + "\\s*\\([^)]*\\)\\s*\\{").exec(text)
                    if (def)
                        for (const r of matches(/return\s+([^\n]*)/g, block(text, def.index + def[0].length)))
                            names.push(...literals(r[1]))
                }
                for (const p of matches(/(\w+)\s*\[/g, e)) {
                    const def = new RegExp("property var " + p[1] + ":\\s*\\(\\{").exec(text)
                    if (def)
                        for (const v of matches(/:\s*("[^"]*")/g, block(text, def.index + def[0].length)))
                            names.push(...literals(v[1]))
                }
            }
            return names
        }

        function test_namesOfTheScreens() {
            const files = qmlFiles(Qt.resolvedUrl("../../../src"))
            const unknown = []
            let seen = false
            for (const file of files) {
                for (const name of namesIn(read(file))) {
                    seen = seen || file.endsWith("/SearchIcon.qml") && name === "search"
                    if (probe.paths[name] === undefined)
                        unknown.push(file.slice(file.indexOf("/src/") + 1) + ": " + name)
                }
            }
            verify(seen, "the scan found the kit's own search icon")
            compare(unknown.join(", "), "")
        }

        function test_glyphDraws_data() {
            return Object.keys(probe.paths).sort().map(n => ({ tag: n, name: n }))
        }
        function test_glyphDraws(data) {
            const item = createTemporaryObject(glyph, root, { name: data.name })
            tryVerify(() => {
                const img = grabImage(item)
                for (let y = 0; y < 48; ++y)
                    for (let x = 0; x < 48; ++x) {
                        const c = img.pixel(x, y)
                        if (c.r > 0.9 && c.g < 0.1 && c.b < 0.1)
                            return true
                    }
                return false
            }, 2000, "the glyph is stroked in the icon's colour")
        }
    }
}
