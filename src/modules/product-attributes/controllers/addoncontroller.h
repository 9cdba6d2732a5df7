#pragma once

#include "modules/product-attributes/repositories/addonrepositories.h"
#include "records/addon/addon.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// The add-on group list, the group form with its option rows, and the choice of options for a
// product. Every add-on screen shares the container's one instance, and so one selection.
class AddonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY addonListChanged)
    Q_PROPERTY(bool isLoadMore READ isLoadMore NOTIFY addonListChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY addonListChanged)
    Q_PROPERTY(bool isStatusBusy READ isStatusBusy NOTIFY addonListChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY addonFormSectionChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY addonFormSectionChanged)
    // What the screens show: the loaded groups, the choice, and the form's name and rows.
    Q_PROPERTY(int groupCount READ groupCount NOTIFY addonListChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY addonListChanged)
    Q_PROPERTY(QStringList chosenIds READ chosenIds NOTIFY addonListChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY addonFormSectionChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY addonFormSectionChanged)
    Q_PROPERTY(bool validateOnChange READ validateOnChange NOTIFY addonFormSectionChanged)

public:
    explicit AddonController(QObject *parent = nullptr);
    // The registered controller; the first one also registers the option form's controller.
    static AddonController &to();
    // Lets the add-on download redraw the list and the product form's picker.
    static void attachDownloads();

    // --- the group list ---
    QCoro::Task<> get(QueryParam param);
    QCoro::Task<> loadMore();
    // The list screens' first page: 20 groups, by category and name.
    static QueryParam listQuery(const QString &search = QString());
    QCoro::Task<> deleteGroup(Product group);
    // Sends a group whose status the caller already switched.
    QCoro::Task<bool> changeStatus(Product group);

    // --- the group form ---
    void setFormField(const Product &group);
    // Adds a row once the group name and every row name are filled.
    Q_INVOKABLE bool addAddonType();
    Q_INVOKABLE void addTextField();
    Q_INVOKABLE void deleteField(int index);
    Q_INVOKABLE void changeNameAddon(const QString &text, int index);
    Q_INVOKABLE void changeAmountAddon(const QString &text, int index);
    QCoro::Task<> createCategory();
    QCoro::Task<> editCategory(bool isForceUpdate = false);
    // Offers to save again although an option is already used.
    QCoro::Task<> showModalWarning(QString message);
    Q_INVOKABLE bool handleBack();

    // --- the choice for a product ---
    Q_INVOKABLE void setAddon(const QString &optionId);
    void setAddons(const QList<AddonCatalog> &addOns);
    bool checkAllAdon(const QList<ProductVariantModel> &options) const;
    bool checkOptionExist(const QList<ProductVariantModel> &options) const;
    void chooseAllnddonByCategory(const QList<ProductVariantModel> &options, int index);
    void removeAllAddon(int index);
    void setAllAddon(int index);
    // Closes the picker with one entry per loaded group, holding its chosen options.
    QList<AddonCatalog> applyAddon();

    // The shown form of a stored option name.
    static QString setName(const QString &storedName);
    // A shown amount read back with the separators it was shown in ("." groups and "," marks
    // decimals when decimalComma); the text before the last space (the currency) is skipped.
    static double readAmount(const QString &text, bool decimalComma);
    static bool companyUsesDecimalComma();

    // --- for the screens: the list, sheet and form actions, started and not waited for
    // Page 1 with the list filter.
    Q_INVOKABLE void startGet(int perPage = 20, const QString &search = QString());
    Q_INVOKABLE void startLoadMore();
    // From the options sheet: closes it, fills the form, and reads page 1 once the form closed.
    Q_INVOKABLE void startEdit(const QString &groupId);
    // From the options sheet: switches the group's status, sends it, reads page 1, closes the sheet.
    Q_INVOKABLE void startSwitchStatus(const QString &groupId);
    Q_INVOKABLE void startDelete(const QString &groupId);
    // Creates the group, or saves the edited one.
    Q_INVOKABLE void startSave();
    // The loaded group at index as {id, name, is_active, options: [shown option names]}.
    Q_INVOKABLE QVariantMap groupAt(int index) const;
    Q_INVOKABLE QVariantMap groupOf(const QString &groupId) const { return groupAt(indexOfGroup(groupId)); }
    Q_INVOKABLE QString rowName(int index) const;
    Q_INVOKABLE QString rowPrice(int index) const;
    // A price field's edit, grouped as the company's amounts are shown.
    Q_INVOKABLE QString editPrice(const QString &oldText, const QString &newText) const;
    static QString editedPrice(const QString &oldText, const QString &newText, bool decimalComma);

    int groupCount() const { return int(page.results.size()); }
    bool canLoadMore() const;
    QStringList chosenIds() const { return selectedIds; }
    QString groupName() const { return groupNameField; }
    void setGroupName(const QString &name);
    int rowCount() const { return int(rows.size()); }

    bool isLoading() const { return m_isLoading; }
    bool isLoadMore() const { return m_isLoadMore; }
    bool isDeleting() const { return m_isDeleting; }
    bool isStatusBusy() const { return m_isStatusBusy; }
    bool isSaving() const { return m_isSaving; }
    bool isEdit() const { return m_isEdit; }
    bool validateOnChange() const { return m_validateOnChange; }

    AddonRepositories &repository() { return m_repository; }
    Addon page;
    QString groupNameField;
    QList<AddonForm> rows{AddonForm{}};
    QStringList priceFields{QString()};
    QStringList nameFields{QString()};
    std::optional<Product> editedGroup;
    QStringList selectedIds;
    QList<Product> createdGroups;
    QString sourceName;
    bool isCreateOption = false;

    static const QString alertPage;

    // ---- what the add-on choice reads and calls
    Q_PROPERTY(QString productNameText READ productNameText WRITE setProductNameText NOTIFY addonListChanged)
