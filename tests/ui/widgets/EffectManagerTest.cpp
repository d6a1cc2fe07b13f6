/*
 * Exercises the effect manager as a pool and as a player. GetObj lends objects, ReturnObj puts
 * them in an idle list per type, and PlayEffect shows one for its lifetime, after which it goes
 * back to the list. The priority given to AddResourceObj decides whether a new effect is refused
 * or takes the place of a running one. Most timing and priority checks register types through
 * Custom, so they choose their own lifetimes and priorities.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "support/TestSupport.h"
#include "ui/widgets/EffectManager.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Types of the tests' own, registered over the shipped "Effect/" templates.
EffectType Custom(int n) { return static_cast<EffectType>(100 + n); }

}  // namespace

class EffectManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = EffectManager::Instance();
        ASSERT_TRUE(pool->isInited());
    }
    // Frames until `done` holds (at most `limit`); the count run.
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        // Gives 0 when the condition already holds. Reaching `limit` is not reported as a failure,
        // so callers compare the count or check the state themselves.
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    EffectManager* pool = nullptr;
};

TEST_F(EffectManagerTest, InitPreparesOneIdleInstanceOfEachTypeOnceOnly) {
    for (const auto& r : EffectManager::BuiltInTypes()) EXPECT_EQ(pool->IdleCount(r.type), 1u) << r.name;
    EXPECT_EQ(pool->root(), pool->gameObject());
    GameObject* prepared = pool->GetObj(EffectType::Eff_good);
    pool->ReturnObj(EffectType::Eff_good, prepared);
    // A second Init must neither add an instance nor swap the pooled one, so the count stays 1 and
    // the same pointer comes back.
    pool->Init();
    EXPECT_EQ(pool->IdleCount(EffectType::Eff_good), 1u);
    EXPECT_EQ(pool->GetObj(EffectType::Eff_good), prepared);
}

TEST_F(EffectManagerTest, LendsThePreparedInstanceThenNewCopiesAndReturnedOnesOldestFirst) {
    GameObject* first = pool->GetObj(EffectType::Eff_SongList);
    // The single prepared instance is already lent out, so this call has to make a copy.
    GameObject* second = pool->GetObj(EffectType::Eff_SongList);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->parent(), pool->transform());

    GameObject* holder = GameObject::Create("holder");
    // Moved under another parent to show that returning an object brings it back below the pool.
    second->transform()->SetParent(holder->transform());
    // Returned in the reverse order of lending: `second` goes in first and so comes out first, as
    // in a queue.
    pool->ReturnObj(EffectType::Eff_SongList, second);
    pool->ReturnObj(EffectType::Eff_SongList, first);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->GetObj(EffectType::Eff_SongList), second);
    EXPECT_EQ(pool->GetObj(EffectType::Eff_SongList), first);

    // Both objects are out again, so the list is empty, and a null must not be stored as an entry.
    pool->ReturnObj(EffectType::Eff_SongList, nullptr);
    EXPECT_EQ(pool->IdleCount(EffectType::Eff_SongList), 0u);
}

TEST_F(EffectManagerTest, ADestroyedIdleObjectIsHandedOutAsNone) {
    GameObject* fx = pool->GetObj(EffectType::Eff_perfect);
    pool->ReturnObj(EffectType::Eff_perfect, fx);
    engine::Object::DestroyImmediate(fx);
    // The dead entry is used up by this call, which gives null; the next call finds the list empty
    // and creates a new object. Callers therefore have to expect a null now and then.
    EXPECT_EQ(pool->GetObj(EffectType::Eff_perfect), nullptr);
    GameObject* fresh = pool->GetObj(EffectType::Eff_perfect);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(EffectManagerTest, TypesWithoutATemplateGiveNoObjectAndAreLogged) {
    pool->AddResourceObj(Custom(1), "NoSuchEffect", 1.0f, -1);
    // Emptied so that the two warnings counted below come from the two GetObj calls alone.
    mLog.Clear();
    EXPECT_EQ(pool->GetObj(Custom(1)), nullptr);
    EXPECT_EQ(pool->GetObj(Custom(2)), nullptr);  // never registered
    EXPECT_EQ(mLog.Lines(LogLevel::Warning).size(), 2u);
    // An unloadable type is still played (and ends at once); an unregistered one is refused.
    EXPECT_NE(pool->PlayEffect(Custom(1), {}, 0.0f), nullptr);
    EXPECT_EQ(pool->PlayEffect(Custom(2), {}, 0.0f), nullptr);
    Frames(1);
    EXPECT_TRUE(pool->runningEffects().empty());

    // Returning an object of an unregistered type starts its idle list.
    GameObject* stray = GameObject::Create("stray");
    pool->ReturnObj(Custom(3), stray);
    EXPECT_EQ(pool->IdleCount(Custom(3)), 1u);
    EXPECT_EQ(pool->GetObj(Custom(3)), stray);
}

TEST_F(EffectManagerTest, TimedEffectsShowAfterTheirDelayAndHideAfterTheirLifetime) {
    // Frames last 1/60 s, so a delay of 0.5 is 30 frames and a lifetime of 1.5 is 90. A lifetime
    // of 0 still shows the effect for about one frame, and a negative delay drops it without
    // showing it. Counts may be off by one frame.
    struct Case {
        const char* what;
        float delay, lifetime;
        int showsAfter;   // frames of 1/60 s; -1: never
        int hidesAfter;   // frames after showing
    } cases[] = {
        {"delay 0.5, lifetime 1.5", 0.5f, 1.5f, 30, 90},
        {"no delay, lifetime 0", 0.0f, 0.0f, 0, 1},
        {"negative delay", -1.0f, 1.5f, -1, 0},
    };
    // Each case gets a type of its own, so the idle count of 1 at the end concerns that case's
    // object only.
    int n = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EffectType type = Custom(n++);
        pool->AddResourceObj(type, "Eff_good", c.lifetime, -1);
        auto fx = pool->PlayEffect(type, {1, 2, 0}, c.delay);
        ASSERT_NE(fx, nullptr);
        if (c.showsAfter < 0) {
            Frames(1);
            EXPECT_FALSE(fx->IsShown());
            EXPECT_TRUE(pool->runningEffects().empty());
            continue;
        }
        const int shown = FramesUntil([&] { return fx->IsShown(); });
        EXPECT_NEAR(shown, c.showsAfter, 1);
        ASSERT_TRUE(fx->IsShown());
        EXPECT_EQ(fx->m_GO.get()->transform()->localPosition(), engine::Vector3(1, 2, 0));
        const int hidden = FramesUntil([&] { return !fx->IsShown(); });
        EXPECT_NEAR(hidden, c.hidesAfter, 1);
        EXPECT_TRUE(pool->runningEffects().empty());
        EXPECT_EQ(pool->IdleCount(type), 1u);  // the shown object went back
    }
}

TEST_F(EffectManagerTest, PrioritiesRefuseLowerEffectsAndLetEqualOnesReplace) {
    // Priorities are 1, 5 and 5. IsReplace takes the new type first and the running one second,
    // and holds when the new priority is equal to or above the other. Types registered with -1, or
    // otherwise without a priority, stay out of the comparison.
    const EffectType low = Custom(1), high = Custom(2), equal = Custom(3);
    pool->AddResourceObj(low, "Eff_good", 1.5f, 1);
    pool->AddResourceObj(high, "Eff_perfect", 1.5f, 5);
    pool->AddResourceObj(equal, "Eff_perfectcombo", 1.5f, 5);
    EXPECT_TRUE(pool->IsReplace(equal, high));
    EXPECT_FALSE(pool->IsReplace(low, high));
    EXPECT_FALSE(pool->IsReplace(low, EffectType::Eff_good));  // no priority

    // While shown.
    auto shown = pool->PlayEffect(high, {}, 0.0f);
    // No frame runs between these calls, so no effect can end by itself and the outcomes come from
    // priority alone.
    EXPECT_EQ(pool->PlayEffect(low, {}, 0.0f), nullptr);
    auto replacing = pool->PlayEffect(equal, {}, 0.0f);
    ASSERT_NE(replacing, nullptr);
    EXPECT_FALSE(shown->IsShown());
    EXPECT_TRUE(replacing->IsShown());
    // A type without a priority is not affected.
    EXPECT_NE(pool->PlayEffect(EffectType::Eff_good, {}, 0.0f), nullptr);
    EXPECT_TRUE(replacing->IsShown());

    // While waiting: refused the same way, and a replaced waiting effect never shows.
    auto waiting = pool->PlayEffect(high, {}, 0.5f);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(pool->PlayEffect(low, {}, 0.0f), nullptr);
    auto later = pool->PlayEffect(equal, {}, 0.0f);
    ASSERT_NE(later, nullptr);
    // 40 frames are about 0.67 s: past the 0.5 s delay, so the waiting effect would have appeared
    // by now, and short of the 1.5 s lifetime of the later one.
    Frames(40);
    EXPECT_FALSE(waiting->IsShown());
    EXPECT_TRUE(later->IsShown());
}

TEST_F(EffectManagerTest, AGroupIsCompleteWithOneRunningEffectPerEntry) {
    const EffectType a = EffectType::Eff_good, b = EffectType::Eff_perfect;
    // The group lists two types, so it takes two running effects to complete it; one of `a` is not
    // enough.
    pool->m_MutualQueue2.push_back({{a, b}, 0});
    auto first = pool->PlayEffect(a, {}, 0.0f);
    EXPECT_FALSE(pool->IsMutualQueue2(a));
    pool->PlayEffect(b, {}, 0.0f);
    EXPECT_TRUE(pool->IsMutualQueue2(a));
    Frames(100);  // both ended
    EXPECT_FALSE(pool->IsMutualQueue2(a));
    pool->PlayEffect(a, {}, 0.0f);
    // Two effects of `a` fill both places although `b` is not running.
    pool->PlayEffect(a, {}, 0.0f);
    EXPECT_TRUE(pool->IsMutualQueue2(a));  // counted per effect, not per type
}
