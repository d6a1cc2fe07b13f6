/*
 * Unlocks a ring skin, tracks it and shows a hint with its localized name, and tells whether the
 * skin is the temporarily selected one.
 */
#include "data/tables/RingSkinData.h"

#include "core/CryptoPrefs.h"
#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"

void RingSkinData::StartUnlock() {
    SetIsUnlock(1);
    Track();
    HintBoxWnd::Show(UILocalization::Name("shop_unlock", UILocalization::Name(Name)));
}

bool RingSkinData::IsUseTempEquip() const { return Id == DataManager::SelectedTempShowRingSkinId(); }


