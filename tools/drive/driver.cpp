/*
 * Runs the client frame by frame and acts on it as a player would, by pointer and key events.
 * Every frame goes through Step, which also turns a logged error into an exception. Names are
 * resolved by walking the active hierarchy, and a hit test then decides whether a press would
 * arrive, so Tap waits for an object that is really exposed. InputObstacle asks the opposite
 * question: what keeps a player from acting at all. The constructor must set up the folder,
 * screen, seeds and server before it starts the first client.
 */
#include "drive/driver.h"

#include "drive/gallery/gallery.h"
#include "engine/async/random.h"
#include "engine/async/time.h"
#include "engine/input/event_system.h"
#include "engine/render/world/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/control.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"
#include "platform/browser.h"
#include "server/script_commands.h"
#include "zarn/core/init_scheduler.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/ui/view_manager.h"

#include <chrono>
#include <thread>

namespace Drive {
namespace {

// Keeps the name of each dynamic type after its first use. The returned reference stays valid as
// the map grows, since unordered_map does not move its elements.
const std::string& ClassOf(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(component);
    const auto found = names.find(type);
    return found != names.end() ? found->second : names[type] = TypeName(type);
}

bool HasName(const Object& object, std::string_view name) {
    // The first test avoids building a path for most mismatches. The added slashes make whole path
    // segments match: "Panel/Ok" fits "Menu/Panel/Ok" but not "Menu/SubPanel/Ok".
    if (name.ends_with(object.Name()) && ("/" + object.Path()).ends_with(fmt::format("/{}", name))) {
        return true;
    }
    const std::string_view className = name.starts_with("Zarn::") ? name.substr(6) : name;
    return std::ranges::any_of(object.Components(), [&](const auto& each) { return ClassOf(*each) == className; });
}

// Parents come before their children, and the search goes on below a match. An inactive object
// cuts off its subtree.
void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
    for (Object* object : objects) {
        if (object->IsActiveInHierarchy()) {
            if (HasName(*object, name)) {
                found.push_back(object);
            }
            Collect(object->Children(), name, found);
        }
    }
}

// A point outside the window hits nothing, which also covers the (-1, -1) that CenterOf returns
// without a camera.
Object* HitAt(Vec2 point) {
    return Rect{{}, Screen::Size}.Contains(point) ? EventSystem::HitTest(point) : nullptr;
}

} // namespace

Driver::Driver(Options options) : m_options(std::move(options)) {
    setenv("ALSOFT_DRIVERS", "null", 1); // Silent, also where there is a sound card.
    // The temporary folder is only made when none was given. It is a member declared before the
    // server and the client, so it outlives both.
    Files::SetDataFolder(m_options.dataFolder.empty() ? m_temporaryFolder.emplace().Path()
                                                      : std::filesystem::path(m_options.dataFolder));
    Screen::Resize(m_options.size);
    Random::Seed(m_options.seed);
    Zarn::Xoshiro128::Default() = Zarn::Xoshiro128(m_options.seed);

    Browser::SetOpener([](const std::string& url) { fmt::print("opened {}\n", url); });
    Application::OnQuitRequested.Subscribe(this, [] { fmt::print("quit requested\n"); });
    // Only records the first error, because an exception should leave from Step and not from
    // inside the logger. The lock allows for messages from other threads.
    Log::OnMessage.Subscribe(this, [this](Log::Severity severity, const std::string& message) {
        const std::lock_guard lock(m_errorMutex);
        if (severity >= Log::Severity::Error && !m_firstError) {
            m_firstError = message;
        }
    });

    if (m_options.serverUrl.empty()) {
        m_server = std::make_unique<Server::ScriptedServer>(Files::DataFolder() / "server");
    }
    RestartClient();
}

// The client goes first, while the server it talks to still exists.
Driver::~Driver() {
    m_client.reset();
    m_server.reset();
    Browser::SetOpener(nullptr);
}

