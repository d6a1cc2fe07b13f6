#pragma once
// The template lookup the character and effect managers share: a name's template from a shipped folder,
// loaded on first use and remembered, a missing one as an empty entry (warned about on that first use only).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/GameLog.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"

struct TemplateCache {
    using Map = std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>>;

    // `kind` names the manager in the warning ("Load <kind> error: Not Found Prefab: ...").
    static std::shared_ptr<engine::GameObjectTemplate> Load(Map& cache, std::string_view folder,
                                                            const std::string& name, std::string_view kind) {
        if (auto it = cache.find(name); it != cache.end()) return it->second;
        auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(std::string(folder) + name);
        cache[name] = prefab;
        if (!prefab)
            GameLog::Warn("Load " + std::string(kind) + " error: Not Found Prefab: <color=magenta>[{0}]</color>", name);
        return prefab;
    }
};
