#pragma once
// The strategic screen's map as the frame benchmarks draw it: the map view
// (416 x 396) and the minimap beside it in a 640 x 480 screen.

#include "BenchScreenFrame.h"

#include "ImgLib/Minimap/CPalMapInterf.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Views/CIsoInterface.h"

#include <memory>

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
