/*
 * Builds the fixed menu of the settings screen, tracks the selected entry and moves between
 * routes. An index is a position in the full list, so the filtered view hands out positions and
 * not entries. initState belongs to each opening of the screen: it records whether the app bar
 * opened it, which decides both what going back does and which entries a desktop leaves out.
 */
#include "modules/settings/controllers/settingcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/models/company.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "ui/helpers/exitconfirmation.h"
#include "ui/navigation/navigator.h"

namespace {
const QString kSettingRoute = QStringLiteral("/setting");
const QString kOutletsRoute = QStringLiteral("/outlets");
} // namespace

// These are compared with an entry's key and not its name, since the cash-management name is
// translated and would match in some languages and not in others.
const QStringList SettingController::appBarHidden{QStringLiteral("company_profile"), QStringLiteral("cash_management"),
                                                  QStringLiteral("user_management")};

QVariantMap SettingItem::toMap() const
{
    // Readers of the map must use these names, which differ from the struct in one place:
    // showSubtitle goes out as hasSubtitle.
    return {{QStringLiteral("key"), key},         {QStringLiteral("title"), title},
            {QStringLiteral("hasSubtitle"), showSubtitle}, {QStringLiteral("icon"), icon},
            {QStringLiteral("picture"), picture}, {QStringLiteral("name"), name},
            {QStringLiteral("path"), path}};
}

SettingController::SettingController(QObject *parent)
    : QObject(parent)
{
    // fromLatin1 copies its text, so the pointers need to live just until the call ends. The
    // outlet entry relies on this, as its path comes from a temporary byte array.
    const auto entry = [](const char *key, const char *title, bool subtitle, const char *icon, const char *picture,
                          const QString &name, const char *path) {
        return SettingItem{QString::fromLatin1(key), QString::fromLatin1(title), subtitle, QString::fromLatin1(icon),
                           QString::fromLatin1(picture), name, QString::fromLatin1(path)};
    };
    // The order matters to whoever stores an index: user_information is 0, cash_management 4,
    // outlet 6 and language 7, and an inserted entry shifts those behind it. The translated name
    // is read once, when the controller is built.
    m_items = {
        entry("user_information", "user_information", true, "account", "", QStringLiteral("user_information"),
              "/user_information"),
        entry("company_profile", "company_profile", true, "badge", "", QStringLiteral("company_profile"),
              "/setting_company_name"),
        entry("printer", "Printer", false, "printer", "", QStringLiteral("printer"), "/printer"),
        entry("transaction", "transaction", false, "swap", "", QStringLiteral("transaction"), "/setting_transaction"),
        // Its name has always been its caption in the language of the moment.
        entry("cash_management", "cash_management", false, "wallet", "",
              Lang::t(QStringLiteral("cash_management")), "/setting_cashier"),
        entry("user_management", "User Management", false, "users", "", QStringLiteral("User Management"),
              "/management_user"),
        entry("outlet", "outlet", false, "store", "", QStringLiteral("outlet"), kOutletsRoute.toLatin1().constData()),
        entry("language", "language", false, "quote", "", QStringLiteral("language"), "/setting_language"),
    };
}

SettingController *SettingController::to()
{
    return Container::instance().findOrPut<SettingController>();
}

void SettingController::readCompany()
{
    // Clearing first keeps an earlier company's details from staying on show when none is stored
    // now.
    m_email.clear();
    m_companyName.clear();
    if (const std::optional<Company> company = Company::stored()) {
        m_email = company->email;
        m_companyName = company->company.name;
    }
}

void SettingController::initState(const QVariant &arguments, bool portrait)
{
    readCompany();
    // Each opening says where it came from: one from the app bar must not outlast itself.
    m_isFromAppBar = arguments.toMap().value(QStringLiteral("isFromAppBar")).toBool();
    // -1 stands for no entry. Outside portrait the earlier selection is kept, which is 0 for a new
    // controller.
    if (portrait)
        m_selectedIndex = -1;
    emit changed();
}

void SettingController::selectedItems(int index, bool navigate)
{
    m_selectedIndex = index;
    Navigator &nav = Navigator::instance();
    if (navigate) {
        // An index outside the list, such as -1, opens no route but is still stored as the
        // selection and announced.
        if (index >= 0 && index < m_items.size()) {
            const SettingItem &item = m_items.at(index);
            if (item.key == u"outlet") {
                OutletsController::to().setKeepMarks(true);
                nav.go(kOutletsRoute, true);
            } else {
                nav.go(item.path);
            }
        }
    } else if (nav.currentName() != kSettingRoute) {
        nav.go(kSettingRoute);
    }
    emit changed();
}

void SettingController::onBack()
{
    if (m_isFromAppBar) {
        Navigator::instance().close();
        return;
    }
    // The question is a coroutine and this method is not, so it runs detached and onBack returns
    // before it is answered.
    runDetached([]() -> QCoro::Task<> { co_await ExitConfirmation::ask(); }(), QStringLiteral("exit confirmation"));
}

QVariantList SettingController::shownPositions(bool desktop) const
{
    QVariantList out;
    for (int i = 0; i < m_items.size(); ++i) {
        // For a desktop opened from the app bar, positions 1, 4 and 5 are skipped and the result
        // is 0, 2, 3, 6, 7. The gaps are kept so that each number still fits selectedItems.
        if (desktop && m_isFromAppBar && appBarHidden.contains(m_items.at(i).key))
            continue;
        out.append(i);
    }
    return out;
}

QVariantList SettingController::itemsVariant() const
{
    QVariantList out;
    for (const SettingItem &item : m_items)
        out.append(item.toMap());
    return out;
}

void SettingController::setSelectedIndex(int index)
{
    // An unchanged index sends no signal, so a binding that writes back the value it was just
    // given stops here.
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit changed();
}
