// Roads that clear the page stack: the pages going away never read the controllers that go with
// them, so the UI framework reports nothing (each of its errors would be a crash report).
#include "app/application.h"

#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/container.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"
#include "modules/home/homecontroller.h"
#include "modules/outlet/outletchoice.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
const QString kDago = QStringLiteral("155992b7-678a-53eb-b4bb-9434db59895e");
} // namespace

class TestClearedStack : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    BackOffice m_office;
    QQmlApplicationEngine *m_engine = nullptr;
    Application *m_app = nullptr;
    QQuickWindow *m_window = nullptr;
    QStringList m_reported;

    QQuickItem *stack() const { return m_window->findChild<QQuickItem *>(QStringLiteral("pageStack")); }
    QQuickItem *shownPage() const { return stack()->property("currentItem").value<QQuickItem *>(); }
    QString outletJson(const QString &id) const
    {
        return QString::fromUtf8(QJsonDocument(*m_office.find(kSlug, QStringLiteral("departments"), id)).toJson(QJsonDocument::Compact));
    }
    // The stack shows its last page alone, its transitions done.
    bool settled() const { return stack()->property("depth").toInt() == 1 && !stack()->property("busy").toBool(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db")));
        QVERIFY(m_office.listen());
        QVERIFY(m_office.loadDemoData());
        signInTo(m_office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("owner@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","email":"owner@demo.test","company":{"name":"Toko Demo","slug":"toko-demo.demo"}})"),
                 outletJson(kPusat))
            ->setString(QStringLiteral("userRole"),
                        QStringLiteral(R"({"id":"7a1b2c3d-4e5f-5a6b-9c7d-8e9f0a1b2c3d","name":"Budi Pemilik","role":{"id":"role-admin","is_admin":true}})"));
        Preferences::instance()->setString(QStringLiteral("user"), QStringLiteral(R"({"email":"owner@demo.test"})"));
        m_engine = new QQmlApplicationEngine;
        m_app = new Application(m_engine);
        connect(m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                m_reported << e.toString();
        });
        m_app->start();
        m_window = m_app->load();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance().currentName(), QStringLiteral("/home"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    }

    void cleanupTestCase()
    {
        delete m_engine;
        delete m_app;
        Container::instance().reset();
        DBProvider::db().close();
    }

    // Each road ends on a new home over nothing left behind: the page it left from and the old
    // home go, their controllers with them, and nothing is reported on the way.
    void roadsBackHome_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("another outlet from the outlet list") << "outlet";
        QTest::newRow("the company from the company list") << "company";
        QTest::newRow("a pushed order that does not load") << "pushed order";
    }
    void roadsBackHome()
    {
        QFETCH(QString, road);
        Navigator &nav = Navigator::instance();
        QPointer<HomeController> oldHome = Container::instance().find<HomeController>();
        QVERIFY(oldHome);
        if (road == u"outlet") {
            nav.go(QStringLiteral("/outlets"), false);
            QTRY_COMPARE(nav.currentName(), QStringLiteral("/outlets"));
        } else if (road == u"company") {
            nav.go(QStringLiteral("/companies"));
            QTRY_COMPARE(nav.currentName(), QStringLiteral("/companies"));
            QTRY_VERIFY_WITH_TIMEOUT(CompaniesController::to().companyPage().has_value(), 20000);
        } else {
            SalesOrderController::to()->setOrder(QStringLiteral("no-such-order"));
        }
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QPointer<QQuickItem> left = shownPage();
        m_reported.clear();

        if (road == u"outlet") {
            const QString other = Preferences::instance()->getString(QStringLiteral("outlet")).contains(kDago) ? kPusat : kDago;
            OutletChoice::to().chooseOutlet(QJsonDocument::fromJson(outletJson(other).toUtf8()).object().toVariantMap());
        } else if (road == u"company") {
            // The owner's other company, which has one outlet: home at once.
            const QList<Company> &companies = CompaniesController::to().companyPage()->results;
            for (int i = 0; i < companies.size(); ++i) {
                if (companies.at(i).slug != kSlug)
                    CompanyChoice::to().chooseRow(i);
            }
        } else {
            nav.go(Routes::deepLinkingLoadingOrder);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!oldHome, 20000); // the old home's controllers went
        if (left)
            QTRY_VERIFY(!left);                    // and the page the road left from
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QCOMPARE(nav.currentName(), QStringLiteral("/home"));
        QVERIFY2(m_reported.isEmpty(), qPrintable(m_reported.join(u'\n')));
    }
};

QTEST_MAIN(TestClearedStack)
#include "tst_clearedstack.moc"
