#include "platform/pushservice.h"

#include <QDebug>

#include <QFile>
#include <QJsonDocument>

namespace {
PushService *g_push = nullptr;
}

PushService *PushService::instance()
{
    static PushService system;
    return g_push ? g_push : &system;
}

void PushService::setInstance(PushService *service)
{
    g_push = service;
}

QCoro::Task<> PushService::setAppId(QString)
{
    co_return;
}

QCoro::Task<PushDeviceState> PushService::deviceState()
{
    co_return PushDeviceState{};
}

void PushService::sendTags(const QVariantMap &) {}
void PushService::addTriggers(const QVariantMap &) {}
void PushService::showInForeground() {}
void PushService::setOpenedHandler(OpenedHandler) {}

FolderPushService::FolderPushService(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    QDir().mkpath(m_folder);
    m_watcher.addPath(m_folder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderPushService::deliver);
}

void FolderPushService::setOpenedHandler(OpenedHandler handler)
{
    m_handler = std::move(handler);
    // Messages opened before anyone listened are delivered now.
    if (m_handler)
        deliver();
}

void FolderPushService::deliver()
{
    if (!m_handler)
        return;
    const QDir dir(m_folder);
    // Oldest name first: the writer names its messages in the order they are opened.
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        file.close();
        file.remove();
        if (!doc.isObject()) {
            qWarning().noquote() << "push folder: not a JSON object:" << name;
            continue;
        }
        // The handler may navigate or replace the handler: take a copy for this call.
        const OpenedHandler handler = m_handler;
        handler(doc.object());
    }
}
