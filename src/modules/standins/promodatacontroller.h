#pragma once
// The promotion screens' controller now lives in modules/promo/controllers/promodatacontroller.h.
