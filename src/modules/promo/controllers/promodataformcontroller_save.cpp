// The request body of a promotion, its create and edit with the checks before them, and delete.
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "modules/product/repositories/productdiscountrepository.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

// The alert savePromo opens when a promotion that needs product groups has none.
const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

// Exact, case-sensitive match against a short list of kinds; a kind in none of the lists gives
// false, so bodyReq then leaves out the parts meant for those kinds.
bool isKind(const QString &kind, std::initializer_list<const char *> kinds)
{
    for (const char *k : kinds) {
        if (kind == QLatin1String(k))
            return true;
    }
    return false;
}

// The number of a form text, or a FormatError naming the field.
double number(const QString &text, const char *field)
{
    // An empty or unreadable text throws here instead of counting as 0, so a forgotten field stops
    // the save rather than sending a zero.
    const std::optional<double> value = PromoDataFormController::readNumber(text);
    if (!value)
        throw FormatError(std::string(field) + " is no number: \"" + text.toStdString() + "\"");
    return *value;
}

// A rate of a percent discount: above 100 would take more than the price.
double rate(double value, const char *field)
{
    // The limit itself is allowed: 100 passes, 100.5 throws. Callers use this for rates only, as
    // an amount may well exceed 100.
    if (value > 100)
        throw FormatError(std::string(field) + " is a rate above 100");
    return value;
}

QJsonObject unitOf(const Product &product)
{
    return QJsonObject{{QStringLiteral("id"), product.unit.id}};
}

// The downloads after a write: the server has the change, so a failure here is only logged.
QCoro::Task<> downloadPromos()
{
    // Every failure is caught here, so callers can put their closing steps after the co_await
    // without a handler of their own.
    try {
        co_await Sync::runSet(QStringLiteral("promos"));
    } catch (...) {
        qWarning().noquote() << "promotions not downloaded after a change:" << failureText(std::current_exception());
    }
}

} // namespace

