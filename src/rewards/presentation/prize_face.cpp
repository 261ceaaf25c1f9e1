/*
 * Hides and restores a prize's icon and amount through alpha, with their nodes left active, so the
 * sprite, size and place can still be read after they vanish.
 */
#include "rewards/presentation/prize_face.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace tessory {

PrizeFace::PrizeFace(Image& icon, Text& reward) : imageIcon_(icon), txtReward_(reward) {}

void PrizeFace::FadeOutTextReward() { Fade(txtReward_, 0, 0.2f); }
void PrizeFace::InstantHideTextReward() { txtReward_->SetAlpha(0); }
void PrizeFace::ResetColorTextReward() { txtReward_->SetAlpha(1); }
void PrizeFace::HideImageIcon() { Fade(imageIcon_, 0, 0.3f); }

Node* PrizeFace::GetRectTransformTextReward() const { return &txtReward_->node(); }
Text* PrizeFace::GetTextReward() const { return txtReward_.Get(); }

}  // namespace tessory
