// Previews of the data, for people to look at (never read by the game): a
// contact sheet of the pictures, and mock-ups of the main screens put
// together from the generated pictures at the places the game draws them.
#include <cmath>

#include "Style.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"

namespace datatool {

// Builds picture previews from the generated data and writes them as PNG files: contact sheets
// that lay pictures out in rows, and mock-ups of screens composed at the game's draw positions.
// Scene wraps an 800 × 600 Canvas and looks pictures up in the Output by short name or by full
// path. Every Scene draws text with one static font path, which makePreviews sets before any text
// is drawn. Each preview is written through savePixmap, which skips the write when the encoded
// bytes equal the file already on disk. makePreviews creates the folder, writes the sheets, then
// renders each scene in turn.
void effectPreviews(const platform::Pixmap& playScreen, const platform::Pixmap& sheet,
                    const std::string& folder,
                    void (*save)(const platform::Pixmap&, const std::string&));

using namespace style;

namespace {

// Holds a reference to the Output, so the Output must outlive every Scene made from it.
class Scene {
 public:
  Scene(const Output& out, int w = 800, int h = 600) : out_(out), c_(w, h) {}
  Canvas& canvas() { return c_; }

  // Draws a picture centred on (x, y), or from its top-left corner.
  void put(const std::string& path, float x, float y, bool centred = true, float opacity = 1) {
    const platform::Pixmap& p = pic(path);
    // Odd sizes round half away from zero: a 31-px picture centred at x 321 starts at
    // lround(305.5) = 306.
    int px = int(std::lround(centred ? x - p.width() / 2.0f : x));
    int py = int(std::lround(centred ? y - p.height() / 2.0f : y));
    c_.draw(p, px, py, opacity);
  }
  void text(const std::string& s, float x, float y, int size, Color col = hex(0xFFFFFF),
            int align = 0) {
    auto f = font(fontPath_, size);
    TextBox b = measure(*f, s);
    // align 0 puts the text's left at x, 1 centres it on x, and 2 ends it at x; with an advance of
    // 100 at x 400, centring starts the text at 350.
    float left = align == 1 ? x - b.advance / 2 : (align == 2 ? x - b.advance : x);
    Mask m = c_.textMask(*f, s, left, y);
    // The shadow is filled first, 1 px right and down, so the text itself lies over it.
    c_.fill(m.shifted(1, 1), solid(hex(0x000000, 0.6f)));
    c_.fill(m, solid(col));
  }
  const platform::Pixmap& pic(const std::string& path) {
    // A name without '/' is short: "topbox" becomes "data/graphics/topbox.png", while
    // "pak/gamescreen1.jpg" is used as given.
    std::string full = path.find('/') == std::string::npos ? "data/graphics/" + path + ".png" : path;
    return out_.picture(full);
  }
  static void setFont(const std::string& path) { fontPath_ = path; }

