#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlatformCamera;

// The picture picker's steps: is there a camera, a camera shot, and may a picked file be handed
// over. The camera is the platform's (PlatformCamera::instance()).
class PicturePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum Source { Camera, Gallery };
    Q_ENUM(Source)

    using QObject::QObject;
    ~PicturePicker() override;

    Q_INVOKABLE bool hasCamera() const;
    // Starts the camera with its picture in `viewfinder`; a shot then comes from takePicture().
    Q_INVOKABLE void startCamera(QObject *viewfinder);
    // One shot: shotTaken() and then the review of the file, or cameraFailed(error).
    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void stopCamera();
    // Checks a picked file: emits picked(path) when it is at most 2,000,000 bytes (after the
    // compression of phones and tablets), refused(title, message) otherwise.
    Q_INVOKABLE void review(const QUrl &file, Source source);
    Q_INVOKABLE void reviewPath(const QString &path, Source source);

signals:
    void picked(const QString &path);
    void refused(const QString &title, const QString &message);
    void failed(const QString &error);
    void shotTaken();
    void cameraFailed(const QString &error);

private:
    void decide(const QString &path, Source source);
    // Where the next shot goes; empty when its folder is a link or others may enter it.
    QString cameraShotPath() const;
    QPointer<PlatformCamera> m_camera; // the camera this picker started, while it runs
    bool m_waitingForShot = false;
};
