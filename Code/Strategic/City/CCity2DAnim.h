#pragma once

#include "Engine/Map/C2DImage.h"
#include "Strategic/City/CityAnimTimer.h"

#include <functional>
#include <string>

class CSmackAnim;

// An animated layer of the capital picture: it runs through its frames once,
// then rests on its first frame for its delay, playing its sound (when it
// has one) as each run starts.
class CCity2DAnim : public C2DImage
{
public:
  using SoundPlayer = std::function<void(const char*)>;

  // Takes the animation.
  CCity2DAnim(CSmackAnim* animation, const CityAnimTimer& timer, std::string sound, SoundPlayer play);
  ~CCity2DAnim() override;

  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override;

private:
  CSmackAnim* m_animation;
  CityAnimTimer m_timer;
  std::string m_sound;
  SoundPlayer m_play;
};
