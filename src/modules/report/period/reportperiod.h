#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

// The period a report or the dashboard shows: a day, a week, a month, the previous month, a year or a
// custom range, chosen from the period sheet or stepped with the arrows. Each controller that shows
// figures of a period derives from it; what differs between them (display texts, step flags, loads,
// channels) is its Kind.
class ReportPeriod : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString startDate READ startDate NOTIFY periodChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY periodChanged)
    Q_PROPERTY(QString shiftedStartDate READ shiftedStartDate NOTIFY periodChanged)
    Q_PROPERTY(QString shiftedEndDate READ shiftedEndDate NOTIFY periodChanged)
    Q_PROPERTY(QString periodType READ periodType NOTIFY periodChanged)
    Q_PROPERTY(QString periodName READ periodName NOTIFY periodChanged)
    Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY periodChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY periodChanged)
    Q_PROPERTY(int dayOffset READ dayOffset NOTIFY periodChanged)
    Q_PROPERTY(int weekOffset READ weekOffset NOTIFY periodChanged)
    Q_PROPERTY(int monthOffset READ monthOffset NOTIFY periodChanged)
    Q_PROPERTY(int yearOffset READ yearOffset NOTIFY periodChanged)
    Q_PROPERTY(bool isAfter READ isAfter WRITE setIsAfter NOTIFY periodChanged)
    Q_PROPERTY(bool isBefore READ isBefore WRITE setIsBefore NOTIFY periodChanged)
    Q_PROPERTY(bool isCustom READ isCustom NOTIFY periodChanged)
    Q_PROPERTY(bool canStep READ canStep NOTIFY periodChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY periodChanged)
    Q_PROPERTY(bool isCustomLoading READ isCustomLoading WRITE setIsCustomLoading NOTIFY periodChanged)
    Q_PROPERTY(QString customFromDate READ customFromDate NOTIFY periodChanged)
    Q_PROPERTY(QString customToDate READ customToDate NOTIFY periodChanged)
    Q_PROPERTY(QDate customFromDay READ customFromDay WRITE setCustomFromDay NOTIFY periodChanged)
    Q_PROPERTY(QDate customToDay READ customToDay WRITE setCustomToDay NOTIFY periodChanged)
    Q_PROPERTY(bool customFormAutovalidate READ customFormAutovalidate WRITE setCustomFormAutovalidate NOTIFY
                   periodChanged)
    Q_PROPERTY(QString selectedPeriodType READ selectedPeriodType NOTIFY periodChanged)
    Q_PROPERTY(QVariantList periodOptions READ periodOptions NOTIFY periodChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY periodChanged)

public:
    // The five holders of a period and what sets each apart.
    enum class Kind { Dashboard, SalesReport, BestSelling, StockInfo, CashierHistory };

    // A step's signed distance from the reference period, passed as after (next) or before (previous).
    struct Steps
    {
        std::optional<int> after;
        std::optional<int> before;
        // The dashboard's: a step keeps the passed name as the period's name.
        bool persistentNameTime = false;
    };

    struct Range
    {
        QString start;
        QString end;
        bool operator==(const Range &o) const = default;
    };

    explicit ReportPeriod(Kind kind, QObject *parent = nullptr);

    // The range a kind covers when chosen on the reference day, and when stepped n units away.
    // "previous_month" has no step; an unknown type gives an empty range.
    static Range chosenRange(const QString &type, const QDate &reference);
    static Range steppedRange(const QString &type, const QDate &reference, int n);
    // The six rows of the period sheet, their names translated now: {"type", "name"}.
    Q_INVOKABLE static QVariantList sheetOptions();
    // A sheet row that opens the custom range: type "custom" named "Custom", or the name "Kustom".
    Q_INVOKABLE static bool isCustomChoice(const QString &type, const QString &name);

    // A choice from the sheet, or a step when a step flag is set and its count given; then the loads.
    QCoro::Task<> getSelectedTime(QString name, QString type, Steps steps);
    // The same without waiting (the screens' calls).
    Q_INVOKABLE void getSelectedTime(const QString &name, const QString &type);
    // Makes the range the active period and runs the loads for it.
    QCoro::Task<> nextTimePicker(QString start, QString end);
    Q_INVOKABLE void startNextTimePicker(const QString &start, const QString &end);
    // One unit forward or back of the last steppable kind. The dashboard waits for the load and then
    // clears the step flags; the others start the load and keep the flag set.
    QCoro::Task<> stepBy(int direction, bool isPersistentName = false);
    Q_INVOKABLE void goNext(bool isPersistentName = false);
    Q_INVOKABLE void goBefore(bool isPersistentName = false);
    // The custom range as text (dashboard, sales report, shift history).
    Q_INVOKABLE void setFromDate(const QString &date);
    Q_INVOKABLE void setToDate(const QString &date);
    // The custom range from the picked days (best selling, best products).
    Q_INVOKABLE void setFromDate();
    Q_INVOKABLE void setToDate();

    // The screens' memory of the last sheet choices, which a refresh repeats.
    Q_INVOKABLE void rememberChoice(const QString &type, const QString &name);
    Q_INVOKABLE void rememberCustom(const QString &type, const QString &name);
    // Pull to refresh: the custom choice again while custom; the stepped range while a step flag is
    // set; else the last plain choice, or the current range when none was made.
    QCoro::Task<> repeatPeriod();

    // ---- what the report screens do with the period (sheet, arrows, refresh) ----
    // The sheet opens: the sales and best-selling reports go back to today first.
    Q_INVOKABLE void sheetOpened();
    // A row of the sheet: a plain choice clears the step flags and chooses; "Custom" opens the
    // holder's range page (the sales report and the shift history take the range it returns, best
    // selling and best products apply it on their own pages). The shown figures drop first.
    QCoro::Task<> selectTime(QString type, QString name);
    Q_INVOKABLE void chooseFromSheet(const QString &type, const QString &name);
    // "/custom_time_picker" with the current range when the period is custom, else empty; its
    // answer is applied, two empty texts going back to today.
    QCoro::Task<> chooseCustomRange(QString type, QString name);
    // The arrows: the shown figures drop, the step flag is set and the period steps.
    Q_INVOKABLE void stepNext();
    Q_INVOKABLE void stepBefore();
    // Pull to refresh: the shown figures drop and the period loads again (repeatPeriod).
    QCoro::Task<> refreshShown();
    Q_INVOKABLE void refreshPeriod();
    // "try_again": both step flags off, then today.
    Q_INVOKABLE void backToToday();
    // Save on the best-selling and best-products range pages: the picked range is chosen, the step
    // flags cleared and the page closed.
    QCoro::Task<> applyCustomRange();
    Q_INVOKABLE void saveCustomRange();

    Kind kind() const { return m_kind; }
    QDateTime referenceDate() const { return m_referenceDate; }
    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString shiftedStartDate() const { return m_shiftedStartDate; }
    QString shiftedEndDate() const { return m_shiftedEndDate; }
    QString periodType() const { return m_periodType; }
    QString periodName() const { return m_periodName; }
    QString periodTitle() const { return m_periodTitle; }
    QString periodLabel() const { return m_periodLabel; }
    int dayOffset() const { return m_dayOffset; }
    int weekOffset() const { return m_weekOffset; }
    int monthOffset() const { return m_monthOffset; }
    int yearOffset() const { return m_yearOffset; }
    bool isAfter() const { return m_isAfter; }
    bool isBefore() const { return m_isBefore; }
    bool isCustom() const { return m_isCustom; }
    bool canStep() const { return m_canStep; }
    bool isLoading() const { return m_isLoading; }
    bool isCustomLoading() const { return m_isCustomLoading; }
    QString customFromDate() const { return m_customFromDate; }
    QString customToDate() const { return m_customToDate; }
    QDate customFromDay() const { return m_customFromDay; }
    QDate customToDay() const { return m_customToDay; }
    bool customFormAutovalidate() const { return m_customFormAutovalidate; }
    QString selectedPeriodType() const { return m_selectedPeriodType; }
    QVariantList periodOptions() const { return m_periodOptions; }
    // Best selling: one mark per period load set out and not yet finished.
    int pendingLoads() const { return m_pendingLoads; }

    void setIsAfter(bool on);
    void setIsBefore(bool on);
    void setIsCustomLoading(bool on);
    void setCustomFromDay(const QDate &day);
    void setCustomToDay(const QDate &day);
    void setCustomFormAutovalidate(bool on);
    void setLoading(bool on);
    // Clears every best-selling load mark (its load ends, well or not).
    void clearPendingLoads();

