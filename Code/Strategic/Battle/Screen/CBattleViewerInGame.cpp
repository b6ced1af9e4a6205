/*
 * Adds network chat and encyclopedia lookups to the battle viewer. The constructor fixes the mode:
 * a network game gets a chat display and a prepared edit box, any other loses the edit control
 * from its dialog. Keys and mouse messages come here first and go on to CBatViewer, except Enter
 * and Esc, which the chat box takes in network games. Right clicks are resolved to a unit or item
 * and passed to an opener shared by all viewers, which must be installed beforehand.
 */
#include "Strategic/Battle/Screen/CBattleViewerInGame.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Texts/TypedEditBox.h"
#include "Data/Texts/TypedText.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfUtils.h"
#include "Strategic/Battle/Layout/BattleLayout.h"
#include "Strategic/Chat/CIsoChatDisplay.h"
#include "Strategic/Views/ChatLine.h"

#include <utility>

namespace
{
constexpr const char* kBattleChatEdit = "EDIT_BCHAT";
constexpr std::uint16_t kBattleInGameEnter = 13;
constexpr std::uint16_t kBattleInGameEsc = 27;

// Built on first use and never deleted, so an opener can be installed during static initialisation
// and is still there while other statics are destroyed.
CBattleViewerInGame::EncyclopediaOpener& BattleEncyclopediaOpener()
{
  static auto* opener = new CBattleViewerInGame::EncyclopediaOpener;
  return *opener;
}

// The encyclopedia's page mode of a unit boosted to level 1, 2 or 3.
int BattlePageModeOfBoost(int level)
{
  // Level 3 gives 8 << 2 = 32; level 0 or 4 is out of range and gives 0, which also keeps the
  // shift from going negative.
  return level >= 1 && level <= 3 ? 8 << (level - 1) : 0;
}
} // namespace

CBattleViewerInGame::CBattleViewerInGame(CPhaseGame& phase, const CBattleState& state, int background,
                                         IBatNotify* notify)
    : CBatViewer(phase.GetPlayerId(), state, phase.GetObjectMap(), background, notify, phase.IsNetworkGame()),
      m_phase(phase), m_network(phase.IsNetworkGame())
{
  if (m_network)
  {
    // Five chat lines above the bottom edge, right of the screen's edge.
    const RECT& screen = GetRect();
    m_chatDisplay = std::make_unique<CIsoChatDisplay>(
        this, &phase, RECT{screen.left + 30, screen.bottom - 115, screen.right - 5, screen.bottom - 5});
    PrepareChatLine();
  }
  else if (GetDialog() != nullptr)
    GetDialog()->DeleteControl(kBattleChatEdit);
}

// Defaulted here, where CIsoChatDisplay is a complete type; the header only declares it. The
// display goes before the CBatViewer base, so it does not outlive the owner it points to.
CBattleViewerInGame::~CBattleViewerInGame() = default;

void CBattleViewerInGame::SetEncyclopediaOpener(EncyclopediaOpener opener)
{
  BattleEncyclopediaOpener() = std::move(opener);
}

CEditBoxInterf* CBattleViewerInGame::GetChatEdit() const
{
  return FindControlAs<CEditBoxInterf>(GetDialog(), kBattleChatEdit);
}

void CBattleViewerInGame::PrepareChatLine()
{
  CEditBoxInterf* edit = GetChatEdit();
  if (edit == nullptr)
    return;
  LimitTyping(edit, typedtext::kChatLine);
  // The box erases itself with the dialog's own background, so old letters vanish without leaving
  // a plain patch.
  edit->SetEraseBgHandler(
      new CEraseBgHandlerTempl<CBattleViewerInGame>(this, &CBattleViewerInGame::EraseChatBackground));
  if (const SmartPtr<CKelFonts> fonts = CKelFonts::Get())
    edit->SetFont(fonts->GetNormal());
  edit->SetColor(0);
}

void CBattleViewerInGame::EraseChatBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, GetDialog());
}

int CBattleViewerInGame::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  CEditBoxInterf* edit = m_network ? GetChatEdit() : nullptr;
  // A missing edit box sends every key to the base viewer, as in single play.
  if (edit == nullptr || (key != kBattleInGameEnter && key != kBattleInGameEsc))
    return CBatViewer::OnKey(key, keyData);
  if (key == kBattleInGameEnter)
    SendChatLine(m_phase, edit->GetText());
  // Reached by both keys: Enter has sent the text by now, Esc discards it. Returning here keeps
  // the base viewer from acting on them as well.
  edit->SetText("");
  edit->Invalidate();
  return 1;
}

std::optional<CBattleViewerInGame::SEncyclopediaSubject>
CBattleViewerInGame::GetEncyclopediaSubjectAt(const POINT& point) const
{
  if (const std::optional<CKelmoraID> unit = GetUnitAtPoint(point))
    return SEncyclopediaSubject{*unit, BattlePageModeOfBoost(GetBoostLevel(*unit))};
  // The attacker's two places are tried before the defender's. An empty place does not end the
  // search.
  for (const bool attacker : {true, false})
    for (int index = 0; index < 2; ++index)
      if (BattleLayout::Contains(GetItemRect(attacker, index), point))
        if (const std::optional<CKelmoraID> item = GetBattleItem(attacker, index))
          return SEncyclopediaSubject{*item, 0};
  return std::nullopt;
}

int CBattleViewerInGame::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The opener is tested first because calling an empty std::function throws. The click still
  // reaches the base viewer below, whether or not a page opened.
  if (message == WM_RBUTTONDOWN && BattleEncyclopediaOpener())
    if (const std::optional<SEncyclopediaSubject> subject = GetEncyclopediaSubjectAt(point))
      BattleEncyclopediaOpener()(m_phase, subject->id, m_phase.GetPlayerId(), subject->mode);
  return CBatViewer::OnMouseButton(message, point);
}
