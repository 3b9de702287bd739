/*
 * Adds check boxes and radio buttons to a TMenu as plain image buttons whose pictures show their
 * state, and changes that state by reloading the pictures. The reload helper keeps the button's
 * name, upper-cased, and gives the button the menu's sounds. The picture-name rules for radio
 * buttons live in one helper used both when adding and when reloading.
 */
#include "publisher/qcCheckButtons.h"

#include "gui/TButton.h"
#include "gui/TMenu.h"
#include "platform/Text.h"

namespace {

// The button load renames the button after its picture: the name is put back.
void reload(const TMenu& menu, TButton& button, const std::string& picture,
            const std::string& mouseOver) {
  // The name is copied before Load renames the button. It is put back upper-cased, which is the
  // form qcReloadRadioButtons compares against.
  const std::string name = button.name;
  button.Load(picture, mouseOver, "", "", 0, 0, 1);
  button.name = platform::toUpper(name);
  button.SoundMouseOver = menu.SoundMouseOver;
  button.SoundClick = menu.SoundClick;
}

// For example "easy" selected gives "easyOn" with mouse-over "easyOnMO" when useOnMO is not 0, or
// "easyMO" when it is 0. Not selected gives "easy" and "easyMO".
void radioPictures(const std::string& name, bool selected, int useOnMO, std::string& picture,
                   std::string& mouseOver) {
  picture = selected ? name + "On" : name;
  mouseOver = selected && useOnMO != 0 ? name + "OnMO" : name + "MO";
}

}  // namespace

int qcAddCheckButton(const std::shared_ptr<TMenu>& menu, int on, const std::string& name) {
  // The picture follows the state while the button's name stays the plain name.
  menu->AddQuick(on != 0 ? name + "On" : name, name);
  return 0;
}

int qcAddCheckButtonV2(const std::shared_ptr<TMenu>& menu, int on, const std::string& name) {
  menu->AddQuick(on != 0 ? "checkOn" : "check", name);
  return 0;
}

int qcReloadCheckButton(const std::shared_ptr<TMenu>& menu,
                        const std::shared_ptr<TButton>& button, int on) {
  if (!menu || !button) return 0;
  // Pictures are built from the button's current name, which is upper-case after any earlier
  // reload.
  const std::string name = button->name;
  if (on != 0) {
    reload(*menu, *button, name + "On", name + "OnMO");
  } else {
    reload(*menu, *button, name, name + "MO");
  }
  return 0;
}

int qcReloadCheckButtonV2(const std::shared_ptr<TMenu>& menu,
                          const std::shared_ptr<TButton>& button, int on) {
  if (!menu || !button) return 0;
  if (on != 0) {
    reload(*menu, *button, "checkOn", "checkOnMO");
  } else {
    reload(*menu, *button, "check", "checkMO");
  }
  return 0;
}

int qcAddRadioButton(const std::shared_ptr<TMenu>& menu, const std::string& name,
                     const std::string& selected, int useOnMO) {
  std::string picture, mouseOver;
  radioPictures(name, name == selected, useOnMO, picture, mouseOver);
  // AddNew is used so the mouse-over picture can differ from the picture's name plus "MO".
  menu->AddNew(picture, mouseOver, name, 0, 0, 1);
  return 0;
}

int qcReloadRadioButtons(const std::shared_ptr<TMenu>& menu, const std::string& selected,
                         int useOnMO) {
  if (!menu) return 0;
  // Every button of the menu is reloaded, so the menu must hold only this group; each is selected
  // when its name equals the upper-cased key.
  const std::string key = platform::toUpper(selected);
  for (const TButtonPtr& button : menu->Items()) {
    std::string picture, mouseOver;
    radioPictures(button->name, button->name == key, useOnMO, picture, mouseOver);
    reload(*menu, *button, picture, mouseOver);
  }
  return 0;
}
