#pragma once

#include "modules/contact/repositories/contactclassificationrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <optional>

// The customer groups of the group list, the group pickers and the group create screen.
class ContactClassificationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList contactClassifications READ rowsVariant NOTIFY contactClassificationsListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY contactClassificationsListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY contactClassificationsListChanged)
    Q_PROPERTY(bool isLoadingCreate READ isLoadingCreate NOTIFY isLoadingCreateChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit ContactClassificationController(QObject *parent = nullptr);

    // The first page replaces the held one; a server error shows its message and keeps the page,
    // any other failure passes on.
    QCoro::Task<> get(QueryParam param);
    // Appends the page at the held page's next link (callers check there is one).
    QCoro::Task<> loadmore();
    // The group as the server created it; none after a server error, whose message is shown.
    QCoro::Task<std::optional<ContactClassification>> create(ContactClassification classification);
    // The screen is closing: no load counts as running any more.
    Q_INVOKABLE void onClose();

    // For the screens: page 1 of ten groups with the name search; the next page when one is linked;
    // the create form's save of an active group named as typed, closing the form with "created".
    Q_INVOKABLE void startGet(const QString &search = QString());
    Q_INVOKABLE void startLoadMore();
    Q_INVOKABLE bool canLoadMore() const;
    Q_INVOKABLE void startCreate();

    const ContactClassifications &contactClassifications() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isLoadingCreate() const { return m_isLoadingCreate; }
    QString name() const { return m_name; }
    void setName(const QString &name);

signals:
    void contactClassificationsListChanged(); // "contact_classifications_list"
    void isLoadingCreateChanged();
    void nameChanged();
    // The create form saved a group and closes with "created": every picker reloads page 1.
    void created();

private:
    QVariantList rowsVariant() const;
    void setLoading(bool ContactClassificationController::*flag, bool on);

    ContactClassificationRepository m_repository;
    ContactClassifications m_page;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isLoadingCreate = false;
    QString m_name;
};