// Reads text with grouping points, a decimal comma and an optional prefix before a space: "Rp
// 1.250,5" becomes "1.250,5", then "1250,5", then "1250.5", and gives 1250.5. An empty text, or
// one that ends in a space, leaves nothing to parse and gives nullopt.
std::optional<double> PromoDataFormController::readNumber(const QString &text)
{
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    QString t = space < 0 ? text : text.mid(space + 1);
    // The points must go before the comma becomes one. The other way round the decimal point would
    // be removed too, and "1.250,5" would read as 12505.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Builds the JSON for one kind from the form's fields and changes nothing in the form. It throws
// FormatError for a value it refuses, so it has to be called where a throw is handled; savePromo
// does so inside its try.
QJsonObject PromoDataFormController::bodyReq(const QString &kind) const
{
    // The four values are optionals dereferenced just below, so each must be set first.
    if (!m_startDate || !m_endDate || !m_startTime || !m_endTime)
        throw FormatError("the validity dates and hours must be chosen");
    const QDateTime start(*m_startDate, *m_startTime);
    const QDateTime end(*m_endDate, *m_endTime);

    QJsonObject days;
    // Each key sent is paired with the labels that switch it on, in English and Indonesian. Labels
    // are lowercased before the comparison, so "Senin" sets monday; a label in neither language
    // sets nothing.
    static const QList<std::pair<const char *, QStringList>> dayNames{
        {"sunday", {QStringLiteral("sunday"), QStringLiteral("minggu")}},
        {"monday", {QStringLiteral("monday"), QStringLiteral("senin")}},
        {"tuesday", {QStringLiteral("tuesday"), QStringLiteral("selasa")}},
        {"wednesday", {QStringLiteral("wednesday"), QStringLiteral("rabu")}},
        {"thursday", {QStringLiteral("thursday"), QStringLiteral("kamis")}},
        {"friday", {QStringLiteral("friday"), QStringLiteral("jumat")}},
        {"saturday", {QStringLiteral("saturday"), QStringLiteral("sabtu")}}};
    for (const auto &[key, names] : dayNames) {
        bool on = false;
        for (const QString &label : m_selectedDays)
            on = on || names.contains(label.toLower());
        // Inserted for days that are off as well, so the body carries all seven keys with true or
        // false.
        days.insert(QLatin1String(key), on);
    }

    QJsonArray outlets;
    for (const QString &id : m_selectedOutlets) {
        // "all" is a choice of the form, not an outlet id. Chosen alone it satisfies savePromo's
        // check for at least one outlet and leaves this array empty.
        if (id != QLatin1String("all"))
            outlets.append(QJsonObject{{QStringLiteral("id"), id}});
    }

    // Every value that may refuse is read before the braced lists that take it: a throw from inside
    // such a list leaves its finished elements to a cleanup that this compiler gets wrong.
    const double dayCycle = number(quotaDayCycleController, "the quota cycle");
    const double allocation = number(quotaAllocationController, "the quota");
    QJsonObject body{
        {QStringLiteral("type"), kind},
        {QStringLiteral("name"), nameController},
        {QStringLiteral("code"), codeController},
        {QStringLiteral("description"), descriptionController},
        {QStringLiteral("valid_date"),
         QJsonObject{{QStringLiteral("start"), start.toString(QStringLiteral("yyyy-MM-dd"))},
                     {QStringLiteral("end"), end.toString(QStringLiteral("yyyy-MM-dd"))}}},
        {QStringLiteral("valid_time"),
         QJsonObject{{QStringLiteral("start"), start.toString(QStringLiteral("HH:mm:00"))},
                     {QStringLiteral("end"), end.toString(QStringLiteral("HH:mm:00"))}}},
        {QStringLiteral("valid_day"), days},
        {QStringLiteral("quota"),
         QJsonObject{{QStringLiteral("reset"), QJsonObject{{QStringLiteral("day_cycle"), dayCycle}}},
                     {QStringLiteral("allocation"), allocation}}},
        {QStringLiteral("restricted_departments"), outlets},
        {QStringLiteral("is_active"), m_isActive},
        {QStringLiteral("is_discount_for_other_product"), kind == QLatin1String("by_product")}};

    // These kinds carry one discount for the whole promotion; by_product puts a discount on each
    // reward row further down instead.
    if (isKind(kind, {"special", "by_quantity", "by_amount"})) {
        const double value = number(discountController, "the discount");
        const bool isRate = m_discountType == QLatin1String("rate");
        // The 100 limit applies to a rate only. Any discount type other than "rate" is sent as an
        // amount, with the number as read.
        const double percent = isRate ? rate(value, "the discount") : 0.0;
        body.insert(QStringLiteral("discount"),
                    isRate ? QJsonObject{{QStringLiteral("type"), QStringLiteral("rate")}, {QStringLiteral("rate"), percent}}
                           : QJsonObject{{QStringLiteral("type"), QStringLiteral("amount")},
                                         {QStringLiteral("amount"), value}});
    }
    if (kind == QLatin1String("by_amount")) {
        // Money is whole: a decimal part typed after the comma is refused, not folded into the digits.
        if (minimumSalesController.contains(QLatin1Char(',')))
            throw FormatError("the minimum sales amount has a decimal part");
        const QString digits = GFunction::getOnlyNumbers(minimumSalesController);
        // Without this test an empty text would go through toLongLong as 0 and set a minimum of 0.
        if (digits.isEmpty())
            throw FormatError("the minimum sales amount is no number");
        body.insert(QStringLiteral("minimum_sales"), QJsonObject{{QStringLiteral("amount"), digits.toLongLong()}});
    }
    if (kind == QLatin1String("by_product")) {
        // With the limit switched off the field is not read at all, so leaving it empty does not
        // throw, and 0 is sent beside is_optional false.
        const double maximum = m_isMaxQtyEnabled ? number(maxQtyController, "the maximum quantity") : 0.0;
        body.insert(QStringLiteral("reward"),
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("discounted_products")},
                                {QStringLiteral("is_optional"), m_isMaxQtyEnabled},
                                {QStringLiteral("maximum_quantity"), maximum}});
    } else {
        body.insert(QStringLiteral("reward"), QJsonObject{{QStringLiteral("type"), QStringLiteral("discount")}});
    }
    if (isKind(kind, {"by_quantity", "by_product"})) {
        QJsonArray groups;
        for (const RestrictedProducts &group : m_requiredProducts) {
            // A group without rows has no first row to test: it is passed over.
            if (group.products.isEmpty())
                continue;
            // The first row decides for its whole group: with no product id, or with a minimum
            // quantity of 0, the group is left out. Otherwise all its rows are sent together.
            const PromoProducts &first = group.products.first();
            if (!first.product.id || first.product.id->trimmed().isEmpty() || first.minimumQuantity == 0)
                continue;
            QJsonArray rows;
            for (const PromoProducts &row : group.products) {
                rows.append(QJsonObject{
                    {QStringLiteral("product"),
                     QJsonObject{{QStringLiteral("id"), row.product.id.value_or(QString())},
                                 {QStringLiteral("unit"), unitOf(row.product)}}},
                    {QStringLiteral("minimum_quantity"), row.minimumQuantity}});
            }
            groups.append(QJsonObject{{QStringLiteral("products"), rows}});
        }
        body.insert(QStringLiteral("restricted_products"), groups);
    }
    if (kind == QLatin1String("by_product")) {
        QJsonArray rewards;
        for (const DiscountedProducts &row : m_rewardProducts) {
            // Unfinished reward rows are skipped before their discount is looked at, so a rate
            // above 100 in such a row does not stop the save.
            if (!row.product.id || row.product.id->isEmpty() || row.quantity <= 0)
                continue;
            const bool isRate = row.discountType == QLatin1String("rate");
            const double percent = isRate ? rate(double(row.discount.rate), "a reward's discount") : 0.0;
            const QJsonObject discount =
                isRate ? QJsonObject{{QStringLiteral("type"), QStringLiteral("rate")}, {QStringLiteral("rate"), percent}}
                       : QJsonObject{{QStringLiteral("type"), QStringLiteral("amount")},
                                     {QStringLiteral("amount"), row.discount.amount}};
            rewards.append(QJsonObject{
                {QStringLiteral("product"),
                 QJsonObject{{QStringLiteral("id"), row.id}, {QStringLiteral("unit"), unitOf(row.product)}}},
                {QStringLiteral("quantity"), row.quantity},
                {QStringLiteral("discount"), discount}});
        }
        body.insert(QStringLiteral("discounted_products"), rewards);
    }
    return body;
}

