#pragma once

class Navigator;

// The catalogue screens' routes ("/products", "/product/product_detail_view",
// "/product/products_import"); registering them also lets the catalogue download keep the shared
// products list in step.
void registerProductRoutes(Navigator &navigator);
