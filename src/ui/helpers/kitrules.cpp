/*
 * Holds the decisions behind the UI kit: where a menu opens, what a list shows, when a picture is
 * refused, and how names, dates and money are written. The namespace functions work from their
 * arguments. KitRules offers many of them to QML, turning enums into strings and the placement
 * into a map, and adds the clock, language and company settings. SheetExtent is separate: it keeps
 * a sheet's size between calls and decides whether a gesture moves the sheet or the list inside
 * it.
 */
#include "ui/helpers/kitrules.h"

#include "core/clock.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/gfunction/palette.h"
#include "core/lang.h"

#include <QColor>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace DropdownPlacement {
Result place(const QSizeF &screen, const QRectF &button, int itemCount, bool rightToLeft)
{
    Result r;
    const double H = screen.height();
    // The menu is 40 wider than the button, 16 on the leading and 24 on the trailing side. A
    // button from 100 to 300 gives 84 to 324, or 76 to 316 right to left.
    r.menuRect = rightToLeft ? button.adjusted(-24, 0, 16, 0) : button.adjusted(-16, 0, 24, 0);
    const double t = r.menuRect.top();
    const double b = r.menuRect.bottom();
    // One row's height stays free above and below the menu; a longer list has to scroll.
    const double maxHeight = H - 2 * rowHeight;
    const double preferred = rowHeight * itemCount + listPadding;
    r.height = std::min(maxHeight, preferred);
    // Puts the centre of the row that starts at selectedOffset on the centre of the button.
    double top = t - selectedOffset - (rowHeight - (b - t)) / 2;
    // Too high: move down to one row below the screen's top, or only to the button's own top if
    // that is higher.
    if (top < rowHeight)
        top = std::min(t, rowHeight);
    // Checked after the upper limit, so the lower one wins. The menu ends one row above the
    // screen's bottom, or one row height below the button's top when the button sits lower than
    // that.
    if (top + r.height > H - rowHeight) {
        const double bottom = std::max(t + rowHeight, H - rowHeight);
        top = bottom - r.height;
    }
    r.top = top;
    // Only a list that does not fit scrolls. Its row at selectedOffset is then drawn at top +
    // selectedOffset - scrollOffset, which equals t, the button's top.
    r.scrollOffset = preferred <= maxHeight ? 0 : selectedOffset - (t - top);
    r.width = std::min(screen.width(), r.menuRect.width());
    // Left to right aligns the left edges, right to left the right ones. On a 360 wide screen a
    // menu from 200 to 400 is 200 wide and lands at 160 either way.
    if (!rightToLeft)
        r.left = std::clamp(r.menuRect.left(), 0.0, std::max(0.0, screen.width() - r.width));
    else
        r.left = std::clamp(r.menuRect.right(), 0.0, screen.width()) - r.width;
    return r;
}
} // namespace DropdownPlacement

// The infinite pixel count makes each delta zero, so drags do not resize the sheet until a real
// height is known.
SheetExtent::SheetExtent(double minSize, double maxSize, double initialSize)
    : m_min(minSize)
    , m_max(maxSize)
    , m_initial(initialSize)
    , m_current(std::clamp(initialSize, minSize, maxSize))
    , m_availablePixels(std::numeric_limits<double>::infinity())
{
}

void SheetExtent::setCurrent(double size)
{
    m_current = std::clamp(size, m_min, m_max);
}

bool SheetExtent::addPixelDelta(double p)
{
    // Avoids a division by zero while the sheet has no room.
    if (m_availablePixels == 0)
        return false;
    const double before = m_current;
    // The available pixels stand for the maximum size. With 500 pixels and a maximum of 0.9, a
    // delta of 100 adds 0.18, so 0.5 becomes 0.68. The result tells whether the clamped size
    // really moved.
    setCurrent(m_current + p / m_availablePixels * m_max);
    return m_current != before;
}

SheetExtent::Target SheetExtent::drag(double d, bool listScrolled)
{
    // A positive d shrinks the sheet. The list takes the drag when it is already scrolled or when
    // the sheet is at the limit in that direction.
    if (listScrolled || (isAtMin() && d >= 0) || (isAtMax() && d <= 0))
        return Target::List;
    addPixelDelta(-d);
    return Target::Sheet;
}

SheetExtent::Target SheetExtent::fling(double v, bool listScrolled) const
{
    // The sign is opposite to drag(): a positive v grows the sheet. A negative one goes to a
    // scrolled list first. Nothing is moved here; the caller only learns who takes the fling.
    if (v == 0 || (v < 0 && listScrolled) || (v > 0 && isAtMax()))
        return Target::List;
    return Target::Sheet;
}

