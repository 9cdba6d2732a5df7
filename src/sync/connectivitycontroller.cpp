#include "sync/connectivitycontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/connectionchecker.h"
#include "sync/downloadsets.h"

#include <QJsonObject>
#include <cmath>

namespace {

// The progress rows: the company settings, then each set of the pull.
const QList<QPair<QString, QString>> &progressRows()
{
    static const QList<QPair<QString, QString>> rows = [] {
        QList<QPair<QString, QString>> out{{QStringLiteral("company_settings"), QStringLiteral("Company Settings")}};
        for (const SetDescription &set : DownloadSets::pull())
            out.append({set.name, set.progressName});
        return out;
    }();
    return rows;
}

const int kCompanySettingKeys = 6;

std::optional<qint64> optInt(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace

const QStringList ConnectivityController::setKeys = [] {
    QStringList keys;
    for (const auto &r : progressRows())
        keys << r.first;
    return keys;
}();

QVariantMap ManualSync::toVariant() const
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("name"), name},
            {QStringLiteral("errorMessage"), errorMessage ? QVariant(*errorMessage) : QVariant()},
            {QStringLiteral("isSynced"), isSynced},
            {QStringLiteral("status"), status},
            {QStringLiteral("lastSyncDate"), lastSyncDate ? QVariant(*lastSyncDate) : QVariant()},
            {QStringLiteral("page"), pageContext.page ? QVariant(*pageContext.page) : QVariant()},
            {QStringLiteral("totalPages"), pageContext.totalPages ? QVariant(*pageContext.totalPages) : QVariant()}};
}

ConnectivityController::ConnectivityController(QObject *parent)
    : QObject(parent)
    , m_listSync(freshRows())
{
}

ConnectivityController::~ConnectivityController() = default;

ConnectivityController *ConnectivityController::to()
{
    return Container::instance().findOrPut<ConnectivityController>(true);
}

QList<ManualSync> ConnectivityController::freshRows()
{
    QList<ManualSync> rows;
    for (const auto &r : progressRows()) {
        ManualSync m;
        m.key = r.first;
        m.name = r.second;
        m.status = Lang::t(QStringLiteral("synchronizing"));
        rows << m;
    }
    return rows;
}

QVariantList ConnectivityController::listSyncVariant() const
{
    QVariantList out;
    for (const ManualSync &m : m_listSync)
        out << m.toVariant();
    return out;
}

ManualSync *ConnectivityController::row(const QString &key)
{
    for (ManualSync &m : m_listSync) {
        if (m.key == key)
            return &m;
    }
    return nullptr;
}

void ConnectivityController::initConnectivity(ConnectionChecker *checker)
{
    if (m_checker)
        disconnect(m_checker, nullptr, this, nullptr);
    m_checker = checker ? checker : ConnectionChecker::system();
    m_isShowAlert = false;
    // The first answer, then every change for the life of the process.
    connect(m_checker, &ConnectionChecker::checked, this, [this](bool c) { statusConnection(c); },
            Qt::SingleShotConnection);
    connect(m_checker, &ConnectionChecker::changed, this, [this](bool c) {
        qCDebug(lcApp).noquote() << "-------- Connection Status " << c << " --------";
        statusConnection(c);
    });
    m_checker->check();
    emit changed();
}

void ConnectivityController::statusConnection(bool connected)
{
    m_isConnected = connected;
    if (connected) {
        Preferences *p = Preferences::instance();
        if (p->contains(QStringLiteral("access_token")) && p->contains(QStringLiteral("company"))
            && p->contains(QStringLiteral("outlet"))) {
            emit syncRequested();
            qCDebug(lcApp) << "=== Tersync ====";
        }
    }
    emit changed();
}

void ConnectivityController::setConnected(bool connected)
{
    m_isConnected = connected;
    emit changed();
}

void ConnectivityController::setShowAlert()
{
    m_isShowAlert = true;
    emit changed();
}

void ConnectivityController::onChange(const QString &key, const QVariant &value)
{
    if (key == u"_listEndpointDone") {
        m_listEndpointDone = value.toStringList();
    } else if (key == u"isSync") {
        if (value.toBool())
            m_listSync = freshRows();
        m_isSync = value.toBool();
    } else if (key == u"isSyncLocalSales") {
        m_isSyncLocalSales = value.toBool();
    } else if (key == u"isSyncLocalOrder") {
        m_isSyncLocalOrder = value.toBool();
    } else if (key == u"typeSync") {
        m_typeSync = value.toString();
    } else if (key == u"totalAllSync") {
        m_totalAllSync = value.toDouble();
    } else if (key == u"pageSync") {
        m_pageSync = optInt(value);
    } else if (key == u"perPageSync") {
        m_perPageSync = optInt(value);
    } else if (key == u"totalPageSync") {
        m_totalPageSync = optInt(value);
    }
    emit changed();
}

void ConnectivityController::markFailed(const QString &key, const QString &message)
{
    if (ManualSync *r = row(key)) {
        r->errorMessage = message;
        r->isSynced = false;
        r->status = Lang::t(QStringLiteral("failed"));
        emit changed();
    }
}

void ConnectivityController::markDone(const QString &key)
{
    ManualSync *r = row(key);
    if (!r || (r->errorMessage && !r->errorMessage->isEmpty()))
        return;
    r->isSynced = true;
    r->status = Lang::t(QStringLiteral("success"));
    r->lastSyncDate = Clock::instance()->now();
}

