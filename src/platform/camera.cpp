/*
 * Supplies the process's camera: the one given to setInstance(), or else a SystemCamera over Qt
 * Multimedia. SystemCamera builds its capture session on the first start() and passes Qt's saved
 * and error signals on as captured and failed. FakeCamera writes its bytes to the file on a later
 * turn of the event loop. In both, capture() without a running camera ends in failed.
 */
#include "platform/camera.h"

#include <QCamera>
#include <QFile>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <utility>

namespace {
PlatformCamera *g_camera = nullptr;
}

PlatformCamera *PlatformCamera::instance()
{
    // Built on the first call even when another camera is installed; that opens no device, as the
    // session waits for start().
    static SystemCamera system;
    return g_camera ? g_camera : &system;
}

void PlatformCamera::setInstance(PlatformCamera *camera)
{
    g_camera = camera;
}

// The capture session only points at the camera and the image capture, so the three are kept
// together and end together.
struct SystemCamera::Session
{
    QMediaCaptureSession session;
    QCamera camera;
    QImageCapture imageCapture;
};

SystemCamera::SystemCamera(QObject *parent)
    : PlatformCamera(parent)
{
}

SystemCamera::~SystemCamera() = default;

bool SystemCamera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void SystemCamera::start(QObject *viewfinder)
{
    if (!m_session) {
        // Made on first use: the process may never need a camera.
        m_session = std::make_unique<Session>();
        m_session->session.setCamera(&m_session->camera);
        m_session->session.setImageCapture(&m_session->imageCapture);
        connect(&m_session->imageCapture, &QImageCapture::imageSaved, this,
                [this](int, const QString &fileName) { emit captured(fileName); });
        connect(&m_session->imageCapture, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString &text) { emit failed(text); });
        connect(&m_session->camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString &text) { emit failed(text); });
    }
    // Chosen anew on each start, so a changed default camera is picked up by the next one.
    m_session->camera.setCameraDevice(QMediaDevices::defaultVideoInput());
    m_session->session.setVideoOutput(viewfinder);
    m_session->camera.start();
}

void SystemCamera::capture(const QString &path)
{
    if (!m_session || !m_session->camera.isActive()) {
        // Emitted before capture() returns, so the receiver has to be connected beforehand.
        emit failed(QStringLiteral("the camera is not started"));
        return;
    }
    m_session->imageCapture.captureToFile(path); // a refusal comes through errorOccurred
}

void SystemCamera::stop()
{
    if (!m_session)
        return;
    m_session->camera.stop();
    // Lets go of the viewfinder item while stopped; the next start() sets one again.
    m_session->session.setVideoOutput(nullptr);
}

void FakeCamera::reset()
{
    // These values repeat the member initialisers in the header and have to be kept in step with
    // them.
    m_present = true;
    m_running = false;
    m_starts = 0;
    m_shotBytes = 1000;
    m_shot.clear();
    m_failure.clear();
}

void FakeCamera::start(QObject *)
{
    m_running = true;
    ++m_starts;
}

void FakeCamera::capture(const QString &path)
{
    // Taken and cleared in one step, so just one shot fails. A shot on a stopped camera uses it up
    // too, though it reports the stopped camera instead.
    const QString failure = std::exchange(m_failure, QString());
    // The state is captured at the call: a stop() before the timer fires does not change the
    // answer.
    const bool running = m_running;
    const QByteArray shot = m_shot.isEmpty() ? QByteArray(m_shotBytes, 'x') : m_shot;
    QTimer::singleShot(0, this, [this, path, failure, running, shot] {
        if (!running) {
            emit failed(QStringLiteral("the camera is not started"));
            return;
        }
        if (!failure.isEmpty()) {
            emit failed(failure);
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(shot) != shot.size()) {
            emit failed(file.errorString());
            return;
        }
        file.close();
        emit captured(path);
    });
}
