#pragma once

class Navigator;

// The order panels' pages: the phone order summary and the phone product menu.
void registerOrderRoutes(Navigator &navigator);
