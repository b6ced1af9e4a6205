/*
 * Drives the menus' screens in memory and checks what they do to the phase's state machine and
 * what they ask of the application. A test puts the machine in a state and fires a transition,
 * which brings up a screen built from the small script below; clicks, keys and typed text then go
 * into that screen. The application is a fake that logs calls, joins and sent messages as text for
 * comparison. Server answers take the opposite way, written to bytes and dispatched to the menu on
 * show. Retired screens are drained after a step, before the next screen is looked at. The tests
 * near the end that need a real session open one over the loopback.
 */
#include "App/Network/CKelNetwork.h"
#include "App/Startup/LoadInterfText.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Streams/CStreamBits.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusMaxPlayerMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Races/LoadedRaceName.h"
#include "Data/Texts/TypedText.h"
#include "Dialogs/DialogFixture.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/CMenuVideos.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CMenuButtons.h"
#include "Menus/Screens/CMenuFullScreenAnim.h"
#include "Menus/Screens/CMenuLoad.h"
#include "Menus/Screens/CMenuLoadSkirmishMulti.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuNewSkirmishSingle.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Screens/CMenuSession.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Screens/SessionRefusals.h"
#include "Menus/Start/CSavedGame.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerEnum.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "SampleGlobals.h"
#include "SavedGameFile.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// The three button menus as the content lays them out, over the fixture's
// test images.
const char* const kScript = R"(DIALOG	DLG_MAIN_MENU,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_SINGLE,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_MULTI,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_INTRO,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CREDITS,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_QUIT,408,8,504,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_SINGLE_PLAYER,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_NEW_TOURNEMENT,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD_TOURNEMENT,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NEW_SKIRMISH,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD_SKIRMISH,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,408,8,504,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_NEW_MULTI,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_HOST,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_JOIN,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_LOAD,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,308,8,404,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_CHOOSE_LORD,0,0,640,480,1,BACK1
BEGIN
	IMAGE	IMG_LORD,8,8,72,72,,,0,0,0
	BUTTON	BTN_LORD_TYPE,76,8,172,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_DIFF,176,8,240,72,,,0,0,0
	BUTTON	BTN_DIFF,244,8,340,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_FACE,344,8,408,72,,,0,0,0
	BUTTON	BTN_LORD_FACE,412,8,508,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CONTINUE,512,8,608,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_CAPTION_DIFFICULTY,148,74,268,92,224,208,160,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	TEXT	TXT_DIFF,148,92,268,110,224,208,160,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	BUTTON	BTN_BACK,8,118,104,142,BTN_N,BTN_H,BTN_P,BTN_D,,0
	EDIT	EDIT_LORD_NAME,108,118,268,138,224,208,160,16,12,8
	TEXT	TXT_LORD_TYPE,276,118,436,198,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
END

DIALOG	DLG_CHOOSE_RACE,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_CONTINUE,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,8,40,104,64,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NEXT,400,100,500,200,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_PREV,100,100,200,200,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_RACE_DESC,308,8,608,72,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
END

DIALOG	DLG_CHOOSE_SKIRMISH,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESCRIPTION,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_MAP_SIZE,288,208,616,228,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	IMAGE	IMG_RACE_1,288,240,352,304,,,0,0,0
	IMAGE	IMG_RACE_2,360,240,424,304,,,0,0,0
	IMAGE	IMG_RACE_3,432,240,496,304,,,0,0,0
	IMAGE	IMG_RACE_4,504,240,568,304,,,0,0,0
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESC,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,288,208,616,280,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_TOURNEMENT,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_GAME_SLOT,24,40,264,280,,,,
	TEXT	TXT_DESC,288,40,616,200,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,288,208,616,280,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_LOAD,424,420,520,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,524,420,620,444,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_LOAD_SKIRMISH,0,0,640,480,1,BACK1
BEGIN
	EDIT	EDIT_GAME,8,8,168,28,224,208,160,16,12,8
	EDIT	EDIT_PASSWORD,172,8,332,28,224,208,160,16,12,8
	EDIT	EDIT_NAME,336,8,496,28,224,208,160,16,12,8
	TLBOX	TLBOX_GAME_SLOT,8,32,208,152,,,,
	BUTTON	BTN_LOAD,212,32,308,56,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,312,32,408,56,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_DESC,8,156,308,220,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_RACE,312,156,472,176,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_TURN,8,224,168,244,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_DIFF,172,224,332,244,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INFO,8,248,308,312,224,208,160,0,0,0,HCENTER_ALIGN,TOP_ALIGN
END

DIALOG	DLG_PROTOCOL,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_PROTOCOL,8,8,208,128,,,,
	BUTTON	BTN_CONTINUE,212,8,308,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,312,8,408,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	EDIT	EDIT_ADDRESS,212,36,408,56,224,208,160,16,12,8
END

DIALOG	DLG_SESSION,0,0,640,480,1,BACK1
BEGIN
	TLBOX	TLBOX_SCENARIO,8,8,208,128,,,,
	BUTTON	BTN_JOIN_GAME,212,8,308,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TLBOX	TLBOX_PLAYERS,312,8,512,128,,,,
	EDIT	EDIT_PLAYERNAME,8,132,168,152,224,208,160,16,12,8
	EDIT	EDIT_PASSWORD,172,132,332,152,224,208,160,16,12,8
	BUTTON	BTN_REFRESH,336,132,432,156,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_BACK,436,132,532,156,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CONTINUE,536,132,632,156,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_HOST,0,0,640,480,1,BACK1
BEGIN
	EDIT	EDIT_NAME,8,8,168,28,224,208,160,16,12,8
	EDIT	EDIT_GAME,172,8,332,28,224,208,160,16,12,8
	EDIT	EDIT_PASSWORD,336,8,496,28,224,208,160,16,12,8
	TLBOX	TLBOX_GAME_SLOT,8,32,208,152,,,,
	BUTTON	BTN_LOAD,212,32,308,56,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_DESCRIPTION,312,32,612,96,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_MAP_SIZE,8,156,168,176,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	IMAGE	IMG_RACE_1,172,156,236,220,,,0,0,0
	IMAGE	IMG_RACE_2,240,156,304,220,,,0,0,0
	IMAGE	IMG_RACE_4,308,156,372,220,,,0,0,0
	BUTTON	BTN_BACK,376,156,472,180,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_RACE_3,476,156,540,220,,,0,0,0
END

DIALOG	DLG_LOBBY,0,0,640,480,1,BACK1
BEGIN
	BUTTON	BTN_OK,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	IMAGE	IMG_FACE,108,8,172,72,,,0,0,0
	TOGGLE	TOG_RACES_1,176,8,200,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACES_2,204,8,228,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACES_3,232,8,256,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACES_4,260,8,284,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	RADIO	RAD_RACES,TOG_RACES_1,TOG_RACES_2,TOG_RACES_3,TOG_RACES_4
	BUTTON	BTN_CANCEL,288,8,384,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TOGGLE	TOG_LORD_1,388,8,412,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_LORD_2,416,8,440,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_LORD_3,444,8,468,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_LORD_4,472,8,496,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	RADIO	RAD_LORD,TOG_LORD_1,TOG_LORD_2,TOG_LORD_3,TOG_LORD_4
	TOGGLE	TOG_DIFFICULTY_1,500,8,524,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_DIFFICULTY_2,528,8,552,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_DIFFICULTY_3,556,8,580,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_DIFFICULTY_4,584,8,608,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	RADIO	RAD_DIFFICULTY,TOG_DIFFICULTY_1,TOG_DIFFICULTY_2,TOG_DIFFICULTY_3,TOG_DIFFICULTY_4
	LBOX	LBOX_PLAYERS,8,76,208,196,20,,,,
	LBOX	LBOX_CHAT,212,76,412,196,20,,,,
	BUTTON	BTN_KOUT1,416,76,512,100,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_KOUT2,516,76,612,100,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_KOUT4,8,200,104,224,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_MAXPLAYER_UP,212,200,228,212,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_MAXPLAYER_DN,212,212,228,224,BTN_N,BTN_H,BTN_P,BTN_D,,0
	SPIN	SPIN_MAXPLAYER,108,200,208,224,BTN_MAXPLAYER_UP,BTN_MAXPLAYER_DN
	BUTTON	BTN_GOLD_UP,336,200,352,212,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_GOLD_DN,336,212,352,224,BTN_N,BTN_H,BTN_P,BTN_D,,0
	SPIN	SPIN_GOLD,232,200,332,224,BTN_GOLD_UP,BTN_GOLD_DN
	BUTTON	BTN_MANA_UP,460,200,476,212,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_MANA_DN,460,212,476,224,BTN_N,BTN_H,BTN_P,BTN_D,,0
	SPIN	SPIN_MANA,356,200,456,224,BTN_MANA_UP,BTN_MANA_DN
	EDIT	EDIT_CHAT,8,228,168,248,224,208,160,16,12,8
	TEXT	TXT_MEPPLAYER,172,228,332,248,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_GAMENAME,336,228,496,248,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_DESC,8,252,308,316,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_CURTURN,312,252,472,272,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_KOUT3,476,252,572,276,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_MESSAGE_BOX,0,0,200,100,1,BACK1
BEGIN
	TEXT	TXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	BUTTON	BTN_OK,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_YES,40,70,60,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NO,140,70,160,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
END
)";

// One session the fake service lists; its players are named.
struct FakeSession : IKyNetSessEnum, IKyNetSession
{
  // The count and the names are independent of each other. A session may say it has one player and
  // still name two, which lets a test tell whether a menu reads the count or lists the players.
  FakeSession(std::string name, int players, int max, bool password, std::vector<std::string> names = {})
      : name(std::move(name)), players(players), max(max), password(password), names(std::move(names))
  {
  }
  ky_string GetName() const override { return name.c_str(); }
  int32_t GetPlayerCount() const override { return players; }
  int32_t GetMaxPlayers() const override { return max; }
  bool HasPassword() const override { return password; }
  // Appends a new object for each name, and the list's OwnerPtr takes it over. The entry copies
  // its name, so it does not depend on this session staying alive.
  void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& list) const override
  {
    struct Player : IKyNetPlayerEnum
    {
      explicit Player(std::string name) : name(std::move(name)) {}
      ky_string GetName() const override { return name.c_str(); }
      uint32_t GetId() const override { return 0; }
      std::string name;
    };
    for (const std::string& player : names)
      list.push_back(OwnerPtr<IKyNetPlayerEnum>(new Player(player)));
  }
  // The fake makes no players. A joined session goes to the application's EnterJoinedSession
  // instead, which logs the name the player joins under.
  IKyNetPlayerClient* CreateClientPlayer(IKyNetSystem*, IKyNetReception*, const char*) override
  {
    return nullptr;
  }
  IKyNetPlayerServer* CreateServerPlayer(IKyNetSystem*, IKyNetReception*) override { return nullptr; }

  std::string name;
  int players;
  int max;
  bool password;
  std::vector<std::string> names;
};

// Lists copies of its sessions; a join hands out a copy when it may.
struct FakeService : IKyNetService
{
  bool HasSession() const override { return false; }
  void EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>& list, const GUID&, bool, bool) override
  {
    // The caller's list owns what it receives, so each entry is a new copy. The sessions held here
    // stay as they are and can be listed again by the next refresh.
    for (const FakeSession& session : sessions)
      list.push_back(OwnerPtr<IKyNetSessEnum>(new FakeSession(session)));
  }
  IKyNetSession* CreateSession(const GUID&, const char*, const char*) override { return nullptr; }
  IKyNetSession* JoinSession(const IKyNetSessEnum* session, const char* password) override
  {
    // Logged before the outcome is decided, so a refused join leaves its line too. The session
    // Deep with the password ember reads "Deep 'ember'".
    joins.push_back(session->GetName().c_str() + std::string(" '") + password + "'");
    // The entries this service lists are FakeSession objects, so the cast finds one and its copy
    // becomes the joined session. The new object belongs to the caller; on the way through the
    // menus EnterJoinedSession deletes it.
    return joinWorks ? new FakeSession(*dynamic_cast<const FakeSession*>(session)) : nullptr;
  }
  std::vector<FakeSession> sessions;
  std::vector<std::string> joins;
  bool joinWorks = true;
};

