#pragma once
// The remote configuration's values behind RemoteData's getters (core/RemoteData.h). At creation every key
// starts from its built-in default replaced by the copy stored in the last run (encrypted "Zida_" + the key's
// name, of the key's type), and the value map becomes RemoteData's store. LoadRemoteConfig (FirebaseSDK, once
// the platform is READY) asks the remote-configuration client for a fetch and waits for it frame by frame;
// when it has ended (whatever its outcome) the keys the client reports are merged (a name outside
// RemoteData::Key, or a value that does not convert to the key's type, logs "(RemoteData)Invalid key: " and
// is skipped) and every value is stored again for the next run.
//
// Template component "RemoteData" on the persistent main object; Instance is the last one created.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/IRemoteDataStore.h"
#include "core/RemoteData.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/AnalyticsPlatform.h"

class InMemoryRemoteData;

class RemoteDataComponent : public engine::Behaviour {
public:
    static constexpr const char* prefix = "Zida_";
    static inline engine::Ref<RemoteDataComponent> Instance;

    // Starts the fetch routine.
    void LoadRemoteConfig();
    // Reads every key's stored copy, by the type of its current value.
    void LoadFromPrefs();
    // Merges the keys the remote-configuration client reports.
    void MergeAllKeys(const nlohmann::json& values);
    // Stores every key's current value and writes the preferences to disk.
    void SaveToPrefs();
    // The fetch has ended and its values are merged.
    bool loadEnded() const { return mLoadEnded; }

    // `value` in the type of `current` (text, float or integer); nullopt when it does not convert.
    static std::optional<RemoteValue> Convert(const RemoteValue& current, const nlohmann::json& value);

    const InMemoryRemoteData& RemoteDict() const { return *mDict; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FetchRoutine();
    static void FetchComplete(platform::RemoteFetchStatus status);

    std::shared_ptr<InMemoryRemoteData> mDict;
    bool mLoadEnded = false;
};
