#include "core/preferences.h"

#include "core/folders.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace {
std::unique_ptr<Preferences> &globalStore()
{
    static std::unique_ptr<Preferences> store;
    return store;
}

// Stores replaced by setInstanceFile, kept until the process ends.
std::vector<std::unique_ptr<Preferences>> &retiredStores()
{
    static std::vector<std::unique_ptr<Preferences>> retired;
    return retired;
}

// QSettings treats "/" and "\" in keys as group separators; the store's keys are flat.
QString flatKey(const QString &key)
{
    QString k = key;
    k.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    k.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return k;
}

QString plainKey(const QString &key)
{
    QString k = key;
    k.replace(QStringLiteral("%2F"), QStringLiteral("/"));
    k.replace(QStringLiteral("%5C"), QStringLiteral("\\"));
    return k;
}
} // namespace

Preferences::Preferences(const QString &filePath, QObject *parent)
    : QObject(parent)
{
    Folders::makeOwnerOnly(QFileInfo(filePath).absolutePath());
    // Created owner-only before the first write; later saves keep the file's permissions.
    QFile file(filePath);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    // Every write saves the file itself (or schedules it); QSettings' own save on the next event
    // loop pass would undo the deferral.
    m_settings->installEventFilter(this);
    m_saveLater.setSingleShot(true);
    m_saveLater.setInterval(1000);
    connect(&m_saveLater, &QTimer::timeout, this, &Preferences::persist);
}

Preferences::~Preferences()
{
    persist();
}

Preferences *Preferences::instance()
{
    auto &store = globalStore();
    if (!store) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        store = std::make_unique<Preferences>(dir + QStringLiteral("/preferences.ini"));
    }
    return store.get();
}

const QStringList &Preferences::signOutFlags()
{
    static const QStringList flags{
        QStringLiteral("isProductSyncComplete"),        QStringLiteral("isModalStartPromoClosed"),
        QStringLiteral("isPromoDataListTourClosed"),    QStringLiteral("isPromoDiscountListTourClosed"),
        QStringLiteral("isPromoDataFormTourClosed"),    QStringLiteral("isPromoTermAndCondTourClosed"),
        QStringLiteral("isPanelPromoTourClosed"),       QStringLiteral("isGetStartedCompleted"),
        QStringLiteral("isJourneyTourClosed"),          QStringLiteral("isOpeningBalanceJourneyOpened"),
        QStringLiteral("isSetPrinterJourneyOpened"),    QStringLiteral("isPromoJourneyOpened"),
        QStringLiteral("isSetTransactionJourneyOpened")};
    return flags;
}

void Preferences::setInstanceFile(const QString &filePath)
{
    // The replaced store stays alive, unused: work still running against it (an answer on its
    // way, a download) ends without touching freed memory.
    auto &store = globalStore();
    if (store)
        retiredStores().push_back(std::move(store));
    store = std::make_unique<Preferences>(filePath);
}

QString Preferences::filePath() const
{
    return m_settings->fileName();
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(flatKey(key));
}

QString Preferences::getString(const QString &key, const QString &def) const
{
    return optString(key).value_or(def);
}

std::optional<QString> Preferences::optString(const QString &key) const
{
    const QVariant v = m_settings->value(flatKey(key));
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool Preferences::getBool(const QString &key, bool def) const
{
    const QVariant v = m_settings->value(flatKey(key));
    if (!v.isValid())
        return def;
    const QString s = v.toString().toLower();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    return def;
}

qint64 Preferences::getInt(const QString &key, qint64 def) const
{
    bool ok = false;
    const qint64 n = m_settings->value(flatKey(key)).toString().toLongLong(&ok);
    return ok ? n : def;
}

double Preferences::getDouble(const QString &key, double def) const
{
    bool ok = false;
    const double n = m_settings->value(flatKey(key)).toString().toDouble(&ok);
    return ok ? n : def;
}

QStringList Preferences::keys() const
{
    QStringList out;
    for (const QString &k : m_settings->allKeys())
        out << plainKey(k);
    return out;
}

void Preferences::setString(const QString &key, const QString &value)
{
    write(key, value);
}

void Preferences::setBool(const QString &key, bool value)
{
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Preferences::setInt(const QString &key, qint64 value)
{
    write(key, QString::number(value));
}

void Preferences::setDouble(const QString &key, double value)
{
    write(key, QString::number(value, 'g', 17));
}

void Preferences::remove(const QString &key)
{
    m_settings->remove(flatKey(key));
    persist();
    emit changed(key);
}

void Preferences::clear()
{
    m_settings->clear();
    persist();
    emit changed(QString());
}

void Preferences::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(flatKey(key), value);
    persist();
    emit changed(key);
}

void Preferences::setStringLater(const QString &key, const QString &value)
{
    m_settings->setValue(flatKey(key), value);
    if (!m_saveLater.isActive())
        m_saveLater.start();
    emit changed(key);
}

bool Preferences::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_settings.get() && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}

void Preferences::persist()
{
    m_saveLater.stop();
    m_settings->sync();
    // The store holds the session tokens: nobody but the owner may read it.
    QFile::setPermissions(m_settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
