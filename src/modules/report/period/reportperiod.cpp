/*
 * Turns a period type and a reference day into a start and end date, words it for the holder's
 * kind and has the holder load its figures. A choice made through getSelectedTime() writes the
 * range, names and flags, signals, then runs loadPeriod(); a step goes through stepBy(), which
 * moves an offset and comes back to getSelectedTime() with the count. The step flags and the four
 * offsets are shared by these paths, so a flag has to be set before a step and cleared before a
 * plain choice. Loads carry a ticket, and just the latest one may end the spinner or report its
 * failure. Coroutines hold a QPointer to the object, as it may be destroyed while they wait.
 */
#include "modules/report/period/reportperiod.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace {

// The type texts travel to the screens in the option rows and come back as arguments, so they are
// compared exactly. They are not always the translation key: type "this_year" is shown with the
// key "yearly". The header's default for m_selectedPeriodType repeats kDay's text.
const QString kDay = QStringLiteral("day");
const QString kWeek = QStringLiteral("week");
const QString kThisMonth = QStringLiteral("this_month");
const QString kPreviousMonth = QStringLiteral("previous_month");
const QString kThisYear = QStringLiteral("this_year");
const QString kCustom = QStringLiteral("custom");

// The types that have an offset. offsetOf() has to know the same four, because its result is
// dereferenced without a null check wherever this has returned true.
bool isSteppable(const QString &type)
{
    return type == kDay || type == kWeek || type == kThisMonth || type == kThisYear;
}

// The ranges are kept as this text. It has to read yyyy-MM-dd, since shortDayId() and monthName()
// parse it that way and left(4) takes the year from it.
QString dash(const QDate &d)
{
    return GFunction::formatDateDash(d);
}

// Needs the first of a month: 2024-02-01 goes to 2024-03-01 and one day back to 2024-02-29, so
// leap years and month lengths need no table.
QDate lastOfMonth(const QDate &first)
{
    return first.addMonths(1).addDays(-1);
}

// The first day of the month `months` away from the month of d.
QDate monthStart(const QDate &d, int months)
{
    // Going to day 1 before adding months keeps QDate from clamping a day the target month lacks:
    // 2024-03-31 with -1 gives 2024-02-01.
    return QDate(d.year(), d.month(), 1).addMonths(months);
}

// "yMMMd" in Indonesian: 21 Des 2024.
QString shortDayId(const QString &day)
{
    // A text that is not yyyy-MM-dd gives an invalid date, which QLocale turns into empty text.
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    return QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(d, QStringLiteral("d MMM yyyy"));
}

// The English month name whatever language is in force: "2024-12-01" gives "December".
QString monthName(const QString &day)
{
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(d, QStringLiteral("MMMM"));
}

// A FormatError ends here as empty text, so a day that cannot be converted leaves a gap in the
// label instead of breaking off the choice halfway.
QString converted(const QString &day, const QString &pattern)
{
    try {
        return GFunction::convertDate(day, pattern);
    } catch (const FormatError &) {
        return QString();
    }
}

QString longDay(const QString &day)
{
    return converted(day, QStringLiteral("d MMMM yyyy"));
}

QString longRange(const QString &from, const QString &to)
{
    return longDay(from) + QStringLiteral(" - ") + converted(to, QStringLiteral("d MMM yyyy"));
}

QString dashRange(const ReportPeriod::Range &r)
{
    return r.start + QStringLiteral(" - ") + r.end;
}

QString tr_(const char *key)
{
    return Lang::t(QString::fromLatin1(key));
}

} // namespace

