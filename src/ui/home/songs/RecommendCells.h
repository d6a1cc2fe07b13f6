#pragma once
// The cells of the recommendation banner's cards, one class per card kind; a card's cell template (named by
// the card's PrefabName) carries its class. Each is filled with SetData and a record wrapping the card row.
//
//   kind                       shows                                 a tap
//   QuickSongPlayItem          cover and name of the card's song     starts the song, locked or not
//   QuickSongADUnlockItem      cover, name, "ad_unlock_song"         rewarded ad (UnlockSong), then unlock + start
//   QuickSongDimondUnlockItem  cover, name, "1diamond_1song" Cost    pays Cost diamonds, unlocks, starts
//   QuickRandomSongPlayItem    "1diamond_1song" Cost                 pays for a freshly drawn song, unlocks, starts
//   JumpToWndItem              -                                     opens the window class WndName by name
//   JumpToURLItem              -                                     opens the web address WndName (http/https)
//   GetDiamondByAdItem         "+" Cost                              rewarded ad (FreeDiamonds) for Cost diamonds
//   HomeLevelItem              black hole on memory tier > 1, else the still image
//
// The song cards, the random card and the planet card keep the list's tap report ("btn_recbanner") and add
// their action after it; the jump, link and ad-diamond cards replace it. The card's song is worked out anew
// at every use (RecommendCardData::GetSongData), so a random card may show one song and start another.
// Song starts wait 0.15 s on the cell (GlobalFunc::GotoPlaySong). Main thread only.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/IAdRewarded.h"
#include "ui/widgets/ComListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RecommendCardData;
class SongData;

// What every card cell shares: the card row of its record and the binding of its tap.
class RecommendCell : public ComListItem {
public:
    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    // The card of the record; null for a record of another row.
    RecommendCardData* Card() const;
    // The cell's own tap action (nothing for a card without one).
    virtual void OnTap() {}
    // Whether the list's tap report stays in front of OnTap (false: OnTap replaces it).
    virtual bool KeepsListTap() const { return true; }

protected:
    // Starts `song` as the facade does, on this cell.
    void StartSong(SongData* song);

private:
    void BindTap();
    int mTapGeneration = 0;
};

class QuickSongBase : public RecommendCell {
public:
    engine::Ref<engine::Image> coverImg;
    engine::Ref<engine::Text> musicName;
    engine::Ref<engine::Text> costContent;
    std::string coverPref;  // sprite-name prefix of the covers

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
};

class QuickSongPlayItem : public QuickSongBase {
public:
    void OnTap() override;
};

class QuickSongADUnlockItem : public QuickSongBase, public IAdRewarded {
public:
    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    void OnTap() override;
    void OnAdRewarded() override;
};

class QuickSongDimondUnlockItem : public QuickSongBase {
public:
    engine::Ref<engine::Text> costText;
    engine::Vector2 tempSize{0.1f, 0.1f};

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    void OnTap() override { UnlockAndPlay(); }
    void UnlockAndPlay();

protected:
    void Update() override;
};

class QuickRandomSongPlayItem : public RecommendCell {
public:
    engine::Ref<engine::Text> costContent;
    engine::Vector2 tempSize{0.1f, 0.1f};

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    void OnTap() override { RandomToPlay(); }
    void RandomToPlay();

protected:
    void Update() override;
};

class JumpToWndItem : public RecommendCell {
public:
    void OnTap() override;
    bool KeepsListTap() const override { return false; }
};

class JumpToURLItem : public RecommendCell {
public:
    void OnTap() override;
    bool KeepsListTap() const override { return false; }
};

class GetDiamondByAdItem : public RecommendCell, public IAdRewarded {
public:
    static constexpr int kFlyingIcons = 4;
    static constexpr float kFlightStartAngle = 270.0f;

    engine::Ref<engine::Text> diamondNum;

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    void OnTap() override;
    bool KeepsListTap() const override { return false; }
    void OnAdRewarded() override;
};

class HomeLevelItem : public RecommendCell {
public:
    engine::Ref<engine::GameObject> blackImage;
    engine::Ref<engine::GameObject> blackHole;

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
};

// Asks a text to lay itself out again at the end of the frame (after its rich-text content changed).
void RefreshTextLater(engine::Text* text);
