/*
 * Builds the game object and everything the title screen needs, in an order each step relies on.
 * The game's folders and settings come first, so that ResourcesPath, the archive manager and the
 * banks' paths can be derived from them. The archive must exist before any font is drawn from it.
 * The config file and high scores are read before the graphics are created, and the splash and
 * LoadData run only once the window exists. A missing archive or font ends start-up through
 * ccRunTimeError.
 */
#include "startup/GameInits.h"

#include "core/TChannelArray.h"
#include "core/TSoundBank.h"
#include "core/ccInput.h"
#include "gfx/GameArt.h"
#include "gfx/TBitmapFont.h"
#include "gfx/TGameText.h"
#include "gfx/TImageBank.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageCodec.h"
#include "platform/System.h"
#include "publisher/TQuorvaneGame.h"
#include "publisher/TSplashScreen.h"
#include "startup/LoadData.h"
#include "startup/StartupHooks.h"
#include "startup/pakfile/TPakFileManager.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

std::string ResourcesPath;

namespace {

// Every text of the game is drawn in it, so a missing font is as fatal as
// any other missing resource.
std::shared_ptr<platform::ImageFont> LoadCalibri(int size) {
  auto font = pakManager->GetImageFont("calibri.ttf", size, 4);
  // The message names the loose path under ResourcesPath, even though the font is looked up in the
  // archive.
  if (!font) ccRunTimeError("Error loading file " + ResourcesPath + "calibri.ttf", 1);
  return font;
}

}  // namespace

int GameInits() {
  platform::setMaskColor(250, 95, 225);
  Game = std::make_shared<TQuorvaneGame>();
  Game->FullScreen = 1;
  Game->MusicSetVolume(50, 0);
  Game->SoundSetVolume(50, 0);
  Game->DataInAppBundle = 1;
  // SubPath is derived here. The stale-temporaries sweep just below and ConfigIniStart further
  // down both use it, so this call must come before them.
  Game->SetSubPathWrapper("Quorvane Games/" + GAMENAME, 0);
  // Saves cut off by a kill leave their temporary files; nothing reads them.
  if (!Game->SubPath.empty()) platform::removeStaleTemporaries(Game->SubPath);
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
  Game->MusicFadeIn = 0.0f;
  Game->PauseOnLossOfFullScreenFocus = 1;
  GameText = TGameText::Create("gametext.txt");
  ccGraphicalErrors = 0;
  ResourcesPath = Game->DataPrefix + "data/resources/";
  // GameText is created on the line above because this message comes from its table. The check
  // runs before TPakFileManager::Create, so a missing data.pak gets this message.
  if (platform::fileType(ResourcesPath + "data.pak") != platform::FileType::File)
    ccRunTimeError(GameText->FindString("Data Pak Error"), 0);
  pakManager = TPakFileManager::Create(ResourcesPath, ".pak");
  // All six sizes are loaded up front, and any one that is missing ends start-up inside
  // LoadCalibri.
  FontCalibri14 = LoadCalibri(14);
  FontCalibri16 = LoadCalibri(16);
  FontCalibri18 = LoadCalibri(18);
  FontCalibri20 = LoadCalibri(20);
  FontCalibri25 = LoadCalibri(25);
  FontCalibri34 = LoadCalibri(34);
  BitMapFont20 = TBitmapFont::Create(ResourcesPath + "font20", -1, 1, 0, ".png");
  BitMapFont25 = TBitmapFont::Create(ResourcesPath + "font25", -1, 1, 0, ".png");
  images->SetPath(Game->ImagePath);
  sounds->SetPath(Game->SoundPath);
  // ConfigIniLoaded is set here, so Shutdown writes the config file back only if start-up got this
  // far.
  ConfigIniStart(Game->SubPath);
  if (LoadHighScoresHook) LoadHighScoresHook();
  // The window's icon is the logo's first tile; without the picture the
  // window goes without.
  if (auto bytes = platform::readFile(Game->ImagePath + "icon.png"))
    if (auto icon = platform::decodeImage(*bytes)) platform::setAppIcon(*icon);
  // The graphics are created only after the config file and scores are read. The splash and the
  // loading screen below both draw into them.
  Game->GraphicsCreate();
  platform::hidePointer();
  Game->PortalSplash = 0;
  // The splash draws its pictures from their top-left corners.
  platform::setAutoMidHandle(false);
  if (Game->Fade != 0) QuorvaneSplash(Game->Sound, 0);
  // The flag is turned back on as soon as the splash is done, and LoadData sets it again as well.
  platform::setAutoMidHandle(true);
  LoadData();
  ccFlushAll();
  // The states and the dictionary come last, after LoadData has let the title-screen hook start
  // the title screen.
  if (CreateStatesHook) CreateStatesHook();
  if (LoadDictionaryHook) LoadDictionaryHook(Game->ImagePath + "words");
  return 0;
}
