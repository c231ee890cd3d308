/*
 * Loads a small scene from a string and checks the plain flag of its texts, from the JSON read in
 * to the JSON sent out.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneLoader.h"

namespace {

// A text marked plain reaches the page marked so, whatever tags it holds; others are rich text.
TEST(PlainText, TheSceneMarksItAndThePageIsToldSo) {
  engine::Scene scene;
  const auto problems = engine::LoadSceneText(scene, R"({"objects": [
      {"name": "typed", "text": {"text": "<b>Al</b>", "plain": true}},
      {"name": "rich", "text": "<b>Al</b>"},
      {"name": "wrong", "text": {"text": "x", "plain": "yes"}}]})", "test.json");
  // Only the wrongly typed flag is reported; the other objects still load and can be found.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "test.json: /wrong.text.plain: expected true or false");
  EXPECT_TRUE(scene.Find("typed")->text->plain());
  EXPECT_EQ(scene.Find("typed")->ToJson()["plain"], true);
  // The key is left out for rich text, not sent as false.
  EXPECT_FALSE(scene.Find("rich")->ToJson().contains("plain"));

  engine::Text& rich = *scene.Find("rich")->text;
  // Clears what loading marked, so the one change counted next comes from SetPlain.
  scene.TakeChanged();
  rich.SetPlain(true);
  EXPECT_EQ(scene.TakeChanged().size(), 1u) << "the page hears of the change";
  EXPECT_EQ(scene.Find("rich")->ToJson()["text"], "<b>Al</b>");
}

}  // namespace
