// Creating, editing and deleting variant types through the shared controller, over the stand-in
// back office: option codes, the list order after a creation, the forced edit and the form reset.
#include "modules/product-attributes/controllers/variantcontroller.h"

#include "core/lang.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// The first group is greedy, so it takes everything up to the last hyphen: "Small-AB12CD" gives
// "Small", and a name with hyphens of its own stays whole.
const QRegularExpression kCode(QStringLiteral("^(.+)-[A-Z0-9]{6}$"));

// The code of the option has the generated form already, so an edit that replaced it would still
// match kCode. Cases therefore compare it with the exact text.
QJsonObject sizeType()
{
    return {{"id", "t-1"}, {"name", "Size"},
            {"options", QJsonArray{QJsonObject{{"id", "o-1"}, {"name", "Small"}, {"code", "Small-OLD001"}}}}};
}

void typeIn(VariantController &c, const QString &name, const QStringList &options)
{
    // The name comes first, and each row is filled before the next is added, because onAdd adds
    // nothing while the name and the row are empty.
    c.typeNameField = name;
    for (int i = 0; i < options.size(); ++i) {
        // The form starts with one empty row, so two options need a single onAdd.
        if (i >= c.optionDrafts.size())
            c.onAdd();
        c.changeNameVariant(options.at(i), i);
    }
}
} // namespace

// The cases fill the form through typeIn or setFormField, wait for onSave, and then compare the
// requests, the questions and the state of the form. Snacks and dialogs come from singletons and
// are gathered in the lists below, which init empties.
class TestVariantTypeForm : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;
    QStringList m_snacks;
    QStringList m_questions;
    // The reply to the next dialog. init does not reset it, so a case that expects a question sets
    // it first.
    bool m_answer = true;

    // Keeps the order in which the requests were logged, so last() is the newest and at(0) the
    // first try.
    QList<LoggedRequest> requests(const QString &method) const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method)
                out << r;
        return out;
    }

