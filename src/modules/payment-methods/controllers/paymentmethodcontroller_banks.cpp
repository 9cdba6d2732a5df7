/*
 * Fills the bank list page by page, searches it with a delay and hands the chosen bank to the
 * form. Typing goes through onBankSearchChanged to startGetBanks and on to getBanks, which
 * replaces m_banks; scrolling goes through loadMoreBankIfDue to loadMoreBank, which appends to it.
 * Two counters share the work: m_bankSearchGeneration tells whether a waiting timer is still the
 * latest, m_bankRequestGeneration whether an answer still belongs to the list.
 */
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/logging.h"
#include "modules/payment-methods/repositories/paymentmethodrepository.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>

// The bank picker. Every first page and every next page carries the generation it was asked in:
// a newer first page makes older answers stale, so a late answer of an earlier search never fills
// the list and a next page never lands on a list that was replaced meanwhile.

namespace {
constexpr int kBankSearchDelayMs = 500;
}

QCoro::Task<> PaymentMethodController::getBanks(QueryParam param)
{
    // The controller may be destroyed while the request is awaited, so members are touched
    // afterwards only once self has been checked.
    QPointer<PaymentMethodController> self(this);
    const quint64 generation = ++m_bankRequestGeneration;
    m_isLoadingBank = true;
    emit bankListChanged();
    Banks page;
    try {
        page = co_await m_repository->getGlobalBanks(param);
    } catch (...) {
        if (self && generation == m_bankRequestGeneration) {
            m_isLoadingBank = false;
            emit bankListChanged();
        }
        throw;
    }
    // A stale answer leaves m_isLoadingBank alone, because the newer request that raised the
    // generation still needs it and clears it itself.
    if (!self || generation != m_bankRequestGeneration)
        co_return;
    m_banks = std::move(page);
    m_isLoadingBank = false;
    emit bankListChanged();
}

QCoro::Task<> PaymentMethodController::loadMoreBank(QString url)
{
    QPointer<PaymentMethodController> self(this);
    // Read, not raised: a next page belongs to the present list. Asked at generation 4, it is
    // dropped if a new first page has made it 5 by the time it arrives.
    const quint64 generation = m_bankRequestGeneration;
    m_isLoadingMoreBank = true;
    emit bankListChanged();
    Banks page;
    try {
        page = co_await m_repository->loadMoreBank(url);
    } catch (...) {
        if (self) {
            m_isLoadingMoreBank = false;
            emit bankListChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    if (generation == m_bankRequestGeneration)
        m_banks.appendPage(std::move(page));
    // Cleared for a dropped page too, since getBanks does not reset this flag and
    // loadMoreBankIfDue would otherwise refuse further pages.
    m_isLoadingMoreBank = false;
    emit bankListChanged();
}

void PaymentMethodController::setBankAccount(const Bank &bank)
{
    setSelectedBank(bank);
    bankNameController = bank.name;
    emit textsChanged();
    emit updated();
    Navigator::instance().close();
}

void PaymentMethodController::setBankAccountJson(const QVariantMap &bank)
{
    setBankAccount(Bank::fromJson(QJsonObject::fromVariantMap(bank)));
}

void PaymentMethodController::onBankSearchChanged(const QString &text)
{
    if (bankSearchController != text) {
        bankSearchController = text;
        emit textsChanged();
    }
    // Typing "b" and then "bc" within the delay starts two timers, numbered say 1 and 2. The first
    // finds the counter at 2 and does nothing, so one request goes out, for "bc".
    const quint64 search = ++m_bankSearchGeneration;
    QPointer<PaymentMethodController> self(this);
    Clock::instance()->singleShot(kBankSearchDelayMs, this, [self, search, text] {
        if (self && search == self->m_bankSearchGeneration)
            self->startGetBanks(text);
    });
}

void PaymentMethodController::loadMoreBankIfDue()
{
    if (m_isLoadingMoreBank || m_banks.results.size() >= m_banks.count)
        return;
    const QString next = m_banks.links.next.value_or(QString());
    if (next.isEmpty())
        return;
    qCDebug(lcApp).noquote() << "load more kepanggil";
    // QCoro tasks run at once up to their first suspension, so m_isLoadingMoreBank is already set
    // when this returns and a second scroll stops at the check above.
    runDetached(loadMoreBank(next), QStringLiteral("the next page of banks"));
}

void PaymentMethodController::startGetBanks(const QString &search)
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = search;
    runDetached(getBanks(param), QStringLiteral("the bank list"));
}

void PaymentMethodController::cancelBankSearch()
{
    // A timer still waiting now fails its comparison. A request already sent is not affected, as
    // getBanks compares the other counter.
    ++m_bankSearchGeneration;
}
