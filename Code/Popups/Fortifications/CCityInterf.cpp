/*
 * Runs the screen of one village: the constructor centres the town picture and binds the buttons,
 * and later object changes refresh the picture, the exit button and the leader box. A growth
 * request goes from OnGrowCity through DecideCityGrowth into a message box, and only a yes to a
 * question reaches the phase as CityGrow. The picture is not touched at that point; it follows
 * when OnObjectChanged reports the village. ShowBox and OnBoxAnswer share m_box and m_question, so
 * one box is open at a time.
 */
#include "Popups/Fortifications/CCityInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/DeleteLater.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Races/TRaceType.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Fortifications/CityGrowth.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/Income.h"
#include "Sound/CKelMusic.h"

namespace
{
constexpr const char* kCityDialog = "DLG_CITY";
// The id types OnObjectChanged compares, to tell a change of a fortification from a change of a
// stack.
constexpr int kCityFortType = 23;
constexpr int kCityStackType = 32;
} // namespace

CCityInterf::CCityInterf(CPhaseGame& phase, const CKelmoraID& village)
    : CFortInterf(phase, kCityDialog), m_village(village)
{
  // Made at the origin first, because the dialog's own size is needed to work out its centred
  // place.
  m_town = CreateDialogInterf(this, "DLG_ISO_CAPITAL", false, POINT{0, 0}, SIZE{0, 0});
  if (m_town != nullptr)
  {
    const RECT& own = m_town->GetRect();
    const RECT place = PictureArea(SIZE{own.right - own.left, own.bottom - own.top});
    m_town->MoveTo(POINT{place.left, place.top});
  }
  CDialogInterf* dialog = GetScreenDialog();
  BindButton(dialog, "BTN_GROW_CITY", kCityDialog,
             new CButtonIntHandlerTempl<CCityInterf>(this, &CCityInterf::OnGrowCity));
  BindButton(dialog, "BTN_EXIT_CAPITAL", kCityDialog,
             new CButtonIntHandlerTempl<CFortInterf>(this, &CFortInterf::OnBack));
  // Null when nobody is inside: the exit then starts disabled and the leader box empty.
  const CKelmoraID* stack = FindVisitingStack();
  UpdateExitButton(stack);
  ShowVisitingLeader(phase.GetObjectMap(), stack);
  UpdateTownPicture();
}

CCityInterf::~CCityInterf()
{
  // Members are destroyed after this body, so the manager hides the box while it still exists.
  if (m_box)
  {
    if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->HideInterface(m_box.get());
  }
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Resume();
}

void CCityInterf::UpdateTownPicture()
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &m_village);
  if (village == nullptr || m_town == nullptr)
    return;
  // m_shownSize starts at -1, so the first call draws the town. After that only a new tier gets
  // past the test: a change of the village that keeps tier 2 leaves the picture alone, growth to 3
  // replaces it.
  const int size = village->GetTier(map);
  if (size == m_shownSize)
    return;
  m_shownSize = size;
  const TRaceType* race = GetFortificationRaceType(village, map);
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (race != nullptr && symbols)
    m_town->AddImage(symbols->GetTownImage(race->GetCategory(), size));
  m_town->Invalidate();
}

void CCityInterf::UpdateExitButton(const CKelmoraID* stack)
{
  // The cast gives null for a missing button too, and the dialog then stays as it is.
  if (auto* exit = dynamic_cast<CButtonInterf*>(GetScreenDialog()->FindControl("BTN_EXIT_CAPITAL")))
    exit->SetState(stack != nullptr ? IS_NORMAL : IS_DISABLED);
}

void CCityInterf::OnGrowCity()
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &m_village);
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  const CKelmoraID* playerId = GetPhase().GetPlayerId();
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, playerId);
  // playerId is dereferenced below, which is fine only once a player has been found by it.
  if (village == nullptr || info == nullptr || player == nullptr)
    return;
  const CCurrency cost = GetCityGrowthCost(map, *playerId, m_village);
  const int size = village->GetTier(map);
  // A village of tier 2 under a limit of 5, not grown this turn and with the price in the bank,
  // gives kAsk. The same village grown this turn is refused before its price is looked at.
  const CityGrowthAnswer answer =
      DecideCityGrowth(*village->GetGrowthTurn() == info->GetCurrentTurn(),
                       !player->GetBank().IsAnyLess(cost), size, info->GetMaxCity());
  ky_string text(InterfText(CKelmoraID(GetCityGrowthText(answer))));
  // The text names the size to be reached: a village of tier 2 is asked about level 3.
  ReplacePlaceholderInt(text, "%LEVEL%", size + 1);
  ReplacePlaceholderInt(text, "%COST%", cost.Get(0));
  // Kind 1 marks the question, whose yes counts in OnBoxAnswer; the refusals use 0 and their
  // answer only closes the box.
  ShowBox(text.c_str(), answer == CityGrowthAnswer::kAsk ? 1 : 0);
}

void CCityInterf::ShowBox(const char* text, std::int32_t kind)
{
  // A second request while a box is open is dropped, so m_question keeps describing the box on
  // screen.
  if (m_box)
    return;
  m_question = kind == 1;
  m_box = std::make_unique<CKelmoraMsgBox>(
      text, kind, new CKelMsgBoxButtonHandlerTempl<CCityInterf>(this, &CCityInterf::OnBoxAnswer), nullptr,
      true);
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->ShowInterface(m_box.get());
}

void CCityInterf::OnBoxAnswer(CKelmoraMsgBox* box, bool yes)
{
  // After the release below m_box is null, so a repeated answer from the same box stops here.
  if (box == nullptr || box != m_box.get())
    return;
  if (const SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(box);
  // The answer comes from the box's own button handler, so the box is handed over for later
  // deletion instead of being destroyed in the middle of its call. The release also lets ShowBox
  // open the next one.
  DeleteLater(m_box.release());
  // Copied and cleared before CityGrow, so whatever that call leads to finds no question pending.
  const bool question = m_question;
  m_question = false;
  if (yes && question)
    GetPhase().CityGrow(m_village);
}

void CCityInterf::OnActivate(bool active, bool byApplication)
{
  CFortInterf::OnActivate(active, byApplication);
  // The city music starts once per screen; coming back to it, or an activation flagged
  // byApplication, does not start it again.
  if (!active || byApplication || m_musicPlayed)
    return;
  if (const SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->PlayCityMusic();
  m_musicPlayed = true;
}

void CCityInterf::OnObjectChanged(IKelScenarioObject* object)
{
  CFortInterf::OnObjectChanged(object);
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  if (id->GetType() == kCityFortType && *id == m_village)
  {
    const auto* fort = dynamic_cast<const CFortification*>(object);
    // The visitor is read from the changed object itself; a failed cast counts as nobody inside
    // and disables the exit.
    const CKelmoraID* stack = fort != nullptr ? fort->GetStackId() : nullptr;
    UpdateExitButton(stack);
    UpdateTownPicture();
    ShowVisitingLeader(GetPhase().GetObjectMap(), stack);
    Invalidate();
  }
  else if (id->GetType() == kCityStackType)
  {
    // Only the stack inside: another stack's change elsewhere on the map
    // leaves the box as it is.
    const CKelmoraID* visiting = FindVisitingStack();
    if (visiting != nullptr && *visiting == *id)
    {
      ShowVisitingLeader(GetPhase().GetObjectMap(), visiting);
      Invalidate();
    }
  }
}
