// Stand-in business-type picker (a list of business records, shown by name).
ReferencePicker {
    textRole: "name"
}
