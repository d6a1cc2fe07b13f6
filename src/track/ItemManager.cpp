/*
 * Turns a chart into an ordered list of items, steps them as the song runs and lends them scene
 * objects from idle queues. Templates are loaded first; a build then drops the previous track,
 * joins section starts to their ends, adds closing diamonds and links neighbouring times. Queues
 * are kept by template name, not by item kind, so an object one kind of ring gives back may next
 * serve another. Borrowers must therefore set up whatever they get afresh.
 */
#include "track/ItemManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/DataExtension.h"
#include "core/DefineValueSetting.h"
#include "data/DataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rhythm/RingData.h"
#include "track/BlackHoleRing.h"
#include "track/ColorRing.h"
#include "track/DiamondRing.h"
#include "track/EndingRing.h"
#include "track/FlexRing.h"
#include "track/ISongContext.h"
#include "track/LineRing.h"
#include "track/LineRingNew.h"
#include "track/RayBlocker.h"
#include "track/Ringforge.h"
#include "track/RotateRing.h"
#include "track/ScrewRing2D.h"
#include "track/SectionCheck.h"
#include "track/SectionItem.h"
#include "track/TimeTunnel.h"

namespace e = engine;

namespace {

// The template with this name is built in code as a live object, while the other names are loaded
// from "SceneObj/".
constexpr const char* kRing = "Ring";
// Returned objects are not deactivated; they wait at this local position, far from the track.
const e::Vector3 kParked{100000.0f, 100000.0f, 100000.0f};
const e::Vector3 kRootPosition{0.0f, 1.653f, 0.0f};

// Template names by item type, registered in this order.
const std::array<std::pair<ItemType, const char*>, 13> kTemplates = {{
    {ItemType::EmptyRing, kRing},
    {ItemType::Ring2DRingforge, kRing},
    {ItemType::RotateRing, kRing},
    {ItemType::FlexRing, kRing},
    {ItemType::ScrewRing2D, kRing},
    {ItemType::ColorRing, "ColorRing"},
    {ItemType::RangeRotateRing, kRing},
    {ItemType::LineRing, kRing},
    {ItemType::LineRingNew, kRing},
    {ItemType::BlackHoleRing, "Blackhole"},
    {ItemType::Diamond, "Diamond"},
    {ItemType::TimeTunnel, "TimeTunnel"},
    {ItemType::EndingItem, "Ending"},
}};

const RingSkinData* RingSkinRow(int id) { return RingSkinDataManager::Instance()->GetItem(id); }

}  // namespace

void ItemManager::Init() { ResourceInit(); }

// The defaults are loaded first. The selected skin then replaces the ColorRing template name and
// the PerfectPoint template, so applying it must stay the last step.
void ItemManager::ResourceInit() {
    RayBlocker::Register();
    for (const auto& [type, name] : kTemplates) AddResourceObj(type, name);
    LoadPerfectPoint();
    if (const RingSkinData* row = RingSkinRow(DataManager::SelectedRingSkinId())) {
        if (ISongContext* song = ISongContext::Current()) song->ForceSwitchRing(*row);
        ForceSwitchRing(*row);
    }
}

// An unknown skin id changes nothing, neither the song's material nor the templates here.
void ItemManager::SwitchRing(int ringSkinId) {
    const RingSkinData* row = RingSkinRow(ringSkinId);
    if (!row) return;
    if (ISongContext* song = ISongContext::Current()) song->ForceSwitchRing(*row);
    Instance()->ForceSwitchRing(*row);
}

ItemManager::TemplatePtr ItemManager::LoadTemplate(const std::string& path) {
    if (!e::Resources::Exists<e::GameObjectTemplate>(path)) {
        // insert reports true just for a path not seen before, so a missing template is logged
        // once however often it is asked for.
        if (mMissingLogged.insert(path).second)
            e::Log::Warning("Track template \"" + path + "\" is missing; its objects are left empty");
        return nullptr;
    }
    return e::Resources::Load<e::GameObjectTemplate>(path);
}

