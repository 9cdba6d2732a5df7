#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <optional>

// The session refresh shared by home and the drawer: the access token is renewed with the
// refresh token once it expires within ten minutes.
class SessionRefresh
{
public:
    // Ten minutes before the expiry, in local time, fractions of a second dropped; none when
    // the text is no date-time.
    static std::optional<QDateTime> threshold(const QString &expiredAt);
    // Whether a refresh is due now: an expiry is stored, now is strictly after its threshold
    // and a refresh token is stored.
    static bool isDue();
    // Refreshes when due; a refused refresh is passed on and leaves the stored session as it was.
    static QCoro::Task<> initRefreshToken();
};

