// The program's registrations: what `ringbeat --list-windows` prints, from the built binary, against what the
// sources declare and register. Every window class (RINGBEAT_WINDOW) is in the program and registered by
// exactly one library; every component name the sources register is known to the program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct Listing {
    int exitCode = -1;
    std::set<std::string> windows;
    std::set<std::string> components;
    std::string other;  // lines of neither form
};

Listing RunListWindows() {
    Listing listing;
    const std::string command = std::string("'") + RINGBEAT_GAME_BINARY + "' --list-windows";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return listing;
    std::string text;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    const int status = pclose(pipe);
    listing.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("window ", 0) == 0) listing.windows.insert(line.substr(7));
        else if (line.rfind("component ", 0) == 0) listing.components.insert(line.substr(10));
        else if (!line.empty()) listing.other += line + "\n";
    }
    return listing;
}

// The source files the program is built from: all of src/, without the developer scenes and panel in a
// release build.
template <typename Visit>
void ForEachSource(Visit visit) {
    const fs::path src = fs::path(RINGBEAT_TEST_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        const bool developerOnly = relative.rfind("devtools/scenes/", 0) == 0 || relative.rfind("devtools/panel/", 0) == 0;
        if (developerOnly && !RINGBEAT_EDITOR) continue;
        // Comments and the macros' own definitions show the forms by example; only their uses count.
        static const std::regex comment(R"re(//[^\n]*|#define[^\n]*)re");
        visit(relative, std::regex_replace(testsupport::ReadText(entry.path().string()), comment, ""));
    }
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += " " + n;
    return text;
}

TEST(ListWindows, TheBinaryHoldsEveryDeclaredWindowAndEveryRegisteredComponent) {
    const Listing listing = RunListWindows();
    ASSERT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.other, "");

    std::set<std::string> declared;                 // RINGBEAT_WINDOW(Class, "template")
    std::map<std::string, int> registered;          // window_opener::Register<[ns::]Class>() per class
    std::set<std::string> componentNames;           // ComponentRegistry::Add<T>("Name") / AddBase<T>("Name")
    const std::regex declaration(R"re(RINGBEAT_WINDOW\((\w+),)re");
    const std::regex registration(R"re(window_opener::Register<(?:\w+::)*(\w+)>\(\))re");
    const std::regex component(R"re(ComponentRegistry::Add(?:Base)?<[\w:]+>\("([^"]+)"\))re");
    ForEachSource([&](const std::string&, const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            declared.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            ++registered[(*it)[1]];
        for (std::sregex_iterator it(text.begin(), text.end(), component), end; it != end; ++it)
            componentNames.insert((*it)[1]);
    });
    ASSERT_FALSE(declared.empty());
    ASSERT_FALSE(componentNames.empty());

    std::set<std::string> unregistered, twice;
    for (const auto& name : declared) {
        auto it = registered.find(name);
        if (it == registered.end()) unregistered.insert(name);
        else if (it->second > 1) twice.insert(name);
    }
    EXPECT_EQ(Join(unregistered), "") << "window classes no library's registration lists";
    EXPECT_EQ(Join(twice), "") << "window classes listed by more than one registration";
    EXPECT_EQ(listing.windows, declared) << "the binary's windows differ from the declared classes";

    std::set<std::string> missing;
    for (const auto& name : componentNames)
        if (!listing.components.count(name)) missing.insert(name);
    EXPECT_EQ(Join(missing), "") << "component names the sources register but the binary does not hold";
    // The two dialogs the linker used to drop, by name.
    EXPECT_TRUE(listing.windows.count("NetworkWnd"));
    EXPECT_TRUE(listing.windows.count("LoadFailWnd"));
}

}  // namespace
