#pragma once
// Helpers of the resources tests: a temporary Resources folder and PNG bytes.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "support/ImageFixtures.h"
#include "support/TestSupport.h"

namespace restest {

using testsupport::Png;

using testsupport::ReadText;
using testsupport::WriteText;

// An engine test whose built-in resources are a fresh folder of its own (Write puts files in it).
class ResourcesFolderTest : public testsupport::AssetsFolderTest {
protected:
    // Ships the five shared asset lists of Common/ (dependencies, GUI modules, common effects, sounds, GUIs).
    void WriteLists(const std::string& deps, const std::string& gui = "{}", const std::string& effects = "[]",
                    const std::string& sounds = "[]", const std::string& guis = "[]") {
        Write("Common/dependencies.json", deps);
        Write("Common/gui_module.json", gui);
        Write("Common/common_effect.json", effects);
        Write("Common/common_sound.json", sounds);
        Write("Common/common_gui.json", guis);
    }
};

}  // namespace restest
