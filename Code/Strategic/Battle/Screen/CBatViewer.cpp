/*
 * Shows a battle as pictures in a small engine map, each kept under its own depth number, and
 * turns the player's clicks into battle actions. The constructor measures the dialog, builds the
 * engine, reads the units and loads the clips before it lays the first pictures, since each step
 * uses what earlier ones stored. ChooseAction opens a turn by filling the targets and enabling
 * buttons; a choice clears them again and goes out through m_notify. Results are handed to the
 * playback object, which an idle handler drives. EndBattle swaps the action buttons for a close
 * button, and closing schedules the viewer's deletion.
 */
#include "Strategic/Battle/Screen/CBatViewer.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineDisplay.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/UnitLookups.h"
#include "Sound/BattleSounds.h"
#include "Sound/CKelMusic.h"
#include "Strategic/Battle/Images/C2DBattleImg.h"
#include "Strategic/Battle/Images/CBatFaceImage.h"
#include "Strategic/Battle/Images/CBatMiscAnim.h"
#include "Strategic/Battle/Images/CBatMiscImage.h"
#include "Strategic/Battle/Images/CBatText.h"
#include "Strategic/Battle/Images/CBattleAnim.h"
#include "Strategic/Battle/Images/CBattleImage.h"
#include "Strategic/Battle/Images/CBattleRedraw.h"
#include "Strategic/Battle/Layout/BattleLayout.h"
#include "Strategic/Battle/Playback/CBatPlayback.h"
#include "Strategic/Battle/Playback/PlaybackRules.h"
#include "Strategic/Battle/Screen/IBatNotify.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr const char* kDialog = "DLG_BATTLE";
constexpr std::int32_t kEscape = 27;
constexpr std::uint16_t kEnter = 13;
constexpr int kCursorField = 34;
constexpr int kCursorTarget = 35;
constexpr int kCursorNormal = 0;
// The muted frame of a unit's place that nobody takes, as the stack
// screens draw theirs.
constexpr std::uint32_t kEmptyPlaceColour = 0x506C8C;
// The status bits the screen reads.
constexpr int kBitDead = 1;
constexpr int kBitHidden = 9;

// The highlight string is the key under which Preload stores the clip, so the spelling must agree
// in both places. The action number is matched against the set given to ChooseAction, and depth is
// where the highlight is put and later removed.
struct SButton
{
  const char* name;
  const char* highlight;
  int depth;
  int action;
};
// By action: 1 skip, 2 retreat, 3 surrender.
constexpr SButton kButtons[] = {{"BTN_SKIP", "FSKIP.SMK", BattleLayout::kButtonHighlightDepth + 1, 1},
                                {"BTN_RETREAT", "FRETREAT.SMK", BattleLayout::kButtonHighlightDepth + 2, 2},
                                {"BTN_SURRENDER", "FSURREND.SMK", BattleLayout::kButtonHighlightDepth, 3}};

// The bit is an index, not a mask: bit 9 tests the value 0x200.
bool HasBit(const BattleUnitEntry& entry, int bit)
{
  return (entry.status & (1u << bit)) != 0;
}

// The rectangle is copied before the control is deleted, because remove is meant for placeholders
// that merely mark out an area. A missing dialog or control gives an all-zero rectangle, not an
// error.
RECT ControlRect(CDialogInterf* dialog, const std::string& name, bool remove)
{
  RECT rect{0, 0, 0, 0};
  if (dialog == nullptr)
    return rect;
  if (CInterface* control = dialog->FindControl(name.c_str()))
  {
    rect = control->GetRect();
    if (remove)
      dialog->DeleteControl(name.c_str());
  }
  return rect;
}

std::string Numbered(const char* pattern, int n)
{
  char name[32];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// The static holder keeps a reference to the image set, so the raw pointer stays usable after the
// return. The result may be null, and callers check for that before they ask for a picture.
CKelUnitImgs* UnitImages()
{
  static SmartPtr<CKelUnitImgs> images;
  images = CKelUnitImgs::Get();
  return images.Get();
}
} // namespace

// The playback object must exist before Preload, which asks it for attack kinds. ReadLayout sets
// the field rectangle that CreateEngine fills, and ReadUnits sets the sizes that CentreFormation
// needs. CentreFormation in turn must come before any unit is placed, since it sets the drop added
// to every foot point. A null local player leaves m_localPlayer empty: no waiting marks are drawn
// and the outcome names the winning side.
CBatViewer::CBatViewer(const CKelmoraID* localPlayer, const CBattleState& state, IKelmoraObjectMap* objectMap,
                       int background, IBatNotify* notify, bool withChat)
    : CPopupInterf(kDialog, 0), m_map(objectMap), m_notify(notify), m_state(state)
{
  if (localPlayer != nullptr)
    m_localPlayer = *localPlayer;
  m_playback = std::make_unique<CBatPlayback>(*this);
  if (const SmartPtr<BattleSounds> sounds = BattleSounds::Get())
    sounds->Load();
  ReadLayout(withChat);
  CreateEngine(background);
  ReadUnits();
  CentreFormation();
  // The old music is silent while clips and sounds load; the battle music starts once the first
  // pictures are laid.
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Stop();
  Preload();
  ShowInitialState();
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->PlayBattleMusic();
  // Registered last, so that the first idle pass finds the units, clips and pictures in place.
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    m_idleHandler = shell->AddIdleHandler(new CIdleHandlerTempl<CBatViewer>(this, &CBatViewer::OnIdle));
}

// The idle handler goes first, so no pass can reach the playback object after it is destroyed.
// m_images borrows its pointers from the engine's map and is cleared without deleting anything.
// The clips are dropped after the engine, because pictures in the engine were built on them.
CBatViewer::~CBatViewer()
{
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    if (m_idleHandler != 0)
      shell->RemoveIdleHandler(m_idleHandler);
  m_box.reset();
  m_playback.reset();
  // The redraw object was given this viewer's address and is shared with the engine through a
  // smart pointer, so the link is cut while both still exist.
  if (m_redraw != nullptr)
    m_redraw->Detach();
  m_images.clear();
  m_engine.reset();
  m_upgradeClips.clear();
  m_anims.Clear();
  if (const SmartPtr<BattleSounds> sounds = BattleSounds::Get())
    sounds->Unload();
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Resume();
}

