/*
 * Static helpers over the engine, the stored preferences and UpdateManager. Lists are stored as
 * comma-separated text and parsed back on reading, and delayed calls are handed to UpdateManager
 * as one-shot updates. The time throttles and the big-texture functions share static caches, so
 * they call HookReset before touching them. A sprite is built from the texture cache, and a
 * separate mark records which textures were loaded here and may be unloaded here.
 */
#include "core/Tools.h"

#include <climits>
#include <cmath>

#include "core/CryptoPrefs.h"
#include "core/UpdateManager.h"
#include "core/log/GameLog.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

// The flag keeps repeated calls from adding a second hook. Without the hook, stamps and textures
// from before an Engine::Reset would still answer after it.
void Tools::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    engine::Engine::AddResetHook([] {
        timeCache.clear();
        bigTexCache.clear();
        spriteCache.clear();
        resLoadCache.clear();
    });
}

// ---- parsing, numbers and colours ----

int Tools::RandomRange(int min, int max) {
    // Both ends are inclusive: (1, 3) asks for Range(1, 4) and can give 1, 2 or 3. At INT_MAX the
    // window is moved down by one and the result back up.
    if (min == max) return min;
    if (max == INT_MAX) return engine::Random::Range(min - 1, max) + 1;  // max + 1 would overflow
    return engine::Random::Range(min, max + 1);
}

long long Tools::GetNowSecond() {
    return engine::DateTime::Now().Ticks() / engine::DateTime::TicksPerSecond;
}

namespace {
// Maps 0..255 to about 0..1 without clamping: 255 gives roughly 1.0001.
float Unit(int v) { return static_cast<float>(v) * 0.003922f; }
}  // namespace

engine::Color Tools::NewColor(int r, int g, int b) { return {Unit(r), Unit(g), Unit(b), 1.0f}; }

engine::Color Tools::NewColor(int r, int g, int b, int a) { return {Unit(r), Unit(g), Unit(b), Unit(a)}; }

// ---- resources and scene objects ----

std::shared_ptr<engine::GameObjectTemplate> Tools::LoadPrefab(std::string_view path) {
    return engine::Resources::Load<engine::GameObjectTemplate>(path);
}

engine::GameObject* Tools::InstantiateRes(std::string_view path) {
    auto prefab = LoadPrefab(path);
    if (!prefab) {
        GameLog::Error("Tools.InstantiateRes: no template at {0}", path);
        return nullptr;
    }
    return engine::Object::Instantiate(prefab.get());
}

engine::GameObject* Tools::Instantiate(const engine::GameObject* go) { return engine::Object::Instantiate(go); }

engine::GameObject* Tools::Instantiate(const engine::GameObject* go, engine::Vector3 position,
                                       engine::Quaternion rotation) {
    return engine::Object::Instantiate(go, position, rotation);
}

// Compares the state in the hierarchy, so an inactive parent counts as inactive here.
void Tools::Active(engine::GameObject* go, bool active) {
    if (go && !go->IsDestroying() && go->activeInHierarchy() != active) go->SetActive(active);
}

engine::GameObject* Tools::Destroy(engine::GameObject* go) { return Destroy(go, 0.0f); }

// Returns nullptr so that a caller can destroy and clear its pointer in one assignment. An object
// already being destroyed is left alone.
engine::GameObject* Tools::Destroy(engine::GameObject* go, float t) {
    if (go && !go->IsDestroying()) engine::Object::Destroy(go, t);
    return nullptr;
}

// ---- preferences ----

void Tools::StoreText(std::string_view key, const std::string& text) { CryptoPrefs::SetString(key, text); }

void Tools::AddKey(std::string_view key) { CryptoPrefs::SetInt(key, 1); }

