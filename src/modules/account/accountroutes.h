#pragma once

class Navigator;

// The sign-in, sign-up and own-profile routes; each registers the shared sign-in controller.
void registerAccountRoutes(Navigator &navigator);
