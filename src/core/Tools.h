#pragma once
// Small services the whole game uses: parsing that never fails, inclusive random ranges, shuffles and random
// index sequences, colours from 0-255 channels, templates and resources by path, flags and lists kept in the
// encrypted preference store, guarded activation and destruction, joins, one-shot delayed calls, named time
// throttles and a cache of big full-screen textures ("Textures/<key>") and their sprites.
//
// Main thread only. Join and JoinList share one text builder, so they must not be called from inside the
// text conversion of a part being joined.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataExtension.h"
#include "core/IListExtension.h"
#include "core/log/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Tween.h"

class Tools {
public:
    // ---- parsing, numbers and colours ----

    static int ParseInt(std::string_view val) { return DataExtension::ParseInt(val); }
    static float ParseFloat(std::string_view val) { return DataExtension::ParseFloat(val); }
    // The text read as an integer is not 0 ("2" is true, "true" is false).
    static bool ParseBool(std::string_view val) { return DataExtension::ParseBool(val); }
    // A uniform integer from min to max inclusive; min when both are equal.
    static int RandomRange(int min, int max);
    // The local wall clock as whole seconds since 0001-01-01 00:00.
    static long long GetNowSecond();
    // Each channel times 0.003922 (so 255 gives 1.00011); alpha 1.
    static engine::Color NewColor(int r, int g, int b);
    static engine::Color NewColor(int r, int g, int b, int a);

    // ---- resources and scene objects ----

    // The template at `path` in the built-in resources; nullptr when there is none.
    static std::shared_ptr<engine::GameObjectTemplate> LoadPrefab(std::string_view path);
    template <typename A, typename B, typename... Rest>
    static std::shared_ptr<engine::GameObjectTemplate> LoadPrefab(const A& a, const B& b, const Rest&... rest) {
        return LoadPrefab(std::string_view(Join(a, b, rest...)));
    }
    // The resource of type T at the path Join(parts...); nullptr when missing.
    template <typename T, typename... Parts>
    static std::shared_ptr<T> LoadRes(const Parts&... parts) {
        return engine::Resources::Load<T>(Join(parts...));
    }
    // A new copy in the scene of the template at `path`; a missing template is logged as an error and gives
    // nullptr.
    static engine::GameObject* InstantiateRes(std::string_view path);
    template <typename A, typename B, typename... Rest>
    static engine::GameObject* InstantiateRes(const A& a, const B& b, const Rest&... rest) {
        return InstantiateRes(std::string_view(Join(a, b, rest...)));
    }
    static engine::GameObject* Instantiate(const engine::GameObject* go);
    static engine::GameObject* Instantiate(const engine::GameObject* go, engine::Vector3 position,
                                           engine::Quaternion rotation);

    // Sets the own flag when the active-in-hierarchy state differs from `active`; nothing for a missing object.
    static void Active(engine::GameObject* go, bool active);
    template <typename C>
    static void ActiveGO(C* com, bool active) {
        if (com && !com->IsDestroying()) Active(com->gameObject(), active);
    }
    // Destroys the object at the end of the frame (or after `t` seconds) when it exists; returns nullptr so
    // that a caller can clear its reference with the result.
    static engine::GameObject* Destroy(engine::GameObject* go);
    static engine::GameObject* Destroy(engine::GameObject* go, float t);
    // Every element of the list that exists (raw pointers or handles).
    template <std::ranges::range List>
    static std::nullptr_t Destroy(const List& gos, float t = 0.0f) {
        for (const auto& e : gos) Destroy(IListExtension::Raw(e), t);
        return nullptr;
    }
    template <typename C>
    static C* DestroyGO(C* com, float t = 0.0f) {
        if (com && !com->IsDestroying()) Destroy(com->gameObject(), t);
        return nullptr;
    }
    template <std::ranges::range List>
    static void DestroyGOs(const List& list) {
        for (const auto& e : list) Destroy(IListExtension::GO(e));
    }

    // ---- flags and lists in the encrypted preference store ----

    static void AddKey(std::string_view key);
    // True exactly when the stored integer is 1; with nothing stored the default decides.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool flag);
    // The stored comma-separated integers; nothing when the text is empty or was never written. A piece that
    // does not parse reads as 0 ("3,x,5" gives 3, 0, 5).
    static std::optional<std::vector<int>> GetIntArr(std::string_view key);
    static std::vector<int> GetIntList(std::string_view key);
    // Stores the elements' texts joined with ","; an empty list stores the empty text.
    template <typename List>
    static void SetArr(std::string_view key, const List& arr) {
        StoreText(key, IListExtension::Jion(arr, ","));
    }
    template <typename List>
    static void SetList(std::string_view key, const List& list) {
        StoreText(key, JoinList(list, ','));
    }
    // "1" for true and "0" for false, joined with ",".
    static void SetBoolArr(std::string_view key, const std::vector<bool>& arr);
    // True where the stored integer is above 0; nothing when nothing is stored.
    static std::optional<std::vector<bool>> GetBoolArr(std::string_view key);
    // Exactly `length` flags: the stored ones first, false for the rest.
    static std::vector<bool> GetBoolArr(std::string_view key, int length);
    template <typename T>
    static std::vector<T> ArrayToBetterList(const std::vector<T>& arr) {
        return arr;
    }

    // ---- text ----

