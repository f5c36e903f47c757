/*
 * Checks the JSON value type from text to tree and back: parsing, compact and indented writing,
 * error positions, and accessors that return a fallback when the kind does not fit. Integers and
 * floats are told apart in the tree, which is what lets a document be written again exactly as it
 * was read.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Json, RoundTripKeepsMemberOrderAndShortestFloats) {
  const std::string text =
      R"({"zeta":1,"alpha":{"b":true,"a":null},"mid":[0.1,2.5,1e-05,3.0,-0.0,"t\"\n\u0001"],"big":9007199254740993})";
  std::string error;
  const auto json = Json::Parse(text, &error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ(json->Dump(), R"({"zeta":1,"alpha":{"b":true,"a":null},"mid":[0.1,2.5,1e-05,3.0,-0.0,"t\"\n\u0001"],)"
                          R"("big":9007199254740993})");
  EXPECT_EQ(json->members()[0].first, "zeta");
  EXPECT_TRUE((*json)["mid"][3].IsFloat());
  // This is 2^53 + 1, which a double cannot hold, so it must never pass through one.
  EXPECT_EQ((*json)["big"].AsInt(), 9007199254740993);
  EXPECT_EQ(Json::Parse(json->Dump(2), &error), json);
}

TEST(Json, FloatsAreWrittenAsTheirShortestDecimal) {
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  // The decimal is short but still enough to give back the same float.
  EXPECT_EQ(static_cast<float>(Json(0.1f).AsNumber()), 0.1f);
  EXPECT_EQ(Json(1.0 / 3).Dump(), "0.3333333333333333");
  EXPECT_EQ(Json(std::nan("")).Dump(), "null");
}

TEST(Json, PrettyPrint) {
  Json doc = Json::MakeObject();
  // Indexing a mutable object adds the missing member, and the first PushBack turns it into an
  // array.
  doc["list"].PushBack(1);
  doc["list"].PushBack("two");
  doc["empty"] = Json::MakeArray();
  EXPECT_EQ(doc.Dump(2), "{\n  \"list\": [\n    1,\n    \"two\"\n  ],\n  \"empty\": []\n}");
}

TEST(Json, ErrorsGiveLineAndColumn) {
  std::string error;
  EXPECT_FALSE(Json::Parse("{\n  \"a\": 1,\n  \"b\": tru }", &error));
  EXPECT_NE(error.find("line 3, column"), std::string::npos) << error;
  EXPECT_FALSE(Json::Parse("[1] 2", &error));
  EXPECT_FALSE(Json::Parse(std::string(600, '[') + std::string(600, ']'), &error));
  EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST(Json, AccessorsFallBackOnOtherKinds) {
  Json doc = *Json::Parse(R"({"i":3,"f":2.0,"h":2.5,"s":"x","dup":1,"dup":2})", nullptr);
  EXPECT_EQ(doc["i"].AsNumber(), 3.0);
  EXPECT_EQ(doc["f"].AsInt(), 2);
  // 2.0 reads as the integer 2, but 2.5 has no whole value and gives the fallback.
  EXPECT_EQ(doc["h"].AsInt(-1), -1);
  EXPECT_EQ(doc["s"].AsInt(7), 7);
  EXPECT_EQ(doc["i"].AsString(), "");
  EXPECT_EQ(doc["dup"].AsInt(), 2);
  // Six members were written; the second "dup" replaced the first, leaving five.
  EXPECT_EQ(doc.size(), 5u);
  // The const reference selects the lookup that yields null for a missing member without adding
  // it, as the Contains check confirms.
  const Json& constDoc = doc;
  EXPECT_TRUE(constDoc["missing"].IsNull());
  EXPECT_FALSE(doc.Contains("missing"));
  doc.Erase("i");
  EXPECT_EQ(doc.members()[0].first, "f");
  EXPECT_THROW(doc["s"].PushBack(1), std::logic_error);
  EXPECT_EQ(Json(1), Json(1.0));
  EXPECT_NE(Json("1"), Json(1));
}

}  // namespace
}  // namespace engine
