// Many songs in one process, headless, taken the way a player takes them: the results' Home, the home
// screen's tap to start, the song again. What the game keeps alive at Home stays the same from song to song.
#include "SongRunFixture.h"

#include "PlayerRoads.h"
#include "data/Account.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "track/RunResult.h"

namespace {

using namespace songruntest;
using app::ScriptedPlayer;

struct Census {
    size_t objects = 0;
    size_t components = 0;
    size_t listeners = 0;
    size_t pooled = 0;
    int routines = 0;
    bool operator==(const Census&) const = default;
};

size_t CountBelow(const engine::Transform* t) {
    size_t n = 0;
    for (const engine::Transform* child : t->children()) n += 1 + CountBelow(child);
    return n;
}

Census Take() {
    Census c;
    const auto all = engine::World::All();
    c.objects = all.size();
    for (const engine::GameObject* go : all) c.components += go->components().size();
    c.listeners = engine::Messenger::ListenerCount();
    if (const engine::Transform* pool = engine::ObjectPool::root()) c.pooled = CountBelow(pool);
    c.routines = engine::Routines::RunningCount();
    return c;
}

std::string Show(const Census& c) {
    return "objects " + std::to_string(c.objects) + ", components " + std::to_string(c.components) + ", listeners " +
           std::to_string(c.listeners) + ", pooled " + std::to_string(c.pooled) + ", routines " +
           std::to_string(c.routines);
}

// The windows that show, for a failure's message.
std::string Showing() {
    std::string showing;
    for (auto* go : engine::World::All())
        if (go->activeInHierarchy() && go->transform()->parent() && go->transform()->parent()->gameObject()->name() == "SafeArea")
            showing += go->name() + " ";
    return showing + "in scene " + engine::SceneManager::GetActiveScene().name;
}

}  // namespace

TEST_F(SongRun, TwentySongsInARowLeaveHomeAsTheyFoundIt) {
    chartset::Overlay overlay;
    app::SongRunOptions o;
    o.songId = chartset::SongIdOf("plain_rings");
    if (DataManager::mAccount) DataManager::mAccount->SetTotalStar(0);
    ASSERT_TRUE(Play(o).settlementReached);
    std::vector<Census> atHome;
    const roads::Step step = Step;
    for (int song = 1; song <= 20; ++song) {
        SCOPED_TRACE("song " + std::to_string(song));
        ASSERT_TRUE(roads::GoHome(step));
        for (int f = 0; f < 120; ++f) Step();
        atHome.push_back(Take());
        if (song == 20) break;
        // The home screen's tap to start plays the song again; the runner steers itself.
        const long long closed = RunResults::Serial();
        // The star total stays below the next planet's mark, so every song's results lead home, not to the
        // planet (whose road has its own tests).
        if (DataManager::mAccount) DataManager::mAccount->SetTotalStar(0);
        ASSERT_TRUE(roads::TapUntil(step, [] { return !ScriptedPlayer::Shows("SongListWnd"); }, {{"SongListWnd", "listener"}}, 600)) << Showing();
        ASSERT_TRUE(roads::StartWaitingLevel(step)) << Showing();
        ASSERT_TRUE(roads::StepUntil(step, [&] { return RunResults::Serial() != closed && RunResults::Last()->settlement; }, 60 * 60));
        EXPECT_TRUE(RunResults::Last()->passed);
    }
    ASSERT_EQ(atHome.size(), 20u);
    // The first songs settle the pools; from then on the game alternates between two sceneries, so a song is
    // compared with the one two before it. Nothing grows from song to song.
    for (size_t i = 5; i < atHome.size(); ++i)
        EXPECT_EQ(atHome[i], atHome[i - 2]) << "after song " << i - 1 << ": " << Show(atHome[i - 2]) << "\nafter song "
                                            << i + 1 << ": " << Show(atHome[i]);
    for (size_t i = 1; i < atHome.size(); ++i) {
        EXPECT_LE(atHome[i].objects, atHome[1].objects) << "after song " << i + 1;
        EXPECT_LE(atHome[i].listeners, atHome[0].listeners) << "after song " << i + 1;
        EXPECT_LE(atHome[i].routines, atHome[1].routines) << "after song " << i + 1;
    }
}
