// The standalone contact form's state: the code made from the name, the question before leaving
// and what the save checks.
#include "modules/contact/controllers/contactsformcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "ui/navigation/navigator.h"

#include "wait.h"

#include <QTest>

class TestContactsFormController : public QObject
{
    Q_OBJECT
private:
    // A fixed time makes the codes predictable. It is a member because the shared clock points to
    // it through all tests, until cleanupTestCase() takes it away.
    ManualClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(10, 11, 7))};

private slots:
    void initTestCase()
    {
        Clock::setInstance(&m_clock);
        // The question's texts are compared with English literals below.
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/contacts_form_view"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void init()
    {
        Navigator::instance().reset();
        // Drops the controller that an earlier row got through to(), so no state passes from row
        // to row.
        Container::instance().reset();
        // /home takes the first place and the form the second. Depth 2 therefore means the form is
        // open, and depth 1 that it was left.
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/contacts_form_view"));
    }

    void everyNameChangeMakesTheCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("a name") << "budi" << "B53202407";
        QTest::newRow("no name: the date part alone") << "" << "53202407";
        // The upper-casing goes beyond plain ASCII letters: é becomes É.
        QTest::newRow("a letter with an accent") << QStringLiteral("éva") << QStringLiteral("É53202407");
    }

    void everyNameChangeMakesTheCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        ContactsFormController c;
        // A code typed by hand is replaced at every name change, even when the name is empty.
        c.code = QStringLiteral("typed");
        c.setProperty("name", name);
        QCOMPARE(c.code, code);
    }

    void theLeaveQuestion_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("left");
        // The confirming button is "Stay on page", so true means staying and false means leaving.
        // The task's own result is the reverse: true when the form was left.
        QTest::newRow("leave_page closes the dialog and the form") << QVariant(false) << "/home" << true;
        QTest::newRow("stay_on_page closes the dialog only") << QVariant(true) << "/contacts_form_view" << false;
        // An invalid answer counts as staying, so a dialog that is merely closed loses nothing
        // typed.
        QTest::newRow("closed without an answer") << QVariant() << "/contacts_form_view" << false;
    }

    // Asked with nothing typed; the back itself never closes the route.
    void theLeaveQuestion()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, top);
        QFETCH(bool, left);
        ContactsFormController &c = ContactsFormController::to();
        int dialog = 0;
        QVariantMap asked;
        // Connected before the question is asked, because the dialog is pushed during that call
        // and its id is needed to answer it.
        const auto connection = connect(&Navigator::instance(), &Navigator::pagePushed, this,
            [&](const QUrl &, const QVariantMap &properties, const QString &, bool isDialog, int id) {
                if (isDialog) {
                    dialog = id;
                    asked = properties;
                }
            });
        // A QCoro task starts at once and runs until it has to wait, here for the answer. The
        // dialog is thus already open on the next line, and the lambda, which refers to local
        // variables, can be disconnected.
        QCoro::Task<bool> question = c.askToLeave();
        disconnect(connection);
        QVERIFY(dialog);
        QCOMPARE(asked.value("title").toString(), QStringLiteral("You have unsaved changes."));
        QCOMPARE(asked.value("message").toString(), Lang::t(QStringLiteral("confirm_navigation")));
        QCOMPARE(asked.value("cancelText").toString(), QStringLiteral("Leave page"));
        QCOMPARE(asked.value("confirmText").toString(), QStringLiteral("Stay on page"));
        Navigator::instance().answer(dialog, answer);
        QCOMPARE(waitTask(std::move(question)), left);
        QCOMPARE(Navigator::instance().currentName(), top);
        QCOMPARE(Navigator::instance().depth(), left ? 1 : 2);
    }

    void theBackActionAsksAndKeepsTheRoute()
    {
        ContactsFormController c;
        const int depth = Navigator::instance().depth();
        // False means the back did not close the route itself. The question is left unanswered;
        // init() clears it before the next test.
        QVERIFY(!c.handleBackAction());
        QCOMPARE(Navigator::instance().depth(), depth + 1); // the question, over the form
    }

    void theSaveOnlyChecksTheFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("emailError");
        // Both fields are checked even when the first fails. An empty address is reported as an
        // invalid one, not as a missing one.
        QTest::newRow("nothing typed") << "" << "" << "field_required" << "invalid_type_email";
        QTest::newRow("no domain ending") << "Ani" << "ani@toko" << "" << "invalid_type_email";
        // Spaces count as a name; the check does not trim them.
        QTest::newRow("a name of spaces, an address") << "  " << "ani@toko.test" << "" << "";
    }

    void theSaveOnlyChecksTheFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, nameError);
        QFETCH(QString, emailError);
        ContactsFormController c;
        c.setName(name);
        c.email = email;
        const int depth = Navigator::instance().depth();
        QCOMPARE(c.handleSubmit(), nameError.isEmpty() && emailError.isEmpty());
        QCOMPARE(c.nameError(), nameError);
        QCOMPARE(c.emailError(), emailError);
        // Even a successful check leaves the form open and opens nothing over it.
        QCOMPARE(Navigator::instance().depth(), depth);
    }
};

QTEST_MAIN(TestContactsFormController)
#include "tst_contactsformcontroller.moc"
