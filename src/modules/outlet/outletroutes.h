#pragma once

class Navigator;

// The outlet screens' routes.
void registerOutletRoutes(Navigator &navigator);
