// Ready-made name prompts in the publisher's house style: a name for the
// high-score table after a score, and the name of a saved game. Each answers
// a text-entry dialog, not yet started; the caller starts, manages and draws
// it and takes the typed text from its TextInput.
#pragma once

#include <memory>
#include <string>

class TDialogTextInput;

// The characters a saved game's name may not hold: it becomes a file name.
inline constexpr const char* kSaveGameBannedChars = "\"|*\\/:;~?<>";

// Caption + score + "!", at most 13 characters, an empty name accepted.
std::shared_ptr<TDialogTextInput> qcEnterHighscoreNamePrompt(int cancel, int score,
                                                             const std::string& caption);
// At most 14 characters, none of kSaveGameBannedChars, never empty.
std::shared_ptr<TDialogTextInput> qcEnterSaveGameNamePrompt(int cancel,
                                                            const std::string& caption);
