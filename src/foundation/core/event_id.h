/*
 * Names the events of the bus as compile-time constants that pair an integer id with payload
 * types. The types let RegisterListener and PostEvent deduce what a post must carry, while the id
 * picks the slot in EventDispatcher's array. That slot is untyped and is cast to the signal type
 * of the event passed in, so two constants with different payloads must not share an id.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/game_types.h"

namespace tessory {

// An id of the event bus, with the types of what a post of it carries.
template <class... Payload>
struct Event {
  int id;
};

// A float is a delay in seconds, but for the two that fill a bar.
namespace EventID {

// One more than the highest id, 34, because EventDispatcher sizes its array by this and indexes it
// without a bounds check; an id of 35 would need 36 here.
inline constexpr int kCount = 35;

inline constexpr Event<> None{0};
inline constexpr Event<int64_t> OnScoreChanged{1};
inline constexpr Event<int64_t> OnBestScoreChanged{2};
inline constexpr Event<int> OnNumBlockMaxChanged{3};
inline constexpr Event<> OnSaveGame{4};
inline constexpr Event<float> OnProgressbarChanged{5};
inline constexpr Event<> OnShowTapToPlay{6};
inline constexpr Event<int> OnStartPointChanged{7};
inline constexpr Event<float> OnStateGameAnimIn{8};
inline constexpr Event<float> OnStateGameAnimOut{9};
inline constexpr Event<int> OnUpdateTextTutorial{11};
inline constexpr Event<> OnFinishTutorial{12};
inline constexpr Event<bool> OnShowPromo{13};
inline constexpr Event<> OnShowTapToContinue{14};
inline constexpr Event<bool> OnSetActiveTextTutorial{15};
inline constexpr Event<std::string_view> OnUpdateTextNoti{16};
inline constexpr Event<> OnFirstTimePlayEndless{17};
inline constexpr Event<State> OnStateChanged{18};
inline constexpr Event<int> OnCoinValueChanged{20};
inline constexpr Event<BoosterType> OnBoosterClicked{21};
inline constexpr Event<float> OnUpdateFillAmountProgressbarFreezed{22};
inline constexpr Event<float> OnAnimBoosterOut{24};
inline constexpr Event<float> OnAnimBoosterIn{25};
inline constexpr Event<> OnShowShop{26};
inline constexpr Event<bool> OnSetActiveTextTimerDailyBonus{27};
inline constexpr Event<std::string_view> OnSetTextTimerDailyBonus{28};
inline constexpr Event<float> OnStateGameAnimShopIn{29};
inline constexpr Event<float> OnStateGameAnimShopOut{30};
inline constexpr Event<float> OnAnimHomeToStartFrom{31};
inline constexpr Event<bool> OnSetActiveButtonPushNewRow{32};
inline constexpr Event<> OnInitUIBoosters{33};
inline constexpr Event<float> OnAnimGameOverToStartFrom{34};

}  // namespace EventID
}  // namespace tessory
