#pragma once

#include "Strategic/Battle/Images/CBattleAnim.h"

// A clip shown at several places at once: it never advances the clip (its
// director does), reacts at the reaction frame and ends after the last.
class CBatSharedAnim : public CBattleAnim
{
public:
  CBatSharedAnim(CSmackAnim* animation, const RECT* clip, CReactionHandler* reaction, int reactionFrame,
                 CEndOfAnimHandler* end);

  void Animate() override;
};
