import QtQuick
import NeltoPos.Ui

// The promotion form's guided tour over the kit's tour step: sections register their step when
// first laid out; a started tour shows the lowest order first and each next the next higher one.
// Ending the tour forgets the steps, so the page shows no tour again until it is opened anew.
// A step: {order, target, title, description, primaryText, secondaryText, onPrimary, onSecondary}.
Item {
    id: host
    // The page's scroll area, moved before some steps.
    property Flickable scroller: null
    readonly property bool running: overlay.opened || busy
    readonly property int currentOrder: current ? current.order : 0
    readonly property var current: _current
    readonly property alias overlay: overlay
    readonly property alias scrollAnimation: scrollAnimation
    property bool ended: false
    property var _steps: []
    property var _current: null
    property bool busy: false

    function register(step) {
        if (ended)
            return
        const kept = _steps.filter(s => s.order !== step.order)
        kept.push(step)
        kept.sort((a, b) => a.order - b.order)
        _steps = kept
    }
    function orders() { return _steps.map(s => s.order) }
    function start() {
        if (ended || _steps.length === 0 || running)
            return
        show(_steps[0])
    }
    function show(step) {
        _current = step
        busy = false
        overlay.target = step.target
        overlay.title = step.title
        overlay.description = step.description
        overlay.buttonText = step.primaryText
        overlay.secondaryText = step.secondaryText || ""
        overlay.start()
    }
    // The step after the current one, or the end of the tour.
    function next() {
        const at = _current ? _current.order : Number.NEGATIVE_INFINITY
        const following = _steps.find(s => s.order > at)
        if (following)
            show(following)
        else
            finish()
    }
    function finish() {
        maskDelay.stop()
        scrollAnimation.stop()
        busy = false
        ended = true
        _steps = []
        _current = null
        overlay.close()
    }
    // Scrolls the page down by `by` from where it is (within its extent), then shows the next step.
    function scrollThenNext(by) { scrollThen(by, next) }
    // The same before the tour starts.
    function scrollThenStart(by) {
        if (ended || _steps.length === 0 || running)
            return
        scrollThen(by, () => show(_steps[0]))
    }
    function scrollThen(by, then) {
        if (!scroller) {
            then()
            return
        }
        busy = true
        _afterScroll = then
        overlay.close()
        const end = Math.max(0, scroller.contentHeight - scroller.height)
        scrollAnimation.from = scroller.contentY
        scrollAnimation.to = Math.max(0, Math.min(end, scroller.contentY + by))
        scrollAnimation.start()
    }
    property var _afterScroll: null

    TourOverlay {
        id: overlay
        objectName: "promoFormTour"
        onFinished: if (host._current && host._current.onPrimary) host._current.onPrimary()
        onSecondaryFinished: if (host._current && host._current.onSecondary) host._current.onSecondary()
        onMaskTapped: if (!maskDelay.running) maskDelay.start()
    }
    // A tap on the mask moves on a moment later; on the last step it ends the tour.
    Timer {
        id: maskDelay
        interval: 200
        onTriggered: host.next()
    }
    NumberAnimation {
        id: scrollAnimation
        target: host.scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
        onFinished: {
            const then = host._afterScroll
            host._afterScroll = null
            if (host.busy && then)
                then()
        }
    }
}
