/*
 * Reports whether the system is online, based on QNetworkInformation. check() replies through
 * checked() on a later turn of the event loop, while changes of reachability arrive unasked
 * through changed().
 */
#include "platform/connectionchecker.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QTimer>

namespace {

// Follows the operating system's own view of reachability.
class SystemConnectionChecker : public ConnectionChecker
{
public:
    SystemConnectionChecker()
    {
        if (QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance()) {
            m_info = QNetworkInformation::instance();
            // One signal comes per step of reachability, not per flip of the answer: going from
            // Local to Site emits changed(false) again.
            QObject::connect(m_info, &QNetworkInformation::reachabilityChanged, this,
                             [this](QNetworkInformation::Reachability r) { emit changed(online(r)); });
        }
    }

    void check() override
    {
        // Without a backend nothing says otherwise: requests are tried and fail on their own.
        const bool connected = m_info ? online(m_info->reachability()) : true;
        QTimer::singleShot(0, this, [this, connected] { emit checked(connected); });
    }

private:
    // Local and Site count as offline, since they do not reach the internet. Unknown counts as
    // online, so a backend that cannot tell does not block requests.
    static bool online(QNetworkInformation::Reachability r)
    {
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
    }

    QNetworkInformation *m_info = nullptr;
};

} // namespace

ConnectionChecker *ConnectionChecker::system()
{
    // Never deleted, so the pointer stays valid even while static objects are destroyed at exit.
    static SystemConnectionChecker *checker = new SystemConnectionChecker();
    return checker;
}