ReportPeriod::ReportPeriod(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_referenceDate(Clock::instance()->now())
{
    // The dashboard keeps its own rows, without "previous_month". Their names are translated once
    // here, so retranslateNames() has to rewrite them when the language changes.
    if (m_kind == Kind::Dashboard) {
        const QList<std::pair<QString, const char *>> rows = {
            {kDay, "daily"}, {kWeek, "this_week"}, {kThisMonth, "this_month"}, {kThisYear, "yearly"}, {kCustom, "custom"}};
        for (const auto &[type, key] : rows)
            m_periodOptions.append(QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("name"), tr_(key)}});
    }
    connect(Lang::instance(), &Lang::languageChanged, this, &ReportPeriod::retranslateNames);
}

// Names and titles are stored as translated text, not as keys, so the candidate keys go along with
// each text. The list holds the keys this class uses for them; a new key passed to tr_() for a
// name or title belongs here too.
void ReportPeriod::retranslateNames()
{
    static const QStringList names{QStringLiteral("daily"),      QStringLiteral("this_week"), QStringLiteral("this_month"),
                                   QStringLiteral("previous_month"), QStringLiteral("yearly"), QStringLiteral("this_year"),
                                   QStringLiteral("custom"),     QStringLiteral("today"),     QStringLiteral("by_daily"),
                                   QStringLiteral("by_week"),    QStringLiteral("by_monthly"), QStringLiteral("by_yearly"),
                                   QStringLiteral("by_custom")};
    m_periodName = Lang::retranslated(m_periodName, names);
    m_periodTitle = Lang::retranslated(m_periodTitle, names);
    for (QVariant &option : m_periodOptions) {
        // toMap() gives a copy, so the changed row has to be put back into the list.
        QVariantMap row = option.toMap();
        row.insert(QStringLiteral("name"), Lang::retranslated(row.value(QStringLiteral("name")).toString(), names));
        option = row;
    }
    emit periodChanged();
}

// The range of a fresh choice. "custom" gives an empty range here, as its dates come from the
// custom fields and not from the reference day.
ReportPeriod::Range ReportPeriod::chosenRange(const QString &type, const QDate &reference)
{
    if (type == kDay)
        return {dash(reference), dash(reference)};
    if (type == kWeek)
        return steppedRange(kWeek, reference, 0);
    if (type == kThisMonth)
        return steppedRange(kThisMonth, reference, 0);
    if (type == kPreviousMonth) {
        const QDate first = monthStart(reference, -1);
        return {dash(first), dash(lastOfMonth(first))};
    }
    if (type == kThisYear)
        return steppedRange(kThisYear, reference, 0);
    return {};
}

// Moves a whole unit per n, with 0 for the unit that holds the reference day; chosenRange() relies
// on that for the week, month and year.
ReportPeriod::Range ReportPeriod::steppedRange(const QString &type, const QDate &reference, int n)
{
    if (type == kDay) {
        const QDate d = reference.addDays(n);
        return {dash(d), dash(d)};
    }
    if (type == kWeek) {
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so weeks go Monday to Sunday. For
        // Wednesday 2024-12-18, w is 3; with n = -1 the start is 9 days back, 2024-12-09, and the
        // end 3 days back, 2024-12-15.
        const int w = reference.dayOfWeek();
        return {dash(reference.addDays(-(w - 1) + 7 * n)), dash(reference.addDays(7 * n - w + 7))};
    }
    if (type == kThisMonth) {
        const QDate first = monthStart(reference, n);
        return {dash(first), dash(lastOfMonth(first))};
    }
    if (type == kThisYear) {
        // The year is padded to four digits so that left(4) on the range's start reads it back
        // whole.
        const QString y = QStringLiteral("%1").arg(reference.year() + n, 4, 10, QLatin1Char('0'));
        return {y + QStringLiteral("-01-01"), y + QStringLiteral("-12-31")};
    }
    return {};
}

// The names are translated at the call and not kept, so a sheet has to ask again after a language
// change.
QVariantList ReportPeriod::sheetOptions()
{
    const QList<std::pair<QString, const char *>> rows = {{kDay, "daily"},
                                                          {kWeek, "this_week"},
                                                          {kThisMonth, "this_month"},
                                                          {kPreviousMonth, "previous_month"},
                                                          {kThisYear, "yearly"},
                                                          {kCustom, "custom"}};
    QVariantList out;
    for (const auto &[type, key] : rows)
        out.append(QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("name"), tr_(key)}});
    return out;
}

