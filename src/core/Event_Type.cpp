/*
 * Turns an Event_Type constant into its text name by using the numeric value as an index into a
 * fixed table, so the table must keep the same order as the enum.
 */
#include "core/Event_Type.h"

#include <array>

namespace {

// In declaration order: the value is the index.
constexpr std::array<std::string_view, 40> kNames{
    "gt_ad_request",
    "gt_ad_send",
    "gt_ad_button_show",
    "gt_ad_button_click",
    "gt_ad_show",
    "gt_ad_show_end",
    "adv_button_click",
    "adv_show_success",
    "adi_show_success",
    "adi_shouldshow",
    "adi_adclick",
    "adv_adclick",
    "gt_open",
    "native_show_success",
    "gt_button_play",
    "gt_button_adunlock",
    "gt_button_diamondunlock",
    "btn_main_shop",
    "btn_gameready_taptoplay",
    "gt_start_play",
    "gt_revive",
    "btn_revive_adrevive",
    "btn_revive_adrevive_success",
    "btn_revive_coinrevive",
    "btn_revive_coinrevive_success",
    "btn_rate",
    "btn_loginreward_receive",
    "star50",
    "btn_main_playmysong",
    "gt_guide",
    "btn_gameready_taptoplay_guide",
    "show_revive_guide",
    "gt_revive_guide",
    "show_settlement_guide",
    "get_open_2nd",
    "btn_xmas_quest",
    "btn_xmas_get",
    "btn_xmas_quit",
    "btn_xmas_next",
    "btn_xmas_quit2",
};
// Compares the declared array size with the last constant: btn_xmas_quit2 is 39, so 40 entries are
// needed. The order is not checked, and a constant added after btn_xmas_quit2 must take its place
// here.
static_assert(kNames.size() == static_cast<size_t>(Event_Type::btn_xmas_quit2) + 1, "one name per constant");

}  // namespace

std::string_view Event_TypeName(Event_Type type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge size_t, so this one upper bound refuses it too.
    return index < kNames.size() ? kNames[index] : std::string_view();
}
