#include "core/RemoteData.h"

#include "core/InMemoryRemoteData.h"
#include "core/log/GameLog.h"
#include "engine/Loop.h"

namespace {

struct State {
    std::shared_ptr<const IRemoteDataStore> store;
    InMemoryRemoteData* defaults = nullptr;
    bool hooked = false;
};

void InstallDefaultStore(State& s) {
    auto store = std::make_shared<InMemoryRemoteData>();
    s.defaults = store.get();
    s.store = std::move(store);
}

State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] { InstallDefaultStore(S()); });
    }
    if (!s.store) InstallDefaultStore(s);
    return s;
}

const char* TypeName(const RemoteValue& value) {
    switch (value.index()) {
        case 0: return "Int32";
        case 1: return "Double";
        case 2: return "Boolean";
        default: return "String";
    }
}

}  // namespace

std::string_view RemoteData::Name(Key key) {
    switch (key) {
        case Key::Ad_Show_SwitchTab: return "Ad_Show_SwitchTab";
        case Key::Ad_Show_SwitchTab1: return "Ad_Show_SwitchTab1";
        case Key::Ad_Show_BackMain: return "Ad_Show_BackMain";
        case Key::Ad_Show_FirstAdiCount: return "Ad_Show_FirstAdiCount";
        case Key::Xmas_Triple_Snowflake: return "Xmas_Triple_Snowflake";
        case Key::Xmas_Over_Time: return "Xmas_Over_Time";
    }
    return "";
}

RemoteValue RemoteData::Default(Key key) {
    switch (key) {
        case Key::Ad_Show_SwitchTab: return 1;
        case Key::Ad_Show_SwitchTab1: return 0;
        case Key::Ad_Show_BackMain: return 0;
        case Key::Ad_Show_FirstAdiCount: return 2;
        case Key::Xmas_Triple_Snowflake: return 0;
        case Key::Xmas_Over_Time: return std::string("2020_1_4_0_0_0");
    }
    return 0;
}

int RemoteData::GetInt(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    if (value) {
        if (const int* number = std::get_if<int>(value)) return *number;
        GameLog::Error("RemoteData: {0} holds a {1}, not an integer; using its default", Name(key), TypeName(*value));
    }
    const RemoteValue fallback = Default(key);
    const int* number = std::get_if<int>(&fallback);
    return number ? *number : 0;
}

std::optional<std::string> RemoteData::GetString(Key key) {
    const RemoteValue* value = Store().Find(Name(key));
    const RemoteValue fallback = Default(key);
    if (!value) value = &fallback;
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

const IRemoteDataStore& RemoteData::Store() { return *S().store; }

void RemoteData::SetStore(std::shared_ptr<const IRemoteDataStore> store) {
    State& s = S();
    if (!store) {
        InstallDefaultStore(s);
        return;
    }
    s.store = std::move(store);
    s.defaults = nullptr;
}

InMemoryRemoteData* RemoteData::DefaultStore() { return S().defaults; }
