#pragma once

class Navigator;

// The promotion screens' routes: kinds, list, detail and form.
void registerPromoRoutes(Navigator &navigator);
