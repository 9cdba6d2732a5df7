/*
 * Reads promotions from the repository, turns the held records into values and texts for QML, and
 * runs the edit, create and delete flows together with the form controller. A read sets its busy
 * flag and notifies, waits, then stores the result, clears the flag and notifies again. A QPointer
 * taken before the wait tells afterwards whether the controller still exists. The form must be
 * given its promotion id before its route is pushed, and the list is read again from page 1 only
 * when the form or the deletion answers with the expected word. The detail texts work on the held
 * promotion alone.
 */
#include "modules/promo/controllers/promodatacontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "modules/promo/controllers/promodataformcontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QPointer>
#include <QUrl>
#include <cmath>
#include <exception>

namespace {

QueryParam pageOf(int page, const QString &type)
{
    QueryParam param;
    param.page = page;
    param.perPage = 10;
    // The type is percent-encoded because it is pasted into a ready-made query fragment: a "&"
    // inside it becomes "%26" and cannot start another parameter, while "special" passes
    // unchanged.
    param.filter = QStringLiteral("&type=") + QString::fromUtf8(QUrl::toPercentEncoding(type));
    param.search = QString();
    return param;
}

QString money(double amount)
{
    return GFunction::numberFormat(amount, GFunction::getCurrencySymbol() + QLatin1Char(' '), 0);
}

// A count as the detail shows it: whole numbers without a decimal part.
QString plainNumber(double value)
{
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as "0.3" and 10 as "10".
    // From 1e15 upwards this format switches to exponent notation.
    return QString::number(value, 'g', 15);
}

} // namespace

// ---- list

QCoro::Task<> PromoDataController::getAPI(QString type)
{
    // Members may be touched after the wait only while this pointer is set, since the screen's
    // controller can be destroyed while the request runs.
    QPointer<PromoDataController> self(this);
    m_isLoading = true;
    emit promoDiscountListChanged();
    const QueryParam param = pageOf(1, type);
    try {
        // The local copy keeps the repository alive until the read ends, even if the controller
        // and its own reference go first.
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        ProductDiscounts page = co_await repository->get(param);
        if (!self)
            co_return;
        m_productDiscounts = std::move(page);
    } catch (...) {
        if (self) {
            m_isLoading = false;
            emit promoDiscountListChanged();
        }
        // The failure is passed on even when the controller is gone; only the flag and the signal
        // depend on it.
        throw;
    }
    m_isLoading = false;
    emit promoDiscountListChanged();
}

bool PromoDataController::canLoadMore() const
{
    // With 10 of 23 promotions held this is true, with 23 of 23 false. It is also false before a
    // first page has arrived, so loadMore() may read the held page without checking it again.
    return m_productDiscounts && m_productDiscounts->results.size() < m_productDiscounts->count && !m_isLoadMore;
}

