#pragma once

// Installs the outlet feature's part of opening a session (SessionSteps): the company and outlet
// pages, the outlet's settings, the companies and outlets controllers.
namespace OutletSessionSteps {
void install();
}
