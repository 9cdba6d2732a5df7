// Stand-in country picker (a list of country records, shown by name).
ReferencePicker {
    textRole: "name"
}
