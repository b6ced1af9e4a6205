/*
 * Walks a stack's picture and shadow along a path, one queued frame per report of the stack's
 * picture. The constructor cuts the path into straight pieces, m_segments; StartSegment turns the
 * front piece into m_frames and places its pictures, and OnAnimFrame uses up the frames, then the
 * piece, then starts the next. Finish is called when the pieces run out or cannot be shown. If the
 * acknowledgement still sounds then, Finish applies the move and waits, and OnAckEnd calls it
 * again to end the animation.
 */
#include "IsoAnims/Move/CKelIsoAnimUnitMove.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoFog.h"
#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/StackImg.h"
#include "IsoAnims/Base/LeaderFacts.h"
#include "IsoAnims/Move/MoveFrames.h"
#include "IsoAnims/Move/MoveSegments.h"
#include "IsoAnims/Sounds/IAnimSounds.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Server/Rules/Fog.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr int kStackCategory = 14;
constexpr int kShadowCategory = 15;
constexpr int kDeadLeaderNumber = 888;

// The name with its category replaced.
CImgID WithCategory(const CImgID& name, int category)
{
  // An invalid name returns this untouched, which is how GetPictureNames reports that there is no
  // picture.
  CImgID result;
  if (IsValidImageName(name.c_str()))
    BuildImageName(result, GetImageNamePrefix(name.c_str()), category, GetImageNameRace(name.c_str()),
                   GetImageNameNumber(name.c_str()), GetImageNameVariant(name.c_str()));
  return result;
}

bool WalksEverywhere(const IUsUnit* type)
{
  const IUsStackLeader* leader = CastToStackLeader(const_cast<IUsUnit*>(type));
  // All three abilities are needed; a type that is no stack leader counts as one that cannot cross
  // water.
  return leader != nullptr && leader->HasMoveAbility(&LGroundCategory::L_PLAIN) &&
         leader->HasMoveAbility(&LGroundCategory::L_FOREST) &&
         leader->HasMoveAbility(&LGroundCategory::L_WATER);
}
}

CKelIsoAnimUnitMove::CKelIsoAnimUnitMove(const SAnimContext& context, const std::vector<MapPosition>& path,
                                         const CKelmoraID& stackId, IIsoAnimNotify* notify, bool acknowledge)
    : CKelAnim(context, notify), m_stackId(stackId), m_acknowledge(acknowledge)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(context.objectMap, &stackId);
  // The end of the whole path, kept apart from m_finalCell because trimming by fog can make the
  // shown walk stop earlier.
  if (!path.empty())
    m_destination = path.back();
  if (stack == nullptr)
    return;
  m_own = IsLocalPlayers(stack->GetOwnerId());
  m_race = OwnerRace(stack, context.objectMap);
  m_leaderDead = !stack->IsLeaderAlive(context.objectMap);
  m_leaderType = LeaderTypeId(stack, context.objectMap);
  // Another player's invisible stack gets no pieces, so Play goes straight to Finish and nothing
  // walks.
  if (stack->IsInvisible() && !m_own)
    return;
  BuildSegments(path, *stack);
}

void CKelIsoAnimUnitMove::BuildSegments(const std::vector<MapPosition>& path, const CKelStack& stack)
{
  std::vector<SMoveSegment> segments = SegmentsByDirection(path);
  // The order matters: fog trims the pieces of other players' stacks, water splits what is left,
  // and the first sound is chosen last, from the pieces that will really be shown.
  if (!m_own)
    TrimByFog(segments, [this](const MapPosition& cell) { return IsFogged(cell); });
  // A leader able to cross plain, forest and water keeps its own picture over water; a dead one
  // loses that and is split like the others.
  if (m_leaderDead || !WalksEverywhere(LeaderType(&stack, ObjectMap())))
    SplitAtWater(segments, [this](const MapPosition& cell) { return IsWater(cell); });
  StartFirstSound(segments);
  m_segments.assign(segments.begin(), segments.end());
  if (!segments.empty())
  {
    m_finalFacing = segments.back().direction;
    m_finalCell = segments.back().to;
  }
}

bool CKelIsoAnimUnitMove::IsWater(const MapPosition& cell) const
{
  const CKelmoraMap* map = GetKelmoraMap(ObjectMap());
  LGroundCategory ground;
  // A cell whose ground cannot be read counts as land.
  return map != nullptr && map->GetGround(&ground, cell, ObjectMap()) && ground == LGroundCategory::L_WATER;
}

MapPosition CKelIsoAnimUnitMove::GetMapPos() const
{
  return m_segments.empty() ? MapPosition{-1, -1} : m_segments.front().from;
}

int CKelIsoAnimUnitMove::GetStepPixels() const
{
  return MoveStepPixels(m_own ? Context().playerSpeed : Context().opponentSpeed);
}

