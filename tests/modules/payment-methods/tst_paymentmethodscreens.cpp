// The payment-method list, the card-terminal and other-method forms and the bank picker
// (qml/tst_*.qml beside this file), offscreen, on the shared controller against the stand-in
// back office, with a clock the search wait runs on.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "modules/payment-methods/paymentmethodsroutes.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentMethodsPlugin)

namespace {
// The shared controller with the list's and the account's state settable, so a case shows the
// screen over the rows it names whatever the loads answer.
class SeededController : public PaymentMethodController
{
public:
    void seed(const QJsonObject &methods, const QJsonObject &accounts)
    {
        m_paymentMethods = PaymentMethods::fromJson(methods);
        m_digitalPayments = DigitalPayments::fromJson(accounts);
        m_isLoading = false;
        emit paymentMethodListChanged();
    }
    void seedOutlets(const QVariantList &outlets)
    {
        m_restrictedDepartments.clear();
        for (const QVariant &o : outlets)
            m_restrictedDepartments.append(IdCodeNameGeneral::fromJson(QJsonObject::fromVariantMap(o.toMap())));
        emit updated();
    }
    // The other-method form's picture as a pick or a method would leave it.
    void seedImagePath(const QString &path)
    {
        m_imagePath = path;
        emit updated();
    }
};

QJsonObject page(const QJsonArray &rows, qint64 count, const QJsonValue &next)
{
    return QJsonObject{{"count", count}, {"links", QJsonObject{{"next", next}}}, {"results", rows}};
}
} // namespace

// What the cases drive outside QML: the back office, the route stack, the shared controller's
// seeded state, the message bars and the clock.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office holding these methods, the account (none when null) and the banks, signed in;
    // an empty route stack and container, then a shared controller showing the same state.
    Q_INVOKABLE bool reset(const QVariantList &methods, const QVariant &account, const QVariantList &banks)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        watchAnswers();
        m_answers.clear();
        const QJsonArray accounts = account.isNull() ? QJsonArray() : QJsonArray{QJsonObject::fromVariantMap(account.toMap())};
        if (!m_office.start(QJsonObject{{"payment_methods", QJsonArray::fromVariantList(methods)},
                                        {"digital_payments", accounts},
                                        {"departments", QJsonArray{QJsonObject{{"id", "o1"}, {"code", "OUT1"}, {"name", "Outlet Satu"}}}}}))
            return false;
        m_office->seed(QJsonObject{{"data", QJsonObject{{"~public", QJsonObject{{"global_banks", QJsonArray::fromVariantList(banks)}}}}}});
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        m_controller = new SeededController;
        Container::instance().put<PaymentMethodController>(m_controller);
        seed(methods, methods.size(), QVariant(), account);
        QCoreApplication::processEvents();
        return true;
    }
    // The controller's list and account as a loaded page would leave them.
    Q_INVOKABLE void seed(const QVariantList &methods, int count, const QVariant &next, const QVariant &account)
    {
        const QJsonArray accounts = account.isNull() ? QJsonArray() : QJsonArray{QJsonObject::fromVariantMap(account.toMap())};
        m_controller->seed(page(QJsonArray::fromVariantList(methods), count, QJsonValue::fromVariant(next)),
                           page(accounts, accounts.size(), QJsonValue::Null));
    }
    Q_INVOKABLE void seedImagePath(const QString &path) { m_controller->seedImagePath(path); }
    Q_INVOKABLE void seedOutlets(const QVariantList &outlets) { m_controller->seedOutlets(outlets); }
    // A picture that looks like a printed QR code, as a file (for the pictures of a filled form).
    Q_INVOKABLE QString samplePicture()
    {
        const int modules = 25, cell = 16;
        QImage image((modules + 4) * cell, (modules + 4) * cell, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        const auto finder = [&](int x, int y) {
            p.fillRect((x + 2) * cell, (y + 2) * cell, 7 * cell, 7 * cell, Qt::black);
            p.fillRect((x + 3) * cell, (y + 3) * cell, 5 * cell, 5 * cell, Qt::white);
            p.fillRect((x + 4) * cell, (y + 4) * cell, 3 * cell, 3 * cell, Qt::black);
        };
        quint32 bits = 0x9E3779B9u;
        for (int y = 0; y < modules; ++y)
            for (int x = 0; x < modules; ++x) {
                bits = bits * 1664525u + 1013904223u;
                const bool corner = (x < 8 && y < 8) || (x >= modules - 8 && y < 8) || (x < 8 && y >= modules - 8);
                if (!corner && (bits >> 28) % 2)
                    p.fillRect((x + 2) * cell, (y + 2) * cell, cell, cell, Qt::black);
            }
        finder(0, 0);
        finder(modules - 7, 0);
        finder(0, modules - 7);
        p.end();
        const QString path = m_pictures.filePath(QStringLiteral("qr.png"));
        image.save(path);
        return path;
    }
    Q_INVOKABLE void open(const QString &route) { Navigator::instance().clearAndPush(route); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE void closeTop() { Navigator::instance().close(); }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The requests to a path, as sent (path and query after the API prefix, still encoded).
    Q_INVOKABLE QStringList sent(const QString &method, const QString &path) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path == path)
                out << r.target.mid(r.target.indexOf(path));
        return out;
    }
    Q_INVOKABLE QString apiUrl() const { return m_office->apiUrl(); }
    // The answers to GETs of the path that the client has taken in (and its caller has read).
    Q_INVOKABLE int received(const QString &path) const { return int(m_answers.count(path)); }
    // Requests to the path are held for delayMs.
    Q_INVOKABLE void hold(const QString &path, int delayMs)
    {
        Fault f;
        f.delayMs = delayMs;
        m_office->addFault(QStringLiteral("GET"), path, f);
    }
    Q_INVOKABLE QVariantMap warningBar() const { return SnackbarQueue::instance()->bottom(); }
    Q_INVOKABLE QVariantMap topBar() const { return SnackbarQueue::instance()->top(); }
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }

private:
    void watchAnswers()
    {
        if (m_watching)
            return;
        m_watching = true;
        connect(DioService::network(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
            if (reply->operation() != QNetworkAccessManager::GetOperation)
                return;
            const QString path = reply->url().path();
            const qsizetype api = path.indexOf(QStringLiteral("/api/v2"));
            m_answers << (api < 0 ? path : path.mid(api + 7));
        });
    }

    SignedInOffice m_office;
    QStringList m_answers;
    bool m_watching = false;
    ManualClock m_clock;
    SeededController *m_controller = nullptr;
    QTemporaryDir m_pictures;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentMethodRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        QuickSetup::release();
    }

private:
    QTemporaryDir m_dir;
    Harness m_harness;
};

QUICK_TEST_MAIN_WITH_SETUP(paymentmethodscreens, Setup)
#include "tst_paymentmethodscreens.moc"
