#pragma once

class Navigator;

// The company screens' routes.
void registerCompanyRoutes(Navigator &navigator);
