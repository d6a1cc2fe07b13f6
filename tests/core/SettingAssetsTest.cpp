/*
 * Loads the setting assets through the Utils accessors and checks their values, their caching and
 * their handling of bad input. One group of checks reads the shipped files; the others switch to
 * an empty folder, write small JSON files there and then call the accessors. The switch has to
 * come before the first access, because an asset that has loaded is cached and shared. Failures
 * are recognized by a null result together with a log message naming the file, the field or the
 * type.
 */
#include <array>
#include <filesystem>
#include <fstream>

#include "core/ColorActionTime.h"
#include "core/DefineGradientSetting.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "core/UtilsColorSO.h"
#include "core/Vector.h"
#include "engine/core/Application.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The game's shipped assets unless a test takes an empty folder of its own.
class SettingAssetsTest : public testsupport::AssetsFolderTest {
protected:
    // The base set-up runs first, and clearing the data path afterwards makes the shipped assets
    // the starting point.
    void SetUp() override {
        AssetsFolderTest::SetUp();
        engine::Application::SetDataPath("");
    }
    // Points the resources at an empty folder of our own.
    std::string UseOwnResources() {
        engine::Application::SetDataPath(mAssets.path());
        fs::create_directories(mAssets.path() + "/Resources/Setting");
        // Lets Resources look at the new folder instead of relying on what it knew about the
        // previous one.
        engine::Resources::Refresh();
        return mAssets.path() + "/Resources/";
    }
    // Writes a file at an absolute path and lets Resources see it.
    static void Write(const std::string& path, const std::string& text) {
        testsupport::WriteText(path, text);
        engine::Resources::Refresh();
    }
};

}  // namespace

TEST_F(SettingAssetsTest, ShippedAssetsAreFilledAndCached) {
    auto colors = Utils::ColorTools();
    ASSERT_NE(colors, nullptr);
    // The same pointer twice shows that the asset is loaded once and then shared.
    EXPECT_EQ(Utils::ColorTools(), colors);
    for (auto type : {GradientType::Gradient, GradientType::Highlight, GradientType::Scene, GradientType::WeaponFare,
                      GradientType::NewWeaponFare}) {
        ASSERT_NE(colors->GetGradient(type), nullptr);
        EXPECT_GE(colors->GetGradient(type)->colorKeys().size(), 5u) << static_cast<int>(type);
    }
    EXPECT_EQ(colors->GetGradient(GradientType::Custom), nullptr);
    // A number cast straight to the enum gives null as well, not a pointer to some other gradient.
    EXPECT_EQ(colors->GetGradient(static_cast<GradientType>(6)), nullptr);
    // The result points into the asset itself and not to a copy, so it must not be used after the
    // asset is gone.
    EXPECT_EQ(colors->GetGradient(GradientType::Scene), &colors->sceneGradient);
    EXPECT_EQ(colors->GetGradient(GradientType::Gradient)->colorKeys()[0].color,
              (engine::Color{1, 89 / 255.0f, 91 / 255.0f, 1}));

    auto values = Utils::DefineValueTools();
    ASSERT_NE(values, nullptr);
    EXPECT_FALSE(values->InitSongs.empty());
    EXPECT_EQ(values->comboCount, 5);
    EXPECT_FLOAT_EQ(values->StartAngle, 240.0f);
    // A curve needs at least two keys to have a shape between them.
    EXPECT_GE(values->CameraCurve.length(), 2);
    EXPECT_FLOAT_EQ(values->CameraCurve.Evaluate(1.0f), 1.0f);

    auto gradients = Utils::DefineGradientSetting();
    ASSERT_NE(gradients, nullptr);
    EXPECT_FALSE(gradients->BackgroundGradients.empty());
    EXPECT_FALSE(gradients->lineGradients.empty());
    EXPECT_FALSE(gradients->PlanetGradients.empty());
    EXPECT_FALSE(gradients->PlantPointColors.empty());

    auto timing = Utils::ColorActionTimeTools();
    ASSERT_NE(timing, nullptr);
    EXPECT_FLOAT_EQ(timing->IdleCameraFov, 60.0f);
    EXPECT_FLOAT_EQ(timing->leftHandRate, 33.33f);
    EXPECT_FLOAT_EQ(timing->SplitStartAngle, -200.0f);
    EXPECT_FLOAT_EQ(timing->BlackHoleDelayShowTime, 0.1f);
    auto mesh = Utils::MeshGeneratorSetting();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->AngelPerVetex, 1);
    EXPECT_FLOAT_EQ(mesh->UVFix, -0.0005f);
    EXPECT_EQ(mesh->FourRayCount, (std::array<int, 4>{0, 3, 7, 15}));
    EXPECT_EQ(mesh->LightArrowAlpha, (std::array<float, 4>{0.1f, 0.3f, 0.6f, 1.0f}));
    // Mesh settings are cached like the colors above: the second access returns the same object.
    EXPECT_EQ(Utils::MeshGeneratorSetting(), mesh);
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Warning, "not read"));
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Error, "Setting"));
}

