#pragma once

class Navigator;

// Hands the navigator's route changes to the screen-view tracking: the observer's push, replace
// and pop, and the routing callback after every change of the stack.
namespace ScreenTracking {
void attach(Navigator &navigator);
}
