// The scene dump the runner writes for dump-scene.
#include "platform/scene_io/SceneDump.h"
#include "platform/scene_io/Templates.h"
#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace scene_io_test {
namespace {

// Builds a few objects by hand and compares DumpSceneJson with the complete expected text, so key
// order, number format and line breaks are all fixed by these tests. The first test covers values
// inherited from a parent, the second the fields a caller adds through a callback.
class SceneDumpTest : public SceneIoTest {};

TEST_F(SceneDumpTest, EveryLiveObjectWithWorldValuesAndNoTemplates) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->transform().localPosition = {1, 2, 0};
    canvas->transform().localScale = {2, 2, 1};
    // Only the parent is switched off, yet the label must be dumped as inactive too.
    canvas->SetActive(false);
    GameObject* label = GameObject::Create("Label");
    label->SetTag("hud");
    label->AddComponent<IoTarget>();
    label->transform().SetParent(&canvas->transform(), false);
    // World x is the parent's 1 plus 0.1 times its scale of 2, which gives the 1.2 expected below.
    label->transform().localPosition = {0.1f, 0, 0};
    // Fetches a template so that the dump has one to leave out.
    Templates::Get("IoLid");

    EXPECT_EQ(DumpSceneJson(),
              "[\n"
              R"(  {"path":"Canvas","name":"Canvas","tag":"Untagged","active":false,"position":[1.0,2.0,0.0],)"
              R"("scale":[2.0,2.0,1.0],"components":[]},)"
              "\n"
              R"(  {"path":"Canvas/Label","name":"Label","tag":"hud","active":false,"position":[1.2,2.0,0.0],)"
              R"("scale":[2.0,2.0,1.0],"components":["IoTarget"]})"
              "\n]\n");
}

// Fields added by the caller go after an object's own, which they never replace.
TEST_F(SceneDumpTest, ExtraFieldsFollowTheObjectsOwnAndNeverReplaceThem) {
    GameObject::Create("Plain");
    GameObject::Create("Label");
    const std::string dump = DumpSceneJson([](const GameObject& o) {
        // An empty DumpValue adds nothing, so Plain keeps just its own fields.
        if (o.name() != "Label") return DumpValue();
        // "name" clashes with the object's own field and is dropped; "text" is new and goes last.
        return DumpValue::Fields().Set("name", "Other").Set("text", "Hi \"there\"");
    });
    EXPECT_EQ(dump,
              "[\n"
              R"(  {"path":"Plain","name":"Plain","tag":"Untagged","active":true,"position":[0.0,0.0,0.0],)"
              R"("scale":[1.0,1.0,1.0],"components":[]},)"
              "\n"
              R"(  {"path":"Label","name":"Label","tag":"Untagged","active":true,"position":[0.0,0.0,0.0],)"
              R"("scale":[1.0,1.0,1.0],"components":[],"text":"Hi \"there\""})"
              "\n]\n");
}

}  // namespace
}  // namespace scene_io_test
