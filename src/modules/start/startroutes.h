#pragma once

class Navigator;

// The start pages: "/splash" (the first page of every start) and "/onboarding".
void registerStartRoutes(Navigator &navigator);