namespace ListRules {
MainArea mainArea(bool isLoading, int itemCount, bool online, bool noConnection, bool switchList)
{
    if (isLoading)
        return MainArea::Loading;
    // Entries already loaded are shown even when offline; the connection matters only for an empty
    // list.
    if (itemCount == 0)
        return !online && noConnection ? MainArea::TryAgain : MainArea::Empty;
    return switchList ? MainArea::List : MainArea::Grid;
}

bool shouldLoadMore(double pixels, double maxScrollExtent)
{
    // With an extent of 1000, loading starts just above 900. An extent of 0 at position 0 does not
    // trigger it.
    return pixels > 0.9 * maxScrollExtent;
}

bool hasLoadMoreArea(int index, int itemCount)
{
    // The last entry carries the area, except in a list of one, where the last is also the first.
    return index == itemCount - 1 && index != 0;
}

std::optional<bool> onScrollFlag(double pixels, double minExtent, double maxExtent, double extentAfter,
                                 bool towardsStart)
{
    // Overscroll and the very end give no answer, so the bounce there is not taken for a change of
    // direction.
    if (pixels < minExtent || pixels > maxExtent || extentAfter <= 0)
        return std::nullopt;
    return !towardsStart;
}

QStringList swipeActions(bool hasDelete, bool hasEdit, bool hasServe)
{
    if (hasServe && !hasDelete && !hasEdit)
        return {QStringLiteral("serve")};
    // The order is fixed: delete, edit, serve.
    QStringList out;
    if (hasDelete)
        out << QStringLiteral("delete");
    if (hasEdit)
        out << QStringLiteral("edit");
    if (hasServe)
        out << QStringLiteral("serve");
    return out;
}

int gridColumns(bool landscape)
{
    return landscape ? 4 : 2;
}

double gridColumnSpacing(bool tablet)
{
    return tablet ? 10 : 12;
}
} // namespace ListRules

namespace PictureRules {
bool needsCompression(qint64 bytes)
{
    return bytes > maxBytes;
}

std::optional<QString> refusal(Source source, qint64 bytesAfterCompression)
{
    // A size of exactly maxBytes is still accepted, which agrees with needsCompression().
    if (bytesAfterCompression <= maxBytes)
        return std::nullopt;
    return source == Source::Camera ? QStringLiteral("Image size exceeds 2MB")
                                    : QStringLiteral("Ukuran gambar melebihi 2MB");
}
} // namespace PictureRules

namespace ChoiceRules {
QString rateColor(const QString &rateText)
{
    // The text is judged, not a number: "-3.2" takes the first colour, "0.0" the second and "1.5"
    // the last.
    if (rateText.contains(u'-'))
        return QStringLiteral("#EB3B5A");
    if (rateText == QStringLiteral("0.0"))
        return QStringLiteral("#A5AEBD");
    return QStringLiteral("#2D98DA");
}

QDate firstPickableDate()
{
    return QDate(2001, 1, 1);
}

QDate lastPickableDate(const QDate &today)
{
    return today.addDays(18250);
}

QString avatarText(const std::optional<QString> &name)
{
    // Only an absent name becomes "A"; an empty one still goes through setCharName().
    // avatarColor() uses the same letter, so text and colour agree.
    if (!name)
        return QStringLiteral("A");
    return GFunction::setCharName(name).remove(u',');
}

QString avatarColor(const std::optional<QString> &name)
{
    return GFunction::setCharColor(name.value_or(QStringLiteral("A")));
}

bool isSelected(const QVariantMap &entry, const QString &selected)
{
    const QVariant name = entry.value(QStringLiteral("name"));
    const QVariant id = entry.value(QStringLiteral("id"));
    // Either field may match. The null checks matter because a missing value converts to an empty
    // string and would equal an empty selection.
    return (name.isValid() && !name.isNull() && name.toString() == selected)
        || (id.isValid() && !id.isNull() && id.toString() == selected);
}
} // namespace ChoiceRules

namespace SyncFigures {
int percent(const QString &fractionText)
{
    bool ok = false;
    const double f = fractionText.toDouble(&ok);
    // Rounds because 0.29 * 100 is slightly below 29 in floating point and would be cut to 28.
    // Text that is not a number gives 0.
    return ok ? int(std::lround(f * 100)) : 0;
}
} // namespace SyncFigures