// The name is compared as shown text: type "custom" with "Custom" matches, "Kustom" matches with
// any type, and "day" with "Custom" does not.
bool ReportPeriod::isCustomChoice(const QString &type, const QString &name)
{
    return (type == kCustom && name == QLatin1String("Custom")) || name == QLatin1String("Kustom");
}

// The texts for a choice; steppedDisplay() words a step. The fields a kind does not use stay
// empty, and applyDisplay() does not store them.
ReportPeriod::Display ReportPeriod::chosenDisplay(const QString &name, const QString &type, const Range &range) const
{
    const QString day = range.start;
    switch (m_kind) {
    case Kind::SalesReport: {
        if (type == kDay)
            return {name, shortDayId(day), tr_("today")};
        if (type == kWeek)
            return {name, dashRange(range), tr_("this_week")};
        // The month comes from the reference date and not from the range, so callers have to set
        // m_referenceDate before asking for the display.
        if (type == kThisMonth)
            return {name, monthName(dash(m_referenceDate.date())), tr_("this_month")};
        if (type == kThisYear)
            return {name, day.left(4), tr_("this_year")};
        if (type == kPreviousMonth)
            return {name, monthName(day), tr_("previous_month")};
        // Whatever type is left counts as custom and reads the custom fields, not the range passed
        // in.
        const QString from = converted(m_customFromDate, QStringLiteral("d MMM yyyy"));
        const QString to = converted(m_customToDate, QStringLiteral("d MMM yyyy"));
        return {name, from + QStringLiteral(" - ") + to, tr_("by_custom")};
    }
    case Kind::Dashboard:
        if (type == kDay)
            return {name, longDay(day), {}};
        if (type == kWeek)
            return {name, longRange(range.start, range.end), {}};
        if (type == kThisMonth)
            return {name, monthName(dash(m_referenceDate.date())), {}};
        if (type == kThisYear)
            return {name, day.left(4), {}};
        if (type == kPreviousMonth)
            return {name, monthName(day), {}};
        return {name, longRange(m_customFromDate, m_customToDate), {}};
    case Kind::BestSelling:
    case Kind::StockInfo:
        if (type == kDay)
            return {tr_("today"), {}, {}};
        if (type == kThisYear)
            return {tr_("this_year"), {}, {}};
        if (type == kPreviousMonth)
            return {monthName(day), {}, {}};
        if (type == kCustom)
            return {m_customFromDate + QStringLiteral(" - ") + m_customToDate, {}, {}};
        // The week and the current month keep the name of the chosen row.
        return {name, {}, {}};
    case Kind::CashierHistory:
        break;
    }
    return {name, {}, {}};
}

// Expects one of the four steppable types; whatever is not a day, week or month is worded as a
// year. Here the month is read from the range, since a step moves away from the reference date.
ReportPeriod::Display ReportPeriod::steppedDisplay(const QString &type, const Range &range) const
{
    QString shortText;
    if (type == kDay)
        shortText = shortDayId(range.start);
    else if (type == kWeek)
        shortText = dashRange(range);
    else if (type == kThisMonth)
        shortText = monthName(range.start);
    else
        shortText = range.start.left(4);

    if (m_kind == Kind::SalesReport) {
        const char *title = type == kDay ? "by_daily" : type == kWeek ? "by_week" : type == kThisMonth ? "by_monthly" : "by_yearly";
        return {shortText, shortText, tr_(title)};
    }
    if (m_kind == Kind::Dashboard) {
        // The day's name is the plain date text, the label the long form. A persistent name
        // replaces the first and leaves the label to tell which day is shown.
        if (type == kDay)
            return {range.start, longDay(range.start), {}};
        if (type == kWeek)
            return {shortText, longRange(range.start, range.end), {}};
        return {shortText, shortText, {}};
    }
    return {shortText, {}, {}};
}

