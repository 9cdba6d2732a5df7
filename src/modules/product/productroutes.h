#pragma once

class Navigator;

// The catalogue screens' routes; registering them also lets the catalogue download keep the
// shared products list in step.
void registerProductRoutes(Navigator &navigator);