private slots:
    void initTestCase()
    {
        // Connected once for the run, since the notifier and the navigator are singletons that
        // outlive the single cases.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
        connect(&Navigator::instance(), &Navigator::pagePushed, this,
                [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
                    // Ordinary pages arrive through the same signal and await no answer.
                    if (!dialog)
                        return;
                    m_questions << props.value("message").toString();
                    const bool answer = m_answer;
                    // Answered from the event loop and not inside the slot, so the push has
                    // returned before its answer arrives. Id and answer are captured by value
                    // because the slot is over by then.
                    QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
                });
    }
    void init()
    {
        // The navigator is reset first so that no page from an earlier case is left open when the
        // lists are emptied.
        Navigator::instance().reset();
        m_snacks.clear();
        m_questions.clear();
        QVERIFY(m_office.start(QJsonObject{{"product_variant_categories", QJsonArray{sizeType()}}}));
    }

    void createdTypesLeadTheListWithTheirOptionsChosen()
    {
        VariantController c;
        // Loads the list first, so the new types have an existing entry, Size, to be placed
        // before.
        waitTask(c.get(VariantController::listQuery()));
        typeIn(c, "Weight", {"Small", "Large"});
        waitTask(c.onSave());
        const QJsonObject body = requests("POST").last().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Weight"));
        const QJsonArray options = body.value("options").toArray();
        QCOMPARE(options.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto m = kCode.match(options.at(i).toObject().value("code").toString());
            QVERIFY(m.hasMatch());
            // The part before the six characters is the option's own name, so Small gets a code of
            // the form Small-XXXXXX.
            QCOMPARE(m.captured(1), options.at(i).toObject().value("name").toString());
        }
        QCOMPARE(c.variantCategories.results.first().name, QStringLiteral("Weight"));
        QVERIFY(c.variantCategories.results.first().isNewData);
        // Both options of the new type are chosen without any selection by the user.
        QCOMPARE(c.selectedOptionIds.size(), 2);
        // the form is back to an empty creation
        QVERIFY(c.typeNameField.isEmpty() && !c.isEdit() && !c.isSaving());
        // An empty creation form still has one blank row, the same state a new controller starts
        // with.
        QCOMPARE(c.optionNameFields, QStringList{QString()});

        typeIn(c, "Colour", {"Red"});
        waitTask(c.onSave());
        QStringList names;
        for (const VariantCategory &t : c.variantCategories.results)
            names << t.name;
        // New types go before the loaded ones but keep their own order of creation, so Colour
        // comes after Weight and not at the top.
        QCOMPARE(names, (QStringList{"Weight", "Colour", "Size"}));
    }

    void editKeepsCodesAndSendsAddedRowsWithoutId()
    {
        VariantController c;
        // Loading a type this way puts the form in edit mode, which makes onSave send a PUT in
        // place of a POST.
        c.setFormField(VariantCategory::fromJson(sizeType()));
        c.onAdd();
        // Row 0 is the stored Small, so the added row is index 1.
        c.changeNameVariant("Huge", 1);
        waitTask(c.onSave());
        const QJsonObject body = requests("PUT").last().json().toObject();
        const QJsonArray options = body.value("options").toArray();
        // The stored code goes back unchanged, while the added row below gets a generated one.
        QCOMPARE(options.at(0).toObject().value("code").toString(), QStringLiteral("Small-OLD001"));
        QCOMPARE(options.at(1).toObject().value("id").toString(), QString());
        QVERIFY(kCode.match(options.at(1).toObject().value("code").toString()).hasMatch());
        QCOMPARE(body.value("is_force_update").toBool(), false);
        QVERIFY(!c.isEdit());
    }

    void alreadyUsedAsksToForce_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("force") << true;
        QTest::newRow("cancel") << false;
    }
    void alreadyUsedAsksToForce()
    {
        QFETCH(bool, confirm);
        // Set before the save, because the slot made in initTestCase reads it when the question
        // opens.
        m_answer = confirm;
        // The fault strikes once, so the forced second PUT gets through to the office.
        m_office->addFault("PUT", ".*", Fault{.times = 1, .status = 400,
                                            .body = R"({"error":{"code":400,"message":"Option already used"}})"});
        VariantController c;
        c.setFormField(VariantCategory::fromJson(sizeType()));
        c.onAdd();
        c.changeNameVariant("Huge", 1);
        waitTask(c.onSave());
        // The question shows the server's own message.
        QCOMPARE(m_questions, QStringList{"Option already used"});
        const QList<LoggedRequest> puts = requests("PUT");
        // Confirming sends the rejected PUT and a forced one. Cancelling leaves it at the rejected
        // one.
        QCOMPARE(puts.size(), confirm ? 2 : 1);
        QVERIFY(!c.isSaving());
        QCOMPARE(c.isEdit(), !confirm); // a cancel leaves the form open with its input
        if (confirm) {
            QJsonObject first = puts.at(0).json().toObject();
            const QJsonObject second = puts.at(1).json().toObject();
            QCOMPARE(second.value("is_force_update").toBool(), true);
            first.insert("is_force_update", true);
            // Generated codes differ from one call to the next, so equal options show that the
            // second try reuses those of the first.
            QCOMPARE(second.value("options"), first.value("options")); // codes of the first try stay
        }
    }

    void failuresKeepTheFormAndClearBusy_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<Fault>("fault");
        // One row fails with an answer from the server and the other without any, so both ways out
        // of onSave are covered, once for a creation and once for an edit.
        QTest::newRow("create rejected") << false << Fault{.times = 1, .status = 500, .body = "{}"};
        QTest::newRow("edit without connection") << true << Fault{.times = 1, .drop = Fault::DropAfterHandling};
    }
    void failuresKeepTheFormAndClearBusy()
    {
        QFETCH(bool, edit);
        QFETCH(Fault, fault);
        m_office->addFault(edit ? "PUT" : "POST", ".*", fault);
        VariantController c;
        if (edit)
            c.setFormField(VariantCategory::fromJson(sizeType()));
        else
            typeIn(c, "Weight", {"Small"});
        bool thrown = false;
        try {
            waitTask(c.onSave());
        } catch (...) {
            thrown = true;
        }
        QVERIFY(thrown);
        // The busy flag has to be cleared on the way out too, or the form would go on showing a
        // save in progress.
        QVERIFY(!c.isSaving());
        QCOMPARE(c.typeNameField, edit ? QStringLiteral("Size") : QStringLiteral("Weight"));
        QCOMPARE(c.isEdit(), edit);
    }

    void rowsAndValidation()
    {
        VariantController c;
        c.onAdd(); // empty name and row: no row added
        QCOMPARE(c.optionDrafts.size(), 1);
        typeIn(c, "Size", {"Small", "Medium", "Large"});
        // Removes Medium from the drafts and from the text fields. Both lists must shrink
        // together, because rows are addressed by one index.
        c.deleteField(1);
        QCOMPARE(c.optionNameFields, (QStringList{"Small", "Large"}));
        QCOMPARE(c.optionDrafts.at(1).name, QStringLiteral("Large"));
        // An existing row is emptied, which makes the form invalid although the type name and the
        // other option are filled.
        c.changeNameVariant(QString(), 1);
        const int before = m_office->requests().size();
        waitTask(c.onSave());
        // An invalid form ends onSave quietly: no exception and no request, just validation
        // switched on so that the fields can show their errors.
        QCOMPARE(m_office->requests().size(), before);
        QVERIFY(c.autovalidate());
    }

    void deletionNamesTheTypeAndReloads()
    {
        VariantController c;
        waitTask(c.deleteCategory(VariantCategory::fromJson(sizeType())));
        QCOMPARE(requests("DELETE").last().path, QStringLiteral("/product_variant_categories/t-1"));
        // The snack carries the name of the deleted type in quotes, followed by the translated
        // text.
        QCOMPARE(m_snacks.last(), QStringLiteral("\"Size\" ") + Lang::t("delete_success"));
        // The list is fetched again after the deletion. That request may not be logged yet when
        // the task ends, so the check polls for it.
        QTRY_VERIFY(!requests("GET").isEmpty());
    }
};

QTEST_MAIN(TestVariantTypeForm)
#include "tst_varianttypeform.moc"
