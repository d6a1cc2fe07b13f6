#pragma once
// The names of the common analytics events. An event sent by constant carries the constant's name, exactly as
// written here; the numeric values never leave the program.
//
//   AnalyticHelper::FireEvent(Event_Type::gt_open, nullptr, true, false);   // the event "gt_open"
#include <string_view>

enum class Event_Type {
    gt_ad_request,
    gt_ad_send,
    gt_ad_button_show,
    gt_ad_button_click,
    gt_ad_show,
    gt_ad_show_end,
    adv_button_click,
    adv_show_success,
    adi_show_success,
    adi_shouldshow,
    adi_adclick,
    adv_adclick,
    gt_open,
    native_show_success,
    gt_button_play,
    gt_button_adunlock,
    gt_button_diamondunlock,
    btn_main_shop,
    btn_gameready_taptoplay,
    gt_start_play,
    gt_revive,
    btn_revive_adrevive,
    btn_revive_adrevive_success,
    btn_revive_coinrevive,
    btn_revive_coinrevive_success,
    btn_rate,
    btn_loginreward_receive,
    star50,
    btn_main_playmysong,
    gt_guide,
    btn_gameready_taptoplay_guide,
    show_revive_guide,
    gt_revive_guide,
    show_settlement_guide,
    get_open_2nd,
    btn_xmas_quest,
    btn_xmas_get,
    btn_xmas_quit,
    btn_xmas_next,
    btn_xmas_quit2,
};

// The constant's name ("gt_open"); empty for a value outside the list.
std::string_view Event_TypeName(Event_Type type);
