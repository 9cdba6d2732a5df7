#pragma once

class Navigator;

// Registers "/home" in the route table.
void registerHomeRoutes(Navigator &navigator);
