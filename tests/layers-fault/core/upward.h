#pragma once
#include "sync/engine.h"