// Icons, items, field and chat area are placeholders: their controls are deleted once measured and
// engine pictures take over the space. The slots and walls stay as controls. Without a dialog the
// rectangles remain zero and no button is bound.
void CBatViewer::ReadLayout(bool withChat)
{
  CDialogInterf* dialog = GetDialog();
  // The walls and the unit slots that stay pictures show the screen's
  // artwork where they hold no image: an empty slot is its frame, not a
  // black box.
  PaintBehindControls(
      dialog, painted::kPictures,
      [this] { return new CEraseBgHandlerTempl<CBatViewer>(this, &CBatViewer::EraseDialogBackground); });
  for (int p = 0; p < BattleLayout::kPositions; ++p)
  {
    m_slots[0][p] = ControlRect(dialog, Numbered("IMG_LSLOT%d", p), false);
    m_slots[1][p] = ControlRect(dialog, Numbered("IMG_RSLOT%d", p), false);
    m_icons[0][p] = ControlRect(dialog, Numbered("IMG_LICON%d", p), true);
    m_icons[1][p] = ControlRect(dialog, Numbered("IMG_RICON%d", p), true);
  }
  // The item pictures are numbered through both sides: 1 and 2 belong to the first index, 3 and 4
  // to the second.
  for (int i = 0; i < 2; ++i)
  {
    m_itemRects[0][i] = ControlRect(dialog, Numbered("IMG_ITEM%d", 1 + i), true);
    m_itemRects[1][i] = ControlRect(dialog, Numbered("IMG_ITEM%d", 3 + i), true);
  }
  m_fieldRect = ControlRect(dialog, "IMG_BATTLE_FIELD", true);
  m_chatRect = ControlRect(dialog, "IMG_CHAT_AREA", true);
  if (dialog == nullptr)
    return;
  if (!withChat)
    GiveChatRoomToField(dialog);
  // Wall 6 is measured only now, because GiveChatRoomToField can move the walls down and the view
  // has to reach their new bottom edge.
  const RECT wall6 = ControlRect(dialog, "IMG_WALL6", false);
  // This rectangle is the origin of the engine's plane: Put subtracts its left and top from screen
  // points. The margin of 4 matches the offset in CornerOf, so a ring on m_slots[0][1] lands at
  // plane point 0, 0 and is not cut off.
  m_viewRect = RECT{m_slots[0][1].left - 4, m_slots[0][1].top - 4, m_slots[1][5].right + 4, wall6.bottom};
  BindButton(dialog, "BTN_SKIP", kDialog, new CButtonIntHandlerTempl<CBatViewer>(this, &CBatViewer::OnSkip));
  BindButton(dialog, "BTN_RETREAT", kDialog,
             new CButtonIntHandlerTempl<CBatViewer>(this, &CBatViewer::OnRetreat));
  BindButton(dialog, "BTN_SURRENDER", kDialog,
             new CButtonIntHandlerTempl<CBatViewer>(this, &CBatViewer::OnSurrender));
  // The buttons stay disabled until ChooseAction enables the ones allowed for the acting unit.
  for (const SButton& button : kButtons)
    EnableButton(button.name, false);
  // The close button is removed here and created again by EndBattle; HasCloseButton relies on this
  // to tell whether the battle is over.
  dialog->DeleteControl("BTN_CLOSE");
}

// The field grows down to the bottom of the chat area and the walls move by the same amount. With
// a field bottom of 440 and a chat bottom of 560, the field ends at 560 and each wall below kWalls
// shifts by 120. If the chat area ends no lower than the field, nothing moves, though the chat
// input is still deleted.
void CBatViewer::GiveChatRoomToField(CDialogInterf* dialog)
{
  dialog->DeleteControl("EDIT_BCHAT");
  const int grown = m_chatRect.bottom - m_fieldRect.bottom;
  if (grown <= 0)
    return;
  m_fieldRect.bottom += grown;
  for (int n = 1; n < BattleLayout::kWalls; ++n)
    if (CInterface* wall = dialog->FindControl(Numbered("IMG_WALL%d", n).c_str()))
    {
      const RECT& rect = wall->GetRect();
      wall->SetRect(RECT{rect.left, rect.top + grown, rect.right, rect.bottom + grown});
    }
  CInterface* capital = dialog->FindControl(Numbered("IMG_WALL%d", BattleLayout::kWalls).c_str());
  if (capital == nullptr)
    return;
  const RECT rect = capital->GetRect();
  // The last wall keeps its height on the screen. Only when the grown field would run into it is
  // it narrowed, to start at the right-hand item column and end no further right than slot 5.
  if (!BattleLayout::Overlaps(rect, m_fieldRect))
    return;
  const RECT& column = m_itemRects[1][0];
  capital->SetRect(RECT{column.left, rect.top, std::min(rect.right, m_slots[1][5].right), rect.bottom});
}

void CBatViewer::CreateEngine(int background)
{
  // The raw pointer is kept beside the engine's smart pointer so that the destructor can detach
  // the object; it holds no reference of its own and must not be used once the engine is gone.
  m_redraw = new CBattleRedraw(this);
  // The engine's ground is empty: the dialog shows where no picture lies.
  m_engine = std::make_unique<C2DEngine>(new CBatMiscImage(nullptr, RECT{0, 0, 0, 0}), CUIManager::Get(),
                                         SmartPtr<I2DEngineRedraw>(m_redraw));
  CKelUnitImgs* images = UnitImages();
  if (images == nullptr)
    return;
  // Backgrounds come in pairs, the even number for the ground and the next one for the foreground.
  // A background of 4 or 5 therefore gives pictures 4 and 5 alike.
  const int kind = background & ~1;
  if (CImageRleProxy* back = images->GetCombatBackground(kind))
    Put(BattleLayout::kBackgroundDepth, POINT{m_fieldRect.left, m_fieldRect.top},
        new CBatMiscImage(back, m_fieldRect));
  // The background hangs from the field's top, so a shorter field shows
  // less ground; the foreground's tufts stand on its bottom edge.
  if (CImageRleProxy* front = images->GetCombatBackground(kind + 1))
  {
    // The top is measured up from the field's bottom: a field from 100 to 400 with a picture 80
    // high puts it at 320. A picture taller than the field is held at the field's top.
    const RECT edge{m_fieldRect.left, std::max(m_fieldRect.top, m_fieldRect.bottom - front->GetHeight()),
                    m_fieldRect.right, m_fieldRect.bottom};
    Put(BattleLayout::kForegroundDepth, POINT{edge.left, edge.top}, new CBatMiscImage(front, edge));
  }
}