// The kind is taken by value because a coroutine can outlive the caller's string; the copy lives
// in the coroutine's own frame.
QCoro::Task<> PromoDataFormController::onCreatePromo(QString kind)
{
    co_await savePromo(kind, false);
}

QCoro::Task<> PromoDataFormController::onEditPromo(QString kind)
{
    co_await savePromo(kind, true);
}

// Starts the save without waiting for it. An empty promotion id means the form holds a new
// promotion, so it is created; otherwise the one with that id is edited.
void PromoDataFormController::save(const QString &kind)
{
    if (m_isSaving)
        return;
    if (m_promoId.isEmpty())
        runDetached(onCreatePromo(kind), QStringLiteral("promotion create"));
    else
        runDetached(onEditPromo(kind), QStringLiteral("promotion edit"));
}

// Checks the form, sends it, downloads the promotions and closes the form, in that order. A form
// that fails the checks ends in a normal return, not an exception, so returning does not prove
// that anything was saved. A refused value or a failed request is thrown on to the awaiting
// caller.
QCoro::Task<> PromoDataFormController::savePromo(QString kind, bool edit)
{
    // One save at a time: a second tap while the first runs would send the promotion twice.
    if (m_isSaving)
        co_return;
    // The form can be destroyed while a co_await is pending. This pointer then turns null, and it
    // must be tested before any member is touched after a wait.
    QPointer<PromoDataFormController> self(this);
    if (kind == QLatin1String("by_quantity"))
        validateRequiredRows();
    else if (kind == QLatin1String("by_product"))
        validateRewardRows();

    const QString atLeastOne = Lang::t(QStringLiteral("choose_at_least_one"));
    // Both messages are written on every attempt, so a corrected choice loses its old message.
    m_outletError = m_selectedOutlets.isEmpty() ? atLeastOne : QString();
    m_dayError = m_selectedDays.isEmpty() ? atLeastOne : QString();
    emit updated();

    const bool valid = validateMain(kind);
    emit updated();
    // The results are judged together only after every check has run, so the user sees all the
    // marked fields at once.
    if (!valid || !m_outletError.isEmpty() || !m_dayError.isEmpty()) {
        SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("fill_empty_field")));
        co_return;
    }
    if (isKind(kind, {"by_quantity", "by_product"}) && m_requiredProducts.isEmpty()) {
        // The groups box frames itself with this message until a group is added.
        m_fieldErrors.insert(QStringLiteral("requiredProducts"), Lang::t(QStringLiteral("field_required")));
        emit updated();
        const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("Produk Kosong"))},
                                {QStringLiteral("message"), Lang::t(QStringLiteral("Silahkan isi ketentuan promo produk."))},
                                {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                                {QStringLiteral("confirmText"), QStringLiteral("OK")}};
        Navigator::instance().goDialog(QUrl(kAlertPage), props);
        co_return;
    }

    // Set after the last early return, so those returns have nothing to undo. No co_await lies
    // between the guard at the top and this line, so a tap handled during the request finds the
    // flag set. From here on, each path that still has the form must clear it.
    m_isSaving = true;
    emit updated();
    const QString id = m_promoId;
    try {
        // Inside the try so that a FormatError clears the saving flag just as a failed request
        // does.
        const QJsonObject body = bodyReq(kind);
        // This local share keeps the repository alive until the request ends, even if the form and
        // its own share are gone by then.
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        if (edit)
            co_await repository->edit(body, id);
        else
            co_await repository->create(body);
    } catch (...) {
        if (self) {
            m_isSaving = false;
            emit updated();
        }
        throw;
    }
    // The server holds the promotion now: whatever the download does, the form closes with the
    // result, so a second Save cannot create it again.
    co_await downloadPromos();
    if (!self)
        co_return;
    // The flag stays set through the download too, so Save is ignored until the form is about to
    // close.
    m_isSaving = false;
    emit updated();
    Navigator::instance().close(edit ? QStringLiteral("updated") : QStringLiteral("created"));
    reset();
}

