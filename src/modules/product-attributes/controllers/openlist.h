#pragma once

#include "core/container.h"
#include "sync/downloadsets.h"

#include <QList>
#include <QPointer>
#include <algorithm>

// Hands a controller's list to the download of its set: a new record goes first, a changed one
// replaces the entry of its id, a deleted one leaves; then the list's channel is announced.
// The registered controller is the one followed (a discarded duplicate must not take the hooks);
// the given one only while none is registered.
template<class Controller, class Record>
void followDownload(const QString &setKey, Controller *controller, QList<Record> Controller::*list,
                    void (Controller::*announce)())
{
    QPointer<Controller> fallback(controller);
    const auto target = [fallback]() -> Controller * {
        if (Controller *registered = Container::instance().find<Controller>())
            return registered;
        return fallback.data();
    };
    DownloadSets::attachOpenList(
        setKey,
        [target, list](SetDescription::Change change, const QJsonObject &json) {
            Controller *c = target();
            if (!c)
                return;
            const Record record = Record::fromJson(json);
            const auto same = [&](const Record &r) { return r.id == record.id; };
            QList<Record> &rows = c->*list;
            switch (change) {
            case SetDescription::Change::Created:
                rows.prepend(record);
                break;
            case SetDescription::Change::Modified:
                std::replace_if(rows.begin(), rows.end(), same, record);
                break;
            case SetDescription::Change::Deleted:
                rows.removeIf(same);
                break;
            }
        },
        [target, announce] {
            if (Controller *c = target())
                (c->*announce)();
        });
}
