#pragma once

#include <stdexcept>

#include "platform/AppSettings.h"
#include "platform/PreferencesStore.h"

namespace Platform {

// The run's preferences store and settings, for components that create the plain classes
// (which take them in their constructors). The app installs both before the first scene.
class Services {
public:
    static PreferencesStore& Preferences() {
        if (!_preferences) throw std::logic_error("no preferences store installed");
        return *_preferences;
    }
    static const AppSettings& Settings() { return _settings ? *_settings : DefaultSettings(); }

    static void Install(PreferencesStore* preferences, const AppSettings* settings) {
        _preferences = preferences;
        _settings = settings;
    }

private:
    static const AppSettings& DefaultSettings() {
        static const AppSettings defaults = AppSettings::Defaults();
        return defaults;
    }
    static inline PreferencesStore* _preferences = nullptr;
    static inline const AppSettings* _settings = nullptr;
};

}  // namespace Platform
