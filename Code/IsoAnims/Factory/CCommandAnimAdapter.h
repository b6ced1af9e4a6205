#pragma once

#include "Client/Animation/ICommandAnim.h"
#include "ImgLib/Images/IIsoAnimNotify.h"

#include <memory>

class CKelAnim;
class ICommandAnimNotify;

// One map animation handed to a command: it owns the animation, which tells
// it its frames and end, and passes them on to the command.
class CCommandAnimAdapter : public ICommandAnim, public IIsoAnimNotify
{
public:
  explicit CCommandAnimAdapter(ICommandAnimNotify* notify);
  ~CCommandAnimAdapter() override;

  // The animation, made with this adapter as its notify target.
  void SetAnimation(std::unique_ptr<CKelAnim> animation);

  bool Start() override;
  void OnAnimFrame(C2DImage* image, int frame) override;
  void OnAnimEnd(C2DImage* image) override;

private:
  ICommandAnimNotify* m_notify;
  std::unique_ptr<CKelAnim> m_animation;
};
