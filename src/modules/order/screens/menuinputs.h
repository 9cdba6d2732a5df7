#pragma once
// The product menu's typed fields (quantity, price, discount, note) share one 500 ms wait, so a
// burst of keystrokes commits once. Starting another field commits the pending one at once, so
// every field keeps what was typed in it and the line holds what the fields show.

#include <QObject>
#include <QString>
#include <functional>

class MenuInputs : public QObject
{
    Q_OBJECT
public:
    using Commit = std::function<void(const QString &field, const QString &text)>;
    static constexpr int kWaitMs = 500;

    explicit MenuInputs(Commit commit, QObject *parent = nullptr);

    // A change of a field: waits kWaitMs again; another field's pending text is committed first.
    void input(const QString &field, const QString &text);
    // Commits the pending text now (before the menu saves); nothing when none waits.
    void flush();
    // Drops the pending text (the menu closed without saving).
    void drop();
    bool isPending() const { return m_generation != 0; }

private:
    void commitPending();

    Commit m_commit;
    QString m_field;
    QString m_text;
    int m_generation = 0; // the pending wait's number; 0: none
    int m_next = 0;
};
