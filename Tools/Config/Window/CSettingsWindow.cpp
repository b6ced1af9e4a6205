/*
 * Builds a GTK window from the layout table, fills it from the settings file and runs it until the
 * user ends it. The constructor must build before it loads, because loading finds the widgets by
 * id in m_controls. Run blocks in the main loop; the buttons, Esc and closing the window all lead
 * to End, which quits that loop. Only the save path reads the widgets back into an SConfigState
 * and writes it.
 */
#include "Config/Window/CSettingsWindow.h"

#include "Config/Settings/CConfigSettings.h"
#include "Config/Settings/ConfigTables.h"
#include "Config/Settings/NameText.h"
#include "Config/Version/GameVersion.h"
#include "Config/Window/CDialogUnits.h"
#include "Config/Window/DialogLayout.h"
#include "Config/Window/ProgramIcon.h"

#include <algorithm>
#include <cstdio>

using namespace DialogLayout;

namespace
{
// Controls as small as the dialog's grid asks: the theme's paddings would
// make them overflow their cells.
constexpr const char* kStyle = R"(
* { font-family: Sans; font-size: 8pt; }
button { padding: 0 4px; min-height: 0; min-width: 0; }
entry { padding: 0 3px; min-height: 0; }
combobox button { padding: 0 2px 0 4px; min-height: 0; }
combobox arrow { min-width: 12px; min-height: 12px; }
checkbutton { padding: 0; }
checkbutton check { margin: 0 4px 0 0; min-width: 12px; min-height: 12px; }
scale { padding: 0 6px; min-height: 0; }
scale trough { min-height: 4px; }
scale slider { min-width: 12px; min-height: 12px; margin: -5px; }
frame > border { border-radius: 0; }
)";

// "&Save" as the toolkit marks mnemonics: "_Save".
std::string Mnemonic(const char* text)
{
  std::string result(text);
  std::replace(result.begin(), result.end(), '&', '_');
  return result;
}

// Rows are appended in table order, so a row's position is the choice number that SConfigState
// holds.
template <std::size_t N>
void FillList(GtkWidget* list, const std::array<ConfigTables::SSpeedEntry, N>& entries)
{
  for (const ConfigTables::SSpeedEntry& entry : entries)
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(list), entry.text);
}

bool IsChecked(GtkWidget* box)
{
  return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box));
}

struct SFlagControl
{
  int id;
  bool SConfigState::*flag;
};

// ShowState and StateOfControls both walk this table. A flag left out would not be shown, and
// would be saved with its default of true.
constexpr SFlagControl kFlagControls[] = {
    {kPlaySounds, &SConfigState::soundFx},    {kPlayMusic, &SConfigState::music},
    {kDirectDraw, &SConfigState::directDraw}, {kDirectSound, &SConfigState::directSound},
    {kIntro, &SConfigState::intro},           {kConfirmEndOfTurn, &SConfigState::confirmEndOfTurn},
    {kAutoSave, &SConfigState::autoSave},
};
}

CSettingsWindow::CSettingsWindow(std::string settingsPath, std::string gamePath)
    : m_file(std::move(settingsPath)), m_gamePath(std::move(gamePath))
{
  Build();
  LoadSettingsIntoDialog();
}

CSettingsWindow::~CSettingsWindow()
{
  // Destroying the top-level window destroys its children too, so the pointers in m_controls and
  // m_tabOrder need no release of their own.
  if (m_window)
    gtk_widget_destroy(m_window);
}

// Gives null for an id the layout lacks. Callers pass the result straight to GTK, so each id they
// use needs an entry in kControls.
GtkWidget* CSettingsWindow::Control(int id) const
{
  const auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second;
}