 private:
  const Output& out_;
  Canvas c_;
  // Shared by all scenes, so setFont must run before the first text call.
  static inline std::string fontPath_;
};

void savePixmap(const platform::Pixmap& pm, const std::string& path) {
  auto bytes = platform::encodePng(pm);
  auto old = platform::readFile(path);
  // An unchanged file is left alone rather than rewritten.
  if (old && *old == bytes) return;
  if (!platform::writeFileAtomic(path, bytes)) fail("cannot write " + path);
}

void save(const Canvas& c, const std::string& path) { savePixmap(c.pixmap(), path); }

int phraseX(int length, int i) {
  // Phrases longer than 33 characters are shifted 40 px left.
  int s = length > 33 ? 40 : 0;
  // Characters are 17 px apart, centred on 400. For length 31: 400 − 527/2 (263 in integer
  // division) + 8 = 145 for i 0, and 145 + 17 × 30 = 655 for the last character.
  return 400 - (length * 17) / 2 + 17 * i + 8 - s;
}

// small selects the 4 × 4 board and its background; otherwise the 7 × 7 board is drawn.
void playScreen(Scene& s, bool small) {
  s.put(small ? "pak/gamescreen3.jpg" : "pak/gamescreen1.jpg", 400, 300);
  s.put("topbox", 0, 0, false);
  s.text("Score: 2460", 9, 5, 22);
  s.text("Round: 3 / 10", 9, 60, 22);
  s.text("Tries: 14", 584, 60, 22);
  s.text("Proverbs", 400, 2, 22, hex(0xFFFFFF), 1);
  const std::string phrase = "A PENNY SAVED IS A PENNY EARNED";
  const std::string shown = "AENSD";
  for (int i = 0; i < int(phrase.size()); ++i) {
    char ch = phrase[size_t(i)];
    // A space keeps its slot but draws nothing, leaving the gap between words.
    if (ch == ' ') continue;
    bool on = shown.find(ch) != std::string::npos;
    // Letters are numbered A = 1 to Z = 26: a revealed 'E' draws pl5, and a hidden letter draws
    // the blank tile pl0.
    s.put(on ? "pl" + std::to_string(ch - 'A' + 1) : std::string("pl0"),
          float(phraseX(int(phrase.size()), i)), 50);
  }
  s.put("data/menus/guess.png", 345, 61, false);
  s.put("arrowrightgreen", 321, 74);
  s.put("arrowleftgreen", 477, 74);
  s.put("data/menus/menu.png", 724, 7, false);
  s.put("data/menus/gethintmo.png", 724, 35, false);
  s.put("data/menus/shuffle.png", 724, 63, false);
  s.put("wordbox", 354, 136);
  s.text("SEAL", 254, 117, 26, hex(0xFFFF00));
  s.text("Points: 360", 254, 150, 21);
  s.put("data/menus/submit.png", 486, 119, false);
  for (int n = 1; n <= 26; ++n) {
    bool used = std::string("AENSDLOT").find(char('A' + n - 1)) != std::string::npos;
    // A lands at x 188 and Z at 188 + 17 × 25 = 613, the span of the groove drawn in topbox.
    // Letters already used draw from the "l" set, the rest from "ld".
    s.put((used ? "l" : "ld") + std::to_string(n), 188 + 17.0f * (n - 1), 189);
  }
  if (!small) {
    s.put("letterboxlarge", 401, 391);
    const char* rows[7] = {"SEALTOP", "RNAQMEI", "DOWBKLS", "ETIRZAN", "PLAYUGO",
                           "HCEJSTR", "MANDXFE"};
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        char ch = rows[y][x];
        // letterboxlarge is 384 px wide, centred at (401, 391), so its left edge is 209; its first
        // well centre, 36 px in, falls at 245, and likewise 199 + 36 = 235 vertically.
        float cx = 245 + 52.0f * x, cy = 235 + 52.0f * y;
        s.put(std::to_string(ch - 'A' + 1), cx, cy);
        // The star badges sit 18 px right of and below the tile's centre.
        if (std::string("FHKVWY").find(ch) != std::string::npos) s.put("starsilver", cx + 18, cy + 18);
        if (std::string("JQXZ").find(ch) != std::string::npos) s.put("stargold", cx + 18, cy + 18);
      }
    }
    // The word being built: S-E-A-L along the top row, with its arrows.
    for (int x = 0; x < 4; ++x) s.put("selected", 245 + 52.0f * x, 235);
    // Each arrow sits 26 px, half a cell, past its tile: midway between two tiles of the word.
    for (int x = 0; x < 3; ++x) s.put("arrowright", 245 + 52.0f * x + 26, 235);
    s.put("highlighted", 245 + 52.0f * 4, 235 + 52);
    s.put("showingletters", 245 + 52.0f * 2, 235 + 52 * 4);
  } else {
    // This 228-px board puts its first well at 400 − 114 + 36 = 322 and 338 − 114 + 36 = 260, the
    // origin used below.
    s.put("letterboxsmall", 400, 338);
    const char* rows[4] = {"SEAL", "TOMR", "NIPD", "CUGA"};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        s.put("s" + std::to_string(rows[y][x] - 'A' + 1), 322 + 52.0f * x, 260 + 52.0f * y);
      }
    }
    s.put("selected", 322, 260);
    s.put("selected", 322 + 52 * 3, 260 + 52 * 3);
    s.put("highlighted", 322 + 52 * 2, 260 + 52);
  }
}