TEST_F(SettingAssetsTest, AMissingAssetIsRetriedOnTheNextAccess) {
    std::string root = UseOwnResources();
    // The null result is not cached. The same accessor succeeds below once the file exists.
    EXPECT_EQ(Utils::DefineValueTools(), nullptr);
    EXPECT_EQ(Utils::ColorActionTimeTools(), nullptr);
    Write(root + "Setting/DefineValueSetting.json", R"({"comboCount": 9})");
    Write(root + "Setting/ColorActionTime.json", R"({"turnTime": 3})");
    auto values = Utils::DefineValueTools();
    ASSERT_NE(values, nullptr);
    // The value comes from the file, while the fields that the file leaves out keep the defaults
    // of a new asset.
    EXPECT_EQ(values->comboCount, 9);
    EXPECT_FLOAT_EQ(values->innerRadious, 0.6f);  // a new asset's default
    EXPECT_TRUE(values->InitSongs.empty());
    ASSERT_NE(Utils::ColorActionTimeTools(), nullptr);
    EXPECT_FLOAT_EQ(Utils::ColorActionTimeTools()->turnTime, 3.0f);
    EXPECT_FLOAT_EQ(Utils::ColorActionTimeTools()->winDelayTime, 0.9f);  // a new asset's default
}

TEST_F(SettingAssetsTest, AFieldOfTheWrongKindFailsTheLoadNamingFileAndField) {
    std::string root = UseOwnResources();
    // The color is well formed and only "time" has the wrong kind, a text where a number belongs.
    Write(root + "Setting/ColorSO.json", R"({"gradient": {"colorKeys": [{"color": "#FF0000", "time": "late"}]}})");
    // One bad field rejects the whole asset, so callers get null and never a half-filled object.
    EXPECT_EQ(Utils::ColorTools(), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Setting/ColorSO"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "gradient"));
    // The per-difficulty arrays are read at every index, so a short one fails the load.
    Write(root + "Setting/MeshGeneratorSetting.json", R"({"AngelPerVetex": 2, "SingleRayCount": [3, 6]})");
    // The valid AngelPerVetex does not save the load: SingleRayCount has two entries where four
    // are needed.
    EXPECT_EQ(Utils::MeshGeneratorSetting(), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Setting/MeshGeneratorSetting"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "SingleRayCount"));
}

TEST_F(SettingAssetsTest, MeshSettingsKeepANewAssetsDefaultsAndOneSharedInstance) {
    std::string root = UseOwnResources();
    // Only MinAngle is given, so ExtraAngle and the four ray counts below must come from the
    // defaults.
    Write(root + "Setting/MeshGeneratorSetting.json", R"({"MinAngle": 30})");
    auto mesh = Utils::MeshGeneratorSetting();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->MinAngle, 30.0f);
    EXPECT_FLOAT_EQ(mesh->ExtraAngle, 20.0f);
    EXPECT_EQ(mesh->SingleRayCount, (std::array<int, 4>{3, 6, 10, 15}));
    // Writers (start-up, home scene) change the cached instance; every later reader sees the change.
    mesh->AngelPerVetex = 5;
    EXPECT_EQ(Utils::MeshGeneratorSetting()->AngelPerVetex, 5);
}

// Counts that size a loop, a mesh or a division are range-checked as the asset is read: out of range, the field
// takes a new asset's value and the load says so (the shipped values pass, see above).
TEST_F(SettingAssetsTest, CountsThatSizeLoopsOrMeshesFallBackWhenOutOfRange) {
    std::string root = UseOwnResources();
    // Covers both directions: a GroupCount that is far too large falls back to 6, and a
    // NumPerGroup of 0 falls back to 12. The comboCount of 7 is acceptable and must stay.
    Write(root + "Setting/DefineValueSetting.json",
          R"({"GroupCount": 100000000, "NumPerGroup": 0, "LinePerfectTimes": 0, "comboCount": 7})");
    Write(root + "Setting/MeshGeneratorSetting.json", R"({"AngelPerVetex": -3, "ArrowColCount": 2000000000})");
    auto values = Utils::DefineValueTools();
    // Unlike a field of the wrong kind, a number out of range does not fail the load.
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->GroupCount, 6);
    EXPECT_EQ(values->NumPerGroup, 12);
    EXPECT_EQ(values->LinePerfectTimes, 10);
    EXPECT_EQ(values->comboCount, 7);
    auto mesh = Utils::MeshGeneratorSetting();
    ASSERT_NE(mesh, nullptr);
    // The negative -3 is replaced by 1, and the two billion columns below by 2.
    EXPECT_EQ(mesh->AngelPerVetex, 1);
    EXPECT_EQ(mesh->ArrowColCount, 2);
    // The warning has to name the field together with the rejected number, so the faulty entry can
    // be found in the file.
    for (const char* field : {"GroupCount 100000000", "NumPerGroup 0", "LinePerfectTimes 0", "AngelPerVetex -3",
                              "ArrowColCount 2000000000"})
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, field)) << field;
}

