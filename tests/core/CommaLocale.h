#pragma once
// Puts the process under a comma-decimal locale (de_DE.UTF-8) for the life of the object, using the system's
// locale or the one the build generated. active() is false when neither exists.
#include <string>

class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return mActive; }

private:
    static bool Use();
    std::string mSaved;
    bool mActive = false;
    bool mSetPath = false;
};
