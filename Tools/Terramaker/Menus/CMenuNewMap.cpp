/*
 * Collects the name, the size and the races from the controls into a request, has it checked, and
 * creates the scenario. OnOk stops at the first refusal or failure with a message and stays in the
 * menu, so the user can correct the input. After a success the answer to the last box leads on to
 * editing. The spin button's labels and m_sizes are filled together, since GetRequest turns the
 * selected row back into a size through them.
 */
#include "Terramaker/Menus/CMenuNewMap.h"

#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEditBoxHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Scenario/CScenarioInfo.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Helpers/EditorTextIds.h"
#include "Terramaker/Menus/EditorMenuManager.h"
#include "Terramaker/Session/FileNames.h"

#include <algorithm>
#include <cstdio>

namespace terramaker
{
namespace
{
constexpr const char* kNewMapDialog = "DLG_NEW_MAP";
constexpr std::int32_t kNewMapEnter = 13;
constexpr std::int32_t kNewMapEscape = 27;
// Printable characters, at most 64 of them.
constexpr std::int32_t kNewMapNameFilter = 2;
constexpr std::int32_t kNewMapNameLength = 64;
constexpr int kNewMapSizes[] = {48, 72, 96};

struct SNewMapRace
{
  const char* toggle;
  const char* label;
  // Kept as a pointer and followed only when a menu is built or read, so setting up the table does
  // not depend on the categories being ready.
  LRaceCategory* race;
};

const SNewMapRace kNewMapRaces[] = {{"TOG_HUMAN", "TXT_HUMAN", &LRaceCategory::L_HUMAN},
                                    {"TOG_DWARF", "TXT_DWARF", &LRaceCategory::L_DWARF},
                                    {"TOG_HERETICS", "TXT_HERETICS", &LRaceCategory::L_HERETIC},
                                    {"TOG_UNDEAD", "TXT_UNDEAD", &LRaceCategory::L_UNDEAD}};

// The race's name in the game data, empty when it has none.
std::string NewMapRaceName(const LRaceCategory& category)
{
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  // Without loaded tables, a matching race or a name the label is left empty.
  const TRaceType* race = races != nullptr ? races->FindRaceByCategory(category) : nullptr;
  return race != nullptr && race->GetName() != nullptr ? race->GetName() : "";
}

// Null stands for no refusal, and OnOk then goes on to create the scenario. A value without a case
// here would end as null as well, so a new refusal needs its own text in this switch.
const char* RefusalText(NewScenarioRefusal refusal)
{
  switch (refusal)
  {
  case NewScenarioRefusal::kEmptyName:
    return "X001TA0020";
  case NewScenarioRefusal::kNameTaken:
    return "X001TA0018";
  case NewScenarioRefusal::kBadMapSize:
    return "X001TA0000";
  case NewScenarioRefusal::kTooFewRaces:
    return "X001TA0019";
  case NewScenarioRefusal::kNone:
    break;
  }
  return nullptr;
}
}

CMenuNewMap::CMenuNewMap(EditorMenuManager& manager) : CMenuBase(manager, kNewMapDialog)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kNewMapDialog,
             new CButtonIntHandlerTempl<CMenuNewMap>(this, &CMenuNewMap::OnOk), kNewMapEnter);
  BindButton(dialog, "BTN_BACK", kNewMapDialog, new CButtonIntHandlerTempl<CMenuBase>(this, &CMenuBase::Back),
             kNewMapEscape);
  m_name = BindEditBox(dialog, "EDIT_SCEN_NAME", kNewMapDialog, kNewMapNameFilter, kNewMapNameLength);
  if (m_name != nullptr)
    m_name->SetHandler(new CEditBoxHandlerTempl<CMenuNewMap>(this, &CMenuNewMap::OnNameKey));
  m_size = BindSpinButton(dialog, "SPIN_MAP_SIZE", kNewMapDialog, nullptr);
  std::vector<std::string> labels;
  for (int size : kNewMapSizes)
  {
    // A size that is not allowed is left out of both lists, which keeps spin row n equal to
    // m_sizes[n]. With all three allowed, row 1 reads "72 x 72" and stands for 72.
    if (!CScenarioInfo::IsValidMapSize(size))
      continue;
    m_sizes.push_back(size);
    char label[32];
    std::snprintf(label, sizeof label, "%d x %d", size, size);
    labels.emplace_back(label);
  }
  if (m_size != nullptr)
  {
    m_size->SetOptions(labels);
    m_size->SetSelected(0);
  }
  SetText("TXT_NAME", InterfText(CKelmoraID("X001TA0040")));
  SetText("TXT_SIZE", InterfText(CKelmoraID(TextId::kMapSize)));
  SetText("TXT_RACES", InterfText(CKelmoraID("X001TA0041")));
  for (const SNewMapRace& race : kNewMapRaces)
    SetText(race.label, NewMapRaceName(*race.race));
}