// Maps the kind to its template name and makes sure that the template and its idle queue exist.
// Calling it again for a kind replaces the name, which is how a skin changes the colour ring.
void ItemManager::AddResourceObj(ItemType type, const std::string& name) {
    m_TypeResourveDict[type] = name;
    if (name != kRing) {
        AddResourceDict(name);
        return;
    }
    // Several kinds share this template; the first one builds it and the others stop here.
    if (m_ResourceDict[kRing].live) return;
    m_IdleObjLst[kRing];
    e::GameObject* ring = e::GameObject::Create(kRing);
    ring->transform()->SetPosition({100.0f, 100.0f, 10000.0f});
    ring->AddComponent<e::MeshFilter>();
    ring->AddComponent<e::MeshRenderer>();
    // The live template has to survive scene changes, as GetObj clones it for each new ring.
    e::Object::DontDestroyOnLoad(ring);
    m_ResourceDict[kRing].live = ring;
}

void ItemManager::AddResourceDict(const std::string& name) {
    if (name.empty()) return;
    // An entry that still has its template is kept. When loading fails, the entry holds no
    // template and GetObj makes a bare object under that name instead.
    auto cached = m_ResourceDict.find(name);
    if (cached == m_ResourceDict.end() || !cached->second.Exists())
        m_ResourceDict[name] = Template{LoadTemplate("SceneObj/" + name), nullptr};
    m_IdleObjLst[name];
}

void ItemManager::LoadPerfectPoint() {
    // A missing template leaves the property null and makes no pool, so whoever spawns from it
    // must check it first, as SpawnCheckEffect does.
    auto pooled = [this](TemplatePtr& property, const std::string& path, int copies) {
        property = LoadTemplate(path);
        if (property) e::ObjectPool::CreatePool(property, copies);
    };
    pooled(PerfectPoint, "Lines/PerfectPoint", 10);
    pooled(PerfectPoint_03, "Lines/PerfectPoint_03", 10);
    pooled(PerfectPoint_07, "Lines/PerfectPoint_07", 5);
    pooled(LineEffect, "Lines/LineEffect", 1);
    pooled(TutorialArrow, "SceneObj/TutorialArrow2", 10);
    pooled(Check1, "Effect/SE_zhongyinhuan_0", 5);
    pooled(Check2, "Effect/SE_zhongyinhuan_2", 5);
    pooled(Check3, "Effect/SE_zhongyinhuan_1", 5);
    auto* blockers = BlockerDataManager::Instance();
    pooled(SingleRay, "SceneObj/" + blockers->GetPrefabName(BlockerType::Single), 5);
    pooled(FourRay, "SceneObj/" + blockers->GetPrefabName(BlockerType::Cross), 5);
    pooled(SpecRay, "SceneObj/SpecLaser", 5);
}

// The new perfect-point template needs a pool of its own, because the one made in LoadPerfectPoint
// belongs to the previous template.
void ItemManager::ForceSwitchRing(const RingSkinData& row) {
    AddResourceObj(ItemType::ColorRing, row.ColorName);
    PerfectPoint = LoadTemplate("Lines/" + row.PerfectName);
    if (PerfectPoint) e::ObjectPool::CreatePool(PerfectPoint, 10);
}

// An empty result means that the kind has no template; GetObj then yields nullptr and ReturnObj
// queues nothing.
std::string ItemManager::TemplateName(ItemType type) const {
    auto found = m_TypeResourveDict.find(type);
    return found == m_TypeResourveDict.end() ? std::string() : found->second;
}

const std::deque<e::Ref<e::GameObject>>* ItemManager::IdleList(const std::string& name) const {
    auto found = m_IdleObjLst.find(name);
    return found == m_IdleObjLst.end() ? nullptr : &found->second;
}

e::GameObject* ItemManager::GetObj(ItemType type) {
    const std::string name = TemplateName(type);
    return name.empty() ? nullptr : GetObj(name);
}

// Takes the object that has been idle longest. If none is left, it makes one from the template
// file, else from the live template, else as an empty object, so a missing asset doesn't stop the
// track from running.
e::GameObject* ItemManager::GetObj(const std::string& name) {
    auto& idle = m_IdleObjLst[name];
    while (!idle.empty()) {
        e::Ref<e::GameObject> obj = idle.front();
        idle.pop_front();
        if (!obj) continue;  // went with something else's destruction
        if (!obj->activeSelf()) obj->SetActive(true);
        return obj.get();
    }
    // Objects made while a track exists hang under its root and are destroyed with it; before the
    // first build they get no parent.
    e::Transform* parent = m_RootObj ? m_RootObj->transform() : nullptr;
    e::GameObject* made = nullptr;
    auto found = m_ResourceDict.find(name);
    if (found != m_ResourceDict.end() && found->second.file) {
        made = e::Object::Instantiate(found->second.file, parent);
    } else if (found != m_ResourceDict.end() && found->second.live) {
        made = e::Object::Instantiate(found->second.live.get(), parent);
    } else {
        made = e::GameObject::Create(name, parent);  // placeholder for a missing template
    }
    made->SetName(name + std::to_string(m_Count++));
    return made;
}

