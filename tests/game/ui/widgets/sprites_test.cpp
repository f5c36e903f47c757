/*
 * Checks picture sequences and numbers drawn with glyph images. Flip-books are built stopped,
 * started with PlayOnce and advanced frame by frame, while the tests record which picture is up
 * and when the callback runs. The number tests build a row of slots, set a text and read the
 * glyphs back from the slots' sprite paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/core/time/time_manager.h"
#include "game/ui/widgets/sprites/frame_image_animation.h"
#include "game/ui/widgets/sprites/image_number_font.h"
#include "game/ui/widgets/sprites/ui_animation.h"
#include "widget_fixture.h"

namespace game {
namespace {

class SpritesTest : public testing_support::WidgetTest {
 protected:
  /// A stopped flip-book of `frames` pictures "f0", "f1", ... that advances every frame at 60 frames a second.
  UiAnimation& Book(int frames, int loop) {
    engine::SceneObject* object = world().CreateObject("Book");
    object->SetActive(false);  // set up before it is created
    object->AddComponent<engine::Image>();
    auto* book = object->AddComponent<UiAnimation>();
    // The names need not lead to real pictures, as the tests compare just the paths.
    for (int i = 0; i < frames; ++i) book->lSprites.push_back({"f" + std::to_string(i)});
    book->aotoPlay = false;
    book->SetNativeSize = false;
    // Shorter than an engine frame of 1/60 s, so every frame moves on by one picture.
    book->fSep = 0.01f;
    book->loop = loop;
    object->SetActive(true);
    Frames(1);
    return *book;
  }
  static std::string Shown(UiAnimation& book) { return book.shower()->sprite.path; }
};

TEST_F(SpritesTest, OneRunShowsEachFrameOnceThenCallsBack) {
  UiAnimation& book = Book(10, 0);
  std::vector<std::string> shown;
  int ends = 0;
  book.PlayOnce([&] {
    ++ends;
    EXPECT_FALSE(book.shower()->enabled());  // hidden while the callback runs
  });
  for (int i = 0; i < 12; ++i) {
    // Recorded while the book plays, so the two frames after the end add nothing to the ten
    // pictures.
    if (book.doPlay) shown.push_back(Shown(book));
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(book.shower()->enabled());  // finishShow
}

TEST_F(SpritesTest, RepeatsShowPassesAndFrameEventsFireEachPass) {
  // Two repeats follow the first pass, so a run has 3 passes of 3 pictures: 9 frames, which fit
  // into the 12 below.
  UiAnimation& book = Book(3, 2);
  int firstFrames = 0;
  book.RegistMovieEvent(0, [&firstFrames] { ++firstFrames; });
  int ends = 0;
  book.PlayOnce([&ends] { ++ends; });
  Frames(12);
  // The event of picture 0 fires in each pass, whereas the callback comes once for the whole run.
  EXPECT_EQ(firstFrames, 3);
  EXPECT_EQ(ends, 1);
  book.PlayOnce([&ends] { ++ends; });  // the repeats were refilled
  Frames(12);
  EXPECT_EQ(firstFrames, 6);
  EXPECT_EQ(ends, 2);
}

TEST_F(SpritesTest, AFinishCallbackThatPlaysAgainStartsAtTheFirstFrame) {
  UiAnimation& book = Book(4, 0);
  int ends = 0;
  std::vector<std::string> atEnd;
  // A std::function, because the callback has to name itself to start the next run.
  std::function<void()> again = [&] {
    ++ends;
    book.PlayOnce(again);
  };
  book.PlayOnce(again);
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    atEnd.push_back(Shown(book));
  }
  // Four pictures last four frames, so 12 frames hold 3 runs. The restart happens inside the
  // callback, and the frame that ends a run already shows f0.
  EXPECT_EQ(ends, 3);
  // Each end shows the first frame of the next run, never a frame past the last.
  EXPECT_EQ(atEnd, (std::vector<std::string>{"f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0"}));
}

TEST_F(SpritesTest, NoPicturesOrNoFramesMeanNothingToDo) {
  UiAnimation& book = Book(0, 0);
  int ends = 0;
  book.PlayOnce([&ends] { ++ends; });
  book.StartPlay();
  book.Play(3);
  Frames(5);
  // An empty book does not report an end, so code that waits for the callback must not rely on it
  // here.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Shown(book), "");

  auto* flip = world().CreateObject("Flip")->AddComponent<FrameImageAnimation>();
  Frames(2);
  // Without frames the component switches itself off, and a step asked for by hand leaves the
  // index at 0 instead of dividing by a count of 0.
  EXPECT_FALSE(flip->enabled());
  flip->NextFrameState();
  EXPECT_EQ(flip->currentStateIndex, 0);
}

TEST_F(SpritesTest, AutoDestroyedBookGoesAfterOnePassOfRealTime) {
  UiAnimation& book = Book(20, 0);
  book.fSep = 0.05f;
  TimeManager::SetScale(0);
  // With true the book's object is destroyed at the end of the pass. 20 pictures of 0.05 s last 1
  // s, or 60 frames: it is still there after 58 and gone after 62, although the game is frozen.
  book.PlayOnce(true);
  Frames(58);
  EXPECT_NE(world().Find("Book"), nullptr);
  Frames(4);
  EXPECT_EQ(world().Find("Book"), nullptr);
}

TEST_F(SpritesTest, FlipBookShowsOneFrameAtATimeByScale) {
  engine::SceneObject* parent = world().CreateObject("Frames");
  for (const char* name : {"A", "B", "C"}) world().CreateObject(name, &parent->transform());
  auto* flip = world().CreateObject("Flip")->AddComponent<FrameImageAnimation>();
  flip->framesParent = &parent->transform();
  // Collects the children of framesParent, so they have to exist and the parent has to be set
  // before this call.
  flip->GetFrames();
  flip->frameInterval = 0.5f;
  std::string shown;
  Frames(8);
  for (int i = 0; i < 8; ++i) {
    for (engine::Transform* frame : parent->transform().children()) {
      // The frame on show is the one at scale 1; the others are told apart by their scale, not by
      // being inactive.
      if (frame->localScale().x == 1) shown += frame->sceneObject().name();
    }
    // Two samples fall on each picture: frames 8 and 23 see A, 38 and 53 see B, 68 and 83 see C,
    // and then A comes round again.
    Frames(15);  // a quarter of a second, sampled away from the changes
  }
  // Half a second a frame, rounded up to whole engine frames.
  EXPECT_EQ(shown, "AABBCCAA");
}

// A number of `slots` slots, each 50 wide, drawing with the sample's glyphs.
class NumberFontTest : public testing_support::WidgetTest {
 protected:
  ImageNumberFont& Number(int slots) {
    engine::SceneObject* root = world().CreateObject("Number");
    auto* data = root->AddComponent<ImageNumberFontData>();
    for (int i = 0; i < 10; ++i) data->numberSpriteArray.push_back(Glyph(std::to_string(i)));
    data->dotSpriteArray = {Glyph("dot")};
    data->dollarSpriteArray = {Glyph("dollar")};
    for (int i = 0; i < slots; ++i) {
      engine::SceneObject* slot = world().CreateObject("Slot", &root->transform());
      // The width counts in the shrink test: four slots make 200.
      slot->AddComponent<engine::LayoutElement>()->minWidth = 50;
      world().CreateObject("Glyph", &slot->transform())->AddComponent<engine::Image>();
    }
    auto* number = root->AddComponent<ImageNumberFont>();
    number->fontData = data;
    // Called last, because it gathers the slots made above.
    number->GetItems();
    return *number;
  }
  static engine::SpritePath Glyph(const std::string& name) { return {kGlyphs + name + ".svg"}; }
  /// What each slot shows: the glyph's name, or "" for a hidden slot.
  static std::vector<std::string> Slots(const ImageNumberFont& number) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < number.elements.size(); ++i) {
      const std::string& path = number.elementImages[i]->sprite.path;
      // The 4 is the length of ".svg". A path without a name in it, such as an empty one, is ruled
      // out here, since the unsigned subtraction below would wrap round.
      const bool named = path.size() > kGlyphs.size() + 4;
      shown.push_back(number.elements[i]->activeSelf() && named
                          ? path.substr(kGlyphs.size(), path.size() - kGlyphs.size() - 4)
                          : "");
    }
    return shown;
  }
  static inline const std::string kGlyphs = "textures/ui/widget_digit_";
};

TEST_F(NumberFontTest, GlyphsFillFromTheRightWithLeadingZerosHidden) {
  struct Case {
    int slots;
    const char* text;
    std::vector<std::string> shown;
  };
  // Zeros in front go, but the last one stays, so "000" shows a single 0. A character without a
  // glyph takes up no slot: "1a2" fills just two.
  const Case cases[] = {
      {6, "120", {"", "", "", "1", "2", "0"}},  {3, "007", {"", "", "7"}},      {3, "000", {"", "", "0"}},
      {4, "$1.5", {"dollar", "1", "dot", "5"}}, {4, "1a2", {"", "", "1", "2"}},
  };
  for (const Case& c : cases) {
    ImageNumberFont& number = Number(c.slots);
    number.SetText(c.text);
    EXPECT_EQ(Slots(number), c.shown) << c.text;
    // The slots are renamed from "Slot" by their position, starting at 1.
    EXPECT_EQ(number.elements.front()->name(), "Element1");
    world().DestroyImmediate(&number.sceneObject());
  }
}

TEST_F(NumberFontTest, AWideNumberShrinksToItsLimit) {
  ImageNumberFont& number = Number(4);
  number.limitWidth = 100;
  number.SetText("1234");
  // Four slots of 50 make 200, twice the limit of 100, hence the scale of one half.
  EXPECT_EQ(number.transform().localScale(), engine::Vec3(0.5f));
  number.limitWidth = 250;
  number.SetText("1234");
  // The scale is worked out anew and returns to 1. The limit of 250 would allow 1.25, but a number
  // is not enlarged to fill it.
  EXPECT_EQ(number.transform().localScale(), engine::Vec3(1));
  // More glyphs than slots: the last ones show, and the log says why the rest do not.
  number.SetText("98765");
  EXPECT_EQ(Slots(number), (std::vector<std::string>{"8", "7", "6", "5"}));
  EXPECT_EQ(log.Count("needs 5 glyphs but the number has 4 slots"), 1);
}

}  // namespace
}  // namespace game
