#pragma once
// RollingList: the endless horizontal carousel of the recommendation banner. One card rests in front for
// `waitTime` seconds of game time, then the list rolls on to the next card at one cell width per `rollTime`
// seconds; a drag that ends left of where it began rolls to the next card, any other to the previous one.
// The cards form a ring: whenever the list moves, the card after the rightmost one on screen is placed right
// of it and the card before the leftmost one left of it, so rolling never runs out of cards either way.
//
//   list->Init(templates, fill, click);
//   list->SetRollOverEvent([](int card) { ... });   // a card came to rest in front (counted from 0)
//   list->ShowList(count, &templateOfEachCard);      // reports card 0 at once
//
// Unlike the plain recycling list every card keeps its live cell (a banner holds a handful), because the
// ring moves cells where their records would not be; the records follow the cells. The content's scroll
// area should move freely (no elastic ends, no inertia): the roll, not the scroll area, settles the content.
// States: Wait (resting) -> AutoRoll when the wait is over or a drag ends; AutoRoll -> Wait when the target
// card is in front; any -> Drag while the player drags. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

enum class RollState { Drag = 0, AutoRoll = 1, Wait = 2 };

class RollingList : public UICircularScrollViewPlus {
public:
    RollState mRollState = RollState::Wait;
    engine::Vector3 dragStartPos;
    int currentIndex = 0;
    int targetIndex = 0;
    float lastRollOverTime = 0;
    float waitTime = 2.0f;
    float rollTime = 0.5f;
    float rotateSpeed = 0;  // the x of rotateSpeedVec
    engine::Ref<engine::RectTransform> scrollContentRTF;
    int minPosIndex = 0;
    int maxPosIndex = 0;
    std::function<void(int)> rollOverEvent;
    engine::Vector2 rotateSpeedVec;  // the content's speed in units per second; y stays 0

    using UICircularScrollViewPlus::Init;
    void Init(std::vector<engine::Ref<engine::GameObject>> prefabs, CellCallback callBack,
              CellCallback onClickCallBack) override;
    using UICircularScrollViewPlus::ShowList;
    void ShowList(int num, std::vector<int>* prefabIndexList) override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Starts a roll without a drag: to the next card (true) or the previous one (false).
    void AutoRoll(bool toRight);
    void SetRollOverEvent(std::function<void(int)> action) { rollOverEvent = std::move(action); }

    // The number of cards of the last ShowList.
    int Count() const { return static_cast<int>(m_CellInfos.size()); }
    // A card's cell position in content coordinates (its x moves with the ring).
    engine::Vector3 CellPos(int index) const;

    // The recycling of the base list stays off: the ring places the cells.
    void ScrollRectListener(engine::Vector2) override {}

protected:
    void Update() override;

private:
    void StartRoll(int target, float direction);
    // The ring step: the neighbours of the outermost cells on screen move to the far side of them.
    void Wrap();
    void PlaceCell(int index, engine::Vector3 pos);
};
