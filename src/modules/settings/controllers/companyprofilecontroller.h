#pragma once

#include <QCoroTask>
#include <QObject>

class CompaniesController;

// The company profile as the settings menu's right pane shows it: its load and its save over the
// companies controller, which holds every value. The save keeps the page open, since closing it
// would close the settings screen around it.
class CompanyProfileController : public QObject
{
    Q_OBJECT
    // The whole save, its pause included.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
public:
    // The fields' lengths: name, domain, address, city, postal code.
    static constexpr int nameLength = 150;
    static constexpr int domainLength = 100;
    static constexpr int addressLength = 150;
    static constexpr int cityLength = 60;
    static constexpr int postalCodeLength = 10;
    // Between the settings and the picture removal and alias.
    static constexpr int pauseMs = 2000;

    explicit CompanyProfileController(QObject *parent = nullptr);

    // What the page needs registered: this controller, the companies controller and the panel state.
    static CompanyProfileController *prepare();

    // Offline, the warning "no_connection".
    Q_INVOKABLE void onInit();
    // The settings, then the store profile, then the fields.
    Q_INVOKABLE void loadData();
    // The changed settings (a new picture first), a pause, the picture removal, a non-empty
    // domain; then "success". The first failure ends it with one warning. True when all was saved.
    QCoro::Task<bool> onSave();
    Q_INVOKABLE void save();

    bool isSaving() const { return m_saving; }

signals:
    void changed();

private:
    CompaniesController &companies() const;

    bool m_saving = false;
};
