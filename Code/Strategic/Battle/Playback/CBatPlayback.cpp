/*
 * Plays one battle result on the screen at a time. Show stores the result and starts its first
 * stage; the later stages are started by handlers that clips, tints, shakes and faces call back.
 * An attack goes from the acting unit's clip to the group spell, then to the spells on single
 * targets and at last to ApplyEntries, and a stage without a clip passes straight on. Steps that
 * hold up the result are counted in m_finish, one Start for one Done. Idle has to be called
 * regularly: it buries the dead and notices the end, which after the last result leads on to
 * experience, upgrades and EndBattle.
 */
#include "Strategic/Battle/Playback/CBatPlayback.h"

#include "Base/Shell/CTimerHandler.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Texts/InterfText.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"
#include "Sound/BattleSounds.h"
#include "Strategic/Battle/Handlers/CEndAnimHandler.h"
#include "Strategic/Battle/Handlers/CEndOfAnimHandler.h"
#include "Strategic/Battle/Handlers/CMoveHandler.h"
#include "Strategic/Battle/Handlers/CReactionHandler.h"
#include "Strategic/Battle/Images/CBatFaceImage.h"
#include "Strategic/Battle/Images/CBatMiscAnim.h"
#include "Strategic/Battle/Images/CBatSharedAnim.h"
#include "Strategic/Battle/Images/CBatSharedAnimDirector.h"
#include "Strategic/Battle/Images/CBatText.h"
#include "Strategic/Battle/Images/CBattleAnim.h"
#include "Strategic/Battle/Images/CBattleImage.h"
#include "Strategic/Battle/Layout/BattleLayout.h"
#include "Strategic/Battle/Screen/CBatViewer.h"
#include "Strategic/Battle/Screen/IBatNotify.h"
#include "Strategic/Texts/GameTextIds.h"

#include <algorithm>

using namespace PlaybackRules;

namespace
{
// Result types.
constexpr int kAttack = 0;
constexpr int kSkip = 1;
constexpr int kRetreatChosen = 2;
constexpr int kLeave = 3;
constexpr int kParalysisEnds = 4;
constexpr int kPetrificationEnds = 5;
constexpr int kSurrender = 6;
// Marker states.
constexpr int kMarkParalysed = 2;
constexpr int kMarkPetrified = 3;
constexpr int kMarkRetreated = 7;
constexpr int kSkipMs = 700;
constexpr int kRecoilSteps = 3;

std::string Text(const char* id)
{
  return InterfText(CKelmoraID(id));
}

const RemapTableList* Series(int code)
{
  // The sign is tested before the cast, since a negative code would become a huge unsigned one. No
  // table is the answer for it.
  return code >= 0 ? GetRemapTable(static_cast<unsigned>(code), false) : nullptr;
}

// Completes a clip's name: "PETRIFY" becomes "PETRIFYL" for a large unit and "PETRIFYS" for a
// small one.
const char* SizeSuffix(bool large)
{
  return large ? "L" : "S";
}
} // namespace

CBatPlayback::CBatPlayback(CBatViewer& screen) : m_screen(screen) {}

CBatPlayback::~CBatPlayback()
{
  // The timer's handler points back to this object, so the timer must not outlive it.
  m_screen.RemoveTimer(m_skipTimer);
}

// Takes the kind from the class of the unit's attack; a unit without a soldier or an attack hands
// KindOf a null class. Fear depends on the group it is aimed at: if that group cannot flee, the
// attack is played as a paralysis, with its marker, sound and clip.
PlaybackRules::Kind CBatPlayback::AttackKindOf(const CKelmoraID& unit, bool targetAttacker) const
{
  const IUsSoldier* soldier = m_screen.SoldierOf(unit);
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  const Kind kind = KindOf(attack != nullptr ? attack->GetAttackClass() : nullptr);
  if (kind != Kind::Fear)
    return kind;
  const CKelmoraID group =
      targetAttacker ? m_screen.m_state.GetAttackerGroupId() : m_screen.m_state.GetDefenderGroupId();
  return GroupCanFlee(m_screen.m_map, group) ? Kind::Fear : Kind::Paralyze;
}

void CBatPlayback::Show(const CBattleState& state, const BattleResultRecord& result, const CKelmoraID* winner,
                        const UnitUpgradeList& upgrades)
{
  // Appended, not replaced: upgrades gather over the results until StartUpgrades uses and clears
  // them at the end of the battle.
  for (const UnitUpgrade& upgrade : upgrades)
    m_upgrades.push_back(upgrade);
  m_screen.m_acting = result.actingUnitId;
  if (winner != nullptr)
  {
    m_screen.m_ended = true;
    m_screen.m_winner = *winner;
  }
  // Both copies are made before anything plays. AttackKindOf reads the group ids from the state at
  // once, while the handlers read the result and ShowExperience the unit entries long after this
  // call has returned.
  m_screen.m_state = state;
  m_result = result;
  // Has to come before the switch, because the branches below start or arm the count for this
  // result.
  m_finish.Reset();
  switch (result.action)
  {
  case kAttack:
    PlayAttack();
    break;
  case kSkip:
    m_screen.ClearTargets();
    PlaySkip();
    break;
  case kRetreatChosen:
  {
    m_screen.ClearTargets();
    // Turning the unit round starts no counted step, so the countdown is armed here, whether or
    // not the unit is found.
    m_finish.Arm();
    bool attacker = false;
    int position = 0;
    if (m_screen.FindUnit(result.actingUnitId, &attacker, &position))
      TurnAway(attacker, position);
    break;
  }
  case kLeave:
    m_finish.Arm();
    PlayLeave();
    break;
  case kParalysisEnds:
  case kPetrificationEnds:
    PlayThaw(result.action == kPetrificationEnds);
    break;
  case kSurrender:
    PlaySurrender();
    break;
  default:
    break;
  }
  // Nothing of the result runs (no clip, no face effect): it is done.
  if (m_finish.GetRunning() == 0 && m_finish.GetCountdown() == 0 && m_skipTimer == 0)
    m_finish.Arm();
}

