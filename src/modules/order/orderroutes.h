#pragma once

class Navigator;

// The order screen and the order panels' pages: the phone order summary and product menu.
void registerOrderRoutes(Navigator &navigator);
