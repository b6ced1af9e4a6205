// The chat window of a network game: which race toggles a player gets and
// how they answer each other, what a sent line carries to the server, how
// the list of lines follows new ones and breaks a long one over its rows,
// and the refusals and the question
// before another player is removed.
#include "PopupFixture.h"

#include "App/Shell/CKelmora.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelDataCache.h"
#include "IdTextTable.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "MessageBytes.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetSystem.h"
#include "ObjectFixtures.h"
#include "Popups/Chat/CChatInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kOwnClient = 7;

const char* const kChatScript = R"(DIALOG	DLG_CHAT,0,0,480,220,1,BACK1
BEGIN
	BUTTON	BTN_CLOSE,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_SEND,108,8,204,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_PKICK,208,8,304,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TOGGLE	TOG_RACE_HU,308,8,332,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACE_DW,336,8,360,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACE_HE,364,8,388,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_RACE_UN,392,8,416,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	TOGGLE	TOG_ALL_RACE,420,8,444,32,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,
	LBOX	LBOX_LPLAYER,8,36,208,156,20,,,,
	LBOX	LBOX_TEXT_AREA,212,36,412,156,20,,,,
	EDIT	EDIT_INPUT,8,160,168,180,224,208,160,16,12,8
END
)";

// The local network player: only its identifier matters here. It owns the
// system handler it is given, as the real players do.
class COwnNetPlayer : public IKyNetPlayer
{
public:
  ky_string GetName() const override { return ky_string("Edda"); }
  uint32_t GetId() const override { return kOwnClient; }
  IKyNetSession* GetSession() const override { return nullptr; }
  int32_t GetMessageCount() const override { return 0; }
  bool SendMessage(uint32_t, const void*) override { return true; }
  int32_t ReceiveMessage(uint32_t&, void*) override { return kReceiveNothing; }
  void SetSystemHandler(IKyNetSystem* handler) override { m_system.reset(handler); }
  void SetTrafficHandler(IKyNetTraffic*) override {}

private:
  std::unique_ptr<IKyNetSystem> m_system;
};

// Keeps the bytes of what the client sends to the server.
class CRecordingHost : public zvtest::CHeadlessHost
{
public:
  bool SendToServer(CNetMsg& message) override
  {
    bytes.push_back(zvtest::WriteMessage(message));
    return CHeadlessHost::SendToServer(message);
  }
  std::vector<zvtest::Bytes> bytes;
};

std::vector<int32_t> Ids(const ky_vector<LRaceCategory>& races)
{
  std::vector<int32_t> ids;
  for (const LRaceCategory& race : races)
    ids.push_back(race.GetId());
  return ids;
}

class ChatPopup : public zvtest::PopupFixture
{
protected:
  ChatPopup()
  {
    EXPECT_TRUE(zvtest::LoadProcessGlobalData());
    Load(kChatScript);
    m_phase.reset();
    m_client.reset();
    m_chatHost.player = &m_netPlayer;
    m_client = std::make_unique<CKelClient>(&m_chatHost);
    m_phase = std::make_unique<zvtest::CTestPhase>(m_client.get());
  }

  ~ChatPopup() override
  {
    m_tasks.SetTask(nullptr);
    DrainDeleteLater();
    m_phase.reset();
    m_client.reset();
    CKelmora::Destroy();
  }

