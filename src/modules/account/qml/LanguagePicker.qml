// The sign-up step's language picker (a list of language records, shown by name).
ReferencePicker {
    textRole: "name"
}
