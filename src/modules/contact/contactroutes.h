#pragma once

class Navigator;

// The customer screens' routes ("/detail_contact" so far).
void registerContactRoutes(Navigator &navigator);
