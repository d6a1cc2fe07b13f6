#include <cmath>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

TEST(AppOptions, ParsesTheDocumentedFlagsAndRejectsBadValues) {
    app::AppOptions o;
    std::string out;
    const char* ok[] = {"ringbeat", "--headless", "--frames", "120", "--data-dir", "/tmp/x", "--fixed-step", "0.01"};
    EXPECT_FALSE(app::ParseOptions(8, ok, o, out).has_value());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.fixedStep, 0.01);

    const char* bad[] = {"ringbeat", "--frames", "-3"};
    auto code = app::ParseOptions(3, bad, o, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);

    const char* url[] = {"ringbeat", "--content-url", "http://127.0.0.1:8080"};
    EXPECT_FALSE(app::ParseOptions(3, url, o, out).has_value());
    EXPECT_EQ(o.contentUrl, "http://127.0.0.1:8080");
    const char* badUrl[] = {"ringbeat", "--content-url", "ftp://example"};
    code = app::ParseOptions(3, badUrl, o, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);

    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    const char* screen[] = {"ringbeat", "--screen", "720x1280"};
    EXPECT_FALSE(app::ParseOptions(3, screen, o, out).has_value()) << out;
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    for (const char* size : {"720", "0x1280", "720x", "x1280", "720x1280x3", "99999x10"}) {
        const char* badScreen[] = {"ringbeat", "--screen", size};
        code = app::ParseOptions(3, badScreen, o, out);
        ASSERT_TRUE(code.has_value()) << size;
        EXPECT_NE(*code, 0) << size;
        EXPECT_NE(out.find("WIDTHxHEIGHT"), std::string::npos) << size << ": " << out;
    }

    EXPECT_FALSE(o.safeArea.has_value());
    const char* safe[] = {"ringbeat", "--safe-area", "0,80,1080,1760"};
    EXPECT_FALSE(app::ParseOptions(3, safe, o, out).has_value()) << out;
    ASSERT_TRUE(o.safeArea.has_value());
    EXPECT_EQ(*o.safeArea, engine::Rect(0, 80, 1080, 1760));
    for (const char* area : {"0,80,1080", "0,80,1080,1760,5", "-1,0,10,10", "0,0,0,10", "0,0,10,x", "0,,10,10"}) {
        const char* badArea[] = {"ringbeat", "--safe-area", area};
        code = app::ParseOptions(3, badArea, o, out);
        ASSERT_TRUE(code.has_value()) << area;
        EXPECT_NE(*code, 0) << area;
        EXPECT_NE(out.find("X,Y,WIDTH,HEIGHT"), std::string::npos) << area << ": " << out;
    }

    const char* help[] = {"ringbeat", "--help"};
    code = app::ParseOptions(2, help, o, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    EXPECT_NE(out.find("--data-dir"), std::string::npos);
}

using DemoScene = testsupport::EngineTest;

TEST_F(DemoScene, LaysAndClearsRingsOnTheBeatDeterministically) {
    app::RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");
    Frames(600);  // 10 s at 120 BPM
    auto s = app::CurrentDemoStats();
    EXPECT_EQ(s.beats, 19);  // the first beat comes half a second after Start, which waits for frame 1
    EXPECT_EQ(s.ringsSpawned, 19);
    EXPECT_GE(s.ringsCleared, 14);
    EXPECT_EQ(s.runCount, 1);
    EXPECT_NEAR(s.runnerAngle, std::fmod(45.0f * 10.0f - 45.0f / 60.0f, 360.0f), 1.0f);
    engine::SceneManager::LoadScene("Demo");
    EXPECT_EQ(app::CurrentDemoStats().runCount, 2);
}

TEST(AppOptions, AuthorSubcommand) {
    app::AppOptions o;
    std::string out;
    const char* args[] = {"ringbeat", "--data-dir", "/tmp/d", "author", "/music", "--ids", "1,2,1001",
                          "--first-sort-id", "1", "--rows", "rows.txt", "--assets", "/a", "--no-hard"};
    ASSERT_FALSE(app::ParseOptions(14, args, o, out).has_value()) << out;
    EXPECT_TRUE(o.author);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.authorSettings.folder, "/music");
    EXPECT_EQ(o.authorSettings.ids, (std::vector<int>{1, 2, 1001}));
    EXPECT_EQ(o.authorSettings.firstSortId, 1);
    EXPECT_EQ(o.authorSettings.rowsFile, "rows.txt");
    EXPECT_EQ(o.authorSettings.assets, "/a");
    EXPECT_FALSE(o.authorSettings.hardCharts);

    app::AppOptions plain;
    const char* game[] = {"ringbeat", "--headless"};
    ASSERT_FALSE(app::ParseOptions(2, game, plain, out).has_value());
    EXPECT_FALSE(plain.author);
    EXPECT_TRUE(plain.authorSettings.hardCharts);

    const char* missing[] = {"ringbeat", "author"};
    auto code = app::ParseOptions(2, missing, plain, out);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}
