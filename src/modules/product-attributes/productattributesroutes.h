#pragma once

class Navigator;

// The routes of the variant, add-on, category and unit screens; registering them also lets the
// add-on download redraw the open add-on lists.
void registerProductAttributeRoutes(Navigator &navigator);

// Each family of screens registers its own routes (variantroutes.cpp, addonroutes.cpp,
// categoryunitroutes.cpp).
void registerVariantRoutes(Navigator &navigator);
void registerAddonRoutes(Navigator &navigator);
void registerCategoryUnitRoutes(Navigator &navigator);
