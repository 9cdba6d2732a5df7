#include "modules/payment/controllers/paymentcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/sales-invoice/repositories/orderrekeys.h"
#include "store/dbprovider.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>

// Set-up when checkout opens, the payment types and the methods offered.

Q_LOGGING_CATEGORY(lcCheckout, "pos.checkout", QtInfoMsg)

namespace {

const QString kOutletPref = QStringLiteral("outlet");
const QString kAllowReceivable = QStringLiteral("pos.is_allow_receivable");
const QString kPaymentSection = QStringLiteral("payment_section");

std::optional<QJsonObject> storedOutletJson()
{
    const QJsonDocument doc = QJsonDocument::fromJson(Preferences::instance()->getString(kOutletPref).toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A setting's value as the company sends it: a truth value, or its text or number.
bool truthOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString())
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value.toString() == u"1";
    if (value.isDouble())
        return value.toDouble() != 0;
    return false;
}

// The service-charge rate as the outlet holds it, written as text ("10", "2.5", "0").
QString rateText(const QJsonValue &rate)
{
    if (rate.isString())
        return rate.toString();
    if (rate.isDouble())
        return QString::number(rate.toDouble(), 'g', 15);
    return QStringLiteral("0");
}

} // namespace

PaymentController *PaymentController::to()
{
    return Container::instance().findOrPut<PaymentController>([] {
        auto *controller = new PaymentController();
        controller->onInit();
        return controller;
    });
}

void PaymentController::onInit()
{
    // The held order first: getPrefs reads its down payment.
    order = ordersController->editedOrder;
    followHeldOrder();
    payItems = ordersController->splitItems.isEmpty() ? &ordersController->items : &ordersController->splitItems;
    std::stable_sort(payItems->begin(), payItems->end(), [](const OrderItems &a, const OrderItems &b) {
        return a.lineNumber.value_or(0) < b.lineNumber.value_or(0);
    });
    runDetached(getPrefs(), QStringLiteral("checkout preferences"));
    recalculate();
    initDenomination();
}

QCoro::Task<> PaymentController::getPrefs()
{
    Preferences *prefs = Preferences::instance();
    downPayment = order && order->downPayment.status == u"paid" ? order->downPayment.amount : 0;
    const std::optional<QJsonObject> stored = storedOutletJson();
    outlet = stored ? Outlet::fromJson(*stored) : Outlet();
    if (!outlet->setting)
        outlet->setting = Setting();
    const Setting &setting = *outlet->setting;
    isAutoPrint = setting.isAutoPrint;
    isAllowReceivable = prefs->getBool(kAllowReceivable, false);
    isUseServiceCharge = setting.isUseServiceCharge;
    serviceAccountField = setting.serviceCharge.account.name;
    serviceRateField = rateText(setting.serviceCharge.rate);
    if (serviceRateField != u"0")
        changeValueInput(serviceRateField, QStringLiteral("serviceTax"));
    if (prefs->contains(QStringLiteral("finalDiscount")))
        finalDiscountType = prefs->getString(QStringLiteral("finalDiscount"));
    try {
        const QList<TransactionSetting> rows = DBProvider::db().settingTransactionGet();
        const auto valueOf = [&rows](const QString &key) -> std::optional<QString> {
            for (const TransactionSetting &row : rows) {
                if (row.key == key)
                    return row.value;
            }
            return std::nullopt;
        };
        if (const std::optional<QString> id = valueOf(QStringLiteral("warehouse"))) {
            Warehouse chosen;
            chosen.id = *id;
            chosen.name = valueOf(QStringLiteral("warehouse_name")).value_or(QString());
            warehouse = chosen;
        }
    } catch (const ServerError &error) {
        Notifier::instance()->info(error.error().message);
    }
    update({kPaymentSection});
    co_return;
}

QCoro::Task<> PaymentController::get()
{
    isLoading = true;
    paymentTypes.clear();
    std::exception_ptr failure;
    try {
        QList<PaymentMethodCore> usable;
        for (const PaymentMethodCore &method : DBProvider::db().paymentMethodsList()) {
            if (!method.type.value_or(QString()).isEmpty() && isAllowedHere(method))
                usable.append(method);
        }
        paymentMethods = usable;
        renderPayments(paymentMethods);
    } catch (...) {
        failure = std::current_exception();
    }
    isLoading = false;
    update({kPaymentSection});
    if (failure)
        std::rethrow_exception(failure);
    co_return;
}

void PaymentController::renderPayments(const QList<PaymentMethodCore> &methods)
{
    for (const PaymentMethodCore &method : methods) {
        const QString type = method.type.value_or(QString());
        if (!paymentTypes.contains(type))
            paymentTypes.append(type);
    }
    if (!paymentTypes.isEmpty()) {
        selectedType = paymentTypes.first();
        // The cash line takes this method: a cash method of this outlet, never another type's.
        selectedMethod = PaymentMethodCore();
        for (const PaymentMethodCore &method : methods) {
            if (method.type == u"cash" && isAllowedHere(method)) {
                selectedMethod = method;
                break;
            }
        }
    }
    update({kPaymentSection});
}

