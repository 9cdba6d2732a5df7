#pragma once

class Navigator;

// The outlet screens' routes: "/outlets", "/outlets_details", "/outlets_create" and "/setting_outlets".
void registerOutletRoutes(Navigator &navigator);
