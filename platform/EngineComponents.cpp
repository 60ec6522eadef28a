/*
 * Starts a run by joining the engine, its component names and its services. StartEngine makes the
 * Engine, registers components, hooks input and drawing into the World, then hands over what the
 * Boot carries. Registration also runs before main, so it can happen several times in one program.
 */
#include "platform/EngineComponents.h"

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Vibration.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/MeshCollider.h"
#include "platform/input/UiPointer.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Image.h"
#include "platform/render/PinToUi.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"
#include "platform/scene_io/SceneManager.h"

// A new engine component needs its line here; left out, its first AddComponent would file it under
// its C++ name.
void RegisterEngineComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<PinToUi>("PinToUi");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

namespace {
// The first AddComponent<T>() of a class not yet registered would file it under
// its C++ name for good; registering before main() rules that out.
[[maybe_unused]] const bool g_registered = (RegisterEngineComponents(), true);
}  // namespace

void InstallEngineServices(World& world) {
    RegisterEngineComponents();
    auto buttons = std::make_shared<UiPointer>();
    // The hook shares ownership of the pointer object, which therefore lives on after this
    // function returns and is the same one in every input phase. The world is held by reference
    // only, so the hook must not run after it is gone.
    world.onInputPhase = [buttons, &world] { buttons->Step(world.Pointer()); };
    auto drawing = std::make_shared<DrawListBuilder>();
    world.onDrawPhase = [drawing, &world](DrawList& list) { drawing->Update(world, list); };
}

std::unique_ptr<Engine> StartEngine(const Boot& boot) {
    // Comes first because later steps need a current Engine: Vibration::SetMotor, for one, stores
    // the motor in that Engine's state.
    auto engine = std::make_unique<Engine>(boot);
    RegisterEngineComponents();
    // A Boot without a game callback still gives a working engine with only its own components
    // registered.
    if (boot.registerGame) boot.registerGame();
    World& world = engine->world();
    InstallEngineServices(world);
    SceneManager::Install(world);
    if (!boot.assetsRoot.empty()) SceneManager::SetAssetsRoot(boot.assetsRoot);
    for (const auto& [name, path] : boot.sceneFiles) SceneManager::RegisterSceneFile(name, path);
    Prefs::Use(boot.prefs);
    Audio::SetDevice(boot.audio);
    // Null is accepted here and means no motor; requests are still recorded.
    Vibration::SetMotor(boot.vibration);
    return engine;
}
