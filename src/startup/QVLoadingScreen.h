// The publisher's loading screen: the framework's, with its own picture
// loading (an empty name skips a picture) and, once loading is done, a wait
// for the click-here button (when there is one) before it fades out to its
// destination.
#pragma once

#include <memory>
#include <string>

#include "gui/TLoadingScreen.h"

class QVLoadingScreen : public TLoadingScreen {
 public:
  int Logic() override;

  // The pictures from the graphics folder; an empty name skips one. The bar
  // "x.ext" also takes "xempty.ext" and "xfinal.ext" when they exist.
  int SpecialLoad(const std::string& background, const std::string& bar,
                  const std::string& text) override;
};

extern std::shared_ptr<QVLoadingScreen> LoadingScreen;
