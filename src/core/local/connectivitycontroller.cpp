/*
 * Holds the connection and synchronisation state as plain flags and announces changes through one
 * shared signal, so a listener rereads whatever it shows. Running flags and download progress are
 * reset separately, by resetIsSync() and clearSync().
 */
#include "connectivitycontroller.h"

#include "../container.h"
#include "../http/http.h"

ConnectivityController::ConnectivityController(QObject *parent)
    : QObject(parent)
{
}

ConnectivityController *ConnectivityController::to()
{
    return Container::instance().findOrPut<ConnectivityController>(true);
}

void ConnectivityController::setConnected(bool connected)
{
    m_isConnected = connected;
    emit changed();
}

void ConnectivityController::setShowAlert()
{
    m_isShowAlert = true;
    emit changed();
}

// Maps a key to one of three flags. An unknown key returns before the signal, so listeners are not
// woken for nothing.
void ConnectivityController::setSyncFlag(const QString &key, bool value)
{
    if (key == u"isSync")
        m_isSync = value;
    else if (key == u"isSyncLocalSales")
        m_isSyncLocalSales = value;
    else if (key == u"isSyncLocalOrder")
        m_isSyncLocalOrder = value;
    else
        return;
    emit changed();
}

// Passes on just the request path; the progress fields stay untouched here.
void ConnectivityController::formatPathSync(const HttpResponse &response)
{
    emit answerSeen(response.request.path);
}

void ConnectivityController::clearSync()
{
    m_typeSync.clear();
    m_totalAllSync = 0;
    m_pageSync.reset();
    m_perPageSync.reset();
    m_totalPageSync.reset();
    m_listEndpointDone.clear();
    emit changed();
}

void ConnectivityController::resetIsSync()
{
    m_isSync = false;
    m_isSyncLocalSales = false;
    m_isSyncLocalOrder = false;
    emit changed();
}