void CKelIsoAnimUnitMove::GetPictureNames(const SMoveSegment& segment, CImgID& stack, CImgID& shadow) const
{
  CImgID name;
  if (segment.IsWater())
    StackImg::GetBoatImage(name, m_race, segment.direction);
  else if (m_leaderDead)
  {
    // The boat's name lends its prefix and race; the number becomes 888 and the facing becomes the
    // variant.
    CImgID boat;
    StackImg::GetBoatImage(boat, m_race, segment.direction);
    BuildImageName(name, GetImageNamePrefix(boat.c_str()), kStackCategory, GetImageNameRace(boat.c_str()),
                   kDeadLeaderNumber, segment.direction);
  }
  else if (const SmartPtr<ImgData> tables = ImgData::Get())
    tables->GetStacks().GetMovingImage(name, m_leaderType, segment.direction);
  stack = WithCategory(name, kStackCategory);
  shadow = WithCategory(name, kShadowCategory);
}

void CKelIsoAnimUnitMove::ShowStack()
{
  const CKelStack* stack = FindObjectAs<CKelStack>(ObjectMap(), &m_stackId);
  if (stack != nullptr)
    ShowIsoStack(stack, ObjectMap(), Context().LocalPlayer(), true);
}

void CKelIsoAnimUnitMove::Play()
{
  ShowStack();
  SaveAndStopScrolling();
  // Nothing is pending yet, so Finish ends the animation at once in these cases.
  if (!IsAnimationOn() || m_segments.empty() || !StartSegment())
  {
    Finish();
    return;
  }
  // The first frame is already placed and gets no report of its own before the walk starts, so the
  // first step's fog is opened here; OnAnimFrame does it for later steps.
  if (m_own)
    Reveal(m_frames.front().next);
  if (m_acknowledge && m_own)
  {
    // Raised before the sound starts, so that OnAckEnd always has a count to take back. The
    // acknowledgement replaces the first piece's sound, while later pieces can still start theirs.
    ++m_pendingSounds;
    CSSEndOfSampleHandler* handler = EndHandler(this, &CKelIsoAnimUnitMove::OnAckEnd);
    if (m_leaderDead)
      Sounds().PlayDeadLeaderMoveAck(m_race, handler);
    else
      Sounds().PlayLeaderMoveAck(m_leaderType, handler);
    return;
  }
  PlaySegmentSound(m_segments.front(), true);
}

bool CKelIsoAnimUnitMove::StartSegment()
{
  m_frames = BuildMoveFrames(m_segments.front(), GetStepPixels());
  CImgID stackName, shadowName;
  GetPictureNames(m_segments.front(), stackName, shadowName);
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  if (m_frames.empty() || !images)
    return false;
  const SMoveFrame& first = m_frames.front();
  CIsoEngine* engine = Engine();
  C2DImage* picture = images->CreateImage(stackName.c_str(), true, 0, this);
  if (picture == nullptr ||
      !engine->AddAnimation(IsoCell(first.cell), LIsoLayer::STACKS, picture, first.offset.x, first.offset.y))
  {
    // The engine did not take the picture, so it is deleted here, and false tells the caller that
    // no frame reports will come.
    delete picture;
    m_picture = nullptr;
    return false;
  }
  m_picture = picture;
  // The shadow has no notify target: the stack's picture alone drives the walk. A missing shadow
  // does not stop it.
  C2DImage* shadow = images->CreateImage(shadowName.c_str(), true, 0, nullptr);
  if (shadow != nullptr && !engine->AddAnimation(IsoCell(first.cell), LIsoLayer::STACKS_SHADOW, shadow,
                                                 first.offset.x, first.offset.y))
    delete shadow;
  return true;
}

void CKelIsoAnimUnitMove::PlaySegmentSound(const SMoveSegment& segment, bool first)
{
  int playId = 0;
  if (segment.kind == SMoveSegment::kLandStart && m_leaderDead && first)
    playId = Sounds().PlayDeadLeaderMove(m_race, nullptr);
  else if (segment.kind == SMoveSegment::kLandStart)
    playId = Sounds().PlayLeaderMove(m_leaderType, nullptr);
  else if (segment.kind == SMoveSegment::kWaterStart)
    playId = Sounds().PlayEffect(SoundEffect::kBoat, nullptr);
  // Zero means there is nothing to stop later. Pieces of other kinds play nothing and also end up
  // here with zero.
  if (playId != 0)
    m_moveSounds.push_back(playId);
}

void CKelIsoAnimUnitMove::StopMoveSounds()
{
  for (int playId : m_moveSounds)
    Sounds().Stop(playId);
  m_moveSounds.clear();
}

