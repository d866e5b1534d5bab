/*
 * Declares plain data records that can turn themselves into JSON. A sender fills a record and
 * hands it over as an `Evt_Base`; the receiver calls `Json()` and then `Dispose()`, without
 * knowing the concrete type. A field that nobody sets goes out as 0 or as an empty string.
 */
#pragma once

#include <string>

// The analytics records. Each is sent under its own name without the "Evt_", as JSON with its fields in this order.

namespace Quorvan {

// The view of a record that the sending code works with, independent of its fields.
struct Evt_Base {
    virtual ~Evt_Base() = default;
    virtual std::string Json() const = 0;
    /// Runs once the record has been sent.
    virtual void Dispose() {}
};

/// The six numbers that every record begins with. reports.h fills them.
struct Evt_Common : Evt_Base {
    int lev = 0;
    int max_lev = 0;
    int play_id = 0;  ///< The chapter being played.
    // The level within that chapter. An advert button in a menu leaves this and `play_id` at 0.
    int play_lev = 0;
    int max_play_id = 0;  ///< The highest chapter reached.
    int max_play_lev = 0;
};

// Gives a record its `Json()` by taking the record's own type as parameter. A new record must pass
// itself, as in `struct X : Evt<X>`, since another type would make the cast in `Json()` wrong. It
// also needs a `DESCRIBE_EVENT` line in events.cpp, where the body is instantiated.
template <class Record>
struct Evt : Evt_Common {
    std::string Json() const override;
};

struct Evt_kx_start_play : Evt<Evt_kx_start_play> {
    std::string play_type;
    std::string play_difficulty;
    int is_continue = 0;
    std::string role_id;
    // From here to `gun_advancedlvl`, `FillRun` copies the equipped sword and gun. If a weapon has
    // no data, its four fields keep their defaults.
    int weapon_id = 0;
    std::string weapon_name;
    int weapon_level = 0;
    // Filled with the weapon's current star count.
    int weapon_advancedlvl = 0;
    int gun_id = 0;
    std::string gun_name;
    int gun_level = 0;
    int gun_advancedlvl = 0;
    std::string chapter;
};

// Its weapon, gun and `chapter` fields must keep the names they have in `Evt_kx_start_play`,
// because one template in reports.cpp fills both records by name.
struct Evt_kx_end_play : Evt<Evt_kx_end_play> {
    std::string play_type;
    std::string play_difficulty;
    std::string result;
    int duration = 0;
    int weapon_id = 0;
    std::string weapon_name;
    int weapon_level = 0;
    int weapon_advancedlvl = 0;
    int gun_id = 0;
    std::string gun_name;
    int gun_level = 0;
    int gun_advancedlvl = 0;
    int revive_times = 0;
    std::string chapter;
};

struct Evt_kx_ad_button_show : Evt<Evt_kx_ad_button_show> {
    std::string ad_type;
    std::string ad_position;
    // `ReportAdButtonShow` cuts this out of `ad_position`: the part before the first underscore.
    std::string ad_position_type;
    std::string rit_id;
};

struct Evt_kx_guide : Evt<Evt_kx_guide> {
    int guide_id = 0;
    std::string guide_name;
};

struct Evt_kx_unlock_system : Evt<Evt_kx_unlock_system> {
    int system_id = 0;
    std::string system_name;
    int accessory_id = 0;
    std::string accessory_name;
};

struct Evt_kx_skill_select : Evt<Evt_kx_skill_select> {
    std::string skill_name;
    std::string skill_tpye;
    int skill_aftlevel = 0;
    std::string chapter;
};

struct Evt_kx_get_coins : Evt<Evt_kx_get_coins> {
    std::string coin_type;
    std::string method;
    // Text here and in `Evt_kx_cost_coins`, while the talent and shop records hold `coin_num` as
    // an integer, so the JSON type differs between them.
    std::string coin_num;
    std::string coin_left;
};

struct Evt_kx_cost_coins : Evt<Evt_kx_cost_coins> {
    std::string coin_type;
    std::string method;
    std::string coin_num;
    std::string coin_left;
};

struct Evt_kx_telent_lvlup : Evt<Evt_kx_telent_lvlup> {
    std::string telent_name;
    int telent_aftlevel = 0;
    std::string coin_type;
    int coin_num = 0;
};

struct Evt_kx_item_lvlup : Evt<Evt_kx_item_lvlup> {
    int item_id = 0;
    std::string item_name;
    int item_afterlevel = 0;
    std::string item_type;
};

struct Evt_kx_item_advanced : Evt<Evt_kx_item_advanced> {
    int item_id = 0;
    std::string item_name;
    int item_afteradvancedlevel = 0;
    std::string item_type;
};

struct Evt_kx_training : Evt<Evt_kx_training> {
    std::string training_type;
    int training_level = 0;
};

// The analytics service knows these too, but the game sends none of them.

struct Evt_kx_init_info : Evt<Evt_kx_init_info> {
    std::string user_id;
    std::string user_name;
};

struct Evt_kx_levelup : Evt<Evt_kx_levelup> {
    std::string user_id;
    std::string user_name;
    int aftlvl = 0;
};

struct Evt_kx_revive : Evt<Evt_kx_revive> {
    std::string play_type;
    std::string method;
    std::string chapter;
};

struct Evt_kx_shoptrade : Evt<Evt_kx_shoptrade> {
    std::string shop_type;
    std::string item_type;
    std::string item_name;
    int item_num = 0;
    std::string coin_type;
    int coin_num = 0;
};

struct Evt_kx_ad_request : Evt<Evt_kx_ad_request> {
    std::string ad_type;
    std::string rit_id;
};

struct Evt_kx_ad_send : Evt<Evt_kx_ad_send> {
    std::string ad_type;
    std::string rit_id;
    std::string ad_code;
};

struct Evt_kx_ad_button_click : Evt<Evt_kx_ad_button_click> {
    std::string ad_type;
    std::string ad_position;
    std::string ad_position_type;
    std::string rit_id;
};

struct Evt_kx_ad_show : Evt<Evt_kx_ad_show> {
    std::string ad_type;
    std::string ad_position;
    std::string ad_position_type;
    std::string rit_id;
    int rit_scene = 0;
    std::string rit_scene_describe;
};

struct Evt_kx_ad_show_end : Evt<Evt_kx_ad_show_end> {
    std::string ad_type;
    std::string ad_position;
    std::string ad_position_type;
    std::string rit_id;
    std::string result;
};

// Has no `Evt_Base`, hence no `Json()`, and cannot be passed where a record is expected. It
// repeats four of the six common numbers as members of its own.
struct Evt_Ad_Show_Unit {
    int play_id = 0;
    int play_lev = 0;
    int max_play_id = 0;
    int max_play_lev = 0;
    std::string ad_type;
    std::string ad_position;
    std::string ad_position_type;
};

}  // namespace Quorvan
