import QtQuick

// The receipt preview as the side panel of tablets and desktops.
ReceiptPreview {
    landscape: true
}
