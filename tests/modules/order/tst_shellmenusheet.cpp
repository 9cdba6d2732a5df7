// The product menu's side sheet in the running shell: the window opens it as a dialog even though
// the sheet has a cancel() function of its own (the shell answers only signals of that name).
#include "runningshell.h"

#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

class TestShellMenuSheet : public QObject
{
    Q_OBJECT

    RunningShell m_shell;

private slots:
    void initTestCase() { QVERIFY(m_shell.start()); }
    void cleanupTestCase() { m_shell.stop(); }

    void theSideSheetOpens()
    {
        const QJsonObject item{{"id", "i1"}, {"name", "Americano Regular"}, {"unit_price", 20000}};
        const QJsonObject entry{{"id", "e1"}, {"name", "Americano"}, {"products", QJsonArray{item, item}}};
        Navigator::instance().goDialog(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml")),
                                       {{QStringLiteral("product"), entry.toVariantMap()}});
        QObject *sheet = nullptr;
        QTRY_VERIFY((sheet = m_shell.window()->findChild<QObject *>(QStringLiteral("showMenuProductLandscape")))
                    && sheet->property("opened").toBool());
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_COMPARE(Navigator::instance().depth(), 1);
    }
};

QTEST_MAIN(TestShellMenuSheet)
#include "tst_shellmenusheet.moc"
