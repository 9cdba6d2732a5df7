/*
 * Keeps two queues of message bars and times the bar at the head of each. A message asked for here
 * goes out to Notifier and comes back through its shown signal to onShown(), the one place that
 * fills the queues, so messages raised elsewhere take the same path. showHead() announces a new
 * head and starts its timer; dismiss() removes an entry and moves on to the next.
 */
#include "ui/helpers/snackbarcenter.h"

#include "core/clock.h"

#include <QJSEngine>
#include <QPointer>

SnackbarQueue::SnackbarQueue()
{
    connect(Notifier::instance(), &Notifier::shown, this, &SnackbarQueue::onShown);
}

SnackbarQueue *SnackbarQueue::instance()
{
    // Created on first use and never deleted. The connection to Notifier exists from that first
    // call on.
    static SnackbarQueue *s = new SnackbarQueue;
    return s;
}

Snackbar::Snackbar(QObject *parent)
    : QObject(parent)
{
    auto *q = SnackbarQueue::instance();
    connect(q, &SnackbarQueue::bottomChanged, this, &Snackbar::bottomChanged);
    connect(q, &SnackbarQueue::topChanged, this, &Snackbar::topChanged);
    connect(q, &SnackbarQueue::queueChanged, this, &Snackbar::queueChanged);
}

void SnackbarQueue::warning(const QString &message, int durationMs, const QString &actionLabel, const QJSValue &action)
{
    std::optional<Notifier::Action> a;
    if (!actionLabel.isEmpty()) {
        // The callback keeps its own copy, since the button is pressed after this call has
        // returned. An empty label means no action at all.
        QJSValue fn = action;
        a = Notifier::Action{actionLabel, [fn]() mutable {
                                 if (fn.isCallable())
                                     fn.call();
                             }};
    }
    Notifier::instance()->warning(message, durationMs > 0 ? durationMs : 5000, std::move(a));
}

void SnackbarQueue::success(const QString &message, int durationMs)
{
    Notifier::instance()->success(message, durationMs > 0 ? durationMs : 5000);
}

void SnackbarQueue::info(const QString &message, int durationMs, bool isDismissible, bool showProgressIndicator)
{
    // Notifier emits synchronously: the options meet their snack in onShown.
    m_pendingOptions = {{QStringLiteral("dismissible"), isDismissible},
                        {QStringLiteral("progress"), showProgressIndicator}};
    Notifier::instance()->info(message, durationMs);
    // Cleared so that an info raised directly through Notifier later gets the defaults.
    m_pendingOptions.clear();
}

void SnackbarQueue::onShown(const Notifier::Snack &snack)
{
    QVariantMap m{{QStringLiteral("id"), snack.id},
                  {QStringLiteral("text"), snack.text},
                  {QStringLiteral("durationMs"), snack.durationMs},
                  {QStringLiteral("actionLabel"), snack.actionLabel},
                  {QStringLiteral("dismissible"), true},
                  {QStringLiteral("progress"), false}};
    switch (snack.kind) {
    case Notifier::Kind::Warning:
        m.insert(QStringLiteral("kind"), QStringLiteral("warning"));
        // Only an info may stay without a time limit; a warning or success without a duration gets
        // 5 seconds, wherever it was raised.
        if (snack.durationMs <= 0)
            m.insert(QStringLiteral("durationMs"), 5000);
        break;
    case Notifier::Kind::Success:
        m.insert(QStringLiteral("kind"), QStringLiteral("success"));
        if (snack.durationMs <= 0)
            m.insert(QStringLiteral("durationMs"), 5000);
        break;
    case Notifier::Kind::Info:
        m.insert(QStringLiteral("kind"), QStringLiteral("info"));
        for (auto it = m_pendingOptions.cbegin(); it != m_pendingOptions.cend(); ++it)
            m.insert(it.key(), it.value());
        break;
    }
    const bool isBottom = snack.kind == Notifier::Kind::Warning;
    QList<QVariantMap> &queue = isBottom ? m_bottom : m_top;
    queue.append(m);
    emit queueChanged();
    // A longer queue already has a bar on show. The new one waits, and its time starts only when
    // it becomes the head.
    if (queue.size() == 1)
        showHead(queue, isBottom);
}

// Signals before the empty check, so the host also learns that the last bar has gone.
void SnackbarQueue::showHead(QList<QVariantMap> &queue, bool isBottom)
{
    if (isBottom)
        emit bottomChanged();
    else
        emit topChanged();
    if (queue.isEmpty())
        return;
    const int id = queue.first().value(QStringLiteral("id")).toInt();
    const int duration = queue.first().value(QStringLiteral("durationMs")).toInt();
    // The timer holds the id, not a position: if the bar was closed earlier, dismiss() finds no
    // match and the next bar is not cut short.
    if (duration > 0)
        Clock::instance()->singleShot(duration, this, [this, id] { dismiss(id); });
}

void SnackbarQueue::dismiss(int id)
{
    for (bool isBottom : {true, false}) {
        QList<QVariantMap> &queue = isBottom ? m_bottom : m_top;
        for (qsizetype i = 0; i < queue.size(); ++i) {
            if (queue[i].value(QStringLiteral("id")).toInt() != id)
                continue;
            queue.removeAt(i);
            Notifier::instance()->dismissed(id);
            emit queueChanged();
            // Removing a waiting entry changes the count but not the bar on show, whose timer
            // keeps running.
            if (i == 0)
                showHead(queue, isBottom);
            return;
        }
    }
}

void SnackbarQueue::runAction(int id)
{
    Notifier::instance()->runAction(id);
    dismiss(id);
}

void SnackbarQueue::closeCurrent()
{
    if (!m_top.isEmpty())
        dismiss(m_top.first().value(QStringLiteral("id")).toInt());
}

// Timers already started are not cancelled; when they fire, their ids are no longer queued. Both
// queues are emptied before the signals, so listeners see the final state.
void SnackbarQueue::reset()
{
    for (const auto &m : std::as_const(m_bottom))
        Notifier::instance()->dismissed(m.value(QStringLiteral("id")).toInt());
    for (const auto &m : std::as_const(m_top))
        Notifier::instance()->dismissed(m.value(QStringLiteral("id")).toInt());
    m_bottom.clear();
    m_top.clear();
    emit queueChanged();
    emit bottomChanged();
    emit topChanged();
}