void guessScreen(Scene& s) {
  playScreen(s, false);
  // A full-coverage mask at 30 % black dims the whole board behind the dialog.
  s.canvas().fill(Mask(800, 600, 1), solid(hex(0x000000, 0.3f)));
  s.put("guessback", 400, 300);
  s.text("Type the hidden phrase:", 400, 238, 26, hex(0xFFFFFF), 1);
  const std::string typed = "A PENNY SAV";
  // Equal to the phrase's length, so these slots line up with the play screen's tiles through
  // phraseX.
  const int length = 31;
  for (int i = 0; i < length; ++i) {
    float x = float(phraseX(length, i));
    if (i < int(typed.size())) {
      if (typed[size_t(i)] != ' ') s.put("gl" + std::to_string(typed[size_t(i)] - 'A' + 1), x, 301);
    } else {
      // Slots not yet typed show gl0; typed spaces stay empty.
      s.put("gl0", x, 301);
    }
  }
  s.put("data/menus/guessok.png", 257, 326, false);
  s.put("data/menus/cancelsmallmo.png", 415, 326, false);
  s.put("data/menus/skip.png", 614, 326, false);
}

// The loading screen as the game draws it: the screen cleared, the empty
// bar with the part loaded so far over it, the loading picture on top;
// once done, the full bar alone.
void loadingScreen(Scene& s, int steps) {
  Canvas& c = s.canvas();
  c.fill(Mask(800, 600, 1), solid(hex(0x000000)));
  const float x = 160, y = 425;
  // Loading is counted in six steps; at six or more only the finished bar is drawn.
  if (steps >= 6) {
    s.put("loadingbarfinal", x, y, false);
    return;
  }
  s.put("loadingbarempty", x, y, false);
  const platform::Pixmap& bar = s.pic("loadingbar");
  // The filled bar is cut to the share loaded: 480 × 4 / 6 = 320 px at step 4. The multiplication
  // comes first, so integer division does not round down to zero.
  c.draw(bar.window(0, 0, bar.width() * steps / 6, bar.height()), int(x), int(y));
  s.put("loading", 400, 300);
}

void titleScreen(Scene& s) {
  s.put("pak/titlescreen.jpg", 0, 0, false);
  s.put("logo", 400, 100);
  const char* names[] = {"play", "help", "options", "highscore", "exit"};
  for (int i = 0; i < 5; ++i) {
    // The second entry, help, uses its "mo" picture; the rest use their plain pictures.
    s.put(std::string("data/menus/") + names[i] + (i == 1 ? "mo" : "") + ".png", 300,
          214 + 56.0f * i, false);
  }
  s.put("data/menus/changeplayer.png", 310, 560, false);
  s.text("Welcome, Anna!", 400, 512, 25, hex(0xFFFFFF), 1);
  s.text("Version 1.27", 790, 576, 16, hex(0xFFFFFF), 2);
}