QCoro::Task<> PaymentController::getIsAllowReceivable()
{
    QPointer<PaymentController> self(this);
    const QString key = kAllowReceivable;
    const std::optional<QJsonObject> setting = co_await companiesRepository.getCompanySettingByKey(key);
    if (!self)
        co_return;
    if (!setting)
        throw std::runtime_error("the company has no setting pos.is_allow_receivable");
    const bool allowed = truthOf(setting->value(QStringLiteral("value")));
    isAllowReceivable = allowed;
    Preferences::instance()->setBool(kAllowReceivable, allowed);
    update({kPaymentSection});
}

QCoro::Task<> PaymentController::startUp()
{
    QPointer<PaymentController> self(this);
    // Each read on its own: offline the receivable flag keeps its stored value and the rest runs.
    try {
        co_await get();
    } catch (const std::exception &e) {
        qCWarning(lcCheckout) << "payment methods not read:" << e.what();
    }
    if (!self)
        co_return;
    // The receivable setting is the server's and comes when it comes: checkout goes on with the
    // value stored last (getPrefs reads it) and takes the answer when it is in. Awaited here, a
    // server that answers late, or a network that drops what it is sent, held the cash choice
    // and the pay key for as long as the request's timeout.
    auto receivable = [](QPointer<PaymentController> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        try {
            co_await self->getIsAllowReceivable();
        } catch (const std::exception &e) {
            qCInfo(lcCheckout) << "receivable setting not refreshed:" << e.what();
        }
    };
    runDetached(receivable(self), QStringLiteral("receivable setting"));
    if (!self)
        co_return;
    try {
        co_await getPrefs();
    } catch (const std::exception &e) {
        qCWarning(lcCheckout) << "checkout preferences not read:" << e.what();
    }
    if (!self)
        co_return;
    Clock::instance()->singleShot(800, this, [this] { recalculate(); });
}

void PaymentController::startStartUp()
{
    runDetached(startUp(), QStringLiteral("checkout start-up"));
}

void PaymentController::setTypePayment(const QString &type)
{
    if (const std::optional<double> minimum = minimumOf(type); minimum && total < *minimum) {
        const QString amount = GFunction::moneyText(*minimum);
        Notifier::instance()->warning(Lang::t(QStringLiteral("minimum_transaction")) + QStringLiteral(" ") + amount, 1300);
        update({kPaymentSection});
        return;
    }
    typeMethods.clear();
    selectedType = type;
    for (const PaymentMethodCore &method : std::as_const(paymentMethods)) {
        if (method.type == type && isAllowedHere(method))
            typeMethods.append(method);
    }
    if (type == u"cash")
        selectedMethod = typeMethods.isEmpty() ? PaymentMethodCore() : typeMethods.first();
    update({kPaymentSection});
}

void PaymentController::setOrderData(const Order &held)
{
    order = held;
    followHeldOrder();
    update();
}

void PaymentController::followHeldOrder()
{
    connect(OrderRekeys::instance(), &OrderRekeys::rekeyed, this, &PaymentController::followRekeyedOrder,
            Qt::UniqueConnection);
}

void PaymentController::followRekeyedOrder(const QString &oldId, const Order &now)
{
    if (order && order->id == oldId)
        order = now;
}

std::optional<double> PaymentController::minimumOf(const QString &type) const
{
    const auto first = std::find_if(paymentMethods.cbegin(), paymentMethods.cend(),
                                    [&type](const PaymentMethodCore &method) { return method.type == type; });
    if (first == paymentMethods.cend() || !first->digitalPayment)
        return std::nullopt;
    const std::optional<TransactionTerm> &terms = first->digitalPayment->provider.transactionTerm;
    if (!terms)
        return std::nullopt;
    const QJsonValue term = terms->termFor(type);
    if (!term.isObject())
        return std::nullopt;
    // Read as leniently as the records are: a number sent as text still counts.
    const QJsonValue minimum = term.toObject().value(QStringLiteral("min_amount"));
    return minimum.isString() ? minimum.toString().toDouble() : minimum.toDouble();
}

bool PaymentController::isAllowedHere(const PaymentMethodCore &method) const
{
    if (method.restrictedDepartments.isEmpty())
        return true;
    QString outletId;
    if (outlet)
        outletId = outlet->id;
    else if (const std::optional<QJsonObject> stored = storedOutletJson())
        outletId = stored->value(QStringLiteral("id")).toString();
    return std::any_of(method.restrictedDepartments.cbegin(), method.restrictedDepartments.cend(),
                       [&outletId](const IdCodeNameGeneral &department) { return department.id == outletId; });
}

std::optional<PaymentMethodCore> PaymentController::cashMethod() const
{
    for (const PaymentMethodCore &method : paymentMethods) {
        if (method.type == u"cash" && isAllowedHere(method))
            return method;
    }
    return std::nullopt;
}