  // The scenario of the races in the client's copy, the local player of the
  // first race, the game started for that player.
  void PlayScenario(const std::vector<LRaceCategory>& races)
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    const CKelmoraID scenario = zvtest::ScenarioId(1, "SC", 0);
    zvtest::PlayerSetup setup;
    setup.lord = zvtest::SampleLord(races.front(), LLordCategory::L_WARRIOR);
    ASSERT_NE(setup.lord, nullptr);
    CStartScenarioMsg start(scenario, zvtest::PlayerId(1, setup.number), 1);
    Deliver(start);
    m_client->ResetDataCache(scenario);
    auto* root = new CKelmoraScenario(&scenario);
    root->SetNewContainerIds();
    auto* info = new CScenarioInfo(root->GetInfoId());
    info->ResetRaceOrder(races);
    CKelDataCache* cache = m_client->GetDataCache();
    ASSERT_TRUE(cache->ApplyObject(root));
    ASSERT_TRUE(cache->ApplyObject(info));
    ASSERT_TRUE(cache->ApplyObject(zvtest::MakePlayer(setup).release()));
  }

  void Deliver(CNetMsg& message)
  {
    const zvtest::Bytes bytes = zvtest::WriteMessage(message);
    ASSERT_FALSE(bytes.empty());
    m_chatHost.dispatcher.Dispatch(bytes.data(), 1, static_cast<int>(bytes.size()));
  }

  // The players: this one, a free slot, and a guest still loading.
  void ListPlayers()
  {
    CPlayerListMsg list;
    list.AddEntry(LRaceCategory::L_HUMAN, kOwnClient, "Edda", false, true);
    list.AddEntry(LRaceCategory::L_DWARF, 0, "", true, false);
    list.AddEntry(LRaceCategory::L_UNDEAD, 9, "Brann", false, false);
    Deliver(list);
  }

  CChatInterf* Open()
  {
    auto* task = new CTaskOpenInterf<CChatInterf, CPhase>(&m_tasks, m_phase.get());
    m_tasks.SetTask(task);
    return task->GetScreen();
  }

  template <class Control> Control* Find(CChatInterf* popup, const char* name)
  {
    return dynamic_cast<Control*>(popup->GetDialog()->FindControl(name));
  }

  static std::string BoxText(const CQuestionBox& box)
  {
    auto* info = box.GetBox() != nullptr
                     ? dynamic_cast<CTextBoxInterf*>(box.GetBox()->GetDialog()->FindControl("TXT_INFO"))
                     : nullptr;
    return info != nullptr ? info->GetText() : "";
  }

  // The messages of that class the client sent, read back.
  template <class Message> std::vector<Message> Sent()
  {
    std::vector<Message> found;
    for (const zvtest::Bytes& bytes : m_chatHost.bytes)
      if (zvtest::WireName(bytes) == Message::kMsgName)
        found.push_back(zvtest::ReadAs<Message>(bytes));
    return found;
  }

  zvtest::IdTextTable m_texts{{{"X006TA0090", ""},
                               {"X006TA0007", ""},
                               {"X006TA0010", ""},
                               {"X006TA0011", ""},
                               {"X006TA0091", ""},
                               {"X006TA0013", "%NAME%"}}};
  COwnNetPlayer m_netPlayer;
  CRecordingHost m_chatHost;
  CTaskManager m_tasks{nullptr};
};

const char* const kRaceToggles[] = {"TOG_RACE_HU", "TOG_RACE_DW", "TOG_RACE_HE", "TOG_RACE_UN"};
}

