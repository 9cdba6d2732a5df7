/*
 * Holds the entries of the promotion form and moves them between records, pickers and text fields.
 * For a new promotion initForm() generates a code and reads the outlets; for an edited one
 * initEditForm() stores the id, waits for the promotion and then for the outlets, and fill()
 * spreads the record over the fields. The stored id is what tells the two apart, so it must be set
 * before initForm() runs. Product rows live in parallel lists where one index means one row.
 * Changes are announced with updated(), and reset() must clear the entries before the next
 * promotion is loaded, since fill() appends to some lists.
 */
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/product/repositories/productdiscountrepository.h"

#include <QDebug>
#include <QJsonArray>
#include <QCoroSignal>
#include <QPointer>
#include <stdexcept>

namespace {

// Sunday first. fill() pairs these keys by index with its own array of seven flags, so both must
// keep the same order.
const QStringList kDayKeys = {QStringLiteral("sunday"),   QStringLiteral("monday"), QStringLiteral("tuesday"),
                              QStringLiteral("wednesday"), QStringLiteral("thursday"), QStringLiteral("friday"),
                              QStringLiteral("saturday")};

// The day selection holds translated labels, this one included. The outlet selection instead marks
// "all" with the fixed, untranslated word, so the two must not be exchanged.
QString allLabel()
{
    return Lang::t(QStringLiteral("all"));
}

// A plain number as text: 10 is "10", 2.5 is "2.5".
QString plain(double value)
{
    // Numbers from 1e15 upwards come out in exponent notation.
    return QString::number(value, 'g', 15);
}

// A validity date as the server writes it (a date or a date-time), on the local calendar;
// nothing when it cannot be read.
std::optional<QDate> readValidDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QDateTime moment = QDateTime::fromString(t, Qt::ISODateWithMs);
    // A moment with a zone is moved to local time before its date is taken: "2024-03-01T20:00:00Z"
    // is 2 March on a device at UTC+7.
    if (moment.isValid())
        return moment.toLocalTime().date();
    const QDate date = QDate::fromString(t.left(10), Qt::ISODate);
    // The length check refuses a longer text whose time part could not be read, instead of
    // silently cutting it down to its date.
    if (date.isValid() && t.size() == 10)
        return date;
    return std::nullopt;
}

// "HH:mm" or "HH:mm:ss": its hour and minute; nothing when they are no whole numbers of a day.
std::optional<QTime> readHourMinute(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return std::nullopt;
    bool okHour = false;
    bool okMinute = false;
    // Each part is trimmed, so the spaced form that onSelect() writes, "07 : 30", reads the same
    // as "07:30". Seconds are ignored.
    const int hour = parts.at(0).trimmed().toInt(&okHour);
    const int minute = parts.at(1).trimmed().toInt(&okMinute);
    const QTime time(hour, minute);
    // toInt() gives 0 for text that is no number, so without the two flags "ab:30" would pass as
    // half past midnight. QTime itself refuses values out of range, such as 24:00.
    if (!okHour || !okMinute || !time.isValid())
        return std::nullopt;
    return time;
}

// A date handed by a picker: a QDate, a JS Date (a date-time) or a "yyyy-MM-dd" text.
std::optional<QDate> pickedDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        // The local date is the one the user picked: midnight of 15 April at UTC+7 is still 14
        // April in UTC.
        return moment.isValid() ? std::optional<QDate>(moment.toLocalTime().date()) : std::nullopt;
    }
    const QDate date = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// An hour handed by a picker: a QTime, a JS Date, a {hour, minute} map or an "HH:mm" text.
std::optional<QTime> pickedTime(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QTime)
        return value.toTime().isValid() ? std::optional<QTime>(value.toTime()) : std::nullopt;
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            return std::nullopt;
        const QTime t = moment.toLocalTime().time();
        // Rebuilt from hour and minute so that the seconds of a date-time do not end up in the
        // stored hour.
        return QTime(t.hour(), t.minute());
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap m = value.toMap();
        // A missing key becomes -1, which makes the time invalid. A default of 0 would turn an
        // incomplete map into a real hour.
        const QTime t(m.value(QStringLiteral("hour"), -1).toInt(), m.value(QStringLiteral("minute"), -1).toInt());
        return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
    }
    return readHourMinute(value.toString());
}

