#pragma once
// ItemManager: turns the chart of the current level into the track and drives it. BuildItem makes one item
// per chart note under a fresh root "ItemMgr" (end notes close their section instead), then the end-of-level
// diamonds, then the neighbour times; ShowUpdate runs every item once per distinct song time.
//
// Scene objects are pooled per template name: GetObj hands out the idle object that waited longest, else a
// new copy under the root; ReturnObj parks an object at (100000, 100000, 100000) and keeps it active, so
// objects are made only when a template's idle list is empty and destroyed only with the root. A missing
// template is logged once by name and then served by empty placeholder objects, so the item still judges.
//
//   ItemManager* items = ItemManager::Instance();     // templates registered on first use
//   items->BuildItem(chart);                           // the controller's note list; it outlives the track
//   items->ShowUpdate();                               // every frame while the song clock runs
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Handle.h"
#include "track/Item.h"
#include "track/ItemType.h"

class RayBlocker;
class RingData;
class RingSkinData;
class SectionLink;
class SongData;

class ItemManager : public MonoSingleton<ItemManager> {
public:
    using TemplatePtr = std::shared_ptr<engine::GameObjectTemplate>;

    // A template: a loaded template file, or the live "Ring" object made in code.
    struct Template {
        TemplatePtr file;
        engine::Ref<engine::GameObject> live;
        bool Exists() const { return file || live; }
    };

    void Init() override;
    void ResourceInit();
    void AddResourceObj(ItemType type, const std::string& name);
    void AddResourceDict(const std::string& name);
    void LoadPerfectPoint();
    // The ring skin's colour-ring template and perfect marker.
    void ForceSwitchRing(const RingSkinData& row);
    // Applies the ring skin row of `ringSkinId` to the registered controller (when there is one) and to this
    // manager; nothing for an id without a row.
    static void SwitchRing(int ringSkinId);

    engine::GameObject* GetObj(ItemType type);
    engine::GameObject* GetObj(const std::string& name);
    void ReturnObj(ItemType type, engine::GameObject* obj);
    // Gives the pooled markers under `obj` back to their pool.
    void ClearRingObj(engine::GameObject* obj);
    engine::GameObject* SpawnCheckEffect(float angle);

    // Builds the track from the registered song's chart (nothing without one) or from `notes`, whose notes
    // the items keep pointing at.
    void BuildItem();
    void BuildItem(std::vector<RingData>& notes);
    // Creates the item of one note, or closes an open section. `index` receives the new item's position; when
    // it holds -1 on entry it first receives the count before the item is added.
    void CreateItem(ItemType type, RingData& note, int& index);
    void ShowUpdate();

    Item* GetIndexItem(int index) const;
    int GetItemIndex(const Item* item) const;
    int GetClosestPreItem(int index, ItemType type) const;
    bool IsInBlackHole(const RingData& note) const;
    bool IsInLineRingNew(const RingData& note) const;
    void RecycleBlockers();
    // Places the ray blockers of `notes` (the chart the items were just built from) into rayBlockers.
    void PlaceBlockers(const std::vector<RingData>& notes);
    // Sorts rayBlockers by time and binds each to the item at its time, if any.
    void SortAndBindBlockers();
    // Renumbers the chain of older hold-lines still running after a missed hold and rebuilds their actions.
    void RefreshLineRingIndex();
    // The index into the four-entry blocker tables for a song (0 to 3): its displayed difficulty minus 1, or
    // the last for difficulty 0 or none; a difficulty past the tables uses the last.
    static int BlockerDifficulty(const SongData* song);

    const std::vector<std::shared_ptr<Item>>& Items() const { return m_ItemLst; }
    engine::GameObject* RootObj() const { return m_RootObj.get(); }
    // The template name registered for `type`; empty when none.
    std::string TemplateName(ItemType type) const;
    // The idle objects of a template name, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>* IdleList(const std::string& name) const;

    // Pooled marker, effect and blocker templates.
    TemplatePtr PerfectPoint, PerfectPoint_03, PerfectPoint_07, TutorialArrow, SingleRay, FourRay, SpecRay,
        LineEffect, Check1, Check2, Check3;

    bool IsCheck = false;  // the ring judged last was a checkpoint
    bool IsStar = false;   // the ring judged last was a star point
    std::vector<float> lineRingNewTimeList;  // start and end times of the hold-line sections, in pairs
    std::vector<float> blackHoleTimeList;    // start and end times of the black-hole sections, in pairs
    std::vector<engine::Ref<RayBlocker>> rayBlockers;

    // Songs passed since the app started; selects the end-of-level diamond pattern.
    static inline int diamondType = 0;
    // Appended to the names of instantiated objects; never reset.
    static inline int m_Count = 0;

    // Build state; it carries over from one build to the next.
    bool m_IsBlackHole = false;
    SectionLink* m_Line = nullptr;
    SectionLink* m_LineNew = nullptr;
    SectionLink* m_BlackHole = nullptr;
    SectionLink* m_TimeTunnel = nullptr;
    int lineRingIndex = 0;
    int lineRingNewIndex = 0;
    float lastEndTime = 0.0f;
    float newLastEndTime = 0.0f;
    bool preBlack = false;
    int lineRingCount = 0;
    float m_OldTime = -10.0f;

private:
    // The item class of a note type; none for the types that place nothing.
    static std::shared_ptr<Item> NewItem(ItemType type);
    // Open sections per start type, the latest last; a kind without an item class keeps none in its place.
    SectionLink* OpenSection(ItemType startType, const std::shared_ptr<Item>& item);
    // Closes the latest open section of the kind; answers the one now latest, if any.
    SectionLink* CloseSection(ItemType startType);
    TemplatePtr LoadTemplate(const std::string& path);
    // A blocker of the kind from its pool (an invisible one made in code when the template has none), added to
    // rayBlockers.
    template <typename Kind>
    Kind* SpawnBlocker(const TemplatePtr& original);
    void AppendEndDiamonds();
    void SetNeighbourTimes();

    std::vector<std::shared_ptr<Item>> m_ItemLst;
    std::map<ItemType, std::string> m_TypeResourveDict;
    engine::Ref<engine::GameObject> m_RootObj;
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> m_IdleObjLst;
    std::map<std::string, Template> m_ResourceDict;
    std::set<std::string> mMissingLogged;  // template paths reported missing
    std::deque<RingData> mOwnNotes;        // the notes of the end-of-level diamonds
    std::map<ItemType, std::vector<SectionLink*>> mOpenSections;
};