// First stage of an attack. The acting unit's side and position are kept in members because the
// later stages are called back without them. If the unit is not found nothing starts, and Show
// arms the countdown itself.
void CBatPlayback::PlayAttack()
{
  CBatViewer::SUnit* acting = m_screen.FindUnit(m_result.actingUnitId, &m_actingAttacker, &m_actingPosition);
  if (acting == nullptr)
    return;
  // The enemy is only the default. The first entry's unit decides the side, so an attack that
  // heals or boosts its own group is centred on that group; OnSpellReaction later passes over
  // entries of the other side.
  m_targetAttacker = !m_actingAttacker;
  if (!m_result.entries.empty())
  {
    bool attacker = false;
    int position = 0;
    if (m_screen.FindUnit(m_result.entries[0].unitId, &attacker, &position))
      m_targetAttacker = attacker;
  }
  m_kind = AttackKindOf(acting->unit, m_targetAttacker);
  PlaySound(CKelUnitImgs::GetBaseName(acting->type, true, false));
  CSmackAnim* clip = m_screen.m_anims.GetMove(acting->unit, m_actingAttacker);
  // Without a clip to show there is no frame that could call the reaction, so the next stage is
  // entered directly and nothing is counted for this one.
  if (clip == nullptr || acting->hidden)
  {
    OnAttackReaction();
    return;
  }
  m_finish.Start();
  const int depth = BattleLayout::UnitDepth(m_actingAttacker, m_actingPosition);
  // The clip has two handlers: the reaction, tied to the unit type's frame number, opens the spell
  // stage, and the end handler puts the still picture back. The stages can therefore overlap, and
  // the count in m_finish, not their order, tells when the last has ended.
  auto* anim = new CBattleAnim(
      clip, &m_screen.m_fieldRect,
      new CReactionHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnAttackReaction),
      CKelUnitImgs::GetUnitFrame(acting->type),
      new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnAttackEnd, depth), 0, false);
  m_screen.PutOnFoot(depth, m_actingAttacker, m_actingPosition, anim);
}

void CBatPlayback::OnAttackEnd(int, const CKelmoraID*)
{
  // The unit's place must not stay empty, so its still picture is shown here instead of the bare
  // removal that OnClearDepth does for spells.
  m_screen.ShowStill(m_actingAttacker, m_actingPosition, m_actingAttacker);
  m_finish.Done();
}

// Second stage: one spell clip for the whole target side. It is reached from the attack clip's
// reaction or directly from PlayAttack, and goes straight on to OnSpellReaction if the unit has no
// such clip.
void CBatPlayback::OnAttackReaction()
{
  const CBatViewer::SUnit& acting = m_screen.UnitAt(m_actingAttacker, m_actingPosition);
  PlaySound(CKelUnitImgs::GetBaseName(acting.type, false, false));
  CSmackAnim* clip = m_screen.m_anims.GetSpell(acting.unit, m_actingAttacker);
  if (clip == nullptr)
  {
    OnSpellReaction();
    return;
  }
  m_finish.Start();
  // The clip is centred on the middle of the side's anchors in both directions, unlike unit
  // pictures, which are placed by their feet.
  const POINT centre = m_screen.FieldPoint(BattleLayout::SideCentre(m_targetAttacker));
  auto* anim = new CBattleAnim(clip, &m_screen.m_fieldRect,
                               new CReactionHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnSpellReaction),
                               CKelUnitImgs::GetSpellFrame(acting.type),
                               new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnClearDepth,
                                                                        BattleLayout::kGroupSpellDepth),
                               0, false);
  m_screen.Put(BattleLayout::kGroupSpellDepth,
               POINT{centre.x - anim->GetWidth() / 2, centre.y - anim->GetHeight() / 2}, anim);
}

// Shared end of the group spell and the single-target spells. Each of them called Start before it
// was put on the screen, and the Done here is its counterpart.
void CBatPlayback::OnClearDepth(int depth, const CKelmoraID*)
{
  m_screen.Remove(depth);
  m_finish.Done();
}