// The application as the menus see it. Requests with an effect outside the menus add a line to
// calls, in the order they come, so a test can compare the whole sequence at once. Messages for
// the server go to sent instead, and the plain fields are the answers a test sets beforehand.
struct FakeApp : IMenuApp
{
  void UseLoopbackService() override { calls.push_back("loopback"); }
  void RegisterNetSink() override { calls.push_back("sink"); }
  void CloseNetwork() override { calls.push_back("close"); }
  bool IsLobbyLaunched() const override { return false; }
  bool LobbyWantsHost() const override { return false; }
  void RestartMenuMusic() override { calls.push_back("music"); }
  void StartFades() override { calls.push_back("fades"); }
  // Runs the continuation at once, inside the call. What a menu does after a fade is therefore
  // finished when the click returns, and its lines stand in the log after "fades".
  void StartFadesThen(std::function<void()> end) override
  {
    calls.push_back("fades");
    end();
  }
  void UseMenuPalette() override { calls.push_back("menu palette"); }
  void PlayVideoWithSound(const char* video) override { calls.push_back(std::string("sound ") + video); }
  void Quit() override { calls.push_back("quit"); }
  void CreateClient() override { calls.push_back("client"); }
  const char* GetDefaultPlayerName() const override { return "Orlen"; }
  std::string GetExportsFolder() const override { return exports; }
  bool IncludeCampaign() const override { return includeCampaign; }
  std::string exports;
  bool includeCampaign = false;
  // The name is logged as it was passed on, blanks included: a typed "  Orlen" gives "start
  // Orlen" with three blanks, one from the prefix and two from the name.
  void StartSinglePlayGame(const CMenuChoices&, const char* name, int, int, int) override
  {
    calls.push_back(std::string("start ") + name);
  }
  // One line holds all that matters of a saved game's start, such as "saved <path> as 'Emberfall'
  // '' by Orlen and start". An empty password shows as two quotes, and the ending is there only
  // when the game is to start without stopping at the lobby.
  void StartSavedGame(const CSavedGame& game, const char* session, const char* password, const char* player,
                      bool lordAndStart) override
  {
    calls.push_back(std::string("saved ") + game.GetPath() + " as '" + session + "' '" + password + "' by " +
                    player + (lordAndStart ? " and start" : ""));
  }
  std::string GetSaveGameFolder() const override { return saves; }
  std::string saves;
  std::vector<std::string> calls;

  std::vector<std::string> GetConnections() const override { return connections; }
  // The settings file's address, when the test gives one.
  std::string GetLastAddress() const override { return settings != nullptr ? settings->GetAddress() : ""; }
  // Without settings the address is dropped, and GetLastAddress answers an empty string, which
  // makes the protocol menu offer its default address.
  void KeepAddress(const std::string& address) override
  {
    if (settings != nullptr)
      settings->SetAddress(address.c_str());
  }
  // Not owned. A test points it at settings of its own and clears it again before those go out of
  // scope.
  CKelSettings* settings = nullptr;
  bool UseNetworkService(int connection, const std::string& address) override
  {
    // Logged whether or not the service can be made, so a failed attempt shows as this line
    // followed by what the menu does about it.
    calls.push_back("service " + std::to_string(connection) + " " + address);
    return serviceWorks;
  }
  // The interface asks for a changeable service from a const method, hence the cast. The object is
  // this fake's own member, so the caller must not delete it.
  IKyNetService* GetNetService() const override { return const_cast<FakeService*>(&service); }
  IKyNetSession* GetNetSession() const override { return session; }
  IKyNetSession* session = nullptr;
  bool EnterJoinedSession(IKyNetSession* session, const char* name) override
  {
    // The name is read before the session is deleted below. Ownership passes to this method with
    // the call, so the menu must not touch the session afterwards.
    calls.push_back(std::string("entered ") + session->GetName().c_str() + " as " + name);
    delete session;
    return true;
  }
  bool HostNewGame(const CMenuChoices&, const char* session, const char* password, const char* name) override
  {
    calls.push_back(std::string("host '") + session + "' '" + password + "' by " + name);
    return hostWorks;
  }
  CNetMsgDispatcher* GetDispatcher() override { return &dispatcher; }
  // What the menus send, by name, with the fields that matter.
  bool SendToServer(CNetMsg& message) override
  {
    std::string line = message.GetMsgName();
    // Cuts the decoration from the type name: ".?AVCKelChatMsg@@" has 17 characters, so 11 are
    // taken from position 4, which leaves "CKelChatMsg".
    line = line.substr(4, line.size() - 6); // ".?AV" and "@@"
    // The casts add the fields the tests compare, separated by blanks, for example
    // "CMenusStartCashMsg 500 400" for gold and mana. A message of none of these types is logged
    // by its name alone, such as "CMenusReqInfoMsg".
    if (auto* race = dynamic_cast<CMenusReqRaceMsg*>(&message))
      line += " " + std::to_string(race->GetRaceId());
    if (auto* lord = dynamic_cast<CMenusReqLordMsg*>(&message))
      line += " " + std::to_string(lord->GetLordId()) + " " + std::to_string(lord->GetPortrait());
    if (auto* cash = dynamic_cast<CMenusStartCashMsg*>(&message))
      line += " " + std::to_string(cash->GetGold()) + " " + std::to_string(cash->GetMana());
    if (auto* max = dynamic_cast<CMenusMaxPlayerMsg*>(&message))
      line += " " + std::to_string(max->GetMaxPlayers());
    if (auto* kick = dynamic_cast<CReqKickOutPlayerMsg*>(&message))
      line += " " + std::to_string(kick->GetClient());
    if (auto* chat = dynamic_cast<CKelChatMsg*>(&message))
      line += std::string(" ") + chat->GetText();
    sent.push_back(line);
    return true;
  }
  bool HasServer() const override { return server; }
  // The player lists in the tests use client 7 for the player at this machine. The lobby tells its
  // own entry from the others by this number.
  std::uint32_t GetLocalPlayerId() const override { return 7; }

  // A server's message as if it arrived.
  void Answer(CNetMsg& message)
  {
    // The message is written out and read back by the dispatcher rather than handed over as an
    // object. A field lost on the way through the stream therefore shows up as a wrong lobby, not
    // only in the message's own tests.
    CStreamBits stream;
    ASSERT_TRUE(WriteNetMsg(message, stream));
    dispatcher.Dispatch(stream.GetData(), 1, static_cast<int>(stream.GetSize()));
  }

  // The names the protocol menu lists. Empty by default, which leaves that menu with nothing to
  // continue with.
  std::vector<std::string> connections;
  bool serviceWorks = true;
  bool hostWorks = true;
  // What HasServer answers. Clearing it makes a hosting lobby refuse to send a player away.
  bool server = true;
  FakeService service;
  CNetMsgDispatcher dispatcher;
  std::vector<std::string> sent;
};

// Common ground of the menu tests: the fixture's dialogs and images, the script above, the fake
// application and the screens under test, plus helpers that act as the player.
class MenuScreensTest : public zvtest::DialogFixture
{
protected:
  MenuScreensTest()
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    // The interface helpers are set up and the script is loaded before the screens are built,
    // because the menus take their dialogs from them.
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
    Load(kScript);
    // There are no clips at all, so each transition video is missing. The lines reporting that are
    // collected in m_missing, where a test can check them.
    m_screens = std::make_unique<CMenuScreens>(
        m_app, std::make_unique<CMenuVideos>(nullptr,
                                             [this](const std::string& line) { m_missing.push_back(line); }));
  }
  ~MenuScreensTest() override
  {
    // The screens go first, while the interface helpers they were built with are still in place.
    // The next line then takes the helpers away, before the base fixture destroys the dialogs.
    m_screens.reset();
    InitInterfUtils(nullptr, nullptr);
  }

  // Plays every transition video to its end (the clips are empty here, so
  // each counts as ended at once); answers how many were passed.
  int PassVideos()
  {
    int videos = 0;
    while (auto* video = dynamic_cast<CMenuFullScreenAnim*>(m_screens->GetCurrentScreen()))
    {
      video->Advance();
      // Drained after Advance has returned, since a video that ends itself and moves the machine
      // on is still running inside that call.
      m_screens->DrainRetired();
      // Stops a machine that goes from video to video without end. The eleventh video breaks the
      // loop, and the count of 11 then differs from what a test expects instead of hanging the
      // run.
      if (++videos > 10)
        break;
    }
    return videos;
  }

  // A click on the named button of the current menu, down and up.
  void Click(const char* name)
  {
    // The click goes to the menu and not to the control, so the menu's own areas, such as the
    // wheels of the lord menu, take part. The name only says where to click and may be that of a
    // text or an edit box. A failed assertion leaves this helper alone; the calling test goes on.
    auto* menu = dynamic_cast<CMenuBase*>(m_screens->GetCurrentScreen());
    ASSERT_NE(menu, nullptr);
    CInterface* button = menu->GetDialog()->FindControl(name);
    ASSERT_NE(button, nullptr) << name;
    const RECT& r = button->GetRect();
    // The middle of the control: BTN_SINGLE at 8,8 to 104,32 is clicked at 56,20.
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    menu->OnMouseButton(WM_LBUTTONDOWN, at);
    // The release may already replace the menu by the next screen. Nothing after this line uses
    // the pointer, and the next click looks the current screen up again.
    menu->OnMouseButton(WM_LBUTTONUP, at);
    m_screens->DrainRetired();
  }

  CDialogInterf* CurrentDialog()
  {
    // Null when the current screen is not a CMenuBase. Tests that move on must ask again after
    // each transition, because the dialog belongs to the screen that was current.
    auto* menu = dynamic_cast<CMenuBase*>(m_screens->GetCurrentScreen());
    return menu != nullptr ? menu->GetDialog() : nullptr;
  }

  // Declared before the screens that are given it, as is m_missing, which their video log writes
  // to. Members are destroyed in reverse order, so both outlive the screens.
  FakeApp m_app;
  std::vector<std::string> m_missing;
  std::unique_ptr<CMenuScreens> m_screens;
};

} // namespace

TEST_F(MenuScreensTest, MissingClipsCountAsEndedAndEachIsLoggedOnce)
{
  // The first start plays two clips before the main menu, which is state 2. The second start adds
  // a line for a third clip to the log but repeats neither of the first two, although the clips
  // are missing as before.
  m_screens->Phase().Restart(true, false);
  EXPECT_EQ(PassVideos(), 2); // "intint01", then "intdal01"
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
  ASSERT_NE(CurrentDialog(), nullptr);
  EXPECT_NE(CurrentDialog()->FindControl("BTN_SINGLE"), nullptr);
  m_screens->Phase().Restart(true, false);
  PassVideos();
  EXPECT_EQ(m_missing, (std::vector<std::string>{"Menus: video 'intint01' missing from the menu clips\n",
                                                 "Menus: video 'intdal01' missing from the menu clips\n",
                                                 "Menus: video 'dalfix01' missing from the menu clips\n"}));
}

