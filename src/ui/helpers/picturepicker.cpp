#include "ui/helpers/picturepicker.h"

#include "core/config.h"
#include "core/gfunction/gfunction.h"
#include "ui/helpers/kitrules.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QStandardPaths>

bool PicturePicker::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QString PicturePicker::cameraShotPath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(QStringLiteral("shot-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
}

void PicturePicker::review(const QUrl &file, Source source)
{
    reviewPath(file.isLocalFile() ? file.toLocalFile() : file.toString(), source);
}

void PicturePicker::reviewPath(const QString &path, Source source)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        emit failed(QStringLiteral("file not found: ") + path);
        return;
    }
    if (!PictureRules::needsCompression(info.size())) {
        emit picked(path);
        return;
    }
    if (PlatformType::isDesktop()) {
        decide(path, source); // desktop systems do not compress
        return;
    }
    auto task = GFunction::rotateAndCompressAndSaveImage(path);
    QPointer<PicturePicker> self(this);
    task.then([self, source](const QString &compressed) {
        if (self)
            self->decide(compressed, source);
    });
}

void PicturePicker::decide(const QString &path, Source source)
{
    const auto message = PictureRules::refusal(source == Camera ? PictureRules::Source::Camera
                                                                : PictureRules::Source::Gallery,
                                               QFileInfo(path).size());
    if (message)
        emit refused(QStringLiteral("Warning!"), *message);
    else
        emit picked(path);
}
