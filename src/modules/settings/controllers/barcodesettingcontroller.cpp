/*
 * Loads the outlet, company and device settings into one controller and signals the page as they
 * arrive. get() runs its reads one after another, and a read that throws skips the rest and lands
 * in its handler. The object may be destroyed while a coroutine waits, so each one holds a
 * QPointer to it and checks that before touching members again. Two signals split the properties:
 * changed() for page state, settingTransactionSwitch() for the company switches.
 */
#include "modules/settings/controllers/barcodesettingcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "modules/settings/controllers/transactionsettingsload.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"

#include <QPointer>

namespace Load = TransactionSettingsLoad;

BarcodeSettingController::BarcodeSettingController(QObject *parent)
    : QObject(parent)
{
}

BarcodeSettingController *BarcodeSettingController::to()
{
    return Container::instance().findOrPut<BarcodeSettingController>([] {
        auto *c = new BarcodeSettingController();
        // Started inside the factory, so the connection check runs when the instance is created
        // and not on later calls.
        c->onInit();
        return c;
    });
}

void BarcodeSettingController::onInit()
{
    runDetached(_init(), QStringLiteral("barcode settings connection check"));
}

QCoro::Task<> BarcodeSettingController::_init()
{
    QPointer<BarcodeSettingController> self(this);
    const bool reachable = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    m_isReachable = reachable;
    emit changed();
    if (!reachable) {
        // The action only closes the bar: there is nothing here for it to open.
        Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")), 5000,
                                      Notifier::Action{Lang::t(QStringLiteral("open_setting")), [] {}});
    }
}

QCoro::Task<> BarcodeSettingController::get()
{
    QPointer<BarcodeSettingController> self(this);
    try {
        // Read once, so that the choice of source here and the storing further down agree even if
        // the connection changes during the load.
        const bool online = ConnectivityController::to()->isConnected();
        if (online) {
            m_isLoading = true;
            emit changed();
            const QString id = Load::storedOutlet().id;
            // The local copy keeps the repository alive until the call returns, even if the
            // controller goes first.
            const std::shared_ptr<OutletsRepository> outlets = m_outlets;
            const Outlet read = co_await outlets->getOutletSetting(id);
            if (!self)
                co_return;
            m_outlet = read;
            const std::optional<QString> after = co_await Load::readTolerance(m_repository, Load::kToleranceAfter);
            if (!self)
                co_return;
            // A tolerance that was not returned leaves the field's earlier text in place.
            if (after)
                m_toleranceAfterField = *after;
            const std::optional<QString> before = co_await Load::readTolerance(m_repository, Load::kToleranceBefore);
            if (!self)
                co_return;
            if (before)
                m_toleranceBeforeField = *before;
            co_await getInfoNegativeStock();
            if (!self)
                co_return;
            co_await getInfoFinalDiscount();
            if (!self)
                co_return;
            co_await getInfoReceivable();
            if (!self)
                co_return;
        } else {
            m_outlet = Load::storedOutlet();
        }
        // Both branches above assign m_outlet, which the dereferences here rely on. An outlet
        // without settings leaves the earlier field texts standing.
        if (m_outlet->setting) {
            m_outletSetting = *m_outlet->setting;
            const Load::FieldTexts texts = Load::fieldTexts(m_outletSetting);
            m_taxField = texts.tax;
            m_serviceAccountField = texts.serviceAccount;
            m_serviceRateField = texts.serviceRate;
        }
        m_outletFields = Load::otherFields(*m_outlet);
        // Offline the fields were built from the stored outlet, so there is nothing newer to
        // write.
        if (online)
            Load::storeInTable(m_outletFields);
        // The device's own choices are read online and offline alike, and a choice that is absent
        // keeps the member's current value.
        const Load::DeviceChoices choices = Load::deviceChoices(DBProvider::db().settingTransactionGet());
        if (choices.warehouse)
            m_defaultWarehouse = *choices.warehouse;
        if (choices.customer)
            m_defaultCustomer = *choices.customer;
        if (choices.selectCustomer)
            m_isSelectCustomer = *choices.selectCustomer;
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "barcode settings: load failed:" << e.what();
    } catch (...) {
        qCWarning(lcApp) << "barcode settings: load failed";
    }
    // Checked again after the handlers, since a failure can also arrive once the controller is
    // gone.
    if (!self)
        co_return;
    m_isLoading = false;
    emit changed();
}

QCoro::Task<> BarcodeSettingController::getInfoReceivable()
{
    QPointer<BarcodeSettingController> self(this);
    m_isLoading = true;
    emit changed();
    std::exception_ptr failure;
    try {
        const bool on = co_await Load::readReceivable(m_repository);
        if (!self)
            co_return;
        m_isAllowReceivable = on;
    } catch (...) {
        // Held until the flag is lowered and the page is told; then it goes on to the caller. The
        // switch keeps its earlier value.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit changed();
    emit settingTransactionSwitch();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> BarcodeSettingController::getInfoNegativeStock()
{
    QPointer<BarcodeSettingController> self(this);
    std::exception_ptr failure;
    try {
        const bool on = co_await Load::readNegativeStock(m_repository);
        if (!self)
            co_return;
        m_isAllowNegativeStock = on;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = false;
    emit changed();
    emit settingTransactionSwitch();
    // Rethrown into get(), which ends the load: if this read fails, the final discount, the
    // receivable switch and the outlet's field texts are not updated in that run.
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> BarcodeSettingController::getInfoFinalDiscount()
{
    QPointer<BarcodeSettingController> self(this);
    // Nothing is caught here, so a failure reaches the caller before any member changes or signal
    // is sent.
    const QString kind = co_await Load::readFinalDiscount(m_repository);
    if (!self)
        co_return;
    m_finalDiscountType = kind;
    emit settingTransactionSwitch();
}

void BarcodeSettingController::onChangedDropDownItem(const QString &mode)
{
    // Choosing the current mode again sends no signal.
    if (mode == m_barcodeMode)
        return;
    m_barcodeMode = mode;
    emit changed();
}

void BarcodeSettingController::load()
{
    runDetached(get(), QStringLiteral("barcode settings load"));
}

QCoro::Task<> BarcodeSettingController::checkThenGet()
{
    QPointer<BarcodeSettingController> self(this);
    // The check's result does not stop the load: get() asks ConnectivityController itself and
    // falls back to the stored outlet when offline.
    co_await _init();
    if (self)
        co_await get();
}

void BarcodeSettingController::tryAgain()
{
    runDetached(checkThenGet(), QStringLiteral("barcode settings try again"));
}