// The caller must drop its own handle afterwards, since the next GetObj for the same template name
// may hand this object to another item. An object whose kind has no template name is parked but
// not queued.
void ItemManager::ReturnObj(ItemType type, e::GameObject* obj) {
    if (!obj) return;
    // Pooled markers leave first; otherwise they would still hang on the object when its next
    // borrower gets it.
    ClearRingObj(obj);
    obj->transform()->SetLocalPosition(kParked);
    obj->transform()->SetLocalRotation(e::Quaternion::identity());
    const std::string name = TemplateName(type);
    if (!name.empty()) m_IdleObjLst[name].push_back(obj);
}

void ItemManager::ClearRingObj(e::GameObject* obj) {
    e::Transform* t = obj->transform();
    // Recycling may take a child off this transform. Counting down keeps the indices of the
    // children still to be checked valid.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        e::GameObject* child = t->GetChild(i)->gameObject();
        const std::string& n = child->name();
        if (n == "PerfectPoint" || n == "TutorialArrow2" || n == "PerfectPoint_03") e::ObjectPool::Recycle(child);
    }
}

// An angle of 60 gives Check1 and 110 gives Check3; 75 and 105 themselves still give Check2.
// Returns nullptr when the chosen template was not loaded.
e::GameObject* ItemManager::SpawnCheckEffect(float angle) {
    const TemplatePtr& effect = angle < 75.0f ? Check1 : angle > 105.0f ? Check3 : Check2;
    return effect ? e::ObjectPool::Spawn(effect) : nullptr;
}

// Without a song or a chart the present track stays as it is.
void ItemManager::BuildItem() {
    ISongContext* song = ISongContext::Current();
    std::vector<RingData>* notes = song ? song->noteDataList() : nullptr;
    if (notes) BuildItem(*notes);
}

void ItemManager::BuildItem(std::vector<RingData>& notes) {
    // The blockers go back to their pool before the old root takes its subtree with it.
    RecycleBlockers();
    if (m_RootObj) e::Object::Destroy(m_RootObj.get());
    e::GameObject* root = e::GameObject::Create("ItemMgr");
    root->transform()->SetPosition(kRootPosition);
    m_RootObj = root;

    // Dropped runs for the whole list before the list is cleared, so each item can still undo its
    // changes while the others exist.
    for (const auto& item : m_ItemLst) item->Dropped();
    m_ItemLst.clear();
    // Objects made under the old root go with it, so their queue entries are given up here and new
    // objects are made on demand.
    for (auto& [name, idle] : m_IdleObjLst) idle.clear();
    // Cleared after the item list, because the closing diamonds' items point to these notes.
    mOwnNotes.clear();
    // Paired notes leave no section open; forgetting them keeps no pointer into the items just dropped.
    mOpenSections.clear();
    m_Line = m_LineNew = m_BlackHole = m_TimeTunnel = nullptr;

    // Differs from a clock standing at 0, so the first frame step after a build is not skipped as
    // a repeated time.
    m_OldTime = -10.0f;
    blackHoleTimeList.clear();
    lineRingNewTimeList.clear();
    int index = 0;
    // Notes not marked as paired get neither an item nor a section time. This keeps the time lists
    // even in length, which InSections relies on.
    const std::vector<bool> paired = SectionCheck::Paired(notes);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (!paired[i]) continue;
        RingData& note = notes[i];
        const auto type = static_cast<ItemType>(note.Type);
        if (type == ItemType::BlackHoleRing || type == ItemType::BlackHoleRingEnd)
            blackHoleTimeList.push_back(note.Time);
        if (type == ItemType::LineRingNew || type == ItemType::LineRingNewEnd)
            lineRingNewTimeList.push_back(note.Time);
        CreateItem(type, note, index);
    }

    PlaceBlockers(notes);
    SortAndBindBlockers();
    AppendEndDiamonds();
    // Runs last because the closing diamonds are neighbours too.
    SetNeighbourTimes();
}

