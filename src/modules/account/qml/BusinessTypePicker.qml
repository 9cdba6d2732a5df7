// The sign-up step's business-type picker (a list of business records, shown by name).
ReferencePicker {
    textRole: "name"
}
