#include "modules/dashboard/dashboardscontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "quickitems.h"
#include "recordingcart.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestkeyboard.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CloseCashierPlugin)

namespace {
const char *kHost = "import QtQuick\n"
                    "import NeltoPos.CloseCashier\n"
                    "Item {\n"
                    "    width: 1280; height: 800\n"
                    "    property var controller\n"
                    "    property bool isClose\n"
                    "    property alias sheet: s\n"
                    "    ModalCashierManagement { id: s; controller: parent.controller; isClose: parent.isClose }\n"
                    "}\n";

QStringList visibleTexts(QQuickItem *root)
{
    QStringList out;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickText"))
            out << child->property("text").toString();
        out << visibleTexts(child);
    }
    return out;
}
} // namespace

class TestCashierSheetScreen : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem *overlay() const { return m_view->contentItem(); }

    QQuickItem *show(DashboardsController *c, bool isClose)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setInitialProperties({{"controller", QVariant::fromValue<QObject *>(c)}, {"isClose", isClose}});
        m_view->setSource(QUrl::fromLocalFile(m_dir.filePath("host.qml")));
        if (m_view->status() != QQuickView::Ready)
            return nullptr;
        m_view->resize(1280, 800);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        QObject *sheet = m_view->rootObject()->property("sheet").value<QObject *>();
        if (!sheet || !QMetaObject::invokeMethod(sheet, "open"))
            return nullptr;
        if (!QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }))
            return nullptr;
        return m_view->rootObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        QFile host(m_dir.filePath("host.qml"));
        QVERIFY(host.open(QIODevice::WriteOnly));
        host.write(kHost);
    }
    void cleanupTestCase()
    {
        m_view.reset();
        DBProvider::db().close();
    }
    void init()
    {
        Navigator::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}}));
        // The cart's own shift read after a submit is the cart's business, not the sheet's.
        RecordingCart::install();
    }
    void cleanup() { m_view.reset(); }

    // The closing texts and panel only with the flag and an open shift.
    void textsByMode_data()
    {
        QTest::addColumn<bool>("isClose");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("panel");
        QTest::newRow("open a shift") << false << false << "input_initial_balance" << "save_initial_balance" << false;
        QTest::newRow("close the open shift") << true << true << "input_final_balance" << "save_final_balance" << true;
        QTest::newRow("close without a shift") << true << false << "input_initial_balance" << "save_initial_balance" << false;
        QTest::newRow("open while one is open") << false << true << "input_initial_balance" << "save_initial_balance" << false;
    }
    void textsByMode()
    {
        QFETCH(bool, isClose);
        QFETCH(bool, open);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(bool, panel);
        if (open)
            m_office->insert(SignedInOffice::kSlug, "shift_managements",
                             QJsonObject{{"id", "sh1"}, {"status", "on_process"}, {"date", "2026-12-27"}, {"time", "08:00:00"},
                                         {"cash_amount", QJsonObject{{"beginning_balance", 0}, {"mutation_in", 50000}}}});
        DashboardsController c;
        if (open && !isClose)
            waitTask(c.getSummaryCashier());
        QVERIFY(show(&c, isClose));
        QTRY_VERIFY(!c.isLoadingCashier());
        const QStringList texts = visibleTexts(overlay());
        QVERIFY2(texts.contains(Lang::t(title)), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains(Lang::t(button)));
        QCOMPARE(texts.contains(Lang::t("final_balance_system")), panel);
        if (panel)
            QVERIFY(texts.contains("-")); // nothing typed: no difference yet
    }

    void fieldTakesDigitsAndRequiresAValue()
    {
        DashboardsController c;
        QVERIFY(show(&c, false));
        QQuickItem *field = findItem(overlay(), "modalInputField");
        QVERIFY(field);
        QQuickItem *submit = findItem(overlay(), "modalInputSubmit");
        QVERIFY(submit);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, submit->mapToScene(QPointF(submit->width() / 2, submit->height() / 2)).toPoint());
        QTRY_COMPARE(field->property("errorText").toString(), Lang::t("field_required"));
        QTest::qWait(50);
        QVERIFY(m_office->requests().isEmpty());

        field->setProperty("text", QString());
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QQuickItem *editor = field->property("field").value<QQuickItem *>();
        QVERIFY(editor);
        editor->forceActiveFocus();
        for (const char ch : QByteArray("12a50"))
            QTest::keyClick(m_view.get(), ch);
        QTRY_COMPARE(field->property("text").toString(), QString("1.250"));
        QCOMPARE(c.cashAmount(), QString("1.250"));
    }
};

QTEST_MAIN(TestCashierSheetScreen)
#include "tst_cashiersheetscreen.moc"