void CKelIsoAnimUnitMove::Reveal(const MapPosition& cell)
{
  MapPositionSet revealed;
  if (!UnfogAroundStack(ObjectMap(), m_stackId, cell.x, cell.y, &revealed) || revealed.empty())
    return;
  const CKelmoraID* player = Context().LocalPlayer();
  const CKelmoraMapFog* fog = player != nullptr ? GetPlayerFog(ObjectMap(), *player) : nullptr;
  if (fog == nullptr)
    return;
  // A copy, because neighbours are added while revealed is being walked. Neighbours outside the
  // map are left out.
  MapPositionSet redraw = revealed;
  for (const MapPosition& c : revealed)
    for (const MapPosition& offset : kNeighbourOffsets)
      if (fog->IsInside(Offset(c, offset)))
        redraw.insert(Offset(c, offset));
  for (const MapPosition& c : redraw)
    ShowIsoFogTile(c, fog, ObjectMap());
}

void CKelIsoAnimUnitMove::RemovePictures(const MapPosition& cell)
{
  CIsoEngine* engine = Engine();
  engine->RemoveImage(IsoCell(cell), LIsoLayer::STACKS);
  engine->RemoveImage(IsoCell(cell), LIsoLayer::STACKS_SHADOW);
}

void CKelIsoAnimUnitMove::OnAnimFrame(C2DImage* image, int frame)
{
  if (image == nullptr || image != m_picture || m_frames.empty())
    return;
  PassFrame(image, frame);
  // Copied, not referenced, since pop_front destroys the front element. With frames A, B and C, A
  // is already on the map: the first report moves the picture to B, the second to C, and the third
  // finds the queue empty and closes the piece.
  const SMoveFrame current = m_frames.front();
  m_frames.pop_front();
  CIsoEngine* engine = Engine();
  if (!m_frames.empty())
  {
    const SMoveFrame& next = m_frames.front();
    engine->MoveImage(IsoCell(current.cell), LIsoLayer::STACKS, IsoCell(next.cell), next.offset.x,
                      next.offset.y);
    engine->MoveImage(IsoCell(current.cell), LIsoLayer::STACKS_SHADOW, IsoCell(next.cell), next.offset.x,
                      next.offset.y);
  }
  else
  {
    // The picture that is calling goes here: nothing of it is touched after.
    m_picture = nullptr;
    RemovePictures(current.cell);
    m_segments.pop_front();
    if (!m_segments.empty())
    {
      if (!StartSegment())
      {
        // The remaining pieces are dropped so that OnAckEnd, which waits for an empty queue, can
        // still complete the walk.
        m_segments.clear();
        Finish();
        return;
      }
      const SMoveSegment& segment = m_segments.front();
      // Pieces of other kinds let the running move sound go on.
      if (segment.kind == SMoveSegment::kLandStart || segment.kind == SMoveSegment::kWaterStart)
      {
        StopMoveSounds();
        PlaySegmentSound(segment, false);
      }
    }
  }
  if (m_segments.empty())
  {
    // The last piece's frames are used up, so the view is centred by the cell saved in
    // BuildSegments.
    engine->CenterOn(IsoCell(m_finalCell), 0, 0);
    Finish();
    return;
  }
  // Either the next frame of the same piece or the first one of a piece just started; StartSegment
  // returns true only with frames in the queue, so there is a front.
  const SMoveFrame& front = m_frames.front();
  if (m_own && front.firstOfStep)
    Reveal(front.next);
  engine->CenterOn(IsoCell(front.cell), front.offset.x, front.offset.y);
}

void CKelIsoAnimUnitMove::Finish()
{
  // Nothing left to wait for: the end of the walk, or the second pass after the acknowledgement.
  if (m_pendingSounds == 0)
  {
    StopMoveSounds();
    EndAnimation();
    // Runs after the command has been told of the end, so this object must outlive that call; the
    // command therefore deletes it later, not on the spot.
    RedrawMapDisplays();
    return;
  }
  // The move must be applied once, even if Finish is called again while the sound is pending.
  if (m_moveApplied)
    return;
  m_moveApplied = true;
  ApplyMoveStack(m_stackId, m_destination, ObjectMap(), 1);
  if (CKelStack* stack = FindObjectAs<CKelStack>(ObjectMap(), &m_stackId))
    stack->SetFacing(m_finalFacing);
  // Comes after the move and the facing, so the stack is drawn at its new place, turned the right
  // way.
  ShowStack();
}

void CKelIsoAnimUnitMove::OnAckEnd(int)
{
  --m_pendingSounds;
  // When the sound ends during the walk, only the count changes, and the last frame calls Finish
  // instead.
  if (m_pendingSounds == 0 && m_segments.empty())
    Finish();
}
