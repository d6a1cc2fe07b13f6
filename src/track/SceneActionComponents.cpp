// Registration of the scenery's timed actions (SceneryComponents.h).
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "track/SceneAction.h"
#include "track/SceneryComponents.h"
#include "track/TrackColorComponents.h"

namespace {
// One entry of a custom alpha table, as authored: {"index": 0, "alpha": 81}.
struct AlphaMidEntry {
    static constexpr bool kTemplateRecord = true;
    int index = 0;
    int alpha = 0;
};

// Registers T under its template name with the three fields it inherits from SceneAction, and
// returns the builder so that each caller can chain the fields of its own type.
template <typename T>
engine::ComponentTypeBuilder<T> Action(const char* name) {
    return engine::ComponentRegistry::Add<T>(name)
        .Enum("gradientType", &T::gradientType, TRACK_GRADIENT_TYPE_NAMES)
        .Field("gradient", &T::gradient)
        .Field("duration", &T::duration);
}
}  // namespace

void SceneryComponents::RegisterActions() {
    using engine::ComponentRegistry;
    Action<SceneRenderMatAction>("SceneRenderMatAction")
        .Field("renderers", &SceneRenderMatAction::renderers)
        .Field("renderersMatIndex", &SceneRenderMatAction::renderersMatIndex)
        .Field("rendererColoPropertyName", &SceneRenderMatAction::rendererColoPropertyName);
    // Names the two members of an entry, since alphaMid below is exchanged as a list of these
    // records and not as a map.
    engine::TemplateRecords<AlphaMidEntry>::Field("index", &AlphaMidEntry::index).Field("alpha", &AlphaMidEntry::alpha);
    Action<SceneColorMulMatAction>("SceneColorMulMatAction")
        .Field("useInitAlpha", &SceneColorMulMatAction::useInitAlpha)
        .Field("initAlpha", &SceneColorMulMatAction::initAlpha)
        .Field("customAlpha", &SceneColorMulMatAction::customAlpha)
        .Field(
            "alphaMid",
            [](const SceneColorMulMatAction& a) {
                std::vector<AlphaMidEntry> out;
                // The map is sorted, so the entries come out in rising index order.
                for (const auto& [index, alpha] : a.alphaMid) out.push_back({index, alpha});
                return out;
            },
            [](SceneColorMulMatAction& a, const std::vector<AlphaMidEntry>& entries) {
                // The authored list replaces the built-in table instead of adding to it: a list
                // holding only index 2 leaves index 0 without an entry, and MidAlpha then returns
                // the alpha it was given. If an index appears twice, its later entry wins.
                a.alphaMid.clear();
                for (const AlphaMidEntry& e : entries) a.alphaMid[e.index] = e.alpha;
            })
        .Field("materials", &SceneColorMulMatAction::materials)
        .Field("rendererColoPropertyName", &SceneColorMulMatAction::rendererColoPropertyName);
    // mat and colorA are not offered to templates; Start fills them from the object's renderer.
    Action<SceneColorAction>("SceneColorAction")
        .Field("colorKey", &SceneColorAction::colorKey)
        .Field("times", &SceneColorAction::times);
    // Added directly, because this type does not derive from SceneAction and lacks the fields that
    // the Action helper names.
    ComponentRegistry::Add<SceneAlphaAction>("SceneAlphaAction");
}
