#include "modules/settings/controllers/companyprofilecontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/repositories/companiesrepository.h"

#include <QPointer>

namespace {
// The steps of a save; the picture's upload and removal show their own failure.
enum class Step { Settings, Removal, Alias };

bool warnedAlready(Step step, bool uploading, std::exception_ptr failure)
{
    if (step == Step::Removal)
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const FailureMessage &e) {
        // A refused setting comes back as its text; a picture the server kept no address of, too.
        return e.text() == CompaniesRepository::uploadFailedText;
    } catch (const ServerError &e) {
        // The request layer warns of a refusal (400) itself.
        return e.error().code == 400 && !e.error().message.contains(QStringLiteral("already used"))
               && !e.error().message.contains(QStringLiteral("The slug with value"));
    } catch (...) {
        // The upload passes its transport failure on as it is, after its own message.
        return step == Step::Settings && uploading;
    }
    return false;
}
} // namespace

CompanyProfileController::CompanyProfileController(QObject *parent)
    : QObject(parent)
{
}

CompanyProfileController *CompanyProfileController::prepare()
{
    Container &c = Container::instance();
    c.findOrPut<PanelGlobalController>();
    CompaniesController::to();
    return c.findOrPut<CompanyProfileController>();
}

CompaniesController &CompanyProfileController::companies() const
{
    return CompaniesController::to();
}

void CompanyProfileController::onInit()
{
    auto check = []() -> QCoro::Task<> {
        if (!co_await GFunction::checkConnectivity())
            Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")));
    };
    runDetached(check(), QStringLiteral("company profile: reachability"));
}

void CompanyProfileController::loadData()
{
    companies().loadProfile();
}

QCoro::Task<bool> CompanyProfileController::onSave()
{
    CompaniesController &c = companies();
    if (m_saving || !c.profileLoaded())
        co_return false;
    QPointer<CompanyProfileController> self(this);
    QPointer<CompaniesController> alive(&c);
    m_saving = true;
    emit changed();
    Step step = Step::Settings;
    bool uploading = false;
    std::exception_ptr failure;
    try {
        CompaniesController::CompanyChanges changes;
        // A picture deleted after it was picked is not uploaded only to be removed.
        if (!c.pickedImage().isEmpty() && !c.isDeleteImage()) {
            changes.newCompanyImage = c.pickedImage();
            uploading = c.pickedImage() != c.currentImage();
        }
        // No phone: the page does not show it, and the company keeps the one it has.
        changes.newCompanyName = c.nameField();
        changes.newCompanyAddress = c.addressField();
        changes.newCompanyCity = c.cityField();
        changes.newCompanyPostalCode = c.postalCodeField();
        co_await c.updateCompanyData(changes);
        if (!self || !alive)
            co_return false;
        co_await Clock::instance()->sleep(pauseMs);
        if (!self || !alive)
            co_return false;
        if (c.isDeleteImage()) {
            step = Step::Removal;
            co_await c.clearImageProfile();
            if (!self || !alive)
                co_return false;
        }
        // An emptied domain keeps the stored one.
        const QString alias = c.slugAliasField();
        if (!alias.isEmpty()) {
            step = Step::Alias;
            co_await c.saveDomainSlugAlias(alias);
            if (!self || !alive)
                co_return false;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    m_saving = false;
    emit changed();
    if (failure) {
        if (!warnedAlready(step, uploading, failure))
            Notifier::instance()->warning(failureText(failure));
        co_return false;
    }
    Notifier::instance()->success(Lang::t(QStringLiteral("success")));
    co_return true;
}

void CompanyProfileController::save()
{
    runDetached([](QPointer<CompanyProfileController> self) -> QCoro::Task<> {
        if (self)
            co_await self->onSave();
    }(this), QStringLiteral("company profile save"));
}
