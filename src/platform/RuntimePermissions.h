#pragma once
// The operating system's runtime permissions, as the game asks for them by their Android names:
//
//   if (!RuntimePermissions::HasUserAuthorizedPermission(RuntimePermissions::kPostNotifications))
//       RuntimePermissions::RequestUserPermission(RuntimePermissions::kPostNotifications);   // no answer awaited
//
// A desktop has no permission dialog: every permission counts as granted unless a test (or a tool) denies it
// with SetGranted; a request is logged and counted, and grants the permission unless `SetRequestAnswer` said
// the user refuses. Engine::Reset grants everything again and forgets the counts. Main thread only.
#include <string>
#include <string_view>

namespace platform {

class RuntimePermissions {
public:
    RuntimePermissions() = delete;

    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    // Shows the system's question; the answer arrives later (on the desktop: at once, as set).
    static void RequestUserPermission(std::string_view permission);

    // Desktop answers.
    static void SetGranted(std::string_view permission, bool granted);
    static void SetRequestAnswer(std::string_view permission, bool grants);
    static int requestCount(std::string_view permission);
};

}  // namespace platform
