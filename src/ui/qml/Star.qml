import QtQuick
import NeltoPos.Ui

// The star of the tour-end dialog ("assets/images/star.png" when the application ships it).
Canvas {
    implicitWidth: 200
    implicitHeight: 200
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = width / 2, cy = height / 2, R = Math.min(width, height) * 0.36, r = R * 0.45
        ctx.fillStyle = "#FFF4D6"
        ctx.beginPath(); ctx.arc(cx, cy, R * 1.25, 0, 2 * Math.PI); ctx.fill()
        ctx.beginPath()
        for (let i = 0; i < 10; ++i) {
            const a = -Math.PI / 2 + i * Math.PI / 5
            const rr = i % 2 === 0 ? R : r
            const x = cx + rr * Math.cos(a), y = cy + rr * Math.sin(a)
            if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y)
        }
        ctx.closePath()
        ctx.fillStyle = "#F7B731"
        ctx.fill()
    }
}
