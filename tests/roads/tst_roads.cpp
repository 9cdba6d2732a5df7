#include "escposdecoder.h"
#include "fakenetworkprinter.h"
#include "modules/printer/escpos/escposreader.h"
#include "records/printer/printersetting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The codes a cashier scans, in order, and the cash handed over.
const QStringList kCodes{"MNM-001", "MNM-002", "MNM-003", "MRG-001", "MRG-002",
                         "SBK-002", "SBK-003", "SBK-006", "RMH-001", "RMH-003"};
const int kCash = 150000;
// Scanner pace: a key every 5 ms.
const QString kKeyDelay = QStringLiteral("5");
// The buttons' blue.
const QString kBlue = QStringLiteral("#2D98DA");

// Polls until the check holds or the deadline passes; the event loop runs meanwhile (the printer
// takes its connections in this process).
bool waitFor(const std::function<bool()> &check, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!check()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QJsonValue parsed(const QVariant &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toString().toUtf8());
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// The first value found under any of the keys.
QJsonValue pick(const QJsonObject &o, const QStringList &keys)
{
    for (const QString &k : keys)
        if (o.contains(k))
            return o.value(k);
    return {};
}

} // namespace

// The till's network cable to the stand-in: the app talks to this port and every connection is
// passed on to the stand-in's own. Pulled, it cuts the connections it carries and refuses new ones,
// as a till whose cable is out (the app's reachability probe asks it too); plugged in again, it
// passes them on once more.
class Cable : public QObject
{
public:
    bool start(quint16 officePort)
    {
        m_officePort = officePort;
        connect(&m_server, &QTcpServer::newConnection, this, &Cable::pass);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = m_server.serverPort();
        return true;
    }
    quint16 port() const { return m_port; }

    void pull()
    {
        m_server.close();
        for (QTcpSocket *s : findChildren<QTcpSocket *>())
            s->abort();
    }
    bool plugIn() { return m_server.listen(QHostAddress::LocalHost, m_port); }
    // The stand-in hangs: connections are taken and never answered (a server that stopped
    // answering behind a network that is still up).
    void hang() { m_hanging = true; }

private:
    void pass()
    {
        while (QTcpSocket *app = m_server.nextPendingConnection()) {
            app->setParent(this);
            if (m_hanging) {
                connect(app, &QTcpSocket::readyRead, app, [app] { app->readAll(); });
                continue;
            }
            auto *office = new QTcpSocket(this);
            // A hanging stand-in answers nothing, also on the connections open before.
            connect(app, &QTcpSocket::readyRead, office, [this, app, office] {
                const QByteArray bytes = app->readAll();
                if (!m_hanging)
                    office->write(bytes);
            });
            connect(office, &QTcpSocket::readyRead, app, [this, app, office] {
                const QByteArray bytes = office->readAll();
                if (!m_hanging)
                    app->write(bytes);
            });
            for (auto [from, to] : {std::pair{app, office}, std::pair{office, app}}) {
                connect(from, &QTcpSocket::disconnected, to, [from, to] {
                    to->disconnectFromHost();
                    from->deleteLater();
                });
            }
            office->connectToHost(QHostAddress::LocalHost, m_officePort);
        }
    }

    QTcpServer m_server;
    quint16 m_officePort = 0;
    quint16 m_port = 0;
    bool m_hanging = false;
};

// One till: its own X display with a window manager, the stand-in back office on a free port, a
// network printer on a loopback address of its own, and the app with its own state folders.
class Till
{
public:
    ~Till() { stop(); }

    QString why;
    QTemporaryDir root;
    QString display;
    int port = 0;
    std::unique_ptr<FakeNetworkPrinter> printer;
    QProcess xvfb, wm, office, app;
    QByteArray officeLog;
    QString window;
    // Set before start(): the app's extra environment (POS_OS for a tablet) and preferences it
    // finds already stored.
    QMap<QString, QString> appEnvironment;
    QVariantMap storedPreferences;
    // Set before start(): the app reaches the stand-in through a cable the road can pull.
    bool throughCable = false;
    Cable cable;

    QString configHome() const { return root.filePath(QStringLiteral("config")); }
    QString appFolder() const { return configHome() + QStringLiteral("/Nelto/NeltoVEMO"); }
    // A phone's or tablet's store has a name of its own.
    QString storeFile() const
    {
        const QString os = appEnvironment.value(QStringLiteral("POS_OS"));
        const bool mobile = os == u"android" || os == u"ios";
        return root.filePath(QStringLiteral("data/Nelto/NeltoVEMO/") + (mobile ? "nelto_vemo_resto.db" : "nelto_vemo.db"));
    }
    QString officeFile() const { return root.filePath(QStringLiteral("office.db")); }

