#include "app/startup.h"

#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// What the executable settles before its window: a reachable display and the scene graph.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void softwareRenderers_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("swrast") << "Software Rasterizer" << true;
        QTest::newRow("zink on llvmpipe") << "zink (llvmpipe (LLVM 15.0.6, 256 bits))" << true;
        QTest::newRow("WARP") << "D3D12 (Microsoft Basic Render Driver)" << true;
        QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("AMD, built with LLVM") << "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)" << false;
        QTest::newRow("NVIDIA") << "NVIDIA GeForce GTX 1050/PCIe/SSE2" << false;
        QTest::newRow("virgl") << "virgl" << false;
    }
    void softwareRenderers()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(Startup::isSoftwareRenderer(renderer), software);
    }

    void missingDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("hint");
        const QStringList app{QStringLiteral("/opt/pos/neltovemo")};
        QTest::newRow("nothing") << app << QStringList() << true;
        QTest::newRow("X display") << app << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("Wayland display") << app << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
        QTest::newRow("offscreen") << app << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("offscreen argument") << (app + QStringList{"-platform", "offscreen"}) << QStringList() << false;
        QTest::newRow("offscreen long argument") << (app + QStringList{"--platform", "offscreen"}) << QStringList() << false;
        QTest::newRow("argument over environment")
            << (app + QStringList{"-platform", "xcb"}) << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        QTest::newRow("xcb without DISPLAY") << app << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("xcb with options") << app << QStringList{"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=:1"} << false;
        QTest::newRow("xcb, then offscreen") << app << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << false;
        QTest::newRow("wayland, left to Qt") << app << QStringList{"QT_QPA_PLATFORM=wayland"} << false;
    }
    void missingDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, hint);
        QProcessEnvironment env;
        for (const QString &pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const QString text = Startup::missingDisplay(arguments, env);
        QCOMPARE(!text.isEmpty(), hint);
        if (hint) {
            QVERIFY2(text.startsWith(u"neltovemo: "), qPrintable(text));
            QVERIFY2(text.contains(u"QT_QPA_PLATFORM=offscreen"), qPrintable(text));
        }
    }

    // Rows in order: the user's choices first, as picking the software scene graph cannot be undone.
    void sceneGraph_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::newRow("QT_QUICK_BACKEND") << "QT_QUICK_BACKEND=rhi";
        QTest::newRow("QSG_RHI_BACKEND") << "QSG_RHI_BACKEND=opengl";
        QTest::newRow("none") << "";
    }
    void sceneGraph()
    {
        QFETCH(QString, variable);
        QProcessEnvironment env;
        if (!variable.isEmpty())
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const QString why = Startup::chooseSceneGraph(env);
        const bool software = QQuickWindow::sceneGraphBackend() == u"software";
        if (!variable.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QVERIFY(!software);
        } else {
            QCOMPARE(software, !why.isEmpty());
        }
    }

    // The executable itself: the hint instead of Qt's abort, and the smoke test's status.
    void executable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        const QString hint = QStringLiteral("without a window: QT_QPA_PLATFORM=offscreen");
        QTest::newRow("no display") << QStringList() << QStringList() << 2 << hint;
        QTest::newRow("display not reachable")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:1999"} << 2 << hint;
        QTest::newRow("smoke test offscreen")
            << QStringList{"--smoke-test"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 0 << QString();
    }
    void executable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, output);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("POS_SETTINGS"), home.filePath(QStringLiteral("settings.ini")));
        for (const QString &pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(POS_APP_EXECUTABLE), arguments);
        QVERIFY(app.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(app.readAllStandardError());
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == status, qPrintable(err));
        QVERIFY2(err.contains(output), qPrintable(err));
        QVERIFY2(!err.contains(u"Reinstalling the application"), qPrintable(err));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