// Stores just what the kind shows: name, label and title for the sales report, name and label for
// the dashboard, the name alone for the rest.
void ReportPeriod::applyDisplay(const Display &display, const QString &name, bool persistentName)
{
    m_periodName = persistentName ? name : display.name;
    if (m_kind == Kind::SalesReport) {
        m_periodLabel = display.label;
        m_periodTitle = display.title;
    } else if (m_kind == Kind::Dashboard) {
        m_periodLabel = display.label;
    }
}

// Points at the member itself, so callers change the offset through it. Null for "previous_month",
// "custom" and the empty type held before a first choice.
int *ReportPeriod::offsetOf(const QString &type)
{
    if (type == kDay)
        return &m_dayOffset;
    if (type == kWeek)
        return &m_weekOffset;
    if (type == kThisMonth)
        return &m_monthOffset;
    if (type == kThisYear)
        return &m_yearOffset;
    return nullptr;
}

// Choice and step share this entry: a steppable type with a step flag set is a step, everything
// else a choice. The texts are taken by value because the coroutine may suspend after the caller's
// strings are gone.
QCoro::Task<> ReportPeriod::getSelectedTime(QString name, QString type, Steps steps)
{
    if (m_kind == Kind::Dashboard) {
        m_selectedPeriodType = type;
        changed();
    }
    if (isSteppable(type) && (m_isAfter || m_isBefore)) {
        // The next flag wins if both are set. The shift history treats a missing count as 0, the
        // unit holding the reference date.
        std::optional<int> n = m_isAfter ? steps.after : steps.before;
        if (!n && m_kind == Kind::CashierHistory)
            n = 0;
        // A reset to a kind while a step flag is set, without its count, changes nothing.
        if (!n)
            co_return;
        // Counted after the early return above, so a call that loads nothing leaves no mark.
        if (m_kind == Kind::BestSelling)
            ++m_pendingLoads;
        // The reference date is not renewed for a step, so offsets keep counting from the day of
        // the choice: chosen on 2024-12-18, a day offset of -2 shows 2024-12-16.
        const Range range = steppedRange(type, m_referenceDate.date(), *n);
        // Kept apart from the active range so that repeatPeriod() can load the stepped range again
        // without moving the offset.
        m_shiftedStartDate = range.start;
        m_shiftedEndDate = range.end;
        applyDisplay(steppedDisplay(type, range), name, m_kind == Kind::Dashboard && steps.persistentNameTime);
        changed();
        co_await nextTimePicker(range.start, range.end);
        co_return;
    }

    if (m_kind == Kind::BestSelling)
        ++m_pendingLoads;
    if (isSteppable(type)) {
        // A fresh choice counts from today, so a terminal left on past midnight shows the new day.
        m_referenceDate = Clock::instance()->now();
        m_isLoading = true;
        const Range range = chosenRange(type, m_referenceDate.date());
        m_startDate = range.start;
        m_endDate = range.end;
        // Set for steppable types alone. After "previous_month" or "custom" it still holds the
        // last steppable type, and m_canStep tells the screens that stepping is off.
        m_periodType = type;
        applyDisplay(chosenDisplay(name, type, range), name, false);
        // With the flags down and this type's offset at 0, the next step counts one unit from the
        // new reference date. The other types' offsets stay until they are chosen themselves.
        m_isCustom = m_isAfter = m_isBefore = false;
        m_canStep = true;
        *offsetOf(type) = 0;
    } else if (type == kPreviousMonth) {
        m_referenceDate = Clock::instance()->now();
        const Range range = chosenRange(type, m_referenceDate.date());
        m_startDate = range.start;
        m_endDate = range.end;
        applyDisplay(chosenDisplay(name, type, range), name, false);
        m_isCustom = false;
        m_canStep = false;
    } else if (type == kCustom) {
        m_isLoading = true;
        // The dashboard is left out because finishLoads() clears this flag for the other kinds and
        // not for the dashboard.
        if (m_kind != Kind::Dashboard)
            m_isCustomLoading = true;
        m_startDate = m_customFromDate;
        m_endDate = m_customToDate;
        applyDisplay(chosenDisplay(name, type, {m_startDate, m_endDate}), name, false);
        m_isCustom = true;
        m_canStep = false;
    }
    // A type that matched no branch, such as the empty one before a first choice, also gets here
    // and loads the range already active. repeatPeriod() relies on this.
    changed();
    co_await loadsAfterChoice();
}