QVariantMap KitRules::dropdownPlacement(double screenWidth, double screenHeight, const QRectF &button,
                                        int itemCount, bool rightToLeft) const
{
    const auto r = DropdownPlacement::place(QSizeF(screenWidth, screenHeight), button, itemCount, rightToLeft);
    return {{QStringLiteral("top"), r.top},
            {QStringLiteral("height"), r.height},
            {QStringLiteral("left"), r.left},
            {QStringLiteral("width"), r.width},
            {QStringLiteral("scrollOffset"), r.scrollOffset}};
}

QString KitRules::mainArea(bool isLoading, int itemCount, bool online, bool noConnection, bool switchList) const
{
    switch (ListRules::mainArea(isLoading, itemCount, online, noConnection, switchList)) {
    case ListRules::MainArea::Loading:
        return QStringLiteral("loading");
    case ListRules::MainArea::TryAgain:
        return QStringLiteral("tryAgain");
    case ListRules::MainArea::Empty:
        return QStringLiteral("empty");
    case ListRules::MainArea::List:
        return QStringLiteral("list");
    case ListRules::MainArea::Grid:
        return QStringLiteral("grid");
    }
    return QString();
}

bool KitRules::shouldLoadMore(double pixels, double maxScrollExtent) const
{
    return ListRules::shouldLoadMore(pixels, maxScrollExtent);
}

bool KitRules::hasLoadMoreArea(int index, int itemCount) const
{
    return ListRules::hasLoadMoreArea(index, itemCount);
}

QStringList KitRules::swipeActions(bool hasDelete, bool hasEdit, bool hasServe) const
{
    return ListRules::swipeActions(hasDelete, hasEdit, hasServe);
}

QDate KitRules::lastPickableDate() const
{
    return ChoiceRules::lastPickableDate(Clock::instance()->now().date());
}

static std::optional<QString> optionalText(const QVariant &v)
{
    // Keeps a missing name distinct from an empty one, as the avatar rules treat them differently.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

QString KitRules::avatarText(const QVariant &name) const
{
    return ChoiceRules::avatarText(optionalText(name));
}

QString KitRules::avatarColor(const QVariant &name) const
{
    return ChoiceRules::avatarColor(optionalText(name));
}

QColor KitRules::lighten(const QColor &color) const
{
    return ColorBrightness::lighten(color);
}

QString KitRules::longDate(const QString &isoText) const
{
    // Tries the form with milliseconds first, then the plain one; text that fits neither is
    // returned unchanged.
    QDateTime dt = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(isoText, Qt::ISODate);
    if (!dt.isValid())
        return isoText;
    const QLocale locale(Lang::t(QStringLiteral("lang")) == QStringLiteral("id") ? QStringLiteral("id_ID")
                                                                                 : QStringLiteral("en_US"));
    // "yMMMMd": the language's long date without the weekday.
    const QString pattern = locale.language() == QLocale::Indonesian ? QStringLiteral("d MMMM yyyy")
                                                                     : QStringLiteral("MMMM d, yyyy");
    // Converted to local time before the date is taken: 2024-01-31T20:00:00Z read at UTC+7 is
    // "February 1, 2024".
    return locale.toString(dt.toLocalTime().date(), pattern);
}

QString KitRules::clockText() const
{
    // Read once for both parts, so date and time cannot fall on different sides of midnight.
    const QDateTime now = Clock::instance()->now();
    return GFunction::formatDate(now, QStringLiteral("dd MMMM yyyy")) + QStringLiteral(" | ")
        + GFunction::formatDate(now, QStringLiteral("HH:mm:ss"));
}

QString KitRules::money(double value, const QString &symbol, int decimals) const
{
    // Every language other than "id" is formatted as English.
    const QString lang = Lang::t(QStringLiteral("lang")) == QStringLiteral("id") ? QStringLiteral("id")
                                                                                 : QStringLiteral("en");
    // Without a symbol (no company settings read yet) no blank pushes the figure in.
    const QString prefix = symbol.isEmpty() ? QString() : symbol + QStringLiteral(" ");
    return GFunction::numberFormat(std::optional<double>(value), prefix, decimals, lang);
}

KitRules::KitRules(QObject *parent)
    : QObject(parent)
{
    // currencySymbol() and roundDigits() cache nothing, so relaying the signal is enough for users
    // to read fresh values.
    connect(CompanyFormat::changes(), &CompanyFormat::moneyFormatChanged, this, &KitRules::moneyFormatChanged);
}

QString KitRules::currencySymbol() const
{
    return GFunction::getCurrencySymbol();
}

int KitRules::roundDigits() const
{
    return GFunction::getRoundDigit();
}