// Hit points come from the battle state, while the maximum, the size and the type come from the
// scenario's unit. A unit that the object map does not know still takes its place, but keeps the
// default type, maximum and size.
void CBatViewer::ReadUnits()
{
  for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
  {
    // Places run below kPositions, and the slot arrays are indexed by them. The later loops over
    // the unit entries repeat this check for the same reason.
    if (entry.position >= BattleLayout::kPositions)
      continue;
    SUnit& unit = UnitAt(entry.side != 0, entry.position);
    unit.unit = entry.unitId;
    unit.used = true;
    unit.hidden = HasBit(entry, kBitHidden);
    unit.hp = entry.hitPoints;
    const CKelUnit* scenarioUnit = FindObjectAs<CKelUnit>(m_map, &entry.unitId);
    if (scenarioUnit != nullptr && scenarioUnit->GetUnitType() != nullptr &&
        scenarioUnit->GetUnitType()->GetId() != nullptr)
      unit.type = *scenarioUnit->GetUnitType()->GetId();
    if (const IUsSoldier* soldier = GetUnitSoldier(scenarioUnit))
    {
      unit.maxHp = soldier->GetHitPoints();
      unit.large = !soldier->IsSizeSmall();
    }
  }
}

// Fills m_anims under the names and units that the screen asks for later. A lookup that finds no
// clip gives null, and ShowStill or ChooseAction then shows no picture, so a key changed here must
// change there too.
void CBatViewer::Preload()
{
  CKelUnitImgs* images = UnitImages();
  if (images == nullptr)
    return;
  m_anims.PutSingle("CROIX.SMK", images->GetCrossClip(true));
  m_anims.PutSingle("UPGRADE.SMK", images->GetUpgradeClip(true));
  m_anims.PutSingle("HEAALL.SMK", images->GetSelectionClip(2, true, true));
  m_anims.PutSingle("SELALL.SMK", images->GetSelectionClip(2, false, true));
  m_anims.PutSingle("PLYLARGE.SMK", images->GetPlayerClip(true, true));
  m_anims.PutSingle("PLYSMALL.SMK", images->GetPlayerClip(false, true));
  m_anims.PutSingle("FSURREND.SMK", images->GetSurrenderClip());
  m_anims.PutSingle("FSKIP.SMK", images->GetSkipClip());
  m_anims.PutSingle("FRETREAT.SMK", images->GetRetreatClip());
  bool paralysis = false, petrification = false;
  const SmartPtr<BattleSounds> sounds = BattleSounds::Get();
  for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
  {
    // Dead and hidden units get no clips of their own; a dead one is shown by the shared cross
    // clip loaded above.
    if (HasBit(entry, kBitDead) || HasBit(entry, kBitHidden) || entry.position >= BattleLayout::kPositions)
      continue;
    const bool attacker = entry.side != 0;
    const SUnit& unit = UnitAt(attacker, entry.position);
    // The kind is asked against the opposite side, because what a fear attack does depends on the
    // group it strikes. The answer decides whether the paralysis and petrification clips are
    // loaded at all.
    const PlaybackRules::Kind kind = m_playback->AttackKindOf(unit.unit, !attacker);
    paralysis = paralysis || kind == PlaybackRules::Kind::Paralyze;
    petrification = petrification || kind == PlaybackRules::Kind::Petrify;
    m_anims.PutMove(unit.unit, true, images->GetUnitClip(unit.type, true, true));
    m_anims.PutMove(unit.unit, false, images->GetUnitClip(unit.type, false, true));
    m_anims.PutSpell(unit.unit, attacker, images->GetSpellClip(unit.type, attacker, true));
    // Individual clips are stored by unit type and side, so two units of one type on the same side
    // load them once.
    if (!m_anims.HasIndividual(unit.type, attacker))
    {
      std::vector<CSmackAnim*> variants;
      images->GetIndivClips(unit.type, attacker, variants, true);
      m_anims.PutIndividual(unit.type, attacker, variants);
    }
    m_anims.PutSelection(attacker, entry.position, false,
                         images->GetSelectionClip(unit.large ? 1 : 0, false, true));
    m_anims.PutSelection(attacker, entry.position, true,
                         images->GetSelectionClip(unit.large ? 1 : 0, true, true));
    // Three of the four combinations of move and hit are preloaded; the pair with both set is left
    // out.
    if (sounds)
      for (const bool move : {true, false})
        for (const bool hit : {false, true})
          if (!(move && hit))
            sounds->Preload(CKelUnitImgs::GetBaseName(unit.type, move, hit).c_str());
    if (sounds)
      sounds->Preload(CKelUnitImgs::GetIndivSpellName(unit.type).c_str());
  }
  // Both sizes are loaded whatever units stand on the field. The suffix completes the key, so the
  // large paralysis clip is found as "PARALYZEL".
  for (const bool large : {false, true})
  {
    const char* suffix = large ? "L" : "S";
    if (paralysis)
    {
      m_anims.PutSingle(std::string("PARALYZE") + suffix, images->GetParalyzeClip(large, true));
      m_anims.PutSingle(std::string("PARASTIL") + suffix, images->GetParalyzedClip(large, true));
      m_anims.PutSingle(std::string("UPARALYZ") + suffix, images->GetUnparalyzeClip(large, true));
    }
    if (petrification)
    {
      m_anims.PutSingle(std::string("PETRIFY") + suffix, images->GetPetrifyClip(large, true));
      m_anims.PutSingle(std::string("PETRSTIL") + suffix, images->GetPetrifiedClip(large, true));
      m_anims.PutSingle(std::string("UPETRIFY") + suffix, images->GetUnpetrifyClip(large, true));
    }
  }
}

// Lays the first picture for each unit: a cross for the dead, a still for the living and nothing
// on the field for the hidden. Face and texts are placed for all of them, hidden units included.
// The texts start empty but must exist, because SetEffectText and Draw fill a text that is already
// there and do not create one.
void CBatViewer::ShowInitialState()
{
  CKelUnitImgs* images = UnitImages();
  for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
  {
    if (entry.position >= BattleLayout::kPositions)
      continue;
    const bool attacker = entry.side != 0;
    const int p = entry.position;
    const SUnit& unit = UnitAt(attacker, p);
    const bool dead = HasBit(entry, kBitDead);
    if (!unit.hidden)
    {
      if (dead)
      {
        CSmackAnim* cross = m_anims.GetSingle("CROIX.SMK");
        auto* grave = new CBattleAnim(cross, &m_fieldRect, nullptr, -1, nullptr, 0, false);
        Put(BattleLayout::UnitDepth(attacker, p),
            BattleLayout::PlaceOnFoot(FootOf(attacker, p), grave->GetWidth(), grave->GetHeight()), grave);
      }
      else
        ShowStill(attacker, p, attacker);
    }
    const RECT rect = UnitRectOf(attacker, p);
    CFaceImg* face = nullptr;
    if (images != nullptr)
      face = dead ? images->GetUnitFaceDead(unit.type, attacker)
                  : images->GetUnitFaceWounded(unit.type, 100, attacker);
    auto* faceImage = new CBatFaceImage(rect, face, -1, nullptr);
    if (dead)
      faceImage->SetMode(PlaybackRules::kFaceDead);
    faceImage->SetWoundPercent(BattleLayout::WoundPercent(unit.hp, unit.maxHp));
    Put(BattleLayout::FaceDepth(attacker, p, unit.large), POINT{rect.left, rect.top}, faceImage);
    Put(BattleLayout::EffectTextDepth(attacker, p, unit.large), POINT{rect.left, rect.top},
        new CBatText("", rect, CBatText::EInk::kLightOnShadow));
    const RECT hp = BattleLayout::HitPointRect(m_icons[Side(attacker)], attacker, p, unit.large);
    Put(BattleLayout::HitPointDepth(attacker, p), POINT{hp.left, hp.top},
        new CBatText("", hp, CBatText::EInk::kLightOnShadow));
  }
  ShowBattleItems();
  ShowWalls();
  ShowUnitMarks();
}