// Third stage: a spell clip over each unit that was really hit. Entries that missed, were
// resisted, name an unknown unit or belong to the other side get none, but ApplyEntries still goes
// through them for their texts and faces.
void CBatPlayback::OnSpellReaction()
{
  const CBatViewer::SUnit& acting = m_screen.UnitAt(m_actingAttacker, m_actingPosition);
  std::vector<CSmackAnim*> clips;
  bool reacting = false;
  for (const BattleResultEntry& entry : m_result.entries)
  {
    bool attacker = false;
    int position = 0;
    if (entry.missed != 0 || entry.immune != 0 || !m_screen.FindUnit(entry.unitId, &attacker, &position) ||
        attacker != m_targetAttacker)
      continue;
    CSmackAnim* clip = m_screen.m_anims.GetIndividual(acting.type, m_actingAttacker);
    if (clip == nullptr)
      continue;
    m_finish.Start();
    const int depth = BattleLayout::UnitDepth(attacker, position) + BattleLayout::kIndividualSpellOffset;
    // Only the first image carries the reaction. With one on every image, ApplyEntries would run
    // once for each target and change the hit points again each time.
    CReactionHandler* reaction =
        reacting ? nullptr : new CReactionHandlerTempl<CBatPlayback>(this, &CBatPlayback::ApplyEntries);
    reacting = true;
    auto* anim = new CBatSharedAnim(
        clip, &m_screen.m_fieldRect, reaction, CKelUnitImgs::GetSpellFrame(acting.type),
        new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnClearDepth, depth));
    m_screen.PutOnFoot(depth, attacker, position, anim);
    // Several images may share one clip; it is listed once so that it gets a single director.
    if (std::find(clips.begin(), clips.end(), clip) == clips.end())
      clips.push_back(clip);
  }
  PlaceDirectors(BattleLayout::kSpellDirectorDepth, clips);
  // No image was made to call the reaction, for instance when all entries missed, so the entries
  // are applied now.
  if (!reacting)
    ApplyEntries();
}

// Puts one director for each clip at rising depths from firstDepth and stops after
// kDirectorsPerKind. The spell directors thus stay within 370..375, clear of the paralysis ones
// from 380, and EndOfResult can remove them by range without a list.
void CBatPlayback::PlaceDirectors(int firstDepth, const std::vector<CSmackAnim*>& clips)
{
  int depth = firstDepth;
  for (CSmackAnim* clip : clips)
  {
    if (depth >= firstDepth + BattleLayout::kDirectorsPerKind)
      break;
    m_screen.Put(depth++, POINT{m_screen.m_viewRect.left, m_screen.m_viewRect.top},
                 new CBatSharedAnimDirector(clip));
  }
}

// Last stage of an attack: brings the whole result onto the units. ApplyEntry handles one entry
// and adds to the three lists; directors and sounds wait until the loop is over, so that units
// sharing a clip share its director as well.
void CBatPlayback::ApplyEntries()
{
  std::vector<CKelmoraID> struck;
  std::vector<CSmackAnim*> paralysis, petrification;
  int drained = 0;
  for (const BattleResultEntry& entry : m_result.entries)
  {
    // A drain lists after each hit what the attacker regained.
    if (m_kind == Kind::Drain && entry.unitId == m_result.actingUnitId)
    {
      // Summed up so that the acting unit shows one figure: regained amounts of 15 and 10 appear
      // as a single "+25".
      drained += entry.amount;
      continue;
    }
    ApplyEntry(entry, struck, paralysis, petrification);
  }
  PlaceDirectors(BattleLayout::kParalysisDirectorDepth, paralysis);
  PlaceDirectors(BattleLayout::kPetrifyDirectorDepth, petrification);
  if (drained > 0)
    DrainBack(drained);
  PlayHitSounds(struck);
  m_screen.RefreshBoostMarkers();
}

// Shows one entry on its unit: text and face in any case, then, unless it missed or was resisted,
// the hit points and what the attack's kind adds. Frozen units add their clip to paralysis or
// petrification, damaged and healed ones their type to struck.
void CBatPlayback::ApplyEntry(const BattleResultEntry& entry, std::vector<CKelmoraID>& struck,
                              std::vector<CSmackAnim*>& paralysis, std::vector<CSmackAnim*>& petrification)
{
  bool attacker = false;
  int position = 0;
  CBatViewer::SUnit* unit = m_screen.FindUnit(entry.unitId, &attacker, &position);
  if (unit == nullptr)
    return;
  const IUsSoldier* acting = m_screen.SoldierOf(m_result.actingUnitId);
  const IAttack* attack = acting != nullptr ? acting->GetAttack() : nullptr;
  const IUsSoldier* target = m_screen.SoldierOf(entry.unitId);
  // True only if the target has an immunity entry for this attack's source and that entry is
  // L_ONCE; the null test has to come before the dereference. LookOf takes it along with the miss
  // and the resistance to settle text and face.
  const bool wardOnce = attack != nullptr && target != nullptr &&
                        target->GetImmunity(attack->GetAttackSource()) != nullptr &&
                        *target->GetImmunity(attack->GetAttackSource()) == LImmuneCat::L_ONCE;
  const bool missed = entry.missed != 0;
  const bool resisted = entry.immune != 0;
  const EntryLook look = LookOf(resisted, wardOnce, missed, m_kind, entry.amount);
  m_screen.SetEffectText(attacker, position, FillText(Text(look.textId), "%DAMAGE%", look.damage));
  // A timed look is counted and undone by OnFaceEffectEnd; the other kind just sets the mode,
  // which stays until something else changes it.
  if (look.timed)
    StartFaceEffect(attacker, position, look.faceMode);
  else if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
    face->SetMode(look.faceMode);
  if (missed || resisted)
    return;
  // Must precede the switch: Recoil leads to a test for hit points of 0 or less, at once if the
  // unit has no picture, and would miss a death if the loss came later.
  unit->hp += HitPointChange(m_kind, entry.amount);
  switch (m_kind)
  {
  case Kind::Damage:
  case Kind::Drain:
    Tint(attacker, position, TintSeriesOf(m_kind));
    Recoil(attacker, position);
    // One element for each unit hit, equal types included, since PlanHitSounds works out the
    // number of sounds from this list.
    struck.push_back(unit->type);
    break;
  case Kind::Heal:
    Tint(attacker, position, TintSeriesOf(m_kind));
    struck.push_back(unit->type);
    break;
  case Kind::BoostDamage:
    Tint(attacker, position, TintSeriesOf(m_kind));
    break;
  case Kind::Paralyze:
    FreezeUnit(attacker, position, false, paralysis);
    break;
  case Kind::Petrify:
    FreezeUnit(attacker, position, true, petrification);
    break;
  case Kind::Fear:
    TurnAway(attacker, position);
    break;
  default:
    break;
  }
}

