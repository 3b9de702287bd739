#include "startup/GameInits.h"

#include "core/Globals.h"
#include "core/TChannelArray.h"
#include "core/TQuorvaneGame.h"
#include "core/TSoundBank.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/System.h"
#include "startup/LoadData.h"
#include "util/TIniFile.h"
#include "util/ccErrors.h"
#include "util/ccInput.h"

std::shared_ptr<TIniFile> ConfigIni;
std::string ResourcesPath;

int GameInits() {
  platform::setMaskColor(250, 95, 225);
  Game = std::make_shared<TQuorvaneGame>();
  Game->FullScreen = 1;
  Game->MusicSetVolume(50, 0);
  Game->SoundSetVolume(50, 0);
  Game->DataInAppBundle = 1;
  Game->SetSubPathWrapper("Quorvane Games/" + GAMENAME, 0);
  Game->CheckGoodExit();
  Game->Init(0, 0);
  Game->ChannelsCreate(16);
  Game->Channels->MaxVol = 16.0f;
  Game->SetEscapeSound("buttonclick");
  Game->IgnoreDebugKey = 1;
  Game->IgnoreFrameworkKeys = 1;
  StartTime = platform::millisecs();
  Game->FadeMouse = 1;
  Game->FixedRateLogic->JitterCorrection = 0;
  Game->MusicFadeIn = 0;
  Game->PauseOnLossOfFullScreenFocus = 1;
  GameText = TGameText::Create("gametext.txt");
  ccGraphicalErrors = 0;
  ResourcesPath = Game->DataPrefix + "data/resources/";
  if (platform::fileType(ResourcesPath + "data.pak") != platform::FileType::File)
    ccRunTimeError(GameText->FindString("Data Pak Error"), 0);
  // The resource manager, the fonts, the config file and the high-score
  // table come with their subsystems.
  images->SetPath(Game->ImagePath);
  sounds->SetPath(Game->SoundPath);
  Game->GraphicsCreate();
  platform::hidePointer();
  Game->PortalSplash = 0;
  LoadData();
  ccFlushAll();
  return 0;
}