void ConnectivityController::formatPathSync(const HttpResponse &response)
{
    emit answerSeen(response.request.path);
    const QString path = response.request.path;
    m_pageSync = 0;
    m_totalPageSync.reset();
    const bool isSync = response.request.extraFlag(QStringLiteral("isSync"));
    const bool isSyncLatest = response.request.extraFlag(QStringLiteral("isSyncLatest"));
    if (!isSync && !isSyncLatest) {
        emit changed();
        return;
    }
    if (path.section(QLatin1Char('?'), 0, 0) != u"/company_settings") {
        const QJsonObject body = response.body.toObject();
        if (!response.body.isObject() || !body.contains(QStringLiteral("page_context"))) {
            emit changed();
            return;
        }
        const PageContext pc = PageContext::fromJson(body.value(QStringLiteral("page_context")).toObject());
        m_pageSync = pc.page;
        m_perPageSync = pc.perPage;
        m_totalPageSync = pc.totalPages;
    }
    processingPath(isSyncLatest ? QStringLiteral("isSyncLatest") : QStringLiteral("isSync"), path);
}

void ConnectivityController::processingPath(const QString &mode, const QString &path)
{
    const QString segment = path.section(QLatin1Char('/'), -1);
    QString setKey = segment.section(QLatin1Char('?'), 0, 0);
    const bool addOn = segment.contains(QStringLiteral("is_add_on=true"));
    QString label = GFunction::formatCapUnderscore(setKey);
    if (addOn)
        label = QStringLiteral("Add ons");
    else if (setKey == u"promos")
        label = QStringLiteral("Product Discount");

    // A set answered in one page counts as one; so does the one-row deletion probe.
    qint64 pages;
    if ((m_totalPageSync && *m_totalPageSync == 0) || (m_totalPageSync && m_perPageSync && *m_perPageSync == 1))
        pages = 1;
    else if (setKey == u"company_settings")
        pages = kCompanySettingKeys;
    else
        pages = m_totalPageSync.value_or(1); // no page count: one page
    if (pages <= 0)
        pages = 1;

    const QString rowKey = addOn ? QStringLiteral("add_ons") : setKey;
    ManualSync *r = row(rowKey);

    if (mode == u"isSync") {
        if (setKey == u"company_settings") {
            m_listEndpointDone << segment.section(QLatin1Char('='), -1);
            const int n = m_listEndpointDone.size();
            if (r) {
                r->pageContext.page = n;
                r->pageContext.totalPages = kCompanySettingKeys;
            }
            if (n == kCompanySettingKeys)
                markDone(rowKey);
            m_totalAllSync = double(n) / kCompanySettingKeys;
            if (n >= kCompanySettingKeys)
                m_listEndpointDone.clear();
        } else {
            if (r) {
                r->pageContext.page = m_pageSync;
                r->pageContext.totalPages = pages;
            }
            if (m_pageSync && *m_pageSync == pages)
                markDone(rowKey);
            m_totalAllSync += 1.0 / double(pages);
        }
    } else {
        if (addOn)
            setKey = QStringLiteral("add_ons");
        const QString last = m_listEndpointDone.isEmpty() ? QString() : m_listEndpointDone.constLast();
        if (last.isEmpty() || last == setKey) {
            if (r) {
                r->pageContext.page = m_pageSync;
                r->pageContext.totalPages = pages;
                if (setKey == m_listSync.constLast().key && segment.contains(QStringLiteral("deleted")) && m_pageSync
                    && *m_pageSync == pages && !(r->errorMessage && !r->errorMessage->isEmpty())) {
                    markDone(setKey);
                    m_totalAllSync += 1;
                }
            }
        } else {
            ManualSync *prev = row(last);
            if (prev && !(prev->errorMessage && !prev->errorMessage->isEmpty())) {
                markDone(last);
                m_totalAllSync += 1;
            }
        }
        m_listEndpointDone << setKey;
    }
    m_typeSync = label;
    emit changed();
}

QString ConnectivityController::calculatePercent()
{
    const double share = std::round(m_totalAllSync / double(m_listSync.size()) * 100.0) / 100.0;
    if (share >= 1)
        m_isSyncDone = true;
    QString text = QString::number(share, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString ConnectivityController::renderMessageSync() const
{
    qCDebug(lcApp).noquote() << "Type Sync === " + m_typeSync << " Page === " << (m_pageSync ? *m_pageSync : -1)
                             << " Total Page === " << (m_totalPageSync ? *m_totalPageSync : -1);
    if (!m_pageSync || !m_totalPageSync)
        return m_typeSync;
    return QStringLiteral("Syncing %1... %2/%3").arg(m_typeSync).arg(*m_pageSync).arg(*m_totalPageSync);
}

void ConnectivityController::clearSync()
{
    m_typeSync.clear();
    m_totalAllSync = 0;
    m_pageSync.reset();
    m_perPageSync.reset();
    m_totalPageSync.reset();
    m_listEndpointDone.clear();
    emit changed();
}

void ConnectivityController::resetIsSync()
{
    m_isSync = false;
    m_isSyncLocalSales = false;
    m_isSyncLocalOrder = false;
    emit changed();
}
