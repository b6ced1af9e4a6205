/*
 * Shows the game's settings as spin buttons and carries out each change at once: the chosen row of
 * a spin gives a value, which goes to the settings and, for the volumes and the scroll speed, also
 * to the running sound systems or map engine. The spin table, m_spins and the Option enum share
 * one index, so a spin's place in m_spins tells both its rows and its setting. Saving and loading
 * open further popups through the task manager, while quitting is handed to a question box.
 */
#include "Popups/Options/COptionInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Base/Settings/CKelSettings.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Options/OptionRows.h"
#include "Popups/Saves/CLoadGameInterf.h"
#include "Popups/Saves/CSaveGameInterf.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Popups/Tasks/LeaveGame.h"
#include "Sound/SoundEffect.h"

#include <cctype>
#include <functional>
#include <string>

namespace
{
constexpr const char* kOptionsDialog = "DLG_OPTIONS";

// Ties a spin control to its values, their text ids and the getter of the setting. Rows and labels
// must have the same length and order, since the spin's row number picks from both.
struct SOptionSpin
{
  const char* spin;
  std::vector<std::int32_t> (*rows)();
  std::vector<const char*> labels;
  std::int32_t (*current)(const CKelSettings&);
};

// The order must follow Option, because OnSpin casts an index of this table to an Option:
// SPIN_SCROLL_SPEED at index 4 is kScrollSpeed. The table is built on the first call and shared
// from then on.
const std::vector<SOptionSpin>& OptionSpins()
{
  static const std::vector<SOptionSpin> spins = {
      {"SPIN_FX_VOLUME", OptionRows::Volumes, OptionRows::VolumeLabels(),
       [](const CKelSettings& s) { return s.GetFxVolume(); }},
      {"SPIN_MUSIC_VOLUME", OptionRows::Volumes, OptionRows::VolumeLabels(),
       [](const CKelSettings& s) { return s.GetMusicVolume(); }},
      {"SPIN_MOVEMENT_SPEED", OptionRows::Speeds, OptionRows::SpeedLabels(),
       [](const CKelSettings& s) { return s.GetPlayerSpeed(); }},
      {"SPIN_OPPONENT_SPEED", OptionRows::Speeds, OptionRows::SpeedLabels(),
       [](const CKelSettings& s) { return s.GetOpponentSpeed(); }},
      {"SPIN_SCROLL_SPEED", OptionRows::ScrollDelays, OptionRows::ScrollLabels(),
       [](const CKelSettings& s) { return s.GetScrollSpeed(); }},
      {"SPIN_CONFIRM_EOT", OptionRows::Switches, OptionRows::SwitchLabels(),
       [](const CKelSettings& s) { return static_cast<std::int32_t>(s.GetConfirmEOT()); }},
      {"SPIN_AUTOSAVE", OptionRows::Switches, OptionRows::SwitchLabels(),
       [](const CKelSettings& s) { return static_cast<std::int32_t>(s.GetAutoSave()); }},
  };
  return spins;
}

constexpr const char* kOptionTexts[][2] = {
    {"TXT_TITLE", "X005TA0419"},
    {"TXT_FX_VOLUME", "X005TA0410"},
    {"TXT_MUSIC_VOLUME", "X005TA0411"},
    {"TXT_UNIT_MOVEMENT", "X005TA0412"},
    {"TXT_OPPONENT_MOVEMENT", "X005TA0413"},
    {"TXT_SCROLL_SPEED", "X005TA0414"},
    {"TXT_CONFIRM_EOT", "X005TA0415"},
    {"TXT_AUTOSAVE", "X005TA0416"},
};

// The key of a button: the first letter of its text, upper-cased.
std::int32_t OptionHotKey(const char* textId)
{
  const char* text = InterfText(CKelmoraID(textId));
  // toupper is defined only for unsigned char values and EOF, so a letter above 127 must be cast
  // first where char is signed. A missing or empty text gives 0.
  return text != nullptr && *text != '\0' ? std::toupper(static_cast<unsigned char>(*text)) : 0;
}

// Sets the popup as a task on the options' own task manager, which must exist by then.
template <class Screen> void OpenOptionPopup(COptionInterf& options, CPhaseGame* phase)
{
  CTaskManager* tasks = options.GetTaskManager();
  tasks->SetTask(new CTaskOpenInterf<Screen, CPhaseGame>(tasks, phase));
}
}

COptionInterf::COptionInterf(ITask* openingTask, CPhaseGame* phase)
    : CKelPopupInterf(kOptionsDialog, openingTask, phase), m_phaseGame(phase),
      m_settings(CKelmora::GetInstance().GetSettings())
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kOptionsDialog,
             new CButtonIntHandlerTempl<COptionInterf>(this, &COptionInterf::OnClose), kEscapeKey);
  CButtonInterf* save = BindButton(dialog, "BTN_SAVE", kOptionsDialog,
                                   new CButtonIntHandlerTempl<COptionInterf>(this, &COptionInterf::OnSave),
                                   OptionHotKey("X020TA0000"));
  // Saving needs a phase that has a server; otherwise the button stays in place but disabled.
  if (save != nullptr && (phase == nullptr || !phase->HasServer()))
  {
    save->SetState(IS_DISABLED);
  }
  // In a network game too: the saved game is loaded in single play after
  // this player has left the session, which the others hear (the host's
  // leaving ends their game with the lost connection's box).
  BindButton(dialog, "BTN_LOAD", kOptionsDialog,
             new CButtonIntHandlerTempl<COptionInterf>(this, &COptionInterf::OnLoad));
  BindButton(dialog, "BTN_QUIT", kOptionsDialog,
             new CButtonIntHandlerTempl<COptionInterf>(this, &COptionInterf::OnQuit),
             OptionHotKey("X020TA0001"));
  BindSpins();
  for (const auto& text : kOptionTexts)
  {
    SetControlText(dialog, text[0], InterfText(CKelmoraID(text[1])),
                   new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
  }
  PlayPopupSound(SoundEffect::kOpenBook);
}

