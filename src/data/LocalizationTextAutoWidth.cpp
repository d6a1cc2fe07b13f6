/*
 * Runs the inherited optional fit first, then sizes the text's own rectangle whatever useSizeData
 * says.
 */
#include "data/LocalizationTextAutoWidth.h"

void LocalizationTextAutoWidth::OnTextChange() {
    UpdateSizeData();
    if (!text) return;
    if (!_txtRectTrans) _txtRectTrans = text->rectTransform();
    if (_txtRectTrans) _txtRectTrans->SetSizeDelta({text->preferredWidth(), _txtRectTrans->sizeDelta().y});
}