QString twoDigits(int n)
{
    // Pads to two places with zeros in base 10: 7 gives "07" and 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

PromoDataFormController::PromoDataFormController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_shared<ProductDiscountRepository>())
    , m_outletsController(std::make_shared<OutletsController>())
{
    // The texts derived from the state have their own signal; chaining it here means that code
    // which emits updated() need not remember the second one.
    connect(this, &PromoDataFormController::updated, this, &PromoDataFormController::textsChanged);
    // The "all" label comes first, then the seven days. onSelectAll() copies this list as the
    // selection, and fill() builds the same eight entries when every day is on.
    m_dayOptions << allLabel();
    for (const QString &key : kDayKeys)
        m_dayOptions << Lang::t(key);
}

PromoDataFormController::~PromoDataFormController() = default;

// Callers share one instance, so the entries of one visit to the form are still there at the next
// unless reset() has run in between.
PromoDataFormController &PromoDataFormController::to()
{
    return *Container::instance().findOrPut<PromoDataFormController>();
}

void PromoDataFormController::initForm()
{
    // Not waited for: the code below is set at once, and the outlets announce themselves with
    // updated() when they arrive.
    runDetached(getOutlets(), QStringLiteral("promotion form outlets"));
    // An edited promotion keeps its own code, whether it is loaded yet or not.
    if (m_promoId.isEmpty())
        codeController = GFunction::generatePromoCode();
    emit updated();
}

QCoro::Task<> PromoDataFormController::getOutlets()
{
    QPointer<PromoDataFormController> self(this);
    // The form opens its edit and its outlets together: the second caller takes the first's page.
    if (m_isLoadingOutlets) {
        // The signal is sent after success and after failure alike, so a waiting caller wakes in
        // both cases and learns the outcome from m_outletsFailed.
        co_await qCoro(this, &PromoDataFormController::outletsSettled);
        if (self && m_outletsFailed)
            throw std::runtime_error("the outlets could not be read");
        co_return;
    }
    // Set before the first wait, so that a caller arriving during the read takes the waiting
    // branch above.
    m_isLoadingOutlets = true;
    m_outletsFailed = false;
    // Every page: "all" must send every outlet, and a promotion of all outlets must load as "all".
    QueryParam param;
    param.page = 1;
    param.perPage = 100;
    param.search = QString();
    Outlets all;
    bool failed = false;
    for (;;) {
        // The local reference keeps the outlets' controller alive through the wait, even if this
        // form is destroyed meanwhile.
        const std::shared_ptr<OutletsController> outlets = m_outletsController;
        std::optional<Outlets> page = co_await outlets->get(param);
        if (!self)
            co_return;
        // A missing page fails the whole read. The pages gathered so far are dropped and the
        // outlets held before stay, because a partial list would make the test for "all" in fill()
        // wrong.
        if (!page) {
            failed = true;
            break;
        }
        // Must be read before the page is moved into the list below.
        const bool empty = page->results.isEmpty();
        if (param.page == 1)
            all = std::move(*page);
        else
            all.appendPage(std::move(*page));
        // With 230 outlets the loop stops after pages of 100, 100 and 30. The test for an empty
        // page ends it as well when the server's count is higher than the number of outlets it
        // hands out.
        if (empty || all.results.size() >= all.count)
            break;
        ++param.page;
    }
    // The flag, the outcome and the outlets are all in place before outletsSettled() is sent,
    // because the callers it wakes read them.
    m_isLoadingOutlets = false;
    m_outletsFailed = failed;
    if (!failed) {
        m_outlets = std::move(all);
        emit updated();
    }
    emit outletsSettled();
    if (failed)
        throw std::runtime_error("the outlets could not be read");
}

QCoro::Task<> PromoDataFormController::initEditForm(QString promoId)
{
    QPointer<PromoDataFormController> self(this);
    // Stored before the first wait, so that an initForm() called while the promotion is still
    // being read already sees an edit and leaves the code alone.
    m_promoId = promoId;
    m_isLoadingDetail = true;
    emit updated();
    try {
        const std::shared_ptr<ProductDiscountRepository> repository = m_repository;
        const ProductDiscount promo = co_await repository->getDetail(promoId);
        if (!self)
            co_return;
        // The outlets must be there before fill(), which compares the promotion's outlets with
        // their count. If they cannot be read, the form is not filled and the failure goes to the
        // caller.
        co_await getOutlets();
        if (!self)
            co_return;
        fill(promo);
    } catch (...) {
        if (self) {
            m_isLoadingDetail = false;
            emit updated();
        }
        throw;
    }
    // The filled values are announced while the form still counts as loading, and the end of
    // loading is announced separately afterwards.
    emit updated();
    m_isLoadingDetail = false;
    emit updated();
}

void PromoDataFormController::startInitEditForm(const QString &promoId)
{
    runDetached(initEditForm(promoId), QStringLiteral("promotion form load"));
}

