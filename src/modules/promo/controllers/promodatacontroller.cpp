#include "modules/promo/controllers/promodatacontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QUrl>

namespace {

const QString kindsRoute = QStringLiteral("/promo_data");
const QString listRoute = QStringLiteral("/promo_discount_list_view");

} // namespace

const QString PromoDataController::startTourPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Promo/ModalStartPromoTour.qml");
const QString PromoDataController::finishTourPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Promo/ModalFinishPromoTour.qml");
const QString PromoDataController::deleteDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Promo/PromoDeleteDialog.qml");
const QString PromoDataController::formRoute = QStringLiteral("/promo_data_form_view");

PromoDataController::PromoDataController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_shared<ProductDiscountRepository>())
{
}

PromoDataController::~PromoDataController() = default;

PromoDataController *PromoDataController::to()
{
    return Container::instance().findOrPut<PromoDataController>(true);
}

void PromoDataController::setIsSlidableOpen(bool on)
{
    if (m_isSlidableOpen == on)
        return;
    m_isSlidableOpen = on;
    emit promoDiscountListChanged();
}

void PromoDataController::setFlag(bool PromoDataController::*flag, bool on)
{
    if (this->*flag == on)
        return;
    this->*flag = on;
    emit updated();
}

void PromoDataController::setIsPromoDataListTourClosed(bool on)
{
    setFlag(&PromoDataController::m_isPromoDataListTourClosed, on);
}

void PromoDataController::setIsPromoDataFormTourClosed(bool on)
{
    setFlag(&PromoDataController::m_isPromoDataFormTourClosed, on);
}

void PromoDataController::setIsPromoTermAndCondTourClosed(bool on)
{
    setFlag(&PromoDataController::m_isPromoTermAndCondTourClosed, on);
}

void PromoDataController::setIsPromoDiscountListTourClosed(bool on)
{
    setFlag(&PromoDataController::m_isPromoDiscountListTourClosed, on);
}

void PromoDataController::setIsPanelPromoTourClosed(bool on)
{
    setFlag(&PromoDataController::m_isPanelPromoTourClosed, on);
}

void PromoDataController::copyFlag(const QString &key)
{
    const bool on = Preferences::instance()->getBool(key);
    if (key == u"isPromoDataListTourClosed")
        setIsPromoDataListTourClosed(on);
    else if (key == u"isPromoDataFormTourClosed")
        setIsPromoDataFormTourClosed(on);
    else if (key == u"isPromoTermAndCondTourClosed")
        setIsPromoTermAndCondTourClosed(on);
    else if (key == u"isPromoDiscountListTourClosed")
        setIsPromoDiscountListTourClosed(on);
    else if (key == u"isPanelPromoTourClosed")
        setIsPanelPromoTourClosed(on);
}

// ---- tour

void PromoDataController::handleModalStartPromoTour()
{
    runDetached(showModalStartPromoTour(), QStringLiteral("promotion start tour"));
}

QCoro::Task<> PromoDataController::showModalStartPromoTour()
{
    QPointer<PromoDataController> self(this);
    const QUrl page(startTourPage);
    const QVariant answer = co_await Navigator::instance().showDialog(page);
    // "Mulai Tour" closes the sheet with "start"; the kinds screen opens over what was below it.
    if (!self || answer.toString() != u"start")
        co_return;
    co_await Navigator::instance().push(kindsRoute);
}

void PromoDataController::closeStartPromoTour()
{
    Preferences::instance()->setBool(QStringLiteral("isModalStartPromoClosed"), true);
    copyFlag(QStringLiteral("isPromoDataListTourClosed"));
}

void PromoDataController::handleModalFinishPromoTour()
{
    const QUrl page(finishTourPage);
    runDetached([](QUrl p) -> QCoro::Task<> { co_await Navigator::instance().showDialog(p); }(page),
                QStringLiteral("promotion finish tour"));
}

