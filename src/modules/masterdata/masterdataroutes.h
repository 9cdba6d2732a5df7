#pragma once

class Navigator;

// "/master_data": the master-data menu.
void registerMasterDataRoutes(Navigator &navigator);
// What the route registers: the list controllers, the company users and the menu, kept for
// the rest of the process, and the connectivity for the route's life unless it is registered.
void buildMasterData();
