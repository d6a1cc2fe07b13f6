// The notification schedule ("notifications.json") as the data folder may hold it: read, delivered, changed
// and written back.
#include <filesystem>

#include "fuzz/FuzzTarget.h"
#include "services/DesktopNotifications.h"

RINGBEAT_FUZZ_TARGET(notifications) {
    fuzz::UseScratchData();
    fuzz::WriteScratch(DesktopNotifications::kFileName, data, size);
    {
        DesktopNotifications schedule;
        schedule.DeliverDue();
        for (const auto& entry : schedule.entries()) (void)schedule.Status(entry.id);
        platform::Notification next;
        next.title = "t";
        next.fireTimeUnixMs = 1;
        const int id = schedule.Send(next, "channel");
        schedule.Show(7, "title", "text", 0);
        schedule.DeliverDue();
        schedule.Cancel(id);
    }
    // What was written back reads again.
    DesktopNotifications reread;
    reread.ClearAll();
    std::error_code ec;
    std::filesystem::remove(DesktopNotifications::FilePath(), ec);
    return 0;
}