// Place counts the items found, not the equipment slots: when slot 0 is empty and slot 1 holds an
// item, that item becomes item 0 on the screen. The same index is used for m_items, the rectangle
// and the depth.
void CBatViewer::ShowBattleItems()
{
  for (const bool attacker : {true, false})
  {
    const CKelmoraID group = attacker ? m_state.GetAttackerGroupId() : m_state.GetDefenderGroupId();
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map, &group);
    if (stack == nullptr)
      continue;
    int place = 0;
    for (int slot = 0; slot < 2; ++slot)
    {
      const CKelmoraID* item = stack->GetEquippedItem(slot);
      if (item == nullptr || !item->IsValid())
        continue;
      m_items[Side(attacker)][place] = *item;
      ShowItemIcon(attacker, place, *item);
      ++place;
    }
  }
}

void CBatViewer::ShowItemIcon(bool attacker, int place, const CKelmoraID& item)
{
  const CKelItem* object = FindObjectAs<CKelItem>(m_map, &item);
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (object == nullptr || object->GetItemType() == nullptr || !icons)
    return;
  KelmoraIconImgs::ImageList list;
  icons->GetItemIcon(list, *object->GetItemType());
  // The list hands over raw images, so each is wrapped at once. The first is released to the new
  // picture, and the rest are deleted when the function returns, on the early return too.
  std::vector<std::unique_ptr<ITransImage>> owned;
  for (ITransImage* image : list)
    owned.emplace_back(image);
  if (owned.empty() || owned.front() == nullptr)
    return;
  const RECT& rect = m_itemRects[Side(attacker)][place];
  Put(BattleLayout::ItemDepth(attacker, place), POINT{rect.left, rect.top},
      new CBatMiscImage(owned.front().release(), rect));
}

// The defending group may be the city itself or a stack inside one, so the id is tried as a city
// first and then through the stack. Null means that no city was found, and ShowWalls then leaves
// the wall controls as they are.
const CFortification* CBatViewer::DefenderCity() const
{
  const CKelmoraID group = m_state.GetDefenderGroupId();
  if (const CFortification* city = FindObjectAs<CFortification>(m_map, &group))
    return city;
  const CKelStack* stack = FindObjectAs<CKelStack>(m_map, &group);
  return stack != nullptr ? FindObjectAs<CFortification>(m_map, stack->GetInsideId()) : nullptr;
}

void CBatViewer::ShowWalls()
{
  CDialogInterf* dialog = GetDialog();
  const CFortification* city = DefenderCity();
  if (dialog == nullptr || city == nullptr)
    return;
  const auto* village = dynamic_cast<const CKelVillage*>(city);
  // A city that is not a village is passed as true with size 0; a village is passed as false with
  // its own size. Walls numbered above the resulting count are deleted from the dialog.
  const int shown =
      BattleLayout::CityWallCount(village == nullptr, village != nullptr ? village->GetVillageSize() : 0);
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  for (int n = 1; n <= BattleLayout::kWalls; ++n)
  {
    const std::string name = Numbered("IMG_WALL%d", n);
    if (n > shown)
    {
      dialog->DeleteControl(name.c_str());
      continue;
    }
    auto* wall = dynamic_cast<CPictureInterf*>(dialog->FindControl(name.c_str()));
    if (wall != nullptr && icons)
    {
      // Wall numbers start at 1 but the icon index starts at 0, hence n - 1. The last wall has its
      // own icon.
      wall->SetImage(n == BattleLayout::kWalls ? icons->GetCapitalWallIcon() : icons->GetCityWallIcon(n - 1));
      wall->Invalidate();
    }
  }
}

void CBatViewer::EraseDialogBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  CopyBackgroundRect(display, offset, rect, GetBackground());
}

void CBatViewer::ShowUnitMarks()
{
  // The order must match the three flags filled by GetUnitEffectFlags below, since one index picks
  // the flag, the picture and the depth.
  static constexpr const char* kEffectMarks[] = {"SPBOOST", "SPLOWER", "PTBOOST"};
  for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
  {
    if (entry.position >= BattleLayout::kPositions || HasBit(entry, kBitDead))
      continue;
    const bool attacker = entry.side != 0;
    const int p = entry.position;
    bool flags[3] = {false, false, false};
    if (GetUnitEffectFlags(entry.unitId, &flags[0], &flags[1], &flags[2], m_map))
      for (int kind = 0; kind < 3; ++kind)
        if (flags[kind])
          PutMark(BattleLayout::EffectMarkDepth(attacker, p, kind), kEffectMarks[kind],
                  UnitRectOf(attacker, p));
  }
  ShowWaitingMarks();
}

// Can be called again as the battle goes on: PutMark replaces whatever lies at the same depth, so
// marks do not pile up. It adds marks but takes none away from a unit that has stopped waiting.
void CBatViewer::ShowWaitingMarks()
{
  if (!m_localPlayer)
    return;
  // The attacker's group first, then the defender's.
  for (const bool attacker : {true, false})
    for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
    {
      if (entry.position >= BattleLayout::kPositions || (entry.side != 0) != attacker ||
          HasBit(entry, kBitDead))
        continue;
      const SUnit& unit = UnitAt(attacker, entry.position);
      // A unit fallen on this screen is a grave whatever the record says.
      if (!unit.used || unit.hp <= 0)
        continue;
      if (IsUnitWaitingForBuilding(entry.unitId, *m_localPlayer, m_map))
        PutMark(BattleLayout::WaitingMarkDepth(attacker, entry.position), "RUPGRAD",
                MarkRectOf(attacker, entry.position));
    }
}

