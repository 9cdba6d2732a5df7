// The sign-up step's currency picker (a list of currency records, shown by code).
ReferencePicker {
    textRole: "code"
}