TEST_F(MenuScreensTest, ButtonsOfTheMainAndSingleMenusMoveTheMachine)
{
  // Each case starts at the main menu, clicks its way on and compares the end state with the whole
  // log. The "close" that begins each log comes with reaching the main menu, and single play then
  // adds "loopback". Going back from there reaches the main menu again, hence the second "close"
  // in that case.
  const struct
  {
    std::vector<const char*> clicks;
    std::uint32_t state;
    std::vector<std::string> calls;
  } cases[] = {
      {{"BTN_SINGLE"}, 4, {"close", "loopback"}},
      {{"BTN_SINGLE", "BTN_NEW_SKIRMISH"}, 8, {"close", "loopback"}},
      {{"BTN_SINGLE", "BTN_BACK"}, 2, {"close", "loopback", "close"}},
      {{"BTN_MULTI", "BTN_BACK"}, 2, {"close", "close"}},
      {{"BTN_INTRO"}, 2, {"close", "fades"}},
      {{"BTN_QUIT"}, 2, {"close", "quit"}},
  };
  for (const auto& c : cases)
  {
    // Cleared before the restart and not after it, so the calls made on the way to the main menu
    // belong to the expected lists.
    m_app.calls.clear();
    m_screens->Phase().Restart(true, false);
    PassVideos();
    for (const char* name : c.clicks)
    {
      if (std::string(name) == "BTN_MULTI")
      {
        Click(name); // the protocol menu stands in: continue to the multiplayer menu
        // The fake has no connections here, so the protocol menu's own button would lead nowhere.
        // The machine's first exit is taken directly instead.
        m_screens->Phase().Transition(0);
        m_screens->DrainRetired();
      }
      else
        Click(name);
      PassVideos();
    }
    EXPECT_EQ(m_screens->Phase().GetState(), c.state) << c.clicks.back();
    EXPECT_EQ(m_app.calls, c.calls) << c.clicks.back();
  }
}

TEST_F(MenuScreensTest, EscapeLeavesTheSingleMenuButNotTheMainMenu)
{
  m_screens->Phase().Restart(true, false);
  PassVideos();
  // 27 is the key code of Escape; the 13 used further down is that of Enter. The main menu must
  // take the key without moving, while the single-play menu below leaves through state 1, whose
  // video PassVideos ends.
  m_screens->GetCurrentScreen()->OnKey(27, 0);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
  Click("BTN_SINGLE");
  PassVideos();
  EXPECT_EQ(m_screens->Phase().GetState(), 4u);
  m_screens->GetCurrentScreen()->OnKey(27, 0);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 1u); // the short way, over the single menu
  PassVideos();
  EXPECT_EQ(m_screens->Phase().GetState(), 2u);
}

TEST_F(MenuScreensTest, TheLastMenuShowsTheWaitingScreenThenCreatesTheClient)
{
  // SetState names the step before the screen wanted, and Transition(0) takes its first exit and
  // brings the screen up. The same pair opens the skirmish menu from 7 (state 8), the protocol
  // menu from 16 (state 17), the lobby from 20 (state 21) and the lord menu from 13.
  m_screens->Phase().SetState(21);
  m_screens->Phase().Transition(0);
  EXPECT_NE(dynamic_cast<CWaitInterf*>(m_screens->GetCurrentScreen()), nullptr);
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"client"});
}

TEST_F(MenuScreensTest, WaitingScreensInARowContinueTheFrameSequence)
{
  // Collects four names from each of two screens, the one it opens with and three more. Where the
  // sequence begins is left open, because the counter is shared by all waiting screens and one
  // shown earlier in the same run may have moved it.
  std::vector<std::string> names;
  for (int screen = 0; screen < 2; ++screen)
  {
    CWaitInterf wait; // shows its first frame at once
    names.push_back(CWaitInterf::PeekFrameName());
    for (int i = 0; i < 3; ++i)
    {
      wait.NextFrame();
      names.push_back(CWaitInterf::PeekFrameName());
    }
  }
  // Eight frames shown in all: the counter never restarts and wraps after 4.
  for (std::size_t i = 1; i < names.size(); ++i)
  {
    // The frame's digit is the seventh of the name's eight characters. Each digit must be one more
    // than the last, with 4 followed by 0, also from the fourth name to the fifth, where the
    // second screen takes over from the first.
    int before = names[i - 1][6] - '0';
    int now = names[i][6] - '0';
    EXPECT_EQ(now, (before + 1) % 5) << names[i];
    EXPECT_EQ(names[i].size(), 8u);
  }
}

TEST_F(MenuScreensTest, LordMenuWheelsWrapAndABlankNameIsRefused)
{
  m_screens->Phase().SetState(13);
  m_screens->Phase().Transition(0);
  auto* lord = dynamic_cast<CMenuLord*>(m_screens->GetCurrentScreen());
  ASSERT_NE(lord, nullptr);
  std::string difficulties;
  // The level is read before each click, so five readings cover four clicks: 0, 1, 2, 3 and then 0
  // again after the wrap.
  for (int i = 0; i < 5; ++i)
  {
    difficulties += std::to_string(lord->GetChoice().GetDifficulty());
    Click("BTN_DIFF");
  }
  EXPECT_EQ(difficulties, "01230");
  // The name box and the back button sit in the strip below the pictures:
  // a click on them turns no wheel.
  const int difficulty = lord->GetChoice().GetDifficulty();
  Click("EDIT_LORD_NAME");
  EXPECT_EQ(lord->GetChoice().GetDifficulty(), difficulty);
  EXPECT_EQ(lord->GetChoice().GetLord(), 0);
  // Three clicks bring the wheel back to its first entry, so there are three lord types. A fourth
  // type would leave it at 3 here.
  Click("BTN_LORD_TYPE");
  Click("BTN_LORD_TYPE");
  Click("BTN_LORD_TYPE");
  EXPECT_EQ(lord->GetChoice().GetLord(), 0);

  // A name of blanks counts as no name. A name with blanks in front is accepted and passed on
  // unchanged, which is why the expected line below has three blanks in a row.
  const struct
  {
    const char* typed;
    bool refused;
  } names[] = {{"", true}, {"   ", true}, {"  Orlen", false}};
  for (const auto& n : names)
  {
    m_app.calls.clear();
    auto* edit = dynamic_cast<CEditBoxInterf*>(lord->GetDialog()->FindControl("EDIT_LORD_NAME"));
    ASSERT_NE(edit, nullptr);
    edit->SetText(n.typed);
    Click("BTN_CONTINUE");
    EXPECT_EQ(lord->GetBox() != nullptr, n.refused) << '"' << n.typed << '"';
    const std::vector<std::string> started = {"fades", "start   Orlen"};
    // A refused name must leave the log empty: the check comes before the fade, so the player sees
    // the box over an unchanged menu.
    EXPECT_EQ(m_app.calls, n.refused ? std::vector<std::string>{} : started);
    if (lord->GetBox() != nullptr)
      lord->GetBox()->OnKey(13, 0); // closing the box keeps the menu
    m_screens->DrainRetired();
    EXPECT_EQ(lord->GetBox(), nullptr);
    // Holds after the accepted name too, since the fake only logs the start and no game takes
    // over. That is why the loop can go on using the same menu.
    EXPECT_EQ(m_screens->GetCurrentScreen(), lord);
  }
}

// The difficulty reads as the choice it is: its picture, its caption and
// the chosen level's name under it are one framed button, so that the
// pointer over the name lights the wheel and a click on either text turns
// it, and the name shown follows the level (the fourth is "Very hard").
TEST_F(MenuScreensTest, LordMenuDifficultyIsOneButtonWithItsCaptionAndLevel)
{
  // The level names come from the game's text table. It is global, so the test releases it at its
  // end and the tests after it start without texts again.
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  m_screens->Phase().SetState(13);
  m_screens->Phase().Transition(0);
  auto* lord = dynamic_cast<CMenuLord*>(m_screens->GetCurrentScreen());
  ASSERT_NE(lord, nullptr);
  auto* level = dynamic_cast<CTextBoxInterf*>(lord->GetDialog()->FindControl("TXT_DIFF"));
  ASSERT_NE(level, nullptr);
  // The clicks build on each other: the level goes from 0 to 1, 2 and 3 and wraps to 0 with the
  // last one, whichever part of the framed button is hit.
  const struct
  {
    const char* clicked;
    int difficulty;
  } clicks[] = {{"TXT_DIFF", 1}, {"TXT_CAPTION_DIFFICULTY", 2}, {"TXT_DIFF", 3}, {"BTN_DIFF", 0}};
  const char* const names[] = {"X010TA0002", "X010TA0003", "X010TA0004", "X006TA0060"};
  for (const auto& c : clicks)
  {
    const RECT r = lord->GetDialog()->FindControl(c.clicked)->GetRect();
    // For TXT_DIFF this is 208,101, below both the picture, which ends at 72, and the button,
    // which ends at 32. A hit there can only come from the area that joins the texts with them.
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    lord->OnMouseMove(centre);
    EXPECT_EQ(lord->GetHover(), 2) << c.clicked;
    Click(c.clicked);
    EXPECT_EQ(lord->GetChoice().GetDifficulty(), c.difficulty) << c.clicked;
    EXPECT_EQ(std::string(level->GetText()), std::string(InterfText(CKelmoraID(names[c.difficulty]))))
        << c.clicked;
  }
  EXPECT_EQ(std::string(InterfText(CKelmoraID(names[3]))), "Very hard");
  ReleaseInterfText();
}

TEST_F(MenuScreensTest, LordMenuAreasTakeTheirPointersAndBackFadesBeforeTheMenusStartOver)
{
  m_screens->Phase().SetState(13);
  m_screens->Phase().Transition(0);
  auto* lord = dynamic_cast<CMenuLord*>(m_screens->GetCurrentScreen());
  ASSERT_NE(lord, nullptr);
  EXPECT_EQ(lord->GetMenuCursor(), 0);
  // Pairs each area with the number the menu gives it and the pointer it asks for. Area 0 with
  // pointer 0 means that the mouse is over none of them, as checked before and after the loop.
  const struct
  {
    const char* button; // the button that covers the area
    int hover;
    int cursor;
  } areas[] = {{"BTN_LORD_TYPE", 1, 31}, {"BTN_DIFF", 2, 33}, {"BTN_LORD_FACE", 3, 32}};
  for (const auto& a : areas)
  {
    CInterface* button = lord->GetDialog()->FindControl(a.button);
    ASSERT_NE(button, nullptr) << a.button;
    const RECT& r = button->GetRect();
    lord->OnMouseMove(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_EQ(lord->GetHover(), a.hover) << a.button;
    EXPECT_EQ(lord->GetMenuCursor(), a.cursor) << a.button;
  }
  lord->OnMouseMove(POINT{0, 0});
  EXPECT_EQ(lord->GetHover(), 0);
  EXPECT_EQ(lord->GetMenuCursor(), 0);

  m_app.calls.clear();
  Click("BTN_BACK");
  // The order is the point: the screen fades first, and only then do the menu palette and the
  // music come back and the main menu close the network.
  EXPECT_EQ(m_app.calls, (std::vector<std::string>{"fades", "menu palette", "music", "close"}));
  EXPECT_NE(m_screens->GetCurrentScreen(), lord) << "the menus start over";
}

namespace
{
// The race menu of a new skirmish whose scenario offers the races.
CMenuRace* ShowRaceMenu(CMenuScreens& screens, const std::vector<LRaceCategory>& races)
{
  // The offered races must be in the choices before the transition, because the menu starts
  // turning towards one of them as soon as it opens. The result is null if some other screen came
  // up.
  screens.Phase().Choices().SetRaces(races);
  screens.Phase().SetState(9);
  screens.Phase().Transition(0);
  return dynamic_cast<CMenuRace*>(screens.GetCurrentScreen());
}

// Steps the turntable until it stands still (the clips are missing, so each
// turn ends at its next step).
void SettleTurntable(CMenuScreens& screens, CMenuRace* race)
{
  // The current screen is compared before the menu is touched, since a menu that finds no race to
  // offer leaves by itself. Eight steps bound the loop should the turntable never come to rest.
  for (int i = 0; i < 8 && screens.GetCurrentScreen() == race && race->GetTurntable().IsTurning(); ++i)
    race->Step();
}
} // namespace

TEST_F(MenuScreensTest, RaceMenuTurnsPastRacesTheScenarioDoesNotOffer)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {LRaceCategory::L_DWARF});
  ASSERT_NE(race, nullptr);
  // Despite the variable's name this is the continue button. It stays disabled while the table
  // turns, so that no race can be taken between two gods.
  auto* next = dynamic_cast<CButtonInterf*>(CurrentDialog()->FindControl("BTN_CONTINUE"));
  ASSERT_NE(next, nullptr);
  // It opens turning from the human god past the heretic god.
  EXPECT_TRUE(race->GetTurntable().IsTurning());
  EXPECT_EQ(next->GetState(), IS_DISABLED);
  EXPECT_EQ(CurrentDialog()->FindControl("BTN_NEXT"), nullptr); // its area answers presses instead
  SettleTurntable(*m_screens, race);
  // The table's positions begin with the human god at 0 and the heretic god at 1; the dwarves
  // stand at 2. With the dwarves as the one offered race, a turn either way has to run the full
  // round and end at 2 again.
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  EXPECT_NE(next->GetState(), IS_DISABLED);
  // Turning on comes back to the dwarves, the previous way too.
  race->Next();
  SettleTurntable(*m_screens, race);
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  race->Previous();
  SettleTurntable(*m_screens, race);
  EXPECT_EQ(race->GetTurntable().GetIndex(), 2);
  Click("BTN_CONTINUE");
  EXPECT_EQ(m_screens->Phase().GetState(), 13u); // the dwarves' video
  EXPECT_EQ(m_screens->Phase().Choices().GetRace(), LRaceCategory::L_DWARF);
}