QCoro::Task<> PromoDataController::loadMore(QString type)
{
    if (!canLoadMore())
        co_return;
    QPointer<PromoDataController> self(this);
    // Nothing suspends between the check above and this mark, so a second call made while the page
    // is being read ends at canLoadMore().
    m_isLoadMore = true;
    emit promoDiscountListChanged();
    // The next number comes from the held page's own context: page 1 asks for 2, and a context
    // without a page number counts as page 1.
    const int next = int(m_productDiscounts->pageContext.page.value_or(1)) + 1;
    const QueryParam param = pageOf(next, type);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        ProductDiscounts page = co_await repository->get(param);
        if (!self)
            co_return;
        if (m_productDiscounts)
            m_productDiscounts->appendPage(std::move(page));
    } catch (...) {
        // The exception is kept and thrown again at the end, so that success and failure share the
        // same clean-up of the flag. If the controller is gone by then, the failure is dropped.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoadMore = false;
    emit promoDiscountListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

void PromoDataController::startGetAPI(const QString &type)
{
    runDetached(getAPI(type), QStringLiteral("promotion list"));
}

void PromoDataController::startLoadMore(const QString &type)
{
    runDetached(loadMore(type), QStringLiteral("promotion list next page"));
}

bool PromoDataController::onActionMore()
{
    // The flag belongs to the list and not to a row: after a first tap gives true, a tap on a
    // different row gives false.
    setIsSlidableOpen(!m_isSlidableOpen);
    return m_isSlidableOpen;
}

QVariantList PromoDataController::promosVariant() const
{
    // The whole list is converted anew on each read of the property, so callers that need just the
    // number should use promoCount().
    QVariantList out;
    if (!m_productDiscounts)
        return out;
    for (const ProductDiscount &p : m_productDiscounts->results)
        out << p.toJson().toVariantMap();
    return out;
}

int PromoDataController::promoCount() const
{
    return m_productDiscounts ? int(m_productDiscounts->results.size()) : 0;
}

QString PromoDataController::validityText(const QString &start, const QString &end)
{
    QString from;
    QString to;
    try {
        // Both dates stand in one try block, so one unreadable date puts both back to the server's
        // text and the line never mixes two formats.
        from = GFunction::convertDate(start, QStringLiteral("d MMM"));
        to = GFunction::convertDate(end, QStringLiteral("d MMM yyyy"));
    } catch (const std::exception &) {
        // A date the server sent unreadable shows as it came, rather than hiding the row.
        from = start;
        to = end;
    }
    return QStringLiteral("Berlaku dari \n") + from + QStringLiteral(" - ") + to;
}

QCoro::Task<> PromoDataController::openForm(QString type, QString title, QString reloadOn)
{
    QPointer<PromoDataController> self(this);
    const QVariantMap argument{{QStringLiteral("type"), type}, {QStringLiteral("title"), title}};
    const QVariant result = co_await Navigator::instance().push(formRoute, argument);
    // The form's controller outlives the route, so it is emptied here whatever the result was, and
    // before the check on this controller. Without it the next form would open with this one's
    // entries.
    PromoDataFormController::to().reset();
    if (!self)
        co_return;
    // Leaving the form without saving gives a different result, and the held list then stays as it
    // is.
    if (result.toString() == reloadOn)
        co_await getAPI(type);
}

QCoro::Task<> PromoDataController::editPromo(QString id, QString type, QString title)
{
    QPointer<PromoDataController> self(this);
    updatePromoDiscountTourOrder(98);
    updatePromoFormTourOrder();
    refreshFormFlags();
    // This must come before the form is pushed. It sets the promotion id before its first wait,
    // and the form's initForm() generates a new code only while that id is empty.
    PromoDataFormController::to().startInitEditForm(id);
    co_await openForm(type, title, QStringLiteral("updated"));
    if (self)
        setIsSlidableOpen(false);
}

QCoro::Task<> PromoDataController::createPromo(QString type, QString title)
{
    updatePromoDiscountTourOrder(98);
    updatePromoFormTourOrder();
    refreshFormFlags();
    setIsSlidableOpen(false);
    // No member is used after this wait, so no QPointer is needed and the texts can be moved. The
    // pane is closed beforehand, unlike in editPromo(), which closes it once the form has
    // returned.
    co_await openForm(std::move(type), std::move(title), QStringLiteral("created"));
}

void PromoDataController::startEdit(const QString &id, const QString &type, const QString &title)
{
    runDetached(editPromo(id, type, title), QStringLiteral("promotion edit"));
}

void PromoDataController::startCreate(const QString &type, const QString &title)
{
    runDetached(createPromo(type, title), QStringLiteral("promotion create"));
}

void PromoDataController::handleDelete(const QVariantMap &promo, const QString &type)
{
    const QUrl page(deleteDialogPage);
    const QVariantMap properties{{QStringLiteral("promo"), promo}, {QStringLiteral("type"), type}};
    // The lambda captures nothing and takes its values as parameters on purpose: parameters are
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // first suspension.
    runDetached([](QUrl p, QVariantMap props) -> QCoro::Task<> { co_await Navigator::instance().showDialog(p, props); }(page, properties),
                QStringLiteral("promotion delete question"));
}

QCoro::Task<> PromoDataController::confirmDelete(QVariantMap promo, QString type)
{
    QPointer<PromoDataController> self(this);
    // The row arrives as the map that promosVariant() made from the record's JSON, so the record
    // is rebuilt by the reverse way.
    const ProductDiscount record = ProductDiscount::fromJson(QJsonObject::fromVariantMap(promo));
    // The form controller closes the question and shows the outcome; a failure leaves the list.
    const QString result = co_await PromoDataFormController::to().onDeletePromo(record);
    if (!self || result != u"deleted")
        co_return;
    setIsSlidableOpen(false);
    co_await getAPI(type);
}

void PromoDataController::startConfirmDelete(const QVariantMap &promo, const QString &type)
{
    if (PromoDataFormController::to().isDeleting())
        return;
    runDetached(confirmDelete(promo, type), QStringLiteral("promotion delete"));
}

// ---- detail

void PromoDataController::initDetail(const QVariant &argument)
{
    const QVariantMap map = argument.toMap();
    if (!argument.isValid() || argument.isNull() || map.isEmpty()) {
        m_detailTitle.clear();
        emit promoDataDetailChanged();
        return;
    }
    // The read is started and not waited for, so the type and title below reach the screen before
    // the promotion does.
    runDetached(getDetail(map.value(QStringLiteral("id")).toString()), QStringLiteral("promotion detail"));
    m_detailType = map.value(QStringLiteral("type")).toString();
    m_detailTitle = map.value(QStringLiteral("title")).toString();
    emit promoDataDetailChanged();
}

QCoro::Task<> PromoDataController::getDetail(QString id)
{
    QPointer<PromoDataController> self(this);
    m_isLoadingDetail = true;
    emit promoDataDetailChanged();
    try {
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        ProductDiscount promo = co_await repository->getDetail(id);
        if (!self)
            co_return;
        m_productDiscount = std::move(promo);
    } catch (...) {
        if (self) {
            m_isLoadingDetail = false;
            emit promoDataDetailChanged();
        }
        throw;
    }
    m_isLoadingDetail = false;
    emit promoDataDetailChanged();
}

QVariantMap PromoDataController::productDiscountVariant() const
{
    return m_productDiscount ? m_productDiscount->toJson().toVariantMap() : QVariantMap();
}

QStringList PromoDataController::detailValidDays() const
{
    QStringList out;
    if (!m_productDiscount)
        return out;
    const PeriodDay &d = m_productDiscount->validDay;
    // The order of this array is the order of the result, and the keys stay untranslated: a
    // promotion valid on friday and monday gives "monday", "friday".
    const std::pair<const char *, bool> days[] = {{"sunday", d.sunday},     {"monday", d.monday},
                                                  {"tuesday", d.tuesday},   {"wednesday", d.wednesday},
                                                  {"thursday", d.thursday}, {"friday", d.friday},
                                                  {"saturday", d.saturday}};
    for (const auto &[key, on] : days) {
        if (on)
            out << QString::fromLatin1(key);
    }
    return out;
}

QString PromoDataController::discountText() const
{
    if (!m_productDiscount)
        return QString();
    const Discount &d = m_productDiscount->discount;
    if (d.type == u"amount")
        return money(d.amount);
    // The rate is cut and not rounded, so 12.9 shows as "12 %". Every type other than "amount" is
    // shown as a rate.
    return QString::number(qint64(std::trunc(d.rate))) + QStringLiteral(" %");
}

QString PromoDataController::minimumAmountText() const
{
    if (!m_productDiscount)
        return QString();
    // A promotion without minimum sales shows a zero amount of money, not an empty text; empty
    // means that no promotion is held.
    return money(m_productDiscount->minimumSales ? m_productDiscount->minimumSales->amount : 0);
}

QString PromoDataController::quotaText() const
{
    if (!m_productDiscount)
        return QString();
    const QuotaPromo &q = m_productDiscount->quota;
    const QString times = plainNumber(q.allocation) + QLatin1Char(' ') + Lang::t(QStringLiteral("times"));
    // A quota without a reset cycle has no "per … days" part (the form always sends one).
    if (!q.reset)
        return times.trimmed().remove(QRegularExpression(QStringLiteral(",$")));
    return times + QStringLiteral("per ") + plainNumber(q.reset->dayCycle) + QLatin1Char(' ') + Lang::t(QStringLiteral("days"));
}

int PromoDataController::maxRewards() const
{
    // The result is at least 1, also while no promotion is held or when the stored maximum is zero
    // or negative.
    if (!m_productDiscount || m_productDiscount->reward.maximumQuantity <= 0)
        return 1;
    return int(m_productDiscount->reward.maximumQuantity);
}

namespace {

QString purchaseChip(const PromoProducts &line)
{
    // The unit follows the number directly: a product "Tea" with a minimum of 2 and the unit "pcs"
    // ends in "2pcs)". A missing name leaves that part empty.
    return line.product.name.value_or(QString()) + QStringLiteral(" (") + Lang::t(QStringLiteral("quantity")) + QLatin1Char(' ')
           + QString::number(line.minimumQuantity) + line.product.unit.name + QLatin1Char(')');
}

} // namespace

QStringList PromoDataController::purchaseChips(const QString &type) const
{
    QStringList out;
    if (!m_productDiscount)
        return out;
    const QList<RestrictedProducts> &groups = m_productDiscount->restrictedProducts;
    // The two kinds nest their products differently. For "by_quantity" each group stands for one
    // requirement and gives its first product; for "by_product" the first group holds the whole
    // list. Other types give no chips.
    if (type == u"by_quantity") {
        for (const RestrictedProducts &g : groups) {
            if (!g.products.isEmpty())
                out << purchaseChip(g.products.first());
        }
    } else if (type == u"by_product" && !groups.isEmpty()) {
        for (const PromoProducts &line : groups.first().products)
            out << purchaseChip(line);
    }
    return out;
}

QStringList PromoDataController::rewardChips() const
{
    QStringList out;
    if (!m_productDiscount)
        return out;
    // A reward without a name still gives an empty entry, so the chips keep the number and order
    // of the rewards.
    for (const DiscountedProducts &r : m_productDiscount->discountedProducts)
        out << r.product.name.value_or(QString());
    return out;
}
