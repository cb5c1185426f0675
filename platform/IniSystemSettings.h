#pragma once
// The system settings file of the old platform, kept as "SYSTEM.INI" in the user's
// configuration directory and read and written with the private-profile rules.
#include "platform/Desktop.h"

namespace platform {

class IniSystemSettings final : public SystemSettings {
public:
    // An empty path means SYSTEM.INI in the application's configuration directory.
    explicit IniSystemSettings(const QString& path = QString());

    QString read(const QString& section, const QString& key, const QString& fallback) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

    QString filePath() const;

private:
    QString path;
};

} // namespace platform
