import QtQuick
import QtTest
import NeltoPos.Ui
import "finder.js" as Find

// The tour step: the hole over its target, the card below the target or, without room there,
// above it and inside the window, and the button that ends the step.
Item {
    id: root
    width: 400
    height: 600

    Rectangle { id: target; x: 40; width: 200; height: 60; color: "grey" }
    TourOverlay {
        id: tour
        target: target
        title: "Step"
        description: "What this row is for"
        buttonText: "OK"
    }
    SignalSpy { id: finished; target: tour; signalName: "finished" }
    SignalSpy { id: secondary; target: tour; signalName: "secondaryFinished" }
    SignalSpy { id: mask; target: tour; signalName: "maskTapped" }

    TestCase {
        name: "TourOverlay"
        when: windowShown

        function cleanup() {
            tour.close()
            tryVerify(() => !tour.visible)
            finished.clear()
            secondary.clear()
            mask.clear()
            tour.secondaryText = ""
        }

        function test_placement_data() {
            return [
                { tag: "target at the top: card below", y: 20, below: true },
                { tag: "target at the bottom: card above", y: 520, below: false },
            ]
        }
        function test_placement(data) {
            target.y = data.y
            tour.start()
            tryVerify(() => tour.opened)
            const hole = Find.named(tour, "tourHole").mapToItem(root, 0, 0)
            compare([hole.x, hole.y], [target.x - tour.holePadding, target.y - tour.holePadding])
            const card = Find.named(tour, "tourCard")
            const at = card.mapToItem(root, 0, 0)
            compare(at.y >= target.y + target.height, data.below)
            compare(at.y + card.height <= target.y, !data.below)
            verify(at.x >= 0 && at.x + card.width <= root.width)
        }

        // A target still moving when the step opens (a page sliding in): the hole follows it.
        function test_holeFollowsAMovingTarget() {
            target.y = 80
            tour.start()
            tryVerify(() => tour.opened)
            target.y = 20
            tryVerify(() => Find.named(tour, "tourHole").mapToItem(root, 0, 0).y === target.y - tour.holePadding)
        }

        function test_buttonEndsTheStep() {
            target.y = 20
            tour.start()
            tryVerify(() => tour.opened)
            mouseClick(Find.named(tour, "tourButton"))
            tryVerify(() => !tour.visible)
            compare(finished.count, 1)
        }

        // The second button ends the step on its own signal; a tap on the mask only reports it,
        // a tap on the card is no mask tap.
        function test_secondButtonAndMask() {
            target.y = 20
            tour.secondaryText = "Close"
            tour.start()
            tryVerify(() => tour.opened)
            verify(Find.named(tour, "tourSecondaryButton").visible)
            const card = Find.named(tour, "tourCard")
            mouseClick(card, 10, 10)
            compare(mask.count, 0)
            mouseClick(tour.contentItem, root.width - 5, root.height - 5)
            compare(mask.count, 1)
            verify(tour.opened)
            mouseClick(Find.named(tour, "tourSecondaryButton"))
            tryVerify(() => !tour.visible)
            compare([secondary.count, finished.count], [1, 0])
        }

        function test_noTargetNoTour() {
            tour.target = null
            tour.start()
            wait(20)
            verify(!tour.visible)
            tour.target = target
        }
    }
}
