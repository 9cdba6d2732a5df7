import QtQuick
import NeltoPos.Ui

// The home screen's host of the dashboard's guided tour. The journey card registers its items as
// steps and starts the tour; each step dims the screen around its item, rounds the highlight and
// shows the step's card beside it. A step:
// {order, target, title, description, primaryText, secondaryText, onPrimary, onSecondary, onTargetTapped}.
Item {
    id: host
    readonly property bool running: overlay.opened
    readonly property var current: _current
    readonly property int currentOrder: _current ? _current.order : 0
    readonly property alias overlay: overlay
    property var _steps: []
    property var _current: null

    function register(step) {
        const kept = _steps.filter(s => s.order !== step.order)
        kept.push(step)
        kept.sort((a, b) => a.order - b.order)
        _steps = kept
    }
    // A step whose item goes; the tour ends when it was showing it.
    function unregister(order) {
        _steps = _steps.filter(s => s.order !== order)
        if (_current && _current.order === order)
            end()
    }
    function orders() { return _steps.map(s => s.order) }
    function start() {
        if (running || _steps.length === 0)
            return
        show(_steps[0])
    }
    function show(step) {
        _current = step
        overlay.target = step.target
        overlay.title = step.title
        overlay.description = step.description
        overlay.buttonText = step.primaryText
        overlay.secondaryText = step.secondaryText || ""
        overlay.start()
    }
    // Shows the step of this order again (the tour was set aside for a page over the screen).
    function resume(order) {
        const step = _steps.find(s => s.order === order)
        if (step && !running)
            show(step)
    }
    // The step after the current one, or the end of the tour.
    function next() {
        const at = _current ? _current.order : Number.NEGATIVE_INFINITY
        const following = _steps.find(s => s.order > at)
        if (following)
            show(following)
        else
            end()
    }
    function end() {
        _current = null
        overlay.close()
    }

    Component.onCompleted: JourneyTourHost.tour = host
    Component.onDestruction: if (JourneyTourHost.tour === host) JourneyTourHost.tour = null

    TourOverlay {
        id: overlay
        objectName: "journeyTour"
        holePadding: 10
        holeRadius: 17
        onFinished: if (host._current && host._current.onPrimary) host._current.onPrimary()
        onSecondaryFinished: if (host._current && host._current.onSecondary) host._current.onSecondary()
        // A tap on the highlighted item is a tap on the item: the tour gives way to what it opens.
        MouseArea {
            objectName: "journeyTourTarget"
            x: overlay.hole.x
            y: overlay.hole.y
            width: overlay.hole.width
            height: overlay.hole.height
            onClicked: {
                const step = host._current
                host.end()
                if (step && step.onTargetTapped)
                    step.onTargetTapped()
            }
        }
    }
}