// Searches the attacker's side first. The two outputs are written only when the unit is found, so
// the caller has to initialise them.
CBatViewer::SUnit* CBatViewer::FindUnit(const CKelmoraID& unit, bool* attacker, int* position)
{
  for (const bool side : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      if (UnitAt(side, p).used && UnitAt(side, p).unit == unit)
      {
        *attacker = side;
        *position = p;
        return &UnitAt(side, p);
      }
  return nullptr;
}

IUsSoldier* CBatViewer::SoldierOf(const CKelmoraID& unit) const
{
  return GetUnitSoldier(FindObjectAs<CKelUnit>(m_map, &unit));
}

RECT CBatViewer::UnitRectOf(bool attacker, int position) const
{
  return BattleLayout::UnitRect(m_slots[Side(attacker)], attacker, position,
                                UnitAt(attacker, position).large);
}

RECT CBatViewer::MarkRectOf(bool attacker, int position) const
{
  return m_slots[Side(attacker)]
                [BattleLayout::MarkSlot(attacker, position, UnitAt(attacker, position).large)];
}

// Collects the foot points of the units that can be seen and derives one vertical shift for the
// whole formation from them and the field's height. Hidden units are left out so that they do not
// influence it. The points are taken without the drop, which FieldPoint adds afterwards.
void CBatViewer::CentreFormation()
{
  std::vector<POINT> feet;
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      if (UnitAt(attacker, p).used && !UnitAt(attacker, p).hidden)
        feet.push_back(BattleLayout::FootPoint(attacker, p, UnitAt(attacker, p).large));
  m_drop = BattleLayout::FormationDrop(feet, m_fieldRect.bottom - m_fieldRect.top);
}

// Turns a point within the field into a screen point. With the field at 200, 100 and a drop of 15,
// the point 50, 60 becomes 250, 175.
POINT CBatViewer::FieldPoint(const POINT& point) const
{
  return POINT{m_fieldRect.left + point.x, m_fieldRect.top + point.y + m_drop};
}

POINT CBatViewer::FootOf(bool attacker, int position) const
{
  return FieldPoint(BattleLayout::FootPoint(attacker, position, UnitAt(attacker, position).large));
}

// Gives the top left corner for rings and the acting mark, which start 4 pixels outside the slot.
POINT CBatViewer::CornerOf(bool attacker, int position) const
{
  const RECT& slot =
      m_slots[Side(attacker)][BattleLayout::CornerSlot(attacker, position, UnitAt(attacker, position).large)];
  return POINT{slot.left - 4, slot.top - 4};
}

// Takes over the image like Put does, and a null image clears the depth.
void CBatViewer::PutOnFoot(int depth, bool attacker, int position, C2DImage* image)
{
  if (image == nullptr)
  {
    Remove(depth);
    return;
  }
  Put(depth, BattleLayout::PlaceOnFoot(FootOf(attacker, position), image->GetWidth(), image->GetHeight()),
      image);
}

// Each depth holds one picture, so the old one is removed first, even when the new image is null.
// The caller gives up the image: the map keeps it on success, and it is deleted here when there is
// no engine or the map refuses it. The pointer must therefore not be used after the call; At gives
// the picture that was really placed. The point is in screen coordinates and is moved to the
// view's origin here.
void CBatViewer::Put(int depth, const POINT& screen, C2DImage* image)
{
  Remove(depth);
  if (image == nullptr)
    return;
  if (!m_engine)
  {
    delete image;
    return;
  }
  const POINT plane{screen.x - m_viewRect.left, screen.y - m_viewRect.top};
  if (m_engine->GetMap()->AddAnimatedImage(plane, depth, image) <= 0)
  {
    delete image;
    return;
  }
  m_images[depth] = image;
}

// The entry leaves m_images before the map drops the picture, so At cannot return a pointer to a
// removed one. A depth without an entry does nothing, which lets callers clear depths freely.
void CBatViewer::Remove(int depth)
{
  const auto found = m_images.find(depth);
  if (found == m_images.end())
    return;
  m_images.erase(found);
  if (m_engine)
    m_engine->GetMap()->RemoveImagesAtDepth(depth);
}

C2DImage* CBatViewer::At(int depth) const
{
  const auto found = m_images.find(depth);
  return found != m_images.end() ? found->second : nullptr;
}

// Gives null both when the depth is empty and when it holds another kind of picture. The depth
// depends on the unit's size, so the large flag has to be the one used when the face was placed.
CBatFaceImage* CBatViewer::FaceOf(bool attacker, int position) const
{
  return dynamic_cast<CBatFaceImage*>(
      At(BattleLayout::FaceDepth(attacker, position, UnitAt(attacker, position).large)));
}

CBatText* CBatViewer::TextOf(bool attacker, int position) const
{
  return dynamic_cast<CBatText*>(
      At(BattleLayout::EffectTextDepth(attacker, position, UnitAt(attacker, position).large)));
}

C2DBattleImg* CBatViewer::UnitImageOf(bool attacker, int position) const
{
  return dynamic_cast<C2DBattleImg*>(At(BattleLayout::UnitDepth(attacker, position)));
}

// Does nothing for a place without a text picture, and cuts longer texts to the limit that
// FillText also keeps.
void CBatViewer::SetEffectText(bool attacker, int position, const std::string& text)
{
  if (CBatText* effect = TextOf(attacker, position))
    effect->SetText(
        text.size() > PlaybackRules::kMaxEffectText ? text.substr(0, PlaybackRules::kMaxEffectText) : text);
}

C2DBattleImg* CBatViewer::ShowStill(bool attacker, int position, bool attackerFacing)
{
  const SUnit& unit = UnitAt(attacker, position);
  CSmackAnim* clip = m_anims.GetMove(unit.unit, attackerFacing);
  const int depth = BattleLayout::UnitDepth(attacker, position);
  if (clip == nullptr)
  {
    Remove(depth);
    return nullptr;
  }
  auto* image = new CBattleImage(clip, &m_fieldRect);
  Put(depth, BattleLayout::PlaceOnFoot(FootOf(attacker, position), image->GetWidth(), image->GetHeight()),
      image);
  // The image is looked up again, because Put deletes it when it cannot be placed; the caller then
  // gets null, not a dangling pointer.
  return dynamic_cast<C2DBattleImg*>(At(depth));
}

// When the named picture cannot be found the depth is cleared, so an earlier mark does not stay
// behind under a new meaning.
void CBatViewer::PutMark(int depth, const char* name, const RECT& rect)
{
  CKelUnitImgs* images = UnitImages();
  CImageRleProxy* picture = images != nullptr ? images->GetBattleImage(name) : nullptr;
  if (picture != nullptr)
    Put(depth, POINT{rect.left, rect.top}, new CBatMiscImage(picture, rect));
  else
    Remove(depth);
}

// The state is recorded even if no picture was found. RefreshBoostMarkers and GetBoostLevel go by
// this number, not by what is drawn; -1 stands for no marker.
void CBatViewer::SetMarker(bool attacker, int position, const char* name, int state, const RECT& rect)
{
  PutMark(BattleLayout::MarkerDepth(attacker, position), name, rect);
  UnitAt(attacker, position).marker = state;
}

void CBatViewer::ClearMarker(bool attacker, int position)
{
  Remove(BattleLayout::MarkerDepth(attacker, position));
  UnitAt(attacker, position).marker = -1;
}

// Status bits 4 to 6 give levels 0 to 2, and the lowest set bit wins. Bit 5 gives level 1, the
// picture BOOST2 and marker state 5. A boost is shown only where no marker stands, and only states
// 4 to 6 are cleared, so markers with other states are left alone.
void CBatViewer::RefreshBoostMarkers()
{
  static const char* const kBoosts[] = {"BOOST1", "BOOST2", "BOOST3"};
  for (const BattleUnitEntry& entry : m_state.GetUnitEntries())
  {
    if (entry.position >= BattleLayout::kPositions)
      continue;
    const bool attacker = entry.side != 0;
    SUnit& unit = UnitAt(attacker, entry.position);
    int level = -1;
    for (int bit = 4; bit <= 6 && level < 0; ++bit)
      if (HasBit(entry, bit))
        level = bit - 4;
    if (level >= 0 && unit.marker == -1)
      SetMarker(attacker, entry.position, kBoosts[level], 4 + level, MarkRectOf(attacker, entry.position));
    else if (level < 0 && unit.marker >= 4 && unit.marker <= 6)
      ClearMarker(attacker, entry.position);
  }
}

// The face's wound level and the hit point text are set from the unit's numbers on every draw, so
// a change of hp shows with the next one. The order matters: the dialog first, then the empty
// frames, and the engine's pictures over both.
void CBatViewer::Draw(IDisplay* display)
{
  CPopupInterf::Draw(display);
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
    {
      const SUnit& unit = UnitAt(attacker, p);
      if (!unit.used)
        continue;
      if (CBatFaceImage* face = FaceOf(attacker, p))
        face->SetWoundPercent(BattleLayout::WoundPercent(unit.hp, unit.maxHp));
      if (auto* hp = dynamic_cast<CBatText*>(At(BattleLayout::HitPointDepth(attacker, p))))
      {
        std::string text = InterfText(CKelmoraID("X008TA0006"));
        // The two placeholders are filled one after the other, the second call working on the text
        // that the first returned.
        text = PlaybackRules::FillText(text, "%NOW%", std::to_string(unit.hp));
        hp->SetText(PlaybackRules::FillText(text, "%MAX%", std::to_string(unit.maxHp)));
      }
    }
  DrawEmptyPlaces(display);
  if (display != nullptr && m_engine)
    DrawEngineView(m_engine.get(), display, m_viewRect);
}

// A large unit is stored at the even place of a pair and covers the odd one as well. For position
// 3 the even place is 2, so a large unit there makes 3 taken although no unit is recorded in it.
bool CBatViewer::IsPlaceTaken(bool attacker, int position) const
{
  const int even = position & ~1;
  return UnitAt(attacker, position).used || (UnitAt(attacker, even).used && UnitAt(attacker, even).large);
}

void CBatViewer::DrawEmptyPlaces(IDisplay* display) const
{
  CDisplayLock lock;
  if (display == nullptr || !lock.Lock(display))
    return;
  // The pitch is passed as the row length, since stored rows can be longer than the visible width.
  const IDisplay::SSize size{display->GetPitch(), display->GetSize()->height};
  const std::uint8_t ink = NearestScreenIndex(kEmptyPlaceColour);
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      if (!IsPlaceTaken(attacker, p))
      {
        const RECT& slot = m_slots[Side(attacker)][p];
        DrawFrameRect(lock.GetPixels(), size, RECT{slot.left, slot.top, slot.right - 1, slot.bottom - 1},
                      ink);
      }
}

void CBatViewer::OnActivate(bool active, bool byApplication)
{
  if (m_engine)
  {
    const SmartPtr<CUIManager> shell = CUIManager::Get();
    // Pictures are animated only while both this window and the whole application are active.
    m_engine->EnableAnimation(active && shell && shell->IsActive());
  }
  CPopupInterf::OnActivate(active, byApplication);
}

// The field is tested before the targets, so where a target rectangle overlaps the field the
// field's cursor wins.
int CBatViewer::CursorAt(const POINT& point) const
{
  if (BattleLayout::Contains(m_fieldRect, point))
    return kCursorField;
  for (const STarget& target : m_targets)
    if (BattleLayout::Contains(target.rect, point))
      return kCursorTarget;
  return kCursorNormal;
}

int CBatViewer::OnMouseMove(const POINT& point)
{
  // A button that is disabled or already deleted loses its highlight on the next mouse move, even
  // if nothing else removed it.
  for (const SButton& button : kButtons)
  {
    auto* control = GetDialog() ? GetDialog()->FindControl(button.name) : nullptr;
    if (control == nullptr || control->GetState() == IS_DISABLED)
      Remove(button.depth);
  }
  m_cursorId = CursorAt(point);
  return CPopupInterf::OnMouseMove(point);
}

void CBatViewer::FindCursor(CInterfCursor** result, const POINT& point)
{
  // A new cursor is created only when the id differs from the one last shown. Other methods just
  // set m_cursorId, and the change takes effect here. If no cursor could be made, the base class
  // chooses one.
  if (m_cursorId != m_shownCursorId)
  {
    m_shownCursorId = m_cursorId;
    const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
    SetCursor(symbols ? symbols->CreateCursor(m_cursorId) : nullptr);
  }
  if (GetCursor() != nullptr)
  {
    *result = GetCursor();
    return;
  }
  CPopupInterf::FindCursor(result, point);
}

// A target is chosen by pressing and releasing over the same unit. Every left release clears the
// remembered unit, so letting go elsewhere cancels the choice. Where target rectangles overlap,
// the last one in the list counts.
int CBatViewer::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
  {
    const STarget* hit = nullptr;
    for (const STarget& target : m_targets)
      if (BattleLayout::Contains(target.rect, point))
        hit = &target;
    if (message == WM_LBUTTONDOWN && hit != nullptr)
    {
      m_pressed = hit->unit;
      return 1;
    }
    if (message == WM_LBUTTONUP)
    {
      const std::optional<CKelmoraID> pressed = m_pressed;
      m_pressed.reset();
      if (hit != nullptr && pressed && *pressed == hit->unit)
      {
        // The id is copied because hit points into m_targets, which ClearTargets empties on the
        // next line.
        const CKelmoraID target = hit->unit;
        ClearTargets();
        m_cursorId = kCursorNormal;
        if (m_notify != nullptr)
          m_notify->SendBattleAction(m_state, 0, target);
        return 1;
      }
    }
  }
  return CPopupInterf::OnMouseButton(message, point);
}