void ReportPeriod::getSelectedTime(const QString &name, const QString &type)
{
    runDetached(getSelectedTime(name, type, Steps{}), QStringLiteral("choosing the period ") + type);
}

// The channels are refreshed before the load so the screens can show that it is running. The
// ticket is taken for the shift history too, although nothing is loaded for it here, so older
// answers are outdated in any case.
QCoro::Task<> ReportPeriod::loadsAfterChoice()
{
    switch (m_kind) {
    case Kind::SalesReport:
    case Kind::CashierHistory:
        refresh(QStringLiteral("time_picker"));
        break;
    case Kind::BestSelling:
    case Kind::StockInfo:
        refresh(QStringLiteral("time_picker2"));
        refresh(QStringLiteral("best_selling"));
        break;
    case Kind::Dashboard:
        break;
    }
    // The shift history's screen loads the shifts itself after a choice.
    // The holder may go with its page while its load waits for the server.
    QPointer<ReportPeriod> self(this);
    const quint64 load = newLoad();
    if (m_kind != Kind::CashierHistory) {
        try {
            co_await loadPeriod();
        } catch (...) {
            // self is tested first, since isLatestLoad() reads a member. A failure of the latest
            // load ends the spinner and goes on to the caller; that of an outdated load is
            // swallowed, as its period is no longer shown.
            if (self && isLatestLoad(load)) {
                finishLoads();
                throw;
            }
            co_return;
        }
    }
    // A newer load runs: it ends the spinner when its own answers are in.
    if (self && isLatestLoad(load))
        finishLoads();
}

// Call it for the latest load only, or the spinner stops while a newer load still runs. The
// best-selling marks are left alone; clearPendingLoads() resets them.
void ReportPeriod::finishLoads()
{
    switch (m_kind) {
    case Kind::Dashboard:
        m_isLoading = false;
        changed();
        refresh(QString());
        break;
    case Kind::SalesReport:
        m_isLoading = false;
        m_isCustomLoading = false;
        changed();
        refresh(QStringLiteral("sales_report"));
        break;
    case Kind::BestSelling:
    case Kind::StockInfo:
        m_isCustomLoading = false;
        changed();
        refresh(QStringLiteral("time_picker2"));
        refresh(QStringLiteral("best_selling"));
        break;
    case Kind::CashierHistory:
        m_isCustomLoading = false;
        changed();
        refresh(QStringLiteral("close_cashier_history"));
        break;
    }
}