void optionsScreen(Scene& s) {
  s.put("pak/titlescreen.jpg", 0, 0, false);
  s.put("optionsheader", 400, 60);
  s.put("blackback", 400, 300);
  s.put("music", 242, 176);
  s.put("sound", 242, 232);
  s.put("slider", 346, 163, false);
  s.put("slider", 346, 219, false);
  // The knob x is the slider's left edge + 22 for the range start + the value's offset − 8, half
  // the 16-px knob. The range runs 156 px, so 78 is its middle.
  s.put("marker", 346 + 22 + 78 - 8, 163, false);
  s.put("marker", 346 + 22 + 120 - 8, 219, false);
  s.put("data/menus/fullscreenon.png", 270, 265, false);
  s.put("data/menus/showtutorialmo.png", 270, 315, false);
  s.put("data/menus/oksmall.png", 345, 540, false);
  s.put("inputlong", 400, 470);
  s.text("Return to the main menu?", 400, 418, 20, hex(0xFFFFFF), 1);
  s.put("data/menus/yes.png", 275, 493, false);
  s.put("data/menus/nomo.png", 425, 493, false);
}

void freeModeScreen(Scene& s) {
  s.put("pak/playscreen.jpg", 0, 0, false);
  s.put("freemodeheader", 400, 60);
  s.put("playscreenbox", 196, 286);
  s.put("playscreenbox", 607, 286);
  s.put("gamesizeheader", 198, 180);
  s.put("roundsheader", 573, 180);
  const char* sizes[] = {"gametypemixedon", "gametypelarge", "gametypesmallmo"};
  const char* lengths[] = {"gamelength0", "gamelength5on", "gamelength10", "gamelength20"};
  for (int i = 0; i < 3; ++i) s.put(std::string("data/menus/") + sizes[i] + ".png", 81, 240 + 45.0f * i, false);
  for (int i = 0; i < 4; ++i) s.put(std::string("data/menus/") + lengths[i] + ".png", 492, 240 + 45.0f * i, false);
  s.put("data/menus/goback.png", 240, 440, false);
  s.put("data/menus/setupphrasesmo.png", 410, 440, false);
  s.put("data/menus/playsmall.png", 320, 500, false);
}

void victoryScreen(Scene& s) {
  playScreen(s, false);
  s.canvas().fill(Mask(800, 600, 1), solid(hex(0x000000, 0.35f)));
  s.put("victorytop", 400, 95);
  s.text("A coin kept today is a coin", 400, 75, 20, hex(0xFFFFFF), 1);
  s.text("you can spend tomorrow.", 400, 100, 20, hex(0xFFFFFF), 1);
  s.put("victorybox", 400, 392);
  s.text("Phrase solved!", 400, 206, 26, hex(0xFFFFFF), 1);
  // The widest first value (all 20 tries left) beside the badge.
  const char* labels[] = {"Tries left: 20 x 350", "Phrase bonus:", "Points this round:",
                          "Total score:", "Phrases solved:", "Words made:", "Success rate:",
                          "Longest word:", "Best word:", "Average word length:"};
  const char* values[] = {"7000", "800", "6120", "8580", "3", "17", "100 %", "QUARTZ", "JUMPY", "4.26"};
  for (int i = 0; i < 10; ++i) {
    // Rows are 28.6 px apart, the step of victorybox's stripes. The box is centred at 392 with
    // height 404, so its top is 190 and stripe i starts at 255 + 28.6 i, 5 px above its text.
    s.text(labels[i], 230, 260 + 28.6f * i, 20);
    s.text(values[i], 505, 260 + 28.6f * i, 20);
  }
  s.put("triesgreat", 590, 268);
  s.put("data/menus/nextphrasemo.png", 320, 541, false);
  s.put("goodmatch", 400, 300, true, 0.0f);
}

void tutorialScreen(Scene& s, const std::string& page) {
  // Only the last tutorial page is shown over the small board.
  playScreen(s, page == "tutorial51");
  s.put(page, 0, 0, false);
  if (page == "tutorial01") s.put("data/menus/tutclose.png", 340, 238, false);
  if (page == "tutorial51") s.put("data/menus/tutclose.png", 585, 350, false);
  if (page == "tutorial41") s.put("data/menus/tutnext.png", 340, 255, false);
}