// Section ends have no class of their own: CreateItem stores them in the item that began the
// section. For any other kind without a class, CreateItem leaves the note out of the list.
std::shared_ptr<Item> ItemManager::NewItem(ItemType type) {
    switch (type) {
    case ItemType::Ring2DRingforge: return std::make_shared<Ring2DRingforge>();
    case ItemType::RotateRing: return std::make_shared<RotateRing>();
    case ItemType::FlexRing: return std::make_shared<FlexRing>();
    case ItemType::ScrewRing2D: return std::make_shared<ScrewRing2D>();
    case ItemType::ColorRing: return std::make_shared<ColorRing>();
    case ItemType::RangeRotateRing: return std::make_shared<RangeRotateRing>();
    case ItemType::BlackHoleRing: return std::make_shared<BlackHoleRing>();
    case ItemType::Diamond: return std::make_shared<DiamondRing>();
    case ItemType::TimeTunnel: return std::make_shared<TimeTunnel>();
    case ItemType::EndingItem: return std::make_shared<EndingRing>();
    case ItemType::LineRingNew: return std::make_shared<LineRingNew>();
    case ItemType::LineRing: return std::make_shared<LineRing>();
    default: return nullptr;  // no item class for this type
    }
}

// The stack holds plain pointers into items that m_ItemLst owns, so it must be emptied whenever
// that list is. An item that is no SectionLink is entered as nullptr, which callers have to check.
SectionLink* ItemManager::OpenSection(ItemType startType, const std::shared_ptr<Item>& item) {
    auto* section = dynamic_cast<SectionLink*>(item.get());
    mOpenSections[startType].push_back(section);
    return section;
}

// With starts A and B open, closing removes B and returns A; closing again returns nullptr. Store
// the end note in the section before calling this, as the current pointer moves on afterwards.
SectionLink* ItemManager::CloseSection(ItemType startType) {
    auto& open = mOpenSections[startType];
    if (open.empty()) return nullptr;
    open.pop_back();
    return open.empty() ? nullptr : open.back();
}

// Depends on notes arriving in chart order, because the open sections, chain numbers and
// black-hole flags carry over from one call to the next. End notes return early and never enter
// the item list.
void ItemManager::CreateItem(ItemType type, RingData& note, int& index) {
    // Numbers sections that follow each other without a gap. After an end at 12.0, a start at
    // 12.0005 gets current + 1, while a start at 12.5 begins again at 1. A last end of 0 counts as
    // no earlier section.
    auto chainIndex = [&note](float lastEnd, int current) {
        return lastEnd == 0.0f || std::abs(lastEnd - note.Time) > 0.001f ? 1 : current + 1;
    };
    // An end note closes the latest open start of its kind; the one opened before it (if any) is open again.
    std::shared_ptr<Item> item;
    switch (type) {
    case ItemType::LineRing:
        lineRingIndex = chainIndex(lastEndTime, lineRingIndex);
        item = NewItem(type);
        m_Line = OpenSection(type, item);
        break;
    case ItemType::LineRingEnd:
        lastEndTime = note.Time;
        if (m_Line) {
            m_Line->LineIndex = lineRingIndex;
            m_Line->m_EndRing = &note;
        }
        m_Line = CloseSection(ItemType::LineRing);
        return;
    case ItemType::TimeTunnel:
        item = NewItem(type);
        m_TimeTunnel = OpenSection(type, item);
        break;
    case ItemType::TimeTunnelEnd:
        if (m_TimeTunnel) m_TimeTunnel->m_EndRing = &note;
        m_TimeTunnel = CloseSection(ItemType::TimeTunnel);
        return;
    case ItemType::LineRingNew:
        lineRingNewIndex = chainIndex(newLastEndTime, lineRingNewIndex);
        item = NewItem(type);
        m_LineNew = OpenSection(type, item);
        break;
    case ItemType::LineRingNewEnd:
        newLastEndTime = note.Time;
        if (m_LineNew) {
            m_LineNew->LineIndex = lineRingNewIndex;
            m_LineNew->m_EndRing = &note;
            // Passes on how many items were created since the section's start, which is known only
            // now that its end is reached.
            m_LineNew->SetCenterRingCount(lineRingCount);
        }
        m_LineNew = CloseSection(ItemType::LineRingNew);
        return;
    case ItemType::BlackHoleRingEnd:
        // Kinds that reset this number break a chain of line rings: the next one gets 1 even if
        // its time touches the last end.
        lineRingIndex = 0;
        if (m_BlackHole) m_BlackHole->m_EndRing = &note;
        m_BlackHole = CloseSection(ItemType::BlackHoleRing);
        // Remembered until the next item is really created, so a note without an item class in
        // between does not use it up.
        preBlack = true;
        // Closing an inner section leaves the flag on while an outer one is still open.
        m_IsBlackHole = !mOpenSections[ItemType::BlackHoleRing].empty();
        return;
    default:
        lineRingIndex = 0;
        item = NewItem(type);
        if (type == ItemType::BlackHoleRing) {
            m_IsBlackHole = true;
            m_BlackHole = OpenSection(type, item);
        }
        break;
    }
    if (!item) return;

    // The start itself is not counted. Items created while the section is open are; notes without
    // an item have already returned above.
    if (type == ItemType::LineRingNew) {
        lineRingCount = 0;
    } else if (m_LineNew) {
        ++lineRingCount;
    }
    if (preBlack) {
        item->SetPreIsBlackHole(true);
        preBlack = false;
    }
    if (index == -1) index = static_cast<int>(m_ItemLst.size());
    item->Init(type, &note);
    // The black-hole start has set the flag by now, so it counts as inside its own section.
    item->m_IsBlackHole = m_IsBlackHole;
    m_ItemLst.push_back(item);
    index = static_cast<int>(m_ItemLst.size()) - 1;
    // ShowUpdate looks up the following item with DataIndex + 1, so this must be the position in
    // the item list, not in the chart, which also holds notes without items.
    note.DataIndex = index;
}

