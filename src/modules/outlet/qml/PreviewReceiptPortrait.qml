import QtQuick

// The receipt preview as the content of the phone's "Preview Receipt" sheet.
ReceiptPreview {
    landscape: false
}