// The god's picture alone does not tell which realm the player takes: the
// race's own name heads its description.
TEST_F(MenuScreensTest, RaceMenuNamesTheRaceAboveItsDescription)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  const struct
  {
    LRaceCategory race;
    const char* description;
  } races[] = {{LRaceCategory::L_DWARF, "X005TA0482"}, {LRaceCategory::L_HUMAN, "X005TA0480"}};
  for (const auto& r : races)
  {
    CMenuRace* race = ShowRaceMenu(*m_screens, {r.race});
    ASSERT_NE(race, nullptr);
    SettleTurntable(*m_screens, race);
    auto* box = dynamic_cast<CTextBoxInterf*>(CurrentDialog()->FindControl("TXT_RACE_DESC"));
    ASSERT_NE(box, nullptr);
    const std::string text = box->GetText();
    const char* name = LoadedRaceName(r.race);
    ASSERT_NE(name, nullptr);
    // rfind with position 0 can match only at the very beginning, so this checks that the
    // description starts with the race's name. The description's own text may follow anywhere
    // after it.
    EXPECT_EQ(text.rfind(name, 0), 0u) << text;
    EXPECT_NE(text.find(InterfText(CKelmoraID(r.description))), std::string::npos) << text;
    Click("BTN_BACK");
  }
  ReleaseInterfText();
}

TEST_F(MenuScreensTest, RaceMenuWithoutAnOfferedRaceGoesBackAfterOneFullTurn)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {});
  ASSERT_NE(race, nullptr);
  int steps = 0;
  // With no race offered the menu leaves from inside Step, so the loop checks that it is still the
  // current screen before each step. The limit of 20 ends a table that would turn for ever.
  while (m_screens->GetCurrentScreen() == race && steps < 20)
  {
    race->Step();
    ++steps;
  }
  // Each missing clip ends its turn in one step, so a full round takes no more than four. More
  // steps would mean that the table passed its starting point without giving up.
  EXPECT_LE(steps, 4);
  m_screens->DrainRetired();
  EXPECT_EQ(m_screens->Phase().GetState(), 1u); // the short way back to the main menu
}

TEST_F(MenuScreensTest, RaceMenuBackGoesTheLongWayToTheMainMenu)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {LRaceCategory::L_HUMAN});
  ASSERT_NE(race, nullptr);
  SettleTurntable(*m_screens, race);
  Click("BTN_BACK");
  // State 0 is the long way to the main menu and state 1 the short one. The player's own way back
  // takes the long one, while a menu that gives up because no race is offered takes the short one.
  EXPECT_EQ(m_screens->Phase().GetState(), 0u);
}

TEST_F(MenuScreensTest, RaceMenuAreasAreCutByTheirDiagonals)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CMenuRace* race = ShowRaceMenu(*m_screens, {LRaceCategory::L_HUMAN});
  ASSERT_NE(race, nullptr);
  // The dialog is centred on the 640 by 480 screen it fills: the areas stay
  // where the script puts them. Next: 400,100 to 500,200; previous: 100,100
  // to 200,200.
  const struct
  {
    POINT at;
    int hover;
  } cases[] = {
      {{405, 195}, 1}, // next area, bottom-left: inside its diagonal
      {{495, 105}, 1}, // next area, on the diagonal's top end
      {{495, 190}, 0}, // next area's rectangle, outside the diagonal
      {{195, 195}, 2}, // previous area, bottom-right
      {{105, 190}, 0}, // previous area's rectangle, outside the diagonal
      {{300, 150}, 0}, // between the areas
      // A click at either centre pixel of each area, as a player aims at it:
      // the two areas are mirror images.
      {{449, 150}, 1},
      {{450, 149}, 1},
      {{150, 150}, 2},
      {{149, 150}, 2},
      {{149, 149}, 2},
      {{150, 149}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(race->HoverAt(c.at), c.hover) << c.at.x << "," << c.at.y;
}

TEST_F(MenuScreensTest, NewSkirmishKeepsTheChosenScenarioAndGoesOn)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  m_app.exports = (zvtest::RootDir() / "Exports").string();
  // Built again with the exports folder already set, so the catalogue cannot have been read from
  // the empty folder name the fixture starts with. Missing clips are reported to nobody here, so
  // m_missing stays empty.
  m_screens = std::make_unique<CMenuScreens>(m_app, std::make_unique<CMenuVideos>(nullptr, nullptr));
  const CScenarioCatalog& catalog = m_screens->GetCatalog();
  ASSERT_GT(catalog.GetCount(), 0);
  m_screens->Phase().SetState(7);
  m_screens->Phase().Transition(0);
  ASSERT_NE(dynamic_cast<CMenuNewSkirmishSingle*>(m_screens->GetCurrentScreen()), nullptr);
  // A database scenario chosen before is forgotten for the file chosen now.
  m_screens->Phase().Choices().SetScenarioId(CKelmoraID("S999SC0000"));
  // No line is selected first. The list opens with its first line chosen, which is why the choices
  // are compared with entry 0 of the catalogue.
  Click("BTN_LOAD");
  const CScenarioCatalogEntry* first = catalog.GetEntry(0);
  const CMenuChoices& choices = m_screens->Phase().Choices();
  ASSERT_NE(choices.GetScenarioFile(), nullptr);
  EXPECT_STREQ(choices.GetScenarioFile(), first->path.c_str());
  EXPECT_EQ(choices.GetCampaignId(), CKelmoraID("C000CC0001"));
  EXPECT_STREQ(choices.GetScenarioName(), first->name.c_str());
  EXPECT_EQ(choices.GetRaces(), first->races);
  // A scenario has as many players as races that can be played in it.
  EXPECT_EQ(choices.GetPlayerCount(), static_cast<int>(first->races.size()));
  EXPECT_EQ(m_screens->Phase().GetState(), 9u); // the video before the race menu
}

// First Steps tells the Crown's story: offered on its own (the settings
// include the campaigns' scenarios) it is the Crown's alone (the Court's lord
// had been offered it, one leader and a skeleton against the Crown's three
// under the Crown's briefing), while a map with no story offers each of its
// races.
TEST_F(MenuScreensTest, NewSkirmishOffersAChapterOnlyToItsStorysRace)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  // The campaign list is global and may be there already from another test in the same run. The
  // environment it is read through is static, so it stays open after this test ends.
  if (!GetCampaignList())
  {
    static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    ASSERT_TRUE(
        LoadCampaignList((zvtest::RootDir() / "Campaign").string().c_str(), environment.Get()).success);
  }
  m_app.exports = (zvtest::RootDir() / "Exports").string();
  m_app.includeCampaign = true;
  m_screens = std::make_unique<CMenuScreens>(m_app, std::make_unique<CMenuVideos>(nullptr, nullptr));
  const CScenarioCatalog& catalog = m_screens->GetCatalog();
  const struct
  {
    const char* scenario;
    std::vector<LRaceCategory> races;
  } cases[] = {
      {"S101SC0001", {LRaceCategory::L_HUMAN}},
      {"S201SC0000", {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.scenario);
    int index = -1;
    // The line in the list has the same number as the entry in the catalogue. An index still at -1
    // means that the scenario is not in the exports folder, or that the campaigns' scenarios were
    // left out.
    for (int i = 0; i < catalog.GetCount(); ++i)
      if (catalog.GetEntry(i)->scenarioId == CKelmoraID(c.scenario))
        index = i;
    ASSERT_GE(index, 0);
    m_screens->Phase().SetState(7);
    m_screens->Phase().Transition(0);
    auto* list = dynamic_cast<CTextListBox*>(CurrentDialog()->FindControl("TLBOX_GAME_SLOT"));
    ASSERT_NE(list, nullptr);
    list->SetSelectedIndex(index);
    Click("BTN_LOAD");
    EXPECT_EQ(m_screens->Phase().Choices().GetRaces(), c.races);
    // The number of players stays two even for the chapter that offers a single race: cutting down
    // the races on offer must not cut down the game, whose other side is still played.
    EXPECT_EQ(m_screens->Phase().Choices().GetPlayerCount(), 2);
  }
}

TEST_F(MenuScreensTest, NewSkirmishWithoutScenariosOnlyGoesBack)
{
  // The fake names no exports folder, so the catalogue is empty. The click on the disabled button
  // must leave the machine in state 8, the menu itself.
  m_screens->Phase().SetState(7);
  m_screens->Phase().Transition(0);
  auto* load = dynamic_cast<CButtonInterf*>(CurrentDialog()->FindControl("BTN_LOAD"));
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->GetState(), IS_DISABLED);
  Click("BTN_LOAD");
  EXPECT_EQ(m_screens->Phase().GetState(), 8u);
  Click("BTN_BACK");
  EXPECT_EQ(m_screens->Phase().GetState(), 0u); // the long way back
}

namespace
{
// The load menu of the state, over a save folder with a skirmish, a
// campaign game, a skirmish whose saving lord the game does not know and a
// saved network game.
class LoadMenusTest : public MenuScreensTest
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    zvtest::SSavedGameFields skirmish;
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Two Rivers.sg").string(), skirmish));
    zvtest::SSavedGameFields campaign;
    campaign.name = "Chapter one";
    campaign.campaign = CKelmoraID("C000CC0002");
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Saga.sg").string(), campaign));
    zvtest::SSavedGameFields damaged;
    damaged.name = "Damaged";
    damaged.playerLord = 777;
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Zz damaged.sg").string(), damaged));
    zvtest::SSavedGameFields network;
    network.name = "Evening";
    network.networkGame = true;
    ASSERT_TRUE(zvtest::WriteSavedGame((m_saves / "Night watch.sg").string(), network));
    m_app.saves = m_saves.Path().string();
  }

  CMenuLoad* Show(std::uint32_t state, bool network)
  {
    // Set before the transition, because state 14 leads to the single-play or the network load
    // menu depending on this choice.
    m_screens->Phase().Choices().SetNetwork(network);
    m_screens->Phase().SetState(state);
    m_screens->Phase().Transition(0);
    return dynamic_cast<CMenuLoad*>(m_screens->GetCurrentScreen());
  }

  static std::vector<std::string> Lines(const CMenuLoad& menu)
  {
    std::vector<std::string> lines;
    for (int i = 0; i < menu.GetCatalog().GetCount(); ++i)
      lines.push_back(CMenuLoad::LineOf(*menu.GetCatalog().GetEntry(i)));
    return lines;
  }

  void Select(CMenuLoad* menu, int line)
  {
    auto* list = dynamic_cast<CTextListBox*>(menu->GetDialog()->FindControl("TLBOX_GAME_SLOT"));
    ASSERT_NE(list, nullptr);
    list->SetSelectedIndex(line);
  }

  void Type(const char* control, const char* text)
  {
    auto* edit = dynamic_cast<CEditBoxInterf*>(CurrentDialog()->FindControl(control));
    ASSERT_NE(edit, nullptr) << control;
    edit->SetText(text);
  }

  zvtest::TempDir m_saves;
};
} // namespace