// Puts a unit into its paralysed or petrified look: still picture, portrait, marker, flag, sound
// and text are set at once, and a clip plays over it if there is one. The flag outlives the clip
// and is what later handlers go by, until PlayThaw or a death clears it.
void CBatPlayback::FreezeUnit(bool attacker, int position, bool petrify, std::vector<CSmackAnim*>& clips)
{
  CBatViewer::SUnit& unit = m_screen.UnitAt(attacker, position);
  C2DBattleImg* image = m_screen.ShowStill(attacker, position, attacker);
  if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
    face->SetMirrored(!attacker);
  m_screen.SetMarker(attacker, position, petrify ? "PETRIFY" : "PARALYZE",
                     petrify ? kMarkPetrified : kMarkParalysed, m_screen.MarkRectOf(attacker, position));
  if (petrify)
  {
    // OnFreezeEnd reads this flag to choose the still effect, and OnTintEnd to keep the stone
    // tint.
    unit.petrifyShown = true;
    if (image != nullptr)
      image->SetTint(Series(kStoneTint), C2DBattleImg::kTintGrow);
  }
  else
    unit.paralysisShown = true;
  PlaySound(petrify ? CKelUnitImgs::GetPetrifySound() : CKelUnitImgs::GetParalyzeSound());
  m_screen.SetEffectText(attacker, position, Text(petrify ? "X008TA0009" : "X008TA0008"));
  CSmackAnim* clip =
      m_screen.m_anims.GetSingle(std::string(petrify ? "PETRIFY" : "PARALYZE") + SizeSuffix(unit.large));
  // The unit is frozen all the same; only the clip and the effect that OnFreezeEnd would leave
  // behind are left out, and nothing is counted.
  if (clip == nullptr)
    return;
  m_finish.Start();
  const int depth = BattleLayout::UnitDepth(attacker, position) + BattleLayout::kStillEffectOffset;
  auto* anim = new CBatSharedAnim(
      clip, &m_screen.m_fieldRect, nullptr, -1,
      new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnFreezeEnd, depth, &unit.unit));
  m_screen.PutOnFoot(depth, attacker, position, anim);
  if (std::find(clips.begin(), clips.end(), clip) == clips.end())
    clips.push_back(clip);
}

// Replaces the finished clip with a lasting effect at the same depth, where OnThawEnd removes it
// later. The unit is looked up again by its id; if it is gone, or there is no clip for the effect,
// the depth is just cleared.
void CBatPlayback::OnFreezeEnd(int depth, const CKelmoraID* unitId)
{
  bool attacker = false;
  int position = 0;
  CBatViewer::SUnit* unit = unitId != nullptr ? m_screen.FindUnit(*unitId, &attacker, &position) : nullptr;
  CSmackAnim* still = nullptr;
  if (unit != nullptr)
    still = m_screen.m_anims.GetSingle(std::string(unit->petrifyShown ? "PETRSTIL" : "PARASTIL") +
                                       SizeSuffix(unit->large));
  if (still != nullptr)
  {
    // No end handler and no Start: this effect lasts beyond the result and must not hold it up.
    auto* anim = new CBattleAnim(still, &m_screen.m_fieldRect, nullptr, -1, nullptr, 0, false);
    m_screen.PutOnFoot(depth, attacker, position, anim);
  }
  else
    m_screen.Remove(depth);
  m_finish.Done();
}

// Gives the acting unit the sum of what it drained, with one text, one face effect and the healing
// tint. It goes by the acting side and position stored by PlayAttack.
void CBatPlayback::DrainBack(int sum)
{
  CBatViewer::SUnit& acting = m_screen.UnitAt(m_actingAttacker, m_actingPosition);
  acting.hp += sum;
  m_screen.SetEffectText(m_actingAttacker, m_actingPosition,
                         FillText(Text(TextId::kBattleHitChange), "%DAMAGE%", "+" + std::to_string(sum)));
  StartFaceEffect(m_actingAttacker, m_actingPosition, kFaceDrained);
  Tint(m_actingAttacker, m_actingPosition, kHealTint);
}

void CBatPlayback::PlayHitSounds(const std::vector<CKelmoraID>& struck)
{
  // The plan says how often each struck type is heard and how often the acting unit's own spell
  // sound follows. It is kept in m_lastHits.
  const HitSounds sounds = PlanHitSounds(struck, m_kind == Kind::Heal);
  m_lastHits = sounds;
  for (const auto& [type, plays] : sounds.hits)
    for (int i = 0; i < plays; ++i)
      PlaySound(CKelUnitImgs::GetBaseName(type, false, true));
  const std::string individual =
      CKelUnitImgs::GetIndivSpellName(m_screen.UnitAt(m_actingAttacker, m_actingPosition).type);
  for (int i = 0; i < sounds.individual; ++i)
    PlaySound(individual);
}

