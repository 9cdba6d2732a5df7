#include "modules/contact/contactroutes.h"

#include "core/container.h"
#include "core/controllers/modulesglobalcontroller.h"
#include "core/controllers/panelglobalcontroller.h"
#include "modules/contact/controllers/contactclassificationcontroller.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/contact/controllers/contactsformcontroller.h"
#include "modules/settings/controllers/transactionsettingcontroller.h"
#include "ui/navigation/navigator.h"

#include <QUrl>

void registerContactRoutes(Navigator &navigator)
{
    const auto page = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Contact/") + QLatin1String(file));
    };
    // The detail page shares the registered customer book, whose flags keep its sections open.
    navigator.addRoute(QStringLiteral("/detail_contact"), page("ContactDetailView.qml"),
                       [](const QVariant &) { ContactsController::to(); });
    // The group form shares the registered group controller with the pickers that open it.
    navigator.addRoute(QStringLiteral("/contact_classification_create"), page("ContactClassificationCreateView.qml"),
                       [](const QVariant &) { Container::instance().findOrPut<ContactClassificationController>(); });
    // The customer create and edit screens share the registered customer book (its form state
    // outlives them) and the sliding country panel's state.
    const auto contactForm = [](const QVariant &) {
        ContactsController::to();
        Container::instance().findOrPut<PanelGlobalController>();
    };
    navigator.addRoute(QStringLiteral("/add_contact"), page("ContactCreateView.qml"), contactForm);
    navigator.addRoute(QStringLiteral("/edit_contact"), page("ContactEditView.qml"), contactForm);
    // The standalone new-customer form starts empty with a controller of its own route.
    navigator.addRoute(QStringLiteral("/contacts_form_view"), page("ContactsFormView.qml"),
                       [](const QVariant &) { Container::instance().findOrPut<ContactsFormController>(); });
    // The customer book in browse mode; the create button slides with the lists' scroll mark.
    navigator.addRoute(QStringLiteral("/contacts"), page("ContactsView.qml"), [](const QVariant &) {
        ContactsController::to();
        Container::instance().findOrPut<ModulesGlobalController>();
    });
    // The transaction settings' default-customer picker.
    TransactionSettingController::setCustomerSheetPage(page("ContactsPickDialog.qml"));
}
