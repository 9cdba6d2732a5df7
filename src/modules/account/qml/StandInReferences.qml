pragma Singleton
import QtQuick

// Stand-in reference lists for the sign-up's pickers, until the reference lists (business types
// from the server, the country, currency and language assets) land with their own pickers.
QtObject {
    readonly property var businessTypes: [
        { "id": "b-1", "name": "Retail", "type": { "id": 1, "name": "Retail", "language": "en" } },
        { "id": "b-2", "name": "Food & Beverage", "type": { "id": 2, "name": "Food & Beverage", "language": "en" } },
        { "id": "b-3", "name": "Services", "type": { "id": 3, "name": "Services", "language": "en" } }
    ]
    readonly property var countries: [
        { "code": "ID", "name": "Indonesia", "alpha2code": "ID", "currency": "IDR", "thousand_separator": ".", "decimal_separator": "," },
        { "code": "MY", "name": "Malaysia", "alpha2code": "MY", "currency": "MYR", "thousand_separator": ",", "decimal_separator": "." },
        { "code": "SG", "name": "Singapore", "alpha2code": "SG", "currency": "SGD", "thousand_separator": ",", "decimal_separator": "." }
    ]
    readonly property var currencies: [ { "code": "IDR" }, { "code": "MYR" }, { "code": "SGD" }, { "code": "USD" } ]
    readonly property var languages: [ { "name": "Bahasa Indonesia", "language": "id" }, { "name": "English", "language": "en" } ]
}
