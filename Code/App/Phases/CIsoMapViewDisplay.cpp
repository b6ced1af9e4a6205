/*
 * Passes each change on to the isometric scene's functions, adding the object map and the local
 * player these need. Showing and hiding go through the same scene functions, told apart by their
 * last argument. Redraw is a separate call, so several changes can be made before one redraw.
 */
#include "App/Phases/CIsoMapViewDisplay.h"

#include "ImgLib/Scene/IsoFog.h"
#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Stacks/CKelStack.h"

CIsoMapViewDisplay::CIsoMapViewDisplay(const IKelmoraObjectMap* objectMap, const CKelmoraID& player)
    : m_objectMap(objectMap), m_player(player)
{
}

void CIsoMapViewDisplay::ShowTile(const MapPosition& cell)
{
  // Without a map in the scenario there is nothing to draw from, and the call does nothing.
  if (const CKelmoraMap* map = FindScenarioContainer<CKelmoraMap>(m_objectMap, CKelmoraScenario::MAP))
    ShowIsoTile(cell, *map, m_objectMap);
}

void CIsoMapViewDisplay::ShowFogTile(const MapPosition& cell, const CKelmoraMapFog& fog)
{
  ShowIsoFogTile(cell, &fog, m_objectMap);
}

void CIsoMapViewDisplay::ShowStack(const CKelStack& stack)
{
  ShowIsoStack(&stack, m_objectMap, &m_player, true);
}

void CIsoMapViewDisplay::ShowFortification(const CFortification& fortification)
{
  ShowIsoFortification(&fortification, m_objectMap, &m_player, true);
}

void CIsoMapViewDisplay::ShowElement(const IMapElement& element)
{
  ShowIsoMapElement(&element, m_objectMap, &m_player, true);
}

void CIsoMapViewDisplay::HideObject(const IKelScenarioObject& object)
{
  // The scene has one function for each kind, so the kind is found by trying the casts in turn. An
  // object of none of the three kinds is left alone.
  if (const auto* stack = dynamic_cast<const CKelStack*>(&object))
    ShowIsoStack(stack, m_objectMap, &m_player, false);
  else if (const auto* fortification = dynamic_cast<const CFortification*>(&object))
    ShowIsoFortification(fortification, m_objectMap, &m_player, false);
  else if (const auto* element = dynamic_cast<const IMapElement*>(&object))
    ShowIsoMapElement(element, m_objectMap, &m_player, false);
}

void CIsoMapViewDisplay::Redraw()
{
  RedrawMapDisplays();
}
