// Check boxes and radio groups: ordinary image buttons of a menu whose
// pictures say whether they are on. The button keeps its name through every
// reload, so the screen keeps asking the menu Clicked by that name.
//
// Pictures (menu folder): a check box on is name + "On" (mouse-over
// name + "OnMO"), off is name (name + "MO"); the V2 check boxes share
// "checkOn" / "check"; a selected radio button is name + "On" with
// name + "OnMO" or, without the flag, name + "MO" as its mouse-over picture.
#pragma once

#include <memory>
#include <string>

class TButton;
class TMenu;

int qcAddCheckButton(const std::shared_ptr<TMenu>& menu, int on, const std::string& name);
int qcAddCheckButtonV2(const std::shared_ptr<TMenu>& menu, int on, const std::string& name);
// Reloads the button's pictures for the new state and gives it the menu's
// sounds.
int qcReloadCheckButton(const std::shared_ptr<TMenu>& menu,
                        const std::shared_ptr<TButton>& button, int on);
int qcReloadCheckButtonV2(const std::shared_ptr<TMenu>& menu,
                          const std::shared_ptr<TButton>& button, int on);
// Selected when name equals selected exactly (case counts here).
int qcAddRadioButton(const std::shared_ptr<TMenu>& menu, const std::string& name,
                     const std::string& selected, int useOnMO);
// Every button of the menu reloaded; selected is compared upper-cased.
int qcReloadRadioButtons(const std::shared_ptr<TMenu>& menu, const std::string& selected,
                         int useOnMO);
