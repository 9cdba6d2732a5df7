#pragma once

#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace Mask {
// Header values and body fields that are never written to a log or a report.
bool isSecretHeader(const QString &name);
bool isSecretField(const QString &name);
QJsonValue json(const QJsonValue &value);
QString text(const QString &value);
// A request address for the log: text() and, in addition, e-mail addresses in it (a path such as
// "/users/<e-mail>" names a person).
QString url(const QString &value);
} // namespace Mask
