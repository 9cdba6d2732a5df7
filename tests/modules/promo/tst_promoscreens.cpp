// The promotion kinds, list, detail and tour screens (qml/tst_*.qml beside this file), offscreen,
// on the shared promotion screens controller against the stand-in back office.
#include "promoscreensetup.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/promo/promoroutes.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PromoPlugin)

// What the cases drive outside QML: the back office and its promotions, the stored tour flags,
// the route stack and a clock the countdown runs on.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office holding these promotions, signed in; an empty route stack and container, no
    // tour flag stored.
    Q_INVOKABLE bool reset(const QVariantList &promos)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        if (!m_office.start(QJsonObject{{"promos", QJsonArray::fromVariantList(promos)}, {"departments", QJsonArray()}}))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        return true;
    }
    // Opens the route as the navigator does, its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument)
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QVariant argument() const { return Navigator::instance().currentArgument(); }
    Q_INVOKABLE void closeTop(const QVariant &result) { Navigator::instance().close(result); }
    Q_INVOKABLE bool flag(const QString &key) const { return Preferences::instance()->getBool(key); }
    Q_INVOKABLE bool hasFlag(const QString &key) const { return Preferences::instance()->contains(key); }
    Q_INVOKABLE void setFlag(const QString &key, bool on) const { Preferences::instance()->setBool(key, on); }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The list's reads of /promos (with the kind's filter), decoded.
    Q_INVOKABLE QStringList listQueries() const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == u"GET" && r.path == u"/promos" && r.query.contains(u"&type="))
                out << QUrl::fromPercentEncoding(r.query.toUtf8());
        return out;
    }
    Q_INVOKABLE int requests(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += (r.method == method && r.path == path) ? 1 : 0;
        return n;
    }
    // Requests of a method to paths matching the pattern are held for delayMs (status 0) or
    // answer with status.
    Q_INVOKABLE void fault(const QString &method, const QString &pathPattern, int status, int delayMs)
    {
        Fault f;
        f.times = 1;
        f.status = status;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        f.delayMs = delayMs;
        m_office->addFault(method, pathPattern, f);
    }
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
};

class Setup : public PromoScreenSetup
{
    Harness m_harness;

public:
    Setup()
        : PromoScreenSetup(&m_harness, true)
    {
    }
};

QUICK_TEST_MAIN_WITH_SETUP(promoscreens, Setup)
#include "tst_promoscreens.moc"