// Gives the portrait a mode for kFaceSteps steps. Without a portrait nothing is counted, so no
// Done is missing.
void CBatPlayback::StartFaceEffect(bool attacker, int position, int mode)
{
  CBatFaceImage* face = m_screen.FaceOf(attacker, position);
  if (face == nullptr)
    return;
  face->SetMode(mode);
  // A face still counting down keeps its one running count.
  if (face->GetCountdown() <= 0)
    m_finish.Start();
  // A second effect on the same portrait replaces the mode and restarts the time, but ends only
  // once. A second Start above would leave the count above 0 for good.
  face->SetCountdown(kFaceSteps);
  face->SetEndHandler(new CEndAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnFaceEffectEnd));
}

// The handler is given only the image, so all twelve places are searched for the portrait it
// belongs to.
void CBatPlayback::OnFaceEffectEnd(CAnimate* image)
{
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
    {
      const CBatViewer::SUnit& unit = m_screen.UnitAt(attacker, p);
      CBatFaceImage* face = m_screen.FaceOf(attacker, p);
      if (!unit.used || face == nullptr || face != image)
        continue;
      // Back to the unit's lasting state, not simply to normal; petrification goes before
      // paralysis, in the portrait as in the text below.
      face->SetMode(unit.petrifyShown ? kFacePetrified : unit.paralysisShown ? kFaceParalysed : kFaceNormal);
      m_screen.SetEffectText(attacker, p,
                             unit.petrifyShown     ? Text("X008TA0009")
                             : unit.paralysisShown ? Text("X008TA0008")
                                                   : std::string());
    }
  // Outside the search, so the Start of StartFaceEffect is balanced even if no place matches.
  m_finish.Done();
}

// Lets a colour grow over the unit's picture; OnTintEnd then takes it back. A negative series
// means no tint. Tints are not counted in m_finish, so they do not hold up the result.
void CBatPlayback::Tint(bool attacker, int position, int series)
{
  C2DBattleImg* image = m_screen.UnitImageOf(attacker, position);
  if (image == nullptr || series < 0)
    return;
  image->SetTint(Series(series), C2DBattleImg::kTintGrow);
  image->SetTintEndHandler(
      new CMoveHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnTintEnd, attacker, position));
}

void CBatPlayback::OnTintEnd(bool attacker, int position, const CKelmoraID*)
{
  C2DBattleImg* image = m_screen.UnitImageOf(attacker, position);
  if (image == nullptr)
    return;
  // A petrified unit goes back to its stone tint, because reversing would leave it without any.
  if (m_screen.UnitAt(attacker, position).petrifyShown)
    image->SetTint(Series(kStoneTint), C2DBattleImg::kTintGrow);
  else
    image->ReverseTint();
}

// Shakes the unit that was hit and, when the shake ends, checks whether it has died. Like a tint,
// the shake is not counted in m_finish.
void CBatPlayback::Recoil(bool attacker, int position)
{
  C2DBattleImg* image = m_screen.UnitImageOf(attacker, position);
  if (image == nullptr)
  {
    // Nothing to shake: the unit falls at once.
    if (m_screen.UnitAt(attacker, position).hp <= 0)
      QueueDeath(attacker, position);
    return;
  }
  // The sides mirror each other: an attacker is shaken with -2/3 and -1/3, a defender with 2/3 and
  // 1/3.
  const float sign = attacker ? -1.0f : 1.0f;
  image->StartShake(kRecoilSteps, sign * 2.0f / 3.0f, sign * 1.0f / 3.0f);
  image->SetShakeEndHandler(
      new CMoveHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnRecoilEnd, attacker, position));
}

void CBatPlayback::OnRecoilEnd(bool attacker, int position, const CKelmoraID*)
{
  // Hit points may be driven below 0 by a hit larger than what was left.
  if (m_screen.UnitAt(attacker, position).hp <= 0)
    QueueDeath(attacker, position);
}

// Only notes the death. The unit's picture is removed by the next Idle and not here, inside a call
// made by that same picture's shake. A place already noted is not added twice.
void CBatPlayback::QueueDeath(bool attacker, int position)
{
  const std::pair<bool, int> death{attacker, position};
  if (std::find(m_deaths.begin(), m_deaths.end(), death) == m_deaths.end())
    m_deaths.push_back(death);
}

// Takes the noted deaths from the back of the list and turns each place into a grave: dead
// portrait, no unit, no marks. The unit stays in its slot, so later lookups by side and position
// still work.
void CBatPlayback::ProcessDeaths()
{
  while (!m_deaths.empty())
  {
    const auto [attacker, position] = m_deaths.back();
    m_deaths.pop_back();
    CBatViewer::SUnit& unit = m_screen.UnitAt(attacker, position);
    if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
    {
      // The dead portrait is optional; the mode below marks the unit as dead even without it.
      if (const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get())
        if (CFaceImg* dead = images->GetUnitFaceDead(unit.type, attacker))
          face->SetFace(dead);
      face->SetMode(kFaceDead);
    }
    const int depth = BattleLayout::UnitDepth(attacker, position);
    m_screen.Remove(depth);
    m_screen.Remove(BattleLayout::MarkerDepth(attacker, position));
    m_screen.Remove(BattleLayout::WaitingMarkDepth(attacker, position));
    for (int kind = 0; kind < 3; ++kind)
      m_screen.Remove(BattleLayout::EffectMarkDepth(attacker, position, kind));
    unit.marker = -1;
    unit.paralysisShown = false;
    unit.petrifyShown = false;
    if (CSmackAnim* cross = m_screen.m_anims.GetSingle("CROIX.SMK"))
    {
      // One below the unit's depth is free: attacker 0 stands at 10 and its grave at 9, while
      // attacker 1 at 5 reaches only 8 with its effects.
      auto* grave = new CBatMiscAnim(cross, false);
      m_screen.PutOnFoot(depth - 1, attacker, position, grave);
    }
  }
}