// Copies a loaded promotion into the fields. The outlet and day selections, and the required
// groups of a "by_quantity" promotion, are appended to and not replaced, so those lists must be
// empty when this runs, as reset() leaves them.
void PromoDataFormController::fill(const ProductDiscount &promo)
{
    m_isActive = promo.isActive;
    nameController = promo.name;
    descriptionController = promo.description;
    codeController = promo.code;

    quotaAllocationController = plain(promo.quota.allocation);
    // A quota without a reset cycle loads an empty cycle field instead of failing the form.
    quotaDayCycleController = promo.quota.reset ? plain(promo.quota.reset->dayCycle) : QString();

    // An unknown type leaves the current choice as it is; the discount field below then takes the
    // amount, as it does for everything but "rate".
    if (promo.discount.type == QLatin1String("rate") || promo.discount.type == QLatin1String("amount"))
        m_discountType = promo.discount.type;
    discountController = GFunction::formatCurrencyWithoutSymbol(promo.discount.type == QLatin1String("rate")
                                                                    ? promo.discount.rate
                                                                    : promo.discount.amount);

    // An unreadable validity date loads as an empty field, which the required check then reports.
    m_startDate = readValidDate(promo.validDate.start);
    m_endDate = readValidDate(promo.validDate.end);
    startDateController = m_startDate ? m_startDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    endDateController = m_endDate ? m_endDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();

    if (!promo.validTime.start.isEmpty()) {
        m_startTime = readHourMinute(promo.validTime.start);
        // The field keeps the server's own text, seconds included, while startTimeText() shows the
        // parsed hour as "HH:mm".
        startTimeController = m_startTime ? promo.validTime.start : QString();
    }
    if (!promo.validTime.end.isEmpty()) {
        m_endTime = readHourMinute(promo.validTime.end);
        endTimeController = m_endTime ? promo.validTime.end : QString();
    }

    minimumSalesController = GFunction::formatCurrencyWithoutSymbol(promo.amount.minimum);
    // The separate minimum sales record wins over the plain minimum set just before.
    if (promo.minimumSales)
        minimumSalesController = GFunction::formatCurrencyWithoutSymbol(promo.minimumSales->amount);

    // Only the numbers are compared: 12 restricted outlets out of 12 count as "all". Without the
    // test for more than zero, a promotion without outlets would match an empty outlet list and be
    // marked as "all".
    if (m_outlets.count > 0 && promo.restrictedDepartments.size() == m_outlets.count)
        m_selectedOutlets << QStringLiteral("all");
    for (const QJsonValue &outlet : promo.restrictedDepartments)
        m_selectedOutlets << outlet.toObject().value(QStringLiteral("id")).toString();

    const bool flags[] = {promo.validDay.sunday,   promo.validDay.monday, promo.validDay.tuesday,
                          promo.validDay.wednesday, promo.validDay.thursday, promo.validDay.friday,
                          promo.validDay.saturday};
    for (int i = 0; i < 7; ++i) {
        if (flags[i])
            m_selectedDays << Lang::t(kDayKeys.at(i));
    }
    // Seven chosen days mean every day, so the label goes in front to match the order of
    // m_dayOptions. Entries left from before would upset this count.
    if (m_selectedDays.size() == 7)
        m_selectedDays.prepend(allLabel());

    // Without rewards the rows stay untouched, so the blank row from reset() remains for the user
    // to fill in.
    if (!promo.discountedProducts.isEmpty()) {
        // The six lists are emptied and refilled together, because the same index must mean the
        // same reward in each of them.
        m_rewardProducts.clear();
        m_rewardNameControllers.clear();
        m_rewardQtyControllers.clear();
        m_rewardDiscountControllers.clear();
        m_rewardQtyFocusNodes.clear();
        m_rewardDiscountFocusNodes.clear();
        for (const DiscountedProducts &reward : promo.discountedProducts) {
            DiscountedProducts row;
            row.id = reward.product.id.value_or(QString());
            row.name = reward.product.name.value_or(QString());
            // The type, amount and rate are copied to the row itself and also kept inside its
            // nested discount below.
            row.discountType = reward.discount.type;
            row.quantity = reward.quantity;
            row.amount = double(reward.discount.amount);
            row.rate = double(reward.discount.rate);
            row.product = reward.product;
            row.discount = reward.discount;
            m_rewardProducts << row;
            m_rewardNameControllers << row.name;
            m_rewardQtyControllers << GFunction::formatCurrencyWithoutSymbol(reward.quantity);
            // Only an amount is formatted as currency; a rate is written as a plain number, so 2.5
            // stays "2.5".
            m_rewardDiscountControllers << (reward.discount.type == QLatin1String("amount")
                                                ? GFunction::formatCurrencyWithoutSymbol(double(reward.discount.amount))
                                                : plain(double(reward.discount.rate)));
            m_rewardQtyFocusNodes << false;
            m_rewardDiscountFocusNodes << false;
        }
    }

    if (!promo.restrictedProducts.isEmpty()) {
        if (promo.type == QLatin1String("by_product")) {
            // The groups are taken over whole here, without text rows, whereas "by_quantity" needs
            // one name and one quantity field per group.
            m_requiredProducts = promo.restrictedProducts;
        } else if (promo.type == QLatin1String("by_quantity")) {
            m_requiredNameControllers.clear();
            m_requiredQtyControllers.clear();
            for (const RestrictedProducts &group : promo.restrictedProducts) {
                // An empty group is skipped because first() needs at least one element, and
                // because each group kept must have exactly one row of fields.
                if (group.products.isEmpty())
                    continue;
                m_requiredProducts << group;
                m_requiredNameControllers << group.products.first().product.name.value_or(QString());
                m_requiredQtyControllers << plain(double(group.products.first().minimumQuantity));
            }
            // The rows and the groups stay in step even when every loaded group was empty.
            if (m_requiredNameControllers.isEmpty()) {
                m_requiredNameControllers << QString();
                m_requiredQtyControllers << QString();
            }
        }
    }

    m_isMaxQtyEnabled = promo.reward.isOptional;
    // Zero or less means no maximum was given, and the field then keeps its present text.
    if (promo.reward.maximumQuantity > 0)
        maxQtyController = plain(double(promo.reward.maximumQuantity));
    emit updated();
}

