#pragma once
// A stand-in back office started afresh for each test, holding one company ("toko.demo") and one
// user, with the client signed in to it (signInTo) on a preferences file of its own.
#include "signedin.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

// Who signs in, and the company and outlet the client has chosen.
struct SignedInUser
{
    QString email = QStringLiteral("a@toko.test");
    QString company = QStringLiteral("{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}");
    QString outlet; // none stored when empty
};

class SignedInOffice
{
public:
    using User = SignedInUser;
    static inline const QString kSlug = QStringLiteral("toko.demo");

    // A new office holding the company's collections ({"units": [...], ...}), the client signed in
    // as the user; false when the office cannot start. The clock, when given, is the office's time
    // from the start on (tokens included).
    bool start(const QJsonObject &collections, const User &user = {}, BackOffice::Clock clock = {})
    {
        if (!m_dir.isValid())
            return false;
        m_office = std::make_unique<BackOffice>();
        if (!m_office->listen())
            return false;
        if (clock)
            m_office->setClock(std::move(clock));
        const QJsonObject company{{"slug", kSlug}, {"name", "Toko"}};
        const QJsonObject member{{"email", user.email}, {"password", "x"}, {"companies", QJsonArray{kSlug}}};
        m_office->seed(QJsonObject{{"companies", QJsonArray{company}},
                                   {"users", QJsonArray{member}},
                                   {"data", QJsonObject{{kSlug, collections}}}});
        signInTo(*m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), user.email, user.company,
                 user.outlet);
        return true;
    }

    // The client's own sign-in pointed at this office, and two more members of the company that a
    // dialog can sign in as: an administrator and a cashier (by their roles' is_admin).
    void addAdministratorAndCashier(const QString &admin, const QString &adminPassword, const QString &cashier,
                                    const QString &cashierPassword)
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("AUTH"), m_office->apiUrl());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_ID"), m_office->clientId());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_SECRET"), m_office->clientSecret());
        Config::reload();
        const auto member = [](const QString &email, const QString &password) {
            return QJsonObject{{"email", email}, {"password", password}, {"companies", QJsonArray{kSlug}}};
        };
        const auto userRole = [](const QString &id, const QString &email, const QString &role, bool isAdmin) {
            return QJsonObject{{"id", id}, {"email", email}, {"role", QJsonObject{{"id", role}, {"is_admin", isAdmin}}}};
        };
        m_office->seed(QJsonObject{
            {"users", QJsonArray{member(admin, adminPassword), member(cashier, cashierPassword)}},
            {"data", QJsonObject{{kSlug, QJsonObject{{"user_roles", QJsonArray{userRole("r-super", admin, "admin", true),
                                                                              userRole("r-kasir", cashier, "kasir", false)}}}}}}});
    }

    BackOffice *get() const { return m_office.get(); }
    BackOffice *operator->() const { return m_office.get(); }
    BackOffice &operator*() const { return *m_office; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<BackOffice> m_office;
    int m_run = 0;
};