void helpScreen(Scene& s) {
  s.put("pak/titlescreen.jpg", 0, 0, false);
  s.put("helpscreen", 400, 300);
  s.put("data/menus/oksmallmo.png", 345, 540, false);
}

void dialogs(Scene& s) {
  s.put("pak/gamescreen4.jpg", 400, 300);
  s.put("manager", 160, 110, false);
  s.text("Choose a player", 400, 130, 25, hex(0xFFFFFF), 1);
  s.canvas().fill(roundRect(200, 170, 400, 200, 4), solid(rgb(100, 100, 100, 0.5f)));
  const char* names[] = {"Anna", "Basil", "Clover"};
  for (int i = 0; i < 3; ++i) s.text(names[i], 214, 176 + 26.0f * i, 20);
  const char* buttons[] = {"ok", "createmo", "delete", "cancel"};
  for (int i = 0; i < 4; ++i) s.put(std::string("data/menus/") + buttons[i] + ".png", 185 + 110.0f * i, 410, false);
  s.put("gameovertext", 400, 112, true);
}

// Pictures laid out in rows, left to right, each at its scale; the sheet is
// as tall as they need.
void sheet(const std::vector<std::pair<const platform::Pixmap*, float>>& items,
           const std::string& file, int width = 1600) {
  struct Spot {
    // Where one picture sits on the sheet, at its scaled size.
    int x, y, w, h;
  };
  std::vector<Spot> spots;
  // Pictures are placed 12 px from the edges and 12 px apart; row is the height of the tallest
  // picture in the current row.
  int x = 12, y = 12, row = 0;
  for (const auto& [pm, k] : items) {
    int w = int(pm->width() * k), h = int(pm->height() * k);
    // A picture that would cross the right margin starts a new row below the tallest one so far. A
    // picture wider than the sheet still takes its own row.
    if (x + w > width - 12) {
      x = 12;
      y += row + 12;
      row = 0;
    }
    spots.push_back({x, y, w, h});
    x += w + 12;
    row = std::max(row, h);
  }
  // With no items the sheet is just 24 px of background.
  int height = y + row + 12;
  Canvas c(width, height);
  c.fill(Mask(width, height, 1), vertical(0, float(height), {hex(0x66788E), hex(0x3E4A5E)}));
  for (size_t i = 0; i < items.size(); ++i) {
    const Spot& s = spots[i];
    // Pictures at scale 1 are copied directly; others are resized to the truncated size reserved
    // for them.
    if (items[i].second == 1.0f) {
      c.draw(*items[i].first, s.x, s.y);
    } else {
      c.drawScaled(*items[i].first, float(s.x), float(s.y), float(s.w), float(s.h));
    }
  }
  save(c, file);
}

bool isLetterPicture(const std::string& name) {
  size_t digits = name.find_first_of("0123456789");
  // The name must have a digit within its first three characters, as in "s12", "pl0" or "ld26";
  // "gamescreen1" fails, its digit sitting at index 10.
  return digits != std::string::npos && digits <= 2 && name.rfind("tutorial", 0) != 0;
}

