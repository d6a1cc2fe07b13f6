#pragma once
// What the song cells and the cover disc share about a song's button.
//
// UnlockCost: the row's UnlockNum read as a whole number. A row without one gets "0" written into it first;
// "0", a negative number or a text that is not a whole number ("2.5", "3|5") costs 1, the last two with a
// logged warning.
// ReportPlay: the analytics of a started song, "gt_button_play" with the active window's template name +
// "_song_" + the song id ("mysong" for own songs), "song" and the method of the button's kind.
#include "ui/widgets/BtnData.h"

class SongData;

namespace SongButtonRules {
int UnlockCost(SongData& song);
void ReportPlay(const SongData& song, BtnType kind);
}
