/*
 * Hands the engine's component registry a name for each localized text type, with member pointers
 * to its listed fields. The names are plain strings: renaming a member does not change them, so
 * the two have to be kept in step by hand.
 */
#include "data/LocalizationComponents.h"

#include "data/LocalizationFont.h"
#include "data/LocalizationMember.h"
#include "data/LocalizationText.h"
#include "data/LocalizationTextAutoWidth.h"
#include "data/LocalizationTextMesh.h"
#include "engine/assets/ComponentRegistry.h"

void LocalizationComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<LocalizationText>("LocalizationText")
        .Field("key", &LocalizationText::key)
        .Field("addString", &LocalizationText::addString)
        .Field("textStyle", &LocalizationText::textStyle)
        .Field("isHideSpecail", &LocalizationText::isHideSpecail)
        .Field("useSizeData", &LocalizationText::useSizeData);
    // Lists only its own field; the shared ones come in through Base.
    ComponentRegistry::Add<LocalizationMember>("LocalizationMember")
        .Base<LocalizationText>()
        .Field("addValue1", &LocalizationMember::addValue1);
    ComponentRegistry::Add<LocalizationTextAutoWidth>("LocalizationTextAutoWidth").Base<LocalizationText>();
    // Has no Base entry, so it names its own key field.
    ComponentRegistry::Add<LocalizationTextMesh>("LocalizationTextMesh").Field("key", &LocalizationTextMesh::key);
    ComponentRegistry::Add<LocalizationFont>("LocalizationFont")
        .Field("FontType", &LocalizationFont::FontType)
        .Field("targetLanguage", &LocalizationFont::targetLanguage)
        .Field("languageFontSize", &LocalizationFont::languageFontSize);
}