void contactSheets(const Output& out, const std::string& folder) {
  std::vector<std::pair<const platform::Pixmap*, float>> letters, buttons, main;
  auto add = [&](auto& list, const std::string& path, float k = 1.0f) {
    list.push_back({&out.picture(path), k});
  };
  const char* sets[] = {"", "s", "pl", "gl", "l", "ld"};
  for (const char* set : sets) {
    // The "l" and "ld" sets run from 1 to 26 (654 drops 0 for "ld"); the others start at 0, their
    // blank tile.
    for (int n = std::string(set).size() == 1 && set[0] == 'l' ? 1 : 0; n <= 26; ++n) {
      if (std::string(set) == "ld" && n == 0) continue;
      add(letters, "data/graphics/" + std::string(set) + std::to_string(n) + ".png",
          std::string(set).size() >= 1 && set[0] != 's' ? 2.0f : 1.0f);
    }
  }
  for (const auto& [path, pm] : out.pictures()) {
    std::string name = platform::stripDir(path);
    // Buttons go to their own sheet. Letter and tutorial pictures are left out of the main sheet,
    // wide graphics are halved, and full-width backgrounds are drawn at 0.4. Pictures under any
    // other path are skipped.
    if (path.rfind("data/menus/", 0) == 0) {
      buttons.push_back({&pm, 1.0f});
    } else if (path.rfind("data/graphics/", 0) == 0 && !isLetterPicture(name) &&
               name.rfind("tutorial", 0) != 0) {
      main.push_back({&pm, pm.width() > 600 ? 0.5f : 1.0f});
    } else if (path.rfind("pak/", 0) == 0) {
      main.push_back({&pm, pm.width() >= 800 ? 0.4f : 1.0f});
    }
  }
  // Each sheet wraps at its own width; buttons and the main sheet use the default of 1600.
  sheet(letters, folder + "/letters.png", 1560);
  std::vector<std::pair<const platform::Pixmap*, float>> titles;
  for (const char* name : {"logo", "icon", "paused", "gameovertext", "goodmatch",
                           "victorymessage", "freemodeheader", "playoptionsheader",
                           "optionsheader", "highscoresheader", "gamesizeheader", "roundsheader",
                           "music", "sound", "triesgreat", "triesleft", "quorvanelogo"}) {
    add(titles, std::string("data/graphics/") + name + ".png");
  }
  sheet(titles, folder + "/titles.png", 1100);
  sheet(buttons, folder + "/buttons.png");
  sheet(main, folder + "/contact-sheet.png");
}

}  // namespace

void makePreviews(const Output& out, const Sources& src, const std::string& folder) {
  // Created before any preview is saved into it.
  platform::createDir(folder, true);
  Scene::setFont(src.fontBold);
  contactSheets(out, folder);
  // Each scene starts on a fresh canvas, so nothing drawn for one preview carries into the next.
  auto scene = [&](const std::string& name, auto&& draw) {
    Scene s(out);
    draw(s);
    save(s.canvas(), folder + "/" + name + ".png");
  };
  scene("loading", [](Scene& s) { loadingScreen(s, 4); });
  scene("loading-done", [](Scene& s) { loadingScreen(s, 6); });
  scene("title", titleScreen);
  scene("play-large", [](Scene& s) { playScreen(s, false); });
  scene("play-small", [](Scene& s) { playScreen(s, true); });
  {
    // The top of the play screen at twice its size: the 17-pixel letters.
    Scene s(out);
    playScreen(s, false);
    // Crops x 120 to 680 and y 0 to 215, the phrase and alphabet rows, then doubles that area to
    // 1120 × 430.
    platform::Pixmap top = s.canvas().pixmap().window(120, 0, 560, 215);
    Canvas zoom(1120, 430);
    zoom.drawScaled(top, 0, 0, 1120, 430);
    save(zoom, folder + "/play-top-zoom.png");
  }
  {
    Scene s(out);
    playScreen(s, false);
    // The rendered play screen is the backdrop for the particle previews, which receive the
    // particles sheet and savePixmap for writing their files.
    effectPreviews(s.canvas().pixmap(), out.picture("data/graphics/particles.png"), folder,
                   savePixmap);
  }
  scene("options", optionsScreen);
  scene("guess", guessScreen);
  scene("free-mode", freeModeScreen);
  scene("victory", victoryScreen);
  scene("help", helpScreen);
  scene("dialogs", dialogs);
  for (const char* page : {"tutorial01", "tutorial11", "tutorial21", "tutorial31", "tutorial41",
                           "tutorial42", "tutorial51"}) {
    scene(page, [&](Scene& s) { tutorialScreen(s, page); });
  }
}

}  // namespace datatool
