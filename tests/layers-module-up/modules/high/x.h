#pragma once
#include "modules/low/low.h"
