/*
 * Turns UTF-8 text, with or without rich text tags, into coloured quads that point into one glyph
 * atlas per World. The text is parsed into characters with a style, each character gets a face and
 * a cached FreeType glyph, and then lines are broken, aligned and turned into quads. Glyph bitmaps
 * are first packed into a pixel buffer in memory; a flush sends the changed rows to the texture.
 * When the atlas has no room left it is emptied, the generation goes up and the layout is tried
 * once more. Quads from an earlier generation then point at pixels that may hold other glyphs, so
 * their text has to be laid out again.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kAtlasSize = 1024;
// Empty pixels kept between glyphs and along the atlas border, so that filtered sampling at a
// quad's edge does not pick up a neighbour.
constexpr int kPadding = 1;

// The package name serves the log message alone, to tell the user what to install when the file is
// not found.
struct FaceFile {
  const char* file;
  const char* package;
};

// The faces by role. The order is the index used throughout.
enum FaceIndex { kRegular, kBold, kCondensed, kCondensedBold, kIcons, kFallback, kFaceCount };
// A face added to the enum needs its row here at the same place; a missing row would leave null
// pointers that Face turns into a string.
constexpr std::array<FaceFile, kFaceCount> kFaceFiles{{
    {"Roboto-Regular.ttf", "fonts-roboto"},
    {"Roboto-Bold.ttf", "fonts-roboto"},
    {"RobotoCondensed-Regular.ttf", "fonts-roboto"},
    {"RobotoCondensed-Bold.ttf", "fonts-roboto"},
    {"MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
    {"DroidSansFallbackFull.ttf", "fonts-droid-fallback"},
}};

// Lists the folders to search, in order of preference: each entry of XDG_DATA_DIRS with "fonts"
// appended, then the two fixed folders unless already listed. For example "/opt/share:/usr/share"
// gives /opt/share/fonts, /usr/share/fonts and /usr/local/share/fonts.
std::vector<fs::path> FontRoots() {
  std::vector<fs::path> roots;
  if (const char* dirs = std::getenv("XDG_DATA_DIRS"); dirs && *dirs) {
    std::string_view rest(dirs);
    while (!rest.empty()) {
      size_t colon = rest.find(':');
      std::string_view one = rest.substr(0, colon);
      if (!one.empty()) roots.push_back(fs::path(std::string(one)) / "fonts");
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* fixed : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (std::find(roots.begin(), roots.end(), fs::path(fixed)) == roots.end()) roots.emplace_back(fixed);
  }
  return roots;
}

// Looks for a font file by name under the system's font folders; the search runs once a process.
std::optional<fs::path> FindFontFile(const std::string& name) {
  // Maps a bare file name to its path. The first path found stays, so an earlier root wins over a
  // later one, except for the hinting rule below.
  static std::unordered_map<std::string, fs::path> found;
  static bool searched = false;
  if (!searched) {
    searched = true;
    for (const fs::path& root : FontRoots()) {
      // The error code overloads keep an unreadable or absent folder from throwing; an error ends
      // the walk of this root and the search goes on with the next.
      std::error_code ec;
      if (!fs::is_directory(root, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string file = it->path().filename().string();
        // The hinted copy of a face wins over an unhinted one where both exist.
        auto [at, added] = found.emplace(file, it->path());
        if (!added && at->second.string().find("unhinted") != std::string::npos &&
            it->path().string().find("unhinted") == std::string::npos) {
          at->second = it->path();
        }
      }
    }
  }
  auto at = found.find(name);
  if (at == found.end()) return std::nullopt;
  return at->second;
}

// Reads one character of UTF-8 at `at`, moving past it; a broken sequence gives U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(at);
  // The leading bits give the length: 0xE2 >> 4 is 14, so three bytes. A continuation byte or an
  // invalid lead gives 0. The caller must make sure that `at` is inside the text, since this byte
  // is read unchecked.
  int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    // Skips one byte rather than the whole supposed sequence, so that a valid character right
    // after the broken byte is still read.
    ++at;
    return 0xFFFD;
  }
  // The mask drops the length bits of the lead byte. E2 82 AC keeps 2 from the lead, then 2 << 6 |
  // 0x02 is 0x82, then 0x82 << 6 | 0x2C is 0x20AC, the euro sign.
  char32_t cp = length == 1 ? first : first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if ((next >> 6) != 2) {
      ++at;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  at += length;
  return cp;
}

// Ranges of mostly East Asian characters, which are written without spaces between words; LayoutAt
// lets a line break before and after each of them.
bool IsWide(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Accepts a lower-case colour name or # with six or eight hex digits, in quotes or not. No value
// means that ParseRich leaves the tag in the text.
std::optional<Color> ParseColorTag(std::string_view value) {
  static const std::pair<const char*, Color> kNames[] = {
      {"red", {1, 0, 0, 1}},         {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
  };
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 for the six digit form: #ff8000 gives 1, 128/255 (about 0.5), 0 and 1.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
      int v = 0;
      for (char c : hex.substr(i * 2, 2)) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + d;
      }
      channels[i] = static_cast<float>(v) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  for (const auto& [name, color] : kNames) {
    if (value == name) return color;
  }
  return std::nullopt;
}

// What the open tags add up to at one character. A nested tag copies the style around it and
// changes one part, so the outer settings carry on inside.
struct Style {
  bool bold = false;
  float size = 0;  // canvas units; 0 means the base size
  std::optional<Color> color;
};

struct Run {
  char32_t cp;
  Style style;
};

// Splits rich text into characters with their style. A tag this UI does not know stays in the text.
std::vector<Run> ParseRich(std::string_view text, bool rich) {
  std::vector<Run> runs;
  // The bottom entry is the plain style and is not popped, so back() is valid throughout. The
  // stack stays exactly one longer than `kinds`, because both are pushed and popped together.
  std::vector<Style> stack{Style{}};
  std::vector<char> kinds;  // 'b', 'i', 's', 'c' for the open tags, so a close pops only its own kind
  size_t at = 0;
  while (at < text.size()) {
    if (rich && text[at] == '<') {
      size_t close = text.find('>', at);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(at + 1, close - at - 1);
        bool handled = true;
        Style next = stack.back();
        // Closes a tag only when it is the innermost open one. A close that does not match pops
        // nothing, yet is still removed from the text because `handled` stays true.
        auto closes = [&](char kind) {
          if (!kinds.empty() && kinds.back() == kind) {
            kinds.pop_back();
            stack.pop_back();
          }
        };
        if (tag == "b") {
          next.bold = true;
          stack.push_back(next), kinds.push_back('b');
        } else if (tag == "i") {
          // Italic changes nothing in the style; the entry is pushed so that the matching close
          // has something to pop.
          stack.push_back(next), kinds.push_back('i');
        } else if (tag == "/b") {
          closes('b');
        } else if (tag == "/i") {
          closes('i');
        } else if (tag == "/size") {
          closes('s');
        } else if (tag == "/color") {
          closes('c');
        } else if (tag.starts_with("size=")) {
          // The copy gives strtof its terminating null. A leading number is enough: "24px" reads
          // as 24, while "abc" reads as 0 and the tag stays as text.
          float size = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
          if (size > 0) {
            next.size = size;
            stack.push_back(next), kinds.push_back('s');
          } else {
            handled = false;
          }
        } else if (tag.starts_with("color=")) {
          if (auto color = ParseColorTag(tag.substr(6))) {
            next.color = color;
            stack.push_back(next), kinds.push_back('c');
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        if (handled) {
          at = close + 1;
          continue;
        }
      }
    }
    // An unknown tag also ends up here: its "<" becomes an ordinary character and parsing goes on
    // right after it, so a known tag further along is still found.
    runs.push_back({NextCodepoint(text, at), stack.back()});
  }
  return runs;
}

}  // namespace

// Uses the layout's own parser, so the result holds the same characters that a rich text layout
// works on, unknown tags included.
std::string StripRichText(std::string_view source) {
  std::string out;
  std::vector<Run> runs = ParseRich(source, true);
  for (const Run& run : runs) {
    AppendUtf8(out, run.cp);
  }
  return out;
}

// All state behind Fonts: the opened faces, the atlas with its packing position, and the record of
// what the texture still lacks.
struct Fonts::Impl {
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas
    int left = 0, top = 0;                    // bearing, pixels
    float advance = 0;                        // pixels
  };
  struct Metrics {
    float ascender = 0, lineHeight = 0;  // pixels
  };

  World& world;
  FT_Library library = nullptr;
  std::array<FT_Face, kFaceCount> faces{};
  // Set before a face is first opened, so that a missing font is searched for and logged once and
  // not for each character.
  std::array<bool, kFaceCount> tried{};
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kAtlasSize) * kAtlasSize, 0);
  // Glyphs are packed on shelves, left to right. The next one goes to shelfX, shelfY, and
  // shelfHeight is the tallest glyph on the current shelf.
  int shelfX = kPadding, shelfY = kPadding, shelfHeight = 0;
  // The atlas rows changed since the last flush, bottom excluded. Top at or below bottom, as here,
  // means nothing is waiting.
  int dirtyTop = kAtlasSize, dirtyBottom = 0;
  TextureId texture = 0;
  uint64_t generation = 1;
  // The last face and size passed to FreeType, kept to skip repeated calls. Sizes must therefore
  // be set through SetSize alone.
  int currentFace = -1, currentPixels = 0;

  explicit Impl(World& w) : world(w) {
    if (FT_Init_FreeType(&library) != 0) {
      LogError("text: the font library could not start; no text is drawn");
      library = nullptr;
    }
  }
  ~Impl() {
    // The faces belong to the library and must be released before it.
    for (FT_Face face : faces) {
      if (face) FT_Done_Face(face);
    }
    if (library) FT_Done_FreeType(library);
  }

  // Opens a face at its first use. Null when the library did not start or the file is missing or
  // unreadable; callers then go on to another face or to estimated metrics.
  FT_Face Face(int index) {
    if (!library) return nullptr;
    if (!tried[index]) {
      tried[index] = true;
      const FaceFile& file = kFaceFiles[index];
      auto path = FindFontFile(file.file);
      if (!path) {
        LogError("text: the font {} is missing; install the Debian package {} (looked under the system's font folders)",
                 file.file, file.package);
      } else if (FT_New_Face(library, path->c_str(), 0, &faces[index]) != 0) {
        LogError("text: the font {} cannot be read", path->string());
        faces[index] = nullptr;
      }
    }
    return faces[index];
  }

  // The face must be open already. A width of 0 tells FreeType to use the height for both.
  void SetSize(int face, int px) {
    if (face == currentFace && px == currentPixels) return;
    FT_Set_Pixel_Sizes(faces[face], 0, static_cast<FT_UInt>(px));
    currentFace = face;
    currentPixels = px;
  }

  Metrics MetricsOf(int face, int px) {
    // Estimates used when the face is not available, so that lines still have a height: 20 pixels
    // give an ascender of 18.6 and a line of 23.4.
    if (!Face(face)) return {px * 0.93f, px * 1.17f};
    SetSize(face, px);
    const FT_Size_Metrics& m = faces[face]->size->metrics;
    // FreeType counts in 1/64 pixel: a height of 1216 is 19 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.height) / 64.0f};
  }

  // The face of a character: the wanted one, else the icons, else the fallback; -1 when none has it.
  int FaceFor(char32_t cp, int wanted, unsigned* glyphIndex) {
    // Regular is the last resort, which matters when the wanted face is another one. A face listed
    // twice costs just a repeated lookup.
    for (int face : {wanted, static_cast<int>(kIcons), static_cast<int>(kFallback), static_cast<int>(kRegular)}) {
      FT_Face f = Face(face);
      if (!f) continue;
      FT_UInt index = FT_Get_Char_Index(f, cp);
      // Index 0 is FreeType's answer for a character that the face does not have.
      if (index != 0) {
        *glyphIndex = index;
        return face;
      }
    }
    return -1;
  }

  // Forgets all glyphs and marks the whole atlas as changed, so that the next flush also
  // overwrites old pixels in the texture. Glyph pointers handed out before are invalid afterwards.
  void Clear() {
    glyphs.clear();
    std::fill(pixels.begin(), pixels.end(), 0);
    shelfX = shelfY = kPadding;
    shelfHeight = 0;
    dirtyTop = 0;
    dirtyBottom = kAtlasSize;
    ++generation;
    LogInfo("text: the glyph atlas was full and starts again");
  }

  // Gives a glyph from the cache, or renders it and packs it into the atlas. Null when it cannot
  // be rendered or finds no place. The pointer stays valid until Clear, since an unordered_map
  // does not move its elements as it grows.
  const Glyph* GlyphOf(int face, unsigned index, int px) {
    // Face, pixel size and glyph index each have their own bits: face 1 at 32 pixels with index 5
    // is 0x0100002000000005.
    uint64_t key = (uint64_t(face) << 56) | (uint64_t(px & 0xFFFF) << 32) | index;
    if (auto at = glyphs.find(key); at != glyphs.end()) return &at->second;
    SetSize(face, px);
    FT_Face f = faces[face];
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = f->glyph->bitmap_left;
    glyph.top = f->glyph->bitmap_top;
    glyph.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
    if (glyph.width > kAtlasSize - 2 * kPadding || glyph.height > kAtlasSize - 2 * kPadding) return nullptr;
    // A glyph without pixels, such as a space, takes no room but is still cached for its advance.
    if (glyph.width > 0 && glyph.height > 0) {
      // Starts a new shelf when the row is full. At shelfX 1000 a glyph 30 wide would need 1031 of
      // 1024, so it moves to x 1; with shelfY 1 and a tallest glyph of 20, the new shelf is at y
      // 22.
      if (shelfX + glyph.width + kPadding > kAtlasSize) {
        shelfX = kPadding;
        shelfY += shelfHeight + kPadding;
        shelfHeight = 0;
      }
      if (shelfY + glyph.height + kPadding > kAtlasSize) return nullptr;  // the caller clears and lays out again
      glyph.x = shelfX;
      glyph.y = shelfY;
      for (int row = 0; row < glyph.height; ++row) {
        // Rows in the FreeType bitmap are `pitch` bytes apart, which can be more than the glyph's
        // width.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.width, pixels.begin() + (size_t(glyph.y + row) * kAtlasSize + glyph.x));
      }
      shelfX += glyph.width + kPadding;
      shelfHeight = std::max(shelfHeight, glyph.height);
      dirtyTop = std::min(dirtyTop, glyph.y);
      dirtyBottom = std::max(dirtyBottom, glyph.y + glyph.height);
    }
    return &glyphs.emplace(key, glyph).first->second;
  }

  // One character ready for line breaking. `face` stays -1 for a line break and for a character
  // that no face has; both take no width and draw nothing.
  struct Placed {
    char32_t cp;
    int face = -1;
    unsigned index = 0;
    int px = 0;
    float advance = 0;  // pixels
    Color color;
    bool breakAfter = false;  // a line may end after this character
  };

  // Lays out at one base size; `atlasFull` is set when a glyph found no room.
  TextLayout LayoutAt(const std::vector<Run>& runs, const TextSettings& s, int baseSize, bool* atlasFull) {
    TextLayout out;
    out.fontSize = baseSize;
    float scale = s.pixelScale > 0 ? s.pixelScale : 1;
    // Sizes from tags shrink and grow along with the base size: with fontSize 20 tried at 10, a
    // tag of 30 becomes 15.
    float sizeRatio = s.fontSize > 0 ? static_cast<float>(baseSize) / static_cast<float>(s.fontSize) : 1;
    int baseFace = s.font == "bold"             ? kBold
                   : s.font == "condensed"      ? kCondensed
                   : s.font == "condensed-bold" ? kCondensedBold
                   : s.font == "icons"          ? kIcons
                                                : kRegular;
    std::vector<Placed> chars;
    chars.reserve(runs.size());
    for (const Run& run : runs) {
      Placed p;
      p.cp = run.cp;
      float units = run.style.size > 0 ? run.style.size * sizeRatio : static_cast<float>(baseSize);
      p.px = std::max(1, static_cast<int>(std::lround(units * scale)));
      int wanted = baseFace;
      // The bold and icon faces have no bolder partner here and stay as they are.
      if (run.style.bold) wanted = baseFace == kCondensed ? kCondensedBold : baseFace == kRegular ? kBold : baseFace;
      Color c = run.style.color.value_or(s.color);
      // A tag's colour replaces the text's colour but is multiplied by its alpha, so fading the
      // whole text fades tagged parts too.
      p.color = {c.r, c.g, c.b, run.style.color ? c.a * s.color.a : c.a};
      if (run.cp != '\n') {
        // A tab borrows the glyph of a space and advances four times as far.
        p.face = FaceFor(run.cp == '\t' ? U' ' : run.cp, wanted, &p.index);
        if (p.face >= 0) {
          // This pass brings every needed glyph into the atlas before any quad is made, so a full
          // atlas is noticed while the result can still be dropped whole.
          const Glyph* glyph = GlyphOf(p.face, p.index, p.px);
          if (!glyph) {
            *atlasFull = true;
            return out;
          }
          p.advance = glyph->advance * (run.cp == '\t' ? 4.0f : 1.0f);
        }
      }
      p.breakAfter = run.cp == ' ' || run.cp == '\t' || run.cp == '-' || IsWide(run.cp);
      // Allows a break before a wide character by marking the one in front of it.
      if (!chars.empty() && IsWide(run.cp)) chars.back().breakAfter = true;
      chars.push_back(p);
    }

    // Lines: [start, end) of chars, the trailing blanks left out of their width.
    struct Line {
      size_t start, end;
      float width = 0, ascender = 0, height = 0;
    };
    std::vector<Line> lines;
    float maxWidth = s.extents.x * scale;
    bool brokeWord = false;
    size_t start = 0;
    // Each round takes one line. Empty text still gives one line, with the height of the base
    // size.
    for (;;) {
      float width = 0;
      size_t end = start;
      size_t lastBreak = std::string::npos;
      bool newline = false;
      for (; end < chars.size(); ++end) {
        if (chars[end].cp == '\n') {
          newline = true;
          break;
        }
        bool blank = chars[end].cp == ' ' || chars[end].cp == '\t';
        // A blank does not force a wrap; it may hang over the edge. `end > start` puts at least
        // one character on each line, without which a box narrower than a character would loop
        // forever. The half pixel absorbs rounding.
        if (s.wrap && !blank && end > start && width + chars[end].advance > maxWidth + 0.5f) break;
        width += chars[end].advance;
        if (chars[end].breakAfter) lastBreak = end;
      }
      bool wrapped = !newline && end < chars.size();
      if (wrapped) {
        // Goes back to the last allowed break. With "ab cd" at 10 pixels a character and a width
        // of 42, the d would reach 50, so the line ends after the space and the next one starts at
        // c.
        if (lastBreak != std::string::npos) {
          end = lastBreak + 1;
        } else {
          // No break was possible, so the word is cut here. That makes `fits` false and sends a
          // best fit search to a smaller size.
          brokeWord = true;
        }
      }
      Line line{start, end};
      // Summed again, because `end` may have moved back. Trailing blanks are then taken off so
      // that they do not shift centred or right-aligned text.
      for (size_t i = start; i < end; ++i) line.width += chars[i].advance;
      for (size_t i = end; i > start && (chars[i - 1].cp == ' ' || chars[i - 1].cp == '\t'); --i) {
        line.width -= chars[i - 1].advance;
      }
      // A line is at least as high as the base size asks, even when empty or holding just small
      // characters; a larger tagged character raises the whole line.
      int tallest = std::max(1, static_cast<int>(std::lround(baseSize * scale)));
      for (size_t i = start; i < end; ++i) tallest = std::max(tallest, chars[i].px);
      Metrics metrics = MetricsOf(baseFace, tallest);
      line.ascender = metrics.ascender;
      line.height = metrics.lineHeight * s.lineSpacing;
      lines.push_back(line);
      if (newline) {
        start = end + 1;  // a closing line break still starts one empty line
      } else if (wrapped) {
        start = end;
      } else {
        break;
      }
    }

    float totalHeight = 0, widest = 0;
    for (const Line& line : lines) {
      totalHeight += line.height;
      widest = std::max(widest, line.width);
    }
    // Measures all lines, including those that truncation leaves out below.
    out.size = {widest / scale, totalHeight / scale};
    float boxHeight = s.extents.y * scale;
    size_t kept = lines.size();
    if (s.truncate) {
      float used = 0;
      kept = 0;
      // Keeps whole lines from the top until the next would pass the bottom of the box.
      for (const Line& line : lines) {
        if (used + line.height > boxHeight + 0.5f) break;
        used += line.height;
        ++kept;
      }
    }
    out.fits = !brokeWord && kept == lines.size() && totalHeight <= boxHeight + 0.5f && widest <= maxWidth + 0.5f;
    out.lineCount = static_cast<int>(kept);

    float keptHeight = 0;
    for (size_t i = 0; i < kept; ++i) keptHeight += lines[i].height;
    // Alignment values count through rows of three: 4 gives column 1 and row 1, the centre.
    int column = static_cast<int>(s.alignment) % 3;
    int row = static_cast<int>(s.alignment) / 3;
    // y grows upwards, so text starts high and moves down. A box of 100 with 40 of text starts at
    // 100, 70 or 40 for rows 0, 1 and 2. Text higher than its box sticks out at the bottom, both
    // ends or the top.
    float top = s.extents.y * scale - (boxHeight - keptHeight) * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);
    float cursor = top;
    for (size_t li = 0; li < kept; ++li) {
      const Line& line = lines[li];
      // Baseline and line start are rounded to whole pixels relative to the origin, to keep the
      // glyph bitmaps sharp.
      float baseline = std::round(cursor - line.ascender);
      float pen = std::round((maxWidth - line.width) * (column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f));
      for (size_t i = line.start; i < line.end; ++i) {
        const Placed& p = chars[i];
        if (p.face >= 0 && p.cp != ' ' && p.cp != '\t') {
          // Found in the cache, as the first pass put it there and nothing clears the atlas in
          // between.
          const Glyph* glyph = GlyphOf(p.face, p.index, p.px);
          if (glyph && glyph->width > 0) {
            Vec2 min(pen + static_cast<float>(glyph->left), baseline + static_cast<float>(glyph->top - glyph->height));
            Vec2 size(static_cast<float>(glyph->width), static_cast<float>(glyph->height));
            GlyphQuad quad;
            // Back from pixels to canvas units. `quad.min` is the lower left corner, while `uvMin`
            // belongs to the glyph's top row, which comes first in the atlas.
            quad.min = s.origin + min / scale;
            quad.max = s.origin + (min + size) / scale;
            quad.uvMin = Vec2(glyph->x, glyph->y) / static_cast<float>(kAtlasSize);
            quad.uvMax = Vec2(glyph->x + glyph->width, glyph->y + glyph->height) / static_cast<float>(kAtlasSize);
            quad.color = p.color;
            out.quads.push_back(quad);
          }
        }
        pen += p.advance;
      }
      cursor -= line.height;
    }
    return out;
  }

  // Makes at most two attempts, the second with an empty atlas. Text whose glyphs do not fit even
  // then gives an empty layout.
  TextLayout Layout(std::string_view text, const TextSettings& s) {
    std::vector<Run> runs = ParseRich(text, s.richText);
    for (int attempt = 0; attempt < 2; ++attempt) {
      bool full = false;
      TextLayout result;
      if (s.bestFit) {
        int low = std::max(1, std::min(s.minSize, s.maxSize)), high = std::max(s.minSize, s.maxSize);
        int best = low;
        // Binary search for the largest size that fits. From 10 to 20, where 16 is the largest: 15
        // fits, 18 does not, 16 fits, 17 does not, so 16 is used. When none fits, the smallest
        // size is used.
        while (low <= high && !full) {
          int mid = (low + high) / 2;
          if (LayoutAt(runs, s, mid, &full).fits) {
            best = mid;
            low = mid + 1;
          } else {
            high = mid - 1;
          }
        }
        if (!full) result = LayoutAt(runs, s, best, &full);
      } else {
        result = LayoutAt(runs, s, s.fontSize, &full);
      }
      if (!full) {
        // Sends new glyphs to the texture before the quads that need them are handed out.
        Flush();
        return result;
      }
      Clear();
    }
    return {};
  }

  void Flush() {
    if (dirtyTop >= dirtyBottom) return;
    Textures& textures = Textures::Of(world);
    // The texture is created at the first flush with something to send, from the complete buffer.
    // Later flushes send the changed rows at full width, so the source pointer just skips the rows
    // above them.
    if (texture == 0) {
      texture = textures.Create(kAtlasSize, kAtlasSize, PixelFormat::R8, pixels.data());
    } else {
      textures.Update(texture, 0, dirtyTop, kAtlasSize, dirtyBottom - dirtyTop,
                      pixels.data() + size_t(dirtyTop) * kAtlasSize);
    }
    dirtyTop = kAtlasSize;
    dirtyBottom = 0;
  }
};

// Finds or makes the Fonts of a world. The unique_ptr keeps a returned reference valid while the
// vector grows; it ends when the world is reset.
Fonts& Fonts::Of(World& world) {
  static std::vector<std::pair<const World*, std::unique_ptr<Fonts>>> all;
  for (auto& [owner, fonts] : all) {
    if (owner == &world) return *fonts;
  }
  all.emplace_back(&world, std::make_unique<Fonts>(world));
  const World* owner = &world;
  // Entries are found by address, so without this a later world at the same address would be given
  // the old one's fonts.
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

Fonts::Fonts(World& world) : impl_(std::make_unique<Impl>(world)) {}
Fonts::~Fonts() = default;

TextLayout Fonts::Layout(std::string_view text, const TextSettings& settings) { return impl_->Layout(text, settings); }
// Zero until the first flush that had glyphs to send.
TextureId Fonts::atlas() const { return impl_->texture; }
// Callers that keep quads can compare this with the value at layout time to learn whether the
// atlas has been emptied since.
uint64_t Fonts::generation() const { return impl_->generation; }
void Fonts::Flush() { impl_->Flush(); }

}  // namespace engine
