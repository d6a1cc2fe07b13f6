// The game's content boot: offline on the shipped content, and against a real nginx serving a content tree
// made by the packaging tool (a new chart is fetched, checked and cached; a restart reads it from the cache;
// with the server gone the game still boots).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ContentPacker.h"
#include "app/ContentBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/web/Web.h"
#include "game/WindowRegistry.h"
#include "resources/ResmgrNative.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using testsupport::ReadText;
using testsupport::WriteText;

const app::BootReport::Loaded* Find(const std::vector<app::BootReport::Loaded>& list, const std::string& name) {
    for (auto& l : list)
        if (l.name == name) return &l;
    return nullptr;
}

std::string Chart(int notes) {
    std::string text = "Type\tTime\tColor\nType\tTime\tColor\n";
    for (int i = 0; i < notes; ++i) text += "1\t" + std::to_string(1000 + 400 * i) + "\t" + std::to_string(i % 5) + "\n";
    return text;
}

// nginx on 127.0.0.1 in the foreground as one process, with its own configuration, logs and temp folders.
class Nginx {
public:
    static constexpr const char* kBinary = "/usr/sbin/nginx";
    static bool Installed() { return access(kBinary, X_OK) == 0; }

    explicit Nginx(const fs::path& root) : mRoot(root) {}
    ~Nginx() { Stop(); }

    // Another process may take the free port before nginx binds it: then it starts again on a new one.
    bool Start(const fs::path& www, std::string& error) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (StartOnce(www, error)) return true;
            if (error.find("Address already in use") == std::string::npos) return false;
            std::error_code ec;
            fs::remove(mRoot / "error.log", ec);
        }
        return false;
    }
    void Stop() {
        if (mPid <= 0) return;
        kill(mPid, SIGTERM);
        int status = 0;
        waitpid(mPid, &status, 0);
        mPid = -1;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    // GET requests of `path` in the access log.
    int Gets(const std::string& path) const {
        std::ifstream in(mRoot / "access.log");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find("\"GET " + path + " ") != std::string::npos) ++n;
        return n;
    }

private:
    bool StartOnce(const fs::path& www, std::string& error) {
        mPort = FreePort();
        const fs::path conf = mRoot / "nginx.conf";
        fs::create_directories(mRoot / "tmp");
        WriteText(conf, "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + (mRoot / "nginx.pid").string() +
                           ";\nerror_log " + (mRoot / "error.log").string() +
                           " warn;\nevents { worker_connections 64; }\nhttp {\n  access_log " +
                           (mRoot / "access.log").string() + ";\n  default_type application/octet-stream;\n" +
                           "  client_body_temp_path " + (mRoot / "tmp").string() + ";\n  proxy_temp_path " +
                           (mRoot / "tmp").string() + ";\n  fastcgi_temp_path " + (mRoot / "tmp").string() +
                           ";\n  uwsgi_temp_path " + (mRoot / "tmp").string() + ";\n  scgi_temp_path " +
                           (mRoot / "tmp").string() + ";\n  server {\n    listen 127.0.0.1:" + std::to_string(mPort) +
                           ";\n    root " + www.string() + ";\n  }\n}\n");
        std::string prefix = mRoot.string() + "/";
        std::string confPath = conf.string();
        const char* argv[] = {kBinary, "-p", prefix.c_str(), "-c", confPath.c_str(), nullptr};
        if (posix_spawn(&mPid, kBinary, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            error = "cannot start nginx";
            mPid = -1;
            return false;
        }
        // Ready once it accepts connections.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (Accepts()) return true;
            int status = 0;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = -1;
                error = "nginx exited: " + ReadText(mRoot / "error.log");
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        error = "nginx did not start listening: " + ReadText(mRoot / "error.log");
        Stop();
        return false;
    }
    static int FreePort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        return ntohs(addr.sin_port);
    }
    bool Accepts() const {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(mPort));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        close(fd);
        return ok;
    }
    fs::path mRoot;
    int mPort = 0;
    pid_t mPid = -1;
};

class ContentBootTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A content tree of its own still boots through the shipped boot component's template.
        const fs::path resources = fs::path(mAssets.path()) / "Resources";
        fs::create_directories(resources);
        fs::copy_file(fs::path(engine::Application::dataPath()) / "Resources/MainScript.prefab",
                      resources / "MainScript.prefab");
    }
    void TearDown() override {
        engine::Application::SetDataPath("");
        EngineTest::TearDown();
    }
    // A restart of the game: a fresh engine on the same data and shipped folders.
    void Restart() {
        Relaunch();
        engine::Application::SetDataPath(mAssets.path());
    }
    app::BootReport Boot(const std::string& url) {
        app::BootOptions o;
        o.contentUrl = url;
        o.charts = {"1001_demo_pulse", "1002_new_song"};
        o.realTimePacing = true;
        return app::RunContentBoot(o);
    }
    // Packs `sources` (group folders game-111 and resources) at `version` into `out`.
    void Pack(const fs::path& sources, int version, const fs::path& out) {
        packcontent::Manifest m{version, {{"game-111", "config/", "game-111"}, {"resources", "", "resources"}}};
        std::string error;
        ASSERT_TRUE(packcontent::ContentPacker::Pack(m, sources.string(), out.string(), nullptr, error)) << error;
    }
    testsupport::TempDir mAssets, mWork;
};

TEST_F(ContentBootTest, OfflineTheShippedContentIsReleasedAtOnce) {
    app::BootOptions o;
    o.charts = {"1001_demo_pulse", "9999_missing"};
    auto r = app::RunContentBoot(o);
    EXPECT_TRUE(r.released);
    EXPECT_FALSE(r.releasedByTimer);
    EXPECT_LT(r.framesToRelease, 30);
    // Through "GameStart": the boot is ready and the home scene asks for "Game" with the opening song.
    EXPECT_TRUE(r.booted);
    EXPECT_TRUE(r.ready);
    EXPECT_LT(r.framesToReady, 30);
    EXPECT_TRUE(r.gameRequested);
    EXPECT_GT(r.openingSong, 0);
    EXPECT_EQ(r.catalogueVersion, 1);
    ASSERT_TRUE(Find(r.tables, "Channel"));
    EXPECT_TRUE(Find(r.tables, "Channel")->found);
    EXPECT_TRUE(Find(r.charts, "1001_demo_pulse")->found);
    EXPECT_EQ(Find(r.charts, "1001_demo_pulse")->rows, 16);
    EXPECT_FALSE(Find(r.charts, "9999_missing")->found);
    EXPECT_TRUE(r.fetched.empty());
    std::string text = app::FormatBoot(r);
    EXPECT_NE(text.find("content: offline"), std::string::npos);
    EXPECT_NE(text.find("chart 1001_demo_pulse: 16 notes"), std::string::npos);
    EXPECT_NE(text.find("queue empty"), std::string::npos);
}

TEST_F(ContentBootTest, TheBootOpensTheBackKeyOverlayAndTheLoadingWindowOnTheInterfaceRoot) {
    // The start scene holds the interface root, so the boot component's first Initialize opens the back-key
    // overlay and its start shows the first loading window, both before the tables are read.
    app::BootOptions o;
    auto r = app::RunContentBoot(o);
    ASSERT_TRUE(r.gameRequested);
    EXPECT_FALSE(mLog.Contains("has no canvas for layer"));
    EXPECT_TRUE(WindowRegistry::Exists("BackWnd"));
    EXPECT_TRUE(WindowRegistry::Exists("LoadingWnd"));
    const auto& lines = mLog.lines();
    auto first = [&lines](const std::string& fragment) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    const int opened = first("Create Prefab Name LoadingWnd");
    ASSERT_GE(opened, 0) << "the loading window was opened";
    EXPECT_LT(opened, first("Finish Init All Config")) << "the first loading window opens at the boot's start";
    EXPECT_LT(first("Create Prefab Name BackWnd"), opened) << "the back-key overlay opens first";
}

