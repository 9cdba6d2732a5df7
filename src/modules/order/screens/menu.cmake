# The product menu: the phone page, the side sheet, the unit and tax sheets.
