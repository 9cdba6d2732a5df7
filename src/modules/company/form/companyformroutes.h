#pragma once

class Navigator;

// The create-company form's route.
void registerCompanyFormRoutes(Navigator &navigator);
