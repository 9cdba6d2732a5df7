#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the report screens share that belongs to no one controller: the period sheet's rows and the
// test for a custom choice.
class ReportScreens : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Report)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList sheetOptions() const;
    Q_INVOKABLE bool isCustomChoice(const QString &type, const QString &name) const;
};
