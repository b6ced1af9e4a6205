/*
 * Builds the scene in which map animations are tested, on top of the base scene fixture. The
 * constructor loads the image tables, sets the view and switches animation on; Tick then drives
 * the engine by hand in steps of fixed length. What the animations report gathers in m_notify and
 * m_sounds, where the tests read it.
 */
#include "AnimFixture.h"

#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineMapImpl.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CIsoLayer.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "ImgLibFixtures.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

namespace animtest
{
AnimFixture::AnimFixture() : imglibtest::SceneFixture({}, true)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const ImgLoadResult tables =
      ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get());
  EXPECT_TRUE(tables.ok) << tables.message;
  m_tablesLoaded = tables.ok;
  // Without an engine the setup stops here, so tests that use it assert m_engine first.
  if (!m_engine)
    return;
  m_engine->SetViewRect(RECT{0, 0, 640, 480});
  m_engine->EnableAnimation(true);
  // Starting from the present time keeps the first Tick from turning the clock back.
  m_now = CUIManager::Get()->GetTime();
}

AnimFixture::~AnimFixture()
{
  if (m_engine)
    m_engine->ClearAll();
  if (m_tablesLoaded)
    ImgData::Destroy();
}

SAnimContext AnimFixture::Context()
{
  SAnimContext context;
  context.objectMap = m_scenario;
  context.localPlayer = m_player;
  context.sounds = &m_sounds;
  return context;
}

void AnimFixture::UseClips(const std::vector<std::pair<std::string, SSmackSource>>& clips)
{
  const std::string path = (m_dir / "clips.ff").string();
  ASSERT_TRUE(imglibtest::WriteClipFile(path, clips));
  m_clips.Reset(new CNamedRecordIndex(path.c_str()));
  // The old instance is released first so that Load builds a new one. The clip file is passed
  // twice, once for the map and once for the spells.
  KelmoraIso::Release();
  ASSERT_TRUE(KelmoraIso::Load(nullptr, m_clips, m_clips, m_isoImages, TileDBI::Get()));
}

void AnimFixture::Tick()
{
  // The new time is recorded before the map ticks, so the animations see it in this tick.
  m_now += 67;
  CUIManager::Get()->RecordPass(m_now, POINT{});
  static_cast<C2DEngineMapImpl*>(m_engine->Get2DEngine()->GetMap())->OnTick();
}

int AnimFixture::TickUntilEnd(int limit)
{
  int ticks = 0;
  // An end heard earlier gives 0 ticks. A result equal to limit does not tell whether the end
  // came, so look at m_notify.ends.
  while (m_notify.ends == 0 && ticks < limit)
  {
    Tick();
    ++ticks;
  }
  return ticks;
}

bool AnimFixture::Has(const MapPosition& cell, const CIsoLayer& layer)
{
  const SIsoCell at{cell.x, cell.y};
  return m_engine->MoveImage(at, layer, at, 0, 0);
}

CKelmoraID AnimFixture::FindStack(const CKelmoraID* owner)
{
  const CKelStackList* stacks = GetStackList(m_scenario);
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    const CKelmoraID id = *it;
    CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &id);
    if (stack == nullptr || stack->GetInsideId() != nullptr || !stack->IsLeaderAlive(m_scenario))
      continue;
    const MapPosition p = *stack->GetPosition();
    if (p.x < 2 || p.y < 2 || p.x > 93 || p.y > 93)
      continue;
    // Tried last because it changes the scenario: stacks refused above keep their owner.
    if (owner != nullptr && !stack->SetOwner(m_scenario, owner))
      continue;
    return id;
  }
  // No stack fits: callers must test the id with IsValid.
  return CKelmoraID();
}
}
