/*
 * Fills the turn report from the turn information command while the popup is being built, and
 * plays its sound on activation. The command is read only in the constructor and is not kept.
 * Confirmation is left to the base class, which calls the given handler once or, without one,
 * closes the popup.
 */
#include "Popups/Events/CBeginTurnInterf.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Session/CPhase.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Screens/PopupControls.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectiveTexts.h"

namespace
{
constexpr const char* kDialog = "DLG_BEGIN_TURN";
// The sound of a turn's report.

// The income boxes by currency kind (G, R, Y, E, W).
constexpr const char* kIncomeBoxes[] = {"TXT_INCOME_GOLD", "TXT_INCOME_ROUGE", "TXT_INCOME_JAUNE",
                                        "TXT_INCOME_ORANGE", "TXT_INCOME_BLANC"};
// These pictures only receive an eraser, so their order need not match that of the income boxes.
constexpr const char* kIncomePictures[] = {"IMG_GOLD_1", "IMG_ORANGE_1", "IMG_BLANC_1", "IMG_JAUNE_1",
                                           "IMG_ROUGE_1"};
}

CBeginTurnInterf::CBeginTurnInterf(ITask* openingTask, CPhase* phase, const CCmdTurnInfoMsg& command,
                                   CButtonIntHandler* onContinue)
    : CEventPopup(kDialog, openingTask, phase, onContinue, Handler::kOnce)
{
  CDialogInterf* dialog = GetDialog();
  SetControlText(dialog, "TXT_INCOME", InterfText(CKelmoraID(TextId::kIncome)), NewEraser());
  for (const char* picture : kIncomePictures)
  {
    SetControlEraser(dialog, picture, NewEraser());
  }
  ky_string turn(InterfText(CKelmoraID(TextId::kTurnNumber)));
  ReplacePlaceholderInt(turn, "%NUMBER%", command.GetTurn());
  SetControlText(dialog, "TXT_TURN_NUMBER", turn.c_str(), NewEraser());
  for (int kind = 0; kind < 5; ++kind)
  {
    // The kind indexes both the income and kIncomeBoxes, so the two must keep the same order: kind
    // 0 fills TXT_INCOME_GOLD. The cast limits the shown amount to a signed 16-bit number.
    const ky_string amount = IntToString(static_cast<int16_t>(command.GetIncome().Get(kind)));
    SetControlText(dialog, kIncomeBoxes[kind], amount.c_str(), NewEraser());
  }
  ky_string objective;
  // When there is no phase or no progress text, the objective box is left as the dialog made it.
  if (phase != nullptr && TerrainProgressText(phase->GetObjectMap(), phase->GetPlayerId(), objective))
  {
    SetControlText(dialog, "TXT_OBJECTIVE", objective.c_str(), NewEraser());
  }
}

void CBeginTurnInterf::OnActivate(bool active, bool byApplication)
{
  CEventPopup::OnActivate(active, byApplication);
  // Activations flagged as coming from the application stay silent, so the report sound is not
  // repeated for them.
  if (active && !byApplication)
  {
    if (SmartPtr<KelSound> sound = KelSound::Get())
    {
      sound->PlaySound(SoundEffect::kReport, nullptr);
    }
  }
}