    // The app's resident memory now and at its peak, in MB (the benchmark reads them).
    QPair<double, double> appMemory() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(app.processId()));
        double now = 0, peak = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                const QList<QByteArray> words = line.simplified().split(' ');
                if (words.size() >= 2 && (words[0] == "VmRSS:" || words[0] == "VmHWM:"))
                    (words[0] == "VmRSS:" ? now : peak) = words[1].toDouble() / 1024.0;
            }
        }
        return {now, peak};
    }

    int screenHeight = 0;

    bool start(const QString &screen)
    {
        screenHeight = screen.section(u'x', 1, 1).toInt();
        if (!startDisplay(screen) || !startOffice() || !startPrinter() || !startApp())
            return false;
        return true;
    }

    void stop()
    {
        for (QProcess *p : {&app, &office, &wm, &xvfb}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    // xdotool on this display; its standard output.
    QByteArray xdo(const QStringList &args, int ms = 30000)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return p.readAllStandardOutput();
    }

    QSize windowSize()
    {
        QSize s;
        for (const QByteArray &line : xdo({"getwindowgeometry", "--shell", window}).split('\n')) {
            if (line.startsWith("WIDTH="))
                s.setWidth(line.mid(6).toInt());
            if (line.startsWith("HEIGHT="))
                s.setHeight(line.mid(7).toInt());
        }
        return s;
    }

    // The colour of one pixel of the screen, "#RRGGBB".
    QString pixel(int x, int y)
    {
        QProcess p;
        // Eight bits a channel: a deeper screen's colour would read as a longer text.
        p.start(QStringLiteral("import"), {"-display", display, "-window", "root", "-crop",
                                          QStringLiteral("1x1+%1+%2").arg(x).arg(y), "-depth", "8", "txt:-"});
        if (!p.waitForFinished(10000))
            return {};
        const QByteArray out = p.readAllStandardOutput();
        const qsizetype at = out.indexOf('#', out.indexOf('\n'));
        return at < 0 ? QString() : QString::fromLatin1(out.mid(at, 7));
    }

    // The stand-in's request log so far.
    QByteArray requests()
    {
        officeLog += office.readAll();
        return officeLog;
    }

    // The log has taken no new line for a while: the app's start-up requests are over.
    bool officeQuiet(int quietMs, int deadlineMs)
    {
        QElapsedTimer total, still;
        total.start();
        still.start();
        qsizetype seen = requests().size();
        while (total.elapsed() < deadlineMs) {
            QTest::qWait(50);
            if (requests().size() != seen) {
                seen = officeLog.size();
                still.restart();
            } else if (still.elapsed() >= quietMs) {
                return true;
            }
        }
        return false;
    }

    // Rows of a query on the app's store, opened afresh each time (the app writes meanwhile).
    QList<QVariantMap> query(const QString &file, const QString &sql)
    {
        QList<QVariantMap> rows;
        if (!QFile::exists(file))
            return rows;
        const QString name = QStringLiteral("roads-%1").arg(quintptr(this)) + file;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql)) {
                    while (q.next()) {
                        QVariantMap row;
                        for (int i = 0; i < q.record().count(); ++i)
                            row.insert(q.record().fieldName(i), q.value(i));
                        rows << row;
                    }
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }

    // The cashier printer the app prints receipts on, stored as its printer screen would.
    bool seedPrinter()
    {
        const QString name = QStringLiteral("roads-seed-%1").arg(quintptr(this));
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storeFile());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                SelectedPrinter device;
                device.namePrinter = QStringLiteral("Road printer");
                device.ip = printer->address();
                device.port = QStringLiteral("9100");
                device.typePrinter = PrinterConnectionKind::network;
                device.state = true;
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO setting_printers (id,selected_printer,type,paper_size,all_receipt,"
                                         "order_ticket,delivery_address,product_category) VALUES (?,?,?,?,?,?,?,?)"));
                q.addBindValue(QStringLiteral("road-printer"));
                q.addBindValue(QString::fromUtf8(QJsonDocument(device.toJson()).toJson(QJsonDocument::Compact)));
                q.addBindValue(QStringLiteral("cashier"));
                q.addBindValue(QStringLiteral("80 x 100 mm"));
                q.addBindValue(1);
                q.addBindValue(0);
                q.addBindValue(0);
                q.addBindValue(QStringLiteral("[]"));
                ok = q.exec();
                if (!ok)
                    why = QStringLiteral("printer not stored: ") + q.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