// The new widget has a floating reference, which the grid takes over when Build places it.
GtkWidget* CSettingsWindow::MakeControl(int index)
{
  const SControl& control = kControls[static_cast<std::size_t>(index)];
  switch (control.kind)
  {
  case Kind::DefaultButton:
  case Kind::Button:
    return gtk_button_new_with_mnemonic(Mnemonic(control.text).c_str());
  case Kind::CheckBox:
    return gtk_check_button_new_with_label(control.text);
  case Kind::GroupBox:
    return gtk_frame_new(control.text);
  case Kind::Label:
  {
    GtkWidget* label = gtk_label_new(control.text);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    return label;
  }
  case Kind::Edit:
  {
    GtkWidget* edit = gtk_entry_new();
    // A size request is only a minimum, so the entry's own default width has to shrink for it to
    // fit its cell.
    gtk_entry_set_width_chars(GTK_ENTRY(edit), 1);
    gtk_entry_set_activates_default(GTK_ENTRY(edit), TRUE);
    return edit;
  }
  case Kind::Slider:
  {
    GtkWidget* slider = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, ConfigTables::kVolumeMax, 1);
    gtk_scale_set_draw_value(GTK_SCALE(slider), FALSE);
    gtk_range_set_increments(GTK_RANGE(slider), 1, 25);
    return slider;
  }
  case Kind::List:
    return gtk_combo_box_text_new();
  }
  return nullptr;
}

void CSettingsWindow::Build()
{
  m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(m_window), kCaption);
  gtk_window_set_resizable(GTK_WINDOW(m_window), FALSE);
  gtk_window_set_type_hint(GTK_WINDOW(m_window), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_modal(GTK_WINDOW(m_window), TRUE);
  SetProgramIcon(GTK_WINDOW(m_window));

  GtkCssProvider* style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(style, kStyle, -1, nullptr);
  // The style applies to the whole screen object, hence to every GTK window of this process. The
  // screen holds its own reference, so ours can be dropped.
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(m_window), GTK_STYLE_PROVIDER(style),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(style);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  pango_font_description_set_size(font, kFontPoints * PANGO_SCALE);
  // The window must exist by now to supply the Pango context. The units keep only two integers, so
  // the font can be freed right after.
  const CDialogUnits units(gtk_widget_get_pango_context(m_window), font);
  pango_font_description_free(font);

  GtkWidget* grid = gtk_fixed_new();
  // With base units of 6 and 13, 304 x 165 dialog units become 456 x 268 pixels.
  gtk_widget_set_size_request(grid, units.X(kWidth), units.Y(kHeight));
  gtk_container_add(GTK_CONTAINER(m_window), grid);
  for (int i = 0; i < static_cast<int>(kControls.size()); ++i)
  {
    const SControl& control = kControls[static_cast<std::size_t>(i)];
    GtkWidget* widget = MakeControl(i);
    // A list uses the closed row height, not the table's 47 units: with a base height of 13, 12
    // units make 20 pixels.
    const int height = control.kind == Kind::List ? kListRowHeight : control.height;
    gtk_widget_set_size_request(widget, units.X(control.width), units.Y(height));
    gtk_fixed_put(GTK_FIXED(grid), widget, units.X(control.x), units.Y(control.y));
    // Controls without an id share 0 and would overwrite one another in the map, so they are not
    // stored.
    if (control.id != kNone)
      m_controls[control.id] = widget;
    // Lists are added by kind, whatever the combo box itself reports, as the focus may sit on a
    // widget inside it. The order of kControls becomes the tab order.
    if (gtk_widget_get_can_focus(widget) || control.kind == Kind::List)
      m_tabOrder.push_back(widget);
  }
  FillList(Control(kScrollSpeed), ConfigTables::kScrollSpeeds);
  FillList(Control(kPlayerSpeed), ConfigTables::kMoveSpeeds);
  FillList(Control(kOpponentSpeed), ConfigTables::kMoveSpeeds);

  GtkWidget* save = Control(kSave);
  // GTK requires a widget to be able to be the default before it is made the window's default.
  gtk_widget_set_can_default(save, TRUE);
  gtk_window_set_default(GTK_WINDOW(m_window), save);
  // The handlers get `this` as their data, so the object must stay at its address while the window
  // lives; the deleted copy operations help to keep that.
  g_signal_connect(save, "clicked", G_CALLBACK(OnSave), this);
  g_signal_connect(Control(kCancel), "clicked", G_CALLBACK(OnCancel), this);
  g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(m_window, "key-press-event", G_CALLBACK(OnKeyPress), this);
  // Only the grid and its contents are shown here; the window itself waits for Run. This has to
  // precede Centre, because hidden children add nothing to the preferred size.
  gtk_widget_show_all(grid);
  Centre();
}

