#pragma once
// A resource manager started on a small shipped catalogue ("game-111" under "config/", "resources"), with the
// shipped built-in resources of the test's own assets folder, for the asset managers' tests.
#include <functional>
#include <vector>

#include "ResKitFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"

namespace reskit_test {

inline std::string BundleBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<engine::AssetBundle::Entry> list;
    for (auto& [path, content] : entries) list.push_back({path, std::vector<uint8_t>(content.begin(), content.end())});
    std::vector<uint8_t> out;
    EXPECT_TRUE(engine::AssetBundle::Pack(list, out));
    return {out.begin(), out.end()};
}

class AssetKitTest : public ResKitTest {
protected:
    // Ships the two groups with these files (group file, catalogue and the files themselves) and starts the
    // manager without a remote check.
    void ShipAndStart(const std::vector<FileEntry>& game, const std::vector<FileEntry>& res) {
        std::string g = GroupText(1, game), r = GroupText(1, res);
        PutShipped("config/game-111.ver.txt", g);
        PutShipped("resources.ver.txt", r);
        PutShipped("config/allver-111.ver.txt",
                   CatalogueText(1, {{"game-111", "config/", g, game.size()}, {"resources", "", r, res.size()}}));
        for (auto& f : game) PutShipped("config/game-111/" + f.name, f.content);
        for (auto& f : res) PutShipped("resources/" + f.name, f.content);
        StartManager();
    }
    // A built-in resource of the test's assets folder ("Tables/Channel.txt").
    void PutResource(const std::string& rel, const std::string& content) { Write(rel, content); }
    int Requests() const { return static_cast<int>(server.AllRequests().size()); }
    // A preload callback that records every index it is answered with in `calls`.
    std::function<void(int)> Record() { return [this](int i) { calls.push_back(i); }; }
    std::vector<int> calls;
};

}  // namespace reskit_test
