// A new player joins: the name prompt, its name check and the making of the
// player with the player's first files.
#pragma once

#include <memory>
#include <string>

class TDialogTextInput;

// 1 when the name can name a player's files: not empty, at most 10
// characters, no "/", "\", ":", NUL or control character, not "." or "..".
// Every name that becomes a file name passes here first (the prompt, the
// chooser, the stored "PROFILE NAME").
int IsValidPlayerName(const std::string& name);
// The name-entry dialog, not yet started: "OK" alone (cancel 0) or "OK" and
// "Cancel" (cancel 1); at most 10 characters, none that a file name cannot
// hold.
std::shared_ptr<TDialogTextInput> EnterNamePrompt(int cancel);
// The prompt's check: -1 with the text of the reason in error ("Name Error"
// when a player of that name exists; a name beginning with ".", a name too
// long and one that cannot name a file each have their own), else 1 with
// error empty. A blank name passes here and is refused, without a message,
// by the dialog itself.
int CheckPlayerName(const std::string& name, std::string& error);
// Makes the named player current (all categories on, hooks installed), loads
// it (which writes its first files) and stores the name in the settings. 0.
int CreateProfile(const std::string& name);
