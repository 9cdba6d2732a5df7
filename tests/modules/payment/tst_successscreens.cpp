// The success dialogs and the digital-payment page (qml/tst_*.qml beside this file), offscreen,
// on a checkout controller of a signed-in client against the stand-in back office.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

// What the cases drive outside QML: the office, the checkout route with its controller, the
// raw keyboard, the clock, the clipboard and the snackbars shown.
class Harness : public QObject
{
    Q_OBJECT
public:
    Harness()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }
    // A fresh office and stack ("/home", then "/payment" with its controller), Rupiah figures.
    Q_INVOKABLE bool reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        if (!m_office.start(QJsonObject{{"sales_invoices", QJsonArray()}}))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QCoreApplication::processEvents();
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        Navigator::instance().clearAndPush(QStringLiteral("/payment"), {},
                                           [](const QString &name) { return name == QLatin1String("/home"); });
        m_snacks.clear();
        return Container::instance().find<PaymentController>() != nullptr;
    }
    // A dialog entry on the stack, as showModalSuccess leaves it while the dialog is up.
    Q_INVOKABLE void openDialogEntry()
    {
        const QUrl page(QStringLiteral("qrc:/none.qml"));
        runDetached([](QUrl p) -> QCoro::Task<> { co_await Navigator::instance().showDialog(p); }(page),
                    QStringLiteral("dialog entry"));
    }
    Q_INVOKABLE void setQrisSale(const QVariantMap &sale)
    {
        PaymentController *c = Container::instance().find<PaymentController>();
        c->qrisSale = SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale));
        c->update({QStringLiteral("payment_section")});
    }
    Q_INVOKABLE void setPaying(bool on) { Container::instance().find<PaymentController>()->isPaying = on; }
    Q_INVOKABLE bool paying() const { return Container::instance().find<PaymentController>()->isPaying; }
    Q_INVOKABLE void press(int key) const
    {
        RawKeyboard::instance()->handleKey(true, key, false);
        RawKeyboard::instance()->handleKey(false, key, false);
    }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE int depth() const { return Navigator::instance().depth(); }
    Q_INVOKABLE QStringList snacks() const { return m_snacks; }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void setNow(const QString &iso) { m_clock.setNow(QDateTime::fromString(iso, Qt::ISODate)); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
    QStringList m_snacks;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        const QUrl none(QStringLiteral("qrc:/none.qml"));
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), none);
        nav.addRoute(QStringLiteral("/sales_invoice_detail"), none);
        nav.addRoute(QStringLiteral("/payment"), none, [](const QVariant &) { PaymentController::to(); });
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(successscreens, Setup)
#include "tst_successscreens.moc"
