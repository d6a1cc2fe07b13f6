/*
 * The static's initialiser runs on the first call only, so repeated calls register nothing twice.
 */
#include "resources/Library.h"

#include "data/Library.h"
#include "resources/SkinAvatarModel.h"
#include "resources/SpriteManager.h"

void library::resources::Register() {
    static const bool registered = [] {
        data::Register();
        SpriteManager::Register();
        SkinAvatarModel::Register();
        return true;
    }();
    (void)registered;
}
