/*
 * Numbers the reasons for a rewarded ad and turns a reason into its enumerator's name, which
 * AdsManager writes to its log lines.
 */
#pragma once
// Why a rewarded ad is shown; the reason decides who receives the reward (GlobalFunc::OnAdDidCallback): a few
// reasons go to a fixed window, the others to the requester through IAdRewarded.
#include <string_view>

// The values are written out, so a reason inserted in the middle does not renumber those after it.
enum class AdType : int {
    NONE = 0,
    UnlockSong = 1,
    UnlockEquip = 2,
    Continue = 3,
    DoubleReward = 4,
    ShowInts = 5,
    DailyTaskVideo = 6,
    DailyTaskOverVideo = 7,
    FreeDiamonds = 8,
    FreeReviveCoin = 9,
    TryPlayGame = 10,
    SettlementWndNew = 11,
    TurntableAD = 12,
    SkipLevel = 13,
    three = 14,
    spin = 15,
    blood = 16,
    next = 17,
};

// The switch has no default, so a compiler that checks enum switches can point out a new reason
// without a name here.
constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::NONE: return "NONE";
        case AdType::UnlockSong: return "UnlockSong";
        case AdType::UnlockEquip: return "UnlockEquip";
        case AdType::Continue: return "Continue";
        case AdType::DoubleReward: return "DoubleReward";
        case AdType::ShowInts: return "ShowInts";
        case AdType::DailyTaskVideo: return "DailyTaskVideo";
        case AdType::DailyTaskOverVideo: return "DailyTaskOverVideo";
        case AdType::FreeDiamonds: return "FreeDiamonds";
        case AdType::FreeReviveCoin: return "FreeReviveCoin";
        case AdType::TryPlayGame: return "TryPlayGame";
        case AdType::SettlementWndNew: return "SettlementWndNew";
        case AdType::TurntableAD: return "TurntableAD";
        case AdType::SkipLevel: return "SkipLevel";
        case AdType::three: return "three";
        case AdType::spin: return "spin";
        case AdType::blood: return "blood";
        case AdType::next: return "next";
    }
    // Reached by a number outside the list, such as static_cast<AdType>(99), which the fixed int
    // type allows.
    return "unknown";
}
