#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The picture picker's checks: is there a camera, and may a picked file be handed over.
class PicturePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum Source { Camera, Gallery };
    Q_ENUM(Source)

    using QObject::QObject;

    Q_INVOKABLE bool hasCamera() const;
    // Checks a picked file: emits picked(path) when it is at most 2,000,000 bytes (after the
    // compression of phones and tablets), refused(title, message) otherwise.
    Q_INVOKABLE void review(const QUrl &file, Source source);
    Q_INVOKABLE void reviewPath(const QString &path, Source source);
    // A temporary file name for a camera shot.
    Q_INVOKABLE QString cameraShotPath() const;

signals:
    void picked(const QString &path);
    void refused(const QString &title, const QString &message);
    void failed(const QString &error);

private:
    void decide(const QString &path, Source source);
};
