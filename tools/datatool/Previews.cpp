// Previews of the data, for people to look at (never read by the game): a
// contact sheet of the pictures, and mock-ups of the main screens put
// together from the generated pictures at the places the game draws them.
#include <cmath>

#include "Style.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"

namespace datatool {

using namespace style;

namespace {

class Scene {
 public:
  Scene(const Output& out, int w = 800, int h = 600) : out_(out), c_(w, h) {}
  Canvas& canvas() { return c_; }

  // Draws a picture centred on (x, y), or from its top-left corner.
  void put(const std::string& path, float x, float y, bool centred = true, float opacity = 1) {
    const platform::Pixmap& p = pic(path);
    int px = int(std::lround(centred ? x - p.width() / 2.0f : x));
    int py = int(std::lround(centred ? y - p.height() / 2.0f : y));
    c_.draw(p, px, py, opacity);
  }
  void text(const std::string& s, float x, float y, int size, Color col = hex(0xFFFFFF),
            int align = 0) {
    auto f = font(fontPath_, size);
    TextBox b = measure(*f, s);
    float left = align == 1 ? x - b.advance / 2 : (align == 2 ? x - b.advance : x);
    Mask m = c_.textMask(*f, s, left, y);
    c_.fill(m.shifted(1, 1), solid(hex(0x000000, 0.6f)));
    c_.fill(m, solid(col));
  }
  const platform::Pixmap& pic(const std::string& path) {
    std::string full = path.find('/') == std::string::npos ? "data/graphics/" + path + ".png" : path;
    return out_.picture(full);
  }
  static void setFont(const std::string& path) { fontPath_ = path; }

 private:
  const Output& out_;
  Canvas c_;
  static inline std::string fontPath_;
};

void save(const Canvas& c, const std::string& path) {
  auto bytes = platform::encodePng(c.pixmap());
  auto old = platform::readFile(path);
  if (old && *old == bytes) return;
  if (!platform::writeFileAtomic(path, bytes)) fail("cannot write " + path);
}

int phraseX(int length, int i) {
  int s = length > 33 ? 40 : 0;
  return 400 - (length * 17) / 2 + 17 * i + 8 - s;
}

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
    if (ch == ' ') continue;
    bool on = shown.find(ch) != std::string::npos;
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
  s.put("data/menus/submit.png", 486, 119, false);
  for (int n = 1; n <= 26; ++n) {
    bool used = std::string("AENSDLOT").find(char('A' + n - 1)) != std::string::npos;
    s.put((used ? "l" : "ld") + std::to_string(n), 188 + 17.0f * (n - 1), 189);
  }
  if (!small) {
    s.put("letterboxlarge", 401, 391);
    const char* rows[7] = {"SEALTOP", "RNAQMEI", "DOWBKLS", "ETIRZAN", "PLAYUGO",
                           "HCEJSTR", "MANDXFE"};
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        char ch = rows[y][x];
        float cx = 245 + 52.0f * x, cy = 235 + 52.0f * y;
        s.put(std::to_string(ch - 'A' + 1), cx, cy);
        if (std::string("FHKVWY").find(ch) != std::string::npos) s.put("starsilver", cx + 18, cy + 18);
        if (std::string("JQXZ").find(ch) != std::string::npos) s.put("stargold", cx + 18, cy + 18);
      }
    }
    // The word being built: S-E-A-L along the top row, with its arrows.
    for (int x = 0; x < 4; ++x) s.put("selected", 245 + 52.0f * x, 235);
    for (int x = 0; x < 3; ++x) s.put("arrowright", 245 + 52.0f * x + 26, 235);
    s.put("highlighted", 245 + 52.0f * 4, 235 + 52);
    s.put("showingletters", 245 + 52.0f * 2, 235 + 52 * 4);
  } else {
    s.put("letterboxsmall", 400, 338);
    const char* rows[4] = {"SEAL", "TOMR", "NIPD", "CUGA"};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        s.put("s" + std::to_string(rows[y][x] - 'A' + 1), 322 + 52.0f * x, 260 + 52.0f * y);
      }
    }
    s.put("selected", 322, 260);
    s.put("selected", 322 + 52 * 3, 260 + 52 * 3);
  }
}