TEST_F(LoadMenusTest, EachLoadMenuListsTheSavesOfItsPathByFileName)
{
  // The four saves are shared out among the three menus with none listed twice: campaign games,
  // skirmishes of one player, and network games. The save with the unknown lord is listed all the
  // same; it is turned away only when it is loaded.
  const struct
  {
    std::uint32_t state;
    bool network;
    const char* menu;
    std::vector<std::string> lines;
  } cases[] = {
      {15, false, "campaign", {"Saga"}},
      {14, false, "skirmish", {"Two Rivers", "Zz damaged"}},
      // The network menu hosts only what a network game saved.
      {14, true, "network skirmish", {"Night watch"}},
  };
  for (const auto& c : cases)
  {
    CMenuLoad* menu = Show(c.state, c.network);
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_EQ(Lines(*menu), c.lines) << c.menu;
    EXPECT_EQ(dynamic_cast<CMenuLoadSkirmishMulti*>(menu) != nullptr, c.network) << c.menu;
  }
}

TEST_F(LoadMenusTest, ASinglePlaySaveStartsUnderItsOwnNameAndStartsTheGame)
{
  CMenuLoad* menu = Show(14, false);
  ASSERT_NE(menu, nullptr);
  m_app.calls.clear();
  Click("BTN_LOAD");
  // The click only starts the fade. The save itself is read at the next tick of the menu's timer,
  // which the test plays by calling Launch. Since the timer may tick again before the menu is
  // gone, the second call must not start the game twice.
  menu->Launch(); // the timer's tick
  menu->Launch(); // a second tick does nothing more
  const std::string file = (m_saves / "Two Rivers.sg").string();
  EXPECT_EQ(m_app.calls,
            (std::vector<std::string>{"fades", "saved " + file + " as 'Emberfall' '' by Orlen and start"}))
      << "the screen and the music fade out before the save is read";
  EXPECT_STREQ(m_screens->Phase().Choices().GetScenarioName(), "Emberfall");
  EXPECT_EQ(m_screens->Phase().Choices().GetPlayerCount(), 2);
}

TEST_F(LoadMenusTest, ASaveWithAnUnknownLordGoesBackWithoutAGame)
{
  CMenuLoad* menu = Show(14, false);
  ASSERT_NE(menu, nullptr);
  Select(menu, 1);
  m_app.calls.clear();
  Click("BTN_LOAD");
  // There is no call to Launch here: the click alone finds the lord missing and goes back the long
  // way, and no "saved" line may appear.
  EXPECT_EQ(m_app.calls, (std::vector<std::string>{"fades", "close"}));
  EXPECT_EQ(m_screens->Phase().GetState(), 0u);
}

TEST_F(LoadMenusTest, ANetworkSaveTakesTheTypedNamesAndStopsAtTheLobby)
{
  CMenuLoad* menu = Show(14, true);
  ASSERT_NE(menu, nullptr);
  // The game's name follows the selected save.
  auto* game = dynamic_cast<CEditBoxInterf*>(CurrentDialog()->FindControl("EDIT_GAME"));
  ASSERT_NE(game, nullptr);
  // The box shows the name stored in the save, Evening, and not the file's name, Night watch.
  EXPECT_STREQ(game->GetText(), "Evening");
  m_app.calls.clear();
  Type("EDIT_GAME", "  ");
  Click("BTN_LOAD");
  // A blank name stops the load before anything is asked of the application, and the same menu can
  // then be filled in properly.
  EXPECT_TRUE(m_app.calls.empty());
  Type("EDIT_GAME", "Evening");
  Type("EDIT_PASSWORD", "key");
  Type("EDIT_NAME", "Brann");
  Click("BTN_LOAD");
  menu->Launch();
  const std::string file = (m_saves / "Night watch.sg").string();
  // Unlike the single-play menu there is no fade, and the line does not end in "and start": the
  // game is opened, but the host still has to wait for players in the lobby.
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"saved " + file + " as 'Evening' 'key' by Brann"});
  EXPECT_STREQ(m_screens->Phase().Choices().GetSessionName(), "Evening");
}

namespace
{
// The network menus over the fake service; the lobby's answers come
// through the fake's dispatcher.
class NetworkMenusTest : public MenuScreensTest
{
protected:
  void SetUp() override { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }

  // Brings up the screen behind the given state and answers null when it is not of the type asked
  // for, so the caller has to assert the result before using it.
  template <class Menu> Menu* Show(std::uint32_t state)
  {
    m_screens->Phase().SetState(state);
    m_screens->Phase().Transition(0);
    m_screens->DrainRetired();
    return dynamic_cast<Menu*>(m_screens->GetCurrentScreen());
  }

  template <class Control> Control* Find(const char* name)
  {
    // Null for three reasons alike: no dialog on show, no control of that name, or a control of
    // another type.
    return CurrentDialog() != nullptr ? dynamic_cast<Control*>(CurrentDialog()->FindControl(name)) : nullptr;
  }

  void Type(const char* control, const char* text)
  {
    auto* edit = Find<CEditBoxInterf>(control);
    ASSERT_NE(edit, nullptr) << control;
    edit->SetText(text);
  }

  bool Enabled(const char* control)
  {
    // A control that is not there counts as not enabled. A false answer alone therefore does not
    // prove that the control exists.
    CInterface* found = Find<CInterface>(control);
    return found != nullptr && found->GetState() != IS_DISABLED;
  }

  // A new game (turn 0) unless a loaded game's turn is given.
  void AnswerInfo(const ky_vector<LRaceCategory>& races, bool hostStarted = false, int gold = 0, int mana = 0,
                  int turn = 0)
  {
    CMenusAnsInfoMsg info(races, "Emberfall", "Ash and ember", LDifficultyLevel::L_EASY, gold, mana, turn, 2,
                          hostStarted ? 1 : 0);
    m_app.Answer(info);
  }

  // The multiplayer menu's join.
  CMenuSession* ShowSession()
  {
    // State 6 is the multiplayer menu. Its exit 1 is the join button's and leads to the session
    // menu, state 18.
    m_screens->Phase().SetState(6);
    m_screens->Phase().Transition(1);
    m_screens->DrainRetired();
    return dynamic_cast<CMenuSession*>(m_screens->GetCurrentScreen());
  }

  // The lobby of a two-player game offering humans and dwarves.
  CMenuLobby* ShowLobby(bool host)
  {
    // The choices are what a lobby opens with, so they are set before it is shown. The dwarves
    // come first in the offered races, which makes them the race the lobby asks for at once.
    CMenuChoices& choices = m_screens->Phase().Choices();
    choices.SetHost(host);
    choices.SetPlayerCount(2);
    choices.SetRaces({LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN});
    return Show<CMenuLobby>(20);
  }

  static std::string Id(const LRaceCategory& race) { return std::to_string(race.GetId()); }
};
} // namespace

TEST_F(NetworkMenusTest, ProtocolMenuMakesTheServiceAtTheTypedAddress)
{
  // The log's "service 0" is the first connection of the list. When the service cannot be made,
  // the network is closed and the machine goes back through state 1. In the last case there is no
  // connection: the button is disabled, and Continue called directly does nothing either, so the
  // state stays 17.
  const struct
  {
    std::vector<std::string> connections;
    bool serviceWorks;
    bool continueEnabled;
    std::uint32_t state;
    std::vector<std::string> calls;
  } cases[] = {
      {{"TCP/IP"}, true, true, 6, {"service 0 10.0.0.5:4000"}},
      {{"TCP/IP"}, false, true, 1, {"service 0 10.0.0.5:4000", "close"}}, // back the short way
      {{}, true, false, 17, {}},                                          // nothing to continue with
  };
  for (const auto& c : cases)
  {
    m_app.connections = c.connections;
    m_app.serviceWorks = c.serviceWorks;
    m_app.calls.clear();
    auto* menu = Show<CMenuProtocol>(16);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetConnections(), c.connections);
    EXPECT_EQ(Enabled("BTN_CONTINUE"), c.continueEnabled);
    auto* address = Find<CEditBoxInterf>("EDIT_ADDRESS");
    ASSERT_NE(address, nullptr);
    EXPECT_STREQ(address->GetText(), CMenuProtocol::DefaultAddress());
    Type("EDIT_ADDRESS", "10.0.0.5:4000");
    menu->Continue();
    m_screens->DrainRetired();
    EXPECT_EQ(m_screens->Phase().GetState(), c.state);
    EXPECT_EQ(m_app.calls, c.calls);
  }
}

// The address typed last goes to the settings file, and the protocol menu
// of the next start of the game offers it.
TEST_F(NetworkMenusTest, ProtocolMenuOffersTheAddressTypedLast)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "Zorvath.ini").string();
  // The file has no address yet, so the first visit has to fall back to the default one.
  zvtest::WriteFile(file, "[Zorvath]\nDefPlayer=Orlen\nLanguage=0\n");
  m_app.connections = {"TCP/IP"};
  m_app.serviceWorks = true;
  const struct
  {
    const char* offered;
    const char* typed;
  } visits[] = {{CMenuProtocol::DefaultAddress(), "10.0.0.5:4000"}, {"10.0.0.5:4000", "10.0.0.5:4000"}};
  for (const auto& visit : visits)
  {
    // Settings are read anew from the file for each visit, as at a new start of the game. The
    // address offered at the second visit can thus have come only through the file.
    CKelSettings settings;
    settings.Read(dir.Path().string() + "/", file);
    m_app.settings = &settings;
    Show<CMenuProtocol>(16);
    auto* address = Find<CEditBoxInterf>("EDIT_ADDRESS");
    ASSERT_NE(address, nullptr);
    EXPECT_STREQ(address->GetText(), visit.offered);
    Type("EDIT_ADDRESS", visit.typed);
    dynamic_cast<CMenuProtocol*>(m_screens->GetCurrentScreen())->Continue();
    m_screens->DrainRetired();
    // The settings live for one round of the loop, so the fake must let go of them before the
    // round ends.
    m_app.settings = nullptr;
  }
}

// The password boxes of the hosting, joining and network load menus show
// marks, never the password.
TEST_F(NetworkMenusTest, PasswordBoxesShowMarks)
{
  auto* session = ShowSession();
  ASSERT_NE(session, nullptr);
  Type("EDIT_PASSWORD", "ember");
  auto* password = Find<CEditBoxInterf>("EDIT_PASSWORD");
  ASSERT_NE(password, nullptr);
  EXPECT_STREQ(password->GetText(), "ember");
  // One mark for each of the five letters, while GetText above still answers the password itself,
  // which the join needs.
  EXPECT_STREQ(password->GetShownText(), "*****");
}

TEST_F(NetworkMenusTest, SessionLinesPadShortNamesAndMarkPasswords)
{
  // A short name is padded so that the counts of all such lines start in the same column. A longer
  // name is not cut; it pushes the counts to the right with one blank between them. A locked
  // session ends in the password mark's text.
  const struct
  {
    FakeSession session;
    std::string line;
  } cases[] = {
      {{"Ashes", 1, 3, false}, "Ashes                1/3"},
      {{"A very long session name", 2, 4, false}, "A very long session name 2/4"},
      {{"Locked", 0, 2, true},
       std::string("Locked               0/2 ") + InterfText(CKelmoraID("X006TA0025"))},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CMenuSession::LineOf(c.session), c.line);
}