int CBatViewer::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // Enter closes the screen only after EndBattle has created the close button; before that the key
  // goes to the base class.
  if (key == kEnter && HasCloseButton())
  {
    OnClose();
    return 1;
  }
  return CPopupInterf::OnKey(key, keyData);
}

bool CBatViewer::HasCloseButton() const
{
  return GetDialog() != nullptr && GetDialog()->FindControl("BTN_CLOSE") != nullptr;
}

void CBatViewer::EnableButton(const char* name, bool enabled)
{
  if (CInterface* button = GetDialog() ? GetDialog()->FindControl(name) : nullptr)
    button->SetState(enabled ? IS_NORMAL : IS_DISABLED);
}

// The state is stored first, since the side of the target group is read from it. Buttons are only
// enabled here; disabling them and removing the old rings is left to ClearTargets, which runs
// before each action is sent. Positions out of range or without a unit are skipped.
void CBatViewer::ChooseAction(const CBattleState& state, const CKelmoraID& actingUnit,
                              const std::set<int>& actions, const CKelmoraID& targetGroup,
                              const std::set<int>& targets)
{
  m_state = state;
  m_acting = actingUnit;
  ClearHint();
  const IUsSoldier* soldier = SoldierOf(actingUnit);
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  const bool heal = attack != nullptr && attack->GetAttackClass() != nullptr &&
                    *attack->GetAttackClass() == LAttackClass::L_HEAL;
  const bool whole = attack != nullptr && attack->GetAttackReach() != nullptr &&
                     *attack->GetAttackReach() == LAttackReach::L_ALL;
  for (const SButton& button : kButtons)
  {
    if (actions.count(button.action) == 0)
      continue;
    EnableButton(button.name, true);
    CInterface* control = GetDialog() ? GetDialog()->FindControl(button.name) : nullptr;
    if (CSmackAnim* clip = m_anims.GetSingle(button.highlight); clip != nullptr && control != nullptr)
      Put(button.depth, POINT{control->GetRect().left, control->GetRect().top},
          new CBatMiscAnim(clip, false));
  }
  m_targets.clear();
  const bool targetAttacker = targetGroup == m_state.GetAttackerGroupId();
  // An attack with a limited reach gets one target and one ring per position. Each ring's depth is
  // offset by its position, and ClearTargets walks the same range of depths to remove them.
  if (!whole)
  {
    for (const int position : targets)
    {
      if (position < 0 || position >= BattleLayout::kPositions || !UnitAt(targetAttacker, position).used)
        continue;
      m_targets.push_back({UnitRectOf(targetAttacker, position), UnitAt(targetAttacker, position).unit});
      if (CSmackAnim* ring = m_anims.GetSelection(targetAttacker, position, heal))
        Put(BattleLayout::kSelectionDepth + position, CornerOf(targetAttacker, position),
            new CBatMiscAnim(ring, true));
    }
  }
  else if (!targets.empty())
  {
    // An attack on the whole group makes its panel a single target. The action still needs a unit
    // id, so the unit at the first occupied place stands for the group.
    std::optional<CKelmoraID> first;
    for (int p = 0; p < BattleLayout::kPositions && !first; ++p)
      if (UnitAt(targetAttacker, p).used)
        first = UnitAt(targetAttacker, p).unit;
    if (first)
    {
      m_targets.push_back({BattleLayout::PanelRect(m_slots[Side(targetAttacker)], targetAttacker), *first});
      const RECT& corner = m_slots[Side(targetAttacker)][targetAttacker ? 1 : 0];
      if (CSmackAnim* ring = m_anims.GetSingle(heal ? "HEAALL.SMK" : "SELALL.SMK"))
        Put(BattleLayout::kSelectionDepth, POINT{corner.left - 4, corner.top - 4},
            new CBatMiscAnim(ring, true));
    }
  }
  bool actingAttacker = false;
  int actingPosition = 0;
  if (const SUnit* acting = FindUnit(actingUnit, &actingAttacker, &actingPosition))
  {
    if (CSmackAnim* mark = m_anims.GetSingle(acting->large ? "PLYLARGE.SMK" : "PLYSMALL.SMK"))
      Put(BattleLayout::kActingMarkDepth, CornerOf(actingAttacker, actingPosition),
          new CBatMiscAnim(mark, false));
    // A fighter behind its own front row reaches no one: its face says so,
    // until the player waits, retreats or gives up.
    if (const char* hint = PlaybackRules::NoTargetHintId(heal, !m_targets.empty()))
    {
      SetEffectText(actingAttacker, actingPosition, InterfText(CKelmoraID(hint)));
      m_hint = std::make_pair(actingAttacker, actingPosition);
    }
  }
  // The mouse may already rest on a new target, so the cursor is worked out now without waiting
  // for a move.
  if (const SmartPtr<CUIManager> shell = CUIManager::Get())
    m_cursorId = CursorAt(shell->GetCursorPos());
}

