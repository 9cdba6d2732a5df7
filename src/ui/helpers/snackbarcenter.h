#pragma once

#include "core/notifier.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The message bars: warnings queue at the bottom, successes and information at the top; each
// queue shows one bar at a time, and the two queues are independent. Every snack raised through
// Notifier (from C++ or from here) is shown.
class SnackbarQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap bottom READ bottom NOTIFY bottomChanged)
    Q_PROPERTY(QVariantMap top READ top NOTIFY topChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY queueChanged)
public:
    static SnackbarQueue *instance();

    // The amber bar at the bottom; `action` runs when the bar's button (labelled actionLabel) is pressed.
    Q_INVOKABLE void warning(const QString &message, int durationMs = 5000, const QString &actionLabel = QString(),
                             const QJSValue &action = QJSValue());
    // The green bar at the top.
    Q_INVOKABLE void success(const QString &message, int durationMs = 5000);
    // The blue bar at the top; a duration of 0 or less keeps it until closeCurrent() or a swipe.
    Q_INVOKABLE void info(const QString &message, int durationMs = 0, bool isDismissible = true,
                          bool showProgressIndicator = false);
    // Closes the bar shown at the top (the wait bar of a load).
    Q_INVOKABLE void closeCurrent();
    // The host reports that a bar has gone (timer, swipe).
    Q_INVOKABLE void dismiss(int id);
    // The host's action button was pressed: run it once and close the bar.
    Q_INVOKABLE void runAction(int id);
    // Clears both queues (tests).
    Q_INVOKABLE void reset();

    QVariantMap bottom() const { return m_bottom.isEmpty() ? QVariantMap() : m_bottom.first(); }
    QVariantMap top() const { return m_top.isEmpty() ? QVariantMap() : m_top.first(); }
    int pendingCount() const { return int(m_bottom.size() + m_top.size()); }

signals:
    void bottomChanged();
    void topChanged();
    void queueChanged();

private:
    SnackbarQueue();
    void onShown(const Notifier::Snack &snack);
    void showHead(QList<QVariantMap> &queue, bool isBottom);

    QList<QVariantMap> m_bottom;
    QList<QVariantMap> m_top;
    QVariantMap m_pendingOptions;
    quint64 m_generation = 0;
};

// The message bars for QML: `Snackbar.warning(text)`, `.success`, `.info`; the host reads
// `bottom` and `top`. Every instance shows the one application queue.
class Snackbar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap bottom READ bottom NOTIFY bottomChanged)
    Q_PROPERTY(QVariantMap top READ top NOTIFY topChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY queueChanged)
public:
    explicit Snackbar(QObject *parent = nullptr);
    Q_INVOKABLE void warning(const QString &message, int durationMs = 5000, const QString &actionLabel = QString(),
                             const QJSValue &action = QJSValue())
    {
        SnackbarQueue::instance()->warning(message, durationMs, actionLabel, action);
    }
    Q_INVOKABLE void success(const QString &message, int durationMs = 5000)
    {
        SnackbarQueue::instance()->success(message, durationMs);
    }
    Q_INVOKABLE void info(const QString &message, int durationMs = 0, bool isDismissible = true,
                          bool showProgressIndicator = false)
    {
        SnackbarQueue::instance()->info(message, durationMs, isDismissible, showProgressIndicator);
    }
    Q_INVOKABLE void closeCurrent() { SnackbarQueue::instance()->closeCurrent(); }
    Q_INVOKABLE void dismiss(int id) { SnackbarQueue::instance()->dismiss(id); }
    Q_INVOKABLE void runAction(int id) { SnackbarQueue::instance()->runAction(id); }
    Q_INVOKABLE void reset() { SnackbarQueue::instance()->reset(); }
    QVariantMap bottom() const { return SnackbarQueue::instance()->bottom(); }
    QVariantMap top() const { return SnackbarQueue::instance()->top(); }
    int pendingCount() const { return SnackbarQueue::instance()->pendingCount(); }
signals:
    void bottomChanged();
    void topChanged();
    void queueChanged();
};
