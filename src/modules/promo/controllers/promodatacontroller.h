#pragma once
// The promotion screens' controller is written by the promotion screens' first commit.
