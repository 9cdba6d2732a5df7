#pragma once
// A client signed in to the demo company, for the demo program and the benchmarks that run the app.
#include "backoffice.h"

#include <QTextStream>

// Signs email in for a client whose preferences live in file: its session, the user's first
// company and that company's first outlet, as a sign-in and a company choice would leave them,
// and the push device of the seeded inbox. The demo data must be loaded; a fault goes to err.
bool signInDemoClient(BackOffice &office, const QString &email, const QString &file, QTextStream &err);
