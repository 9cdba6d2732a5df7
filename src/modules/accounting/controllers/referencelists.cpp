#include "modules/accounting/controllers/referencelists.h"

#include "core/logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {
QByteArray readAsset(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the asset " + path.toStdString() + " cannot be read");
    return file.readAll();
}

template<class T>
QList<T> recordsOf(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw std::runtime_error("the asset is not a JSON array");
    QList<T> out;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            throw std::runtime_error("an entry of the asset is not an object");
        out.append(T::fromJson(v.toObject()));
    }
    return out;
}

bool containsFolded(const QString &field, const QString &search)
{
    return field.toLower().contains(search.toLower());
}

template<class T>
QVariantList variantsOf(const QList<T> &records)
{
    QVariantList out;
    for (const T &r : records)
        out.append(r.toJson().toVariantMap());
    return out;
}

QueryParam searchFor(const QString &text)
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    param.search = text;
    return param;
}
} // namespace

const QString CountriesController::kAsset = QStringLiteral(":/reference/country-list.json");
const QString CurrenciesController::kAsset = QStringLiteral(":/reference/currency-list.json");
const QString LanguagesController::kAsset = QStringLiteral(":/reference/language-list.json");

CountriesController::CountriesController(QObject *parent)
    : QObject(parent)
{
}

QList<Country> CountriesController::countryModelFromJson(const QByteArray &text)
{
    return recordsOf<Country>(text);
}

void CountriesController::get(std::optional<QueryParam> param)
{
    m_isLoading = true;
    emit countriesListChanged();
    try {
        QList<Country> all = countryModelFromJson(readAsset(m_asset));
        if (param && param->hasSearch())
            all.removeIf([&](const Country &c) { return !containsFolded(c.name, *param->search); });
        m_countries = std::move(all);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "countries:" << e.what();
    }
    m_isLoading = false;
    emit countriesListChanged();
}

void CountriesController::startSearch(const QString &text)
{
    get(searchFor(text));
}

QVariantList CountriesController::rowsVariant() const
{
    return m_countries ? variantsOf(*m_countries) : QVariantList();
}

CurrenciesController::CurrenciesController(QObject *parent)
    : QObject(parent)
{
}

QList<Currency> CurrenciesController::countryModelFromJson(const QByteArray &text)
{
    return recordsOf<Currency>(text);
}

void CurrenciesController::get(QueryParam param)
{
    m_isLoading = true;
    try {
        QList<Currency> all = countryModelFromJson(readAsset(m_asset));
        if (param.hasSearch())
            all.removeIf([&](const Currency &c) { return !containsFolded(c.code.value_or(QString()), *param.search); });
        m_currencies = std::move(all);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "currencies:" << e.what();
    }
    m_isLoading = false;
    emit currenciesListChanged();
}

void CurrenciesController::startGet()
{
    QueryParam param;
    param.page = 1;
    param.perPage = 20;
    param.search = QString();
    get(param);
}

void CurrenciesController::startSearch(const QString &text)
{
    get(searchFor(text));
}

QVariantList CurrenciesController::rowsVariant() const
{
    return variantsOf(m_currencies);
}

LanguagesController::LanguagesController(QObject *parent)
    : QObject(parent)
{
}

QList<Language> LanguagesController::countryModelFromJson(const QByteArray &text)
{
    return recordsOf<Language>(text);
}

void LanguagesController::get()
{
    m_isLoading = true;
    try {
        m_languages = countryModelFromJson(readAsset(m_asset));
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "languages:" << e.what();
    }
    m_isLoading = false;
    emit languagesListChanged();
}

QVariantList LanguagesController::rowsVariant() const
{
    return m_languages ? variantsOf(*m_languages) : QVariantList();
}
