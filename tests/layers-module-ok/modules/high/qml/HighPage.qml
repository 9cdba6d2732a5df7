import QtQuick
import NeltoPos.Ui
import NeltoPos.Low
import NeltoPos.High

LowPage {}