TEST_F(NetworkMenusTest, SessionMenuListsSessionsAndTheirPlayers)
{
  CMenuSession* menu = ShowSession();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(m_screens->Phase().GetState(), 18u);
  EXPECT_EQ(menu->GetSessionCount(), 0);
  EXPECT_FALSE(Enabled("BTN_JOIN_GAME"));
  // Given to the service after the menu has opened, so they appear only once Refresh asks again.
  // Ashes counts one player but names two, which shows that the player list comes from the
  // session's players and not from its count.
  m_app.service.sessions = {{"Ashes", 1, 3, false, {"Orlen", "Brisa"}}, {"Deep", 0, 2, true, {}}};
  menu->Refresh();
  EXPECT_EQ(menu->GetSessionCount(), 2);
  EXPECT_TRUE(Enabled("BTN_JOIN_GAME"));
  auto* list = Find<CTextListBox>("TLBOX_SCENARIO");
  ASSERT_NE(list, nullptr);
  list->SetSelectedIndex(0);
  EXPECT_EQ(menu->GetPlayerNames(), (std::vector<std::string>{"Orlen", "Brisa"}));
  // Selecting a line already writes the session's name into the choices, before any join.
  EXPECT_STREQ(m_screens->Phase().Choices().GetSessionName(), "Ashes");
  menu->Refresh(); // the players of the session chosen before stay listed
  EXPECT_EQ(menu->GetPlayerNames(), (std::vector<std::string>{"Orlen", "Brisa"}));
}

TEST_F(NetworkMenusTest, JoiningAsksTheVersionThenTheGameAndOpensTheJoiningLobby)
{
  // Each case gets one step further than the last: the join itself, the version, the game's races,
  // and finally the lobby. The menu must stop at the step that fails and send none of the later
  // requests.
  const struct
  {
    const char* what;
    bool joinWorks;
    int version;
    bool races;
    std::uint32_t state;
  } cases[] = {
      {"a refused join keeps the menu", false, 0, false, 18},
      {"another version goes back the short way", true, 2, false, 1},
      {"a game without races goes back the short way", true, 1, false, 1},
      {"a matching game opens the joining lobby", true, 1, true, 21},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_app.sent.clear();
    m_app.calls.clear();
    m_app.service.sessions = {{"Deep", 1, 3, true, {"Orlen"}}};
    m_app.service.joinWorks = c.joinWorks;
    CMenuSession* menu = ShowSession();
    ASSERT_NE(menu, nullptr);
    Type("EDIT_PLAYERNAME", "Edda");
    Type("EDIT_PASSWORD", "ember");
    menu->Join();
    // No line was selected: the list's first session is the one joined, with the typed password.
    EXPECT_EQ(m_app.service.joins.back(), "Deep 'ember'");
    if (!c.joinWorks)
    {
      ASSERT_TRUE(menu->GetBox().IsShown());
      m_screens->DrainRetired();
      EXPECT_EQ(m_screens->Phase().GetState(), c.state);
      EXPECT_TRUE(m_app.sent.empty());
      continue;
    }
    // The session is entered under the typed name before the network sink is registered, and the
    // version is asked for after both. The box shown meanwhile tells the player that the menu
    // waits for the host.
    EXPECT_EQ(m_app.calls, (std::vector<std::string>{"entered Deep as Edda", "sink"}));
    EXPECT_EQ(m_app.sent, std::vector<std::string>{"CMenusReqVersionMsg"});
    EXPECT_TRUE(menu->GetBox().IsShown()); // waiting for the answer
    // Taken from the session's limit of three players, not from the one player in it.
    EXPECT_EQ(m_screens->Phase().Choices().GetPlayerCount(), 3);
    CGameVersionMsg version(c.version);
    m_app.Answer(version);
    if (c.version != 1)
    {
      // The box about the other version has to be closed before the menu leaves, so the state is
      // checked after the key and not before.
      ASSERT_NE(menu->GetBox().Get(), nullptr);
      menu->GetBox().Get()->OnKey(13, 0); // the box's one button
      m_screens->DrainRetired();
      EXPECT_EQ(m_screens->Phase().GetState(), c.state);
      continue;
    }
    EXPECT_EQ(m_app.sent.back(), "CMenusReqInfoMsg");
    AnswerInfo(c.races ? ky_vector<LRaceCategory>{LRaceCategory::L_UNDEAD} : ky_vector<LRaceCategory>{});
    m_screens->DrainRetired();
    EXPECT_EQ(m_screens->Phase().GetState(), c.state);
    if (c.races)
    {
      EXPECT_NE(dynamic_cast<CMenuLobby*>(m_screens->GetCurrentScreen()), nullptr);
      // The joining side has no scenario file of its own to read, so the name comes from the
      // host's answer.
      EXPECT_STREQ(m_screens->Phase().Choices().GetScenarioName(), "Emberfall");
    }
  }
}

TEST_F(NetworkMenusTest, HostingTakesTheTypedNamesAndABlankNameStartsNothing)
{
  m_app.exports = (zvtest::RootDir() / "Exports").string();
  // A blank game name or player name keeps the host menu, state 8, without a call. A host that
  // cannot be opened logs its attempt, and the network is closed only when the box's button is
  // pressed. Success registers the sink and goes on to the lobby, state 21.
  const struct
  {
    const char* game;
    const char* name;
    bool hostWorks;
    std::uint32_t state;
    std::vector<std::string> calls;
  } cases[] = {
      {"Ember night", "Edda", true, 21, {"host 'Ember night' 'pw' by Edda", "sink"}},
      {"  ", "Edda", true, 8, {}},
      {"Ember night", "", true, 8, {}},
      // says so in a box, whose button goes back the long way
      {"Ember night", "Edda", false, 0, {"host 'Ember night' 'pw' by Edda", "close"}},
  };
  for (const auto& c : cases)
  {
    m_app.calls.clear();
    m_screens->Phase().Choices().SetNetwork(true);
    m_screens->Phase().Choices().SetHost(true);
    m_screens->Phase().SetState(7);
    m_screens->Phase().Transition(0);
    ASSERT_NE(Find<CEditBoxInterf>("EDIT_GAME"), nullptr);
    EXPECT_STRNE(Find<CEditBoxInterf>("EDIT_GAME")->GetText(), ""); // the scenario's name
    EXPECT_STREQ(Find<CEditBoxInterf>("EDIT_NAME")->GetText(), "Orlen");
    Type("EDIT_GAME", c.game);
    Type("EDIT_NAME", c.name);
    Type("EDIT_PASSWORD", "pw");
    m_app.hostWorks = c.hostWorks;
    Click("BTN_LOAD");
    // Null after a successful start, since the lobby has taken the host menu's place. With a blank
    // name the host menu is still there and must show no box.
    auto* menu = dynamic_cast<CMenuNewSkirmish*>(m_screens->GetCurrentScreen());
    if (!c.hostWorks)
    {
      ASSERT_NE(menu, nullptr);
      ASSERT_TRUE(menu->GetBox().IsShown());
      EXPECT_EQ(m_screens->Phase().GetState(), 8u); // still the host menu under the box
      menu->GetBox().Get()->OnKey(13, 0);
    }
    else if (menu != nullptr)
      EXPECT_FALSE(menu->GetBox().IsShown());
    EXPECT_EQ(m_screens->Phase().GetState(), c.state) << c.game << "/" << c.name;
    EXPECT_EQ(m_app.calls, c.calls) << c.game << "/" << c.name;
  }
}

// The game's name box of the host menu takes no name wider than the session
// list's line holds beside the players and the password mark.
TEST_F(NetworkMenusTest, TheGameNameBoxTakesNoNameWiderThanTheSessionLineHolds)
{
  m_app.exports = (zvtest::RootDir() / "Exports").string();
  m_screens->Phase().Choices().SetNetwork(true);
  m_screens->Phase().Choices().SetHost(true);
  m_screens->Phase().SetState(7);
  m_screens->Phase().Transition(0);
  auto* game = Find<CEditBoxInterf>("EDIT_GAME");
  ASSERT_NE(game, nullptr);
  // A box takes characters only while it has the focus, so it is clicked first and then emptied of
  // the scenario's name.
  Click("EDIT_GAME");
  ASSERT_TRUE(game->HasFocus());
  game->SetText("");
  // Types as many letters as the length limit would allow. W is a wide letter, so the width limit
  // has to stop the typing earlier.
  for (int i = 0; i < typedtext::kGameName.length; ++i)
    game->OnCharacter('W', 1);
  const std::string name = game->GetText();
  const auto width = [this](const std::string& text)
  {
    SIZE size{};
    Font().MeasureString(size, text.c_str(), static_cast<int>(text.size()));
    return size.cx;
  };
  // The three checks belong together: the name fits, one more W would not, and it is shorter than
  // the length limit. The last one shows that it was the width that refused the letter.
  EXPECT_LE(width(name), typedtext::kGameName.width) << name;
  EXPECT_GT(width(name + "W"), typedtext::kGameName.width) << name;
  EXPECT_LT(name.size(), static_cast<std::size_t>(typedtext::kGameName.length)) << name;
}

TEST_F(NetworkMenusTest, LobbyAsksForTheFirstOfferedRaceAndALordAtOnce)
{
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  // The requests go out while the lobby is being opened, with no click. The lord asked for is the
  // warrior with portrait 0, in the order information, race, lord.
  EXPECT_EQ(m_app.sent, (std::vector<std::string>{
                            "CMenusReqInfoMsg", "CMenusReqRaceMsg " + Id(LRaceCategory::L_DWARF),
                            "CMenusReqLordMsg " + std::to_string(LLordCategory::L_WARRIOR.GetId()) + " 0"}));
  // The lobby's own order is humans 0, undead 1, dwarves 2 and heretics 3. It differs from the
  // order of the offered races, where the dwarves come first.
  EXPECT_EQ(lobby->GetRaceIndex(), 2);
  // Only as many kick buttons as players.
  EXPECT_NE(Find<CInterface>("BTN_KOUT2"), nullptr);
  EXPECT_EQ(Find<CInterface>("BTN_KOUT3"), nullptr);
  EXPECT_EQ(Find<CInterface>("BTN_KOUT4"), nullptr);
  // Asking for a race not offered moves on to the next offered one; coming
  // round to the race held already asks for nothing.
  m_app.sent.clear();
  lobby->SelectRace(1); // undead: not offered; the dwarves are held already
  EXPECT_TRUE(m_app.sent.empty());
  EXPECT_EQ(lobby->GetRaceIndex(), 2);
  lobby->SelectRace(3); // heretics: not offered; round to the humans
  EXPECT_EQ(m_app.sent, std::vector<std::string>{"CMenusReqRaceMsg " + Id(LRaceCategory::L_HUMAN)});
  EXPECT_EQ(lobby->GetRaceIndex(), 0);
  // A refused race makes the lobby ask for the first offered one.
  m_app.sent.clear();
  // The refusal carries the races still on offer, now without the humans. The lobby must go by
  // this new list and not by the one it opened with.
  CMenusAnsRaceMsg refused(0, LRaceCategory::L_HUMAN, ky_vector<LRaceCategory>{LRaceCategory::L_DWARF});
  m_app.Answer(refused);
  EXPECT_EQ(m_app.sent, std::vector<std::string>{"CMenusReqRaceMsg " + Id(LRaceCategory::L_DWARF)});
  EXPECT_EQ(lobby->GetRaceIndex(), 2);
  // The pointer over the portrait shows that a click changes it.
  const RECT& face = lobby->GetPortraitArea();
  lobby->OnMouseMove(POINT{(face.left + face.right) / 2, (face.top + face.bottom) / 2});
  EXPECT_EQ(lobby->GetMenuCursor(), 32);
  // One pixel past the right and bottom edges, which must give the plain pointer back.
  lobby->OnMouseMove(POINT{face.right + 1, face.bottom + 1});
  EXPECT_EQ(lobby->GetMenuCursor(), 0);
}

