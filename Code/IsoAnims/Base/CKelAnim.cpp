/*
 * Takes an animation from Start to its one end report. Start either calls Play at once or puts a
 * placeholder on the SMOOTH_SCROLLING layer, whose ticks drive ContinueScroll along m_scrollPath
 * until it is empty and Play follows. m_position names a cell only while such a scroll is under
 * way. The scroll and the playing phase save the engine's scrolling switch separately, in
 * m_scrollSaved and m_playSaved.
 */
#include "IsoAnims/Base/CKelAnim.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "IsoAnims/Base/CKelIsoNoAnim.h"
#include "IsoAnims/Base/ScrollPath.h"
#include "IsoAnims/Sounds/CKelAnimSounds.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"

// The token's value is never read: sound end handlers hold it weakly, so it expires with this
// object and they stop calling.
CKelAnim::CKelAnim(const SAnimContext& context, IIsoAnimNotify* notify)
    : m_context(context), m_notify(notify), m_alive(std::make_shared<int>(0))
{
}

CKelAnim::~CKelAnim()
{
  // A scroll still under way leaves no placeholder that points here.
  if (m_position.x >= 0)
    StopScroll();
}

void CKelAnim::OnAnimFrame(C2DImage*, int) {}

void CKelAnim::OnAnimEnd(C2DImage*) {}

CIsoEngine* CKelAnim::Engine()
{
  return CIsoEngine::Get().Get();
}

bool CKelAnim::IsAnimationOn()
{
  CIsoEngine* engine = Engine();
  return engine != nullptr && engine->IsAnimationEnabled();
}

bool CKelAnim::Start()
{
  const MapPosition place = GetMapPos();
  CIsoEngine* engine = Engine();
  if (!NeedsCentering() || engine == nullptr)
  {
    Play();
    return true;
  }
  if (!engine->IsAnimationEnabled())
  {
    // No ticks would carry a smooth scroll: the view jumps there.
    engine->CenterOn(IsoCell(place), 0, 0);
    Play();
    return true;
  }
  m_position = IsoCell(place);
  SIsoCell centre;
  int offsetX = 0;
  int offsetY = 0;
  engine->GetViewCenter(centre, &offsetX, &offsetY);
  m_scrollPath.clear();
  // With the view already on the target cell the path stays empty, and the first tick goes
  // straight to Play.
  if (!(centre == m_position))
  {
    const POINT a = CIsoEngine::CellCorner(centre);
    const POINT b = CIsoEngine::CellCorner(m_position);
    // A centre corner of (300, 200) with offset (10, 0) and a target corner of (100, 200) give the
    // start offset (210, 0).
    m_scrollPath = BuildScrollPath(POINT{a.x + offsetX - b.x, a.y + offsetY - b.y});
  }
  // Read before the switch is turned off, or StopScroll would restore false.
  m_scrollSaved = engine->IsScrollingEnabled();
  engine->EnableScrolling(false);
  auto* placeholder = new CKelIsoNoAnim(this);
  if (!engine->AddAnimation(m_position, LIsoLayer::SMOOTH_SCROLLING, placeholder, 0, 0))
  {
    // No place for the placeholder: the animation plays where the view is.
    delete placeholder;
    m_scrollPath.clear();
    ContinueScroll();
  }
  return true;
}

void CKelAnim::ContinueScroll()
{
  CIsoEngine* engine = Engine();
  if (!m_scrollPath.empty() && engine != nullptr)
  {
    const POINT offset = m_scrollPath.front();
    m_scrollPath.pop_front();
    engine->CenterOn(m_position, offset.x, offset.y);
    return;
  }
  // The switch must be restored before Play: a Play that calls SaveAndStopScrolling would
  // otherwise save the false set by Start.
  StopScroll();
  Play();
}

void CKelAnim::StopScroll()
{
  m_position = SIsoCell{-1, -1};
  m_scrollPath.clear();
  if (CIsoEngine* engine = Engine())
  {
    // Removes the placeholder, which deletes it even when its own tick led here.
    engine->ClearLayer(LIsoLayer::SMOOTH_SCROLLING);
    engine->EnableScrolling(m_scrollSaved);
  }
}

bool CKelAnim::IsFogged(const MapPosition& cell) const
{
  const CKelmoraID* player = m_context.LocalPlayer();
  const CKelmoraMapFog* fog = player != nullptr ? GetPlayerFog(m_context.objectMap, *player) : nullptr;
  bool fogged = false;
  // The flag counts only if GetFog returns true, so a cell it cannot answer for is not fogged.
  return fog != nullptr && fog->GetFog(&fogged, cell) && fogged;
}

bool CKelAnim::IsLocalPlayers(const CKelmoraID* owner) const
{
  const CKelmoraID* player = m_context.LocalPlayer();
  return owner != nullptr && player != nullptr && *owner == *player;
}

void CKelAnim::SaveAndStopScrolling()
{
  if (CIsoEngine* engine = Engine())
  {
    // There is one slot: a second save before the restore would overwrite it with false.
    m_playSaved = engine->IsScrollingEnabled();
    engine->EnableScrolling(false);
  }
}

void CKelAnim::RestoreScrolling()
{
  if (CIsoEngine* engine = Engine())
    engine->EnableScrolling(m_playSaved);
}

void CKelAnim::EndAnimation()
{
  if (m_ended)
    return;
  // Set before the notification, so a nested call returns at once.
  m_ended = true;
  RestoreScrolling();
  if (m_notify != nullptr)
    m_notify->OnAnimEnd(nullptr);
}

void CKelAnim::PassFrame(C2DImage* image, int frame)
{
  if (m_notify != nullptr)
    m_notify->OnAnimFrame(image, frame);
}

IAnimSounds& CKelAnim::Sounds() const
{
  return m_context.sounds != nullptr ? *m_context.sounds : CKelAnimSounds::Instance();
}
