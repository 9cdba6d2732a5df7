#pragma once
// Seams for the controllers of the master-data lists and of the company users, whose own
// modules have not landed yet. Each keeps only what the master-data menu calls; the module
// that brings the real controller replaces the class of the same name.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One reload of a list: page, page size, filter and search text.
struct ListQuery
{
    int page = 0;
    int perPage = 0;
    QString filter;
    QString search;
    bool operator==(const ListQuery &) const = default;
};

// A list controller that records its reloads.
class ListControllerSeam : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void get(int page, int perPage, const QString &filter, const QString &search)
    {
        calls.append(ListQuery{page, perPage, filter, search});
    }
    QList<ListQuery> calls;
};

class ProductsController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
};

class VariantController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
};

class ContactsController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
};

class PaymentMethodController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
};

class AddonController : public ListControllerSeam
{
    Q_OBJECT
public:
    using ListControllerSeam::ListControllerSeam;
    // The add-on form's working list of product variants.
    QVariantList productVariants;
};

// The signed-in user's rights, read from the stored role.
class UserManagementController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Stores the role's value under key (null when the role does not list it) in the map of
    // answers and returns the map. Throws without a stored role.
    QVariantMap isAuthorized(const QString &key);
    QVariantMap answers;
};
