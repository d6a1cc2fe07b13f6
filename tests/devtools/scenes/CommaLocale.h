#pragma once
// A comma-decimal process locale for the duration of a scope: the C++ global locale gets a German-style
// numpunct, and the C library's numeric locale is German where the machine has it.
#include <clocale>
#include <locale>
#include <string>

namespace scenestest {

class CommaLocale {
public:
    CommaLocale() : mBefore(std::locale::global(std::locale(std::locale::classic(), new Comma))),
                    mCBefore(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, mCBefore.c_str());
        std::locale::global(mBefore);
    }

private:
    class Comma : public std::numpunct<char> {
    protected:
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale mBefore;
    std::string mCBefore;
};

}  // namespace scenestest
