#pragma once
#include "modules/low/x.h"
