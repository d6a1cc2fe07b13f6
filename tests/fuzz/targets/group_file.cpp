// The group-file readers in their shipped, stored and remote forms.
#include <memory>

#include "fuzz/FuzzTarget.h"
#include "resources/LocalVersion.h"
#include "resources/RemoteVersion.h"
#include "resources/VerInfo.h"

// Passes the same bytes to the shipped, remote and stored group readers in turn. The group
// game-111 is set first because the result of its lookup is dereferenced at once, and the stored
// reader also takes that catalogue.
RINGBEAT_FUZZ_TARGET(group_file) {
    const auto text = fuzz::Text(data, size);
    auto live = std::make_shared<Pelkan::LocalVersion>();
    live->groups.Set("game-111", std::make_shared<Pelkan::VerInfo>("game-111", "config/", "", 0));
    live->ReadShippedGroup(**live->groups.Find("game-111"), std::vector<uint8_t>(data, data + size));
    Pelkan::RemoteVersion::Group remote;
    remote.groupname = "game-111";
    remote.Read(text);
    Pelkan::VerInfo stored("game-111", "config/", "", 0);
    stored.ReadStoredText(text, *live);
    return 0;
}