// Ends the player's turn on the screen. It is called before every action is sent, so a second
// click finds neither a target nor an enabled button and cannot send another action for the same
// turn.
void CBatViewer::ClearTargets()
{
  m_targets.clear();
  for (const SButton& button : kButtons)
  {
    EnableButton(button.name, false);
    Remove(button.depth);
  }
  for (int p = 0; p < BattleLayout::kPositions; ++p)
    Remove(BattleLayout::kSelectionDepth + p);
  Remove(BattleLayout::kActingMarkDepth);
  ClearHint();
}

void CBatViewer::ClearHint()
{
  // Only the place that received the hint is emptied, so effect texts on other units stay.
  if (m_hint)
    SetEffectText(m_hint->first, m_hint->second, "");
  m_hint.reset();
}

void CBatViewer::OnSkip()
{
  ClearTargets();
  // Skip, retreat and surrender send the acting unit itself where an attack sends its target.
  if (m_notify != nullptr)
    m_notify->SendBattleAction(m_state, 1, m_acting);
}

void CBatViewer::OnRetreat()
{
  ClearTargets();
  if (m_notify != nullptr)
    m_notify->SendBattleAction(m_state, 2, m_acting);
}

// Nothing is sent yet: the action waits for the answer in OnSurrenderAnswer. A question still open
// from an earlier press is hidden and replaced, so there is one box at a time.
void CBatViewer::OnSurrender()
{
  if (m_box)
  {
    GetManager()->HideInterface(m_box.get());
    m_box.reset();
  }
  m_box.reset(new CKelmoraMsgBox(
      InterfText(CKelmoraID("X005TA0368")), 1,
      new CKelMsgBoxButtonHandlerTempl<CBatViewer>(this, &CBatViewer::OnSurrenderAnswer), nullptr, false));
  GetManager()->ShowInterface(m_box.get());
}

