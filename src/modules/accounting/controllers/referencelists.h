#pragma once

#include "core/models/common.h"
#include "records/reference/country.h"
#include "records/reference/currency.h"
#include "records/reference/language.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

// The country list of the bundled asset, searched by name.
class CountriesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList countries READ rowsVariant NOTIFY countriesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY countriesListChanged)

public:
    static const QString kAsset;

    explicit CountriesController(QObject *parent = nullptr);

    // Reads the asset again; with a query, keeps the names that contain its search in any case.
    // A failure leaves the list as it was, without a message.
    void get(std::optional<QueryParam> param = std::nullopt);
    // The asset's text as records; throws when it is not a JSON array of objects.
    static QList<Country> countryModelFromJson(const QByteArray &text);

    // The picker's calls: the whole list, and a search (page 1, 10 a page) for the typed text.
    Q_INVOKABLE void startGet() { get(); }
    Q_INVOKABLE void startSearch(const QString &text);

    const std::optional<QList<Country>> &countries() const { return m_countries; }
    bool isLoading() const { return m_isLoading; }
    // Tests point it at another file.
    void setAsset(const QString &path) { m_asset = path; }

signals:
    void countriesListChanged(); // "countries_list"

private:
    QVariantList rowsVariant() const;

    QString m_asset = kAsset;
    std::optional<QList<Country>> m_countries;
    bool m_isLoading = false;
};

// The ISO currency list of the bundled asset, searched by code only.
class CurrenciesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList currencies READ rowsVariant NOTIFY currenciesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY currenciesListChanged)

public:
    static const QString kAsset;

    explicit CurrenciesController(QObject *parent = nullptr);

    // Reads the asset again and keeps the codes that contain the query's search in any case.
    void get(QueryParam param);
    static QList<Currency> countryModelFromJson(const QByteArray &text);

    // The picker's calls: the first load (page 1, 20 a page, no search) and a search.
    Q_INVOKABLE void startGet();
    Q_INVOKABLE void startSearch(const QString &text);

    const QList<Currency> &currencies() const { return m_currencies; }
    bool isLoading() const { return m_isLoading; }
    void setAsset(const QString &path) { m_asset = path; }

signals:
    void currenciesListChanged(); // "currencies_list"

private:
    QVariantList rowsVariant() const;

    QString m_asset = kAsset;
    QList<Currency> m_currencies;
    bool m_isLoading = false;
};

// The languages a company may choose, from the bundled asset; not searched.
class LanguagesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList languages READ rowsVariant NOTIFY languagesListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY languagesListChanged)

public:
    static const QString kAsset;

    explicit LanguagesController(QObject *parent = nullptr);

    void get();
    static QList<Language> countryModelFromJson(const QByteArray &text);

    Q_INVOKABLE void startGet() { get(); }

    const std::optional<QList<Language>> &languages() const { return m_languages; }
    bool isLoading() const { return m_isLoading; }
    void setAsset(const QString &path) { m_asset = path; }

signals:
    void languagesListChanged(); // "language_list"

private:
    QVariantList rowsVariant() const;

    QString m_asset = kAsset;
    std::optional<QList<Language>> m_languages;
    bool m_isLoading = false;
};
