import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Account
import "../../../ui/qml/finder.js" as Find

// The own profile's avatar and the users picker: initials and colours, letter groups, the
// "all users" entry, paging at the end of the list and the search box by device.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: profileView; UserSettingView { anchors.fill: parent } }
    Component { id: usersView; UsersListBuilder { anchors.fill: parent } }

    TestCase {
        name: "ProfileViews"
        when: windowShown

        function users(names, extra) {
            return Object.assign({ count: names.length, links: { next: "" },
                                   results: names.map((n, i) => ({ id: i + 1, name: n })) }, extra || {})
        }
        // What each shown row carries: [header text or null, initials, avatar colour].
        function rows(view) {
            const list = Find.named(view, "listRows")
            const out = []
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                const header = Find.named(item, "letterHeader")
                out.push([header.visible ? Find.named(header, "letterHeaderText").text : null,
                          Find.named(item, "userInitials").text,
                          String(Find.named(item, "userAvatar").color)])
            }
            return out
        }

        function cleanup() { Device.setWindowSize(1280, 800) }
        // Runs the calls Qt.callLater queued so far (the end of the list asks for more that way).
        function flushLater() {
            let ran = false
            Qt.callLater(() => { ran = true })
            tryVerify(() => ran, 5000)
        }

        function test_profileAvatar_data() {
            return [
                { tag: "Budi Santoso", first: "Budi", last: "Santoso", initials: "BS", color: "#e57d1e", name: "Budi Santoso" },
                { tag: "empty names", first: "", last: "", initials: "", color: "#324150", name: " " },
                { tag: "first name only", first: "Lina", last: "", initials: "L", color: "#3296dc", name: "Lina " }
            ]
        }
        function test_profileAvatar(data) {
            const view = createTemporaryObject(profileView, root, {
                profile: { first_name: data.first, last_name: data.last, email: "budi@toko-maju.com" }
            })
            compare(Find.named(view, "profileInitials").text, data.initials)
            compare(String(Find.named(view, "profileAvatar").color), data.color)
            compare(Find.named(view, "profileName").text, data.name)
        }

        // Letters group in either case; the "all users" entry heads a non-empty page once.
        function test_letterGroups_data() {
            return [
                { tag: "Ana, andi, Budi", names: ["Ana", "andi", "Budi"], all: false,
                  rows: [["A", "A", "#e57d1e"], [null, "a", "#e57d1e"], ["B", "B", "#e57d1e"]] },
                { tag: "with all users", names: ["Ana", "andi", "Budi"], all: true,
                  rows: [["A", "AU", "#e57d1e"], [null, "A", "#e57d1e"], [null, "a", "#e57d1e"], ["B", "B", "#e57d1e"]] },
                { tag: "all users already first", names: ["All Users", "Budi"], all: true,
                  rows: [["A", "AU", "#e57d1e"], ["B", "B", "#e57d1e"]] },
                { tag: "nothing found", names: [], all: true, rows: [] },
                { tag: "empty name first", names: ["", "Gita"], all: false,
                  rows: [["", "", "#324150"], ["G", "G", "#8539ac"]] }
            ]
        }
        function test_letterGroups(data) {
            const view = createTemporaryObject(usersView, root, { withAllUsers: data.all, users: users(data.names) })
            waitForRendering(view)
            compare(rows(view), data.rows)
        }

        function test_pressedEntry_data() {
            return [
                { tag: "all users", all: true, id: "all", name: "All Users" },
                { tag: "first user", all: false, id: 1, name: "Ana" }
            ]
        }
        function test_pressedEntry(data) {
            const view = createTemporaryObject(usersView, root, { withAllUsers: data.all, users: users(["Ana", "Budi"]) })
            const pressed = []
            view.pressItem.connect(u => pressed.push(u))
            waitForRendering(view)
            mouseClick(Find.named(view, "userRow " + data.name))
            compare(pressed.length, 1)
            compare(pressed[0].id, data.id)
            compare(pressed[0].name, data.name)
        }

        // Reaching the end asks for the next page only while more exist and none is loading.
        function test_paging_data() {
            const ten = ["Ana", "Budi", "Citra", "Dewi", "Eko", "Fajar", "Gita", "Hadi", "Indra", "Joko"]
            return [
                { tag: "11 users, 10 shown", names: ten, count: 11, next: "/users?page=2", all: false, asks: true },
                { tag: "with all users", names: ten, count: 11, next: "/users?page=2", all: true, asks: true },
                { tag: "no next link", names: ten, count: 11, next: "", all: false, asks: false },
                { tag: "all loaded", names: ten, count: 10, next: "/users?page=2", all: false, asks: false },
                { tag: "already loading", names: ten, count: 11, next: "/users?page=2", all: false, loading: true, asks: false }
            ]
        }
        function test_paging(data) {
            const view = createTemporaryObject(usersView, root, {
                height: 420, withAllUsers: data.all, isLoadingMore: data.loading === true,
                users: users(data.names, { count: data.count, links: { next: data.next } })
            })
            let asked = 0
            view.loadMore.connect(() => {
                ++asked
                // The host's controller appends the next page.
                view.users = users(data.names.concat(["Kiki"]), { count: 11, links: { next: "" } })
            })
            const list = Find.named(view, "listRows")
            waitForRendering(view)
            compare(list.count, data.names.length + (data.all ? 1 : 0))
            list.positionViewAtEnd()
            flushLater()
            compare(asked, data.asks ? 1 : 0)
            if (data.asks) {
                compare(list.count, 11 + (data.all ? 1 : 0))
                list.positionViewAtEnd()
                flushLater()
                compare(asked, 1, "the last page asks for nothing more")
            }
        }

        function test_searchBoxByDevice_data() {
            return [
                { tag: "phone", w: 390, h: 844, search: false },
                { tag: "tablet", w: 1280, h: 800, search: true },
                { tag: "desktop", w: 1920, h: 1080, search: true }
            ]
        }
        function test_searchBoxByDevice(data) {
            Device.setWindowSize(data.w, data.h)
            const view = createTemporaryObject(usersView, root, { users: users(["Ana"]) })
            compare(Find.shown(view, "searchField") !== null, data.search)
        }
    }
}