COptionInterf::~COptionInterf()
{
  PlayPopupSound(SoundEffect::kCloseBook);
}

void COptionInterf::BindSpins()
{
  CDialogInterf* dialog = GetDialog();
  for (const SOptionSpin& option : OptionSpins())
  {
    CSpinButtonInterf* spin =
        BindSpinButton(dialog, option.spin, kOptionsDialog,
                       new CSpinButtonIntHandlerTempl<COptionInterf>(this, &COptionInterf::OnSpin));
    // Pushed even when null: leaving out a missing control would shift the later spins onto the
    // wrong options.
    m_spins.push_back(spin);
    if (spin == nullptr)
    {
      continue;
    }
    std::vector<std::string> labels;
    for (const char* label : option.labels)
    {
      labels.emplace_back(InterfText(CKelmoraID(label)));
    }
    spin->SetOptions(labels);
    // The chosen value in the labels' ink: black hardly showed on the dark
    // leather.
    const auto* label = FindControlAs<CTextBoxInterf>(dialog, "TXT_FX_VOLUME");
    spin->SetColor(label != nullptr ? label->GetColor() : 0);
    spin->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
    // The stored setting need not equal a row's value, so the nearest row is shown: a volume of 50
    // is 9 away from 41 and 33 away from 83, which gives row 1.
    spin->SetSelected(OptionRows::NearestRow(option.rows(), option.current(m_settings)));
  }
}

// Finds the option by the spin's place in m_spins, then applies the value of the selected row.
void COptionInterf::OnSpin(CSpinButtonInterf* spin)
{
  for (std::size_t i = 0; i < m_spins.size(); ++i)
  {
    // The null test keeps a null argument from matching the empty slot of a missing control.
    if (m_spins[i] != spin || spin == nullptr)
    {
      continue;
    }
    const std::vector<std::int32_t> rows = OptionSpins()[i].rows();
    const int row = spin->GetSelected();
    // A selection outside the table changes nothing.
    if (row >= 0 && row < static_cast<int>(rows.size()))
    {
      Apply(static_cast<Option>(i), rows[static_cast<std::size_t>(row)]);
    }
    return;
  }
}

// Takes the value of a row, not its number: the first row of the switches comes in as 1, meaning
// on.
void COptionInterf::Apply(Option option, std::int32_t value)
{
  switch (option)
  {
  case Option::kFxVolume:
    m_settings.SaveFxVolume(value);
    // The setting is saved whether or not there is a sound system to tell.
    if (SmartPtr<CSoundSystemSample> samples = CSoundSystemSample::Get())
    {
      samples->SetVolume(value);
    }
    // Played after the volume is set, so that the test sound is heard at the new level.
    PlayPopupSound(SoundEffect::kSoundTest);
    break;
  case Option::kMusicVolume:
    m_settings.SaveMusicVolume(value);
    if (SmartPtr<CSoundSystemStream> streams = CSoundSystemStream::Get())
    {
      streams->SetVolume(value);
    }
    break;
  case Option::kPlayerSpeed:
    m_settings.SavePlayerSpeed(value);
    break;
  case Option::kOpponentSpeed:
    m_settings.SaveOpponentSpeed(value);
    break;
  case Option::kScrollSpeed:
    // The value is a delay, so the slow row passes 100 and the fast row 0. The engine, when there
    // is one, takes it at once, and the setting stores the same number.
    if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    {
      engine->SetScrollDelay(value);
    }
    m_settings.SetScrollSpeed(static_cast<std::uint32_t>(value));
    break;
  case Option::kConfirmEndOfTurn:
    m_settings.SaveConfirmEOT(value == 1);
    break;
  case Option::kAutoSave:
    m_settings.SetAutoSave(value == 1);
    break;
  case Option::kCount:
    break;
  }
}

void COptionInterf::OnSave()
{
  OpenOptionPopup<CSaveGameInterf>(*this, m_phaseGame);
}

void COptionInterf::OnLoad()
{
  OpenOptionPopup<CLoadGameInterf>(*this, m_phaseGame);
}

void COptionInterf::OnQuit()
{
  // The callback holds a copy of the phase pointer instead of this, so leaving the game reads no
  // member of the popup.
  m_quit.Ask(InterfText(CKelmoraID("X005TA0089")), [phase = m_phaseGame] { LeaveGameForMenus(phase); });
}

void COptionInterf::OnClose()
{
  Close();
}
