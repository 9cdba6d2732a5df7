#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The local names the product detail shows for an entry's category and unit ids; the empty text
// when the local store has none (or the read fails), which the page shows as "-".
class CatalogueLookups : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString categoryName(const QString &id) const;
    Q_INVOKABLE QString unitName(const QString &id) const;
};
