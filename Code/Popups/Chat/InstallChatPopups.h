#pragma once

// Gives the strategic screen the popup of a computer player's message and
// the chat window. Called by InstallScreens.
void InstallChatPopups();
