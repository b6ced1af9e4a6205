/*
 * Turns a chat command into a popup: the command's race leads to the speaking player, and the two
 * fill in the text, the portrait and the portrait's page. The popup keeps the command from
 * construction to destruction, then acknowledges it. The command therefore has to stay alive as
 * long as the popup does.
 */
#include "Popups/Chat/CAIChatInterf.h"

#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Session/CPhase.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr const char* kAiChatDialog = "DLG_CHAT_AI";
// The frame of a portrait.
constexpr int kAiChatPortraitFrame = 2;

const char* AiChatRaceName(const LRaceCategory& race)
{
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  const TRaceType* type = races != nullptr ? races->FindRaceByCategory(race) : nullptr;
  return type != nullptr && type->GetName() != nullptr ? type->GetName() : "";
}
}

CAIChatInterf::CAIChatInterf(ITask* openingTask, SAiChatContext* context)
    : CEventPopup(kAiChatDialog, openingTask, context != nullptr ? context->phase : nullptr, nullptr,
                  Handler::kOnce),
      m_command(context != nullptr ? context->command : nullptr)
{
  // Leaves the popup unfilled, and the destructor then has nothing to acknowledge. Past this point
  // context cannot be null, since the command came from it.
  if (m_command == nullptr)
  {
    return;
  }
  const LRaceCategory race = m_command->GetRace();
  const CKelPlayer* player =
      context->phase != nullptr ? FindPlayerByRace(race, context->phase->GetObjectMap()) : nullptr;
  if (player != nullptr && player->GetId() != nullptr)
  {
    m_speaker = *player->GetId();
  }
  ky_string text(InterfText(CKelmoraID("X005TA0606")));
  ReplacePlaceholder(text, "%NAME%",
                     player != nullptr && player->GetName() != nullptr ? player->GetName() : "");
  ReplacePlaceholder(text, "%RACE%", AiChatRaceName(race));
  // The message goes in last, so a "%NAME%" or "%RACE%" typed inside it is not replaced.
  ReplacePlaceholder(text, "%MSG%", m_command->GetText().c_str());
  m_message = text.c_str();
  SetControlText(GetDialog(), "TXT_MESSAGE", m_message.c_str(), NewEraser());
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  ITransImage* face =
      symbols && player != nullptr ? symbols->GetLordFaceLarge(race, player->GetFace()) : nullptr;
  SetControlImage(GetDialog(), "IMG_FACE",
                  face != nullptr ? CBorderedImg::Create(kAiChatPortraitFrame, face) : nullptr, NewEraser());
  SetPicturePage("IMG_FACE", m_speaker);
  if (SmartPtr<KelSound> sound = KelSound::Get())
  {
    sound->PlaySound(SoundEffect::kAiChat, nullptr);
  }
}

CAIChatInterf::~CAIChatInterf()
{
  // Done here and not in a button handler, so every way of closing the popup releases the command.
  if (m_command != nullptr)
  {
    m_command->Acknowledge();
  }
}