private:
    bool startDisplay(const QString &screen)
    {
        // The server picks a free display number and tells it: no clash with tests beside.
        xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp"});
        QByteArray out;
        if (!waitFor([&] {
                out += xvfb.readAllStandardOutput();
                return out.contains('\n') || xvfb.state() == QProcess::NotRunning;
            }, 20000) || !out.contains('\n')) {
            why = QStringLiteral("Xvfb gave no display number: ") + QString::fromUtf8(xvfb.readAllStandardError());
            return false;
        }
        display = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
        const QString ready = root.filePath(QStringLiteral("wm-ready"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        wm.setProcessEnvironment(env);
        wm.start(QStringLiteral("openbox"), {"--startup", "touch " + ready});
        if (!waitFor([&] { return QFile::exists(ready); }, 20000)) {
            why = QStringLiteral("the window manager did not start on ") + display;
            return false;
        }
        return true;
    }

    bool startOffice()
    {
        QDir().mkpath(appFolder());
        port = freePort();
        QFile in(QStringLiteral(POS_DEMO_SETTINGS));
        QFile settings(appFolder() + QStringLiteral("/settings.ini"));
        if (!in.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly)) {
            why = QStringLiteral("demo settings not written");
            return false;
        }
        if (throughCable && !cable.start(quint16(port))) {
            why = QStringLiteral("the cable has no port");
            return false;
        }
        const int appPort = throughCable ? cable.port() : port;
        QString text = QString::fromUtf8(in.readAll());
        text.replace(QStringLiteral("@API@"), QStringLiteral("http://127.0.0.1:%1/api/v2").arg(appPort));
        text.replace(QStringLiteral("@BASE@"), QStringLiteral("http://127.0.0.1:%1").arg(appPort));
        settings.write(text.toUtf8());
        settings.close();
        office.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"--port", QString::number(port), "--demo", "--sign-in", "cashier@demo.test", "--client-preferences",
                         appFolder() + "/preferences.ini", "--db", officeFile(), "--log"};
        // A bigger catalogue beside the demo's (the benchmark's large store): POS_ROADS_EXTRA_ENTRIES.
        const int extra = qEnvironmentVariableIntValue("POS_ROADS_EXTRA_ENTRIES");
        if (extra > 0) {
            const QString seed = root.filePath(QStringLiteral("extra-entries.json"));
            if (!writeExtraEntries(seed, extra)) {
                why = QStringLiteral("the extra entries were not written");
                return false;
            }
            args << "--seed" << seed;
        }
        office.start(QStringLiteral(POS_BACKOFFICE_EXECUTABLE), args);
        if (!waitFor([&] { return requests().contains("listening on ") || office.state() == QProcess::NotRunning; }, 30000)
            || !officeLog.contains("listening on ")) {
            why = QStringLiteral("the stand-in did not start: ") + QString::fromUtf8(officeLog);
            return false;
        }
        return true;
    }

    // Entries of one item each, codes "XTR-00000" on, in the demo company's catalogue.
    static bool writeExtraEntries(const QString &path, int count)
    {
        QJsonArray entries;
        for (int i = 0; i < count; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString id = QStringLiteral("7e000000-0000-4000-8000-0000000") + n;
            const QString code = QStringLiteral("XTR-") + n;
            const QString name = QStringLiteral("Barang Uji ") + n;
            const QJsonObject catalog{{"id", id}, {"code", code}, {"name", name}};
            const QJsonObject item{{"id", QStringLiteral("7f000000-0000-4000-8000-0000000") + n}, {"code", code},
                                   {"name", name}, {"unit_price", 1000 + i % 50 * 500}, {"is_active", true},
                                   {"is_salable", true}, {"status", "available"}, {"catalog", catalog}};
            entries.append(QJsonObject{{"id", id}, {"code", code}, {"name", name}, {"is_active", true},
                                       {"is_add_on", false}, {"status", "available"}, {"products", QJsonArray{item}}});
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QJsonObject fixture{
            {"data", QJsonObject{{"toko-demo.demo", QJsonObject{{"vemo/product_catalogs", entries}}}}}};
        return file.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact)) > 0;
    }

    bool startPrinter()
    {
        printer = std::make_unique<FakeNetworkPrinter>();
        if (!printer->isReady()) {
            why = QStringLiteral("no loopback address for the printer");
            return false;
        }
        return true;
    }

    bool startApp()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("POS_SETTINGS"), appFolder() + QStringLiteral("/settings.ini"));
        env.insert(QStringLiteral("POS_PUSH_FOLDER"), root.filePath(QStringLiteral("push")));
        for (auto it = appEnvironment.cbegin(); it != appEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        if (throughCable) {
            env.insert(QStringLiteral("POS_REACHABILITY_CHECK_ADDRESSES"), QStringLiteral("127.0.0.1:%1").arg(cable.port()));
            env.insert(QStringLiteral("POS_REACHABILITY_TIMEOUT_MS"), QStringLiteral("500"));
        }
        if (!storedPreferences.isEmpty()) {
            QSettings prefs(appFolder() + QStringLiteral("/preferences.ini"), QSettings::IniFormat);
            for (auto it = storedPreferences.cbegin(); it != storedPreferences.cend(); ++it)
                prefs.setValue(it.key(), it.value());
        }
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(POS_APP_EXECUTABLE), {});
        if (!app.waitForStarted(10000)) {
            why = QStringLiteral("the app did not start");
            return false;
        }
        window = QString::fromLatin1(xdo({"search", "--sync", "--onlyvisible", "--class", "neltovemo"}).split('\n').value(0));
        if (window.isEmpty()) {
            why = QStringLiteral("the app's window was not mapped");
            return false;
        }
        // The store exists once the app has opened it; the printer goes in before any sale.
        if (!waitFor([&] { return !query(storeFile(), "SELECT name FROM sqlite_master WHERE name='setting_printers'").isEmpty(); },
                     20000)) {
            why = QStringLiteral("the app's store was not created");
            return false;
        }
        return seedPrinter();
    }
};