// Unlike loadsAfterChoice(), this runs loadPeriod() for each kind, the shift history included.
QCoro::Task<> ReportPeriod::nextTimePicker(QString start, QString end)
{
    m_startDate = start;
    m_endDate = end;
    changed();
    std::exception_ptr failure;
    QPointer<ReportPeriod> self(this);
    const quint64 load = newLoad();
    try {
        co_await loadPeriod();
    } catch (...) {
        // The failure is held back so that the spinner ends and the channels refresh on both
        // outcomes; it is thrown again at the end. If the object is gone or a newer load has
        // started, it is dropped.
        failure = std::current_exception();
    }
    if (!self || !isLatestLoad(load))
        co_return;
    finishLoads();
    switch (m_kind) {
    case Kind::Dashboard:
        refresh(QStringLiteral("dashboard_section"));
        break;
    case Kind::SalesReport:
        refresh(QStringLiteral("sales_report"));
        break;
    case Kind::BestSelling:
    case Kind::StockInfo:
        refresh(QStringLiteral("best_selling"));
        break;
    case Kind::CashierHistory:
        refresh(QStringLiteral("close_cashier_history"));
        break;
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool ReportPeriod::followToday()
{
    // The order matters: isSteppable() has to pass before offsetOf() is dereferenced. The offset
    // is tested as well as the flags because the dashboard's flags are off again once a step is
    // done.
    if (m_isCustom || m_isAfter || m_isBefore || !isSteppable(m_periodType) || *offsetOf(m_periodType) != 0)
        return false;
    const QDateTime now = Clock::instance()->now();
    const Range range = chosenRange(m_periodType, now.date());
    // A day chosen on 2024-12-20 moves when read on the 21st; a week chosen on a Wednesday is
    // still the same range on Thursday and stays.
    if (range == Range{m_startDate, m_endDate})
        return false;
    m_referenceDate = now;
    m_startDate = range.start;
    m_endDate = range.end;
    applyDisplay(chosenDisplay(m_periodName, m_periodType, range), m_periodName, false);
    // No load starts here; the new ticket outdates answers still on their way for the range just
    // left. The caller loads the figures itself when this returns true.
    newLoad();
    changed();
    return true;
}

void ReportPeriod::startNextTimePicker(const QString &start, const QString &end)
{
    runDetached(nextTimePicker(start, end), QStringLiteral("loading the stepped period"));
}

// Only the dashboard raises its own step flag here. The other kinds need it raised beforehand, as
// stepNext() and stepBefore() do; without it getSelectedTime() would take the call for a fresh
// choice and reset the offset.
QCoro::Task<> ReportPeriod::stepBy(int direction, bool isPersistentName)
{
    const bool dashboard = m_kind == Kind::Dashboard;
    if (direction > 0) {
        m_isBefore = false;
        if (dashboard)
            m_isAfter = true;
    } else {
        m_isAfter = false;
        if (dashboard)
            m_isBefore = true;
    }
    int *offset = offsetOf(m_periodType);
    if (!offset) {
        // Nothing to step, so the flag raised above for the dashboard has to come down again.
        if (dashboard)
            m_isAfter = m_isBefore = false;
        changed();
        co_return;
    }
    *offset += direction > 0 ? 1 : -1;
    changed();
    // The count passed on is the whole distance from the reference date, not one unit. From a week
    // offset of 1, a step back gives before = 0, the week of the reference date.
    Steps steps;
    if (direction > 0)
        steps.after = *offset;
    else
        steps.before = *offset;
    steps.persistentNameTime = dashboard && isPersistentName;
    if (!dashboard) {
        co_await getSelectedTime(m_periodName, m_periodType, steps);
        co_return;
    }
    // The dashboard's flags have to be cleared after a failed load as well, so the exception waits
    // until that is done.
    std::exception_ptr failure;
    QPointer<ReportPeriod> self(this);
    try {
        co_await getSelectedTime(m_periodName, m_periodType, steps);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isAfter = m_isBefore = false;
    changed();
    if (failure)
        std::rethrow_exception(failure);
}

void ReportPeriod::goNext(bool isPersistentName)
{
    runDetached(stepBy(1, isPersistentName), QStringLiteral("stepping the period forward"));
}

void ReportPeriod::goBefore(bool isPersistentName)
{
    runDetached(stepBy(-1, isPersistentName), QStringLiteral("stepping the period back"));
}

void ReportPeriod::setFromDate(const QString &date)
{
    m_customFromDate = date;
    changed();
}

void ReportPeriod::setToDate(const QString &date)
{
    m_customToDate = date;
    changed();
}

void ReportPeriod::setFromDate()
{
    // An unpicked day is an invalid QDate and clears the text, so an earlier custom date does not
    // linger.
    m_customFromDate = m_customFromDay.isValid() ? dash(m_customFromDay) : QString();
    changed();
    refresh(QStringLiteral("custom_time2"));
}

void ReportPeriod::setToDate()
{
    m_customToDate = m_customToDay.isValid() ? dash(m_customToDay) : QString();
    changed();
    refresh(QStringLiteral("custom_time2"));
}

void ReportPeriod::rememberChoice(const QString &type, const QString &name)
{
    m_choiceType = type;
    m_choiceName = name;
}

void ReportPeriod::rememberCustom(const QString &type, const QString &name)
{
    m_customType = type;
    m_customName = name;
}

// Custom is tested first because a step flag may still be set while a custom range is shown. A
// stepped range loads from its stored dates, so names and offsets stay as they are.
QCoro::Task<> ReportPeriod::repeatPeriod()
{
    if (m_isCustom)
        co_await getSelectedTime(m_customName, m_customType, Steps{});
    else if (m_isAfter || m_isBefore)
        co_await nextTimePicker(m_shiftedStartDate, m_shiftedEndDate);
    else
        co_await getSelectedTime(m_choiceName, m_choiceType, Steps{});
}

void ReportPeriod::sheetOpened()
{
    if (m_kind == Kind::SalesReport || m_kind == Kind::BestSelling)
        getSelectedTime(tr_("daily"), kDay);
}

QCoro::Task<> ReportPeriod::selectTime(QString type, QString name)
{
    dropShown();
    if (!isCustomChoice(type, name)) {
        rememberChoice(type, name);
        // The flags have to be down before the choice: with one set and no count given,
        // getSelectedTime() returns without a change for most kinds.
        m_isAfter = m_isBefore = false;
        changed();
        if (m_kind == Kind::StockInfo)
            refresh(QString());
        QPointer<ReportPeriod> self(this);
        co_await getSelectedTime(name, type, Steps{});
        if (self)
            co_await afterChoice();
        co_return;
    }
    // These two kinds only open their page here. Saving on it goes through saveCustomRange(), so
    // there is no choice to make and no afterChoice() on this path.
    if (m_kind == Kind::BestSelling || m_kind == Kind::StockInfo) {
        rememberCustom(type, name);
        m_isCustomLoading = false;
        // The page starts with no days picked. The custom texts keep their values until the page
        // sets them from new picks.
        m_customFromDay = m_customToDay = QDate();
        changed();
        if (m_kind == Kind::BestSelling)
            co_await Navigator::instance().push(Routes::bestSellingCustomTimePicker);
        else
            co_await Navigator::instance().pushPage(
                QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Report/StockInfoCustomFilter.qml")));
        co_return;
    }
    QPointer<ReportPeriod> self(this);
    co_await chooseCustomRange(type, name);
    if (self)
        co_await afterChoice();
}

void ReportPeriod::chooseFromSheet(const QString &type, const QString &name)
{
    runDetached(selectTime(type, name), QStringLiteral("choosing the period ") + type);
}

QCoro::Task<> ReportPeriod::chooseCustomRange(QString type, QString name)
{
    rememberCustom(type, name);
    setIsCustomLoading(false);
    QVariant argument;
    // The shown name tells whether a custom range is active: it equals the translated "custom"
    // after such a choice, and the page then opens with those dates.
    if (m_periodName == tr_("custom"))
        argument = QVariantMap{{QStringLiteral("fromDate"), m_customFromDate}, {QStringLiteral("toDate"), m_customToDate}};
    QPointer<ReportPeriod> self(this);
    // An answer that is not a map turns into an empty one and so reads as two empty texts.
    const QVariantMap result = (co_await Navigator::instance().push(Routes::customTimePicker, argument)).toMap();
    if (!self)
        co_return;
    const QString from = result.value(QStringLiteral("fromDate")).toString();
    const QString to = result.value(QStringLiteral("toDate")).toString();
    // Both texts have to be empty to count as no range; with one filled in, the custom period is
    // still chosen.
    if (from.isEmpty() && to.isEmpty()) {
        co_await getSelectedTime(tr_("daily"), kDay, Steps{});
        co_return;
    }
    setFromDate(from);
    setToDate(to);
    co_await getSelectedTime(tr_("custom"), kCustom, Steps{});
}

void ReportPeriod::stepNext()
{
    dropShown();
    // Has to come before goNext(), which expects the flag for every kind but the dashboard. The
    // opposite flag is cleared in stepBy().
    setIsAfter(true);
    goNext();
}

void ReportPeriod::stepBefore()
{
    dropShown();
    setIsBefore(true);
    goBefore();
}

QCoro::Task<> ReportPeriod::refreshShown()
{
    dropShown();
    QPointer<ReportPeriod> self(this);
    co_await repeatPeriod();
    if (self)
        co_await afterChoice();
}

void ReportPeriod::refreshPeriod()
{
    runDetached(refreshShown(), QStringLiteral("refreshing the period"));
}

// The flags go first, since a daily choice made while one is set would be taken for a step without
// a count.
void ReportPeriod::backToToday()
{
    m_isAfter = m_isBefore = false;
    changed();
    getSelectedTime(tr_("daily"), kDay);
}

// The flags can wait until after the load because "custom" is not steppable and never enters the
// step branch. If the load fails, the exception leaves before they are cleared.
QCoro::Task<> ReportPeriod::applyCustomRange()
{
    QPointer<ReportPeriod> self(this);
    co_await getSelectedTime(tr_("custom"), kCustom, Steps{});
    if (!self)
        co_return;
    m_isAfter = m_isBefore = false;
    changed();
}

void ReportPeriod::saveCustomRange()
{
    QPointer<ReportPeriod> self(this);
    // The pointer is a parameter, not a capture: the lambda object is gone after this statement,
    // while parameters live in the coroutine's frame. A failed load throws past close(), so the
    // page stays open.
    runDetached(
        [](QPointer<ReportPeriod> period) -> QCoro::Task<> {
            if (!period)
                co_return;
            co_await period->applyCustomRange();
            Navigator::instance().close();
        }(self),
        QStringLiteral("applying the custom range"));
}

void ReportPeriod::setIsAfter(bool on)
{
    // An unchanged value sends no signal, which spares the bound screens a redraw; the other
    // on/off setters do the same.
    if (m_isAfter == on)
        return;
    m_isAfter = on;
    changed();
}

void ReportPeriod::setIsBefore(bool on)
{
    if (m_isBefore == on)
        return;
    m_isBefore = on;
    changed();
}

void ReportPeriod::setIsCustomLoading(bool on)
{
    if (m_isCustomLoading == on)
        return;
    m_isCustomLoading = on;
    changed();
}

void ReportPeriod::setCustomFromDay(const QDate &day)
{
    m_customFromDay = day;
    changed();
}

void ReportPeriod::setCustomToDay(const QDate &day)
{
    m_customToDay = day;
    changed();
}

void ReportPeriod::setCustomFormAutovalidate(bool on)
{
    if (m_customFormAutovalidate == on)
        return;
    m_customFormAutovalidate = on;
    changed();
}

void ReportPeriod::setLoading(bool on)
{
    if (m_isLoading == on)
        return;
    m_isLoading = on;
    changed();
}

// Sets the count to 0 in one go instead of counting down, because quick steps add up, three of
// them to 3, and an outdated load ends without taking its own mark back.
void ReportPeriod::clearPendingLoads()
{
    m_pendingLoads = 0;
    changed();
}

void ReportPeriod::refresh(const QString &channel)
{
    emit channelRefreshed(channel);
}
