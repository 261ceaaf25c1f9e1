/*
 * Registers the compliment and the screens that can follow it. AddScreen creates a child node
 * under each name and hands the built view to the screen type.
 */
#include "rewards/piggy_bank/state_piggy_bank_animation.h"
#include "screens/add_screen.h"
#include "screens/compliment/compliment.h"
#include "screens/compliment/compliment_view.h"
#include "screens/compliment/get_reward_view.h"
#include "screens/compliment/notice_views.h"
#include "screens/compliment/pop_up_noti.h"
#include "screens/compliment/state_ad_break.h"
#include "screens/compliment/state_get_reward.h"
#include "screens/compliment/state_rate_us.h"

namespace tessory {

void AddComplimentRoad(Node& scene) {
  AddScreen<Compliment>(scene, "Compliment", BuildComplimentView);
  // Compliment::Close loads the next state by this name, so the two strings must match.
  AddScreen<StateGetReward>(scene, "GetReward", BuildGetRewardView);
  AddScreen<StateRateUs>(scene, "RateUs", BuildRateUsView);
  AddScreen<PopUpNoti>(scene, "PopupNoti", BuildNotiView);
  AddScreen<StateAdBreak>(scene, "AdBreak", BuildAdBreakView);
  AddPiggyBank(scene);
}

}  // namespace tessory