// The window's top left corner at half the room the screen leaves, each
// half rounded down.
void CSettingsWindow::Centre()
{
  int width = 0;
  int height = 0;
  gtk_widget_get_preferred_width(m_window, nullptr, &width);
  gtk_widget_get_preferred_height(m_window, nullptr, &height);
  GdkRectangle screen = {0, 0, 0, 0};
  GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default());
  // Some displays name no primary monitor, so the first one stands in.
  if (!monitor)
    monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
  if (monitor)
    gdk_monitor_get_geometry(monitor, &screen);
  // A 456 x 268 window on a 1920 x 1080 monitor goes to 732, 406, plus the monitor's own offset in
  // the desktop.
  gtk_window_move(GTK_WINDOW(m_window), screen.x + (screen.width - width) / 2,
                  screen.y + (screen.height - height) / 2);
}

void CSettingsWindow::LoadSettingsIntoDialog()
{
  gtk_label_set_text(GTK_LABEL(Control(kVersion)), GameVersion::Read(m_gamePath).c_str());
  ShowState(CConfigSettings(m_file).Load());
}

// A choice of kNoChoice (-1) clears a list, and GTK reports -1 for a list with no active row, so
// "none chosen" passes unchanged through here and StateOfControls.
void CSettingsWindow::ShowState(const SConfigState& state)
{
  for (const SFlagControl& box : kFlagControls)
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Control(box.id)), state.*box.flag);
  gtk_entry_set_text(GTK_ENTRY(Control(kName)), NameText::ToUtf8(state.defPlayer).c_str());
  gtk_range_set_value(GTK_RANGE(Control(kMusicVolume)), state.musicVolume);
  gtk_range_set_value(GTK_RANGE(Control(kFxVolume)), state.fxVolume);
  gtk_combo_box_set_active(GTK_COMBO_BOX(Control(kScrollSpeed)), state.scrollChoice);
  gtk_combo_box_set_active(GTK_COMBO_BOX(Control(kPlayerSpeed)), state.playerChoice);
  gtk_combo_box_set_active(GTK_COMBO_BOX(Control(kOpponentSpeed)), state.opponentChoice);
}

SConfigState CSettingsWindow::StateOfControls() const
{
  SConfigState state;
  for (const SFlagControl& box : kFlagControls)
    state.*box.flag = IsChecked(Control(box.id));
  // GTK entries hold UTF-8, so the name is turned back into the file's bytes here, reversing the
  // conversion in ShowState.
  state.defPlayer = NameText::FromUtf8(gtk_entry_get_text(GTK_ENTRY(Control(kName))));
  state.musicVolume = static_cast<int>(gtk_range_get_value(GTK_RANGE(Control(kMusicVolume))));
  state.fxVolume = static_cast<int>(gtk_range_get_value(GTK_RANGE(Control(kFxVolume))));
  state.scrollChoice = gtk_combo_box_get_active(GTK_COMBO_BOX(Control(kScrollSpeed)));
  state.playerChoice = gtk_combo_box_get_active(GTK_COMBO_BOX(Control(kPlayerSpeed)));
  state.opponentChoice = gtk_combo_box_get_active(GTK_COMBO_BOX(Control(kOpponentSpeed)));
  return state;
}