// Only the scenario's other races can be chosen, each at first chosen.
TEST_F(ChatPopup, OnlyTheOtherRacesOfTheScenarioHaveToggles)
{
  const struct
  {
    std::vector<LRaceCategory> races; // the local player's first
    std::vector<std::string> kept;
  } cases[] = {
      {{LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD}, {"TOG_RACE_UN"}},
      {{LRaceCategory::L_UNDEAD, LRaceCategory::L_HUMAN}, {"TOG_RACE_HU"}},
      {{LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN, LRaceCategory::L_HERETIC, LRaceCategory::L_UNDEAD},
       {"TOG_RACE_HU", "TOG_RACE_HE", "TOG_RACE_UN"}},
  };
  for (const auto& c : cases)
  {
    PlayScenario(c.races);
    CChatInterf* popup = Open();
    std::vector<std::string> kept;
    for (const char* name : kRaceToggles)
    {
      if (CToggleButton* toggle = Find<CToggleButton>(popup, name))
      {
        kept.push_back(name);
        EXPECT_TRUE(toggle->IsChecked()) << name;
      }
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_NE(Find<CToggleButton>(popup, "TOG_ALL_RACE"), nullptr);
    m_tasks.SetTask(nullptr);
  }
}

// A race switched off leaves the others; the last one switched off brings
// all back with "all races"; "all races" chooses every race.
TEST_F(ChatPopup, RaceTogglesNeverLeaveTheLineWithoutRecipients)
{
  const std::vector<LRaceCategory> fourRaces = {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF,
                                                LRaceCategory::L_HERETIC, LRaceCategory::L_UNDEAD};
  const std::vector<LRaceCategory> twoRaces = {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD};
  const std::vector<int32_t> others = {LRaceCategory::L_DWARF.GetId(), LRaceCategory::L_HERETIC.GetId(),
                                       LRaceCategory::L_UNDEAD.GetId()};
  const struct
  {
    const char* what;
    const std::vector<LRaceCategory>& races;
    std::vector<const char*> clicks;
    std::vector<int32_t> chosen;
    bool all;
  } cases[] = {
      {"one off",
       fourRaces,
       {"TOG_RACE_DW"},
       {LRaceCategory::L_HERETIC.GetId(), LRaceCategory::L_UNDEAD.GetId()},
       false},
      {"off and on again", fourRaces, {"TOG_RACE_DW", "TOG_RACE_DW"}, others, false},
      {"every one off", fourRaces, {"TOG_RACE_DW", "TOG_RACE_HE", "TOG_RACE_UN"}, others, true},
      {"the only one off", twoRaces, {"TOG_RACE_UN"}, {LRaceCategory::L_UNDEAD.GetId()}, true},
      {"all races on", fourRaces, {"TOG_RACE_DW", "TOG_RACE_HE", "TOG_ALL_RACE"}, others, true},
      {"all races on, then off", fourRaces, {"TOG_ALL_RACE", "TOG_ALL_RACE"}, others, false},
  };
  for (const auto& c : cases)
  {
    PlayScenario(c.races);
    CChatInterf* popup = Open();
    for (const char* name : c.clicks)
    {
      CToggleButton* toggle = Find<CToggleButton>(popup, name);
      ASSERT_NE(toggle, nullptr) << c.what << ": " << name;
      toggle->OnClick();
    }
    EXPECT_EQ(Ids(popup->ChosenRaces()), c.chosen) << c.what;
    EXPECT_EQ(Find<CToggleButton>(popup, "TOG_ALL_RACE")->IsChecked(), c.all) << c.what;
    m_tasks.SetTask(nullptr);
  }
}

// A typed line reaches the server with the chosen races and the sender's
// race and name, and the input empties; an empty line sends nothing.
TEST_F(ChatPopup, SendingCarriesTheChosenRacesAndEmptiesTheInput)
{
  const struct
  {
    const char* what;
    const char* typed;
    const char* off;         // a race toggle switched off first, or null
    bool enter;              // Enter in place of the button
    std::vector<int32_t> to; // empty: nothing sent
  } cases[] = {
      {"empty", "", nullptr, false, {}},
      {"empty by Enter", "", nullptr, true, {}},
      {"to all",
       "Hold the ford",
       nullptr,
       false,
       {LRaceCategory::L_DWARF.GetId(), LRaceCategory::L_UNDEAD.GetId()}},
      {"by Enter",
       "Hold the ford",
       nullptr,
       true,
       {LRaceCategory::L_DWARF.GetId(), LRaceCategory::L_UNDEAD.GetId()}},
      {"to the chosen", "Only you", "TOG_RACE_DW", false, {LRaceCategory::L_UNDEAD.GetId()}},
  };
  for (const auto& c : cases)
  {
    PlayScenario({LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF, LRaceCategory::L_UNDEAD});
    m_chatHost.bytes.clear();
    CChatInterf* popup = Open();
    if (c.off != nullptr)
      Find<CToggleButton>(popup, c.off)->OnClick();
    auto* input = Find<CEditBoxInterf>(popup, "EDIT_INPUT");
    ASSERT_NE(input, nullptr);
    input->SetText(c.typed);
    if (c.enter)
      popup->OnKey(13, 0);
    else
      popup->OnSend();
    const std::vector<CKelChatMsg> sent = Sent<CKelChatMsg>();
    EXPECT_STREQ(input->GetText(), "") << c.what;
    if (c.to.empty())
    {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
    else
    {
      ASSERT_EQ(sent.size(), 1u) << c.what;
      ky_vector<LRaceCategory> to;
      sent[0].GetRecipients(to);
      EXPECT_EQ(Ids(to), c.to) << c.what;
      EXPECT_EQ(sent[0].GetSenderRaceId(), LRaceCategory::L_HUMAN.GetId()) << c.what;
      EXPECT_EQ(sent[0].GetSender(), kOwnClient) << c.what;
      EXPECT_STREQ(sent[0].GetText(), c.typed) << c.what;
      EXPECT_STREQ(sent[0].GetName(), "Oswin") << c.what;
    }
    m_tasks.SetTask(nullptr);
  }
}

// The lines so far show with the last chosen; a new line is followed only
// from the last one, and a closed window hears no more.
TEST_F(ChatPopup, NewLinesAreFollowedFromTheLastLineOnly)
{
  const struct
  {
    const char* what;
    int chosen; // before the new line; -1 leaves it as opened
    int after;
  } cases[] = {{"at the last line", -1, 3}, {"at an earlier line", 1, 1}};
  for (const auto& c : cases)
  {
    PlayScenario({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD});
    for (const char* text : {"one", "two", "three"})
      m_client->AddChatLine(&LRaceCategory::L_UNDEAD, text);
    CChatInterf* popup = Open();
    auto* lines = Find<CListBoxInterf>(popup, "LBOX_TEXT_AREA");
    ASSERT_NE(lines, nullptr);
    const int first = lines->GetItemCount();
    EXPECT_GE(first, 3) << c.what;
    EXPECT_EQ(lines->GetSelectedIndex(), first - 1) << c.what;
    if (c.chosen >= 0)
      lines->SetSelectedIndex(first - 3 + c.chosen);
    m_client->AddChatLine(nullptr, "four");
    EXPECT_EQ(lines->GetItemCount(), first + 1) << c.what;
    EXPECT_EQ(lines->GetSelectedIndex(), first - 3 + c.after) << c.what;
    EXPECT_EQ(popup->ChatRowText(first), "four") << c.what;
    m_tasks.SetTask(nullptr);
    DrainDeleteLater();
    // Nobody is told any more.
    m_client->AddChatLine(nullptr, "five");
  }
}

// A line wider than the list's rows beside the race's sign (171 pixels)
// goes on in the rows below, at its blanks, or inside a word wider than a
// row; whether it came before the window opened or while it is open, and
// the list follows it to its last row.
TEST_F(ChatPopup, ALineWiderThanARowGoesOnInTheRowsBelow)
{
  ASSERT_TRUE(CKelFonts::Load(m_dir.Path().string().c_str()));
  struct FontsRelease
  {
    ~FontsRelease() { CKelFonts::Release(); }
  } release;
  // The fixture's font: 5 pixels a letter, 3 a blank.
  const std::string words = "Hold the ford at Greywater until the wagons of the northern holds are across";
  const std::vector<std::string> wrapped = {"Hold the ford at Greywater until the",
                                            "wagons of the northern holds are", "across"};
  const std::string word(50, 'W');
  const struct
  {
    const char* what;
    std::string text;
    bool before; // in the history when the window opens
    std::vector<std::string> rows;
  } cases[] = {
      {"short", "Hold the ford", false, {"Hold the ford"}},
      {"words, new", words, false, wrapped},
      {"words, before", words, true, wrapped},
      {"one long word", "See " + word, false, {"See", word.substr(0, 34), word.substr(34)}},
  };
  for (const auto& c : cases)
  {
    PlayScenario({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD});
    m_client->AddChatLine(&LRaceCategory::L_UNDEAD, "one");
    if (c.before)
      m_client->AddChatLine(&LRaceCategory::L_UNDEAD, c.text.c_str());
    CChatInterf* popup = Open();
    auto* lines = Find<CListBoxInterf>(popup, "LBOX_TEXT_AREA");
    ASSERT_NE(lines, nullptr);
    if (!c.before)
      m_client->AddChatLine(&LRaceCategory::L_UNDEAD, c.text.c_str());
    const int count = lines->GetItemCount();
    const int first = count - static_cast<int>(c.rows.size());
    EXPECT_EQ(popup->ChatRowText(first - 1), "one") << c.what;
    std::vector<std::string> rows;
    for (int row = first; row < count; ++row)
    {
      rows.push_back(popup->ChatRowText(row));
      SIZE size{};
      Font().MeasureString(size, rows.back().c_str(), static_cast<int>(rows.back().size()));
      EXPECT_LE(size.cx, 171) << c.what << ": " << rows.back();
    }
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(lines->GetSelectedIndex(), count - 1) << c.what;
    m_tasks.SetTask(nullptr);
  }
}

// The players' rows name a place the computer plays (a free one, once the
// game runs) and a player still loading; a new list replaces the shown one.
TEST_F(ChatPopup, PlayerRowsFollowTheSessionsList)
{
  ListPlayers();
  CChatInterf* popup = Open();
  auto* players = Find<CListBoxInterf>(popup, "LBOX_LPLAYER");
  ASSERT_NE(players, nullptr);
  EXPECT_EQ(players->GetItemCount(), 3);
  const struct
  {
    int row;
    std::string text;
  } rows[] = {{0, "Edda"}, {1, " X006TA0090"}, {2, "Brann X006TA0007"}, {3, ""}};
  for (const auto& r : rows)
    EXPECT_EQ(popup->PlayerRowText(r.row), r.text) << r.row;
  CPlayerListMsg one;
  one.AddEntry(LRaceCategory::L_HUMAN, kOwnClient, "Edda", false, true);
  Deliver(one);
  EXPECT_EQ(players->GetItemCount(), 1);
  EXPECT_EQ(popup->PlayerRowText(1), "");
}

// A lord's name too long for its row is cut before its mark, which stays
// whole; a name that fits is shown whole.
TEST_F(ChatPopup, APlayersRowFitsItsNameBeforeItsMark)
{
  ASSERT_TRUE(CKelFonts::Load(m_dir.Path().string().c_str()));
  struct FontsRelease
  {
    ~FontsRelease() { CKelFonts::Release(); }
  } release;
  const std::string longName = "Zhaleth Emberborn of the Ninefold Ashen Marches";
  CPlayerListMsg list;
  list.AddEntry(LRaceCategory::L_HUMAN, kOwnClient, "Edda", false, true);
  list.AddEntry(LRaceCategory::L_DWARF, 0, "Zhaleth Emberborn", true, false);
  list.AddEntry(LRaceCategory::L_UNDEAD, 0, longName.c_str(), true, false);
  Deliver(list);
  CChatInterf* popup = Open();
  auto* players = Find<CListBoxInterf>(popup, "LBOX_LPLAYER");
  ASSERT_NE(players, nullptr);
  const RECT item = players->GetItemRect(0);
  const int room = item.right - item.left - 29;
  const std::string mark = " X006TA0090";
  for (int row = 0; row < 3; ++row)
  {
    const std::string text = popup->PlayerRowText(row);
    SIZE size{};
    Font().MeasureString(size, text.c_str(), static_cast<int>(text.size()));
    EXPECT_LE(size.cx, room) << text;
    if (row > 0)
      EXPECT_EQ(text.substr(text.size() - mark.size()), mark) << text;
  }
  EXPECT_EQ(popup->PlayerRowText(0), "Edda");
  const std::string cut = popup->PlayerRowText(2);
  const std::size_t dots = cut.find("...");
  ASSERT_NE(dots, std::string::npos) << cut;
  EXPECT_EQ(longName.compare(0, dots, cut, 0, dots), 0) << cut;
}

// A selected row, player or chat line, is white with black letters: the
// newest chat line, always selected, is as readable as the others.
TEST_F(ChatPopup, ASelectedRowIsBlackOnWhite)
{
  ASSERT_TRUE(CKelFonts::Load(m_dir.Path().string().c_str()));
  struct FontsRelease
  {
    ~FontsRelease() { CKelFonts::Release(); }
  } release;
  PlayScenario({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD});
  ListPlayers();
  m_client->AddChatLine(&LRaceCategory::L_UNDEAD, "Hold the ford");
  CChatInterf* popup = Open();
  const std::uint8_t pale = NearestScreenIndex(0xA0D0E0);
  const std::uint8_t black = NearestScreenIndex(0x000000);
  for (const char* name : {"LBOX_LPLAYER", "LBOX_TEXT_AREA"})
  {
    auto* list = Find<CListBoxInterf>(popup, name);
    ASSERT_NE(list, nullptr) << name;
    list->SetSelectedIndex(list->GetItemCount() - 1);
    CInterfManager::Get()->RedrawAll();
    const std::vector<std::uint8_t> screen = Screen();
    const RECT row = list->GetItemRect(list->GetSelectedIndex());
    int inked = 0;
    for (int y = row.top; y < row.bottom; ++y)
      for (int x = row.left + 29; x < row.right; ++x)
      {
        EXPECT_NE(PixelAt(screen, x, y), pale) << name << " at " << x << "," << y;
        inked += PixelAt(screen, x, y) == black ? 1 : 0;
      }
    EXPECT_GT(inked, 0) << name;
  }
}

// Removing a player: refused without the server, for a computer lord and for
// oneself; otherwise asked, and only yes sends the request.
TEST_F(ChatPopup, RemovingAPlayerIsRefusedOrAsked)
{
  const struct
  {
    const char* what;
    bool server;
    int row;
    std::string shown;
    int answer; // the key that answers the box
    int kicked; // the client asked to be removed; 0 none
  } cases[] = {
      {"without the server", false, 2, "X006TA0011", 13, 0},
      {"a computer lord", true, 1, "X006TA0091", 13, 0},
      {"oneself", true, 0, "X006TA0010", 13, 0},
      {"another, no", true, 2, "X006TA0013 Brann", 27, 0},
      {"another, yes", true, 2, "X006TA0013 Brann", 13, 9},
  };
  ListPlayers();
  for (const auto& c : cases)
  {
    CKelmora::GetInstance().SetGameKind(c.server, true);
    m_chatHost.bytes.clear();
    CChatInterf* popup = Open();
    Find<CListBoxInterf>(popup, "LBOX_LPLAYER")->SetSelectedIndex(c.row);
    popup->OnKick();
    ASSERT_TRUE(popup->GetMessage().IsOpen()) << c.what;
    EXPECT_EQ(BoxText(popup->GetMessage()), c.shown) << c.what;
    popup->GetMessage().GetBox()->OnKey(static_cast<std::uint16_t>(c.answer), 0);
    DrainDeleteLater();
    EXPECT_FALSE(popup->GetMessage().IsOpen()) << c.what << ": the answer closes the box";
    const std::vector<CReqKickOutPlayerMsg> kicks = Sent<CReqKickOutPlayerMsg>();
    if (c.kicked == 0)
    {
      EXPECT_TRUE(kicks.empty()) << c.what;
    }
    else
    {
      ASSERT_EQ(kicks.size(), 1u) << c.what;
      EXPECT_EQ(kicks[0].GetClient(), static_cast<uint32_t>(c.kicked)) << c.what;
    }
    m_tasks.SetTask(nullptr);
  }
}

// A box still open goes with the window.
TEST_F(ChatPopup, ClosingTheWindowTakesItsBoxAlong)
{
  CKelmora::GetInstance().SetGameKind(false, true);
  CChatInterf* popup = Open();
  popup->OnKick();
  ASSERT_TRUE(popup->GetMessage().IsOpen());
  popup->OnKey(27, 0);
  DrainDeleteLater();
  EXPECT_EQ(m_tasks.PeekTask(), nullptr);
}
