#pragma once

class Navigator;

// The catalogue screens' routes: "/products" and "/product/product_detail_view".
void registerProductRoutes(Navigator &navigator);