// Deletes on the server first, then downloads, updates the local data and tells the user. The
// promotion is held by value, so its id and name remain usable throughout the waits.
QCoro::Task<QString> PromoDataFormController::onDeletePromo(ProductDiscount promo)
{
    QPointer<PromoDataFormController> self(this);
    m_isDeleting = true;
    emit updated();
    try {
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        const QString id = promo.id;
        co_await repository->remove(id);
    } catch (...) {
        const QString text = failureText(std::current_exception());
        // The dialog closes on failure as well, and the warning follows.
        Navigator::instance().close();
        SnackbarQueue::instance()->warning(text.isEmpty() ? Lang::t(QStringLiteral("failed")) : text);
        if (self) {
            m_isDeleting = false;
            emit updated();
        }
        throw;
    }
    co_await downloadPromos();
    // Reached only once the server has removed the promotion. This line and the next two use
    // nothing of the controller, so they run even if it has been destroyed meanwhile.
    DBProvider::db().productDiscountDeleted(promo);
    Navigator::instance().close();
    SnackbarQueue::instance()->success(QLatin1Char('"') + promo.name + QStringLiteral("\" ")
                                       + Lang::t(QStringLiteral("delete_success")));
    if (self) {
        m_isDeleting = false;
        emit updated();
    }
    co_return QStringLiteral("deleted");
}