class TestRoads : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Till> till;

    void begin(const QString &screen, const std::function<void(Till &)> &prepare = {})
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(tool)));
        till = std::make_unique<Till>();
        if (prepare)
            prepare(*till);
        QVERIFY2(till->start(screen), qPrintable(till->why));
    }

    // A tap at (x, y) of the window.
    void tap(int x, int y)
    {
        till->xdo({"mousemove", "--window", till->window, QString::number(x), QString::number(y), "click", "1"});
    }

    // Taps until the check holds: a screen still starting or still moving in takes no tap, and a
    // tap that did land is not repeated while its screen comes up.
    bool tapUntil(int x, int y, const std::function<bool()> &check, int ms = 30000)
    {
        return waitFor([&] {
            tap(x, y);
            return waitFor(check, 2000);
        }, ms);
    }

    // The colour of a point of the window ("#RRGGBB"): the window fills the screen below its title bar.
    QString windowPixel(int x, int y)
    {
        const int titleBar = till->screenHeight - till->windowSize().height();
        return till->pixel(x, y + titleBar);
    }

    // The stand-in's sales invoices, newest last.
    QList<QJsonObject> officeInvoices()
    {
        QList<QJsonObject> out;
        for (const QVariantMap &row :
             till->query(till->officeFile(), "SELECT doc FROM records WHERE resource='sales_invoices' ORDER BY created_time"))
            out << parsed(row.value("doc")).toObject();
        return out;
    }

    // The stand-in's orders of a status.
    QList<QJsonObject> officeOrders(const QString &status)
    {
        QList<QJsonObject> out;
        for (const QVariantMap &row : till->query(till->officeFile(), "SELECT doc FROM records WHERE resource='orders'")) {
            const QJsonObject doc = parsed(row.value("doc")).toObject();
            if (doc.value("status").toString() == status)
                out << doc;
        }
        return out;
    }

    // The line codes of a stored sale, in order, "CODE x QTY".
    static QStringList lineCodes(const QJsonArray &lines)
    {
        QStringList out;
        for (const QJsonValue &v : lines) {
            const QJsonObject line = v.toObject();
            const QJsonObject product = line.value("product").toObject();
            // A line names its entry's code (the PLU the cashier scanned) in its product's catalogue.
            QString code = product.value("catalog").toObject().value("code").toString();
            if (code.isEmpty())
                code = pick(product, {"code", "plu", "sku"}).toString();
            out << QStringLiteral("%1 x %2").arg(code.isEmpty() ? pick(line, {"code", "plu"}).toString() : code,
                                                 QString::number(pick(line, {"quantity", "qty"}).toDouble()));
        }
        return out;
    }

    // An amount as a receipt prints it, with either grouping mark: 30380 -> "30[.,]380".
    static QString moneyPattern(double amount)
    {
        QString digits = QString::number(qint64(amount));
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QStringLiteral("[.,]"));
        return digits;
    }

    static QStringList expectedLines(const QStringList &codes)
    {
        QStringList out;
        for (const QString &c : codes)
            out << c + QStringLiteral(" x 1");
        return out;
    }

    // The cash paid on a stored sale: the payments' amounts together.
    static double cashPaid(const QJsonValue &payments)
    {
        double sum = 0;
        for (const QJsonValue &v : payments.toArray())
            sum += pick(v.toObject(), {"amount_origin", "amount"}).toDouble();
        return sum;
    }

    // The stand-in comes to hold the sale of this number (with this total, when one is given).
    bool reachesOffice(const QString &number, std::optional<double> total = std::nullopt)
    {
        return waitFor([&] {
            const QList<QJsonObject> sales = officeInvoices();
            return std::any_of(sales.cbegin(), sales.cend(), [&](const QJsonObject &s) {
                return s.value("number").toString() == number && (!total || s.value("total_amount").toDouble() == *total);
            });
        }, 20000);
    }

    // The receipt's texts once the printer has all of it (the cut ends it); empty, with the test
    // failed, when it never came whole or does not read.
    QString wholeReceipt()
    {
        if (!waitFor([&] { return till->printer->received().endsWith(QByteArrayLiteral("\x1dV0")); }, 20000)) {
            QTest::qFail("no whole receipt at the printer", __FILE__, __LINE__);
            return {};
        }
        const EscPosReading reading = readEscPos(till->printer->received());
        if (!reading.ok()) {
            QTest::qFail(qPrintable(reading.error), __FILE__, __LINE__);
            return {};
        }
        return EscPosDecoder::texts(reading.items).join(u'\n');
    }

    // Opens the shift from the order screen with a starting cash, by pointer and keys.
    void openShift()
    {
        // The first download's requests are over, so the order screen is up.
        // A large catalogue's first copy takes longer than the demo's.
        const int startUp = qEnvironmentVariableIntValue("POS_ROADS_EXTRA_ENTRIES") > 0 ? 600000 : 40000;
        QVERIFY2(till->officeQuiet(1500, startUp), "the stand-in kept taking requests");
        const QSize size = till->windowSize();
        till->xdo({"windowactivate", "--sync", till->window});
        // The "Open Cashier" bar along the bottom of the order screen, tapped until its dialog
        // shows (white in the middle of the screen): the screen takes no tap while it starts.
        QVERIFY2(waitFor([&] {
                     till->xdo({"mousemove", "--window", till->window, QString::number(size.width() / 2),
                                QString::number(size.height() - 20), "click", "1"});
                     return waitFor([&] { return till->pixel(size.width() / 2, 450) == "#FFFFFF"; }, 1500);
                 }, 30000),
                 "the starting-cash dialog did not open");
        // The amount, then the dialog's save button (the road of the sale is the keys' test).
        till->xdo({"type", "--delay", "20", "100000"});
        till->xdo({"mousemove", "--window", till->window, QString::number(size.width() / 2), "626", "click", "1"});
        QVERIFY2(shiftOpened(), "the shift was not opened with the starting cash");
    }

    // The open shift with its starting cash of 100000 is kept in the app's preferences.
    bool shiftOpened()
    {
        QFile prefs(till->appFolder() + QStringLiteral("/preferences.ini"));
        return waitFor([&] {
            if (!prefs.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = prefs.readAll();
            prefs.close();
            return text.contains("cashierManagement") && text.contains("beginning_balance\\\":100000");
        }, 15000);
    }

    // A desktop till that reaches the stand-in through the cable, its shift open.
    void beginThroughCable()
    {
        begin(QStringLiteral("1920x1080"), [](Till &t) { t.throughCable = true; });
        if (!QTest::currentTestFailed())
            openShift();
    }

    // The sales made on this till that wait for their upload.
    int waitingSales()
    {
        return int(till->query(till->storeFile(),
                               "SELECT number FROM sales_invoices WHERE number NOT LIKE 'DEMO-%' AND synced = 0").size());
    }

    // A sale by keys on the desktop: the entry row, F2 and Enter (the sheet's first customer, as a
    // sale needs one), the code and Enter, F1, the cash typed, F1.
    void sellByKeys(const QString &code, const QString &cash)
    {
        clickEntryRow();
        till->xdo({"key", "F2"});
        till->xdo({"key", "Return"});
        till->xdo({"type", "--delay", kKeyDelay, code});
        till->xdo({"key", "Return"});
        till->xdo({"key", "F1"});
        till->xdo({"type", "--delay", kKeyDelay, cash});
        till->xdo({"key", "F1"});
    }

    // The PLU cell of the grid's entry row.
    void clickEntryRow()
    {
        till->xdo({"mousemove", "--window", till->window, "150", "152", "click", "1"});
    }

    // The sales made on this till (the demo's own come down with the transactions list).
    QJsonObject storedSale(int index)
    {
        const QList<QVariantMap> rows = till->query(till->storeFile(),
                                                    "SELECT line_items, payments, total_amount, number, pos_payment_amount "
                                                    "FROM sales_invoices WHERE number NOT LIKE 'DEMO-%' ORDER BY rowid");
        if (rows.size() <= index)
            return {};
        const QVariantMap r = rows.at(index);
        return {{"lines", parsed(r.value("line_items"))},
                {"payments", parsed(r.value("payments"))},
                {"total", r.value("total_amount").toDouble()},
                {"handed", r.value("pos_payment_amount").toDouble()},
                {"number", r.value("number").toString()}};
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed() && till) {
            qWarning().noquote() << "stand-in log:\n" + QString::fromUtf8(till->requests().right(4000));
            qWarning().noquote() << "app output:\n" + QString::fromUtf8(till->app.readAll().right(4000));
            // What the screen showed, beside the test's build folder.
            const QString shot = QDir::current().filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
            QProcess::execute(QStringLiteral("import"), {"-display", till->display, "-window", "root", shot});
            qWarning().noquote() << "screen: " + shot;
        }
        till.reset();
    }

    // The desktop window fills the screen's available area and holds it.
    void window_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1920x1080") << "1920x1080";
        QTest::newRow("1366x768") << "1366x768";
    }
    void window()
    {
        QFETCH(QString, screen);
        begin(screen);
        const int width = screen.section(u'x', 0, 0).toInt();
        const int height = screen.section(u'x', 1, 1).toInt();
        QVERIFY2(waitFor([&] { return till->windowSize().width() == width; }, 20000),
                 qPrintable(QStringLiteral("window %1x%2 on a %3 screen")
                                .arg(till->windowSize().width())
                                .arg(till->windowSize().height())
                                .arg(screen)));
        // Less only the title bar.
        QVERIFY2(till->windowSize().height() > height - 60, qPrintable(QString::number(till->windowSize().height())));
    }

    // Ten codes at scanner speed, F1 at once, the cash at once, the pay key: the sale stored,
    // uploaded and printed as scanned and paid.
    void scannerSale()
    {
        begin(QStringLiteral("1920x1080"));
        openShift();
        if (QTest::currentTestFailed())
            return;
        const QPair<double, double> before = till->appMemory();
        clickEntryRow();
        // F2 and Enter: the first customer of the sheet, as a cashier picks one before scanning.
        till->xdo({"key", "F2"});
        till->xdo({"key", "Return"});
        // From the first key of the first code to the receipt's first byte (the benchmark reads it).
        QElapsedTimer t;
        qint64 firstByte = -1;
        QObject timing; // the stop watch's connection ends with this case
        connect(till->printer.get(), &FakeNetworkPrinter::bytesArrived, &timing, [&] {
            if (firstByte < 0)
                firstByte = t.elapsed();
        });
        t.start();
        // xdotool's "type" takes every word after it as text: one run per code, Enter, key.
        for (const QString &c : kCodes) {
            till->xdo({"type", "--delay", kKeyDelay, c});
            till->xdo({"key", "Return"});
        }
        till->xdo({"key", "F1"});
        till->xdo({"type", "--delay", kKeyDelay, QString::number(kCash)});
        till->xdo({"key", "F1"});

        // The stored sale.
        const bool stored = waitFor([&] { return !storedSale(0).isEmpty(); }, 20000);
        QVERIFY2(stored, "no sale stored after the pay key (the keys went elsewhere or checkout did not pay)");
        const QJsonObject sale = storedSale(0);
        const QStringList lines = lineCodes(sale.value("lines").toArray());
        QVERIFY2(lines == expectedLines(kCodes),
                 qPrintable(QStringLiteral("stored lines %1, scanned %2").arg(lines.join(", "), expectedLines(kCodes).join(", "))));
        const double total = sale.value("total").toDouble();
        // The cash line takes what is due; what was handed over is kept beside it.
        const double paid = cashPaid(sale.value("payments"));
        const double handed = sale.value("handed").toDouble();
        QVERIFY2(handed == kCash && paid == total,
                 qPrintable(QStringLiteral("cash handed %1 (line %2) where %3 was typed (total %4)")
                                .arg(handed, 0, 'f', 0).arg(paid, 0, 'f', 0).arg(kCash).arg(total, 0, 'f', 0)));

        // The stand-in's copy, once, by the sale's number, with its lines (sent by item id).
        const QString number = sale.value("number").toString();
        const auto copies = [&] {
            QList<QJsonObject> out;
            for (const QJsonObject &s : officeInvoices())
                if (s.value("number").toString() == number)
                    out << s;
            return out;
        };
        QVERIFY2(waitFor([&] { return !copies().isEmpty(); }, 20000), "the sale did not reach the stand-in");
        QCOMPARE(copies().size(), 1);
        const QJsonObject copy = copies().first();
        QStringList sentItems, storedItems;
        for (const QJsonValue &v : copy.value("line_items").toArray())
            sentItems << v.toObject().value("product").toObject().value("id").toString();
        for (const QJsonValue &v : sale.value("lines").toArray())
            storedItems << v.toObject().value("product").toObject().value("id").toString();
        QCOMPARE(sentItems, storedItems);
        QCOMPARE(pick(copy, {"total_amount"}).toDouble(), total);

        // The receipt at the printer.
        QVERIFY2(waitFor([&] { return !till->printer->received().isEmpty(); }, 20000), "no receipt bytes at the printer");
        // Beyond the codes: an Enter each, the pay key, the cash's digits, the pay key.
        const int keysBeyond = int(kCodes.size()) + 1 + int(QString::number(kCash).size()) + 1;
        const QList<QVariantMap> entries = till->query(till->storeFile(), "SELECT count(*) AS n FROM product_catalogs");
        qInfo().noquote() << QStringLiteral("first key to receipt: %1 ms, keys beyond the codes: %2, entries in the store: %3")
                                 .arg(firstByte).arg(keysBeyond).arg(entries.value(0).value("n").toInt());
        const QPair<double, double> after = till->appMemory();
        qInfo().noquote() << QStringLiteral("app resident: %1 MB on the order screen, %2 MB after the sale, peak %3 MB")
                                 .arg(before.first, 0, 'f', 0).arg(after.first, 0, 'f', 0).arg(after.second, 0, 'f', 0);
        const EscPosReading reading = readEscPos(till->printer->received());
        QVERIFY2(reading.ok(), qPrintable(reading.error));
        const QString receipt = EscPosDecoder::texts(reading.items).join(u'\n');
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("150[.,]000"))),
                 qPrintable(QStringLiteral("the receipt shows no cash of %1:\n%2").arg(kCash).arg(receipt)));
        const double change = kCash - total;
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("(Change|Kembali\\w*)\\s+%1").arg(moneyPattern(change)))),
                 qPrintable(QStringLiteral("the receipt shows no change of %1:\n%2").arg(change).arg(receipt)));
    }

    // No customer chosen: ten codes at scanner speed, F1 at once, which asks for the customer;
    // the sheet's first row by Enter, the cash and F1 typed at once. One checkout takes the cash
    // and pays: the sale stored, uploaded and printed as scanned, with its customer. Its new
    // transaction is the empty order screen again, where F1 pays nothing.
    void customerAskedAtThePayKey()
    {
        begin(QStringLiteral("1920x1080"));
        openShift();
        if (QTest::currentTestFailed())
            return;
        for (const QString &c : kCodes) {
            till->xdo({"type", "--delay", kKeyDelay, c});
            till->xdo({"key", "Return"});
        }
        till->xdo({"key", "F1"});
        // The sheet dims the screen behind it, the app bar's white among it.
        const auto sheetUp = [&] { return windowPixel(400, 20) != "#FFFFFF"; };
        QVERIFY2(waitFor(sheetUp, 20000), "the customer sheet did not open at the pay key");
        till->xdo({"key", "Return"});
        till->xdo({"type", "--delay", kKeyDelay, QString::number(kCash)});
        till->xdo({"key", "F1"});

        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000),
                 "no sale stored after the pay key (the cash or the pay key went elsewhere)");
        const QJsonObject sale = storedSale(0);
        const QStringList lines = lineCodes(sale.value("lines").toArray());
        QVERIFY2(lines == expectedLines(kCodes),
                 qPrintable(QStringLiteral("stored lines %1, scanned %2").arg(lines.join(", "), expectedLines(kCodes).join(", "))));
        const double total = sale.value("total").toDouble();
        QCOMPARE(sale.value("handed").toDouble(), double(kCash));
        QCOMPARE(cashPaid(sale.value("payments")), total);
        const QString number = sale.value("number").toString();
        const QList<QVariantMap> customer = till->query(
            till->storeFile(), QStringLiteral("SELECT customer FROM sales_invoices WHERE number = '%1'").arg(number));
        QVERIFY2(!parsed(customer.value(0).value("customer")).toObject().value("id").toString().isEmpty(),
                 "the sale has no customer");
        QVERIFY2(reachesOffice(number, total), "the sale did not reach the stand-in with its total");
        const QString receipt = wholeReceipt();
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("150[.,]000"))), qPrintable(receipt));
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("(Change|Kembali\\w*)\\s+%1").arg(moneyPattern(kCash - total)))),
                 qPrintable(receipt));

        // The success dialog's Enter: the order screen is back (the F6 button's face white again),
        // and F1 on its empty grid stores, prints and sends nothing.
        const auto dimmed = [&] { return till->pixel(120, 1030) != "#FFFFFF"; };
        QVERIFY2(waitFor(dimmed, 10000), "the success dialog did not show");
        till->xdo({"key", "Return"});
        QVERIFY2(waitFor([&] { return !dimmed(); }, 10000), "the order screen did not come back after the sale");
        const QByteArray printed = till->printer->received();
        till->xdo({"key", "F1"});
        QVERIFY2(till->officeQuiet(1500, 20000), "the stand-in kept taking requests");
        QVERIFY2(storedSale(1).isEmpty(), "a second sale was stored");
        QStringList tillSales;
        for (const QJsonObject &s : officeInvoices())
            if (!s.value("number").toString().startsWith(u"DEMO-"))
                tillSales << s.value("number").toString();
        QCOMPARE(tillSales, QStringList{number});
        QCOMPARE(till->printer->received(), printed);
    }

    // The shift opened from the veil, then a code typed at a person's pace with no click first:
    // the keys are in the PLU cell, and the sale (F2 and Enter, F1, the cash, F1) holds its line.
    void codeTypedAsTheTillOpens()
    {
        begin(QStringLiteral("1920x1080"));
        openShift();
        if (QTest::currentTestFailed())
            return;
        till->xdo({"type", "--delay", "120", QStringLiteral("SBK-009")});
        till->xdo({"key", "Return"});
        till->xdo({"key", "F2"});
        till->xdo({"key", "Return"});
        till->xdo({"key", "F1"});
        till->xdo({"type", "--delay", kKeyDelay, QStringLiteral("50000")});
        till->xdo({"key", "F1"});
        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000), "no sale stored (the code went nowhere)");
        const QJsonObject sale = storedSale(0);
        QCOMPARE(lineCodes(sale.value("lines").toArray()), QStringList{"SBK-009 x 1"});
        QCOMPARE(sale.value("total").toDouble(), 42000.0);
        QVERIFY2(reachesOffice(sale.value("number").toString(), 42000.0), "the sale did not reach the stand-in");
        const QString receipt = wholeReceipt();
        QVERIFY2(receipt.contains(QStringLiteral("Madu Hutan 500 ml")), qPrintable(receipt));
    }

    // A code, F4 with the sheet's first customer, F6's open order, F1, the cash typed, F1: the
    // order finished on the stand-in, the sale stored, uploaded and printed with its line named.
    void heldOrderPaidByKeys()
    {
        begin(QStringLiteral("1920x1080"));
        openShift();
        if (QTest::currentTestFailed())
            return;
        // The demo's own open orders (a taken table's) stay open beside the one held here.
        const auto openNumbers = [&] {
            QStringList out;
            for (const QJsonObject &o : officeOrders(QStringLiteral("on_process")))
                out << o.value("number").toString();
            return out;
        };
        const QStringList demoOpen = openNumbers();
        clickEntryRow();
        till->xdo({"type", "--delay", kKeyDelay, QStringLiteral("SBK-009")});
        till->xdo({"key", "Return"});
        till->xdo({"key", "F4"});
        till->xdo({"key", "Return"});
        QString number;
        QVERIFY2(waitFor([&] {
                     const QStringList now = openNumbers();
                     for (const QString &n : now)
                         if (!demoOpen.contains(n))
                             number = n;
                     return now.size() == demoOpen.size() + 1 && !number.isEmpty();
                 }, 20000),
                 "the held order did not reach the stand-in");

        // F6: the open orders, the first row (the order just held), then checkout by keys.
        till->xdo({"key", "F6"});
        QVERIFY2(waitFor([&] { return till->requests().contains("GET /api/v2/orders?"); }, 20000),
                 "the open orders were not asked for");
        QVERIFY2(till->officeQuiet(800, 20000), "the stand-in kept taking requests");
        till->xdo({"mousemove", "--window", till->window, "400", "260", "click", "1"});
        QVERIFY2(till->officeQuiet(800, 20000), "the stand-in kept taking requests");
        till->xdo({"key", "F1"});
        till->xdo({"type", "--delay", kKeyDelay, QStringLiteral("50000")});
        till->xdo({"key", "F1"});

        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000), "no sale stored after the pay key");
        const QJsonObject sale = storedSale(0);
        QCOMPARE(sale.value("number").toString(), number);
        QCOMPARE(sale.value("total").toDouble(), 42000.0);
        QCOMPARE(sale.value("handed").toDouble(), 50000.0);
        QVERIFY2(waitFor([&] {
                     const QList<QJsonObject> finished = officeOrders(QStringLiteral("finished"));
                     return finished.size() == 1 && finished.first().value("number").toString() == number;
                 }, 20000),
                 "the paid order is still open on the stand-in");
        QCOMPARE(openNumbers(), demoOpen);
        QVERIFY2(reachesOffice(number), "the sale did not reach the stand-in");
        const QString receipt = wholeReceipt();
        QVERIFY2(receipt.contains(QStringLiteral("Madu Hutan 500 ml")), qPrintable(receipt));
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("(Change|Kembali\\w*)\\s+8[.,]000"))), qPrintable(receipt));
    }

    // The network gone after the shift was opened: a sale by keys is stored and printed all the
    // same, and stays waiting; with the network back, the next sale takes it along, and the
    // stand-in holds each of the two once.
    void offlineSaleUploadedLater()
    {
        beginThroughCable();
        if (QTest::currentTestFailed())
            return;
        till->cable.pull();
        sellByKeys(QStringLiteral("MNM-001"), QStringLiteral("10000"));
        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000), "no sale stored with the network gone");
        const QString first = storedSale(0).value("number").toString();
        const QString receipt = wholeReceipt();
        QVERIFY2(receipt.contains(QStringLiteral("Air Mineral 600 ml")), qPrintable(receipt));
        QCOMPARE(waitingSales(), 1);

        // The success dialog's Enter starts the next sale, once the dialog dims the screen; the
        // order screen is back when the F6 button's face is white again. The network is back for it.
        const auto dimmed = [&] { return till->pixel(120, 1030) != "#FFFFFF"; };
        QVERIFY2(waitFor(dimmed, 10000), "the success dialog did not show");
        till->xdo({"key", "Return"});
        QVERIFY2(waitFor([&] { return !dimmed(); }, 10000), "the success dialog did not close");
        QVERIFY2(till->cable.plugIn(), "the cable's port was taken meanwhile");
        sellByKeys(QStringLiteral("MRG-003"), QStringLiteral("20000"));
        QVERIFY2(waitFor([&] { return !storedSale(1).isEmpty(); }, 20000), "the second sale was not stored");
        const QString second = storedSale(1).value("number").toString();
        QVERIFY2(reachesOffice(first), "the sale made offline did not reach the stand-in");
        QVERIFY2(reachesOffice(second), "the second sale did not reach the stand-in");
        QVERIFY2(waitFor([&] { return waitingSales() == 0; }, 20000), "a sale is still waiting for its upload");
        QStringList numbers;
        for (const QJsonObject &s : officeInvoices())
            numbers << s.value("number").toString();
        QCOMPARE(numbers.count(first), 1);
        QCOMPARE(numbers.count(second), 1);
    }

    // The stand-in stops answering after the shift was opened, the network still up: a sale by
    // keys is stored and printed at once (the requests' own timeout is 30 s), and waits for its
    // upload.
    void saleWhileTheOfficeHangs()
    {
        beginThroughCable();
        if (QTest::currentTestFailed())
            return;
        till->cable.hang();
        sellByKeys(QStringLiteral("MNM-001"), QStringLiteral("10000"));
        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000), "no sale stored while the stand-in hangs");
        const QString receipt = wholeReceipt();
        QVERIFY2(receipt.contains(QStringLiteral("Air Mineral 600 ml")), qPrintable(receipt));
        QCOMPARE(waitingSales(), 1);
    }

