#pragma once

#include "app/client.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "platform/files.h"

namespace Server {
class ScriptedServer;
}

namespace Drive {

struct Options {
    std::string scene;
    std::string dataFolder;
    std::string serverUrl;
    Vec2 size{540, 960};
    uint32_t seed = 1;
    bool allowErrors = false;
};

// The real client with no display, stepped at a fixed rate. Whatever goes wrong throws, a logged error included.
class Driver : public Tracked {
public:
    static constexpr float FrameTime = 1.0f / 60;
    static constexpr float DefaultTimeout = 10;

    explicit Driver(Options options);
    ~Driver();

    Client& GetClient() { return *m_client; }
    void RestartClient();
    void OpenScene(std::string_view name);

    // The tool's own stand-in, which there is none of when an address was given.
    Server::ScriptedServer& GetServer();

    void Step();
    void StepSeconds(float seconds);
    // Steps until `condition` holds. It gives up when `timeout` seconds have passed both on the clock, which the server
    // needs, and in frames, which a busy machine steps slowly.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float timeout = DefaultTimeout);
    void ThrowLoggedError();

    // Each takes a frame. Points are screen pixels.
    void MovePointer(Vec2 point);
    void Press(Vec2 point);
    void Release(Vec2 point);

    // Presses, holds still, moves over so many frames and releases.
    void Drag(Vec2 from, Vec2 to, int frames, float holdSeconds = 0);
    void PressKey(Key key);

    // The active objects with this name, end of path or component class, in hierarchy order.
    static std::vector<Object*> FindAll(std::string_view name);
    // Whether a press at the point reaches the object.
    static bool Reaches(const Object& object, Vec2 point);
    // Where a press reaches one of them, if it would.
    static std::optional<Vec2> Reach(std::string_view name);
    // Returns where it pressed.
    Vec2 Tap(std::string_view name, float holdSeconds = 0);
    static Vec2 CenterOf(const Object& object);
    // All that a tap at its centre would work now.
    static std::vector<const Object*> ReachableControls();
    // The classes of the views of every layer, the front layer's first and each from the bottom up.
    static std::string ViewStacks();
    // What keeps the player from going on just now, in words, if anything does.
    static std::optional<std::string> InputObstacle();

private:
    void SendPointer(HostEvent::Type type, Vec2 point);

    Options m_options;
    std::optional<Files::TemporaryFolder> m_temporaryFolder;
    std::unique_ptr<Server::ScriptedServer> m_server;
    std::mutex m_errorMutex;
    std::optional<std::string> m_firstError;
    std::optional<Client> m_client;
};

} // namespace Drive
