#pragma once

#include "Strategic/Battle/Images/CBattleImage.h"

#include <memory>

class CEndOfAnimHandler;
class CReactionHandler;

// A clip played on the battlefield: it calls its reaction handler once at
// the reaction frame, and its end handler once when it has finished and
// held its last frame for the hold steps. With wrap it shows its first frame
// again when finished.
class CBattleAnim : public CBattleImage
{
public:
  // Takes the handlers.
  CBattleAnim(CSmackAnim* animation, const RECT* clip, CReactionHandler* reaction, int reactionFrame,
              CEndOfAnimHandler* end, int holdSteps, bool wrap);
  ~CBattleAnim() override;

  void Animate() override;
  void SetHandlers(CReactionHandler* reaction, int reactionFrame, CEndOfAnimHandler* end);
  bool IsFinished() const { return m_finished; }
  int GetReactionFrame() const { return m_reactionFrame; }

protected:
  // A frame 0 .. the last stays; any other is the last frame.
  int ReactionFrameOf(int frame) const;
  // Calls the reaction handler once at the reaction frame.
  void React();
  // Calls the end handler once; true when it was called (the image may be
  // gone).
  bool End();
  void SetFinished() { m_finished = true; }

private:
  std::unique_ptr<CReactionHandler> m_reaction;
  int m_reactionFrame;
  std::unique_ptr<CEndOfAnimHandler> m_end;
  int m_holdSteps;
  bool m_wrap;
  bool m_finished = false;
};
