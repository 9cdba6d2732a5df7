#pragma once

class Navigator;

// The report menu, the reports and their custom-range pages.
void registerReportRoutes(Navigator &navigator);
