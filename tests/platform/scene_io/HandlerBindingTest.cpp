// Button handlers: which component a handler reaches, and bad handler names.
#include "platform/EngineComponents.h"
#include "platform/render/Button.h"
#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace scene_io_test {
namespace {

// Binds handler names such as "IoHandlers.Add:2" to callables, runs them and reads the counters on
// IoHandlers to see which component was reached. Handlers creates possible targets, and Bind wraps
// BindHandler for names that should be accepted. Later tests take the names from loaded scenes,
// first binding them by hand and then through the engine's own Button, and check that loading
// refuses a button whose handler has no target.
class HandlerBindingTest : public SceneIoTest {
protected:
    IoHandlers* Handlers(const std::string& name) { return GameObject::Create(name)->AddComponent<IoHandlers>(); }

    // A failed binding marks the test as failed but does not stop it, so the caller still gets
    // whatever BindHandler left in call.
    std::function<void()> Bind(const std::string& name, GameObject* button) {
        std::function<void()> call;
        std::string error;
        EXPECT_TRUE(BindHandler(name, button, call, error)) << error;
        return call;
    }
};

TEST_F(HandlerBindingTest, TheButtonsOwnComponentComesFirstThenTheFirstActiveOneInTheScene) {
    // Created before First, so a search that ignored the active state would pick this one.
    IoHandlers* inactive = Handlers("Inactive");
    inactive->gameObject()->SetActive(false);
    IoHandlers* first = Handlers("First");
    IoHandlers* second = Handlers("Second");
    GameObject* plainButton = GameObject::Create("Button");
    IoHandlers* own = Handlers("ButtonWithHandlers");

    // First is older, but the component on the button's own object must win.
    Bind("IoHandlers.Hit", own->gameObject())();
    Bind("IoHandlers.Hit", plainButton)();
    EXPECT_EQ(own->hits, 1);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(inactive->hits + second->hits, 0);
}

TEST_F(HandlerBindingTest, TheTargetIsLookedUpAtEachClick) {
    GameObject* button = GameObject::Create("Button");
    IoHandlers* before = Handlers("Ui");
    // Bound once and called three times below. The text after the colon is the whole number passed
    // to the handler.
    std::function<void()> add = Bind("IoHandlers.Add:-3", button);
    add();
    EXPECT_EQ(before->total, -3);

    world.DestroyNow(before->gameObject());
    add();  // no target: nothing happens
    IoHandlers* after = Handlers("Ui");
    add();
    // A total of -3, not -6, shows that the click made without a target was dropped rather than
    // kept for later.
    EXPECT_EQ(after->total, -3);
}

TEST_F(HandlerBindingTest, BadHandlerNamesAreRefusedWithAReason) {
    struct Bad {
        const char* name;
        const char* reason;
    };
    // The first five names break the "Class.Handler" form, with 1.5 failing because the argument
    // must be whole. The last two are well formed but name an unknown class or handler.
    for (const Bad& bad : {Bad{"IoHandlers", "should read \"Class.Handler\""}, Bad{"IoHandlers.", "should read"},
                           Bad{".Hit", "should read"}, Bad{"IoHandlers.Add:", "should read"},
                           Bad{"IoHandlers.Add:1.5", "should read"}, Bad{"Nope.Hit", "unknown class \"Nope\""},
                           Bad{"IoHandlers.Miss", "IoHandlers has no handler \"Miss\" (its handlers: Hit, Add)"}}) {
        SCOPED_TRACE(bad.name);
        std::function<void()> call;
        std::string error;
        EXPECT_FALSE(BindHandler(bad.name, nullptr, call, error));
        EXPECT_TRUE(Mentions(error, bad.reason));
    }
}

TEST_F(HandlerBindingTest, ALoadedButtonBindsToTheSceneItCameWith) {
    TempAssets assets;
    SceneManager::RegisterSceneFile("IoButtons", assets.Write("Buttons.json", R"({"objects": [
            {"name": "Btn", "components": [{"type": "IoButton", "onClick": ["IoHandlers.Add:2", "IoHandlers.Hit"]}]},
            {"name": "Ui", "components": [{"type": "IoHandlers"}]}]})"));
    SceneManager::LoadNow("IoButtons");
    auto* button = GameObject::Find("Btn")->GetComponent<IoButton>();
    // The button stands before Ui in the file, yet its handlers must find the component on Ui once
    // the scene is loaded.
    for (const std::string& name : button->onClick) Bind(name, button->gameObject())();
    auto* ui = GameObject::Find("Ui")->GetComponent<IoHandlers>();
    EXPECT_EQ(ui->total, 2);
    EXPECT_EQ(ui->hits, 1);
}

TEST_F(HandlerBindingTest, TheUiButtonCallsItsHandlersAndAScenesButtonsAreChecked) {
    RegisterEngineComponents();
    TempAssets assets;
    // Both scenes share this button text and differ only in whether an object with IoHandlers
    // follows it.
    const std::string button =
        R"({"name": "Button-Add", "components": [{"type": "Button", "onClick": ["IoHandlers.Add:4"]}]})";
    SceneManager::RegisterSceneFile(
        "IoUi", assets.Write("Ui.json", R"({"objects": [)" + button +
                                            R"(, {"name": "Ui", "components": [{"type": "IoHandlers"}]}]})"));
    SceneManager::RegisterSceneFile("IoUiAlone", assets.Write("UiAlone.json", R"({"objects": [)" + button + "]}"));

    SceneManager::LoadNow("IoUi");
    // Nothing is bound by hand here: Click alone must reach the handler named in the scene.
    GameObject::Find("Button-Add")->GetComponent<Button>()->Click();
    EXPECT_EQ(GameObject::Find("Ui")->GetComponent<IoHandlers>()->total, 4);

    try {
        // The missing target must be reported while loading, not at the first click.
        SceneManager::LoadNow("IoUiAlone");
        FAIL() << "a button without a target loaded";
    } catch (const SceneFileError& e) {
        EXPECT_TRUE(Mentions(e.what(),
                             "UiAlone.json: object \"Button-Add\", component \"Button\", field \"onClick[0]\": "
                             "no IoHandlers in the scene"));
    }
}

}  // namespace
}  // namespace scene_io_test
