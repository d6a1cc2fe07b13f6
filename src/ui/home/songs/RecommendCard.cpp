/*
 * Builds the banner once in Start and then lets the rolling list drive it through three callbacks.
 * The table rows are sorted first, then prefabIndex and the page dots are made in that same order,
 * so one position names the same card in all of them. The callbacks must be set before ShowList,
 * which already fills cells and reports the front card before it returns. Cell callbacks count
 * cards from 1 and the roll-over callback from 0; CardAt turns a position outside the table into
 * null.
 */
#include "ui/home/songs/RecommendCard.h"

#include <algorithm>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "data/tables/RecommendCardData.h"
#include "data/tables/RecommendCardDataManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "resources/ImageUtil.h"
#include "ui/framework/WindowManager.h"
#include "ui/home/songs/RollingList.h"
#include "ui/home/songs/SongItem.h"
#include "ui/widgets/ComListItem.h"

namespace e = engine;

void RecommendCard::Start() {
    rcDataList.clear();
    // Keeps the addresses of the manager's rows, not copies, so those rows must stay in place for
    // as long as cells and callbacks read them.
    for (RecommendCardData& row : RecommendCardDataManager::Instance()->GetAllItem()) rcDataList.push_back(&row);
    std::stable_sort(rcDataList.begin(), rcDataList.end(),
                     [](const RecommendCardData* a, const RecommendCardData* b) { return a->CompareTo(*b) < 0; });
    if (rcDataList.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    LoadPrefabs();
    RollingList* list = recommendList.get();
    // GetIndex answers 0 even when prefabsList is empty, so the list must not be shown without at
    // least one template.
    if (prefabsList.empty() || !list) {
        GameLog::Warn("RecommendCard: {0}, the banner stays hidden",
                      list ? "no card template could be loaded" : "the template sets no rolling list");
        gameObject()->SetActive(false);
        return;
    }
    AddPages();
    e::Ref<RecommendCard> self(this);
    list->Init(prefabsList, [self](e::GameObject* cell, int index) {
                   if (self) self->CellInit(cell, index);
               },
               [self](e::GameObject* cell, int index) {
                   if (self) self->CellClick(cell, index);
               });
    list->SetRollOverEvent([self](int index) {
        if (self) self->OnRollOver(index);
    });
    mBuilt = true;
    list->ShowList(static_cast<int>(rcDataList.size()), &prefabIndex);
}

void RecommendCard::LoadPrefabs() {
    if (!mTemplateHolder) {
        // The templates as live objects for the list to copy; kept hidden under the banner.
        mTemplateHolder = e::GameObject::Create("CardTemplates");
        mTemplateHolder->transform()->SetParent(transform(), false);
        mTemplateHolder->SetActive(false);
    }
    for (const RecommendCardData* card : rcDataList) {
        // A name missing from prefabsDic is untried and a null entry has failed, so no name is
        // loaded twice. Cards named Song, Link, Song give two templates and prefabIndex 0, 1, 0;
        // if Link fails to load, one template and 0, 0, 0.
        if (!prefabsDic.contains(card->PrefabName)) {
            std::shared_ptr<e::GameObjectTemplate> loaded =
                e::Resources::Load<e::GameObjectTemplate>(kTemplateFolder + card->PrefabName);
            if (loaded) {
                prefabsDic[card->PrefabName] = loaded;
                // Named as its template, not as a copy ("... (Clone)"): the cards find their template by name.
                e::GameObject* live = loaded->Instantiate(mTemplateHolder->transform());
                live->SetName(loaded->root().name);
                prefabsList.emplace_back(live);
            } else {
                GameLog::Warn("RecommendCard: card {0} has no template '{1}{2}'; it uses the first one", card->Id,
                              kTemplateFolder, card->PrefabName);
                prefabsDic[card->PrefabName] = nullptr;  // tried once
            }
        }
        // Added for failed templates too, which keeps prefabIndex in step with rcDataList.
        prefabIndex.push_back(GetIndex(card->PrefabName));
    }
}

int RecommendCard::GetIndex(const std::string& name) const {
    // The match is on the live object's name, so a template's root object must be named like
    // PrefabName or its cards fall back to index 0.
    for (size_t i = 0; i < prefabsList.size(); ++i)
        if (prefabsList[i] && prefabsList[i]->name() == name) return static_cast<int>(i);
    return 0;
}

void RecommendCard::AddPages() {
    pages.clear();
    // Without a dot template pages stays empty and lastPage null; OnRollOver then skips the dots
    // but still sets the wait time and reports.
    if (!toggleTemplate) return;
    e::Transform* parent = pageParent ? pageParent.get() : transform();
    for (size_t i = 0; i < rcDataList.size(); ++i) {
        e::GameObject* dot = e::Object::Instantiate(toggleTemplate.get(), parent);
        dot->SetActive(true);
        pages.emplace_back(dot);
    }
    if (!pages.empty()) {
        ImageUtil::SetImage(kMarkedDot, pages.front()->GetComponent<e::Image>());
        lastPage = pages.front();
    }
}

RecommendCardData* RecommendCard::CardAt(int index) const {
    return index >= 0 && index < static_cast<int>(rcDataList.size()) ? rcDataList[static_cast<size_t>(index)] : nullptr;
}

void RecommendCard::OnRollOver(int index) {
    const RecommendCardData* card = CardAt(index);
    if (!card) return;
    if (RollingList* list = recommendList.get()) list->waitTime = card->WaitTime;
    // Unmark before mark: on the first report lastPage is already the dot of card 0, so the same
    // dot is cleared and set again; the other order would leave it unmarked.
    if (lastPage) ImageUtil::SetImage(kUnmarkedDot, lastPage->GetComponent<e::Image>());
    if (index < static_cast<int>(pages.size()) && pages[static_cast<size_t>(index)]) {
        ImageUtil::SetImage(kMarkedDot, pages[static_cast<size_t>(index)]->GetComponent<e::Image>());
        lastPage = pages[static_cast<size_t>(index)];
    }
    ReportCard("show_recbanner", *card);
}

void RecommendCard::ReportCard(const char* event, const RecommendCardData& card) {
    const IWindow* active = WindowManager::ActiveWindow();
    const SongData* song = card.GetSongData();
    AnalyticHelper::Params params{
        {"position", active ? active->PrefabName() : std::string()},
        {"prefeb_sid", card.PrefabName + "_" + std::to_string(song ? song->SongId : 0)}};
    AnalyticHelper::FireEvent(event, &params, true, false);
}

void RecommendCard::CellInit(e::GameObject* cell, int index) {
    RecommendCardData* card = CardAt(index - 1);
    if (!cell || !card) return;
    if (card->Type == 0) {
        SongItem* item = cell->GetComponentInChildren<SongItem>(true);
        SongData* song = card->GetSongData();
        if (!item || !song) return;
        item->SetData(std::make_shared<ListItemData>(*song));
        // The cell's record now holds the song and not the card row, so the click event has to
        // carry the card for the report.
        item->ClickEvent = [card] { ReportCard("btn_recbanner", *card); };
        return;
    }
    if (auto* item = cell->GetComponent<ComListItem>()) item->SetData(std::make_shared<ListItemData>(*card));
}

void RecommendCard::CellClick(e::GameObject*, int index) {
    if (const RecommendCardData* card = CardAt(index - 1)) ReportCard("btn_recbanner", *card);
}
