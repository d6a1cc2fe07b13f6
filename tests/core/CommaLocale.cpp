/*
 * Switches the C locale and the C++ global locale together, retrying with the build's locale path
 * if the first attempt fails, and undoes both on destruction.
 */
#include "CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <locale>

// glibc keeps the search path it builds from LOCPATH for good; LeakSanitizer would report it at exit.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

CommaLocale::CommaLocale() {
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

CommaLocale::~CommaLocale() {
    // Setting a named C++ global locale also sets the C locale, so the saved C locale must be
    // restored afterwards.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, mSaved.c_str());
    if (mSetPath) ::unsetenv("LOCPATH");
}

bool CommaLocale::Use() {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) return false;
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (...) {
        std::setlocale(LC_ALL, "C");
        return false;
    }
    return true;
}