// A player rejoining a running game finds its own realm free under its name
// and the lobby asks for that one instead of the first offered; another
// free slot or the hosting lobby changes nothing.
TEST_F(NetworkMenusTest, RejoiningLobbyAsksForThePlayersOwnSlot)
{
  // Orlen is the name the fake gives the local player, so a free slot of that name is the player's
  // own realm. Only a guest asks for it; the host has no place to come back to.
  const struct
  {
    bool host;
    const char* freeName;
    std::vector<std::string> sent;
  } cases[] = {
      {false, "Orlen", {"CMenusReqRaceMsg " + Id(LRaceCategory::L_HUMAN)}},
      {false, "Brisa", {}},
      {true, "Orlen", {}},
  };
  for (const auto& c : cases)
  {
    CMenuLobby* lobby = ShowLobby(c.host);
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->GetRaceIndex(), 2) << "the first offered race, the dwarves";
    m_app.sent.clear();
    // The lists give race, client, name and then whether the slot is free. Here both slots are
    // free, and they differ only in the name.
    CPlayerListMsg players;
    players.AddEntry(LRaceCategory::L_DWARF, 0, "", true, false);
    players.AddEntry(LRaceCategory::L_HUMAN, 0, c.freeName, true, false);
    m_app.Answer(players);
    m_app.Answer(players); // asked for once only
    EXPECT_EQ(m_app.sent, c.sent) << c.freeName << (c.host ? " host" : " guest");
  }
}

// The lobby lists a line when another player comes in (once it has its
// name) and when one goes; those there when it opened and the player itself
// are not announced.
TEST_F(NetworkMenusTest, LobbyListsWhoComesAndGoes)
{
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  const auto lines = [lobby]
  {
    std::vector<std::string> texts;
    for (const CMenuLobby::ChatLine& line : lobby->GetChat())
      texts.push_back(line.text);
    return texts;
  };
  // Gives the races out in a fixed order, so an entry's place in the list decides its realm.
  // Client 1 is marked as a free slot, and the names may be empty.
  const auto list = [this](std::vector<std::pair<std::uint32_t, const char*>> clients)
  {
    CPlayerListMsg players;
    const LRaceCategory races[] = {LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD};
    for (std::size_t i = 0; i < clients.size(); ++i)
      players.AddEntry(races[i], clients[i].first, clients[i].second, clients[i].first == 1, false);
    m_app.Answer(players);
  };
  const std::string came = InterfText(CKelmoraID("X006TA0086"));
  const std::string left = InterfText(CKelmoraID("X006TA0087"));
  // Builds the expected line from the game's own text by putting the name in the place of the
  // eight characters of %PLAYER%, so the test does not depend on the wording.
  const auto line = [](std::string text, const char* name)
  {
    const std::size_t at = text.find("%PLAYER%");
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? text : text.replace(at, 8, name);
  };
  // The steps build on each other, as the lobby compares each list with the one before. The first
  // list only sets the starting point. Ulla comes in nameless and is announced one list later,
  // when the name arrives; Gorm's line appears when client 1001 is gone, and the same list sent
  // again adds nothing.
  const struct
  {
    std::vector<std::pair<std::uint32_t, const char*>> clients;
    std::vector<std::string> added;
  } steps[] = {
      {{{7, "Orlen"}, {1001, "Gorm"}, {1, ""}}, {}},                          // there already
      {{{7, "Orlen"}, {1001, "Gorm"}, {1002, ""}}, {}},                       // no name yet
      {{{7, "Orlen"}, {1001, "Gorm"}, {1002, "Ulla"}}, {line(came, "Ulla")}}, // named
      {{{7, "Orlen"}, {1, ""}, {1002, "Ulla"}}, {line(left, "Gorm")}},        // gone
      {{{7, "Orlen"}, {1, ""}, {1002, "Ulla"}}, {}},                          // nothing new
  };
  for (std::size_t i = 0; i < std::size(steps); ++i)
  {
    const std::size_t before = lines().size();
    list(steps[i].clients);
    const std::vector<std::string> now = lines();
    EXPECT_EQ(std::vector<std::string>(now.begin() + static_cast<long>(before), now.end()), steps[i].added)
        << "step " << i;
  }
  ReleaseInterfText();
}

// A player coming back holds the first free realm (a computer player's)
// until its own is asked for: the line that announced it shows the sign of
// the realm it holds at last, and it is announced once.
TEST_F(NetworkMenusTest, ALobbyAnnouncesAReturningPlayerWithItsOwnRealm)
{
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  using Entry = std::tuple<LRaceCategory, std::uint32_t, const char*>;
  const auto list = [this](std::vector<Entry> entries)
  {
    CPlayerListMsg players;
    for (const auto& [race, client, name] : entries)
      players.AddEntry(race, client, name, client == 1, false);
    m_app.Answer(players);
  };
  const LRaceCategory& human = LRaceCategory::L_HUMAN;
  const LRaceCategory& dwarf = LRaceCategory::L_DWARF;
  const LRaceCategory& undead = LRaceCategory::L_UNDEAD;
  list({{human, 7, "Orlen"}, {dwarf, 1, "Thrain"}, {undead, 1, "Ulla"}});
  // Client 1002 takes the dwarves first, still under the computer player's name Thrain, and gets
  // its own name, Ulla, with the next list. The fourth list moves it to the undead and gives the
  // dwarves back to client 1.
  list({{human, 7, "Orlen"}, {dwarf, 1002, "Thrain"}, {undead, 1, "Ulla"}});
  list({{human, 7, "Orlen"}, {dwarf, 1002, "Ulla"}, {undead, 1, "Ulla"}});
  ASSERT_EQ(lobby->GetChat().size(), 1u);
  list({{human, 7, "Orlen"}, {dwarf, 1, "Thrain"}, {undead, 1002, "Ulla"}});
  ASSERT_EQ(lobby->GetChat().size(), 1u);
  // The line already in the chat is changed, not followed by another: its sign is now that of the
  // undead, although the player was announced while holding the dwarves.
  EXPECT_EQ(lobby->GetChat().back().race, undead);
  EXPECT_NE(lobby->GetChat().back().text.find("Ulla"), std::string::npos);
  ReleaseInterfText();
}

TEST_F(NetworkMenusTest, LobbySendsOnlyTheSettingsThatChanged)
{
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  AnswerInfo({LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN}, false, 500, 300);
  // The cases build on each other and on the 500 gold and 300 mana of the answer above. One step
  // is 100, and a cash message carries both amounts: mana up gives 500 and 400, then gold down
  // gives 400 and 400. The room goes from 2 to 1 in a message of its own.
  const struct
  {
    const char* spin;
    int step;
    std::vector<std::string> sent;
  } cases[] = {
      {"SPIN_MANA", +1, {"CMenusStartCashMsg 500 400"}}, // the gold stays as it was, no room sent
      {"SPIN_GOLD", -1, {"CMenusStartCashMsg 400 400"}},
      {"SPIN_MAXPLAYER", -1, {"CMenusMaxPlayerMsg 1"}},
  };
  for (const auto& c : cases)
  {
    m_app.sent.clear();
    auto* spin = Find<CSpinButtonInterf>(c.spin);
    ASSERT_NE(spin, nullptr);
    if (c.step > 0)
      spin->OnIncrease();
    else
      spin->OnDecrease();
    EXPECT_EQ(m_app.sent, c.sent) << c.spin << " " << c.step;
  }
}

// The start cash goes to a new game only: a loaded game's host cannot set
// it, the room stays the host's to set.
TEST_F(NetworkMenusTest, ALoadedGamesLobbyGreysTheStartCash)
{
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  // The loaded game comes first and the new one second, so the second answer also shows that
  // greyed boxes are opened again and do not stay disabled.
  for (const int turn : {3, 0})
  {
    AnswerInfo({LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN}, false, 500, 300, turn);
    const bool newGame = turn == 0;
    EXPECT_EQ(Enabled("SPIN_GOLD"), newGame) << turn;
    EXPECT_EQ(Enabled("SPIN_MANA"), newGame) << turn;
    EXPECT_TRUE(Enabled("SPIN_MAXPLAYER")) << turn;
  }
}

TEST_F(NetworkMenusTest, JoiningLobbyStartsOnlyOnceTheHostHasStarted)
{
  CMenuLobby* lobby = ShowLobby(false);
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(lobby->IsHost());
  EXPECT_FALSE(Enabled("BTN_OK"));
  EXPECT_FALSE(Enabled("SPIN_GOLD"));
  // An answer in which the host has not started yet must leave the button disabled. Only the same
  // answer with the started mark opens it.
  AnswerInfo({LRaceCategory::L_HUMAN});
  EXPECT_FALSE(Enabled("BTN_OK"));
  AnswerInfo({LRaceCategory::L_HUMAN}, true);
  EXPECT_TRUE(Enabled("BTN_OK"));
  m_app.sent.clear();
  m_app.calls.clear();
  // Asks the server for the start, creates the client and leaves the waiting screen up, all within
  // this call.
  lobby->Start();
  EXPECT_EQ(m_app.sent, std::vector<std::string>{"CMenusReqStartGameMsg"});
  EXPECT_EQ(m_app.calls, std::vector<std::string>{"client"});
  EXPECT_NE(dynamic_cast<CWaitInterf*>(m_screens->GetCurrentScreen()), nullptr);
}

TEST_F(NetworkMenusTest, ChatLinesGoOutAndComeBackWithTheSendersRace)
{
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  m_app.sent.clear();
  lobby->SendChat(); // an empty line sends nothing
  EXPECT_TRUE(m_app.sent.empty());
  Type("EDIT_CHAT", "Well met");
  lobby->OnKey(13, 0);
  EXPECT_EQ(m_app.sent, std::vector<std::string>{"CKelChatMsg Well met"});
  EXPECT_STREQ(Find<CEditBoxInterf>("EDIT_CHAT")->GetText(), "");
  auto* list = Find<CListBoxInterf>("LBOX_CHAT");
  ASSERT_NE(list, nullptr);
  for (const char* text : {"one", "two", "three"})
  {
    CKelChatMsg line(ky_vector<LRaceCategory>{}, LRaceCategory::L_UNDEAD, 3, text, "Brisa");
    m_app.Answer(line);
  }
  // Three lines and not four: the lobby does not add what it sends itself. "Well met" would appear
  // only when the server sent it back.
  ASSERT_EQ(lobby->GetChat().size(), 3u);
  EXPECT_EQ(lobby->GetChat()[2].text, "three");
  EXPECT_EQ(lobby->GetChat()[2].race, LRaceCategory::L_UNDEAD);
  // The list moves on with new lines as long as the last one is selected. Once the player has
  // selected an older line, a new one must not pull the list away from it.
  EXPECT_EQ(list->GetSelectedIndex(), 2); // follows the newest line
  list->SetSelectedIndex(0);
  CKelChatMsg later(ky_vector<LRaceCategory>{}, LRaceCategory::L_HUMAN, 3, "four", "Brisa");
  m_app.Answer(later);
  EXPECT_EQ(list->GetSelectedIndex(), 0); // stays where the player put it
}

// A chat line wider than the lobby's rows beside the race's logo (171
// pixels) goes on in the rows below, as the chat window's lines do; the
// list follows it to its last row.
TEST_F(NetworkMenusTest, ALobbyChatLineWiderThanARowGoesOnInTheRowsBelow)
{
  ASSERT_TRUE(CKelFonts::Load(m_dir.Path().string().c_str()));
  // Releases the global fonts however the test ends, also when an assertion returns early.
  struct FontsRelease
  {
    ~FontsRelease() { CKelFonts::Release(); }
  } release;
  CMenuLobby* lobby = ShowLobby(true);
  ASSERT_NE(lobby, nullptr);
  auto* list = Find<CListBoxInterf>("LBOX_CHAT");
  ASSERT_NE(list, nullptr);
  // The fixture's font: 5 pixels a letter, 3 a blank.
  const std::string words = "Hold the ford at Greywater until the wagons of the northern holds are across";
  // The first row has 30 letters and 6 blanks, 168 pixels; "wagons" would add 33 and pass 171. The
  // second has 27 letters and 5 blanks, 150 pixels, and "across" would bring it to 183.
  const std::vector<std::string> wrapped = {"Hold the ford at Greywater until the",
                                            "wagons of the northern holds are", "across"};
  for (const std::string& text : {std::string("one"), words})
  {
    CKelChatMsg line(ky_vector<LRaceCategory>{}, LRaceCategory::L_UNDEAD, 3, text.c_str(), "Brisa");
    m_app.Answer(line);
  }
  ASSERT_EQ(lobby->GetChat().size(), 2u);
  // The chat keeps the line whole and only the list's rows are cut, so two lines make four rows,
  // one for "one" and three for the long line.
  EXPECT_EQ(lobby->GetChat()[1].text, words);
  ASSERT_EQ(list->GetItemCount(), 4);
  EXPECT_EQ(lobby->ChatRowText(0), "one");
  std::vector<std::string> rows;
  for (int row = 1; row < list->GetItemCount(); ++row)
  {
    rows.push_back(lobby->ChatRowText(row));
    SIZE size{};
    CKelFonts::Get()->GetNormal().GetFont()->MeasureString(size, rows.back().c_str(), -1);
    EXPECT_LE(size.cx, 171) << rows.back();
  }
  EXPECT_EQ(rows, wrapped);
  EXPECT_EQ(list->GetSelectedIndex(), 3);
}

