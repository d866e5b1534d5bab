/*
 * Supplies the field lists and the JSON conversion of the analytics records. The conversion is a
 * template defined here and not in the header, so each record must be instantiated here too; one
 * without a `DESCRIBE_EVENT` line leaves its `Json()` undefined at link time.
 */
#include "services/analytics/events.h"

#include "engine/assets/json.h"

namespace Quorvan {

// The downcast holds only because each record derives from `Evt` of itself.
template <class Record>
std::string Evt<Record>::Json() const {
    return engine::ToJson(static_cast<const Record&>(*this));
}

// The description precedes the instantiation, which compiles `Json()` and so needs the field list.
// The use supplies the closing semicolon.
#define DESCRIBE_EVENT(Record, ...)                           \
    DESCRIBE_DERIVED_RECORD(Record, Evt_Common, __VA_ARGS__); \
    template struct Evt<Record>

// Comes before the events because they name it as their base.
DESCRIBE_RECORD(Evt_Common, lev, max_lev, play_id, play_lev, max_play_id, max_play_lev);

// A member added to the struct must be listed here as well, or the JSON leaves it out.
DESCRIBE_EVENT(Evt_kx_start_play, play_type, play_difficulty, is_continue, role_id, weapon_id, weapon_name,
               weapon_level, weapon_advancedlvl, gun_id, gun_name, gun_level, gun_advancedlvl, chapter);
DESCRIBE_EVENT(Evt_kx_end_play, play_type, play_difficulty, result, duration, weapon_id, weapon_name, weapon_level,
               weapon_advancedlvl, gun_id, gun_name, gun_level, gun_advancedlvl, revive_times, chapter);
DESCRIBE_EVENT(Evt_kx_ad_button_show, ad_type, ad_position, ad_position_type, rit_id);
DESCRIBE_EVENT(Evt_kx_guide, guide_id, guide_name);
DESCRIBE_EVENT(Evt_kx_unlock_system, system_id, system_name, accessory_id, accessory_name);
// Member names serve as field names, so correcting a spelling such as `skill_tpye` would change
// what is sent.
DESCRIBE_EVENT(Evt_kx_skill_select, skill_name, skill_tpye, skill_aftlevel, chapter);
DESCRIBE_EVENT(Evt_kx_get_coins, coin_type, method, coin_num, coin_left);
DESCRIBE_EVENT(Evt_kx_cost_coins, coin_type, method, coin_num, coin_left);
DESCRIBE_EVENT(Evt_kx_telent_lvlup, telent_name, telent_aftlevel, coin_type, coin_num);
DESCRIBE_EVENT(Evt_kx_item_lvlup, item_id, item_name, item_afterlevel, item_type);
DESCRIBE_EVENT(Evt_kx_item_advanced, item_id, item_name, item_afteradvancedlevel, item_type);
DESCRIBE_EVENT(Evt_kx_training, training_type, training_level);
DESCRIBE_EVENT(Evt_kx_init_info, user_id, user_name);
DESCRIBE_EVENT(Evt_kx_levelup, user_id, user_name, aftlvl);
DESCRIBE_EVENT(Evt_kx_revive, play_type, method, chapter);
DESCRIBE_EVENT(Evt_kx_shoptrade, shop_type, item_type, item_name, item_num, coin_type, coin_num);
DESCRIBE_EVENT(Evt_kx_ad_request, ad_type, rit_id);
DESCRIBE_EVENT(Evt_kx_ad_send, ad_type, rit_id, ad_code);
DESCRIBE_EVENT(Evt_kx_ad_button_click, ad_type, ad_position, ad_position_type, rit_id);
DESCRIBE_EVENT(Evt_kx_ad_show, ad_type, ad_position, ad_position_type, rit_id, rit_scene, rit_scene_describe);
DESCRIBE_EVENT(Evt_kx_ad_show_end, ad_type, ad_position, ad_position_type, rit_id, result);

}  // namespace Quorvan
