#pragma once

class Navigator;

// "/close_cashier": the summary of the shift just closed; argument: the shift's id as text.
void registerCloseCashierRoutes(Navigator &navigator);
