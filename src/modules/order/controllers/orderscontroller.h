#pragma once
// The cart's contract is written by the cart's first commit.
