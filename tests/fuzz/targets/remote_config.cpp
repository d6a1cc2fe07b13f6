// The remote configuration file ("remote_config.json") as the data folder may hold it: fetched through the
// desktop source, merged into the game's values and read back through every getter.
#include <memory>

#include "core/RemoteData.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/WorkerQueue.h"
#include "fuzz/FuzzTarget.h"
#include "platform/DesktopAnalytics.h"
#include "services/RemoteDataComponent.h"

RINGBEAT_FUZZ_TARGET(remote_config) {
    fuzz::UseScratchData();
    fuzz::WriteScratch(platform::DesktopRemoteConfigSource::kDefaultFile, data, size);
    platform::DesktopRemoteConfigSource source;
    auto done = std::make_shared<bool>(false);
    source.Fetch(0, [done](platform::RemoteFetchStatus) { *done = true; });
    for (int frame = 0; frame < 100 && !*done; ++frame) {
        engine::WorkerQueue::WaitIdle(10.0);
        engine::Loop::Step();
    }
    engine::GameObject* go = engine::GameObject::Create("RemoteData");
    auto* component = go->AddComponent<RemoteDataComponent>();
    component->MergeAllKeys(source.Values());
    for (RemoteData::Key key : RemoteData::kAllKeys) {
        (void)RemoteData::GetInt(key);
        (void)RemoteData::GetFloat(key);
        (void)RemoteData::GetBool(key);
        (void)RemoteData::GetFloatArray(key);
        (void)RemoteData::GetString(key);
    }
    engine::Object::DestroyImmediate(go);
    return 0;
}
