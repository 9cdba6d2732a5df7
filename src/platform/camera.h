#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The device camera: whether there is one, its live picture in a viewfinder, and one shot taken
// into a file. Tests install a FakeCamera in place of the system's.
class PlatformCamera : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool hasCamera() const = 0;
    // Starts the camera, showing its picture in `viewfinder` (a video output item; may be null).
    virtual void start(QObject *viewfinder) = 0;
    // Takes one picture into `path`; the answer is captured(path) or failed(error).
    virtual void capture(const QString &path) = 0;
    virtual void stop() = 0;

    static PlatformCamera *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(PlatformCamera *camera);

signals:
    void captured(const QString &path);
    void failed(const QString &error);
};

// The first camera the system lists, through Qt Multimedia (Video4Linux on Linux).
class SystemCamera : public PlatformCamera
{
    Q_OBJECT
public:
    explicit SystemCamera(QObject *parent = nullptr);
    ~SystemCamera() override;

    bool hasCamera() const override;
    void start(QObject *viewfinder) override;
    void capture(const QString &path) override;
    void stop() override;

private:
    struct Session;
    std::unique_ptr<Session> m_session;
};

// A camera whose shots are files of a chosen size, for tests: present or not, and the next shot
// may fail with a given error. Answers arrive from the event loop, as a real camera's do.
class FakeCamera : public PlatformCamera
{
    Q_OBJECT
public:
    using PlatformCamera::PlatformCamera;

    Q_INVOKABLE void setPresent(bool present) { m_present = present; }
    Q_INVOKABLE void setShotBytes(qint64 bytes) { m_shotBytes = bytes; }
    Q_INVOKABLE void failNextShot(const QString &error) { m_failure = error; }
    // The shots' bytes (a picture file); empty: filler of the chosen size.
    Q_INVOKABLE void setShot(const QByteArray &bytes) { m_shot = bytes; }
    Q_INVOKABLE bool running() const { return m_running; }
    Q_INVOKABLE int starts() const { return m_starts; }
    Q_INVOKABLE void reset();

    bool hasCamera() const override { return m_present; }
    void start(QObject *viewfinder) override;
    void capture(const QString &path) override;
    void stop() override { m_running = false; }

private:
    bool m_present = true;
    bool m_running = false;
    int m_starts = 0;
    qint64 m_shotBytes = 1000;
    QByteArray m_shot;
    QString m_failure;
};
