#pragma once
// The preparation window's skin fixture: the shipped skin tables over the window's fixture, the equip messages
// recorded, the engine's random draws seeded, and the panel opened and centred.
#include <gtest/gtest.h>

#include <string>

#include "ui/home/prepare/PrepareWndFixture.h"
#include "ui/widgets/ComListItem.h"

namespace preparetest {

namespace e = engine;

// The shipped skin tables: characters 4002 (free, three skins), 4003, 3001, 3002, 3010; weapons 4001 (free),
// 4002 (3 ads), 4003 (500 diamonds), ...; boards 4001 (free), 4002, 4003 (600 diamonds); rings 9001 (free),
// 9002 (2 ads), 9003.
class PrepareWndSkinsTest : public PrepareWndTest {
protected:
    void SetUp() override;
    void Init();

    int Count(const std::string& prefix) const;
    // Opens the window and its panel and lets the first carousel settle on its row.
    PrepareWnd& OpenPanel();
    // Shows a kind's carousel on a row and lets it settle.
    void Centre(PrepareWnd& wnd, PrepareWinType kind, int row);
    template <typename Row>
    static int PositionOf(const PrepareWnd::Entries& list, int id) {
        for (size_t i = 0; i < list.size(); ++i)
            if (static_cast<Row*>(list[i]->tableItem)->Id == id) return static_cast<int>(i);
        return -1;
    }
    // Taps the action button and lets the scripted ad (one frame) come back.
    void TapAction(PrepareWnd& wnd);
    static bool Shown(const e::Ref<e::GameObject>& go) { return go && go->activeSelf(); }
    static void UnlockAll();
    static std::string RingLook();
};

}  // namespace preparetest
