#pragma once

#include <QString>

// What the operating system offers beyond the toolkit; tests install a recording stand-in.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual void openWifiSettings();
    virtual QString deviceBrand() const;
    virtual QString deviceName() const;
    virtual QString appVersion() const;
    virtual QString buildNumber() const;

    static Platform *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(Platform *platform);
};
