#pragma once

// Gives the strategic screen the popup of a computer player's message and
// the chat window.
// Called once at program start.
void InstallChatPopups();
