// The customer screens (qml/tst_*.qml beside this file), offscreen, on the registered customer book.
#include "grantedrights.h"
#include "signedinoffice.h"
#include "modules/contact/contactroutes.h"
#include "modules/contact/controllers/contactscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
// The customer forms' country panels.
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)

// What the cases drive outside QML: the rights and the route stack.
class Harness : public QObject
{
    Q_OBJECT
public:
    explicit Harness(GrantedRights *rights) : m_rights(rights) {}
    Q_INVOKABLE void grant(const QVariantMap &rights) { m_rights->set(rights); }
    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument)
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE QString currentRoute() const { return Navigator::instance().currentName(); }
    // A fresh back office holding the customer groups, the client signed in to it.
    Q_INVOKABLE bool startOffice(const QVariantList &groups)
    {
        Navigator::instance().reset();
        const bool started = m_office.start(QJsonObject{{"contact_classifications", QJsonArray::fromVariantList(groups)}});
        ContactsController::to(true);
        return started;
    }
    // The bodies of the requests of a method to a path, in order.
    Q_INVOKABLE QVariantList bodies(const QString &method, const QString &path) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == path)
                out << r.json().toVariant();
        return out;
    }
    // Pushes a route and keeps what it closes with.
    Q_INVOKABLE void push(const QString &route)
    {
        m_result = QStringLiteral("pending");
        auto wait = [](Harness *self, QString name) -> QCoro::Task<> {
            QPointer<Harness> guard(self);
            const QVariant result = co_await Navigator::instance().push(name);
            if (guard)
                guard->m_result = result.toString();
        };
        runDetached(wait(this, route), QStringLiteral("test route"));
    }
    Q_INVOKABLE QString result() const { return m_result; }

    // --- the customer forms
    // A fresh back office holding these collections ({"contacts": [...], ...}), the client signed in.
    Q_INVOKABLE bool startOfficeWith(const QVariantMap &collections)
    {
        Navigator::instance().reset();
        const bool started = m_office.start(QJsonObject::fromVariantMap(collections));
        ContactsController::to(true);
        return started;
    }
    // Requests of a method to paths matching the pattern answer with status (0: handled as
    // usual), held for delayMs.
    Q_INVOKABLE void fault(const QString &method, const QString &pathPattern, int status, int delayMs)
    {
        Fault f;
        f.times = -1;
        f.status = status;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        f.delayMs = delayMs;
        m_office->addFault(method, pathPattern, f);
    }
    // The raw queries of the requests of a method to a path, in order.
    Q_INVOKABLE QStringList queries(const QString &method, const QString &path) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == path)
                out << r.query;
        return out;
    }
    // The device's reachability as the lists read it (nothing else starts).
    Q_INVOKABLE void setOnline(bool online) { ConnectivityController::to()->setConnected(online); }
    // The clock the codes are made from ("yyyy-MM-ddTHH:mm:ss"); empty: the real one again.
    Q_INVOKABLE void setClock(const QString &isoText)
    {
        if (isoText.isEmpty()) {
            Clock::setInstance(nullptr);
            return;
        }
        m_clock.setNow(QDateTime::fromString(isoText, Qt::ISODate));
        Clock::setInstance(&m_clock);
    }
    // The names of the open routes, bottom first (dialogs by their generated names).
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    // The customer list: a fresh office holding these customers, the local table holding
    // others, the GET queries to /contacts, a slow next answer, and a clock the cases move.
    Q_INVOKABLE bool startOfficeWithContacts(const QVariantList &contacts)
    {
        Navigator::instance().reset();
        const bool started = m_office.start(QJsonObject{{"contacts", QJsonArray::fromVariantList(contacts)}});
        ContactsController::to(true);
        return started;
    }
    Q_INVOKABLE void storeLocal(const QVariantList &contacts)
    {
        DBProvider &db = DBProvider::db();
        db.deleteAll(true);
        for (const QVariant &c : contacts)
            db.contactAdd(Contact::fromJson(QJsonObject::fromVariantMap(c.toMap())));
    }
    Q_INVOKABLE QStringList contactQueries() const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == u"GET" && r.path == u"/contacts")
                out << QUrl::fromPercentEncoding(r.query.toUtf8());
        return out;
    }
    Q_INVOKABLE void slowNext(const QString &method, const QString &path, int ms)
    {
        m_office->addFault(method, path, Fault{.times = 1, .delayMs = ms});
    }
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }

private:
    GrantedRights *m_rights;
    SignedInOffice m_office;
    QString m_result;
    ManualClock m_clock;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    GrantedRights m_rights;
    Harness m_harness{&m_rights};
public slots:
    void applicationAvailable()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        AccessRights::install(&m_rights);
        registerContactRoutes(Navigator::instance());
        // Kept for the process, as the list below the detail page (or master data) keeps it.
        ContactsController::to(true);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), &m_harness);
    }
    // What the cases registered goes while the QML engine still lives.
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(contactscreens, Setup)
#include "tst_contactscreens.moc"