// Only a stored 1 reads as true; another number, such as 2, reads as false.
bool Tools::GetBool(std::string_view key, bool defaultValue) {
    return CryptoPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void Tools::SetBool(std::string_view key, bool flag) { CryptoPrefs::SetInt(key, flag ? 1 : 0); }

std::optional<std::vector<int>> Tools::GetIntArr(std::string_view key) {
    std::string text = CryptoPrefs::GetString(key, "");
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos
                                                                                                 : comma - start);
        // A text whose first piece is empty counts as no array. Later empty pieces still take a
        // place: "1,,3" gives three values.
        if (values.empty() && start == 0 && piece.empty()) return std::nullopt;
        values.push_back(DataExtension::ParseInt(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

std::vector<int> Tools::GetIntList(std::string_view key) { return GetIntArr(key).value_or(std::vector<int>{}); }

// {true, false, true} is stored as "1,0,1". An empty array stores an empty text, which
// GetBoolArr(key) reports as nullopt.
void Tools::SetBoolArr(std::string_view key, const std::vector<bool>& arr) {
    std::string text;
    for (size_t k = 0; k < arr.size(); ++k) {
        if (k > 0) text += ',';
        text += arr[k] ? '1' : '0';
    }
    StoreText(key, text);
}

std::optional<std::vector<bool>> Tools::GetBoolArr(std::string_view key) {
    auto ints = GetIntArr(key);
    if (!ints) return std::nullopt;
    std::vector<bool> flags;
    for (int v : *ints) flags.push_back(v > 0);
    return flags;
}

// The result has exactly `length` flags, none for a negative length. A stored "1,0" read with
// length 3 gives true, false, false; surplus stored values are ignored.
std::vector<bool> Tools::GetBoolArr(std::string_view key, int length) {
    std::vector<bool> flags(static_cast<size_t>(std::max(length, 0)), false);
    if (auto ints = GetIntArr(key)) {
        for (size_t k = 0; k < flags.size() && k < ints->size(); ++k) flags[k] = (*ints)[k] > 0;
    }
    return flags;
}

// ---- text ----

void Tools::InitStringBuilder() {
    _sb.clear();
    if (_sb.capacity() < 64) _sb.reserve(64);
}

// ---- random sequences ----

int Tools::CheckCount(int n, int size) {
    // Clamps to 0..size after logging: 5 asked of 3 gives 3, and -1 gives 0.
    if (n <= size && n >= 0) return n;
    GameLog::Error("Tools.GetRandomArr: {0} elements asked of an array of {1}", n, size);
    return n < 0 ? 0 : size;
}

// Joins `loop` separately shuffled blocks, each holding 0..length-1 once, so a value comes up
// again only in a later block.
std::vector<int> Tools::GetRandomIndexArr(int length, int loop) {
    if (loop < 1 || length < 1) return {};
    std::vector<int> result(static_cast<size_t>(length) * static_cast<size_t>(loop));
    std::vector<int> block(static_cast<size_t>(length));
    for (int k = 0; k < loop; ++k) {
        for (int v = 0; v < length; ++v) block[v] = v;
        Shuffle(block);
        std::copy(block.begin(), block.end(), result.begin() + static_cast<long>(k) * length);
    }
    // A block of one value cannot avoid repeating it at the seam.
    if (loop >= 2 && length >= 2) {
        // Blocks 2 0 1 and 1 2 0 meet with a repeated 1, so the second becomes 2 1 0. The swap
        // cannot create a new repeat, as values within a block differ. Going left to right
        // matters: with length 2 the swap changes the value the next seam compares.
        for (int s = length; s < loop * length; s += length) {
            if (result[s - 1] == result[s]) std::swap(result[s], result[s + 1]);
        }
    }
    return result;
}

// ---- delayed calls ----

void Tools::Invoke(std::function<void()> action, float delay, bool useTimeScale) {
    // The wrapper drops the float that UpdateManager passes. It calls the action unchecked, so the
    // action must not be empty.
    UpdateManager::Instance()->AddUpdate([action = std::move(action)](float) { action(); }, false, 1, useTimeScale,
                                         0.0f, delay, 1);
}

void Tools::InvokeFrame(std::function<void()> action, int delay) {
    UpdateManager::Instance()->AddFrameUpdate([action = std::move(action)](float) { action(); }, 1, delay, 1);
}

// ---- time throttles ----

float Tools::Now(bool ignoreTimeScale) {
    // The two clocks differ, so a key must be stamped and checked with the same flag.
    return ignoreTimeScale ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

void Tools::RecordTime(std::string_view key, bool ignoreTimeScale) {
    HookReset();
    timeCache[std::string(key)] = Now(ignoreTimeScale);
}

// Read-only: a passing check does not renew the stamp. An unknown key passes, and so does exactly
// `inter` seconds elapsed, whereas DoActWithTimeInterCheck needs more than `inter`.
bool Tools::CheckTime(std::string_view key, float inter, bool ignoreTimeScale) {
    HookReset();
    auto it = timeCache.find(key);
    return it == timeCache.end() || Now(ignoreTimeScale) - it->second >= inter;
}

bool Tools::DoActWithTimeInterCheck(std::string_view key, const std::function<void()>& act, float inter,
                                    bool resetTime, bool ignoreTimeScale) {
    HookReset();
    float now = Now(ignoreTimeScale);
    auto it = timeCache.find(key);
    if (it == timeCache.end()) {
        timeCache.emplace(std::string(key), now);
    } else if (now - it->second > inter) {
        // Without a positive interval there is no multiple to round to: the stamp is now.
        it->second = (resetTime || !(inter > 0.0f)) ? now : now - std::fmod(now, inter) + inter;
    } else {
        return false;
    }
    // The stamp is written first, so an action that asks for the same key again is refused for a
    // non-negative interval. The iterator is not used afterwards, so the action may change the
    // cache.
    if (act) act();
    return true;
}

// ---- big textures ----

std::shared_ptr<engine::Texture2D> Tools::LoadBigTexture(std::string_view key) {
    HookReset();
    if (auto it = bigTexCache.find(key); it != bigTexCache.end()) return it->second;
    auto tex = engine::Resources::Load<engine::Texture2D>("Textures/" + std::string(key));
    // A failed load is not cached, so the next call tries again. The mark lets UnloadBigTexture
    // unload the asset.
    if (tex) {
        resLoadCache[std::string(key)] = 1;
        bigTexCache[std::string(key)] = tex;
    }
    return tex;
}

// The first texture under a key stays. No mark is set, so UnloadBigTexture drops this entry
// without unloading the asset.
void Tools::PreLoadBigTexture(std::string_view key, std::shared_ptr<engine::Texture2D> tex) {
    HookReset();
    if (!tex || bigTexCache.count(std::string(key))) return;
    bigTexCache[std::string(key)] = std::move(tex);
}

// Sprites are cached by key alone: `hasborder` takes effect only on the call that creates the
// sprite, until the key is unloaded.
std::shared_ptr<engine::Sprite> Tools::GetBigSprite(std::string_view key, bool hasborder) {
    HookReset();
    if (auto it = spriteCache.find(key); it != spriteCache.end()) return it->second;
    auto tex = LoadBigTexture(key);
    if (!tex) return nullptr;
    engine::Rect rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    auto sprite = hasborder ? engine::Sprite::Create(tex, rect, {0.5f, 0.5f}, 100.0f, 0, engine::SpriteMeshType::FullRect,
                                                     engine::Vector4(0, 76, 0, 1777))
                            : engine::Sprite::Create(tex, rect, {0.5f, 0.5f}, 100.0f);
    if (sprite) spriteCache[std::string(key)] = sprite;
    return sprite;
}

void Tools::UnloadBigTexture(std::string_view key) {
    HookReset();
    if (auto it = spriteCache.find(key); it != spriteCache.end()) spriteCache.erase(it);
    if (auto it = bigTexCache.find(key); it != bigTexCache.end()) {
        // This copy keeps the texture alive after its cache entry is erased, for UnloadAsset
        // below.
        auto tex = it->second;
        bigTexCache.erase(it);
        if (auto mark = resLoadCache.find(key); mark != resLoadCache.end()) {
            engine::Resources::UnloadAsset(tex);
            resLoadCache.erase(mark);
        }
    }
}
