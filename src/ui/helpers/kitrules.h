#pragma once

#include <QDate>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Where the dropdown's menu goes: always below the button, rows of 60, 60 clear of the screen edges.
namespace DropdownPlacement {
constexpr double rowHeight = 60;
constexpr double listPadding = 16;
constexpr double selectedOffset = -52; // -1 row + 8 of padding: no row is the selected one
struct Result
{
    double top = 0;
    double height = 0;
    double left = 0;
    double width = 0;
    double scrollOffset = 0;
    QRectF menuRect; // the button widened by 16 on the start side and 24 on the end side
};
Result place(const QSizeF &screen, const QRectF &button, int itemCount, bool rightToLeft = false);
} // namespace DropdownPlacement

// The size state of a draggable sheet: fractions of the available height.
class SheetExtent
{
public:
    SheetExtent(double minSize = 0, double maxSize = 0.96, double initialSize = 0.96);

    double minSize() const { return m_min; }
    double maxSize() const { return m_max; }
    double initialSize() const { return m_initial; }
    double current() const { return m_current; }
    void setCurrent(double size); // clamped to [min, max]
    bool isAtMin() const { return m_current <= m_min; }
    bool isAtMax() const { return m_current >= m_max; }
    double additionalMinExtent() const { return isAtMin() ? 0 : 1; }
    double additionalMaxExtent() const { return isAtMax() ? 0 : 1; }

    // Pixels that the maximum size stands for; infinite until the first layout.
    double availablePixels() const { return m_availablePixels; }
    void layout(double availableHeight) { m_availablePixels = m_max * availableHeight; }
    // Grows the sheet by p pixels (negative shrinks it); returns whether the size moved.
    bool addPixelDelta(double p);

    enum class Target { List, Sheet };
    // A drag step of d pixels (positive: finger moves down): who takes it. The sheet's share
    // is applied here.
    Target drag(double d, bool listScrolled);
    // The end of a drag with velocity v (positive: finger moves up): who flings.
    Target fling(double v, bool listScrolled) const;

private:
    double m_min, m_max, m_initial, m_current;
    double m_availablePixels;
};

// The searchable list's decisions.
namespace ListRules {
enum class MainArea { Loading, TryAgain, Empty, List, Grid };
MainArea mainArea(bool isLoading, int itemCount, bool online, bool noConnection, bool switchList);
// Past 90 % of the scroll extent (strictly) the next page is asked for.
bool shouldLoadMore(double pixels, double maxScrollExtent);
// Only the last row, and never the first, carries the load-more area.
bool hasLoadMoreArea(int index, int itemCount);
// The scroll flag the floating buttons follow, or nothing when it must not change.
std::optional<bool> onScrollFlag(double pixels, double minExtent, double maxExtent, double extentAfter,
                                 bool towardsStart);
// The swipe pane's actions in their order: "serve", "delete", "edit".
QStringList swipeActions(bool hasDelete, bool hasEdit, bool hasServe);
int gridColumns(bool landscape);
double gridColumnSpacing(bool tablet);
} // namespace ListRules

// The picture picker's size limit.
namespace PictureRules {
constexpr qint64 maxBytes = 2000000;
enum class Source { Camera, Gallery };
bool needsCompression(qint64 bytes);
// The snackbar message when the picture is still too large, or nothing when it passes.
std::optional<QString> refusal(Source source, qint64 bytesAfterCompression);
} // namespace PictureRules

// The choice sheets' small rules.
namespace ChoiceRules {
QString rateColor(const QString &rateText);
QDate firstPickableDate();
QDate lastPickableDate(const QDate &today);
QString avatarText(const std::optional<QString> &name);
QString avatarColor(const std::optional<QString> &name);
bool isSelected(const QVariantMap &entry, const QString &selected);
} // namespace ChoiceRules

// The download figures of the app bar.
namespace SyncFigures {
// Percentage shown in the status pill from the two-decimal fraction text.
int percent(const QString &fractionText);
} // namespace SyncFigures

// The rules above, for QML.
class KitRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The company's currency symbol and rounding digits, for bindings: they follow each change of
    // the money format (a first run reads the company settings after the screens are drawn).
    Q_PROPERTY(QString symbol READ currencySymbol NOTIFY moneyFormatChanged)
    Q_PROPERTY(int digits READ roundDigits NOTIFY moneyFormatChanged)
public:
    explicit KitRules(QObject *parent = nullptr);
    Q_INVOKABLE QVariantMap dropdownPlacement(double screenWidth, double screenHeight, const QRectF &button,
                                              int itemCount, bool rightToLeft = false) const;
    Q_INVOKABLE QString mainArea(bool isLoading, int itemCount, bool online, bool noConnection,
                                 bool switchList) const;
    Q_INVOKABLE bool shouldLoadMore(double pixels, double maxScrollExtent) const;
    Q_INVOKABLE bool hasLoadMoreArea(int index, int itemCount) const;
    Q_INVOKABLE QStringList swipeActions(bool hasDelete, bool hasEdit, bool hasServe) const;
    Q_INVOKABLE int gridColumns(bool landscape) const { return ListRules::gridColumns(landscape); }
    Q_INVOKABLE double gridColumnSpacing(bool tablet) const { return ListRules::gridColumnSpacing(tablet); }
    Q_INVOKABLE QString rateColor(const QString &rateText) const { return ChoiceRules::rateColor(rateText); }
    Q_INVOKABLE QDate firstPickableDate() const { return ChoiceRules::firstPickableDate(); }
    Q_INVOKABLE QDate lastPickableDate() const;
    Q_INVOKABLE QString avatarText(const QVariant &name) const;
    Q_INVOKABLE QString avatarColor(const QVariant &name) const;
    Q_INVOKABLE bool isSelected(const QVariantMap &entry, const QString &selected) const
    {
        return ChoiceRules::isSelected(entry, selected);
    }
    Q_INVOKABLE int syncPercent(const QString &fractionText) const { return SyncFigures::percent(fractionText); }
    // ColorBrightness.lighten: HSL lightness + 0.3.
    Q_INVOKABLE QColor lighten(const QColor &color) const;
    // The long date of a sticky heading ("yMMMMd") in the current language, local time.
    Q_INVOKABLE QString longDate(const QString &isoText) const;
    // "dd MMMM yyyy | HH:mm:ss" of the order screen's clock.
    Q_INVOKABLE QString clockText() const;
    // The money text of AnimatedCount (locale by the "lang" key, symbol and blank as prefix).
    Q_INVOKABLE QString money(double value, const QString &symbol, int decimals) const;
    // The current company's currency symbol and rounding digits.
    Q_INVOKABLE QString currencySymbol() const;
    Q_INVOKABLE int roundDigits() const;

signals:
    void moneyFormatChanged();
};
