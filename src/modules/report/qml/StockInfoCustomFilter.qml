import QtQuick
import NeltoPos.Ui

// The best-products report's custom range, opened as a page of its own.
CustomRangePage {
    objectName: "stockInfoCustomFilter"
    period: Controllers.get("StockInfoController")
}
