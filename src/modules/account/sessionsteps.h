#pragma once
// The steps of opening a session that belong to the company and outlet features, which stand above
// the sign-in: the sign-in and the company choice reach them through these calls, which the outlet
// feature installs (the app at start-up, a test in its set-up). A call made before then fails with
// std::logic_error; the preparing and switching calls do nothing.

#include "core/models/common.h"
#include "core/models/company.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <functional>

namespace SessionSteps {
struct Steps
{
    // One page of the user's companies and of the company's outlets.
    std::function<QCoro::Task<Companies>(QueryParam)> companies;
    std::function<QCoro::Task<Outlets>(QueryParam)> outlets;
    // The opened outlet's other fields as the device's transaction settings.
    std::function<void(const Outlet &)> applyOutletSettings;
    // A registered company starts with negative stock allowed.
    std::function<void()> allowNegativeStock;
    // Registers the companies or the outlets controller in the scope of the route being opened.
    std::function<void()> prepareCompanies;
    std::function<void()> prepareOutlets;
    // The outlet list that finishes a company choice keeps the marks it was opened with.
    std::function<void()> keepOutletMarks;
    // Before the session's first screen: the company's money format and the user's language.
    std::function<QCoro::Task<>()> loadSessionFormat;
};

void install(Steps steps);

QCoro::Task<Companies> companies(QueryParam query);
QCoro::Task<Outlets> outlets(QueryParam query);
void applyOutletSettings(const Outlet &outlet);
void allowNegativeStock();
void prepareCompanies();
void prepareOutlets();
void keepOutletMarks();
QCoro::Task<> loadSessionFormat();
} // namespace SessionSteps
