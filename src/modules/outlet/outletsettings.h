#pragma once

#include "records/outlet/outlet.h"

// Saves each of the outlet's other fields as a transaction setting of the device (its key; its
// value as text, empty when it has none). An outlet without other fields saves nothing. Every
// road that opens an outlet (sign-in, company choice, a new company, the outlet list) uses it.
void inputDataOtherFieldOutletIntoSettingTransaction(const Outlet &outlet);