TEST_F(SettingAssetsTest, VectorAssetsAreHundredths) {
    std::string root = UseOwnResources();
    // The set-up created only the Setting folder, so WriteText has to make ConfigData/Shop itself.
    Write(root + "ConfigData/Shop/pose.json", R"({"x": 150, "y": -20, "z": 0})");
    // This asset has no Utils accessor, so its loader is registered by hand before the first Load.
    Vector::Register();
    auto v = engine::Resources::Load<Vector>("ConfigData/Shop/pose");
    ASSERT_NE(v, nullptr);
    // Stored whole numbers are divided by 100: 150 becomes 1.5 and -20 becomes -0.2.
    EXPECT_EQ(v->Value(), (engine::Vector3{1.5f, -0.2f, 0}));
}

TEST_F(SettingAssetsTest, LoadersKeepTheTypeNamesOfTheSettingAssets) {
    // A failed load names the type its loader was registered under.
    std::string root = UseOwnResources();
    // Pairs a resource path with the type name expected in its error message. Renaming a
    // registered loader would change that message and fail here.
    const std::pair<std::string, std::string> assets[] = {
        {"Setting/ColorSO", "UtilsColorSO"},
        {"Setting/ColorActionTime", "ColorActionTime"},
        {"Setting/DefineValueSetting", "DefineValueSetting"},
        {"Setting/DefineGradientSetting", "DefineGradientSetting"},
        {"Setting/MeshGeneratorSetting", "MeshGeneratorSetting"},
        {"ConfigData/Shop/bad", "Vector"},
    };
    // The text is valid JSON, but an array where the loaders expect an object, so one content
    // makes all of them fail.
    for (const auto& [path, type] : assets) Write(root + path + ".json", "[1, 2]");
    // The errors are logged when an asset is loaded, so every path in the table has to be
    // requested before the log is searched.
    EXPECT_EQ(Utils::ColorTools(), nullptr);
    EXPECT_EQ(Utils::ColorActionTimeTools(), nullptr);
    EXPECT_EQ(Utils::DefineValueTools(), nullptr);
    EXPECT_EQ(Utils::DefineGradientSetting(), nullptr);
    EXPECT_EQ(Utils::MeshGeneratorSetting(), nullptr);
    Vector::Register();
    EXPECT_EQ(engine::Resources::Load<Vector>("ConfigData/Shop/bad"), nullptr);
    for (const auto& [path, type] : assets) {
        // Checks path and type in one piece of text, so a message that names the right file with
        // another loader's type does not pass.
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "cannot load '" + path + ".json' as " + type + ": "))
            << path;
    }
}