// Shows the waiting face and text for kSkipMs. A paralysed, petrified or unknown unit has no such
// pause, and the result is armed at once.
void CBatPlayback::PlaySkip()
{
  bool attacker = false;
  int position = 0;
  const CBatViewer::SUnit* unit = m_screen.FindUnit(m_result.actingUnitId, &attacker, &position);
  if (unit == nullptr || unit->paralysisShown || unit->petrifyShown)
  {
    m_finish.Arm();
    return;
  }
  // OnSkipTimer takes no arguments and finds the unit through these two.
  m_actingAttacker = attacker;
  m_actingPosition = position;
  if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
    face->SetMode(kFaceWaiting);
  m_screen.SetEffectText(attacker, position, Text("X008TA0010"));
  m_screen.RemoveTimer(m_skipTimer);
  // The pause is not counted in m_finish. While it lasts, the non-zero timer id keeps Show from
  // arming the countdown.
  m_skipTimer =
      m_screen.AddTimer(new CTimerHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnSkipTimer), kSkipMs);
  // No timer was granted: the pause ends now, or the waiting face and text would never be taken
  // back.
  if (m_skipTimer == 0)
    OnSkipTimer();
}

void CBatPlayback::OnSkipTimer()
{
  if (CBatFaceImage* face = m_screen.FaceOf(m_actingAttacker, m_actingPosition))
    face->SetMode(kFaceNormal);
  m_screen.SetEffectText(m_actingAttacker, m_actingPosition, std::string());
  // Removed on its first call, so the pause ends once; the countdown is armed directly, as no
  // Start belongs to it.
  m_screen.RemoveTimer(m_skipTimer);
  m_finish.Arm();
}

// Shows the unit facing the way it would flee: the picture gets the opposite side's direction and
// the portrait is mirrored the other way from FreezeUnit.
void CBatPlayback::TurnAway(bool attacker, int position)
{
  C2DBattleImg* image = m_screen.ShowStill(attacker, position, !attacker);
  if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
    face->SetMirrored(attacker);
  if (image != nullptr && m_screen.UnitAt(attacker, position).petrifyShown)
  {
    image->SetTint(Series(kStoneTint), C2DBattleImg::kTintGrow);
    // The unit was stone before it turned, so the tint is shown in full instead of growing a
    // second time.
    image->JumpTintToEnd();
  }
}

void CBatPlayback::PlayLeave()
{
  bool attacker = false;
  int position = 0;
  const CBatViewer::SUnit* unit = m_screen.FindUnit(m_result.actingUnitId, &attacker, &position);
  if (unit == nullptr)
    return;
  // The unit's picture goes and a mark covers its whole slot rectangle, both slots for a large
  // unit. The name is built from size and side: "RETRTLA" is a large attacker. EndOfResult spares
  // this marker when it clears the others.
  m_screen.Remove(BattleLayout::UnitDepth(attacker, position));
  const char* mark = unit->large ? (attacker ? "RETRTLA" : "RETRTLD") : (attacker ? "RETRTSA" : "RETRTSD");
  m_screen.SetMarker(attacker, position, mark, kMarkRetreated, m_screen.UnitRectOf(attacker, position));
}

// Ends a paralysis or petrification: the flag goes at once, while marker, face and text wait for
// OnThawEnd after the clip.
void CBatPlayback::PlayThaw(bool petrification)
{
  bool attacker = false;
  int position = 0;
  CBatViewer::SUnit* unit = m_screen.FindUnit(m_result.actingUnitId, &attacker, &position);
  if (unit == nullptr)
    return;
  if (petrification)
  {
    // Cleared before the tint turns back, since OnTintEnd would otherwise put the stone tint on
    // again.
    unit->petrifyShown = false;
    if (C2DBattleImg* image = m_screen.UnitImageOf(attacker, position))
      if (image->GetTintDirection() == C2DBattleImg::kTintGrow)
        image->ReverseTint();
  }
  else
    unit->paralysisShown = false;
  PlaySound(petrification ? CKelUnitImgs::GetUnpetrifySound() : CKelUnitImgs::GetUnparalyzeSound());
  // The same depth as the lasting effect left by OnFreezeEnd, whose place the thaw clip takes.
  const int depth = BattleLayout::UnitDepth(attacker, position) + BattleLayout::kStillEffectOffset;
  CSmackAnim* clip = m_screen.m_anims.GetSingle(std::string(petrification ? "UPETRIFY" : "UPARALYZ") +
                                                SizeSuffix(unit->large));
  if (clip == nullptr)
  {
    OnThawEnd(depth, &unit->unit);
    return;
  }
  // The result lasts until the clip ends: counted, so that the clip's end
  // cannot finish a later result.
  m_finish.Start();
  auto* anim = new CBattleAnim(
      clip, &m_screen.m_fieldRect, nullptr, -1,
      new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnThawEnd, depth, &unit->unit), 0, false);
  m_screen.PutOnFoot(depth, attacker, position, anim);
}

