#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Hands a picture to the system's share sheet with a subject and a text. The picture is written
// first, completely, as "screenshot.png" in the documents folder (replacing the previous one).
// Tests install a FakeShare in place of the system's.
class PlatformShare
{
public:
    virtual ~PlatformShare() = default;

    // False when the picture could not be written; nothing is shared then.
    virtual bool sharePicture(const QByteArray &png, const QString &subject, const QString &text) = 0;

    static PlatformShare *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(PlatformShare *share);

    // A captured picture as PNG bytes; empty when there is no picture or it cannot be encoded.
    static QByteArray pngOf(const QImage &picture);
    // Writes the bytes to folder/"screenshot.png" through a temporary file renamed over it; the
    // written path, or "" on failure.
    static QString writeScreenshot(const QString &folder, const QByteArray &png);
};

// Desktop systems have no share sheet: the picture is written to the documents folder, and that
// folder is opened in the file manager.
class DesktopShare : public PlatformShare
{
public:
    bool sharePicture(const QByteArray &png, const QString &subject, const QString &text) override;
};

// Keeps what would have been shared, for tests.
class FakeShare : public PlatformShare
{
public:
    bool sharePicture(const QByteArray &png, const QString &subject, const QString &text) override
    {
        lastPicture = png;
        lastSubject = subject;
        lastText = text;
        ++count;
        return true;
    }
    QByteArray lastPicture;
    QString lastSubject;
    QString lastText;
    int count = 0;
};
