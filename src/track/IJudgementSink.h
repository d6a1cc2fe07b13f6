#pragma once
// IJudgementSink: where the track items report their judgements. The score keeper of a run implements it and
// registers itself; items reach it only through Current() and report nothing while none is registered.
//
//   if (IJudgementSink* sink = IJudgementSink::Current()) sink->SendResultDiamond(CollisionResult::Perfect,
//                                                                                 ItemType::Diamond);
#include <memory>

#include "track/CollisionResult.h"
#include "track/ItemType.h"

class IJudgementSink {
public:
    virtual ~IJudgementSink() = default;

    // One judgement; `blackHole` is true while the mirrored black-hole runner takes part.
    virtual void SendResultScore(CollisionResult result, bool blackHole) = 0;
    // The diamonds a judgement of `itemType` earns.
    virtual void SendResultDiamond(CollisionResult result, ItemType itemType) = 0;

    // The registered sink, or none; the weak `life` handle empties the registration when its owner dies.
    static IJudgementSink* Current();
    static void SetCurrent(IJudgementSink* sink, std::weak_ptr<const void> life);
    // Forgets `sink` when it is the registered one.
    static void ClearCurrent(const IJudgementSink* sink);
};
