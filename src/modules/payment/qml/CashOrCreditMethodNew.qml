import QtQuick
import NeltoPos.Ui

// The embedded editor's cash form: the dialog's form without its heading, a taller field and
// quick-cash buttons without a minimum height.
CashOrCreditMethod {
    embedded: true
}
