#pragma once
// The strategic screen's map as the frame benchmarks draw it: the map view
// (416 x 396) and the minimap beside it in a 640 x 480 screen, one frame
// being the screen composed by the interface manager and presented.

#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Views/CIsoInterface.h"

#include <memory>

inline void BenchPresent()
{
  auto* display = static_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  display->Invalidate(nullptr);
  display->OnIdle();
}

// The shown screen composed, then presented.
inline void BenchFrame()
{
  CInterfManager::Get()->RedrawTop();
  BenchPresent();
}

// The strategic screen's map view and minimap, the view centred on the cell;
// the map engine and the minimap must be set up.
inline std::unique_ptr<CInterface> MakeBenchStrategicScreen(const SIsoCell& centre)
{
  auto screen = std::make_unique<CInterface>(nullptr, RECT{0, 0, 640, 480});
  auto* view = new CIsoInterface(screen.get(), RECT{8, 8, 424, 404});
  screen->AddChild(view);
  screen->AddChild(new CPalMapInterf(screen.get(), RECT{460, 48, 604, 192}));
  view->CenterOn(centre);
  return screen;
}