// Adds a closing run of diamonds, starting EndDelay after the last item, or after time 0 on an
// empty track. It uses one of three patterns.
void ItemManager::AppendEndDiamonds() {
    const DefineValueSetting& s = Item::Tuning();
    const float last = m_ItemLst.empty() ? 0.0f : m_ItemLst.back()->CurTime();
    const float T = last + s.EndDelay;
    // Brings any value into 0 to 2, negative ones included: -1 gives (-1 + 3) % 3 = 2, and 4 gives
    // 1.
    const int pattern = ((diamondType % 3) + 3) % 3;
    const int count = pattern == 0 ? s.GroupCount : 14;
    int index = static_cast<int>(m_ItemLst.size());
    for (int i = 0; i < count; ++i) {
        // The item keeps this note's address, so mOwnNotes must not move its elements as it grows.
        RingData& note = mOwnNotes.emplace_back();
        note.Type = static_cast<int>(ItemType::Diamond);
        note.AngleArea = 20.0f;
        if (pattern == 0) {
            note.Time = T + s.DiamondInter * static_cast<float>(i);
            note.MidAngle = s.StartAngle;
            note.SupplyNum = static_cast<float>(s.NumPerGroup - 1);
            note.SupplySpace = s.AngleSpace;
        } else if (pattern == 1) {
            note.Time = T + 0.2f * static_cast<float>(i);
            // Steps 10 degrees at a time from 270 and wraps at 360: i = 9 gives 0 and the last, i
            // = 13, gives 40.
            note.MidAngle = static_cast<float>((270 + 10 * i) % 360);
            note.SupplyNum = 2.0f;
            note.SupplySpace = 120.0f;
        } else {
            note.Time = T + 0.2f * static_cast<float>(i);
            // Steps 25 degrees at a time: i = 3 gives 350 and i = 4 wraps to 15.
            note.MidAngle = static_cast<float>((275 + 25 * i) % 360);
            note.SupplyNum = 1.0f;
            note.SupplySpace = 15.0f;
        }
        CreateItem(ItemType::Diamond, note, index);
    }
}

