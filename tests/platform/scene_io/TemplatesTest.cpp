// Templates: loaded once, kept out of the scene, copied deeply by Instantiate, and
// cached per World.
#include <memory>

#include "platform/scene_io/Templates.h"
#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace scene_io_test {
namespace {

// Shares the SceneIoTest set-up, including the assets folder from which these template names are
// resolved.
class TemplatesTest : public SceneIoTest {};

TEST_F(TemplatesTest, ATemplateLoadsOnceAndStaysOutOfTheScene) {
    GameObject* crate = Templates::Get("IoCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(Templates::Get("IoCrate"), crate);
    EXPECT_TRUE(crate->IsTemplate());
    EXPECT_FALSE(crate->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("crate"), nullptr);
    // The template exists at this point, yet the world's list is empty, so code that walks
    // AllObjects does not come across templates.
    EXPECT_TRUE(world.AllObjects().empty());
    Step(2);
    EXPECT_TRUE(Trace().empty()) << "a template never wakes, starts or ticks";
}

TEST_F(TemplatesTest, PathsInATemplateStartBelowItsRoot) {
    GameObject* crate = Templates::Get("IoCrate");
    auto* probe = crate->GetComponent<IoProbe>();
    // The walk goes one level at a time and yields the object that the template's own path is
    // expected to have found.
    GameObject* item = crate->transform().Find("Slot")->Find("Item")->gameObject();
    EXPECT_EQ(probe->partner.Get(), item);
    EXPECT_EQ(probe->target.Get(), crate->GetComponent<IoTarget>()) << "\".\" is the root";
    ASSERT_EQ(probe->partners.size(), 2u);
    EXPECT_EQ(probe->partners[0].Get(), crate) << "\"\" is the root";
    // A reference to a different template resolves to the cached object, so loading IoCrate and
    // asking for IoLid directly agree.
    EXPECT_EQ(probe->prefab.Get(), Templates::Get("IoLid"));
}

TEST_F(TemplatesTest, InstantiateCopiesTheTreeWithReferencesIntoTheCopy) {
    GameObject* crate = Templates::Get("IoCrate");
    GameObject* copy = Instantiate(crate, Vector3(4, 5, 0));

    ASSERT_NE(copy, crate);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(GameObject::FindWithTag("crate"), copy);
    EXPECT_EQ(copy->transform().position(), Vector3(4, 5, 0));
    Transform* slot = copy->transform().Find("Slot");
    ASSERT_NE(slot, nullptr);
    // Slot sits one unit above its root, so a copy placed at y = 5 puts it at 5 + 1 = 6; the child
    // offsets are kept relative to the copy.
    EXPECT_EQ(slot->position(), Vector3(4, 6, 0));
    GameObject* item = slot->Find("Item")->gameObject();
    EXPECT_EQ(item->GetComponent<IoTarget>()->value, 2);

    auto* probe = copy->GetComponent<IoProbe>();
    // References that pointed inside the template now point to the matching objects of the copy.
    // Had they been copied unchanged, they would still lead to the template's Item.
    EXPECT_EQ(probe->partner.Get(), item);
    EXPECT_EQ(probe->target.Get(), copy->GetComponent<IoTarget>());
    EXPECT_EQ(probe->partners[0].Get(), copy);
    EXPECT_EQ(probe->partners[1].Get(), slot->gameObject());
    EXPECT_EQ(probe->targets[0].Get(), item->GetComponent<IoTarget>());
    EXPECT_EQ(probe->prefab.Get(), Templates::Get("IoLid")) << "a reference to another template stays on it";
    // "Item=2" also shows the order: children, values and references of the copy were in place
    // before its Awake ran.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"crate:Item=2"})) << "the copy wakes, the template does not";
}

TEST_F(TemplatesTest, TheCacheBelongsToOneWorld) {
    GameObject* first = Templates::Get("IoLid");
    // After this call first must not be dereferenced. The cache has to notice that its entry is
    // dead and load the file again.
    world.DestroyNow(first);
    GameObject* again = Templates::Get("IoLid");
    EXPECT_EQ(world.Resolve(again->id()), again) << "a destroyed template is loaded again";

    // A later World may reuse the memory and the object slots of an earlier one.
    for (int i = 0; i < 3; ++i) {
        // While this World lives, Create and Templates::Get work on it, and it is destroyed at the
        // end of each round.
        auto other = std::make_unique<World>();
        for (int j = 0; j < 8; ++j) GameObject::Create("Filler");  // slots a stale id would land on
        GameObject* lid = Templates::Get("IoLid");
        // Resolving the id in this World proves that the template was built here and was not left
        // over from another one.
        EXPECT_EQ(other->Resolve(lid->id()), lid);
        EXPECT_TRUE(lid->IsTemplate());
        EXPECT_EQ(lid->GetComponent<IoTarget>()->value, 9);
    }
    // With the later Worlds gone, the first one answers again with its own cached template,
    // untouched by their loads.
    EXPECT_EQ(Templates::Get("IoLid"), again);
}

// Covers separators, a file extension, a space and an absolute path. The name is refused before
// any file is considered, hence "is not allowed" and not a report of a missing file.
TEST_F(TemplatesTest, ANameNeverBecomesAPath) {
    for (const char* name : {"../scenes/Menu", "IoLid.json", "sub/IoLid", "", "Io Lid", "/tmp/IoLid"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Templates::IsValidName(name));
        try {
            Templates::Get(name);
            FAIL() << "loaded";
        } catch (const SceneFileError& e) { EXPECT_TRUE(Mentions(e.what(), "is not allowed")); }
    }
    // Letters, digits, a hyphen and an underscore may be mixed. A well-formed name without a file
    // then fails differently, with the path that was tried.
    EXPECT_TRUE(Templates::IsValidName("Customer-1_b"));
    try {
        Templates::Get("IoMissing");
        FAIL() << "loaded";
    } catch (const SceneFileError& e) {
        EXPECT_TRUE(Mentions(e.what(), "No template \"IoMissing\""));
        EXPECT_TRUE(Mentions(e.what(), "templates/IoMissing.json does not exist"));
    }
}

}  // namespace
}  // namespace scene_io_test
