#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "modules/payment-methods/repositories/paymentmethodrepository.h"
#include "modules/product/repositories/productsrepository.h"
#include "modules/user-management/repositories/usermanagementrepository.h"

PaymentMethodController::PaymentMethodController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<PaymentMethodRepository>())
    , m_productsRepository(std::make_unique<ProductsRepository>())
    , m_userManagementRepository(std::make_unique<UserManagementRepository>())
    , m_compress(&GFunction::rotateAndCompressAndSaveImage)
{
}

PaymentMethodController::~PaymentMethodController() = default;

PaymentMethodController *PaymentMethodController::to()
{
    return Container::instance().findOrPut<PaymentMethodController>();
}

void PaymentMethodController::setSelectedBank(std::optional<Bank> bank)
{
    m_selectedBank = std::move(bank);
    emit updated();
}

void PaymentMethodController::setSelectedMethodId(const QString &id)
{
    m_selectedMethodId = id;
    emit paymentMethodListChanged();
}

void PaymentMethodController::setFlag(bool PaymentMethodController::*flag, bool on)
{
    this->*flag = on;
}

QVariantMap PaymentMethodController::selectedBankVariant() const
{
    return m_selectedBank ? m_selectedBank->toJson().toVariantMap() : QVariantMap();
}

QVariantList PaymentMethodController::restrictedDepartmentsVariant() const
{
    QVariantList out;
    for (const IdCodeNameGeneral &o : m_restrictedDepartments)
        out.append(o.toJson().toVariantMap());
    return out;
}

QVariantMap PaymentMethodController::selectedPaymentMethodVariant() const
{
    return m_selectedPaymentMethod ? m_selectedPaymentMethod->toJson().toVariantMap() : QVariantMap();
}

QVariantList PaymentMethodController::paymentMethodsVariant() const
{
    QVariantList out;
    for (const PaymentMethodCore &m : m_paymentMethods.results)
        out.append(m.toJson().toVariantMap());
    return out;
}

QVariantList PaymentMethodController::banksVariant() const
{
    QVariantList out;
    for (const Bank &b : m_banks.results)
        out.append(b.toJson().toVariantMap());
    return out;
}

QVariantMap PaymentMethodController::digitalPaymentVariant() const
{
    return m_digitalPayments.results.isEmpty() ? QVariantMap()
                                               : m_digitalPayments.results.first().toJson().toVariantMap();
}

QVariantMap PaymentMethodController::superAdminVariant() const
{
    return m_superAdmin.toJson().toVariantMap();
}

QVariantList PaymentMethodController::mutationsVariant() const
{
    QVariantList out;
    for (const DigitalPaymentMutation &m : m_mutations.results)
        out.append(m.toJson().toVariantMap());
    return out;
}

QVariantList PaymentMethodController::mutationSummariesVariant() const
{
    QVariantList out;
    for (const DigitalPaymentMutationSummary &s : m_mutationSummaries.results)
        out.append(s.toJson().toVariantMap());
    return out;
}

PaymentMethodCore *PaymentMethodController::rowOf(const QString &id)
{
    for (PaymentMethodCore &m : m_paymentMethods.results)
        if (m.id.value_or(QString()) == id)
            return &m;
    return nullptr;
}
