#pragma once

#include "Content/Media/SmackEncoder.h"
#include "FakeAnimSounds.h"
#include "ImgLib/Images/IIsoAnimNotify.h"
#include "IsoAnims/Base/SAnimContext.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"
#include "SceneFixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CIsoLayer;

namespace animtest
{
// The command's side of an animation: its frames and how often it heard
// the end.
class CNotifyLog : public IIsoAnimNotify
{
public:
  void OnAnimFrame(C2DImage* image, int frame) override { frames.emplace_back(image, frame); }
  void OnAnimEnd(C2DImage* image) override
  {
    ++ends;
    endedWithImage = endedWithImage || image != nullptr;
  }

  std::vector<std::pair<C2DImage*, int>> frames;
  int ends = 0;
  bool endedWithImage = false;
};

// The animations' world: the scene of the 96-cell sample with the human
// lord (who has seen the left half) as the local player, the image tables,
// an engine that animates with a 640 x 480 view and the shell's clock
// driven by Tick, fake sounds, and clips written by the content tools.
class AnimFixture : public imglibtest::SceneFixture
{
protected:
  AnimFixture();
  ~AnimFixture() override;

  SAnimContext Context();
  // Replaces the clips of the map and of the spells.
  void UseClips(const std::vector<std::pair<std::string, SSmackSource>>& clips);
  // One tick of the engine's animation (the clock moves 67 ms).
  void Tick();
  // Ticks until the notify target heard the end, at most limit times;
  // answers how many ticks ran.
  int TickUntilEnd(int limit);
  // Whether the cell holds an image on the layer (left where it was).
  bool Has(const MapPosition& cell, const CIsoLayer& layer);
  // A stack outside the cities with a living leader on a cell whose four
  // straight neighbours are inside the map; owned by the player when given.
  CKelmoraID FindStack(const CKelmoraID* owner);

  CFakeAnimSounds m_sounds;
  CNotifyLog m_notify;
  std::uint32_t m_now = 0;
  bool m_tablesLoaded = false;
};
}
