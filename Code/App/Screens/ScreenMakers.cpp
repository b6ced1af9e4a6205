/*
 * Stores one maker per screen kind in a variant whose alternative tells the maker's family. The
 * Set overloads go through SetScreenMaker, which checks the family before storing, and the Make
 * overloads go through FindScreenMaker, which finds only a maker of the signature asked for. An
 * empty slot holds std::monostate, which is what Has and Missing look for.
 */
#include "App/Screens/ScreenMakers.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <variant>

namespace
{
// The alternatives follow ScreenFamily's order, one past the empty one.
using ScreenMakerSlot =
    std::variant<std::monostate, ScreenMakers::PhaseScreen, ScreenMakers::EndScreen, ScreenMakers::MapTask,
                 ScreenMakers::PopupTask, ScreenMakers::CommandTask>;

// Built on first use, so makers can be installed during static initialisation, and never deleted,
// so the slots stay valid while other statics are destroyed. Each slot starts as std::monostate.
std::array<ScreenMakerSlot, static_cast<std::size_t>(ScreenKind::kCount)>& ScreenMakerSlots()
{
  static auto* slots = new std::array<ScreenMakerSlot, static_cast<std::size_t>(ScreenKind::kCount)>;
  return *slots;
}

ScreenMakerSlot& ScreenMakerSlotOf(ScreenKind kind)
{
  return ScreenMakerSlots().at(static_cast<std::size_t>(kind));
}

template <class Maker> void SetScreenMaker(ScreenKind kind, Maker maker)
{
  ScreenMakerSlot slot(std::move(maker));
  // Index 0 is the empty alternative, hence the + 1: a MapTask has index 3 and kMapTask is 2. The
  // throw comes before the slot is written, so a refused maker leaves the earlier one in place.
  if (slot.index() != static_cast<std::size_t>(GetScreenFamily(kind)) + 1)
    throw std::logic_error(std::string("a maker of another family for the screen ") +
                           GetScreenKindName(kind));
  // An empty std::function is stored as no maker. Otherwise Has would report true and Make would
  // throw std::bad_function_call.
  if (!*std::get_if<Maker>(&slot))
    slot = std::monostate{};
  ScreenMakerSlotOf(kind) = std::move(slot);
}

template <class Maker> const Maker* FindScreenMaker(ScreenKind kind)
{
  // std::get_if gives null both for an empty slot and for a maker of another family, so Make
  // treats the two alike.
  return std::get_if<Maker>(&ScreenMakerSlotOf(kind));
}
}

void ScreenMakers::Set(ScreenKind kind, PhaseScreen maker)
{
  SetScreenMaker(kind, std::move(maker));
}

void ScreenMakers::Set(ScreenKind kind, EndScreen maker)
{
  SetScreenMaker(kind, std::move(maker));
}

void ScreenMakers::Set(ScreenKind kind, MapTask maker)
{
  SetScreenMaker(kind, std::move(maker));
}

void ScreenMakers::Set(ScreenKind kind, PopupTask maker)
{
  SetScreenMaker(kind, std::move(maker));
}

void ScreenMakers::Set(ScreenKind kind, CommandTask maker)
{
  SetScreenMaker(kind, std::move(maker));
}

void ScreenMakers::Clear(ScreenKind kind)
{
  ScreenMakerSlotOf(kind) = std::monostate{};
}

bool ScreenMakers::Has(ScreenKind kind)
{
  return !std::holds_alternative<std::monostate>(ScreenMakerSlotOf(kind));
}

std::vector<ScreenKind> ScreenMakers::Missing()
{
  std::vector<ScreenKind> missing;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ScreenKind::kCount); ++i)
    if (!Has(static_cast<ScreenKind>(i)))
      missing.push_back(static_cast<ScreenKind>(i));
  return missing;
}

CInterface* ScreenMakers::Make(ScreenKind kind, CPhaseGame& phase)
{
  const PhaseScreen* maker = FindScreenMaker<PhaseScreen>(kind);
  return maker != nullptr ? (*maker)(phase) : nullptr;
}

CInterface* ScreenMakers::Make(ScreenKind kind, CPhaseEndGame& phase)
{
  const EndScreen* maker = FindScreenMaker<EndScreen>(kind);
  return maker != nullptr ? (*maker)(phase) : nullptr;
}

ITask* ScreenMakers::Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                          const CKelmoraID* other)
{
  // A null other is passed on as it is; the maker has to deal with it.
  const MapTask* maker = FindScreenMaker<MapTask>(kind);
  return maker != nullptr ? (*maker)(manager, phase, object, other) : nullptr;
}

ITask* ScreenMakers::Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase)
{
  const PopupTask* maker = FindScreenMaker<PopupTask>(kind);
  return maker != nullptr ? (*maker)(manager, phase) : nullptr;
}

ITask* ScreenMakers::Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command)
{
  const CommandTask* maker = FindScreenMaker<CommandTask>(kind);
  // Null has two sources here: no fitting maker, or a maker that chose to return null.
  return maker != nullptr ? (*maker)(manager, phase, command) : nullptr;
}
