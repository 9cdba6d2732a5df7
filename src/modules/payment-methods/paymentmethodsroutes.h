#pragma once

class Navigator;

// The payment-method screens' routes: the list, the two forms, the account registration, the
// balance history and the withdrawal.
void registerPaymentMethodRoutes(Navigator &navigator);
