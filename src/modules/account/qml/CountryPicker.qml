// The sign-up step's country picker (a list of country records, shown by name).
ReferencePicker {
    textRole: "name"
}
