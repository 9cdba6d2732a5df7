#include "core/preferences.h"

#include "core/folders.h"

#include <QDir>
#include <QMutexLocker>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace {
// One QSettings on a preferences file at a time in the process: those on one file share their
// unsaved values, and a store writes all of its own.
QMutex &fileLock()
{
    static QMutex lock;
    return lock;
}

std::unique_ptr<Preferences> &globalStore()
{
    // Qt's settings cache is made before the store, so that it is still there when the store
    // saves its last values at exit.
    static const bool settingsFirst = [] {
        QSettings warm(QDir::tempPath() + QStringLiteral("/nelto-preferences-never-written.ini"), QSettings::IniFormat);
        return warm.contains(QString());
    }();
    Q_UNUSED(settingsFirst);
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
    , m_path(QFileInfo(filePath).absoluteFilePath())
{
    Folders::makeOwnerOnly(QFileInfo(m_path).absolutePath());
    // Created owner-only before the first write; later saves keep the file's permissions.
    QFile file(m_path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        QMutexLocker lock(&fileLock());
        QSettings settings(m_path, QSettings::IniFormat);
        for (const QString &k : settings.allKeys())
            m_values.insert(k, settings.value(k));
    }
    m_saveLater.setSingleShot(true);
    m_saveLater.setInterval(1000);
    connect(&m_saveLater, &QTimer::timeout, this, &Preferences::persistInBackground);
    m_saver.setMaxThreadCount(1);
}

Preferences::~Preferences()
{
    flush();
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
    if (store) {
        // Its values are in the file before a store on the same file reads it.
        store->flush();
        retiredStores().push_back(std::move(store));
    }
    store = std::make_unique<Preferences>(filePath);
}

QString Preferences::filePath() const
{
    return m_path;
}

bool Preferences::contains(const QString &key) const
{
    return m_values.contains(flatKey(key));
}

QString Preferences::getString(const QString &key, const QString &def) const
{
    return optString(key).value_or(def);
}

std::optional<QString> Preferences::optString(const QString &key) const
{
    const QVariant v = m_values.value(flatKey(key));
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool Preferences::getBool(const QString &key, bool def) const
{
    const QVariant v = m_values.value(flatKey(key));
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
    const qint64 n = m_values.value(flatKey(key)).toString().toLongLong(&ok);
    return ok ? n : def;
}

double Preferences::getDouble(const QString &key, double def) const
{
    bool ok = false;
    const double n = m_values.value(flatKey(key)).toString().toDouble(&ok);
    return ok ? n : def;
}

QStringList Preferences::keys() const
{
    QStringList out;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        out << plainKey(it.key());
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
    m_values.remove(flatKey(key));
    persist();
    emit changed(key);
}

void Preferences::clear()
{
    m_values.clear();
    persist();
    emit changed(QString());
}

void Preferences::write(const QString &key, const QVariant &value)
{
    m_values.insert(flatKey(key), value);
    persist();
    emit changed(key);
}

void Preferences::setStringLater(const QString &key, const QString &value)
{
    writeLater(key, value);
}

void Preferences::setBoolLater(const QString &key, bool value)
{
    writeLater(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Preferences::removeLater(const QString &key)
{
    writeLater(key, std::nullopt);
}

void Preferences::writeLater(const QString &key, const std::optional<QVariant> &value)
{
    if (value)
        m_values.insert(flatKey(key), *value);
    else
        m_values.remove(flatKey(key));
    m_unsaved = true;
    if (!m_saveLater.isActive())
        m_saveLater.start();
    emit changed(key);
}

void Preferences::flush()
{
    if (m_unsaved)
        persist();
    m_saver.waitForDone();
}

void Preferences::persist()
{
    m_saveLater.stop();
    m_unsaved = false;
    const Snapshot now{++m_generation, m_values};
    {
        // What the store's thread was given is older: it need not be written any more.
        QMutexLocker lock(&m_pendingLock);
        m_pending.reset();
    }
    store(now);
}

void Preferences::persistInBackground()
{
    m_saveLater.stop();
    if (!m_unsaved)
        return;
    m_unsaved = false;
    QMutexLocker lock(&m_pendingLock);
    m_pending = Snapshot{++m_generation, m_values};
    if (m_writing)
        return;
    m_writing = true;
    m_saver.start([this] { writePending(); });
}

void Preferences::writePending()
{
    // Values handed over while a save runs are saved together by the next one.
    while (true) {
        Snapshot next;
        {
            QMutexLocker lock(&m_pendingLock);
            if (!m_pending) {
                m_writing = false;
                return;
            }
            next = std::move(*m_pending);
            m_pending.reset();
        }
        store(next);
    }
}

void Preferences::store(const Snapshot &snapshot)
{
    QMutexLocker lock(&fileLock());
    // A newer save got here first.
    if (snapshot.generation <= m_written)
        return;
    m_written = snapshot.generation;
    QSettings settings(m_path, QSettings::IniFormat);
    settings.clear();
    for (auto it = snapshot.values.cbegin(); it != snapshot.values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // Written to a temporary file, flushed to the disk and renamed over the old one.
    settings.sync();
    // The store holds the session tokens: nobody but the owner may read it.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