CMenuNewMap::~CMenuNewMap() = default;

// True marks the key as handled, which keeps '#' out of the name. Only character input is looked
// at, where the virtual key is zero.
bool CMenuNewMap::OnNameKey(unsigned virtualKey, std::uint16_t character)
{
  return virtualKey == 0 && character == '#';
}

NewScenarioRequest CMenuNewMap::GetRequest() const
{
  NewScenarioRequest request;
  request.name = m_name != nullptr && m_name->GetText() != nullptr ? m_name->GetText() : "";
  // With no spin button the row is -1, and a row outside m_sizes gives the size 0, which is none
  // of the sizes offered.
  const int row = m_size != nullptr ? m_size->GetSelected() : -1;
  request.mapSize =
      row >= 0 && row < static_cast<int>(m_sizes.size()) ? m_sizes[static_cast<std::size_t>(row)] : 0;
  CDialogInterf* dialog = GetDialog();
  for (const SNewMapRace& race : kNewMapRaces)
  {
    // A toggle missing from the dialog counts as not chosen.
    auto* toggle = FindControlAs<CToggleButton>(dialog, race.toggle);
    if (toggle != nullptr && toggle->IsChecked())
      request.races.push_back(*race.race);
  }
  // The races go into the request by rising identifier, whatever their order in the table of
  // controls.
  std::sort(request.races.begin(), request.races.end(),
            [](const LRaceCategory& a, const LRaceCategory& b) { return a.GetId() < b.GetId(); });
  return request;
}

void CMenuNewMap::OnOk()
{
  const NewScenarioRequest request = GetRequest();
  const EditorStorage storage = EditorApp::Get().GetStorage();
  // The check comes before anything is created, and its result becomes a text only when there is
  // something to refuse.
  if (const char* refusal = RefusalText(CheckNewScenario(request, storage)))
  {
    Box().Tell(InterfText(CKelmoraID(refusal)));
    return;
  }
  // Cleared first, so that a failed attempt does not leave the identifier of an earlier scenario
  // in GetNewId.
  m_newId = CKelmoraID();
  if (!CreateNewScenario(request, storage, &m_newId))
  {
    Box().Tell(InterfText(CKelmoraID("X001TA0002")));
    return;
  }
  ky_string created = InterfText(CKelmoraID("X001TA0001"));
  ReplacePlaceholder(created, "%SCENARIONAME%", request.name.c_str());
  // The answer captures the manager and copies of the identifier and the name, not this menu,
  // because opening the editor may replace the menu while the answer is still running.
  const CKelmoraID newId = m_newId;
  // Only the source name passed to the editor is made fit for a file; the message shows the name
  // as typed.
  const std::string source = SanitizeFileName(request.name);
  EditorMenuManager& manager = Manager();
  // The answer's value is ignored, so closing the box either way opens the scenario.
  Box().Show(created.c_str(), 0, [&manager, newId, source](bool) { manager.EditScenario(newId, source); });
}
}
