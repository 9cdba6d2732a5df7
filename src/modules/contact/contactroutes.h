#pragma once

class Navigator;

// The customer screens' routes ("/detail_contact" and "/contact_classification_create" so far).
void registerContactRoutes(Navigator &navigator);
