#pragma once

class Navigator;

// "/setting": the settings screen over the settings controller (found, or registered here).
void registerSettingsRoutes(Navigator &navigator);
