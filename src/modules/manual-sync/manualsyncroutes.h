#pragma once

class Navigator;

// "/manual_sync_view": the manual-sync screen.
void registerManualSyncRoutes(Navigator &navigator);
