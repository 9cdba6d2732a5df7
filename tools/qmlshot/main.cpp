// Renders one QML file (an Item or a Window) offscreen at a given size and writes a PNG, so that
// components and screens can be looked at without a display.
#include "ui/helpers/bridges.h"

#include "core/container.h"
#include "core/lang.h"
#include "store/dbprovider.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#ifdef POS_QMLSHOT_FAKE_PRINTERS
#include "fakeconnectionmanager.h"
#endif

// Statically linked QML plugins must be imported by name, or the QML files that import their
// modules fail to load.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PrinterPlugin)

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Render a QML file to a PNG."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("QML file"));
    parser.addPositionalArgument(QStringLiteral("size"), QStringLiteral("WIDTHxHEIGHT"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file"));
    QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Milliseconds to wait before the grab."),
                             QStringLiteral("ms"), QStringLiteral("400"));
    QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Language code (en, id)."),
                            QStringLiteral("code"), QStringLiteral("en"));
    QCommandLineOption mobile(QStringLiteral("mobile"),
                              QStringLiteral("Pretend to run on a phone or tablet system (not a desktop one)."));
    QCommandLineOption property(QStringLiteral("set"), QStringLiteral("Sets a root property (name=value)."),
                                QStringLiteral("name=value"));
    // The local store to read, for views that draw from it (a demo's synced store).
    QCommandLineOption store(QStringLiteral("store"), QStringLiteral("Folder of the local store to read."),
                             QStringLiteral("folder"));
    parser.addOption(store);
    // Printer searches find a few scripted Bluetooth and USB printers, and connecting them succeeds.
    QCommandLineOption printers(QStringLiteral("printers"), QStringLiteral("Scripted printers for the device search."));
    parser.addOption(printers);
    parser.addOption(property);
    parser.addOption(delay);
    parser.addOption(lang);
    parser.addOption(mobile);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp() ends the process, so the three arguments exist below.
    if (args.size() != 3)
        parser.showHelp(2);
    const QStringList wh = args.at(1).split(u'x');
    // value() gives an empty string for a missing part, and toInt() gives 0 for text that is no
    // number. So "1280x800" passes, while "1280" leaves a height of 0 and is refused.
    const int width = wh.value(0).toInt();
    const int height = wh.value(1).toInt();
    if (width <= 0 || height <= 0) {
        qCritical("size must be WIDTHxHEIGHT");
        return 2;
    }

    // Language, store, system kind and window size are set before any QML is created, so the first
    // evaluation of its bindings already sees them.
    Lang::instance()->setLanguage(parser.value(lang));
    if (parser.isSet(store))
        DBProvider::setDatabaseFolder(parser.value(store));
    Device::instance()->setDesktopSystem(!parser.isSet(mobile));
#ifdef POS_QMLSHOT_FAKE_PRINTERS
    // Declared before the engine and therefore destroyed after it. The manager is given only this
    // local's address, which is why the instance is cleared again at the end of main.
    FakeConnectionManager fakePrinters;
    if (parser.isSet(printers)) {
        fakePrinters.bluetoothDevices = {{"RPP02N", "86:67:7A:10:2F:01", "", ""},
                                         {"Kitchen 80", "86:67:7A:10:2F:02", "", ""},
                                         {"BT Printer", "DC:0D:30:A1:44:9C", "", ""}};
        fakePrinters.usbDevices = {{"TM-T82", "/dev/usb/lp0", "04b8", "0202"}};
        PrinterConnectionManager::setInstance(&fakePrinters);
    }
#endif
    Device::instance()->setWindowSize(width, height);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A relative path is taken from the working directory; an absolute one is kept as it is.
    QQmlComponent component(&engine, QUrl::fromLocalFile(QDir::current().absoluteFilePath(args.at(0))));
    // Used only when the root is an Item, which needs a window to be drawn in. A root that is
    // itself a Window is shown directly.
    auto ownWindow = std::make_unique<QQuickWindow>();
    if (component.isError()) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    QVariantMap initial;
    for (const QString &pair : parser.values(property)) {
        // Splits at the first equals sign, so "title=a=b" sets title to "a=b". Pairs without a
        // name or without the sign are skipped, and for a repeated name the last value stays.
        // Values are passed as strings.
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            initial.insert(pair.left(eq), pair.mid(eq + 1));
    }
    // The properties are set during creation, so this also satisfies required properties of the
    // root, which could not be set afterwards.
    QObject *root = component.createWithInitialProperties(initial);
    if (!root) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item) {
            qCritical("the root object is neither an Item nor a Window");
            return 1;
        }
        // Sets the visual parent only. Ownership stays with main, which deletes the root itself.
        item->setParentItem(ownWindow->contentItem());
        item->setSize(QSizeF(width, height));
        window = ownWindow.get();
    }
    window->setColor(Qt::white);
    window->resize(width, height);
    Device::instance()->attach(window);
    window->show();

    int status = 0;
    // The grab waits in the event loop so that loading, layout and animations can go on first. The
    // lambda refers to locals of main, which outlive app.exec(), and its quit() is what ends that
    // call, whether or not the picture was written.
    QTimer::singleShot(parser.value(delay).toInt(), &app, [&] {
        const QImage image = window->grabWindow();
        // The picture format follows the suffix of the output name, so an unknown suffix ends here
        // with status 1.
        if (image.isNull() || !image.save(args.at(2))) {
            qCritical("could not write the picture");
            status = 1;
        }
        app.quit();
    });
    app.exec();
    // The root must go while its engine and the window holding it still exist; both are locals
    // destroyed later, when main returns.
    delete root;
#ifdef POS_QMLSHOT_FAKE_PRINTERS
    // The printer controller goes before the scripted printers it listens to.
    Container::instance().reset();
    // Clears the pointer before fakePrinters is destroyed on return, so it does not dangle during
    // the rest of the shutdown.
    PrinterConnectionManager::setInstance(nullptr);
#endif
    return status;
}