// The old client is destroyed before the new one is built, so there are never two. The server and
// the data folder stay, and the random generators are not seeded again here.
void Driver::RestartClient() {
    m_client.reset();
    m_client.emplace(m_server ? m_server->Url() : m_options.serverUrl);
    InstallGallery();
    if (!m_options.scene.empty()) {
        OpenScene(m_options.scene);
    }
}

// Every scene but the first expects the start-up to be over.
void Driver::OpenScene(std::string_view name) {
    const bool started = StepUntil([this] {
        if (Reach("Guest")) {
            Tap("Guest");
        }
        return Zarn::InitScheduler::Instance->IsInitialized();
    });
    if (!started) {
        throw std::runtime_error("The client did not start");
    }
    Scenes::Load(name);
    Step();
}

Server::ScriptedServer& Driver::GetServer() {
    if (!m_server) {
        throw std::runtime_error("With --server the tool has no server of its own");
    }
    return *m_server;
}

void Driver::Step() {
    m_client->Step(FrameTime);
    ThrowLoggedError();
}

void Driver::StepSeconds(float seconds) {
    // 0.2 seconds make 12 frames; half a frame or less makes none.
    for (int frames = Math::RoundToEven(seconds / FrameTime); frames > 0; --frames) {
        Step();
    }
}

// The condition is tested before the first frame, so one that already holds costs nothing. Frames
// that the condition itself steps do not count as played.
bool Driver::StepUntil(const std::function<bool()>& condition, float timeout) {
    const auto start = std::chrono::steady_clock::now();
    for (float played = 0; !condition(); played += FrameTime) {
        // Both limits must be passed: a fast machine may run the 600 frames of ten seconds in one,
        // and then goes on until the clock agrees.
        if (played >= timeout && std::chrono::steady_clock::now() - start > std::chrono::duration<float>(timeout)) {
            return false;
        }
        Step();
        std::this_thread::yield();
    }
    return true;
}

// The recorded error is not cleared, so every later Step throws as well unless errors are allowed.
void Driver::ThrowLoggedError() {
    const std::lock_guard lock(m_errorMutex);
    if (m_firstError && !m_options.allowErrors) {
        throw std::runtime_error("An error was logged: " + *m_firstError);
    }
}

void Driver::MovePointer(Vec2 point) {
    SendPointer(HostEvent::Type::PointerMove, point);
}

void Driver::Press(Vec2 point) {
    SendPointer(HostEvent::Type::PointerDown, point);
}

