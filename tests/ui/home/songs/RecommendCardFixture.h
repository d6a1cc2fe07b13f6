#pragma once
// The recommendation banner's fixture: the song windows' fixture with the shipped banner templates and art, a
// card table written per test, the song configuration's lists, scripted ads, and readers of the reported taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SongsFixture.h"
#include "ui/home/songs/RecommendCard.h"
#include "ui/home/songs/RollingList.h"

namespace recommendtest {

using namespace songstest;

struct Card {
    int id, type;
    const char* column;
    const char* wnd;
    int cost, sort;
    float wait;
    const char* prefab;
};

class BannerTest : public SongsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteCards(const std::vector<Card>& cards);
    // The banner's host template under the sub-window canvas; it builds itself at its first frame.
    RecommendCard* Banner();
    static RollingList& List(RecommendCard& card) { return *card.recommendList; }
    // The cell of card `index` (counted from 0, in banner order).
    static e::GameObject* CellOf(RecommendCard& card, int index);
    static void Tap(e::GameObject* cell);
    static std::vector<std::string> Values(const std::string& event, const char* param);
    static int Events(const std::string& event) { return static_cast<int>(Values(event, "prefeb_sid").size()); }
    static int Gem() { return DataManager::mAccount->Gem(); }

    std::vector<std::string> urls;
    int barRefreshes = 0;
    int refreshToken = 0;
};

}  // namespace recommendtest