// Gives each item the times of the items before and after it. Needs the finished list in its final
// order.
void ItemManager::SetNeighbourTimes() {
    const std::size_t n = m_ItemLst.size();
    if (n == 0) return;
    for (std::size_t i = 1; i < n; ++i) {
        m_ItemLst[i - 1]->SetNextRingTime(m_ItemLst[i]->CurTime());
        m_ItemLst[i]->SetPreRingTime(m_ItemLst[i - 1]->CurTime());
    }
    const float first = m_ItemLst.front()->CurTime();
    const float last = m_ItemLst.back()->CurTime();
    // The outer ends mirror the nearest gap. For items at 10, 12 and 15, the last gets 2 * 15 - 12
    // = 18 as its next time and the first gets 2 * 10 - 12 = 8 as its previous one. A lone item
    // gets neighbours 1000 s away.
    if (n >= 2) {
        m_ItemLst.back()->SetNextRingTime(2.0f * last - m_ItemLst[n - 2]->CurTime());
        m_ItemLst.front()->SetPreRingTime(2.0f * first - m_ItemLst[1]->CurTime());
    } else {
        m_ItemLst.front()->SetNextRingTime(first + 1000.0f);
        m_ItemLst.front()->SetPreRingTime(first - 1000.0f);
    }
    // The runner's timing looks past a time tunnel.
    for (std::size_t i = 0; i < n; ++i) {
        // For a ring at 10, a tunnel at 12 and a ring at 15, the first ring's next time becomes 15
        // and the last ring's previous time becomes 10. The tunnel's own times are copied, so they
        // must be set before this loop.
        if (m_ItemLst[i]->RingType() != ItemType::TimeTunnel) continue;
        if (i > 0) m_ItemLst[i - 1]->SetNextRingTime(m_ItemLst[i]->NextRingTime());
        if (i + 1 < n) m_ItemLst[i + 1]->SetPreRingTime(m_ItemLst[i]->PreRingTime());
    }
}

void ItemManager::ShowUpdate() {
    const ISongContext* song = ISongContext::Current();
    if (!song) return;
    const float passed = song->PassedTime();
    // While the clock stands still, as in a paused song, no item is stepped.
    if (passed == m_OldTime) return;
    // Goes by index and reads the size anew each round, so the loop stays valid if a step changes
    // the list.
    for (std::size_t i = 0; i < m_ItemLst.size(); ++i) {
        const std::shared_ptr<Item> item = m_ItemLst[i];  // kept alive through its own step
        item->ShowUpdate();
    }
    m_OldTime = passed;
}

// nullptr outside the list; that is how the last item sends "AttachRing" without a next item.
Item* ItemManager::GetIndexItem(int index) const {
    return index >= 0 && index < static_cast<int>(m_ItemLst.size()) ? m_ItemLst[index].get() : nullptr;
}

// Searches by address from the front, and gives -1 for nullptr or an item of an earlier track.
int ItemManager::GetItemIndex(const Item* item) const {
    for (std::size_t i = 0; i < m_ItemLst.size(); ++i)
        if (m_ItemLst[i].get() == item) return static_cast<int>(i);
    return -1;
}

// Looks strictly before index: 5 starts the search at 4. An index past the end is cut to the list
// size, and 0 or less finds nothing.
int ItemManager::GetClosestPreItem(int index, ItemType type) const {
    for (int i = std::min(index, static_cast<int>(m_ItemLst.size())) - 1; i >= 0; --i)
        if (m_ItemLst[i]->RingType() == type) return i;
    return -1;
}

namespace {
// Reads the times in pairs of start and end. With 10, 14, 20 and 25, a time of 12 lies inside and
// 16 does not; a last entry without a partner is ignored.
bool InSections(const std::vector<float>& times, float t) {
    for (std::size_t i = 0; i + 1 < times.size(); i += 2)
        if (DataExtension::IsBetween(t, times[i], times[i + 1])) return true;
    return false;
}
}  // namespace

bool ItemManager::IsInBlackHole(const RingData& note) const { return InSections(blackHoleTimeList, note.Time); }

bool ItemManager::IsInLineRingNew(const RingData& note) const { return InSections(lineRingNewTimeList, note.Time); }

// Empty handles are skipped, and the list is cleared afterwards so that no blocker is given back
// twice.
void ItemManager::RecycleBlockers() {
    for (auto& blocker : rayBlockers)
        if (blocker) e::ObjectPool::Recycle(blocker->gameObject());
    rayBlockers.clear();
}
