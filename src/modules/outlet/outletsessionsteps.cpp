#include "modules/outlet/outletsessionsteps.h"

#include "core/container.h"
#include "modules/account/sessionsteps.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletsettings.h"
#include "modules/outlet/repositories/outletsrepository.h"

namespace OutletSessionSteps {
void install()
{
    SessionSteps::Steps steps;
    steps.companies = [](QueryParam query) -> QCoro::Task<Companies> {
        CompaniesRepository companies;
        co_return co_await companies.get(std::move(query));
    };
    steps.outlets = [](QueryParam query) -> QCoro::Task<Outlets> {
        OutletsRepository outlets;
        co_return co_await outlets.get(std::move(query));
    };
    steps.applyOutletSettings = [](const Outlet &outlet) { inputDataOtherFieldOutletIntoSettingTransaction(outlet); };
    steps.allowNegativeStock = [] {
        CompaniesController::CompanyChanges negativeStockOn;
        negativeStockOn.stock = QStringLiteral("1");
        CompaniesController::to().startUpdateCompanyData(negativeStockOn);
    };
    steps.prepareCompanies = [] { Container::instance().findOrPut<CompaniesController>(); };
    steps.prepareOutlets = [] { OutletsController::to(); };
    steps.keepOutletMarks = [] { OutletsController::to().setKeepMarks(true); };
    steps.loadSessionFormat = []() -> QCoro::Task<> { co_await CompaniesController::to().loadSessionFormat(); };
    SessionSteps::install(std::move(steps));
}
} // namespace OutletSessionSteps
