#pragma once

#include "sync/wipeguard.h"

#include <QString>

// The wipe guard's question as the screens ask it: the kit's danger alert over the current route,
// saying how many sales and orders will be deleted.
WipeGuard::Question wipeQuestion();

// The alert's page (the kit's ModalAlertGlobal).
extern const QString kWipeQuestionPage;