void PromoDataController::startTimer()
{
    const quint64 generation = ++m_timerGeneration;
    m_timerRunning = true;
    QPointer<PromoDataController> self(this);
    Clock::instance()->singleShot(1000, this, [self, generation] {
        if (self)
            self->tick(generation);
    });
}

void PromoDataController::cancelTimer()
{
    ++m_timerGeneration;
    m_timerRunning = false;
}

void PromoDataController::tick(quint64 generation)
{
    if (generation != m_timerGeneration)
        return;
    if (m_countdown != 0) {
        --m_countdown;
        emit countdownChanged();
        QPointer<PromoDataController> self(this);
        Clock::instance()->singleShot(1000, this, [self, generation] {
            if (self)
                self->tick(generation);
        });
        return;
    }
    cancelTimer();
    emit countdownFinished();
}

void PromoDataController::updatePromoTourOrder(int order)
{
    m_promoTourOrder = order;
    emit promoDataListChanged();
}

void PromoDataController::updatePromoDiscountTourOrder(int order)
{
    m_promoDiscountTourOrder = order;
    emit promoDiscountListChanged();
}

void PromoDataController::updatePromoFormTourOrder()
{
    m_promoFormTourOrder = 0;
}

void PromoDataController::closeKindsTour()
{
    Preferences::instance()->setBool(QStringLiteral("isPromoDataListTourClosed"), true);
}

void PromoDataController::leaveKindsTour(bool store)
{
    updatePromoTourOrder(99);
    updatePromoDiscountTourOrder(1);
    if (store)
        Preferences::instance()->setBool(QStringLiteral("isPromoDataListTourClosed"), true);
    copyFlag(QStringLiteral("isPromoDiscountListTourClosed"));
    const QVariantMap argument{{QStringLiteral("type"), QStringLiteral("special")},
                               {QStringLiteral("title"), Lang::t(QStringLiteral("special_discount"))}};
    Navigator::instance().go(listRoute, argument);
}

void PromoDataController::closeListTour()
{
    Preferences::instance()->setBool(QStringLiteral("isPromoDiscountListTourClosed"), true);
}

QCoro::Task<> PromoDataController::createFromListTour(QString type, QString title)
{
    updatePromoDiscountTourOrder(98);
    updatePromoFormTourOrder();
    Preferences::instance()->setBool(QStringLiteral("isPromoDiscountListTourClosed"), true);
    setIsSlidableOpen(false);
    // The form's flags are not refreshed on this way: its steps follow what is held.
    co_await openForm(std::move(type), std::move(title), QStringLiteral("created"));
}

void PromoDataController::startCreateFromListTour(const QString &type, const QString &title)
{
    runDetached(createFromListTour(type, title), QStringLiteral("promotion form from the tour"));
}

// ---- kinds screen and list actions

bool PromoDataController::onKindTapped(int row)
{
    QString type;
    QString titleKey;
    if (row == 0) {
        copyFlag(QStringLiteral("isPromoDiscountListTourClosed"));
        type = QStringLiteral("special");
        titleKey = QStringLiteral("special_discount");
    } else if (row == 1) {
        type = QStringLiteral("by_quantity");
        titleKey = QStringLiteral("discount_by_qty");
    } else {
        return false; // "Coming Soon"
    }
    const QVariantMap argument{{QStringLiteral("type"), type}, {QStringLiteral("title"), Lang::t(titleKey)}};
    Navigator::instance().go(listRoute, argument);
    return true;
}

void PromoDataController::refreshFormFlags()
{
    copyFlag(QStringLiteral("isPromoDataFormTourClosed"));
    copyFlag(QStringLiteral("isPromoTermAndCondTourClosed"));
    Preferences::instance()->setBool(QStringLiteral("isPromoDiscountListTourClosed"), true);
}

void PromoDataController::openDetail(const QString &id, const QString &type, const QString &title)
{
    refreshFormFlags();
    const QVariantMap argument{{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("title"), title}};
    Navigator::instance().go(QStringLiteral("/promo_discount_detail_view"), argument, true);
}