void Driver::Release(Vec2 point) {
    SendPointer(HostEvent::Type::PointerUp, point);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames, float holdSeconds) {
    Press(from);
    StepSeconds(holdSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction ends at exactly 1, so the pointer is already at the target when it is
        // released.
        MovePointer(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(to);
}

void Driver::PressKey(Key key) {
    // Down and up go into separate frames, so the key is held for one.
    for (const auto type : {HostEvent::Type::KeyDown, HostEvent::Type::KeyUp}) {
        m_client->Feed({.type = type, .key = key});
        Step();
    }
}

void Driver::SendPointer(HostEvent::Type type, Vec2 point) {
    m_client->Feed({.type = type, .x = point.x, .y = point.y});
    Step();
}

std::vector<Object*> Driver::FindAll(std::string_view name) {
    std::vector<Object*> found;
    Collect(Scenes::Roots(), name, found);
    return found;
}

bool Driver::Reaches(const Object& object, Vec2 point) {
    const Object* hit = HitAt(point);
    // A label lets the pointer through to the button that it lies on.
    return hit && (hit->IsWithin(object) || (object.IsWithin(*hit) && hit->Find<IPointerClickHandler>()));
}

// Passes over matches that are covered or off screen, so the result may belong to a later one.
std::optional<Vec2> Driver::Reach(std::string_view name) {
    for (const Object* object : FindAll(name)) {
        if (const Vec2 center = CenterOf(*object); Reaches(*object, center)) {
            return center;
        }
    }
    return std::nullopt;
}

Vec2 Driver::Tap(std::string_view name, float holdSeconds) {
    std::optional<Vec2> point;
    // Looks the object up again before every frame, since it may appear, move or be uncovered
    // while waiting.
    if (!StepUntil([&] { return (point = Reach(name)).has_value(); })) {
        const std::vector<Object*> found = FindAll(name);
        if (found.empty()) {
            throw std::runtime_error(fmt::format("{} is not active", name));
        }
        const Object* hit = HitAt(CenterOf(*found.front()));
        throw std::runtime_error(
            fmt::format("{} is out of reach: a press there reaches {}", name, hit ? hit->Path() : "nothing"));
    }
    Press(*point);
    StepSeconds(holdSeconds);
    // The press may scale the object about its centre; a release far from the press would count as a drag, so
    // the pointer only follows the object when it has left the pressed point.
    const std::vector<Object*> found = FindAll(name);
    const bool stillThere = std::ranges::any_of(found, [&](const Object* object) { return Reaches(*object, *point); });
    // If the object has left the point, the release follows it; if it is gone or covered, the
    // release stays where the press was.
    Release(stillThere ? *point : Reach(name).value_or(*point));
    return *point;
}

Vec2 Driver::CenterOf(const Object& object) {
    if (const RectTransform* rect = object.FindRect()) {
        return rect->WorldBounds().Center();
    }
    return Camera::Main() ? Camera::Main()->WorldToScreen(object.Position()) : Vec2(-1);
}

std::vector<const Object*> Driver::ReachableControls() {
    std::vector<const Object*> controls;
    for (const Component* component : Scenes::FindAll<Component>()) {
        const auto* control = dynamic_cast<const Control*>(component);
        // A click handler that is not a Control has no interactable state to ask for, so it stays
        // in.
        if (!dynamic_cast<const IPointerClickHandler*>(component) || (control && !control->IsInteractable())) {
            continue;
        }
        const Object& object = component->Owner();
        Object* hit = HitAt(CenterOf(object));
        // A dimming is a button even under a view that cannot be closed; the tutorial's is a control while a tap
        // anywhere moves the tutorial on.
        const bool tutorialDimming = TutorialManager::WaitsForAnyTap() && TutorialManager::Instance->m_dimming &&
                                     &TutorialManager::Instance->m_dimming->Owner() == &object;
        // The handler found from the hit must be the object's own, which drops controls that
        // something else covers.
        if ((object.Name() != "Dimming" || tutorialDimming) &&
            EventSystem::FindHandler<IPointerClickHandler>(hit) == &object) {
            controls.push_back(&object);
        }
    }
    return controls;
}

std::string Driver::ViewStacks() {
    std::vector<std::string> names;
    for (const Zarn::ViewManager* layer : Zarn::ViewManager::ViewManagers()) {
        for (const Ref<Zarn::View>& view : layer->Stack()) {
            names.push_back(ClassOf(*view));
        }
    }
    return fmt::format("{}", fmt::join(names, " "));
}

// Returns the first obstacle found. The covers and the top view of each layer come before the
// general checks, so the more specific reason wins.
std::optional<std::string> Driver::InputObstacle() {
    for (const Zarn::ViewManager* layer : Zarn::ViewManager::ViewManagers()) {
        for (const Ref<Object>& cover : {layer->m_inputBlocker, layer->m_loadingIndicator}) {
            if (cover && cover->IsActive()) {
                return cover->Path() + " is still up";
            }
        }
        if (const Zarn::View* top = layer->Stack().empty() ? nullptr : layer->Stack().back().Get();
            top && !(top->IsActiveAndEnabled() && top->InputEnabled())) {
            return top->Owner().Name() + " takes no input";
        }
    }
    if (MatchmakingOverlay::Instance && MatchmakingOverlay::Instance->m_content->IsActive()) {
        return "the search for an opponent goes on";
    }
    // Stopped time is expected while the pause view is on any stack, and an obstacle otherwise.
    if (Time::Scale() == 0 && ViewStacks().find("PauseView") == std::string::npos) {
        return "time stands still";
    }
    if (ReachableControls().empty()) {
        return "no control is in reach";
    }
    return std::nullopt;
}

} // namespace Drive