TEST_F(NetworkMenusTest, KickingIsRefusedWithABoxUnlessItNamesAnotherPlayer)
{
  // Slots count from 1: the first is the local player's, client 7, the second is free and the
  // third belongs to client 9. Both a refusal and the question show a box, but only the question's
  // yes sends a message, and that names the client, not the slot.
  const struct
  {
    bool server;
    int slot;
    bool question;
    std::vector<std::string> sent;
  } cases[] = {
      {false, 2, false, {}}, // not hosting
      {true, 1, false, {}},  // the local player's own slot
      {true, 2, false, {}},  // a free slot
      {true, 3, true, {"CReqKickOutPlayerMsg 9"}},
  };
  for (const auto& c : cases)
  {
    m_screens->Phase().Choices().SetPlayerCount(4);
    CMenuLobby* lobby = ShowLobby(true);
    ASSERT_NE(lobby, nullptr);
    CPlayerListMsg players;
    players.AddEntry(LRaceCategory::L_DWARF, 7, "Edda", false, true);
    players.AddEntry(LRaceCategory::L_HUMAN, 0, "", true, false);
    players.AddEntry(LRaceCategory::L_UNDEAD, 9, "Brisa", false, false);
    m_app.Answer(players);
    ASSERT_EQ(lobby->GetPlayers().size(), 3u);
    m_app.server = c.server;
    m_app.sent.clear();
    lobby->Kick(c.slot);
    ASSERT_TRUE(lobby->GetBox().IsShown()) << c.slot;
    if (!c.question)
    {
      EXPECT_TRUE(m_app.sent.empty());
      continue;
    }
    lobby->GetBox().Get()->OnKey(13, 0); // yes
    EXPECT_EQ(m_app.sent, c.sent);
  }
}

// The host's lobby lists the session's players that hold no realm under
// the realms, and a double click on any row of another player asks to send
// that player away; a joining lobby lists none. A join refused for a wrong
// password adds its line with the address.
TEST_F(NetworkMenusTest, HostSendsAwayPlayersWithoutARealm)
{
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  // Port 0 lets the system pick a free one, so the test does not collide with other programs.
  CNetDPlayService service("127.0.0.1", 0, nullptr);
  OwnerPtr<IKyNetSession> session(service.CreateSession(CKelNetwork::GetAppGuid(), "Moors", ""));
  ASSERT_TRUE(session);
  // Two real players in the session, of which the list below gives a realm to Edda alone. Raw is
  // the one left over, whom the host's lobby has to find by asking the session.
  OwnerPtr<IKyNetPlayerClient> edda(session->CreateClientPlayer(nullptr, nullptr, "Edda"));
  OwnerPtr<IKyNetPlayerClient> raw(session->CreateClientPlayer(nullptr, nullptr, "Raw"));
  ASSERT_TRUE(edda && raw);
  m_app.session = session.Get();
  // The joining lobby comes first, while both players are still there, because the hosting round
  // makes Raw leave for good.
  for (const bool host : {false, true})
  {
    CMenuLobby* lobby = ShowLobby(host);
    ASSERT_NE(lobby, nullptr);
    CPlayerListMsg players;
    players.AddEntry(LRaceCategory::L_DWARF, 7, "Orlen", false, true);
    players.AddEntry(LRaceCategory::L_HUMAN, edda->GetId(), "Edda", false, true);
    m_app.Answer(players);
    if (!host)
    {
      EXPECT_TRUE(lobby->GetOutsiders().empty());
      continue;
    }
    ASSERT_EQ(lobby->GetOutsiders().size(), 1u);
    EXPECT_EQ(lobby->GetOutsiders()[0].client, raw->GetId());
    EXPECT_EQ(lobby->GetOutsiders()[0].name, "Raw");
    auto* list = Find<CListBoxInterf>("LBOX_PLAYERS");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 3);
    // Rows count from 0: the two realms come first and the outsider is row 2. Edda in row 1 holds
    // a realm and can be sent away by the same double click.
    for (const auto& [row, sent] : std::vector<std::pair<int, std::string>>{
             {2, "CReqKickOutPlayerMsg " + std::to_string(raw->GetId())},
             {1, "CReqKickOutPlayerMsg " + std::to_string(edda->GetId())}})
    {
      m_app.sent.clear();
      lobby->SendAwayRow(row);
      ASSERT_TRUE(lobby->GetBox().IsShown()) << row;
      lobby->GetBox().Get()->OnKey(13, 0); // yes
      EXPECT_EQ(m_app.sent, std::vector<std::string>{sent}) << row;
    }
    // Once it has left the session its row goes.
    raw.Reset();
    // The lobby gets no message when an outsider leaves. It looks at the session again in its
    // background frame, so the row goes with the next one.
    lobby->OnBackgroundFrame();
    EXPECT_TRUE(lobby->GetOutsiders().empty());
    EXPECT_EQ(list->GetItemCount(), 2);

    m_screens->ShowWrongPassword("127.0.0.9");
    ASSERT_FALSE(lobby->GetChat().empty());
    EXPECT_NE(lobby->GetChat().back().text.find("127.0.0.9"), std::string::npos)
        << lobby->GetChat().back().text;
  }
  // The session is local to this test, while the screens live until the fixture is destroyed, so
  // the fake must stop handing it out.
  m_app.session = nullptr;
  ReleaseInterfText();
}

TEST_F(NetworkMenusTest, PlayerLinesMarkFreeAndWaitingSlots)
{
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  const std::string free = InterfText(CKelmoraID("X006TA0005"));
  const std::string waiting = InterfText(CKelmoraID("X006TA0007"));
  const struct
  {
    CMenuLobby::Slot slot;
    std::string suffix;
  } cases[] = {
      {{LRaceCategory::L_HUMAN, 3, "Edda", false, true}, ""},
      {{LRaceCategory::L_HUMAN, 0, "Edda", true, false}, " " + free},
      {{LRaceCategory::L_HUMAN, 3, "Edda", false, false}, " " + waiting},
  };
  for (const auto& c : cases)
  {
    const std::string line = CMenuLobby::PlayerLine(c.slot, false);
    EXPECT_NE(line.find("Edda"), std::string::npos) << line;
    EXPECT_EQ(line.size() >= c.suffix.size() ? line.substr(line.size() - c.suffix.size()) : line, c.suffix);
  }
  EXPECT_NE(CMenuLobby::PlayerLine(cases[0].slot, true), CMenuLobby::PlayerLine(cases[0].slot, false));
  // The two conversions between a race and its place in the lobby must undo each other for all
  // four places.
  for (int index = 0; index < 4; ++index)
    EXPECT_EQ(CMenuLobby::LobbyIndexOf(CMenuLobby::RaceOfLobbyIndex(index)), index);
  ReleaseInterfText();
}

// A refused join says which refusal it was; a listing that reaches nobody
// names the address it tried; a host whose port is taken names the port.
// Over a real host on the loopback.
TEST_F(NetworkMenusTest, RefusalsSayWhich)
{
  ASSERT_TRUE(LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok);
  // Two different results share one text, X006TA0016, and a result without a text of its own falls
  // back to the general X003TA0001. The second check makes sure that none of these texts is empty.
  const struct
  {
    std::uint32_t result;
    const char* text;
  } cases[] = {
      {DPlayResult::kInvalidPassword, "X006TA0014"}, {DPlayResult::kCantAddPlayer, "X006TA0015"},
      {DPlayResult::kUnsupported, "X006TA0016"},     {DPlayResult::kUnknownApplication, "X006TA0016"},
      {DPlayResult::kNoNewPlayers, "X006TA0017"},    {DPlayResult::kNoConnection, "X006TA0018"},
      {DPlayResult::kLogonDenied, "X006TA0123"},     {DPlayResult::kGeneric, "X003TA0001"},
  };
  for (const auto& c : cases)
  {
    EXPECT_STREQ(JoinRefusalTextId(c.result), c.text) << c.result;
    EXPECT_FALSE(std::string(InterfText(CKelmoraID(c.text))).empty()) << c.text;
  }

  const GUID application = CKelNetwork::GetAppGuid();
  TcpTimings timings;
  timings.passwordWaitMs = 600000; // the address waits for the rest of the test
  CNetDPlayService host("127.0.0.1", 0, nullptr, timings);
  OwnerPtr<IKyNetSession> hosted(host.CreateSession(application, "Moors", "ember"));
  ASSERT_TRUE(hosted);
  // The host was opened on port 0, so the port it really got is asked from the session. The guest
  // and the second host below need that number.
  const uint16_t port = static_cast<CNetDPlayHostSession*>(hosted.Get())->GetPort();
  CNetDPlayService guest("127.0.0.1", port, nullptr);
  ky_vector<OwnerPtr<IKyNetSessEnum>> found;
  guest.EnumSessions(found, application, true, true);
  ASSERT_EQ(found.size(), 1u);
  // A listing that found a session has nothing to explain, so the text is empty. The last check of
  // this test is the opposite case.
  EXPECT_EQ(NoSessionText(&guest), "");
  EXPECT_EQ(guest.JoinSession(found[0].Get(), "ashes"), nullptr);
  EXPECT_EQ(JoinRefusalText(&guest), InterfText(CKelmoraID("X006TA0014")));
  // After a wrong password the address waits: even the right one is
  // refused, and the menu says why.
  EXPECT_EQ(guest.JoinSession(found[0].Get(), "ember"), nullptr);
  EXPECT_EQ(JoinRefusalText(&guest), InterfText(CKelmoraID("X006TA0123")));

  // A second host on the same port finds it taken and says which port.
  CNetDPlayService second("127.0.0.1", port, nullptr);
  EXPECT_EQ(second.CreateSession(application, "Fens", ""), nullptr);
  EXPECT_EQ(second.GetLastResult(), DPlayResult::kCantCreateSession);
  const std::string taken = CreateRefusalText(&second);
  // Looks for the number between a blank and a colon, so a port such as 4000 is not found inside a
  // longer number.
  EXPECT_NE(taken.find(" " + std::to_string(port) + ":"), std::string::npos) << taken;
  // The guest never tried to host, so there is no port to name and the general text is given, the
  // same as for no service at all.
  EXPECT_EQ(CreateRefusalText(&guest), InterfText(CKelmoraID("X006TA0008")));
  EXPECT_EQ(CreateRefusalText(nullptr), InterfText(CKelmoraID("X006TA0008")));

  // The host closes its session, and the list is emptied so that it holds only what the second
  // listing finds. Nobody answers now, and the text must name the address and port that were
  // tried.
  hosted.Reset();
  found.clear();
  guest.EnumSessions(found, application, true, true);
  EXPECT_TRUE(found.empty());
  const std::string nobody = NoSessionText(&guest);
  EXPECT_NE(nobody.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << nobody;
  ReleaseInterfText();
}