signals:
    // Every field above; the screens bound to them redraw.
    void periodChanged();
    // A named update channel of the holder: "time_picker", "time_picker2", "custom_time2" and the
    // holder's own; an empty name stands for every listener.
    void channelRefreshed(const QString &channel);

protected:
    // The holder's loads for startDate .. endDate (none by default).
    virtual QCoro::Task<> loadPeriod() { co_return; }
    // Redraws one channel of the holder; an empty name, every listener. The default only signals.
    virtual void refresh(const QString &channel);
    // The screen drops what it shows before a new period loads (none by default).
    virtual void dropShown() {}
    // After a choice from the sheet or a refresh (the shift history loads its shifts here).
    virtual QCoro::Task<> afterChoice() { co_return; }
    // Every load of the shown figures runs under a ticket: a choice or step starts a new one before
    // loadPeriod, and a holder that loads on its own takes one with newLoad(). An answer that comes
    // back once its ticket is no longer the latest belongs to a choice already left, and is dropped,
    // so the answers may come back in any order.
    quint64 newLoad() { return ++m_load; }
    quint64 latestLoad() const { return m_load; }
    bool isLatestLoad(quint64 load) const { return load == m_load; }
    // A plain choice (not stepped, not custom) of a day, week, month or year made before the
    // clock's today moves on to the range holding today, as a fresh choice would; true when it moved.
    // Figures read later than the choice (a refresh, coming back to the screen) read today's.
    bool followToday();

private:
    struct Display
    {
        QString name;
        QString label;
        QString title;
    };
    Display chosenDisplay(const QString &name, const QString &type, const Range &range) const;
    Display steppedDisplay(const QString &type, const Range &range) const;
    void applyDisplay(const Display &display, const QString &name, bool persistentName);
    int *offsetOf(const QString &type);
    QCoro::Task<> loadsAfterChoice();
    void finishLoads();
    void changed() { emit periodChanged(); }
    // The period's names follow the language in force: they are kept as text once chosen.
    void retranslateNames();

    Kind m_kind;
    QDateTime m_referenceDate;
    QString m_startDate, m_endDate, m_shiftedStartDate, m_shiftedEndDate;
    QString m_periodType, m_periodName, m_periodTitle, m_periodLabel;
    int m_dayOffset = 0, m_weekOffset = 0, m_monthOffset = 0, m_yearOffset = 0;
    bool m_isAfter = false, m_isBefore = false, m_isCustom = false, m_canStep = true;
    bool m_isLoading = false, m_isCustomLoading = false, m_customFormAutovalidate = false;
    QString m_customFromDate, m_customToDate;
    QDate m_customFromDay, m_customToDay;
    QString m_selectedPeriodType = QStringLiteral("day");
    QVariantList m_periodOptions;
    int m_pendingLoads = 0;
    QString m_choiceType, m_choiceName, m_customType, m_customName;
    quint64 m_load = 0;
};
