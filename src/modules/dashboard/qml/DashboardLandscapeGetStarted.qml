import QtQuick
import NeltoPos.Ui

// The tablet's get-started checklist; the product flag is the one it was built with.
GetStartedChecklist {
    landscape: true
}