bool CSettingsWindow::SaveSettingsFromDialog()
{
  return CConfigSettings(m_file).Save(StateOfControls());
}

void CSettingsWindow::Run()
{
  // The keyboard starts on "Save", the first control of the tab order.
  gtk_window_set_focus(GTK_WINDOW(m_window), Control(kSave));
  gtk_widget_show(m_window);
  // End does nothing until this is set, so it must come before the main loop starts.
  m_running = true;
  gtk_main();
}

void CSettingsWindow::End()
{
  // Quits the loop once per Run: a second call finds m_running false and leaves. The window is
  // only hidden, and the destructor destroys it.
  if (!m_running)
    return;
  m_running = false;
  gtk_widget_hide(m_window);
  gtk_main_quit();
}

// Tab and Shift+Tab walk the controls in the layout's order.
bool CSettingsWindow::MoveFocus(bool forward)
{
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(m_window));
  const int count = static_cast<int>(m_tabOrder.size());
  int at = 0;
  // The focus can be on a child of a listed control, such as the button inside a list, so
  // ancestors count as well. Without a match the walk starts from position 0.
  for (int i = 0; i < count; ++i)
    if (focus && (focus == m_tabOrder[static_cast<std::size_t>(i)] ||
                  gtk_widget_is_ancestor(focus, m_tabOrder[static_cast<std::size_t>(i)])))
      at = i;
  for (int step = 1; step <= count; ++step)
  {
    // Going back adds count - step, which keeps the index from turning negative: from 0 among 15
    // controls, the first step back lands on 14. The last step returns to the starting control.
    GtkWidget* next = m_tabOrder[static_cast<std::size_t>((at + (forward ? step : count - step)) % count)];
    if (gtk_widget_is_sensitive(next))
    {
      gtk_widget_grab_focus(next);
      return true;
    }
  }
  return false;
}

bool CSettingsWindow::OnKey(const GdkEventKey* event)
{
  switch (event->keyval)
  {
  case GDK_KEY_Escape:
    End();
    return true;
  case GDK_KEY_Tab:
  case GDK_KEY_ISO_Left_Tab:
    // Shift+Tab can arrive as ISO_Left_Tab or as Tab with the Shift state; both go backwards.
    return MoveFocus(event->keyval == GDK_KEY_Tab && !(event->state & GDK_SHIFT_MASK));
  case GDK_KEY_Return:
  case GDK_KEY_KP_Enter:
  {
    // Enter presses the focused push button, else the default one.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(m_window));
    // Answering false lets GTK pass the key to the focused button, which then presses itself.
    if (focus == Control(kSave) || focus == Control(kCancel))
      return false;
    // From any other control, the name entry included, Enter runs OnSave and so also ends the
    // window.
    gtk_button_clicked(GTK_BUTTON(Control(kSave)));
    return true;
  }
  default:
    return false;
  }
}

void CSettingsWindow::OnSave(GtkButton*, gpointer self)
{
  auto* window = static_cast<CSettingsWindow*>(self);
  // The window ends whether or not every key was written; a file that
  // could not be written is said, not passed over.
  if (!window->SaveSettingsFromDialog())
    std::fprintf(stderr, "config: the settings could not all be saved to %s\n",
                 window->m_file.Path().c_str());
  window->End();
}

void CSettingsWindow::OnCancel(GtkButton*, gpointer self)
{
  static_cast<CSettingsWindow*>(self)->End();
}

gboolean CSettingsWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self)
{
  static_cast<CSettingsWindow*>(self)->End();
  // TRUE stops GTK's default handler, which would destroy the window while m_window still points
  // to it.
  return TRUE;
}

gboolean CSettingsWindow::OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self)
{
  // TRUE ends the key's handling here; FALSE lets GTK go on to the focused widget, so typing still
  // works.
  return static_cast<CSettingsWindow*>(self)->OnKey(event) ? TRUE : FALSE;
}
