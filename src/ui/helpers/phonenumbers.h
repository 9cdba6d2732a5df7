#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Phone-number parsing, validation and as-you-type grouping for the phone field.
class PhoneNumbers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Every region: {iso, dialCode ("+62"), name}, sorted by name.
    Q_INVOKABLE QVariantList countries() const;
    Q_INVOKABLE QString dialCode(const QString &iso) const;
    // {countryISOCode, dialCode, number (national digits), international (E.164), valid}.
    Q_INVOKABLE QVariantMap parse(const QString &text, const QString &iso) const;
    Q_INVOKABLE bool isValid(const QString &text, const QString &iso, bool allowEmpty = false) const;
    // The number grouped as the region writes it while it is typed.
    Q_INVOKABLE QString formatAsYouType(const QString &text, const QString &iso) const;

    static QString dialCodeOf(const QString &iso);
    static QVariantMap parseNumber(const QString &text, const QString &iso);
    static QString format(const QString &text, const QString &iso);
};
