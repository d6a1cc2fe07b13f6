#pragma once
// A first-in first-out queue of skins whose unlock or bonus tip waits to be shown by the results and unlock
// windows. Lives for the process, empty at start; nothing stores it.
#include <deque>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "data/AttrType.h"
#include "data/tables/LevelUnlockType.h"

class UnlockItem;

class SkinQueueManager : public Singleton<SkinQueueManager> {
public:
    struct SkinData {
        LevelSkinType SkinType = LevelSkinType::Actor;
        int SkinId = 0;
        bool isNewPlayerGuide = false;
        LevelUnlockType UnlockType = LevelUnlockType::Skin;

        SkinData() = default;
        SkinData(LevelSkinType type, int id, bool guide = false)
            : SkinType(type), SkinId(id), isNewPlayerGuide(guide) {}

        // The item of SkinId in the character (1), board (2) or weapon (3) table; nullptr otherwise.
        UnlockItem* Config() const;
        // The language key of the item's bonus attribute (empty for an attribute without one) and its
        // FormatSpecialNum text; both empty (logged) when the item has no row.
        void GetSkinTips(std::string& key, std::string& value) const;

        friend bool operator==(const SkinData&, const SkinData&) = default;
    };

    // Bonus attribute -> language key of its tip.
    static inline const std::map<AttrType, std::string> skin_lang = {
        {AttrType::Diamond, "diamond_bonus"}, {AttrType::Score, "score_bonus"}, {AttrType::Heart, "hp_bonus"}};
    // -1: the queue has no size limit; 1 or more caps it.
    static inline int cacheOpt = -1;

    void Init() override;
    // Appends the entry unless an equal one is queued or the queue is at its cap.
    void Push(const SkinData& entry);
    // The front entry, left in the queue; false when empty.
    bool GetPop(SkinData& entry) const;
    // The front entry, removed; false when empty.
    bool Pop(SkinData& entry);
    size_t Count() const { return _skinQueue.size(); }

    bool init_ed = false;

private:
    std::deque<SkinData> _skinQueue;
};