void titleScreen(Scene& s) {
  s.put("pak/titlescreen.jpg", 0, 0, false);
  s.put("logo", 400, 100);
  const char* names[] = {"play", "help", "options", "highscore", "exit"};
  for (int i = 0; i < 5; ++i) {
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
  const char* labels[] = {"Tries left: 14 x 350", "Phrase bonus:", "Points this round:",
                          "Total score:", "Phrases solved:", "Words made:", "Success rate:",
                          "Longest word:", "Best word:", "Average word length:"};
  const char* values[] = {"4900", "4900", "6120", "8580", "3", "17", "100 %", "QUARTZ", "JUMPY", "4.26"};
  for (int i = 0; i < 10; ++i) {
    s.text(labels[i], 230, 260 + 28.6f * i, 20);
    s.text(values[i], 505, 260 + 28.6f * i, 20);
  }
  s.put("triesgreat", 590, 268);
  s.put("data/menus/nextphrasemo.png", 320, 541, false);
  s.put("goodmatch", 400, 300, true, 0.0f);
}

void tutorialScreen(Scene& s, const std::string& page) {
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

void contactSheet(const Output& out, const std::string& file) {
  const int W = 1700, H = 1500;
  Canvas c(W, H);
  c.fill(Mask(W, H, 1), vertical(0, H, {hex(0x5B6F86), hex(0x3E4A5E)}));
  Scene dummy(out, 1, 1);
  auto pic = [&](const std::string& p) -> const platform::Pixmap& { return dummy.pic(p); };
  // Board tiles, both sets.
  for (int n = 0; n <= 26; ++n) {
    c.draw(pic(std::to_string(n)), 10 + 54 * n, 10);
    c.draw(pic("s" + std::to_string(n)), 10 + 54 * n, 64);
  }
  // The 17-pixel sets, at twice their size below at their own size.
  const char* sets[] = {"pl", "gl", "l", "ld"};
  for (int k = 0; k < 4; ++k) {
    c.fill(roundRect(8, 120 + 26.0f * k, 17 * 27 + 4, 24, 4), solid(hex(0x1C2342, 0.8f)));
    for (int n = (k >= 2 ? 1 : 0); n <= 26; ++n) {
      c.draw(pic(sets[k] + std::to_string(n)), 10 + 17 * n, 122 + 26 * k);
      c.drawScaled(pic(sets[k] + std::to_string(n)), 490 + 34.0f * n, 118 + 52.0f * k - 26 * k,
                   32, 40);
    }
  }
  // Buttons: normal and mouse-over side by side.
  int x = 10, y = 240, row = 0;
  for (const auto& [path, pm] : out.pictures()) {
    if (path.rfind("data/menus/", 0) != 0) continue;
    if (x + pm.width() > W - 10) {
      x = 10;
      y += row + 6;
      row = 0;
    }
    c.draw(pm, x, y);
    x += pm.width() + 6;
    row = std::max(row, pm.height());
  }
  y += row + 14;
  x = 10;
  row = 0;
  // Everything else in data/graphics, large pictures at half size.
  for (const auto& [path, pm] : out.pictures()) {
    if (path.rfind("data/graphics/", 0) != 0) continue;
    std::string name = platform::stripDir(path);
    if (name.size() < 8 && (isdigit(name[0]) || name[0] == 's' || name[0] == 'l' ||
                            name[0] == 'p' || name[0] == 'g') &&
        name.find("sound") == std::string::npos && name.find("star") == std::string::npos &&
        name.find("slider") == std::string::npos && name.find("paused") == std::string::npos) {
      continue;
    }
    if (name.rfind("tutorial", 0) == 0) continue;
    float k = pm.width() > 500 ? 0.5f : 1.0f;
    int w = int(pm.width() * k), h = int(pm.height() * k);
    if (x + w > W - 10) {
      x = 10;
      y += row + 8;
      row = 0;
    }
    c.drawScaled(pm, float(x), float(y), float(w), float(h));
    x += w + 8;
    row = std::max(row, h);
  }
  y += row + 10;
  // The backgrounds at a quarter.
  x = 10;
  for (const auto& [path, pm] : out.pictures()) {
    if (path.rfind("pak/", 0) != 0 || pm.width() < 800) continue;
    c.drawScaled(pm, float(x), float(y), 200, 150);
    x += 206;
  }
  c.draw(pic("pak/particle1.png"), x + 10, y);
  c.draw(pic("pak/particle2.png"), x + 10, y + 70);
  save(c, file);
}

}  // namespace

void makePreviews(const Output& out, const Sources& src, const std::string& folder) {
  platform::createDir(folder, true);
  Scene::setFont(src.fontBold);
  contactSheet(out, folder + "/contact-sheet.png");
  auto scene = [&](const std::string& name, auto&& draw) {
    Scene s(out);
    draw(s);
    save(s.canvas(), folder + "/" + name + ".png");
  };
  scene("title", titleScreen);
  scene("play-large", [](Scene& s) { playScreen(s, false); });
  scene("play-small", [](Scene& s) { playScreen(s, true); });
  scene("options", optionsScreen);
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
