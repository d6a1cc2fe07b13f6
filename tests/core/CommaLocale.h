#pragma once
// Puts the process under a comma-decimal locale (de_DE.UTF-8) for the life of the object, using the system's
// locale or the one the build generated. active() is false when neither exists.
#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

class CommaLocale {
public:
    CommaLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        mSaved = current ? current : "C";
        mActive = Use();
#ifdef RINGBEAT_TEST_LOCPATH
        if (!mActive) {
            ::setenv("LOCPATH", RINGBEAT_TEST_LOCPATH, 1);
            mSetPath = true;
            mActive = Use();
        }
#endif
    }
    ~CommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, mSaved.c_str());
        if (mSetPath) ::unsetenv("LOCPATH");
    }
    bool active() const { return mActive; }

private:
    static bool Use() {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) return false;
        try {
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (...) {
            std::setlocale(LC_ALL, "C");
            return false;
        }
        return true;
    }
    std::string mSaved;
    bool mActive = false;
    bool mSetPath = false;
};