void CBatViewer::OnSurrenderAnswer(CKelmoraMsgBox* box, bool ok)
{
  if (box != nullptr && box == m_box.get())
  {
    GetManager()->HideInterface(box);
    // The box's own handler is running: it goes at the top of the next pass.
    DeleteLater(m_box.release());
  }
  // After a refusal the targets and buttons are left as they were, so the player can still choose
  // another action.
  if (!ok)
    return;
  ClearTargets();
  if (m_notify != nullptr)
    m_notify->SendBattleAction(m_state, 3, m_acting);
}

// Can be reached from the button, its key and Enter, so the flag lets just the first call through.
// The listener is told while the viewer still exists, and the deletion is delayed because a
// handler of this very object may be running.
void CBatViewer::OnClose()
{
  if (m_closing)
    return;
  m_closing = true;
  GetManager()->HideInterface(this);
  if (m_notify != nullptr)
    m_notify->OnViewerClosed();
  DeleteLater(this);
}

// A second call finds the close button and returns. The action buttons are deleted, not just
// disabled; EnableButton and OnMouseMove accept missing controls, so later calls do no harm.
void CBatViewer::EndBattle()
{
  CDialogInterf* dialog = GetDialog();
  if (dialog == nullptr || HasCloseButton())
    return;
  for (const SButton& button : kButtons)
  {
    dialog->DeleteControl(button.name);
    Remove(button.depth);
  }
  if (CDialogInst::CreateChild(dialog, kDialog, "BTN_CLOSE"))
    BindButton(dialog, "BTN_CLOSE", kDialog,
               new CButtonIntHandlerTempl<CBatViewer>(this, &CBatViewer::OnClose), kEscape);
  TranslateToolTips(this);
  ShowOutcome();
  Invalidate();
}

// Shows nothing until a winner is set. A winner other than the attacker's group counts as a
// victory of the defender. Without a local player neither side is local, and the text names the
// winning side.
void CBatViewer::ShowOutcome()
{
  if (!m_winner)
    return;
  const CKelmoraID attacker = m_state.GetAttackerGroupId();
  const CKelmoraID defender = m_state.GetDefenderGroupId();
  const auto isLocal = [this](const CKelmoraID& group)
  {
    const CKelmoraID* owner = GetObjectOwner(m_map, &group);
    return m_localPlayer && owner != nullptr && *owner == *m_localPlayer;
  };
  const char* textId =
      PlaybackRules::BattleEndTextId(*m_winner == attacker, isLocal(attacker), isLocal(defender));
  // Over the sky of the field, above everything on it.
  const RECT rect{m_fieldRect.left, m_fieldRect.top + 12, m_fieldRect.right, m_fieldRect.top + 44};
  Put(BattleLayout::kOutcomeDepth, POINT{rect.left, rect.top},
      new CBatText(std::string("\\fVLarge;\\hC;") + InterfText(CKelmoraID(textId)), rect));
}

void CBatViewer::ShowResult(const CBattleState& state, const BattleResultRecord& result,
                            const CKelmoraID* winner, const UnitUpgradeList& upgrades)
{
  m_playback->Show(state, result, winner, upgrades);
}

bool CBatViewer::OnIdle()
{
  return m_playback->Idle();
}

// The first pass looks at single slots; an odd slot without a unit of its own answers with the
// large unit at the even place before it, so slot 3 can give the unit at 2.
std::optional<CKelmoraID> CBatViewer::GetUnitAtPoint(const POINT& point) const
{
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      if (BattleLayout::Contains(m_slots[Side(attacker)][p], point))
      {
        if (UnitAt(attacker, p).used)
          return UnitAt(attacker, p).unit;
        if (p % 2 == 1 && UnitAt(attacker, p - 1).used && UnitAt(attacker, p - 1).large)
          return UnitAt(attacker, p - 1).unit;
      }
  // The second pass joins the two slots of a pair, which also covers the gap between them, and
  // answers with the unit at the even place.
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; p += 2)
      if (BattleLayout::Contains(
              BattleLayout::Union(m_slots[Side(attacker)][p], m_slots[Side(attacker)][p + 1]), point) &&
          UnitAt(attacker, p).used)
        return UnitAt(attacker, p).unit;
  return std::nullopt;
}

std::optional<CKelmoraID> CBatViewer::GetUnitAt(bool attacker, int position) const
{
  if (position < 0 || position >= BattleLayout::kPositions || !UnitAt(attacker, position).used)
    return std::nullopt;
  return UnitAt(attacker, position).unit;
}

// Marker states 4, 5 and 6 become levels 1, 2 and 3. Both an unknown unit and one whose marker is
// of another state give -1.
int CBatViewer::GetBoostLevel(const CKelmoraID& unit) const
{
  for (const bool attacker : {true, false})
    for (int p = 0; p < BattleLayout::kPositions; ++p)
      if (UnitAt(attacker, p).used && UnitAt(attacker, p).unit == unit)
      {
        const int marker = UnitAt(attacker, p).marker;
        return marker >= 4 && marker <= 6 ? marker - 3 : -1;
      }
  return -1;
}

// The index is the place on the screen as filled by ShowBattleItems, not the equipment slot.
std::optional<CKelmoraID> CBatViewer::GetBattleItem(bool attacker, int index) const
{
  if (index < 0 || index > 1)
    return std::nullopt;
  return m_items[Side(attacker)][index];
}

// Any index other than 1 gives the first rectangle.
RECT CBatViewer::GetItemRect(bool attacker, int index) const
{
  return index == 1 ? m_itemRects[Side(attacker)][1] : m_itemRects[Side(attacker)][0];
}

int CBatViewer::GetHitPoints(bool attacker, int position) const
{
  return UnitAt(attacker, position).hp;
}

// A place without a face picture gives -1, which is none of the face modes.
int CBatViewer::GetFaceMode(bool attacker, int position) const
{
  const CBatFaceImage* face = FaceOf(attacker, position);
  return face != nullptr ? face->GetMode() : -1;
}

std::string CBatViewer::GetEffectText(bool attacker, int position) const
{
  const CBatText* text = TextOf(attacker, position);
  return text != nullptr ? text->GetText() : std::string();
}

std::string CBatViewer::GetOutcomeText() const
{
  const auto found = m_images.find(BattleLayout::kOutcomeDepth);
  const auto* text = found != m_images.end() ? dynamic_cast<const CBatText*>(found->second) : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

int CBatViewer::GetMarkerState(bool attacker, int position) const
{
  return UnitAt(attacker, position).marker;
}
