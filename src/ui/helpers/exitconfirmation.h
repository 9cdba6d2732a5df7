#pragma once

#include <QCoroTask>
#include <QString>

// The question a screen's back asks where leaving would close the app: "exit_confirmation" with
// "stay_on_page" and "exit". Confirmed, Android closes the app; other systems only close the
// question (their window has its own guard). Answers whether "exit" was chosen.
namespace ExitConfirmation {
QCoro::Task<bool> ask();
} // namespace ExitConfirmation