void PromoDataFormController::reset()
{
    // An empty id marks the next form as a new promotion, for which initForm() generates a code.
    m_promoId.clear();
    m_outletError.clear();
    m_dayError.clear();
    m_isMaxQtyEnabled = false;
    m_discountType = QStringLiteral("rate");
    for (QString *field : {&nameController, &descriptionController, &codeController, &quotaAllocationController,
                           &quotaDayCycleController, &startDateController, &endDateController, &startTimeController,
                           &endTimeController, &discountController, &minimumSalesController, &maxQtyController})
        field->clear();
    m_selectedDays.clear();
    m_selectedOutlets.clear();
    m_requiredProducts.clear();
    // The row lists go back to one blank row and not to none: the form starts with a row, and
    // setRowText() ignores an index that does not exist.
    m_requiredNameControllers = {QString()};
    m_requiredQtyControllers = {QString()};
    m_rewardNameControllers = {QString()};
    m_rewardQtyControllers = {QString()};
    m_rewardDiscountControllers = {QString()};
    m_bundleNameControllers = {QString()};
    m_bundleQtyControllers = {QString()};
    m_rewardQtyFocusNodes = {false};
    m_rewardDiscountFocusNodes = {false};
    m_rewardProducts = {DiscountedProducts()};
    m_bundleProducts = {PromoProducts()};
    m_fieldErrors.clear();
    emit updated();
}

// The key decides how the value is read: an outlet or day to toggle, a product as a map, a date or
// an hour in one of the picker's forms, or a switch. The index matters only for a product.
void PromoDataFormController::onSelect(const QString &key, const QVariant &value, int index)
{
    if (key == QLatin1String("outlet") || key == QLatin1String("day")) {
        QStringList &chosen = key == QLatin1String("outlet") ? m_selectedOutlets : m_selectedDays;
        const QString item = value.toString();
        // A second choice of the same item takes it out again, and removeAll() also clears any
        // duplicates.
        if (chosen.contains(item))
            chosen.removeAll(item);
        else
            chosen << item;
    } else if (key == QLatin1String("product")) {
        // This branch returns without the updated() at the end; what follows is up to
        // selectRequiredProduct().
        selectRequiredProduct(ProductVariantModel::fromJson(QJsonObject::fromVariantMap(value.toMap())), index);
        return;
    } else if (key == QLatin1String("startDate") || key == QLatin1String("endDate")) {
        // A value that cannot be read as a date changes neither the stored date nor its text. The
        // hours below follow the same rule.
        const std::optional<QDate> date = pickedDate(value);
        if (date) {
            const bool start = key == QLatin1String("startDate");
            (start ? m_startDate : m_endDate) = date;
            (start ? startDateController : endDateController) = date->toString(QStringLiteral("yyyy-MM-dd"));
        }
    } else if (key == QLatin1String("startTime") || key == QLatin1String("endTime")) {
        const std::optional<QTime> time = pickedTime(value);
        if (time) {
            const bool start = key == QLatin1String("startTime");
            (start ? m_startTime : m_endTime) = time;
            (start ? startTimeController : endTimeController) =
                twoDigits(time->hour()) + QStringLiteral(" : ") + twoDigits(time->minute());
        }
    } else if (key == QLatin1String("enableMaxQty")) {
        m_isMaxQtyEnabled = value.toBool();
    }
    emit updated();
}

