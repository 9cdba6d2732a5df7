#pragma once

class Navigator;

// The outlet routes: "/outlets_details", "/outlets_create" and "/setting_outlets".
void registerOutletRoutes(Navigator &navigator);
