/*
 * Checks the folder that homeFolder answers with: an absolute HOME is taken as it is, while an
 * unset or relative one gives way to the password database.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "support/TestSupport.h"

namespace {

// Sets or unsets an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : mName(name) {
        // Copied, as changing the environment can invalidate the pointer from getenv. An empty
        // mOld means the variable was unset.
        if (const char* old = std::getenv(name)) mOld = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (mOld)
            ::setenv(mName, mOld->c_str(), 1);
        else
            ::unsetenv(mName);
    }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

}  // namespace

TEST(Application, HomeFolderComesFromThePasswordDatabaseWithoutHome) {
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_dir);
    // Copied at once, since a later getpwuid call may overwrite the static record.
    const std::string fromDatabase = pw->pw_dir;
    {
        EnvOverride home("HOME", nullptr);
        EXPECT_EQ(engine::Application::homeFolder(), fromDatabase);
    }
    {
        EnvOverride home("HOME", "relative/home");  // not a place to keep data in either
        EXPECT_EQ(engine::Application::homeFolder(), fromDatabase);
    }
    {
        EnvOverride home("HOME", "/home/someone");
        EXPECT_EQ(engine::Application::homeFolder(), "/home/someone");
    }
}
