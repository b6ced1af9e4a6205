/*
 * Keeps one replaceable maker per screen and calls it on request to create the task that opens
 * that screen.
 */
#include "Strategic/Tasks/MapScreenTasks.h"

#include <array>
#include <cstddef>

namespace
{
std::array<MapScreenTasks::Maker, static_cast<std::size_t>(MapScreenTasks::Screen::kCount)>& MapScreenMakers()
{
  // The table is built on first use, so a maker can be installed during program start whatever
  // order the files' static objects are initialised in.
  static std::array<MapScreenTasks::Maker, static_cast<std::size_t>(MapScreenTasks::Screen::kCount)> makers;
  return makers;
}
}

void MapScreenTasks::SetMaker(Screen screen, Maker maker)
{
  MapScreenMakers().at(static_cast<std::size_t>(screen)) = std::move(maker);
}

bool MapScreenTasks::HasMaker(Screen screen)
{
  return static_cast<bool>(MapScreenMakers().at(static_cast<std::size_t>(screen)));
}

ITask* MapScreenTasks::Make(Screen screen, CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                            const CKelmoraID* other)
{
  // The checked access throws for a value outside the table, such as kCount itself.
  const Maker& maker = MapScreenMakers().at(static_cast<std::size_t>(screen));
  return maker ? maker(manager, phase, object, other) : nullptr;
}
