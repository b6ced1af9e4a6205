#pragma once

#include "Client/Animation/CCommandAnimation.h"
#include "Client/Animation/ICommandAnimNotify.h"
#include "Client/Commands/CCommandMsg.h"

#include <memory>

class ICommandAnim;
class ICommandAnimations;

// A command that shows itself on the map when it finishes: its Finish makes
// its animation from the queue's animations and starts it, and the command
// goes back to the queue when the animation has ended (at once when there is
// none or it cannot start).
class CAnimatedCommand : public CCommandMsg, public ICommandAnimNotify
{
public:
  void Finish() override;
  void OnCommandAnimEnd() override;

protected:
  virtual std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) = 0;
  // After the animation: hands the command back to the queue.
  virtual void OnAnimationDone();
  ICommandAnimations* GetAnimations() const;

private:
  CCommandAnimation m_animation;
};
