// The promotion controllers go away while one of their reads waits for the server (a screen
// closed, the container emptied): the answer that arrives afterwards must find nothing of them to
// write into. Such a write corrupts the heap; the address sanitizer stops at it at once.
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include "signedinoffice.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>
#include <QUrl>

class TestPromoGone : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

private slots:
    void initTestCase() { Lang::instance()->setLanguage(QStringLiteral("en")); }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        const QJsonObject promo{{"id", "p01"}, {"type", "special"}, {"name", "Promo 1"}, {"is_active", true}};
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{promo}},
                                           {"departments", QJsonArray{QJsonObject{{"id", "o1"}, {"name", "Pusat"}, {"is_active", true}}}}}));
    }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // controller: "list" (the screens' shared one) or "form"; the read it starts; the start of the
    // path of the request on whose arrival at the server the controller goes.
    void answerAfterTheControllerIsGone_data()
    {
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("path");
        QTest::newRow("list page") << "list" << "page" << "/promos";
        QTest::newRow("list detail") << "list" << "detail" << "/promos/p01";
        QTest::newRow("form outlets: the user's role") << "form" << "outlets" << "/users";
        QTest::newRow("form outlets: the page") << "form" << "outlets" << "/departments";
        QTest::newRow("form detail") << "form" << "detail" << "/promos/p01";
    }
    void answerAfterTheControllerIsGone()
    {
        QFETCH(QString, controller);
        QFETCH(QString, read);
        QFETCH(QString, path);
        QPointer<QObject> c;
        if (controller == u"list")
            c = new PromoDataController;
        else
            c = new PromoDataFormController;
        connect(m_office.get(), &BackOffice::requestReceived, c.data(), [c, path](const LoggedRequest &r) {
            if (r.method == u"GET" && r.path.startsWith(path))
                delete c.data();
        });
        QStringList finished;
        QMetaObject::Connection watch = connect(DioService::network(), &QNetworkAccessManager::finished, this,
                                                [&finished](QNetworkReply *reply) { finished << reply->url().path(); });

        if (auto *list = qobject_cast<PromoDataController *>(c.data())) {
            if (read == u"page")
                list->startGetAPI(QStringLiteral("special"));
            else
                list->initDetail(QVariantMap{{"id", "p01"}, {"type", "special"}, {"title", "Special Discount"}});
        } else if (auto *form = qobject_cast<PromoDataFormController *>(c.data())) {
            if (read == u"outlets")
                form->initForm();
            else
                form->startInitEditForm(QStringLiteral("p01"));
        }
        QTRY_VERIFY(c.isNull());
        QTRY_VERIFY(std::any_of(finished.cbegin(), finished.cend(), [&](const QString &p) { return p.contains(path); }));
        // The resumed read runs to its end on the events that follow the answer.
        QCoreApplication::processEvents();
        disconnect(watch);
    }
};

QTEST_MAIN(TestPromoGone)
#include "tst_promogone.moc"
