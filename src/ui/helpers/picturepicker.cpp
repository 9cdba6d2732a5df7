/*
 * Takes a picture from the camera or from a chosen file through the size check and reports the
 * outcome by signal. A shot runs from takePicture() over the camera's captured() signal into
 * reviewPath(), where chosen files enter too; decide() gives the verdict on files that were too
 * large at first. startCamera() must come before takePicture(). The camera object is shared, so
 * m_waitingForShot marks whether a captured file belongs to this picker.
 */
#include "ui/helpers/picturepicker.h"

#include "core/config.h"
#include "core/folders.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "platform/camera.h"
#include "ui/helpers/kitrules.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

PicturePicker::~PicturePicker()
{
    stopCamera();
}

bool PicturePicker::hasCamera() const
{
    return PlatformCamera::instance()->hasCamera();
}

void PicturePicker::startCamera(QObject *viewfinder)
{
    // Drops the connections of an earlier start; otherwise a restart would deliver each camera
    // signal twice.
    stopCamera();
    m_camera = PlatformCamera::instance();
    connect(m_camera, &PlatformCamera::captured, this, [this](const QString &path) {
        // Taking the flag down while testing it lets one request accept one shot; a capture this
        // picker did not ask for is ignored.
        if (!std::exchange(m_waitingForShot, false))
            return;
        emit shotTaken();
        reviewPath(path, Camera);
    });
    // Passed on even when no shot is pending, so errors from starting the camera are reported as
    // well.
    connect(m_camera, &PlatformCamera::failed, this, [this](const QString &error) {
        m_waitingForShot = false;
        emit cameraFailed(error);
    });
    m_camera->start(viewfinder);
}

void PicturePicker::takePicture()
{
    if (!m_camera) {
        emit cameraFailed(QStringLiteral("the camera is not started"));
        return;
    }
    const QString path = cameraShotPath();
    if (path.isEmpty()) {
        emit cameraFailed(Lang::t(QStringLiteral("camera_folder_refused")));
        return;
    }
    // Set before capture(), so that an answer arriving during the call is already expected.
    m_waitingForShot = true;
    m_camera->capture(path);
}

void PicturePicker::stopCamera()
{
    if (!m_camera)
        return;
    // Disconnected before stop(), so nothing the camera emits while stopping reaches this picker.
    // A pending shot is given up with it.
    disconnect(m_camera, nullptr, this, nullptr);
    m_camera->stop();
    m_camera = nullptr;
    m_waitingForShot = false;
}

QString PicturePicker::cameraShotPath() const
{
    // The camera writes the shot by name: a folder only this user can enter, never the shared
    // temporary folder, where a link planted under a guessable name would be written through.
    // A link in its place (planted before the first shot) would take the shot wherever it points:
    // no shot is taken then, nor into a folder others may still enter.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/shots");
    // The link test is repeated because the folder may have been replaced while it was being set
    // up; a new QFileInfo reads the disk afresh.
    if (QFileInfo(folder).isSymLink() || !Folders::makeOwnerOnly(folder) || QFileInfo(folder).isSymLink())
        return {};
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // What counts is the mode read back, not the request above: 0700 passes, 0750 gives an empty
    // path.
    if (QFileInfo(folder).permissions() & others)
        return {};
    return QDir(folder).filePath(QStringLiteral("shot-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
}

void PicturePicker::review(const QUrl &file, Source source)
{
    // A URL that is no local file, such as Android's content: scheme, is passed on as its full
    // text.
    reviewPath(file.isLocalFile() ? file.toLocalFile() : file.toString(), source);
}

void PicturePicker::reviewPath(const QString &path, Source source)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        emit failed(QStringLiteral("file not found: ") + path);
        return;
    }
    // A file within the limit is handed over unchanged, without compression.
    if (!PictureRules::needsCompression(info.size())) {
        emit picked(path);
        return;
    }
    if (PlatformType::isDesktop()) {
        decide(path, source); // desktop systems do not compress
        return;
    }
    auto task = GFunction::rotateAndCompressAndSaveImage(path);
    // The picker may be destroyed before the compression ends; the guarded pointer turns null then
    // and the result is dropped.
    QPointer<PicturePicker> self(this);
    task.then([self, source](const QString &compressed) {
        if (self)
            self->decide(compressed, source);
    });
}

void PicturePicker::decide(const QString &path, Source source)
{
    // The size is read anew because path may now be the compressed copy, which is also the path
    // that picked() reports.
    const auto message = PictureRules::refusal(source == Camera ? PictureRules::Source::Camera
                                                                : PictureRules::Source::Gallery,
                                               QFileInfo(path).size());
    if (message)
        emit refused(QStringLiteral("Warning!"), *message);
    else
        emit picked(path);
}