public:
    // The product's name (sourceName): the add-on group form opened from the choice is named after it.
    QString productNameText() const { return sourceName; }
    void setProductNameText(const QString &name);
    // The loaded group at index for the choice: {id, name, isNewData, allChosen, anyChosen,
    // options: [{id, label, chosen}]}; empty beyond the list.
    Q_INVOKABLE QVariantMap choiceGroupAt(int index) const;
    Q_INVOKABLE void chooseAllAt(int index);
    // Page 1, 10 groups, no extra query.
    Q_INVOKABLE void startChoice();
    // Pulling down: the add-on download is started, then page 1 is read again.
    Q_INVOKABLE void startChoiceRefresh();
    // The group form for a new group named after the product.
    Q_INVOKABLE void prepareCreateGroup();
    // The group at index in the group form; once it closes page 1 (20 groups) is read again.
    Q_INVOKABLE void startEditFromChoice(int index);
    Q_INVOKABLE void startApply() { applyAddon(); }
    // The product's groups as given to setAddons: a group not loaded keeps its chosen options.
    QList<AddonCatalog> presetGroups;
    // ---- end of the choice's block

signals:
    void addonListChanged();
    void addonFormSectionChanged();
    void addonApplied(const QVariantList &result);

private:
    QCoro::Task<> editFromSheet(Product group);
    QCoro::Task<> editFromChoice(Product group);
    QCoro::Task<> switchStatus(QString groupId);
    int indexOfGroup(const QString &groupId) const;
    void resetRows();
    QList<ProductVariantModel> optionsOfRows(bool forEdit) const;

    AddonRepositories m_repository;
    bool m_isLoading = false;
    bool m_isLoadMore = false;
    bool m_isDeleting = false;
    bool m_isStatusBusy = false;
    bool m_isSaving = false;
    bool m_isEdit = false;
    bool m_validateOnChange = false;
};

// The option form's state: its four fields, its mode words and the option it edits.
class AddonTypeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameField MEMBER nameField NOTIFY addonTypeFormEditSectionChanged)
    Q_PROPERTY(QString quantityField MEMBER quantityField NOTIFY addonTypeFormEditSectionChanged)
    Q_PROPERTY(QString unitNameField MEMBER unitNameField NOTIFY addonTypeFormEditSectionChanged)
    Q_PROPERTY(QString priceField MEMBER priceField NOTIFY addonTypeFormEditSectionChanged)
    Q_PROPERTY(QString title MEMBER title NOTIFY addonTypeFormEditSectionChanged)
    Q_PROPERTY(QString titleAddon MEMBER titleAddon NOTIFY addonTypeFormEditSectionChanged)
public:
    explicit AddonTypeController(QObject *parent = nullptr);
    void onClose();

    // The form opened with its argument: an option with its mode word ("title") and its group's
    // category; opened with the word of "edit" it shows the option.
    Q_INVOKABLE void openOption(const QVariant &argument);
    // The unit picked in the unit sheet.
    Q_INVOKABLE void selectUnit(const QVariantMap &unit);
    Q_INVOKABLE QString editPrice(const QString &oldText, const QString &newText) const;

    QString nameField, quantityField, unitNameField, priceField;
    QString title;      // the form's mode word and a space
    QString titleAddon; // the group's category name
    QString id;         // the option edited
    bool isLoading = false;
    bool isUnitOpen = false;
    bool closed = false;

signals:
    void addonTypeFormEditSectionChanged();
};
