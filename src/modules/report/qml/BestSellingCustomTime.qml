import QtQuick
import NeltoPos.Ui

// "/best_selling_custom_time_picker": the best-selling report's custom range.
CustomRangePage {
    objectName: "bestSellingCustomTime"
    period: Controllers.get("BestSellingController")
}