void PromoDataFormController::onSelectAll(const QString &key)
{
    if (key == QLatin1String("outlet")) {
        // Whether everything is chosen is decided by the marker and not by counting, so a repeated
        // call clears the selection.
        if (m_selectedOutlets.contains(QStringLiteral("all"))) {
            m_selectedOutlets.clear();
        } else {
            // Emptied first so that outlets picked one by one do not appear twice. Three outlets
            // then give four entries: their ids and the marker "all".
            m_selectedOutlets.clear();
            for (const Outlet &outlet : std::as_const(m_outlets.results))
                m_selectedOutlets << outlet.id;
            m_selectedOutlets << QStringLiteral("all");
        }
    } else if (key == QLatin1String("day")) {
        if (m_selectedDays.contains(allLabel()))
            m_selectedDays = QStringList();
        else
            m_selectedDays = m_dayOptions;
    }
    emit updated();
}

void PromoDataFormController::onChange(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("discRateType")) {
        const QString type = value.toString();
        // Only these two types are accepted, as in fill(). Other values change nothing, though
        // updated() is still sent.
        if (type == QLatin1String("rate") || type == QLatin1String("amount"))
            m_discountType = type;
    } else if (key == QLatin1String("isActive")) {
        m_isActive = value.toBool();
    }
    emit updated();
}

// Gives the list itself and not a copy, so that setRowText() can write into it; an unknown family
// gives null.
QStringList *PromoDataFormController::rowFamily(const QString &family)
{
    if (family == QLatin1String("requiredName"))
        return &m_requiredNameControllers;
    if (family == QLatin1String("requiredQty"))
        return &m_requiredQtyControllers;
    if (family == QLatin1String("rewardName"))
        return &m_rewardNameControllers;
    if (family == QLatin1String("rewardQty"))
        return &m_rewardQtyControllers;
    if (family == QLatin1String("rewardDiscount"))
        return &m_rewardDiscountControllers;
    if (family == QLatin1String("bundleName"))
        return &m_bundleNameControllers;
    if (family == QLatin1String("bundleQty"))
        return &m_bundleQtyControllers;
    return nullptr;
}

void PromoDataFormController::setRowText(const QString &family, int index, const QString &text)
{
    QStringList *fields = rowFamily(family);
    // An unknown family or an index outside the rows is ignored. No updated() follows a write, so
    // this call does not make the screen read its values again.
    if (fields && index >= 0 && index < fields->size())
        (*fields)[index] = text;
}

QString PromoDataFormController::startDateText() const
{
    // Taken from the stored date and not from the text field, so it is empty whenever no date is
    // held.
    return m_startDate ? m_startDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString PromoDataFormController::endDateText() const
{
    return m_endDate ? m_endDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString PromoDataFormController::startTimeText() const
{
    // The format has no spaces, so an hour whose field reads "07 : 30" appears here as "07:30".
    return m_startTime ? m_startTime->toString(QStringLiteral("HH:mm")) : QString();
}

QString PromoDataFormController::endTimeText() const
{
    return m_endTime ? m_endTime->toString(QStringLiteral("HH:mm")) : QString();
}

QVariantMap PromoDataFormController::outletsVariant() const
{
    return m_outlets.toJson().toVariantMap();
}

QVariantList PromoDataFormController::requiredProductsVariant() const
{
    QVariantList out;
    for (const RestrictedProducts &group : m_requiredProducts)
        out << group.toJson().toVariantMap();
    return out;
}

QVariantList PromoDataFormController::rewardProductsVariant() const
{
    // The entries keep the order of the rows, so an index in this list also fits the reward name,
    // quantity and discount fields.
    QVariantList out;
    for (const DiscountedProducts &row : m_rewardProducts)
        out << row.toJson().toVariantMap();
    return out;
}

QVariantList PromoDataFormController::bundleProductsVariant() const
{
    QVariantList out;
    for (const PromoProducts &row : m_bundleProducts)
        out << row.toJson().toVariantMap();
    return out;
}