TEST_F(ContentBootTest, ANewChartOnARealServerIsFetchedCheckedCachedAndKept) {
    if (!Nginx::Installed()) GTEST_SKIP() << "nginx is not installed (scripts/install-deps installs nginx-light)";
    const fs::path src = fs::path(mWork.path()) / "src";
    WriteText(src / "game-111/tables/Channel.txt", "Id\tName\tPercent\tPercentOldUser\nId\tName\tPercent\tPercentOldUser\n1\t109_bot\t1\t1\n");
    WriteText(src / "resources/notes/1001_demo_pulse.txt", Chart(4));
    Pack(src, 1, fs::path(mAssets.path()) / "StreamingAssets");

    // Version 2 on the server: a changed table and a new chart, and a third file that does not match its
    // catalogue entry.
    WriteText(src / "game-111/tables/Channel.txt", "Id\tName\tPercent\tPercentOldUser\nId\tName\tPercent\tPercentOldUser\n1\t109_bot\t0.5\t1\n2\t1035_adv\t0.5\t0\n");
    WriteText(src / "resources/notes/1002_new_song.txt", Chart(9));
    WriteText(src / "resources/notes/1003_tampered.txt", Chart(3));
    const fs::path www = fs::path(mWork.path()) / "www";
    Pack(src, 2, www / "Public");
    WriteText(www / "Public/resources/notes/1003_tampered.txt", Chart(5));
    Nginx nginx(fs::path(mWork.path()) / "nginx");
    std::string error;
    ASSERT_TRUE(nginx.Start(www, error)) << error;
    Restart();

    auto first = Boot(nginx.url());
    EXPECT_TRUE(first.ready);
    EXPECT_TRUE(first.released);
    EXPECT_FALSE(first.releasedByTimer);
    EXPECT_EQ(first.catalogueVersion, 2);
    // The main group's changed table comes before the release; the chart when it is first loaded.
    ASSERT_FALSE(first.fetched.empty());
    EXPECT_EQ(first.fetched.front(), "config/game-111/tables/Channel.txt");
    EXPECT_EQ(Find(first.tables, "Channel")->rows, 4);
    EXPECT_EQ(Find(first.charts, "1002_new_song")->rows, 9);
    EXPECT_EQ(Find(first.charts, "1001_demo_pulse")->rows, 4);
    const fs::path cache = fs::path(mData.path()) / "vercache";
    EXPECT_EQ(ReadText(cache / "resources/notes/1002_new_song.txt"), Chart(9));
    EXPECT_EQ(nginx.Gets("/Public/resources/notes/1002_new_song.txt"), 1);
    // Checked against the catalogue: the file that does not match is neither cached nor taken.
    auto* mgr = Pelkan::ResmgrNative::Instance();
    mgr->LoadAssetTextAsync("resources", "notes/1003_tampered.txt", "t", nullptr, nullptr);
    for (int i = 0; i < 1200; ++i) {
        engine::Loop::Step();
        if (nginx.Gets("/Public/resources/notes/1003_tampered.txt") > 0 && mgr->runnerCount() == 0 && mgr->taskCount() == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(nginx.Gets("/Public/resources/notes/1003_tampered.txt"), 1);
    EXPECT_FALSE(fs::exists(cache / "resources/notes/1003_tampered.txt"));
    auto tampered = mgr->GetResInfo("resources", "notes/1003_tampered.txt");
    ASSERT_TRUE(tampered);
    EXPECT_TRUE(tampered->needupdate);
    EXPECT_NE(tampered->state, Pelkan::ResState_UseDownloaded);

    // A restart reads the chart from the cache: no second download.
    Restart();
    auto second = Boot(nginx.url());
    EXPECT_TRUE(second.released);
    EXPECT_EQ(Find(second.charts, "1002_new_song")->rows, 9);
    EXPECT_TRUE(second.fetched.empty());
    EXPECT_EQ(nginx.Gets("/Public/resources/notes/1002_new_song.txt"), 1);
    EXPECT_EQ(nginx.Gets("/Public/config/game-111/tables/Channel.txt"), 1);

    // With the server gone the game still boots, on what it has.
    nginx.Stop();
    Restart();
    auto third = Boot(nginx.url());
    EXPECT_TRUE(third.released);
    EXPECT_LT(third.framesToRelease, 180);  // the refused connection answers at once
    // The catalogue's own number is the shipped one; the groups keep the versions merged earlier.
    for (const auto& g : third.groups) EXPECT_EQ(g.listVersion, 2) << g.name;
    EXPECT_EQ(Find(third.charts, "1002_new_song")->rows, 9);
    EXPECT_EQ(Find(third.tables, "Channel")->rows, 4);
}

}  // namespace