void CBatPlayback::OnThawEnd(int depth, const CKelmoraID* unitId)
{
  m_screen.Remove(depth);
  bool attacker = false;
  int position = 0;
  if (unitId != nullptr && m_screen.FindUnit(*unitId, &attacker, &position))
  {
    m_screen.ClearMarker(attacker, position);
    // The unit may have died in the meantime; a dead portrait must not turn normal again.
    if (CBatFaceImage* face = m_screen.FaceOf(attacker, position);
        face != nullptr && face->GetMode() != kFaceDead)
      face->SetMode(kFaceNormal);
    m_screen.SetEffectText(attacker, position, std::string());
  }
  // Reached in two ways: after the clip, which was counted and needs its Done, or straight from
  // PlayThaw with nothing running, where Done would do nothing and the countdown has to be armed.
  if (m_finish.GetRunning() > 0)
    m_finish.Done();
  else
    m_finish.Arm();
}

// Lets the units named in the entries fall together, each losing all it has left: one with 45 hit
// points shows "-45". The entries' own amounts are not used.
void CBatPlayback::PlaySurrender()
{
  std::vector<CKelmoraID> types;
  for (const BattleResultEntry& entry : m_result.entries)
  {
    bool attacker = false;
    int position = 0;
    CBatViewer::SUnit* unit = m_screen.FindUnit(entry.unitId, &attacker, &position);
    // A unit not shown on the battlefield has no part in the fall; a unit
    // shown without its clip still falls.
    if (unit == nullptr || unit->hp <= 0 || unit->hidden)
      continue;
    m_screen.SetEffectText(
        attacker, position,
        FillText(Text(TextId::kBattleHitChange), "%DAMAGE%", "-" + std::to_string(unit->hp)));
    // After the text, which needs the old value, and before Recoil, whose check then finds the
    // unit dead.
    unit->hp = 0;
    StartFaceEffect(attacker, position, kFaceHit);
    Tint(attacker, position, kDamageTint);
    Recoil(attacker, position);
    if (std::find(types.begin(), types.end(), unit->type) == types.end())
      types.push_back(unit->type);
  }
  m_lastHits = HitSounds{};
  for (const CKelmoraID& type : types)
  {
    // One sound for each type, however many units of it fall; the list is kept in m_lastHits as
    // after an attack.
    m_lastHits.hits.emplace_back(type, 1);
    PlaySound(CKelUnitImgs::GetBaseName(type, false, true));
  }
}

// One pass of the screen's idle loop. Deaths come first, so that units which fell during the
// result are graves before EndOfResult runs in the same pass.
bool CBatPlayback::Idle()
{
  ProcessDeaths();
  if (m_upgradeDone)
  {
    // Left to this pass by OnUpgradeAnimEnd, which runs inside the last clip's own end handler.
    m_screen.Remove(BattleLayout::kUpgradeDirectorDepth);
    m_upgradeDone = false;
  }
  if (m_finish.Step())
    EndOfResult();
  return true;
}

// Clears up after the result. In a finished battle it also strips the markers, except those of
// units that retreated, and moves on to experience and upgrades; otherwise only the boost markers
// are refreshed.
void CBatPlayback::EndOfResult()
{
  // The whole ranges are removed, six depths for each kind, whether or not PlaceDirectors filled
  // them.
  for (const int first : {BattleLayout::kSpellDirectorDepth, BattleLayout::kParalysisDirectorDepth,
                          BattleLayout::kPetrifyDirectorDepth})
    for (int depth = first; depth < first + BattleLayout::kDirectorsPerKind; ++depth)
      m_screen.Remove(depth);
  if (m_screen.m_ended)
  {
    for (const bool attacker : {true, false})
      for (int p = 0; p < BattleLayout::kPositions; ++p)
        if (m_screen.UnitAt(attacker, p).marker != kMarkRetreated)
          m_screen.ClearMarker(attacker, p);
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      m_screen.Remove(BattleLayout::kSelectionDepth + p);
    m_screen.Remove(BattleLayout::kActingMarkDepth);
    ShowExperience();
    StartUpgrades();
  }
  else
    m_screen.RefreshBoostMarkers();
  // With nobody to upgrade, StartUpgrades has already called EndBattle by this point.
  if (m_screen.m_notify != nullptr)
    m_screen.m_notify->OnResultShown();
  // The refreshes held behind the last result are in now: a unit that
  // gained enough experience may wait for a building.
  if (m_screen.m_ended)
    m_screen.ShowWaitingMarks();
}

// Marks the units that gained experience according to the final state; those with a gain of 0 keep
// their face and text.
void CBatPlayback::ShowExperience()
{
  for (const BattleUnitEntry& entry : m_screen.m_state.GetUnitEntries())
  {
    bool attacker = false;
    int position = 0;
    if (entry.xpGain == 0 || !m_screen.FindUnit(entry.unitId, &attacker, &position))
      continue;
    if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
      face->SetMode(kFacePromoted);
    m_screen.SetEffectText(attacker, position,
                           FillText(Text("X008TA0005"), "%GAIN%", std::to_string(entry.xpGain)));
  }
}

