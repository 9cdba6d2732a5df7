#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The snackbar channel: any code may raise a message; the UI shows what is emitted here.
class Notifier : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Warning, Success, Info };
    Q_ENUM(Kind)

    struct Action
    {
        QString label;
        std::function<void()> run;
    };

    struct Snack
    {
        int id = 0;
        Kind kind = Kind::Warning;
        QString text;
        int durationMs = 5000;
        QString actionLabel;
    };

    static Notifier *instance();

    void warning(const QString &text, int durationMs = 5000, std::optional<Action> action = {});
    void success(const QString &text, int durationMs = 5000, std::optional<Action> action = {});
    void info(const QString &text, int durationMs = 5000, std::optional<Action> action = {});

    // Runs the action of a shown snack (the bar's button was pressed).
    Q_INVOKABLE void runAction(int id);
    // The bar of this snack has gone; its action can no longer run.
    Q_INVOKABLE void dismissed(int id);

signals:
    void shown(const Notifier::Snack &snack);

private:
    void show(Kind kind, const QString &text, int durationMs, std::optional<Action> action);

    int m_nextId = 1;
    QHash<int, std::function<void()>> m_actions;
};
Q_DECLARE_METATYPE(Notifier::Snack)
