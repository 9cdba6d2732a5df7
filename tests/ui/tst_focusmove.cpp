// The forms' "next" key: the current field lets go first, so the focus passes through the form's
// focus scope on its way to the next field; called from C++ and through FocusMove in QML.
#include "ui/helpers/focusmove.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

// Pulls in the statically linked QML plugin, which the form's import of NeltoPos.Ui needs at run
// time.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)

namespace {
// A form scope with two fields and a nested scope holding a third; `move` calls the QML entry.
const char *kForm = R"(import QtQuick
import NeltoPos.Ui
Item {
    width: 300; height: 300
    property var log: []
    function move(context, current, next) { FocusMove.change(context, current, next) }
    FocusScope {
        objectName: "form"; anchors.fill: parent; focus: true
        TextInput { objectName: "name"; width: 100; height: 20; focus: true
                    onEditingFinished: parent.parent.log.push("name finished") }
        TextInput { objectName: "email"; y: 30; width: 100; height: 20 }
        FocusScope { objectName: "address"; y: 60; width: 100; height: 40
            TextInput { objectName: "street"; width: 100; height: 20 } }
    }
})";
} // namespace

class TestFocusMove : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QQuickView> m_view;

    // Finds an item by objectName at any depth below the root. An empty name gives nullptr, which
    // is how a row says that there is no next field.
    QQuickItem *item(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        return m_view->rootObject()->findChild<QQuickItem *>(name);
    }

private slots:
    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_view->engine());
        // The form is compiled from the string; the URL serves only as its name in errors and as
        // the base for relative paths.
        component.setData(kForm, QUrl(QStringLiteral("qrc:/form.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        m_view->setContent(QUrl(), nullptr, root);
        m_view->show();
        m_view->requestActivate();
        // Items get active focus only in a window that has it, so the checks must wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QCOMPARE(m_view->activeFocusItem(), item("name"));
    }

    void cleanup() { m_view.reset(); }

    void theFieldLetsGoBeforeTheNextIsAsked_data()
    {
        QTest::addColumn<bool>("fromQml");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("passes");
        // The expected passes are one log from two writers: the field's editingFinished handler
        // and the window's focus changes. Here the field finishes, its scope takes the focus, then
        // email gets it.
        QTest::newRow("a field of the same scope") << false << "name" << "email"
            << QStringList{"name finished", "form", "email"};
        QTest::newRow("a field in a nested scope") << false << "name" << "street"
            << QStringList{"name finished", "form", "street"};
        // street has no editingFinished handler, so the log starts with its own scope, address;
        // form does not appear.
        QTest::newRow("out of a nested scope: through its own scope") << false << "street" << "email"
            << QStringList{"address", "email"};
        QTest::newRow("no next field: the scope keeps it") << false << "name" << QString()
            << QStringList{"name finished", "form"};
        QTest::newRow("through QML") << true << "name" << "email" << QStringList{"name finished", "form", "email"};
    }

    void theFieldLetsGoBeforeTheNextIsAsked()
    {
        QFETCH(bool, fromQml);
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QStringList, passes);
        QQuickItem *root = m_view->rootObject();
        item(current)->forceActiveFocus();
        // Cleared only after the start field has the focus: going from name to street already logs
        // name's finish.
        root->setProperty("log", QVariantList());
        // The window's focus item after each change, beside the field's own reaction to losing it.
        QObject listening; // ends before the view, whose teardown moves the focus too
        connect(m_view.get(), &QQuickWindow::activeFocusItemChanged, &listening, [this, root] {
            // toList() gives a copy, so the list has to be written back after the append.
            QVariantList log = root->property("log").toList();
            QQuickItem *focused = m_view->activeFocusItem();
            log.append(focused ? focused->objectName() : QStringLiteral("nothing"));
            root->setProperty("log", log);
        });
        // The context stays name even when street is current, so the third row shows that the
        // scope passed through is the current field's own.
        QQuickItem *context = item("name");
        if (fromQml) {
            // Untyped QML parameters are QVariants to the meta-object system, so the items are
            // wrapped to match the signature of move.
            QVERIFY(QMetaObject::invokeMethod(root, "move", Q_ARG(QVariant, QVariant::fromValue(context)),
                                              Q_ARG(QVariant, QVariant::fromValue(item(current))),
                                              Q_ARG(QVariant, QVariant::fromValue(item(next)))));
        } else {
            handleChangeFocusField(context, item(current), item(next));
        }
        QCOMPARE(root->property("log").toStringList(), passes);
        QCOMPARE(m_view->activeFocusItem(), next.isEmpty() ? item("form") : item(next));
        // hasFocus() is about the field's place within its scope, not the window: street must also
        // stop being the item that address would hand the focus back to.
        QVERIFY(!item(current)->hasFocus());
    }
};

QTEST_MAIN(TestFocusMove)
#include "tst_focusmove.moc"
