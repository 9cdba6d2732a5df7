// The order summary's operations over the one cart, as the app wires them (the live neighbours):
// the animated rows following the cart, a swiped row, a tapped row, the order-type chooser, the
// order-name line and dialog, the default customer and the shift checks of the buttons.
#include "modules/order/screens/summaryrows.h"

#include "cartfixture.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));

OrderItems cartLine(qint64 number, std::optional<qint64> parent, const QString &itemId, const QString &entryId = {})
{
    OrderItems l = cart_fixture::line(number, parent, itemId, 1, 10000);
    l.product->name = QStringLiteral("Item ") + itemId;
    l.product->catalog.id = entryId;
    l.unit = Unit{};
    return l;
}

QList<qint64> numbers(const QList<OrderItems> &lines)
{
    QList<qint64> out;
    for (const OrderItems &l : lines)
        out << l.lineNumber.value_or(0);
    return out;
}

} // namespace

class TestSummaryPanel : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    // What the navigator was asked to show: dialogs by their page, pages by their route name.
    struct Pushed
    {
        QString page;
        QString name;
        bool dialog = false;
        QVariantMap properties;
    };
    QList<Pushed> m_pushed;
    QStringList m_warnings;
    // The answer the confirmation questions get (true: "change_transaction").
    QVariant m_answer;
    OrdersController *m_cart = nullptr;
    std::unique_ptr<SummaryPanel> m_panel;

    SummaryRows *rows() const { return static_cast<SummaryRows *>(m_panel->rows()); }
    QStringList dialogPages() const
    {
        QStringList out;
        for (const Pushed &p : m_pushed)
            if (p.dialog)
                out << QUrl(p.page).fileName();
        return out;
    }
    bool topIsDialog() const { return Navigator::instance().stackNames().last().startsWith(QLatin1String("dialog-")); }
    // Two lines of the same coffee, each with its own add-on: 1 (+2) and 3 (+4).
    void twoCoffees()
    {
        m_cart->items = {cartLine(1, {}, "coffee", "e-coffee"), cartLine(2, 1, "sugar"), cartLine(3, {}, "coffee", "e-coffee"),
                         cartLine(4, 3, "milk")};
        m_cart->addSumaryOrder();
        m_cart->update({QStringLiteral("order_section")});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/order", "/menu_product_portrait"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        PlatformType::setOsOverride(Os::android); // a tablet's product area starts on the grid
        connect(&nav, &Navigator::pagePushed, this,
                [this](const QUrl &page, const QVariantMap &props, const QString &name, bool dialog, int id) {
                    m_pushed.append({page.toString(), name, dialog, props});
                    // The kit's question answers with its buttons.
                    if (dialog && page.fileName() == u"ModalAlertGlobal.qml") {
                        const QVariant answer = m_answer;
                        QTimer::singleShot(0, this, [id, answer] { Navigator::instance().answer(id, answer); });
                    }
                });
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    void cleanupTestCase()
    {
        m_panel.reset();
        Container::instance().reset();
        Navigator::instance().reset();
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
    void init()
    {
        Container::instance().reset();
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        DBProvider::db().deleteAll(true);
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setWindowSize(1280, 800);
        m_panel = std::make_unique<SummaryPanel>();
        m_cart = OrdersController::to();
        m_pushed.clear();
        m_warnings.clear();
        m_answer = true;
    }
    void cleanup()
    {
        m_panel.reset();
        m_cart = nullptr;
        Container::instance().reset();
        Navigator::instance().reset();
        Preferences::instance()->remove(QStringLiteral("setOpeningAndClosingBalance"));
        Preferences::instance()->remove(QStringLiteral("cashierManagement"));
    }

    // Rows come in with the cart's lines and go with them; an emptied cart leaves none.
    void rowsFollowTheCart()
    {
        QSignalSpy inserted(rows(), &QAbstractItemModel::rowsInserted);
        waitTask(m_cart->plusItems(cart_fixture::single("a", 10000)));
        waitTask(m_cart->plusItems(cart_fixture::single("b", 5000)));
        QCOMPARE(rows()->count(), 2);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(rows()->lineAt(1).value("product").toMap().value("id").toString(), QStringLiteral("b"));
        waitTask(m_cart->plusItems(cart_fixture::single("a", 10000)));
        QCOMPARE(rows()->count(), 2); // the second tap raises the line
        QCOMPARE(rows()->lineAt(0).value("quantity").toDouble(), 2.0);
        m_cart->clearAllItems();
        QCOMPARE(rows()->count(), 0);
    }

    // Each row holds its own child lines (and theirs) and its total, made from the cart once a
    // change: a row never reads the whole cart. A child line's change redraws only its row.
    void rowsHoldTheirChildLines_data()
    {
        QTest::addColumn<QList<OrderItems>>("lines");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("grandChildren");
        QTest::addColumn<QList<double>>("totals");
        QTest::newRow("two coffees, an add-on each")
            << QList<OrderItems>{cartLine(1, {}, "coffee", "e-coffee"), cartLine(2, 1, "sugar"),
                                 cartLine(3, {}, "coffee", "e-coffee"), cartLine(4, 3, "milk")}
            << QStringList{"Item sugar", "Item milk"} << QStringList{"", ""} << QList<double>{20000, 20000};
        QTest::newRow("an add-on with its own line")
            << QList<OrderItems>{cartLine(1, {}, "coffee", "e-coffee"), cartLine(2, 1, "sugar"), cartLine(3, 2, "spoon")}
            << QStringList{"Item sugar"} << QStringList{"Item spoon"} << QList<double>{20000};
        QTest::newRow("no add-on") << QList<OrderItems>{cartLine(1, {}, "tea")} << QStringList{""} << QStringList{""}
                                   << QList<double>{10000};
    }
    void rowsHoldTheirChildLines()
    {
        QFETCH(QList<OrderItems>, lines);
        QFETCH(QStringList, children);
        QFETCH(QStringList, grandChildren);
        QFETCH(QList<double>, totals);
        m_cart->items = lines;
        m_cart->addSumaryOrder();
        m_cart->update({QStringLiteral("order_section")});
        const QHash<int, QByteArray> names = rows()->roleNames();
        const int childRole = names.key("children", -1);
        const int grandRole = names.key("grandChildren", -1);
        const int totalRole = names.key("total", -1);
        const auto joinedNames = [](const QVariantList &maps) {
            QStringList out;
            for (const QVariant &m : maps)
                out << m.toMap().value("product").toMap().value("name").toString();
            return out.join(", ");
        };
        QCOMPARE(rows()->count(), totals.size());
        for (int r = 0; r < totals.size(); ++r) {
            const QModelIndex at = rows()->index(r);
            QCOMPARE(joinedNames(rows()->data(at, childRole).toList()), children.at(r));
            QStringList below;
            for (const QVariant &g : rows()->data(at, grandRole).toList())
                below << joinedNames(g.toList());
            QCOMPARE(below.join(", "), grandChildren.at(r));
            QCOMPARE(rows()->data(at, totalRole).toDouble(), totals.at(r));
        }
        // The first row's first child line raised: that row alone changes, its total with it.
        if (lines.size() < 2)
            return;
        QSignalSpy changed(rows(), &QAbstractItemModel::dataChanged);
        m_cart->items[1].quantity = 3;
        m_cart->update({QStringLiteral("order_section")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(rows()->data(rows()->index(0), totalRole).toDouble(), 40000.0);
    }

    // A change to any part of a line redraws the row that shows it, and that row alone, with the
    // change in it; a redraw that changed nothing redraws no row.
    void aLineChangeRedrawsItsRow_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << "" << 0 << -1 << "";
        QTest::newRow("a row's note") << "note" << 0 << 0 << "line/note";
        QTest::newRow("a row's discount") << "discount" << 2 << 1 << "line/discount/rate";
        QTest::newRow("a row's unit") << "unit" << 2 << 1 << "line/unit/name";
        QTest::newRow("a row's item name") << "name" << 0 << 0 << "line/product/name";
        QTest::newRow("a row's tax") << "tax" << 2 << 1 << "line/taxes";
        QTest::newRow("an add-on's price") << "price" << 1 << 0 << "children";
        QTest::newRow("an add-on's own line") << "name" << 4 << 0 << "grandChildren";
        QTest::newRow("a reward's promotion") << "promo" << 2 << 1 << "line/promoName";
    }
    void aLineChangeRedrawsItsRow()
    {
        QFETCH(QString, part);
        QFETCH(int, line);
        QFETCH(int, row);
        QFETCH(QString, shown);
        // Coffee 1 with sugar 2 (and its spoon 5), coffee 3 with milk 4.
        m_cart->items = {cartLine(1, {}, "coffee", "e-coffee"), cartLine(2, 1, "sugar"), cartLine(3, {}, "coffee", "e-coffee"),
                         cartLine(4, 3, "milk"), cartLine(5, 2, "spoon")};
        m_cart->addSumaryOrder();
        m_cart->update({QStringLiteral("order_section")});
        QCOMPARE(rows()->count(), 2);
        const QHash<int, QByteArray> names = rows()->roleNames();
        const auto roleData = [&](int r) {
            QVariantMap out;
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                out.insert(QString::fromLatin1(it.value()), rows()->data(rows()->index(r), it.key()));
            return out;
        };
        const QList<QVariantMap> before{roleData(0), roleData(1)};
        // The lines are changed where they lie, as the cart's own operations change them.
        OrderItems &changed = m_cart->items[line];
        if (part == u"note")
            changed.note = QStringLiteral("less sugar");
        else if (part == u"discount")
            changed.discount = Discount{QStringLiteral("rate"), 0, 10};
        else if (part == u"unit")
            changed.unit->name = QStringLiteral("Cup");
        else if (part == u"name")
            changed.product->name = QStringLiteral("Renamed");
        else if (part == u"tax")
            changed.taxes.append(SellingTaxes{QStringLiteral("VAT"), QStringLiteral("t-1"), QStringLiteral("VAT"), 11});
        else if (part == u"price")
            changed.unitPrice = 2500;
        else if (part == u"promo")
            changed.promoName = QStringLiteral("Free milk");
        m_cart->addSumaryOrder();
        QSignalSpy redrawn(rows(), &QAbstractItemModel::dataChanged);
        m_cart->update({QStringLiteral("order_section")});
        QCOMPARE(redrawn.count(), row < 0 ? 0 : 1);
        for (int r = 0; r < 2; ++r) {
            const QVariantMap now = roleData(r);
            if (r != row) {
                QCOMPARE(now, before.at(r));
                continue;
            }
            QCOMPARE(redrawn.first().at(0).toModelIndex().row(), row);
            // The changed part as the row now holds it differs from before.
            const QStringList path = shown.split(QLatin1Char('/'));
            QVariant was = before.at(r).value(path.first());
            QVariant is = now.value(path.first());
            for (qsizetype k = 1; k < path.size(); ++k) {
                was = was.toMap().value(path.at(k));
                is = is.toMap().value(path.at(k));
            }
            QVERIFY2(was != is, qPrintable(shown));
        }
    }

    // A swiped coffee leaves the cart with its own add-on only; the other coffee keeps its own.
    void swipingOneCoffee_data()
    {
        QTest::addColumn<int>("swiped");
        QTest::addColumn<QList<qint64>>("left");
        QTest::newRow("the first coffee") << 0 << QList<qint64>{3, 4};
        QTest::newRow("the second coffee") << 1 << QList<qint64>{1, 2};
    }
    void swipingOneCoffee()
    {
        QFETCH(int, swiped);
        QFETCH(QList<qint64>, left);
        twoCoffees();
        QCOMPARE(rows()->count(), 2);
        QSignalSpy removed(rows(), &QAbstractItemModel::rowsRemoved);
        rows()->remove(swiped);
        QCOMPARE(numbers(m_cart->items), left);
        QCOMPARE(rows()->count(), 1);
        QCOMPARE(rows()->lineAt(0).value("line_number").toLongLong(), left.first());
        // The swiped row is the one that went.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), swiped);
    }

    // A tap opens the line in the product menu: the phone page on an upright non-tablet, the
    // side sheet otherwise; a line whose item no local entry holds warns and opens nothing.
    void tappingARow_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("opened");
        QTest::newRow("phone upright: the page") << QSizeF(390, 844) << true << "/menu_product_portrait";
        QTest::newRow("phone on its side: the sheet") << QSizeF(844, 390) << true << "ShowMenuProductLandscape.qml";
        QTest::newRow("tablet: the sheet") << QSizeF(1280, 800) << true << "ShowMenuProductLandscape.qml";
        QTest::newRow("tablet upright: the sheet") << QSizeF(800, 1280) << true << "ShowMenuProductLandscape.qml";
        QTest::newRow("item in no local entry") << QSizeF(390, 844) << false << "";
    }
    void tappingARow()
    {
        QFETCH(QSizeF, window);
        QFETCH(bool, stored);
        QFETCH(QString, opened);
        if (stored)
            DBProvider::db().productAddAll({cart_fixture::single("coffee", 15000)});
        Device::instance()->setWindowSize(window.width(), window.height());
        twoCoffees();
        m_pushed.clear();
        QCOMPARE(rows()->select(1), stored);
        if (!stored) {
            QCOMPARE(m_warnings, QStringList{"Product not found"});
            QVERIFY(m_pushed.isEmpty());
            QVERIFY(m_cart->menuItems.isEmpty());
            return;
        }
        QCOMPARE(m_pushed.size(), 1);
        const Pushed &p = m_pushed.first();
        QCOMPARE(p.dialog ? QUrl(p.page).fileName() : p.name, opened);
        const QVariantMap args = p.dialog ? p.properties : Navigator::instance().currentArgument().toMap();
        QCOMPARE(args.value("isEditModal").toBool(), true);
        QCOMPARE(args.value("orderItem").toMap().value("line_number").toLongLong(), 3);
        QCOMPARE(args.value("product").toMap().value("id").toString(), QStringLiteral("e-coffee"));
        // The line is in the menu.
        QTRY_COMPARE(m_cart->menuItems.size(), 1);
        QCOMPARE(m_cart->menuItems.first().lineNumber, std::optional<qint64>(3));
    }

    // A row of the chooser: with lines in the cart it asks first; "cancel" changes nothing and
    // keeps the chooser open. Take-away and free-table get their placeholder and the name dialog;
    // dine-in and delivery switch the product area to the floor plan, reservation does not (its
    // screen does not exist, so the order screen stays).
    void choosingAnOrderType_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("nameDialog");
        QTest::newRow("cancel keeps cart, type and chooser") << "take_away" << true << false << "dine_in" << "" << "Grid" << false;
        QTest::newRow("change empties the cart") << "take_away" << true << true << "take_away" << "Take Away" << "Grid" << true;
        QTest::newRow("take away") << "take_away" << false << true << "take_away" << "Take Away" << "Grid" << true;
        QTest::newRow("free table") << "free_table" << false << true << "free_table" << "Free" << "Grid" << true;
        QTest::newRow("dine in switches to the floor plan") << "dine_in" << false << true << "dine_in" << "" << "Table" << false;
        QTest::newRow("delivery switches to the floor plan") << "delivery" << false << true << "delivery" << "" << "Table" << false;
        QTest::newRow("reservation keeps the view") << "reservation" << false << true << "reservation" << "" << "Grid" << false;
    }
    void choosingAnOrderType()
    {
        QFETCH(QString, code);
        QFETCH(bool, withLines);
        QFETCH(bool, change);
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QString, view);
        QFETCH(bool, nameDialog);
        if (withLines)
            twoCoffees();
        m_cart->orderName = QStringLiteral("Old name");
        m_cart->orderNameController = QStringLiteral("typed");
        m_cart->tableId = QStringLiteral("t1");
        m_cart->tableName = QStringLiteral("Meja 1");
        m_answer = change;
        Navigator::instance().goDialog(QUrl(SummaryPanel::chooserPage));
        m_pushed.clear();

        waitTask(m_panel->chooseOrderTypeTask(code));
        QCOMPARE(m_cart->orderType, type);
        QCOMPARE(m_cart->productView, view);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/order"));
        QCOMPARE(dialogPages().contains("ModalAlertGlobal.qml"), withLines);
        if (withLines && !change) {
            QCOMPARE(m_cart->items.size(), 4);
            QCOMPARE(m_cart->orderName, QStringLiteral("Old name"));
            QVERIFY(topIsDialog()); // the chooser is still open
            QCOMPARE(dialogPages(), QStringList{"ModalAlertGlobal.qml"});
            return;
        }
        QVERIFY(m_cart->items.isEmpty());
        QCOMPARE(m_cart->orderName, label);
        QCOMPARE(m_cart->orderNameController, QString());
        QCOMPARE(dialogPages().contains("ModalOrderType.qml"), nameDialog);
        // The chooser closed; only the name dialog may be open over the order screen.
        QCOMPARE(Navigator::instance().stackNames().size(), nameDialog ? 3 : 2);
        if (!nameDialog) {
            QVERIFY(m_cart->tableId.isEmpty());
            QVERIFY(m_cart->tableName.isEmpty());
        }
    }

    // The order-name line: a chosen table shows the floor plan; otherwise the name dialog opens
    // with a typed name in its input, never a placeholder.
    void theOrderNameLine_data()
    {
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("a typed name goes back into the input") << "take_away" << "Andi" << "" << "Andi" << true;
        QTest::newRow("free: empty input") << "free_table" << "Free" << "" << "" << true;
        QTest::newRow("free table: empty input") << "free_table" << "Free Table" << "" << "" << true;
        QTest::newRow("take away: empty input") << "take_away" << "Take Away" << "" << "" << true;
        QTest::newRow("a chosen table: the floor plan") << "dine_in" << "" << "Meja 2" << "" << false;
    }
    void theOrderNameLine()
    {
        QFETCH(QString, orderType);
        QFETCH(QString, label);
        QFETCH(QString, table);
        QFETCH(QString, input);
        QFETCH(bool, dialog);
        m_cart->orderType = orderType;
        m_cart->orderName = label;
        m_cart->tableName = table;
        m_panel->openOrderName();
        QCOMPARE(m_cart->orderNameController, input);
        QCOMPARE(dialogPages(), dialog ? QStringList{"ModalOrderType.qml"} : QStringList{});
        QCOMPARE(m_cart->productView, dialog ? QStringLiteral("Grid") : QStringLiteral("Table"));
    }

    // The dialog's save: a name closes it through the cart; a blank one leaves it open.
    void savingTheName()
    {
        m_cart->orderType = QStringLiteral("take_away");
        m_cart->orderName = QStringLiteral("Take Away");
        m_panel->openOrderName();
        QVERIFY(topIsDialog());
        m_cart->orderNameController = QStringLiteral("  ");
        QVERIFY(!m_cart->sendOrderType());
        QVERIFY(topIsDialog());
        QCOMPARE(m_cart->orderName, QStringLiteral("Take Away"));
        m_cart->orderNameController = QStringLiteral("Budi");
        QVERIFY(m_cart->sendOrderType());
        QVERIFY(!topIsDialog());
        QCOMPARE(m_cart->orderName, QStringLiteral("Budi"));
        QCOMPARE(m_cart->orderNameController, QString());
    }

    // The customer field's first build puts the settings' default customer on a new sale, never
    // over the customer of a loaded held order.
    void theDefaultCustomer_data()
    {
        QTest::addColumn<bool>("fromHeldOrder");
        QTest::addColumn<QString>("customer");
        QTest::newRow("a new sale") << false << "Umum";
        QTest::newRow("a loaded held order") << true << "Sari";
    }
    void theDefaultCustomer()
    {
        QFETCH(bool, fromHeldOrder);
        QFETCH(QString, customer);
        DBProvider &db = DBProvider::db();
        db.settingTransactionSave({QStringLiteral("select_customer"), QStringLiteral("true")});
        db.settingTransactionSave({QStringLiteral("customer"), QStringLiteral("c9")});
        db.settingTransactionSave({QStringLiteral("customer_name"), QStringLiteral("Umum")});
        ContactsController *contacts = ContactsController::to();
        Contact held;
        held.id = QStringLiteral("c7");
        held.name = QStringLiteral("Sari");
        contacts->chooseCustomer(held);
        contacts->setCustomerFromHeldOrder(fromHeldOrder);
        m_panel->applyDefaultCustomer();
        QTRY_COMPARE(contacts->choosedCustomer().value_or(Contact{}).name, customer);
    }

    // The buttons' checks over the stored shift: an allowed press is handed on, else the cashier
    // sheet opens; the tablet's save reads the shift first.
    void shiftChecks_data()
    {
        QTest::addColumn<bool>("cashManagement");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("pay");
        QTest::newRow("finished shift") << true << "finished" << "save" << "sheet";
        QTest::newRow("no shift") << true << "" << "sheet" << "sheet";
        QTest::newRow("open shift") << true << "on_process" << "save" << "pay";
        QTest::newRow("no cash management") << false << "" << "save" << "pay";
    }
    void shiftChecks()
    {
        QFETCH(bool, cashManagement);
        QFETCH(QString, status);
        QFETCH(QString, save);
        QFETCH(QString, pay);
        Preferences::instance()->setBool(QStringLiteral("setOpeningAndClosingBalance"), cashManagement);
        if (!status.isEmpty())
            Preferences::instance()->setString(QStringLiteral("cashierManagement"),
                                               QStringLiteral(R"({"id":"s1","status":"%1"})").arg(status));
        QSignalSpy approved(m_panel.get(), &SummaryPanel::actionApproved);
        const auto outcome = [&]() {
            QString out = approved.isEmpty() ? QString() : approved.takeFirst().at(0).toString();
            if (dialogPages().contains(QStringLiteral("ModalCashierManagement.qml")))
                out += QStringLiteral("sheet");
            m_pushed.clear();
            Navigator::instance().reset();
            Navigator::instance().replace(QStringLiteral("/order"));
            return out;
        };
        for (const bool fetch : {false, true}) {
            waitTask(m_panel->checkSaveTask(fetch));
            QCOMPARE(outcome(), save);
        }
        m_panel->checkPay();
        QCOMPARE(outcome(), pay);
        QVERIFY(!m_panel->busy());
    }
};

QTEST_MAIN(TestSummaryPanel)
#include "tst_summarypanel.moc"
