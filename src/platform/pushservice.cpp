#include "platform/pushservice.h"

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