private:
    // Where a tablet's or a phone's screens take the taps of these roads, in the window's
    // points, and a point of each screen that shows it is up (its colour there).
    struct Touch
    {
        QString screen;
        int openCashierFromBottom;      // the home veil's "Open Cashier" button
        QPoint dialogSave;              // the starting-cash dialog's save button (blue)
        QPoint amountField;
        int startFromBottom;            // "Start transaction"
        QPoint firstTile, secondTile;   // Air Mineral 600 ml, Biskuit Kelapa 200 g
        QPoint gridShown;               // the first tile's orange
        QPoint payShown;                // the pay button's blue once the cart has a line
        QPoint pay;
        QPoint sheetShown;              // white once the customer sheet covers the grid
        QPoint firstCustomer;
        QPoint cash, cashChosen;        // the cash chip, tinted once chosen
        QPoint cashField;
        int payNowFromBottom;
    };
    static Touch tablet()
    {
        return {"1280x800", 44, {900, 486}, {640, 361}, 37, {100, 326}, {667, 326}, {60, 311}, {1200, 711},
                {1116, 735}, {700, 501}, {139, 501}, {276, 396}, {300, 396}, {600, 479}, 33};
    }
    static Touch phone()
    {
        return {"412x900", 44, {330, 526}, {205, 402}, 37, {106, 275}, {300, 477}, {40, 241}, {380, 826},
                {303, 843}, {100, 681}, {139, 541}, {60, 377}, {90, 366}, {180, 460}, 27};
    }

    // A tablet or phone whose tours were seen before (they would cover what the roads tap), its
    // shift opened from home with 100000, on the order screen.
    void beginTouch(const Touch &at)
    {
        begin(at.screen, [](Till &t) {
            t.appEnvironment.insert(QStringLiteral("POS_OS"), QStringLiteral("android"));
            for (const char *tour : {"isModalStartPromoClosed", "isJourneyTourClosed", "isPanelPromoTourClosed",
                                     "isPromoDataFormTourClosed", "isPromoDataListTourClosed",
                                     "isPromoDiscountListTourClosed", "isPromoTermAndCondTourClosed"})
                t.storedPreferences.insert(QString::fromLatin1(tour), true);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(till->officeQuiet(1500, 40000), "the stand-in kept taking requests");
        till->xdo({"windowactivate", "--sync", till->window});
        const QSize size = till->windowSize();
        const int middle = size.width() / 2;
        // Home with no shift open: the veil's "Open Cashier" button, until the starting-cash
        // dialog shows its save button.
        QVERIFY2(tapUntil(middle, size.height() - at.openCashierFromBottom, [&] { return shows(at.dialogSave, kBlue); }),
                 "the starting-cash dialog did not open");
        tap(at.amountField);
        till->xdo({"type", "--delay", "20", "100000"});
        tap(at.dialogSave);
        QVERIFY2(shiftOpened(), "the shift was not opened with the starting cash");
        QVERIFY2(tapUntil(middle, size.height() - at.startFromBottom, [&] { return shows(at.gridShown, "#E57D1E"); }),
                 "the order screen did not open");
    }

    void tap(const QPoint &at) { tap(at.x(), at.y()); }
    bool shows(const QPoint &at, const QString &colour) { return windowPixel(at.x(), at.y()) == colour; }

    // The first tile, until the pay button shows (the cart has a line).
    void tapFirstTile(const Touch &at)
    {
        tap(at.firstTile);
        QVERIFY2(waitFor([&] { return shows(at.payShown, kBlue); }, 10000), "the pay button did not show");
    }

    // From a button of the order screen, the customer sheet's first row.
    void chooseFirstCustomerAfter(const QPoint &button, const Touch &at)
    {
        QVERIFY2(tapUntil(button.x(), button.y(), [&] { return shows(at.sheetShown, "#FFFFFF"); }),
                 "the customer sheet did not open");
        tap(at.firstCustomer);
    }

private slots:
    // On a tablet and a phone: the shift opened from home, two tiles tapped, pay, the sheet's
    // first customer, cash chosen and typed, "pay now": the sale stored, uploaded and printed as
    // tapped.
    void saleByTaps_data()
    {
        QTest::addColumn<bool>("onPhone");
        QTest::newRow("tablet") << false;
        QTest::newRow("phone") << true;
    }
    void saleByTaps()
    {
        QFETCH(bool, onPhone);
        const Touch at = onPhone ? phone() : tablet();
        beginTouch(at);
        if (QTest::currentTestFailed())
            return;
        tapFirstTile(at);
        if (QTest::currentTestFailed())
            return;
        tap(at.secondTile);
        chooseFirstCustomerAfter(at.pay, at);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(tapUntil(at.cash.x(), at.cash.y(), [&] { return shows(at.cashChosen, "#EDF6FB"); }), "cash was not chosen");
        tap(at.cashField);
        till->xdo({"type", "--delay", kKeyDelay, QStringLiteral("50000")});
        tap(till->windowSize().width() / 2, till->windowSize().height() - at.payNowFromBottom);

        QVERIFY2(waitFor([&] { return !storedSale(0).isEmpty(); }, 20000), "no sale stored after pay now");
        const QJsonObject sale = storedSale(0);
        QCOMPARE(lineCodes(sale.value("lines").toArray()), (QStringList{"MNM-001 x 1", "MRG-003 x 1"}));
        // 4 000 and 11 000, with the outlet's 11 % tax.
        QCOMPARE(sale.value("total").toDouble(), 16650.0);
        QCOMPARE(sale.value("handed").toDouble(), 50000.0);
        QCOMPARE(cashPaid(sale.value("payments")), 16650.0);
        const QString number = sale.value("number").toString();
        QVERIFY2(reachesOffice(number, 16650.0), "the sale did not reach the stand-in with its total");
        const QString receipt = wholeReceipt();
        for (const QString &name : {QStringLiteral("Air Mineral 600 ml"), QStringLiteral("Biskuit Kelapa 200 g")})
            QVERIFY2(receipt.contains(name), qPrintable(receipt));
        QVERIFY2(receipt.contains(QRegularExpression(QStringLiteral("(Change|Kembali\\w*)\\s+33[.,]350"))), qPrintable(receipt));
    }

    // On a tablet: two orders held by taps (a tile, "save order", the first customer): both reach
    // the stand-in open, and the open-order count the summary's badge shows has both at once.
    void tabletHeldOrdersCounted()
    {
        const Touch at = tablet();
        beginTouch(at);
        if (QTest::currentTestFailed())
            return;
        const int demoOpen = int(officeOrders(QStringLiteral("on_process")).size());
        const auto storedCount = [&] {
            QSettings prefs(till->appFolder() + QStringLiteral("/preferences.ini"), QSettings::IniFormat);
            return prefs.value(QStringLiteral("count_orders"), -1).toInt();
        };
        const QPoint saveOrder(872, 735);
        for (int held = 1; held <= 2; ++held) {
            tapFirstTile(at);
            if (QTest::currentTestFailed())
                return;
            chooseFirstCustomerAfter(saveOrder, at);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(waitFor([&] { return officeOrders(QStringLiteral("on_process")).size() == demoOpen + held; }, 20000),
                     qPrintable(QStringLiteral("held order %1 did not reach the stand-in").arg(held)));
            // The cart is empty again: the summary's button is the open orders' outline once more.
            QVERIFY2(waitFor([&] { return shows(at.payShown, "#FFFFFF"); }, 10000), "the cart was not emptied");
        }
        QVERIFY2(waitFor([&] { return storedCount() == demoOpen + 2; }, 20000),
                 qPrintable(QStringLiteral("open orders counted %1, the stand-in holds %2").arg(storedCount()).arg(demoOpen + 2)));
    }
};

QTEST_GUILESS_MAIN(TestRoads)
#include "tst_roads.moc"