    static void InitStringBuilder();
    // The parts' texts with no separator.
    template <typename... Parts>
    static std::string Join(const Parts&... parts) {
        InitStringBuilder();
        (Append(parts), ...);
        return _sb;
    }
    // The elements' texts separated by `sp`; empty text for an empty list.
    template <typename List>
    static std::string JoinList(const List& list, char sp) {
        InitStringBuilder();
        bool first = true;
        for (const auto& e : list) {
            if (!first) _sb += sp;
            first = false;
            Append(e);
        }
        return _sb;
    }

    // ---- random sequences ----

    // For each index in order, swaps with an index drawn over the whole array (not the Fisher-Yates draw).
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& arr) {
        int n = static_cast<int>(arr.size());
        for (int k = 0; k < n; ++k) std::swap(arr[k], arr[engine::Random::Range(0, n)]);
        return arr;
    }
    template <typename T>
    static std::vector<T> ShuffleNew(const std::vector<T>& arr) {
        std::vector<T> copy = arr;
        Shuffle(copy);
        return copy;
    }
    // The first `n` elements of `arr` in random order; they are left permuted in `arr`. An `n` beyond the
    // array is the caller's mistake: it is logged and the whole array is used.
    template <typename T>
    static std::vector<T> GetRandomArr(std::vector<T>& arr, int n) {
        n = CheckCount(n, static_cast<int>(arr.size()));
        std::vector<T> result(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            int r = engine::Random::Range(0, n - j);
            result[j] = arr[r];
            arr[r] = arr[n - j - 1];
            arr[n - j - 1] = result[j];
        }
        return result;
    }
    // `loop` blocks, each a shuffled 0 .. length - 1, with no value repeated across a block seam.
    static std::vector<int> GetRandomIndexArr(int length, int loop);

    // ---- tweens and easing ----

    // Kills every tween given that is still alive, without completing it.
    template <typename... Tweens>
    static void KillTweens(Tweens... tweens) {
        (KillOne(tweens), ...);
    }
    template <std::ranges::range List>
    static void KillTweens(const List& tweens) {
        for (auto t : tweens) KillOne(t);
    }
    // The easing curve at `t` of a duration of 1, with overshoot (or amplitude) 0 and period 0.
    static float GetEaseVal(engine::Ease ease, float t) { return engine::EaseEvaluate(ease, t, 1.0f, 0.0f, 0.0f); }
    static float GetEaseVal(engine::Ease ease, float t, float a, float p) {
        return engine::EaseEvaluate(ease, t, 1.0f, a, p);
    }

    // ---- delayed calls (through the update registry; they cannot be cancelled) ----

    // Runs `action` once, in the first registry update at which `delay` seconds of game time (or of real time
    // when useTimeScale is false) have passed.
    static void Invoke(std::function<void()> action, float delay, bool useTimeScale = true);
    // Runs `action` once, in the registry's (delay + 1)-th frame update from now.
    static void InvokeFrame(std::function<void()> action, int delay);

    // ---- named time throttles (game time, or real time since start-up with ignoreTimeScale) ----

    static void RecordTime(std::string_view key, bool ignoreTimeScale = false);
    // True when nothing is stored under `key` or at least `inter` seconds have passed since its stamp.
    static bool CheckTime(std::string_view key, float inter, bool ignoreTimeScale = false);
    // Fires (runs `act`, answers true) on a key's first call and then when more than `inter` seconds have
    // passed since the stamp. The new stamp is now with `resetTime`, else the first multiple of `inter` above
    // now.
    static bool DoActWithTimeInterCheck(std::string_view key, const std::function<void()>& act, float inter = 0.1f,
                                        bool resetTime = false, bool ignoreTimeScale = false);
    static bool CheckTimeInterval(std::string_view key, float inter = 0.1f, bool resetTime = false,
                                  bool ignoreTimeScale = false) {
        return DoActWithTimeInterCheck(key, nullptr, inter, resetTime, ignoreTimeScale);
    }

    // ---- big textures and their sprites ----

    // The texture "Textures/<key>", loaded once and kept; nullptr when missing.
    static std::shared_ptr<engine::Texture2D> LoadBigTexture(std::string_view key);
    // Caches a texture the caller got elsewhere under `key` (kept when the key already has one).
    static void PreLoadBigTexture(std::string_view key, std::shared_ptr<engine::Texture2D> tex);
    // A sprite over the whole texture (centre pivot, 100 pixels per unit; with `hasborder` a full-rectangle
    // mesh and the border 0, 76, 0, 1777), made once per key.
    static std::shared_ptr<engine::Sprite> GetBigSprite(std::string_view key, bool hasborder = false);
    // Drops the key's sprite and texture; a texture this class loaded is also released from the resources.
    static void UnloadBigTexture(std::string_view key);

private:
    template <typename T>
    static void Append(const T& part) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>) {
                if (!part) return;
            }
            _sb += std::string_view(part);
        } else {
            _sb += FormatArg(part).Render("");
        }
    }
    static void KillOne(engine::Tween t) {
        if (t) t.Kill(false);
    }
    static void StoreText(std::string_view key, const std::string& text);
    static int CheckCount(int n, int size);
    static float Now(bool ignoreTimeScale);
    static void HookReset();

    static inline std::string _sb;
    static inline std::map<std::string, float, std::less<>> timeCache;
    static inline std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> bigTexCache;
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> spriteCache;
    static inline std::map<std::string, int, std::less<>> resLoadCache;
    static inline bool sResetHooked = false;
};
