// The CSV import: the file's rows, one object per data row built from the header's key paths,
// and the posting of the objects one after another.
#include "modules/product/controllers/productscontroller.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "modules/product/repositories/productsrepository.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

QList<QStringList> ProductsController::parseCsv(const QByteArray &data, QString *error)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    if (decoder.hasError()) {
        if (error)
            *error = Lang::t(QStringLiteral("csv_not_utf8"));
        return {};
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;   // inside an opened quote
    bool lineHasText = false;
    const auto endRow = [&] {
        if (lineHasText) {
            row << cell;
            rows << row;
        }
        row.clear();
        cell.clear();
        lineHasText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == u'"' && cell.isEmpty()) {
            quoted = true;
            lineHasText = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            lineHasText = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            // A quote inside an unquoted cell, or after a closing one, is kept as it is.
            cell += c;
            lineHasText = true;
        }
    }
    endRow();
    return rows;
}

QStringList ProductsController::headerPath(const QString &header)
{
    static const QRegularExpression separators(QStringLiteral("[\\[\\].]"));
    return header.split(separators, Qt::SkipEmptyParts);
}

QString ProductsController::csvProblem(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return QString();
    const QStringList &header = rows.first();
    for (qsizetype col = 0; col < header.size(); ++col) {
        if (headerPath(header.at(col)).isEmpty())
            return Lang::t(QStringLiteral("csv_empty_header"), QString::number(col + 1));
    }
    for (qsizetype r = 1; r < rows.size(); ++r) {
        if (rows.at(r).size() < header.size())
            return Lang::t(QStringLiteral("csv_short_row"), QString::number(r + 1));
    }
    return QString();
}

QJsonValue ProductsController::cellValue(const QString &cell)
{
    // Codes and barcodes keep their leading zeros: only the two truth words change.
    if (cell.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (cell.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return cell;
}

QJsonObject ProductsController::makeNestedObjWithArrayItemsAsKeys(const QStringList &path, const QString &cell)
{
    if (path.isEmpty())
        return {};
    QJsonObject nested{{path.last(), cellValue(cell)}};
    for (qsizetype i = path.size() - 2; i >= 0; --i)
        nested = QJsonObject{{path.at(i), nested}};
    return nested;
}

void ProductsController::mergeInto(QJsonObject &target, const QJsonObject &source)
{
    for (auto it = source.begin(); it != source.end(); ++it) {
        const QJsonValue held = target.value(it.key());
        if (held.isObject() && it.value().isObject()) {
            QJsonObject merged = held.toObject();
            mergeInto(merged, it.value().toObject());
            target.insert(it.key(), merged);
        } else {
            target.insert(it.key(), it.value());
        }
    }
}

void ProductsController::resetFileCsv()
{
    m_csvRows.clear();
    m_csvObjects.clear();
}

void ProductsController::setFileCsvList(const QList<QStringList> &rows)
{
    m_csvObjects.clear();
    m_csvRows = rows;
    if (!rows.isEmpty()) {
        const QStringList &header = rows.first();
        QList<QStringList> paths;
        for (const QString &h : header)
            paths << headerPath(h);
        for (qsizetype r = 1; r < rows.size(); ++r) {
            QJsonObject object;
            for (qsizetype col = 0; col < header.size(); ++col)
                mergeInto(object, makeNestedObjWithArrayItemsAsKeys(paths.at(col), rows.at(r).value(col)));
            m_csvObjects << object;
        }
    }
    emit productsTableImportChanged();
}

bool ProductsController::readCsvFile(const QVariant &file)
{
    const QUrl url = file.toUrl();
    const QString path = url.isLocalFile() ? url.toLocalFile() : file.toString();
    QString problem;
    QList<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        problem = f.errorString();
    else
        rows = parseCsv(f.readAll(), &problem);
    if (problem.isEmpty())
        problem = csvProblem(rows);
    if (!problem.isEmpty()) {
        // The preview and the objects describe the same file: neither keeps a refused one.
        resetFileCsv();
        emit productsTableImportChanged();
        SnackbarQueue::instance()->warning(problem);
        return false;
    }
    setFileCsvList(rows);
    return true;
}

QCoro::Task<> ProductsController::import()
{
    if (m_csvRows.isEmpty()) {
        SnackbarQueue::instance()->warning(Lang::t(QStringLiteral("required_csv_file")));
        co_return;
    }
    QPointer<ProductsController> self(this);
    m_isImporting = true;
    emit productsTableImportChanged();
    const QList<QJsonObject> objects = m_csvObjects;
    int imported = 0;
    QStringList refused;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QJsonObject object = objects.at(i);
        try {
            co_await m_repository->createFromJson(object);
            ++imported;
        } catch (const ServerError &e) {
            // The row as the spreadsheet numbers it (the header is row 1).
            refused << Lang::t(QStringLiteral("import_row_refused"), {QString::number(i + 2), e.error().message});
        } catch (...) {
            const QString text = failureText(std::current_exception());
            qWarning().noquote() << text << "===ERROR";
            if (self) {
                self->m_isImporting = false;
                emit self->productsTableImportChanged();
            }
            SnackbarQueue::instance()->warning(
                Lang::t(QStringLiteral("import_stopped"), {QString::number(imported), text}), 0);
            co_return;
        }
        if (!self)
            co_return;
    }
    runDetached(download(QStringLiteral("product_categories")), QStringLiteral("categories download"));
    runDetached(download(QStringLiteral("product_catalogs")), QStringLiteral("products download"));
    m_isImporting = false;
    emit productsTableImportChanged();
    Navigator::instance().close();
    if (refused.isEmpty()) {
        SnackbarQueue::instance()->info(Lang::t(QStringLiteral("import_success")), 4000);
    } else {
        const QString head = Lang::t(QStringLiteral("import_partial"),
                                     {QString::number(imported), QString::number(objects.size())});
        SnackbarQueue::instance()->info(head + u'\n' + refused.join(u'\n'), 0);
    }
}

void ProductsController::startImport()
{
    runDetached(import(), QStringLiteral("catalogue import"));
}

QVariantList ProductsController::csvRowsVariant() const
{
    QVariantList out;
    for (const QStringList &row : m_csvRows)
        out << QVariant(row);
    return out;
}

QVariantList ProductsController::csvObjectsVariant() const
{
    QVariantList out;
    for (const QJsonObject &o : m_csvObjects)
        out << o.toVariantMap();
    return out;
}