// Starts the change to a new type for the gathered upgrades: a tint grows over the old picture and
// OnUpgradeTintEnd swaps it. The clips over the units are counted in m_upgradesRunning, not in
// m_finish, as the result is already finished.
void CBatPlayback::StartUpgrades()
{
  CSmackAnim* clip = m_screen.m_anims.GetSingle("UPGRADE.SMK");
  // One handler for all upgrades, made before the loop because a unit without a picture uses it
  // there. Whoever finishes its tint first takes it, so EndBattle is called once.
  m_endBattle.reset(new CMoveHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnEndBattle, false, 0));
  bool started = false;
  for (const UnitUpgrade& upgrade : m_upgrades)
  {
    bool attacker = false;
    int position = 0;
    CBatViewer::SUnit* unit = m_screen.FindUnit(upgrade.unit, &attacker, &position);
    if (unit == nullptr)
      continue;
    C2DBattleImg* image = m_screen.ShowStill(attacker, position, attacker);
    m_screen.SetEffectText(attacker, position, Text("X005TA0434"));
    m_screen.Remove(BattleLayout::WaitingMarkDepth(attacker, position));
    if (image == nullptr)
    {
      // No picture to tint, so the swap happens now. It still counts as started, or EndBattle
      // would be called a second time below.
      OnUpgradeTintEnd(attacker, position, &upgrade.type);
      started = true;
      continue;
    }
    image->SetTint(Series(kUpgradeTint), C2DBattleImg::kTintGrow);
    image->SetTintEndHandler(new CMoveHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnUpgradeTintEnd,
                                                                 attacker, position, &upgrade.type));
    started = true;
    if (clip == nullptr)
      continue;
    ++m_upgradesRunning;
    const int depth = BattleLayout::UnitDepth(attacker, position) + BattleLayout::kUpgradeOffset;
    auto* anim = new CBatSharedAnim(
        clip, &m_screen.m_fieldRect, nullptr, -1,
        new CEndOfAnimHandlerTempl<CBatPlayback>(this, &CBatPlayback::OnUpgradeAnimEnd, depth));
    m_screen.PutOnFoot(depth, attacker, position, anim);
  }
  m_upgrades.clear();
  // All the images share this one clip, so a single director and a single sound do for any number
  // of upgrades.
  if (clip != nullptr && m_upgradesRunning > 0)
  {
    m_screen.Put(BattleLayout::kUpgradeDirectorDepth,
                 POINT{m_screen.m_viewRect.left, m_screen.m_viewRect.top}, new CBatSharedAnimDirector(clip));
    PlaySound(CKelUnitImgs::GetUpgradeSound());
  }
  if (!started)
  {
    // Nobody to upgrade: the battle ends at once.
    m_endBattle.reset();
    m_screen.EndBattle();
  }
}

void CBatPlayback::OnUpgradeAnimEnd(int depth, const CKelmoraID*)
{
  m_screen.Remove(depth);
  // Only a flag is set: the director is removed by the next Idle, once the last clip has ended.
  if (m_upgradesRunning > 0 && --m_upgradesRunning == 0)
    m_upgradeDone = true;
}

// Replaces the old unit with its new type: picture, portrait, type and hit points. The new picture
// starts fully tinted and the tint fades, so the swap happens under cover of the colour. A null
// type changes nothing.
void CBatPlayback::OnUpgradeTintEnd(bool attacker, int position, const CKelmoraID* type)
{
  CBatViewer::SUnit& unit = m_screen.UnitAt(attacker, position);
  if (type == nullptr)
    return;
  const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  CSmackAnim* clip = images ? images->GetUnitClip(*type, attacker, true) : nullptr;
  const int depth = BattleLayout::UnitDepth(attacker, position);
  if (clip != nullptr)
  {
    // The image does not own its clip, so the clip is stored with the screen.
    m_screen.m_upgradeClips.emplace_back(clip);
    auto* image = new CBattleImage(clip, &m_screen.m_fieldRect);
    image->SetTint(Series(kUpgradeTint), C2DBattleImg::kTintBack);
    // The first new picture takes over the handler, and the battle ends when its tint has faded;
    // later ones find m_endBattle empty.
    if (m_endBattle)
      image->SetTintEndHandler(m_endBattle.release());
    m_screen.PutOnFoot(depth, attacker, position, image);
  }
  else if (m_endBattle)
  {
    // There is no tint to wait for. The handler is moved out first, so m_endBattle is already
    // empty while the battle's end is being handled.
    std::unique_ptr<CMoveHandler> end = std::move(m_endBattle);
    end->OnMoveEnd();
  }
  if (CBatFaceImage* face = m_screen.FaceOf(attacker, position))
  {
    if (images)
      face->SetFace(images->GetUnitFace(*type, attacker));
    face->SetMode(kFacePromoted);
  }
  unit.type = *type;
  // The new type comes with full hit points. If the type is unknown or is not a soldier, the old
  // figures stay.
  if (IUsUnit* newType = FindGameUnitType(*type))
    if (const auto* soldier = dynamic_cast<IUsSoldier*>(newType->GetExtension(IUsSoldier::kKey)))
    {
      unit.maxHp = soldier->GetHitPoints();
      unit.hp = unit.maxHp;
    }
}

void CBatPlayback::OnEndBattle(bool, int, const CKelmoraID*)
{
  m_screen.EndBattle();
}

void CBatPlayback::PlaySound(const std::string& name)
{
  if (name.empty())
    return;
  // Recorded even when there is no sound system to play it; an empty name is neither recorded nor
  // played.
  m_played.push_back(name);
  if (const SmartPtr<BattleSounds> sounds = BattleSounds::Get())
    sounds->PlaySound(name.c_str(), nullptr);
}
